/*
 * Turns a title into the 25-digit free field of its barcode, together with the nosso número and
 * the agency/beneficiary code as printed. ChooseAccount first settles which bank's layout applies,
 * the title's own or its correspondent's, and that bank code then selects the layout. Each bank
 * has a function that builds its number and check digit, used both by the full layout and by the
 * separate check digit query, so the two agree. Fields are brought to fixed widths before they are
 * joined, and a missing or overlong one raises Exception rather than shifting the positions after
 * it. Nothing is kept between calls.
 */
#include "platform/boleto/bank_layouts.h"

#include <cstdint>
#include <set>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/boleto/check_digits.h"
#include "platform/boleto/titulo.h"

namespace korva::boleto {
namespace {

// Drops punctuation, letters and spaces, so "12.345-6" becomes "123456"; leading zeros stay.
std::string Digits(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// Removes leading zeros; a text of zeros alone becomes empty, so callers can test for "no value"
// with empty().
std::string Significant(const std::string& digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// The digits of `text` written in exactly `width` places; more significant digits than that
// raise Exception naming the field.
std::string Fit(const std::string& text, size_t width, const std::string& what) {
  // Leading zeros go before the length is checked, so padding in the input never counts as
  // overflow: "0012-3" in 4 places gives "0123". A text without digits gives all zeros and does
  // not raise.
  const std::string digits = Significant(Digits(text));
  if (digits.size() > width) {
    throw Exception(what + " tem mais dígitos do que o leiaute do banco admite (" + std::to_string(width) + "): " + text);
  }
  return std::string(width - digits.size(), '0') + digits;
}

// Raises only when the text has no digit at all; "0" counts as given and comes out as zeros.
std::string Required(const std::string& text, size_t width, const std::string& what) {
  if (Significant(Digits(text)).empty() && Digits(text).empty()) throw Exception(what + " não informado(a) para o boleto.");
  return Fit(text, width, what);
}

// `value` must be 0 to 9; callers map results of 10 and 11 to something else beforehand.
std::string Digit(int value) { return std::string(1, static_cast<char>('0' + value)); }

// The agency and account the layout uses: the title's own, or those at its correspondent bank.
struct Account {
  std::string bank, agency, agencyDigit, account, accountDigit;
};

// The bank's own layout wins even when a correspondent is filled in. Otherwise agency, account and
// their digits all come from the correspondent's fields, never mixed with the title's own.
Account ChooseAccount(const TgbTitulo& t) {
  const TContaBancaria& c = t.Cedente.ContaBancaria;
  // Padding to three places makes "1" match the "001" that HasOwnLayout and the bank tests compare
  // with.
  const std::string own = Fit(c.Banco.Codigo, 3, "O código do banco");
  if (HasOwnLayout(own)) return {own, c.CodigoAgencia, c.DigitoAgencia, c.NumeroConta, c.DigitoConta};
  const std::string correspondent = Digits(c.BancoCorrespondente);
  if (correspondent.empty()) {
    throw Exception("O banco " + own +
                    " não tem leiaute próprio de código de barras: informe o banco correspondente do título.");
  }
  const std::string bank = Fit(correspondent, 3, "O código do banco correspondente");
  if (!HasOwnLayout(bank)) {
    throw Exception("Nem o banco " + own + " nem o banco correspondente " + bank +
                    " têm leiaute de código de barras conhecido.");
  }
  return {bank, c.CodigoAgenciaCorrespondente, c.DigitoAgenciaCorrespondente, c.NumeroContaCorrespondente,
          c.DigitoContaCorrespondente};
}

std::string WithDigit(const std::string& number, const std::string& digit) {
  return digit.empty() ? number : number + "-" + digit;
}

// The setting affects only the printed text; a layout that carries the digit in its free field
// keeps it there regardless.
std::string PrintedNumber(const TgbTitulo& t, const std::string& number, const std::string& digit) {
  return t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 0 ? number : WithDigit(number, digit);
}

// A digit field holding only blanks becomes empty, which makes WithDigit leave out the hyphen as
// well.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each bank's nosso número: how many digits the number has before its check digit (`Width`), and
// the number as the free field and the page carry it with the digit printed after it (`Number`).
struct NossoNumero {
  std::string number;  // as the layout takes it (padded, with a prefix where the bank puts one)
  std::string digit;   // printed after it ('' for a layout without one)
};

// --- 001 Banco do Brasil ----------------------------------------------------------------------

// Modulus 11 with weights 9 … 2 from the right: the remainder is the digit, "X" for 10.
std::string DigitoBB(const std::string& digits) {
  // The weights 9 … 2 and 2 … 9 add up to 11 at each place, so one sum's remainder is the negative
  // of the other's: a sum leaving 3 gives 8, one leaving 1 gives 10 and so "X". The outer modulus
  // turns 11 into 0.
  const int remainder = (11 - WeightedSum(digits, 2, 9) % 11) % 11;
  return remainder == 10 ? "X" : Digit(remainder);
}

// The agreement as the bank gave it: its length (4, 6 or 7 digits) chooses the layout, so a
// leading zero of the agreement itself ("050094") counts. Only a text longer than any agreement
// is taken as padded. The beneficiary code, the fallback, is always written padded.
std::string ConvenioBB(const TgbTitulo& t) {
  std::string convenio = Digits(t.Cedente.CodigoConvenio);
  // "0001234567" is longer than any agreement and shrinks to "1234567", while "050094" keeps its
  // six digits. An agreement of zeros alone becomes empty and falls through to the beneficiary
  // code.
  if (convenio.size() > 7 || Significant(convenio).empty()) convenio = Significant(convenio);
  if (convenio.empty()) convenio = Significant(Digits(t.Cedente.CodigoCedente));
  return convenio;
}

// The 17-digit numbers: agreements of 7 digits, and of 6 with wallet 21.
bool NumeroLongoBB(const TgbTitulo& t, const std::string& convenio) {
  return convenio.size() == 7 || (convenio.size() == 6 && Fit(t.Carteira, 2, "A carteira") == "21");
}

// How many digits of the title's number are used. Under the bank's rule the agreement is part of
// the number and takes its share: 10 digits remain for a 7-digit agreement, 5 for one of 6 and 7
// for one of 4. Without the rule the number fills all 17 or 11 places itself. The 6-digit
// agreement with wallet 21 takes 17 in both cases.
size_t WidthBB(const TgbTitulo& t) {
  const std::string convenio = ConvenioBB(t);
  const bool padrao = t.Cedente.ContaBancaria.NossoNumeroRegraPadrao != 0;
  if (NumeroLongoBB(t, convenio)) return padrao && convenio.size() == 7 ? 10 : 17;
  if (convenio.size() != 4 && convenio.size() != 6) {
    throw Exception("O convênio do Banco do Brasil deve ter 4, 6 ou 7 dígitos: \"" + t.Cedente.CodigoConvenio + "\".");
  }
  return padrao ? 11 - convenio.size() : 11;
}

NossoNumero NumberBB(const TgbTitulo& t) {
  const std::string convenio = ConvenioBB(t);
  // A width below 11 means WidthBB left room for the agreement; the test keeps the prefix off the
  // 17-digit number of wallet 21. Agreement 1234567 with number 89 gives 12345670000000089.
  const bool prefixo = t.Cedente.ContaBancaria.NossoNumeroRegraPadrao != 0 && WidthBB(t) < 11;
  const std::string number =
      (prefixo ? convenio : std::string()) + Fit(Digits(t.NossoNumero), WidthBB(t), "O nosso número");
  return {number, NumeroLongoBB(t, convenio) ? "" : DigitoBB(number)};
}

BankLayoutResult BancoDoBrasil(const TgbTitulo& t, const Account& a) {
  const std::string convenio = ConvenioBB(t);
  const std::string carteira = Fit(t.Carteira, 2, "A carteira");
  const NossoNumero nn = NumberBB(t);
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string agencyCode = WithDigit(agencia, Trimmed(a.agencyDigit)) + " / " +
                                 WithDigit(Significant(Digits(a.account)), Trimmed(a.accountDigit));
  BankLayoutResult r{a.bank, "", "", agencyCode};
  if (NumeroLongoBB(t, convenio)) {
    // Both forms fill 25 places: 6 zeros, 17 digits and the wallet, or the 6-digit agreement, 17
    // digits and "21". Agency and account are not part of them, so the account is not required on
    // this path.
    r.freeField = convenio.size() == 7 ? "000000" + nn.number + carteira : convenio + nn.number + "21";
    r.nossoNumero = nn.number;
    return r;
  }
  // 11 digits of number, 4 of agency, 8 of account and 2 of wallet. The check digit is printed but
  // not carried here.
  r.freeField = nn.number + agencia + Required(a.account, 8, "A conta corrente") + carteira;
  r.nossoNumero = PrintedNumber(t, nn.number, nn.digit);
  return r;
}

// --- 033 Santander ----------------------------------------------------------------------------

NossoNumero NumberSantander(const TgbTitulo& t) {
  const std::string nn = Fit(t.NossoNumero, 12, "O nosso número");
  const int remainder = WeightedSum(nn, 2, 9) % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0; a
  // remainder of 2 gives 9.
  return {nn, Digit(remainder <= 1 ? 0 : 11 - remainder)};
}

BankLayoutResult Santander(const TgbTitulo& t, const Account& a) {
  const std::string codigo = Required(t.Cedente.CodigoCedente, 7, "O código do beneficiário");
  const NossoNumero nn = NumberSantander(t);
  const std::string carteira = Fit(t.Carteira, 3, "A carteira");
  // 1 + 7 + 12 + 1 + 1 + 3 places. The agency is only printed, so a missing one shows as 0000
  // instead of raising.
  return {a.bank, "9" + codigo + nn.number + nn.digit + "0" + carteira, PrintedNumber(t, nn.number, nn.digit),
          Fit(a.agency, 4, "A agência") + " / " + codigo};
}

// --- 104 Caixa (SIGCB) --------------------------------------------------------------------------

// By the bank's rule the number has 15 digits after the collection kind and the issuer ("14"
// registered, "24" not); a 17-digit number given whole is taken as it is.
size_t WidthCaixa(const TgbTitulo& t) {
  const bool padrao = t.Cedente.ContaBancaria.NossoNumeroRegraPadrao != 0;
  // The length test looks at the digits as typed, zeros included. Without the bank's rule the
  // number is padded to 17 and gets no prefix.
  return padrao && Digits(t.NossoNumero).size() != 17 ? 15 : 17;
}

NossoNumero NumberCaixa(const TgbTitulo& t) {
  const std::string digits = Digits(t.NossoNumero);
  // For a registered title, number 123 becomes 14000000000000123. Any CobrancaRegistrada other
  // than 1 is treated as not registered.
  const std::string nn = WidthCaixa(t) == 15
                             ? std::string(t.CobrancaRegistrada == 1 ? "1" : "2") + "4" + Fit(digits, 15, "O nosso número")
                             : Fit(digits, 17, "O nosso número");
  return {nn, Digit(Modulo11(nn, 9, 0))};
}

BankLayoutResult Caixa(const TgbTitulo& t, const Account& a) {
  const NossoNumero nn = NumberCaixa(t);
  const std::string& n = nn.number;
  std::string codigo;
  std::string printedCode;
  // A 7-position code has no check digit of its own and is printed whole. A 6-position code is
  // completed to 7 with its digit, so both forms take the same room in the free field.
  if (t.Cedente.Cedente7posicoes) {
    codigo = Required(t.Cedente.CodigoCedente, 7, "O código do beneficiário");
    printedCode = codigo;
  } else {
    const std::string seis = Required(t.Cedente.CodigoCedente, 6, "O código do beneficiário");
    std::string dv = Digits(t.Cedente.DigitoCodigoCedente);
    // A digit given with the title takes precedence; it is calculated only when none was filled
    // in.
    if (dv.empty()) dv = Digit(Modulo11(seis, 9, 0));
    codigo = seis + dv.substr(0, 1);
    printedCode = seis + "-" + dv.substr(0, 1);
  }
  // The 17-digit number is split and its first two digits are moved between the pieces:
  // 14123456789012345 is carried as 123 1 456 4 789012345. With the 7-place code that makes 24
  // digits, and the digit over them is the 25th.
  const std::string semDigito = codigo + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) + n.substr(8, 9);
  return {a.bank, semDigito + Digit(Modulo11(semDigito, 9, 0)), PrintedNumber(t, n, nn.digit),
          Fit(a.agency, 4, "A agência") + " / " + printedCode};
}

// --- 237 Bradesco -------------------------------------------------------------------------------

NossoNumero NumberBradesco(const TgbTitulo& t) {
  const std::string carteira = Fit(t.Carteira, 2, "A carteira");
  const std::string nn = Fit(t.NossoNumero, 11, "O nosso número");
  // The wallet takes part in the sum, so the same number has different digits in different
  // wallets. A remainder of 1 would give 10 and is written "P"; 4 gives 7.
  const int remainder = WeightedSum(carteira + nn, 2, 7) % 11;
  return {nn, remainder == 0 ? "0" : remainder == 1 ? "P" : Digit(11 - remainder)};
}

BankLayoutResult Bradesco(const TgbTitulo& t, const Account& a) {
  const std::string carteira = Fit(t.Carteira, 2, "A carteira");
  const NossoNumero nn = NumberBradesco(t);
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string conta = Required(a.account, 7, "A conta corrente");
  // 4 + 2 + 11 + 7 places and a closing zero. The check digit, which may be "P", stays out of this
  // numeric field and appears only in print.
  return {a.bank, agencia + carteira + nn.number + conta + "0", carteira + "/" + PrintedNumber(t, nn.number, nn.digit),
          WithDigit(agencia, Trimmed(a.agencyDigit)) + " / " + WithDigit(conta, Trimmed(a.accountDigit))};
}

// --- 341 Itaú -----------------------------------------------------------------------------------

// The carteiras whose nosso-número digit is taken over carteira and number alone: the
// escritural ones (104, 112, 115, 147, 188) and, of the direct ones, 126, 131, 145, 146, 150 and
// 168 (the bank's manual names 145 in one place and 146 in another). Every other carteira takes
// it over agency, account, carteira and number.
bool DacSemAgenciaConta(const std::string& carteira) {
  // Compared as three-character text, so the wallet must already have been padded by Fit.
  static const std::set<std::string> carteiras{"104", "112", "115", "147", "188", "126",
                                               "131", "145", "146", "150", "168"};
  return carteiras.count(carteira) > 0;
}

// The digit printed after the nosso número, in every layout.
NossoNumero NumberItau(const TgbTitulo& t, const Account& a) {
  const std::string carteira = Fit(t.Carteira, 3, "A carteira");
  const std::string nn = Fit(t.NossoNumero, 8, "O nosso número");
  // Returns before agency and account are demanded, so the check digit of these wallets can be
  // asked for without them.
  if (DacSemAgenciaConta(carteira)) return {nn, Digit(Modulo10(carteira + nn))};
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string conta = Required(a.account, 5, "A conta corrente");
  return {nn, Digit(Modulo10(agencia + conta + carteira + nn))};
}

BankLayoutResult Itau(const TgbTitulo& t, const Account& a) {
  // Carteiras of 15 positions (nosso número and seu número), whose free field carries the
  // client's code and a digit of its own over the whole field.
  static const std::set<std::string> comCodigoCliente{"106", "107", "122", "142", "143", "195", "196", "198"};
  const std::string carteira = Fit(t.Carteira, 3, "A carteira");
  const NossoNumero nn = NumberItau(t, a);
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string conta = Required(a.account, 5, "A conta corrente");
  // The account's digit is calculated from agency and account; the one typed in with the account
  // is not used by this layout.
  const std::string dacConta = Digit(Modulo10(agencia + conta));
  const std::string agencyCode = agencia + " / " + conta + "-" + dacConta;
  const std::string printed = carteira + "/" + PrintedNumber(t, nn.number, nn.digit);
  if (comCodigoCliente.count(carteira)) {
    const std::string seuNumero = Fit(t.NumeroDocumento, 7, "O número do documento");
    const std::string cliente = Required(t.Cedente.CodigoCedente, 5, "O código do cliente");
    const std::string semDac = carteira + nn.number + seuNumero + cliente;
    // 3 + 8 + 7 + 5 places, the digit over them and a zero. The digit of the nosso número itself
    // is only printed in this form.
    return {a.bank, semDac + Digit(Modulo10(semDac)) + "0", printed, agencyCode};
  }
  // 3 + 8 + 1 + 4 + 5 + 1 + 3 places; here the nosso número's digit is carried as well.
  return {a.bank, carteira + nn.number + nn.digit + agencia + conta + dacConta + "000", printed, agencyCode};
}

// --- 399 HSBC -----------------------------------------------------------------------------------

int DigitoHSBC(const std::string& digits) {
  const int remainder = WeightedSum(digits, 2, 9) % 11;
  return remainder <= 1 ? 0 : 11 - remainder;
}

// The wallet's text decides first: "CNR" is unregistered and "CSB" registered whatever the flag
// says, and the flag counts only for other wallets. The number, its width and the free field all
// rely on this one test, so they cannot disagree.
bool NaoRegistradaHsbc(const TgbTitulo& t) {
  return t.Carteira == "CNR" || (t.Carteira != "CSB" && t.CobrancaRegistrada == 0);
}

// Unregistered collection (CNR): 13 digits followed by their digit, the identifier kind and a
// second digit over the number, the beneficiary code and (kind 4) the due date; registered
// (CSB): 10 digits and their digit.
NossoNumero NumberHsbc(const TgbTitulo& t) {
  if (!NaoRegistradaHsbc(t)) {
    const std::string nn = Fit(t.NossoNumero, 10, "O nosso número");
    const int remainder = WeightedSum(nn, 2, 7) % 11;
    return {nn, Digit(remainder <= 1 ? 0 : 11 - remainder)};
  }
  const std::string codigo = Required(t.Cedente.CodigoCedente, 7, "O código do beneficiário");
  const std::string nn = Fit(t.NossoNumero, 13, "O nosso número");
  // Any value other than 5 is taken as kind 4, the one whose second digit depends on the due date.
  const int tipo = t.TipoIdentificadorBoleto == 5 ? 5 : 4;
  const std::string primeiro = Digit(DigitoHSBC(nn)) + Digit(tipo);
  // The 13-digit number and its first two digits are read as one integer, which at 15 digits fits
  // 64 bits. Number 12345, code 1234567 and kind 4 without a due date: the first digit is 5, so
  // 1234554 + 1234567 = 2469121, whose digit is 6, and "546" follows the number.
  int64_t soma = std::stoll(nn + primeiro) + std::stoll(codigo);
  // The date is added as the integer its six digits form, so a day below 10 simply loses its
  // leading zero.
  if (tipo == 4 && t.DataVencimento != 0) soma += std::stoll(FormatDateTime("ddmmyy", t.DataVencimento));
  return {nn, primeiro + Digit(DigitoHSBC(std::to_string(soma)))};
}

BankLayoutResult Hsbc(const TgbTitulo& t, const Account& a) {
  const NossoNumero nn = NumberHsbc(t);
  if (NaoRegistradaHsbc(t)) {
    const std::string codigo = Required(t.Cedente.CodigoCedente, 7, "O código do beneficiário");
    std::string juliana = Digits(t.DataJuliana);
    if (juliana.empty() && t.DataVencimento != 0) {
      // Day of the year in three places, then the last digit of the year: 1 February of a year
      // ending in 5 gives "0325". The final 1 is added because 1 January counts as day 1.
      juliana = FormatFloat("000", t.DataVencimento - EncodeDate(YearOf(t.DataVencimento), 1, 1) + 1) +
                std::to_string(YearOf(t.DataVencimento) % 10);
    }
    // With neither a Julian date nor a due date the field becomes "0000".
    juliana = Fit(juliana, 4, "A data juliana");
    // 7 + 13 + 4 + 1 places. The three digits after the number are printed even when the account
    // is set not to print digits, as PrintedNumber is not used here.
    return {a.bank, codigo + nn.number + juliana + "2", nn.number + nn.digit, codigo};
  }
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string conta = Required(a.account, 7, "A conta corrente");
  // 10 + 1 + 4 + 7 + 2 + 1 places for registered collection.
  return {a.bank, nn.number + nn.digit + agencia + conta + "00" + "1", PrintedNumber(t, nn.number, nn.digit),
          agencia + " / " + conta};
}

// --- 756 Sicoob ---------------------------------------------------------------------------------

// Weights 3, 1, 9, 7 repeated from the left over agency, client (10 places) and number.
NossoNumero NumberSicoob(const TgbTitulo& t, const Account& a) {
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string cliente = Required(t.Cedente.CodigoCedente, 7, "O código do beneficiário");
  const std::string nn = Fit(t.NossoNumero, 7, "O nosso número");
  // The three zeros widen the 7-digit client to the 10 places the weights expect, making 21 digits
  // in all. Agency 1, client 1 and number 2 add up to 7 + 1 + 6 = 14; the remainder 3 gives digit
  // 8.
  const std::string base = agencia + "000" + cliente + nn;
  static const int weights[4] = {3, 1, 9, 7};
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) soma += (base[i] - '0') * weights[i % 4];
  const int remainder = soma % 11;
  return {nn, Digit(remainder <= 1 ? 0 : 11 - remainder)};
}

BankLayoutResult Sicoob(const TgbTitulo& t, const Account& a) {
  const std::string carteiraTexto = Digits(t.Carteira);
  // The wallet field may carry the modality behind its first digit: "102" is wallet 1, modality
  // 02. With fewer than three digits the modality is 01, and an empty field means wallet 1.
  const std::string carteira = carteiraTexto.empty() ? "1" : carteiraTexto.substr(0, 1);
  const std::string modalidade = carteiraTexto.size() >= 3 ? carteiraTexto.substr(1, 2) : "01";
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string cliente = Required(t.Cedente.CodigoCedente, 7, "O código do beneficiário");
  const NossoNumero nn = NumberSicoob(t, a);
  // A title without an instalment number counts as the first, written "001".
  const std::string parcela = Fit(Digits(t.Parcela).empty() ? "1" : t.Parcela, 3, "A parcela");
  return {a.bank, carteira + agencia + modalidade + cliente + nn.number + nn.digit + parcela,
          PrintedNumber(t, nn.number, nn.digit), agencia + " / " + cliente};
}

// --- 224, 246, 643, 707: agency, wallet, operation, nosso número ---------------------------------

NossoNumero NumberAgenciaCarteira(const TgbTitulo& t, const Account& a) {
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string carteira = Fit(t.Carteira, 3, "A carteira");
  const std::string nn = Fit(t.NossoNumero, 10, "O nosso número");
  // The digit covers agency, wallet and number; the operation code is left out of it.
  return {nn, Digit(Modulo10(agencia + carteira + nn))};
}

BankLayoutResult AgenciaCarteiraOperacao(const TgbTitulo& t, const Account& a) {
  const std::string agencia = Required(a.agency, 4, "A agência");
  const std::string carteira = Fit(t.Carteira, 3, "A carteira");
  // The operation is taken from the agreement field and has no fallback, so an empty one raises.
  // The account number is only printed.
  const std::string operacao = Required(t.Cedente.CodigoConvenio, 7, "A operação (convênio) da conta");
  const NossoNumero nn = NumberAgenciaCarteira(t, a);
  return {a.bank, agencia + carteira + operacao + nn.number + nn.digit, carteira + "/" + PrintedNumber(t, nn.number, nn.digit),
          WithDigit(agencia, Trimmed(a.agencyDigit)) + " / " +
              WithDigit(Significant(Digits(a.account)), Trimmed(a.accountDigit))};
}

NossoNumero BankNumber(const TgbTitulo& t, const Account& a) {
  const std::string& bank = a.bank;
  if (bank == "001") return NumberBB(t);
  if (bank == "033") return NumberSantander(t);
  if (bank == "104") return NumberCaixa(t);
  if (bank == "237") return NumberBradesco(t);
  if (bank == "341") return NumberItau(t, a);
  if (bank == "399") return NumberHsbc(t);
  if (bank == "756") return NumberSicoob(t, a);
  // Takes the banks that share one layout: 224, 246, 643 and 707. ChooseAccount lets no code
  // through that HasOwnLayout does not know, so a bank added there without a branch of its own
  // lands here.
  return NumberAgenciaCarteira(t, a);
}

}  // namespace

// Expects the code already padded to three digits. The list must stay in step with the bank tests
// in BankNumber, NossoNumeroDigits and ApplyBankLayout.
bool HasOwnLayout(const std::string& bankCode) {
  static const std::set<std::string> own{"001", "033", "104", "224", "237", "246", "341", "399", "643", "707", "756"};
  return own.count(bankCode) > 0;
}

// These widths must equal the ones the number functions pass to Fit. For 001 and 104 the answer
// depends on the title's data, not on the bank alone.
size_t NossoNumeroDigits(const TgbTitulo& titulo) {
  const std::string bank = ChooseAccount(titulo).bank;
  if (bank == "001") return WidthBB(titulo);
  if (bank == "033") return 12;
  if (bank == "104") return WidthCaixa(titulo);
  if (bank == "237") return 11;
  if (bank == "341") return 8;
  if (bank == "399") return NaoRegistradaHsbc(titulo) ? 13 : 10;
  if (bank == "756") return 7;
  return 10;
}

// The result is not always one digit: it is empty for the 17-digit numbers of bank 001, may be "X"
// there or "P" for 237, and has three digits for unregistered collection at 399.
std::string NossoNumeroCheckDigit(const TgbTitulo& titulo) {
  RequireDigits(titulo.NossoNumero, "O nosso número");
  return BankNumber(titulo, ChooseAccount(titulo)).digit;
}

// Raises Exception when neither the title's bank nor its correspondent has a layout, or when a
// field the layout needs is missing or too long; no partial result is returned.
BankLayoutResult ApplyBankLayout(const TgbTitulo& titulo) {
  const Account account = ChooseAccount(titulo);
  const std::string& bank = account.bank;
  if (bank == "001") return BancoDoBrasil(titulo, account);
  if (bank == "033") return Santander(titulo, account);
  if (bank == "104") return Caixa(titulo, account);
  if (bank == "237") return Bradesco(titulo, account);
  if (bank == "341") return Itau(titulo, account);
  if (bank == "399") return Hsbc(titulo, account);
  if (bank == "756") return Sicoob(titulo, account);
  return AgenciaCarteiraOperacao(titulo, account);
}

}  // namespace korva::boleto

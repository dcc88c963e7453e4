// Each bank's free field and nosso-número digit, worked out by hand from the banks' published
// layouts (Bradesco's 19/00000000002-8 and Itaú's 0057/12345-7 with digit 8 are the banks' own
// examples).
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/boleto/bank_layouts.h"
#include "platform/boleto/titulo.h"

namespace korva::boleto {
namespace {

// Fills in the parts of a title that the cases have in common; a test then adds what its bank also
// needs, such as the agreement or the beneficiary's code. Codes come in short, bank "1" or agency
// "57", so the expected "001" and "0057" also show the padding.
TgbTitulo Titulo(const std::string& banco, const std::string& agencia, const std::string& conta,
                 const std::string& carteira, const std::string& nossoNumero) {
  TgbTitulo t;
  t.Cedente.ContaBancaria.Banco.Codigo = banco;
  t.Cedente.ContaBancaria.CodigoAgencia = agencia;
  t.Cedente.ContaBancaria.NumeroConta = conta;
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  // Gives due-date factor 1021, 21 days after the restart at 1000 on 22/02/2025. The HSBC case
  // without registration passes the same date as DataJuliana, so the two must change together.
  t.DataVencimento = EncodeDate(2025, 3, 15);
  t.ValorDocumento = 100;
  return t;
}

TEST(BankLayouts, FreeFieldAndNossoNumeroOfEachBank) {
  struct Case {
    const char* name;
    TgbTitulo titulo;
    const char* bank;
    const char* freeField;
    const char* nossoNumero;
  };
  // An agreement of 7 digits makes the free field 000000 + 1234567 + 0000000089 + wallet 18, with
  // no agency or account. One of 4 makes it 1234 + 0000056 + agency 0123 + account 00045678 +
  // wallet 17. Both come to 25 digits.
  TgbTitulo bb7 = Titulo("1", "123", "45678", "18", "89");
  bb7.Cedente.CodigoConvenio = "1234567";
  TgbTitulo bb4 = Titulo("1", "123", "45678", "17", "56");
  bb4.Cedente.CodigoConvenio = "1234";
  // The free field is 9 + 1234567 + 000000001234 + digit 3 + 0 + wallet 101; the account "1" has
  // no place in it.
  TgbTitulo santander = Titulo("33", "1234", "1", "101", "1234");
  santander.Cedente.CodigoCedente = "1234567";
  TgbTitulo caixa = Titulo("104", "1234", "1", "RG", "987654321");
  caixa.Cedente.CodigoCedente = "000123456";
  // The seventh place of Caixa's free field holds either a check digit for a code of 6 (123456,
  // then 0) or the last digit of a code of 7 (1234567); Cedente7posicoes chooses. The number
  // follows in pieces, 000 + 1 + 000 + 4 + 987654321, with the 1 and 4 of its printed prefix
  // between them.
  TgbTitulo caixa7 = caixa;
  caixa7.Cedente.CodigoCedente = "001234567";
  caixa7.Cedente.Cedente7posicoes = true;
  TgbTitulo hsbcCsb = Titulo("399", "123", "4567890", "CSB", "12345");
  TgbTitulo hsbcCnr = Titulo("399", "123", "4567890", "CNR", "123");
  hsbcCnr.Cedente.CodigoCedente = "1234567";
  // Day 74 of the year, then the last digit of 2025: the due date 15/03/2025. It stands after the
  // 13-digit number in the free field.
  hsbcCnr.DataJuliana = "0745";
  // The free field is wallet 1 + agency 4321 + 01 + client 0012345 + number 0000123 with digit 3 +
  // installment 001. The nine-digit client code gives up two leading zeros to fit seven places.
  TgbTitulo sicoob = Titulo("756", "4321", "1", "1", "123");
  sicoob.Cedente.CodigoCedente = "000012345";
  sicoob.Parcela = "001";
  TgbTitulo daycoval = Titulo("707", "1", "99", "121", "42");
  daycoval.Cedente.CodigoConvenio = "1234567";
  TgbTitulo fibra = daycoval;
  fibra.Cedente.ContaBancaria.Banco.Codigo = "224";

  const Case cases[] = {
      {"Bradesco", Titulo("237", "1234", "12345", "19", "2"), "237", "1234190000000000200123450", "19/00000000002-8"},
      {"Itaú", Titulo("341", "57", "12345", "110", "12345678"), "341", "1101234567880057123457000", "110/12345678-8"},
      {"Banco do Brasil, agreement of 7", bb7, "001", "0000001234567000000008918", "12345670000000089"},
      {"Banco do Brasil, agreement of 4", bb4, "001", "1234000005601230004567817", "12340000056-9"},
      {"Santander", santander, "033", "9123456700000000123430101", "000000001234-3"},
      {"Caixa, 6-digit code", caixa, "104", "1234560000100049876543210", "14000000987654321-1"},
      {"Caixa, 7-digit code", caixa7, "104", "1234567000100049876543211", "14000000987654321-1"},
      {"HSBC registered", hsbcCsb, "399", "0000012345501234567890001", "0000012345-5"},
      {"HSBC unregistered", hsbcCnr, "399", "1234567000000000012307452", "0000000000123641"},
      {"Sicoob", sicoob, "756", "1432101001234500001233001", "0000123-3"},
      {"Daycoval", daycoval, "707", "0001121123456700000000425", "121/0000000042-5"},
      {"Fibra", fibra, "224", "0001121123456700000000425", "121/0000000042-5"},
  };
  for (const Case& c : cases) {
    const std::string barcode = c.titulo.CodigoBarra().Codigo;
    EXPECT_EQ(barcode.substr(0, 3), c.bank) << c.name;
    // The free field starts after bank (3), currency (1), general digit (1), factor (4) and value
    // (10), 19 digits in all, and fills the remaining 25.
    EXPECT_EQ(barcode.substr(19), c.freeField) << c.name;
    EXPECT_EQ(c.titulo.NossoNumeroImpresso(), c.nossoNumero) << c.name;
  }
}

// The width a nosso número is padded to and the digit printed after it, each bank's layout's own:
// the digits of the printed numbers above.
TEST(BankLayouts, NossoNumeroWidthAndCheckDigitOfEachBank) {
  struct Case {
    const char* name;
    TgbTitulo titulo;
    size_t digits;
    // A string because the result is not always one digit: Bradesco can give "P", HSBC without
    // registration gives three digits, and Banco do Brasil's agreement of 7 gives none.
    const char* checkDigit;
  };
  TgbTitulo bb7 = Titulo("1", "123", "45678", "18", "89");
  bb7.Cedente.CodigoConvenio = "1234567";
  TgbTitulo bb4 = Titulo("1", "123", "45678", "17", "56");
  bb4.Cedente.CodigoConvenio = "1234";
  TgbTitulo bb4Livre = bb4;
  // Takes the agreement out of the sum: 00000000056, weighted 9, 8, 7 … from the right, is 6·9 +
  // 5·8 = 94, remainder 6 by 11. With the agreement in front, 12340000056 adds up to 152,
  // remainder 9, as bb4 expects.
  bb4Livre.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 0;
  TgbTitulo santander = Titulo("33", "1234", "1", "101", "1234");
  TgbTitulo caixa = Titulo("104", "1234", "1", "RG", "987654321");
  // Given with its prefix 14, the number is 17 wide instead of 15, yet the digit stays 1, because
  // the prefix counts in the sum either way.
  TgbTitulo caixa17 = Titulo("104", "1234", "1", "RG", "14000000987654321");
  // DataJuliana is not set here, and the digits are still the 641 that ends the printed number in
  // the test above.
  TgbTitulo hsbcCnr = Titulo("399", "123", "4567890", "CNR", "123");
  hsbcCnr.Cedente.CodigoCedente = "1234567";
  TgbTitulo sicoob = Titulo("756", "4321", "1", "1", "123");
  sicoob.Cedente.CodigoCedente = "000012345";
  TgbTitulo daycoval = Titulo("707", "1", "99", "121", "42");
  // Wallet 19 and number 2 take the correspondent's width and digit, the same as the plain
  // Bradesco case. Neither result needs the correspondent's account number.
  TgbTitulo correspondente = Titulo("453", "9", "9", "19", "2");
  correspondente.Cedente.ContaBancaria.BancoCorrespondente = "237";
  correspondente.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "1234";
  const Case cases[] = {
      {"Bradesco", Titulo("237", "1234", "12345", "19", "2"), 11, "8"},
      {"Bradesco, digit P", Titulo("237", "1", "1", "09", "33"), 11, "P"},
      {"Itaú", Titulo("341", "57", "12345", "110", "12345678"), 8, "8"},
      {"Banco do Brasil, agreement of 7: no digit", bb7, 10, ""},
      {"Banco do Brasil, agreement of 4", bb4, 7, "9"},
      {"Banco do Brasil, agreement of 4, the number given whole", bb4Livre, 11, "6"},
      {"Santander", santander, 12, "3"},
      {"Caixa, by the bank's rule", caixa, 15, "1"},
      {"Caixa, 17 digits given", caixa17, 17, "1"},
      {"HSBC registered", Titulo("399", "123", "4567890", "CSB", "12345"), 10, "5"},
      {"HSBC unregistered", hsbcCnr, 13, "641"},
      {"Sicoob", sicoob, 7, "3"},
      {"Daycoval", daycoval, 10, "5"},
      {"through the correspondent", correspondente, 11, "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NossoNumeroDigits(c.titulo), c.digits);
    EXPECT_EQ(NossoNumeroCheckDigit(c.titulo), c.checkDigit);
  }
  // The digit is the bank's arithmetic on digits: a letter is refused, not dropped.
  EXPECT_THROW(NossoNumeroCheckDigit(Titulo("237", "1234", "12345", "19", "2A")), Exception);
  // Banco do Brasil's width follows its agreement, which must be one of its lengths.
  TgbTitulo bb5 = bb4;
  bb5.Cedente.CodigoConvenio = "12345";
  EXPECT_THROW(NossoNumeroDigits(bb5), Exception);
}

TEST(BankLayouts, BradescoDigitPForRemainderOne) {
  // Wallet 09, number 00000000033, weights 2 … 7 from the right: 3·2 + 3·3 + 9·7 = 78, remainder
  // 1 → "P". Number 00000000024: 4·2 + 2·3 + 9·7 = 77, remainder 0 → "0".
  EXPECT_EQ(Titulo("237", "1", "1", "09", "33").NossoNumeroImpresso(), "09/00000000033-P");
  EXPECT_EQ(Titulo("237", "1", "1", "09", "24").NossoNumeroImpresso(), "09/00000000024-0");
}

TEST(BankLayouts, ABankWithoutLayoutCollectsThroughItsCorrespondent) {
  TgbTitulo t = Titulo("453", "9", "9", "09", "2");
  t.Cedente.ContaBancaria.BancoCorrespondente = "237";
  t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "1234";
  t.Cedente.ContaBancaria.NumeroContaCorrespondente = "12345";
  // Replaces the wallet 09 given above, so the free field reads 1234 + 19 + 00000000002 + 0012345
  // + 0. Agency and account are the correspondent's; the title's own "9" and "9" do not appear.
  t.Carteira = "19";
  const std::string barcode = t.CodigoBarra().Codigo;
  EXPECT_EQ(barcode.substr(0, 3), "237");
  EXPECT_EQ(barcode.substr(19), "1234190000000000200123450");

  TgbTitulo sem = Titulo("453", "9", "9", "09", "2");
  // Caught by hand instead of with EXPECT_THROW because the message must name the missing
  // correspondent bank.
  try {
    sem.CodigoBarra();
    FAIL() << "a bank without layout and without correspondent must be refused";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("banco correspondente"), std::string::npos) << e.what();
  }
}

TEST(BankLayouts, RefusesWhatDoesNotFitTheLayout) {
  // A part longer than its place is refused, not cut: a shortened agency or number could still
  // make a well-formed bar code, but for another slip.
  EXPECT_THROW(Titulo("237", "12345", "1", "09", "1").CodigoBarra(), Exception);        // agency of 5 digits
  EXPECT_THROW(Titulo("237", "1", "1", "09", "123456789012").CodigoBarra(), Exception);  // 12-digit number
  TgbTitulo bb = Titulo("1", "1", "1", "18", "1");
  bb.Cedente.CodigoConvenio = "12345";
  EXPECT_THROW(bb.CodigoBarra(), Exception);  // agreement of 5 digits
  TgbTitulo value = Titulo("237", "1", "1", "09", "1");
  // This is 10,000,000,000 cents, eleven digits for a value field of ten.
  value.ValorDocumento = 100000000;
  EXPECT_THROW(value.CodigoBarra(), Exception);
}

// The banks' own worked examples: Itaú's manual (agency 0057, account 72192, nosso número
// 98712345: "109/98712345-8"), its rule for the escritural carteiras (digit over carteira and
// number) and for the 15-position carteiras (the printed digit follows the general rule, the
// free field carries a digit of its own); Banco do Brasil's layouts of 4 and 6 digits, whose
// agreement keeps a leading zero of its own.
TEST(BankLayouts, BanksManualsWorkedExamples) {
  struct Case {
    const char* name;
    TgbTitulo titulo;
    const char* freeField;
    const char* nossoNumero;
  };
  // For wallet 198 the free field is 198 + number + document 1108954 + client 94786 + digit 1 + 0,
  // without agency or account.
  TgbTitulo itau198 = Titulo("341", "57", "72192", "198", "98712345");
  itau198.NumeroDocumento = "1108954";
  itau198.Cedente.CodigoCedente = "94786";
  // Weighted 2, 1 from the right by modulus 10, 12345678 and 98712345 both add 38, so the two
  // titles of wallet 198 share their check digits although the numbers differ.
  TgbTitulo itau198b = Titulo("341", "57", "72192", "198", "12345678");
  itau198b.NumeroDocumento = "1108954";
  itau198b.Cedente.CodigoCedente = "94786";
  // The agreement's length sets the number's width: 6 digits leave 5 places (12901), 4 leave 7
  // (0090801). Agency, account and wallet fill the other 14 places.
  const auto bb = [](const char* convenio, const char* numero) {
    TgbTitulo t = Titulo("1", "5030", "14204195", "18", numero);
    t.Cedente.CodigoConvenio = convenio;
    return t;
  };
  const Case cases[] = {
      {"Itaú 109, the manual's example", Titulo("341", "57", "72192", "109", "98712345"), "1099871234580057721920000",
       "109/98712345-8"},
      {"Itaú 112, escritural", Titulo("341", "57", "72192", "112", "98712345"), "1129871234550057721920000",
       "112/98712345-5"},
      {"Itaú 188, escritural", Titulo("341", "57", "72192", "188", "98712345"), "1889871234550057721920000",
       "188/98712345-5"},
      {"Itaú 198, 15 positions", itau198, "1989871234511089549478610", "198/98712345-1"},
      {"Itaú 198, the client's code", itau198b, "1981234567811089549478610", "198/12345678-1"},
      {"Banco do Brasil, agreement of 6", bb("555444", "12901"), "5554441290150301420419518", "55544412901-3"},
      {"Banco do Brasil, agreement of 6 with a leading zero", bb("050094", "12901"), "0500941290150301420419518",
       "05009412901-7"},
      {"Banco do Brasil, agreement of 4", bb("4321", "90801"), "4321009080150301420419518", "43210090801-6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.titulo.CodigoBarra().Codigo.substr(19), c.freeField);
    EXPECT_EQ(c.titulo.NossoNumeroImpresso(), c.nossoNumero);
  }
  // The bank's own bar code and typed line of the agreement of 6 (due 28/12/2012, R$ 14.001,99).
  TgbTitulo seis = bb("555444", "12901");
  seis.DataVencimento = EncodeDate(2012, 12, 28);
  seis.ValorDocumento = 14001.99;
  EXPECT_EQ(seis.CodigoBarra().Codigo, "00197556100014001995554441290150301420419518");
  EXPECT_EQ(seis.CodigoBarra().LinhaDigitavel, "00195.55440 41290.150303 14204.195185 7 55610001400199");
  // The escritural digit changes the typed line of the same boleto.
  TgbTitulo escritural = Titulo("341", "57", "72192", "112", "98712345");
  TgbTitulo direta = Titulo("341", "57", "72192", "109", "98712345");
  // The first 12 characters are field 1 and its space; they hold the wallet and would differ
  // anyway. The rest starts with 712345 and the number's check digit, 5 for wallet 112 against 8
  // for 109.
  EXPECT_NE(escritural.CodigoBarra().LinhaDigitavel.substr(12), direta.CodigoBarra().LinhaDigitavel.substr(12));
}

TEST(BankLayouts, BankCodeCheckDigits) {
  // Modulus 11 with weights 2, 3, 4 from the right: 237 gives 14 + 9 + 8 = 31, remainder 9, digit
  // 2. A result of 10 (104: sum 12) or 11 (756: sum 55) prints as 0.
  const std::pair<const char*, const char*> cases[] = {{"001", "001-9"}, {"033", "033-7"}, {"104", "104-0"},
                                                       {"237", "237-2"}, {"341", "341-7"}, {"399", "399-9"},
                                                       {"756", "756-0"}, {"707", "707-2"}};
  for (const auto& [code, printed] : cases) EXPECT_EQ(CodigoBancoComDigito(code), printed);
}

}  // namespace
}  // namespace korva::boleto

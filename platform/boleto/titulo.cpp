/*
 * Turns a filled title into what gets printed: bar code, typed line, nosso número, instruction
 * lines and the PDF page. ApplyBankLayout supplies the bank's own parts on each call and nothing
 * is cached here, so a changed field shows in the next result. Printing and viewing both write a
 * new PDF and hand its path to the shell.
 */
#include "platform/boleto/titulo.h"

#include <map>

#include "platform/base/format.h"
#include "platform/boleto/bank_layouts.h"
#include "platform/boleto/boleto_page.h"
#include "platform/boleto/check_digits.h"
#include "platform/boleto/febraban.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"

namespace korva::boleto {
namespace {

std::string Money(double value) { return FormatFloat(",0.00", value); }

// The file is not deleted here, because the shell still has to read it from the returned path.
std::string WrittenPage(const TgbTitulo& titulo) {
  const std::string path = os::UniqueTempFileName("boleto", ".pdf");
  titulo.GerarPDF(path);
  return path;
}

}  // namespace

std::string NomeBanco(const std::string& codigo) {
  static const std::map<std::string, std::string> names{
      {"001", "Banco do Brasil"},  {"033", "Santander"},        {"104", "Caixa Econômica Federal"},
      {"224", "Banco Fibra"},      {"237", "Bradesco"},         {"246", "Banco ABC Brasil"},
      {"320", "China Construction Bank"}, {"341", "Itaú"},      {"399", "HSBC"},
      {"453", "Banco Rural"},      {"604", "Banco Industrial do Brasil"}, {"643", "Banco Pine"},
      {"707", "Banco Daycoval"},   {"756", "Sicoob"}};
  // Codes match as text with their leading zeros: "001" is found, "1" is not.
  auto it = names.find(codigo);
  return it == names.end() ? "" : it->second;
}

std::string CodigoBancoComDigito(const std::string& codigo) {
  RequireDigits(codigo, "O código do banco");
  // For "237" the weights 2, 3, 4 from the right give 14 + 9 + 8 = 31, the remainder is 9 and the
  // digit is 2. The subtraction yields 1 to 11, and both 10 and 11 are written as 0.
  const int digit = 11 - WeightedSum(codigo, 2, 9) % 11;
  return codigo + "-" + std::to_string(digit >= 10 ? 0 : digit);
}

TCodigoBarra TgbTitulo::CodigoBarra() const {
  const BankLayoutResult layout = ApplyBankLayout(*this);
  TCodigoBarra codigo;
  codigo.Codigo = AssembleBarcode(layout.bank, '9', DueDateFactor(DataVencimento), ValueInCents(ValorDocumento),
                                  layout.freeField);
  codigo.LinhaDigitavel = FormatTypedLine(codigo.Codigo);
  return codigo;
}

std::string TgbTitulo::NossoNumeroImpresso() const { return ApplyBankLayout(*this).nossoNumero; }

std::string TgbTitulo::AgenciaCodigoCedente() const { return ApplyBankLayout(*this).agencyCode; }

std::vector<std::string> TgbTitulo::InstrucoesImpressas() const {
  std::vector<std::string> lines;
  // Each sentence appears only for an amount above zero, and a date of 0 drops its "até" part.
  if (GeraObsevacaoPadraoVariaveis != 1) {
    if (ValorMoraJuros > 0) lines.push_back("Após o vencimento cobrar juros de R$ " + Money(ValorMoraJuros) + " por dia de atraso.");
    if (ValorDesconto > 0) {
      lines.push_back("Conceder desconto de R$ " + Money(ValorDesconto) +
                      (DataDesconto != 0 ? " até " + FormatDateTime("dd/mm/yyyy", DataDesconto) : std::string()) + ".");
    }
    if (ValorAbatimento > 0) {
      lines.push_back("Conceder abatimento de R$ " + Money(ValorAbatimento) +
                      (DataAbatimento != 0 ? " até " + FormatDateTime("dd/mm/yyyy", DataAbatimento) : std::string()) + ".");
    }
    if (DescontoAbatimento > 0) lines.push_back("Conceder abatimento de R$ " + Money(DescontoAbatimento) + " sobre o valor do título.");
  }
  // The title's given lines come last and are printed whatever the flag says.
  lines.insert(lines.end(), Instrucoes.begin(), Instrucoes.end());
  return lines;
}

std::vector<std::string> TgbTitulo::GerarPDF(const std::string& path) const { return WriteBoletoPage(*this, path); }

void TgbTitulo::Imprimir() const { os::Shell().Print(WrittenPage(*this)); }

void TgbTitulo::Visualizar() const { os::Shell().Open(WrittenPage(*this)); }

}  // namespace korva::boleto

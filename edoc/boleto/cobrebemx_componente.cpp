// The module's own boleto component behind "CobreBemX.ContaCorrente": the account's nosso-número
// mask and check digit from its bank's layout, and its documents laid out as boletos of that
// bank and printed with no preview.
#include <algorithm>
#include <optional>

#include "edoc/boleto/cobrebemx.h"
#include "edoc/boleto/cobrebemx_recibo.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/boleto/bank_layouts.h"
#include "platform/boleto/boleto_page.h"
#include "platform/print/document_delivery.h"

namespace korva::edoc {
namespace {

constexpr const char* kCarnetReciboTopo = "CarnetReciboTopo";
constexpr const char* kPadraoReciboPersonalizado = "PadraoReciboPersonalizado";

std::string Digitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

bool SoDigitos(const std::string& texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1234-5" as its number and its digit; a text without '-' is all number.
void SeparaDigito(const std::string& texto, std::string& numero, std::string& digito) {
  const std::string limpo = Trim(texto);
  const size_t traco = limpo.rfind('-');
  numero = traco == std::string::npos ? limpo : Trim(limpo.substr(0, traco));
  digito = traco == std::string::npos ? std::string() : Trim(limpo.substr(traco + 1));
}

std::string Conta(const TCobreBemXConta& conta) {
  return conta.NumeroContaCorrente.empty() ? std::string("do boleto") : conta.NumeroContaCorrente;
}

[[noreturn]] void RecusaConta(const TCobreBemXConta& conta, const std::string& falta) {
  throw Exception("Não é possível imprimir o boleto: a conta corrente " + Conta(conta) + " não tem " + falta + ".");
}

[[noreturn]] void RecusaDocumento(const TCobreBemXDocumento& documento, const std::string& motivo) {
  throw Exception("Não é possível imprimir o boleto do documento " + documento.NumeroDocumento + ": " + motivo + ".");
}

// The account's boleto: its model with the account members the screen set on the component.
boleto::TgbTitulo TituloDaConta(const TCobreBemXConta& conta) {
  boleto::TgbTitulo titulo = conta.ModeloBoleto;
  boleto::TContaBancaria& banco = titulo.Cedente.ContaBancaria;
  if (Digitos(banco.Banco.Codigo).empty()) RecusaConta(conta, "o banco informado");
  SeparaDigito(conta.CodigoAgencia, banco.CodigoAgencia, banco.DigitoAgencia);
  if (Digitos(banco.CodigoAgencia).empty()) RecusaConta(conta, "a agência informada");
  SeparaDigito(conta.NumeroContaCorrente, banco.NumeroConta, banco.DigitoConta);
  SeparaDigito(conta.CodigoCedente, titulo.Cedente.CodigoCedente, titulo.Cedente.DigitoCodigoCedente);
  // A code of zeros only ("0", what the account's lone check digit formats to) names no beneficiary.
  if (Digitos(titulo.Cedente.CodigoCedente).find_first_not_of('0') == std::string::npos)
    RecusaConta(conta, "o código do cedente informado");
  return titulo;
}

// A date of the document ("dd/mm/yyyy"); 0 when empty.
TDateTime Data(const TCobreBemXDocumento& documento, const std::string& texto, const std::string& nome) {
  if (Trim(texto).empty()) return 0;
  TDateTime data = 0;
  if (!TryStrToDate(Trim(texto), data)) RecusaDocumento(documento, nome + " \"" + texto + "\" não é uma data válida (dd/mm/aaaa)");
  return data;
}

std::string Dinheiro(double valor) { return FormatFloat(",0.00", valor); }

std::string Percentual(double valor) { return FormatFloat(",0.00##", valor); }

// The document's nosso número as the bank's layout takes it: the number (digits only) and the
// check digit given after it ('' when none was).
struct NumeroDoBanco {
  std::string numero;
  std::string digito;
};

NumeroDoBanco LeNossoNumero(const TCobreBemXDocumento& documento, boleto::TgbTitulo titulo) {
  const std::string texto = Trim(documento.NossoNumero());
  if (texto.empty()) RecusaDocumento(documento, "o documento não tem nosso número");
  titulo.NossoNumero = texto;
  const size_t largura = boleto::NossoNumeroDigits(titulo);
  NumeroDoBanco lido{texto.size() > largura ? texto.substr(0, largura) : texto,
                     texto.size() > largura ? texto.substr(largura) : std::string()};
  if (!SoDigitos(lido.numero)) RecusaDocumento(documento, "o nosso número \"" + texto + "\" deve ter somente dígitos");
  if (!lido.digito.empty()) {
    titulo.NossoNumero = lido.numero;
    const std::string banco = boleto::NossoNumeroCheckDigit(titulo);
    if (banco.empty()) {
      RecusaDocumento(documento, "o nosso número \"" + texto + "\" tem mais dígitos do que o banco admite (" +
                                     std::to_string(largura) + ")");
    }
    if (banco != lido.digito)
      RecusaDocumento(documento, "o dígito do nosso número \"" + texto + "\" não confere com o do banco (" + banco + ")");
  }
  return lido;
}

// The instruction lines of the document the page prints after the title's own sentences (the
// daily interest in value and the discount): the interest as a percentage, the fine, then the
// cashier's instructions line by line.
std::vector<std::string> Instrucoes(const TCobreBemXDocumento& d) {
  std::vector<std::string> linhas;
  if (d.PercentualJurosDiaAtraso > 0) {
    linhas.push_back("Após o vencimento cobrar juros de " + Percentual(d.PercentualJurosDiaAtraso) + "% ao dia (R$ " +
                     Dinheiro(d.ValorDocumento * d.PercentualJurosDiaAtraso / 100) + " por dia de atraso).");
  }
  if (d.valorMultaAtraso > 0) linhas.push_back("Após o vencimento cobrar multa de R$ " + Dinheiro(d.valorMultaAtraso) + ".");
  if (d.PercentualMultaAtraso > 0) {
    linhas.push_back("Após o vencimento cobrar multa de " + Percentual(d.PercentualMultaAtraso) + "% (R$ " +
                     Dinheiro(d.ValorDocumento * d.PercentualMultaAtraso / 100) + ").");
  }
  std::string texto = StringReplace(d.InstrucoesCaixa, "\r\n", "\n", rfReplaceAll);
  texto = StringReplace(texto, "\r", "\n", rfReplaceAll);
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    const size_t fim = texto.find('\n', inicio);
    const std::string linha = TrimRight(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (!Trim(linha).empty()) linhas.push_back(linha);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return linhas;
}

// The document as a boleto of the account's bank; Exception with the component's message when
// the document or the account cannot give one.
boleto::TgbTitulo TituloDoDocumento(const TCobreBemXDocumento& d) {
  boleto::TgbTitulo t = TituloDaConta(d.Conta());
  const NumeroDoBanco numero = LeNossoNumero(d, t);
  if (!(d.ValorDocumento > 0))
    RecusaDocumento(d, "o valor do documento deve ser maior que zero (R$ " + Dinheiro(d.ValorDocumento) + ")");
  if (Trim(d.DataVencimento).empty()) RecusaDocumento(d, "o documento não tem data de vencimento");
  t.DataVencimento = Data(d, d.DataVencimento, "a data de vencimento");
  t.DataDocumento = Data(d, d.DataDocumento, "a data do documento");
  t.DataProcessamento = Data(d, d.DataProcessamento, "a data de processamento");
  t.NumeroDocumento = d.NumeroDocumento;
  t.NossoNumero = numero.numero;

  t.Sacado = boleto::TgbPessoa();
  t.Sacado.Nome = d.NomeSacado;
  t.Sacado.TipoInscricao = d.CNPJSacado.empty() ? boleto::tiPessoaFisica : boleto::tiPessoaJuridica;
  t.Sacado.NumeroCPFCGC = d.CNPJSacado.empty() ? d.CPFSacado : d.CNPJSacado;
  t.Sacado.Endereco.Rua = d.EnderecoSacado;
  t.Sacado.Endereco.Bairro = d.BairroSacado;
  t.Sacado.Endereco.Cidade = d.CidadeSacado;
  t.Sacado.Endereco.Estado = d.EstadoSacado;
  t.Sacado.Endereco.CEP = d.CepSacado;

  t.ValorDocumento = d.ValorDocumento;
  t.ValorDesconto = d.ValorDesconto;
  t.DataDesconto = 0;
  t.ValorAbatimento = 0;
  t.DataAbatimento = 0;
  t.DescontoAbatimento = 0;
  t.ValorMoraJuros = d.ValorJurosDiaAtraso;
  t.GeraObsevacaoPadraoVariaveis = 0;
  t.Instrucoes = Instrucoes(d);
  return t;
}

// The logo file as this system reads a path: one given with Windows separators is read with '/'.
std::string ArquivoLocal(const std::string& arquivo) {
  std::string local = arquivo;
  std::replace(local.begin(), local.end(), '\\', '/');
  return local;
}

}  // namespace

void TCobreBemXDocumento::SetNossoNumero(const std::string& numero) {
  nossoNumero_ = numero;
  calculaDac_ = false;
}

void TCobreBemXDocumento::SetCalculaDacNossoNumero(bool calcula) {
  if (!calcula || calculaDac_ || Trim(nossoNumero_).empty()) {
    calculaDac_ = calcula;
    return;
  }
  boleto::TgbTitulo t = TituloDaConta(*conta_);
  const std::string texto = Trim(nossoNumero_);
  if (!SoDigitos(texto)) RecusaDocumento(*this, "o nosso número \"" + texto + "\" deve ter somente dígitos");
  t.NossoNumero = texto;
  const size_t largura = boleto::NossoNumeroDigits(t);
  if (texto.size() > largura) {
    RecusaDocumento(*this, "o nosso número \"" + texto + "\" tem mais dígitos do que o banco admite (" +
                               std::to_string(largura) + ")");
  }
  t.NossoNumero = std::string(largura - texto.size(), '0') + texto;
  // The due date takes part in the digit of some banks (HSBC's unregistered collection).
  TDateTime vencimento = 0;
  if (TryStrToDate(Trim(DataVencimento), vencimento)) t.DataVencimento = vencimento;
  nossoNumero_ = t.NossoNumero + boleto::NossoNumeroCheckDigit(t);
  calculaDac_ = true;
}

TCobreBemXDocumento& TCobreBemXDocumentos::Add() {
  documentos_.push_back(std::make_unique<TCobreBemXDocumento>(conta_));
  return *documentos_.back();
}

std::string TCobreBemXConta::MascaraNossoNumero() const {
  return std::string(boleto::NossoNumeroDigits(TituloDaConta(*this)), '9');
}

void TCobreBemX::ImprimeBoletosSemPreview() {
  const TCobreBemXConta& conta = conta_;
  const std::string leiaute = conta.LayoutBoleto.empty() ? kCarnetReciboTopo : conta.LayoutBoleto;
  if (leiaute != kCarnetReciboTopo && leiaute != kPadraoReciboPersonalizado) {
    throw Exception("Não é possível imprimir os boletos: o leiaute \"" + leiaute + "\" não é um leiaute do componente (" +
                    kCarnetReciboTopo + ", " + kPadraoReciboPersonalizado + ").");
  }
  const bool personalizado = leiaute == kPadraoReciboPersonalizado;
  if (personalizado && Trim(conta.HTMLReciboPersonalizado).empty()) {
    throw Exception(std::string("Não é possível imprimir os boletos: o leiaute ") + kPadraoReciboPersonalizado +
                    " precisa do recibo em HTML (HTMLReciboPersonalizado).");
  }
  if (conta.DocumentosCobranca.Count() == 0) throw Exception("Não há documentos de cobrança para imprimir.");

  // Every document is checked and drawn before anything reaches the printer.
  std::vector<boleto::TgbTitulo> titulos;
  for (size_t i = 0; i < conta.DocumentosCobranca.Count(); ++i)
    titulos.push_back(TituloDoDocumento(conta.DocumentosCobranca[i]));
  boleto::BoletoDocument paginas;
  for (size_t i = 0; i < titulos.size(); ++i) {
    boleto::BoletoPageLayout pagina;
    pagina.topMargin = conta.MargemSuperior;
    pagina.logoFile = ArquivoLocal(conta.ArquivoLogotipo);
    if (personalizado)
      pagina.receiptHtml = ReciboPersonalizado(conta.HTMLReciboPersonalizado, conta.DocumentosCobranca[i], titulos[i]);
    paginas.AddPage(titulos[i], pagina);
  }
  print::PrintPdf(paginas.Pdf(), "Boleto-" + conta.DocumentosCobranca[0].NumeroDocumento);
}

}  // namespace korva::edoc

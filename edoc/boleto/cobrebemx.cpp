#include "edoc/boleto/cobrebemx.h"

#include <cstdlib>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {
namespace {

std::string Ambiente(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor == nullptr ? "" : valor;
}

}  // namespace

FabricaCobreBemX& CriaCobreBemX() {
  static FabricaCobreBemX fabrica = []() -> std::unique_ptr<ICobreBemX> { return std::make_unique<TCobreBemX>(); };
  return fabrica;
}

TPadroesEmailCobreBemX PadroesEmailCobreBemX() {
  return {Ambiente("KORVA_COBREBEMX_SMTP_USUARIO"), Ambiente("KORVA_COBREBEMX_SMTP_SENHA"),
          Ambiente("KORVA_COBREBEMX_URL_IMAGENS"), Ambiente("KORVA_COBREBEMX_URL_LOGOTIPO")};
}

std::string CaminhoImagensCobreBemX(const data::DataSet& parametrosFinanceiro) {
  if (!parametrosFinanceiro.Active() || parametrosFinanceiro.IsEmpty() ||
      parametrosFinanceiro.FieldByName("CAMINHO_IMAGENS_COBREBEMX").IsNull())
    return "";
  std::string caminho = parametrosFinanceiro.FieldByName("CAMINHO_IMAGENS_COBREBEMX").AsString();
  if (caminho.empty() || (caminho.back() != '\\' && caminho.back() != '/')) caminho += "\\";
  return caminho;
}

void ConfiguraContaCobreBemX(TCobreBemXConta& conta, const boleto::TgbTitulo& modelo, const data::DataSet& titulo,
                             const data::DataSet& agencia, const std::string& caminhoImagens) {
  const auto S = [&titulo](const char* campo) {
    const data::Field* field = titulo.FindField(campo);
    return field == nullptr ? std::string() : field->AsString();
  };
  conta.ModeloBoleto = modelo;
  conta.CodigoAgencia = agencia.FieldByName("CODIGO_AGENCIA_DEFAULT").AsString();
  const std::string digitoAgencia = Trim(agencia.FieldByName("DIGITO_AGENCIA_DEFAULT").AsString());
  if (!digitoAgencia.empty()) conta.CodigoAgencia += "-" + digitoAgencia;
  conta.NumeroContaCorrente = S("CONTA_CORRENTE_DEFAULT") + "-" + S("DIGITO_CONTA_CORRENTE_DEFAULT");
  conta.CodigoCedente = Trim(S("CODIGO_CEDENTE_FORMATADO"));
  conta.InicioNossoNumero = "1";
  conta.FimNossoNumero = "4";
  conta.ProximoNossoNumero = "2";
  // E-mail defaults (the program never asks the component to send e-mail).
  const TPadroesEmailCobreBemX email = PadroesEmailCobreBemX();
  conta.SmtpServidor = "localhost";
  conta.SmtpPorta = 25;
  conta.SmtpUsuario = email.usuario;
  conta.SmtpSenha = email.senha;
  conta.URLImagensCodigoBarras = email.urlImagens;
  conta.URLLogotipo = email.urlLogotipo;
  conta.Assunto = "Boleto de Cobrança";
  conta.EmailFromEndereco = S("EMAIL_FINANCEIRO");
  conta.EmailFromNome = S("NOME_EMPRESA");
  conta.FormaEnvio = 0;
  // Printed defaults.
  conta.CaminhoImagensCodigoBarras = caminhoImagens;
  conta.ArquivoLogotipo = caminhoImagens + "BannerCBX.gif";
  conta.MargemSuperior = 3;
}

void LayoutCobreBemX(TCobreBemXConta& conta, const std::string& htmlBanco) {
  conta.DocumentosCobranca.Clear();
  if (!htmlBanco.empty()) {
    conta.LayoutBoleto = "PadraoReciboPersonalizado";
    conta.HTMLReciboPersonalizado = htmlBanco;
  } else {
    conta.LayoutBoleto = "CarnetReciboTopo";
  }
}

TCobreBemXDocumento& AdicionaDocumentoCobreBemX(TCobreBemXConta& conta, const data::DataSet& titulo,
                                                const TDocumentoCobreBemX& dados) {
  const auto S = [&titulo](const char* campo) { return titulo.FieldByName(campo).AsString(); };
  const auto N = [&titulo](const char* campo) { return titulo.FieldByName(campo).AsFloat(); };
  TCobreBemXDocumento& documento = conta.DocumentosCobranca.Add();
  // The document and its payer.
  documento.NumeroDocumento = dados.numeroDocumento;
  documento.NomeSacado = S("NOME_CLIENTE");
  if (S("TIPO_INSCRICAO") == "F") {
    documento.CPFSacado = S("CNPJ_CLIENTE");
  } else {
    documento.CNPJSacado = S("CNPJ_CLIENTE");
  }
  documento.EnderecoSacado = S("ENDERECO");
  documento.BairroSacado = S("BAIRRO");
  documento.CidadeSacado = S("CIDADE");
  documento.EstadoSacado = S("UF");
  documento.CepSacado = S("CEP");
  documento.DataDocumento = FormatDateTime("dd/mm/yyyy", dados.hoje);
  documento.DataProcessamento = documento.DataDocumento;
  if (!titulo.FieldByName("DATA_VENCIMENTO").IsNull())
    documento.DataVencimento = FormatDateTime("dd/mm/yyyy", titulo.FieldByName("DATA_VENCIMENTO").AsDateTime());
  documento.ValorDocumento = N("VALOR");
  // Interest: a daily percentage under "METODO_C", else a daily amount; the fine: a percentage
  // under "METODO_A", else an amount.
  if (dados.calculoMora == "METODO_C") {
    documento.PercentualJurosDiaAtraso = N("MORA_DIARIA");
  } else {
    documento.ValorJurosDiaAtraso = N("MORA_DIARIA");
    documento.PercentualJurosDiaAtraso = 0;
  }
  if (dados.calculoMulta == "METODO_A") {
    documento.PercentualMultaAtraso = N("MULTA");
  } else {
    documento.valorMultaAtraso = N("MULTA");
  }
  documento.ValorDesconto = dados.descontoNoBoleto ? N("DESCONTO_ABATIMENTO") : 0;
  documento.ValorOutrosAcrescimos = 0;
  documento.Demonstrativo = 0;
  documento.InstrucoesCaixa = dados.instrucoes;
  // Nothing is e-mailed or written to a remittance file.
  documento.EnderecosEmailSacado.emplace_back(documento.NomeSacado, "");
  documento.Imprime = 0;
  documento.EnviaEmail = 0;
  documento.GravaRemessa = 0;
  return documento;
}

std::string NossoNumeroCobreBemX(TCobreBemXDocumento& documento, const std::string& numero) {
  documento.SetNossoNumero(numero);
  if (!numero.empty() && Length(numero) < Length(documento.Conta().MascaraNossoNumero()) + 1)
    documento.SetCalculaDacNossoNumero(true);
  // Read back: the number, with the digit the component appended (a letter at some banks).
  const std::string lido = documento.NossoNumero();
  if (lido.find_first_of("123456789") == std::string::npos) return "Nosso Número em branco ou Inválido (" + lido + ")";
  return "";
}

}  // namespace korva::edoc

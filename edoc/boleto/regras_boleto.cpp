/*
 * Applies the rules by which a receivable becomes a printed boleto: bank code, payment place,
 * wallet, bank number, and the payer, beneficiary and account blocks. The small functions at the
 * top decide from their arguments alone. The number functions work on the title's row through the
 * server, so their result depends on what that row holds at the moment of the call. The filling
 * functions copy the current row of an already open data set into the boleto structures, and the
 * caller must have placed that set on the right title beforehand.
 */
#include "edoc/boleto/regras_boleto.h"

#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/query.h"

namespace korva::edoc {

std::string CodigoBancoImpresso(double codigoBanco) {
  return (codigoBanco == 107 || codigoBanco == 741) ? "237" : FloatToStr(codigoBanco);
}

std::string LocalPagamentoBoleto(const Variant& localPagamento, double codigoBanco, const std::string& cidade) {
  // Only null falls through to the bank rule; a place stored as empty text is returned as it is.
  if (!localPagamento.IsNull()) return localPagamento.AsString();
  return codigoBanco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : cidade;
}

bool CedenteSetePosicoes(double codigoBanco, const std::string& codigoCedente) {
  return codigoBanco == 104 && Length(codigoCedente) == 7;
}

// The printed code being null or not picks one of two rule sets, and bank 399 is treated
// differently in each. With a printed code, 399 gives "CSB" or "CNR" only for collection kind 0,
// so registered 1 with kind 1 prints the wallet's own code.
std::string CarteiraBoleto(const Variant& carteiraImpressao, double codigoBanco, int cobrancaRegistrada,
                           int tipoCobrancaCarteira, const std::string& metodoFaturamento, const std::string& carteira) {
  if (!carteiraImpressao.IsNull()) {
    if (codigoBanco == 741) return "19";
    if (codigoBanco == 399 && cobrancaRegistrada == 1 && tipoCobrancaCarteira == 0) return "CSB";
    if (codigoBanco == 399 && cobrancaRegistrada == 0 && tipoCobrancaCarteira == 0) return "CNR";
    return carteiraImpressao.AsString();
  }
  if (codigoBanco == 453) return "CS-46";
  if (codigoBanco == 422 && metodoFaturamento == "METODO_H") return "02";
  // Without a printed code the collection kind is not consulted, and any flag other than 1 gives
  // "CNR".
  if (codigoBanco == 399) return cobrancaRegistrada == 1 ? "CSB" : "CNR";
  if (codigoBanco == 741) return "19";
  return carteira;
}

std::string GeraNossoNumeroTitulo(double sequencialTitulo) {
  data::Query bloco;
  // The block has no output parameter, so the number has to be read back from the title's row
  // afterwards, and the lookup must stay behind ExecSQL.
  bloco.SQL.SetText("BEGIN\n  korva_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);\nEND;");
  bloco.ParamByName("p_sequencial_titulo_receber").SetAsFloat(sequencialTitulo);
  // The block alone is one statement, committed at once; inside a caller's transaction it is
  // the caller's to commit or undo.
  bloco.ExecSQL();
  const Variant numero = BuscaValor("KORVA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", "",
                                    Variant(sequencialTitulo));
  // A row still without a number yields an empty string, not an error.
  return numero.IsNullOrEmpty() ? "" : numero.AsString();
}

bool TituloTemNossoNumero(double sequencialTitulo) {
  const Variant numero = BuscaValor("KORVA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", "",
                                    Variant(sequencialTitulo));
  // The null test comes first so that the text is only read from a filled value. Trimming makes "
  // . " count as the placeholder too.
  return !numero.IsNullOrEmpty() && Trim(numero.AsString()) != "" && Trim(numero.AsString()) != ".";
}

std::string MotivoFaixaEsgotada(double banco) { return "A faixa de nosso-número do banco " + FloatToStr(banco) + " acabou"; }

std::string NumeroDoTitulo(double sequencialTitulo) {
  const Variant numero = BuscaValor("KORVA_FIN.TITULO_RECEBER", "NUMERO_TITULO", "SEQUENCIAL_TITULO_RECEBER", "",
                                    Variant(sequencialTitulo));
  return numero.IsNullOrEmpty() ? FloatToStr(sequencialTitulo) : numero.AsString();
}

std::string MensagemFaixaEsgotada(double sequencialTitulo, double banco) {
  // For bank 237 and title 5001 the clerk reads "A faixa de nosso-número do banco 237 acabou: o
  // boleto do título 5001 não foi gerado."
  return MotivoFaixaEsgotada(banco) + ": o boleto do título " + NumeroDoTitulo(sequencialTitulo) + " não foi gerado.";
}

std::optional<std::string> NossoNumeroDentroDaFaixa(
    double sequencialTitulo, double banco, double conta,
    const std::function<bool(const Variant& banco, const Variant& conta)>& acabouFaixa) {
  // The order of the two tests matters: a title that has its number never reaches acabouFaixa, so
  // reprinting it shows no range warning and works even when the range is used up.
  if (!TituloTemNossoNumero(sequencialTitulo) && acabouFaixa(Variant(banco), Variant(conta))) return std::nullopt;
  return GeraNossoNumeroTitulo(sequencialTitulo);
}

void PreencheEnderecoSacado(boleto::TEndereco& endereco, const data::DataSet& titulo) {
  endereco.Rua = titulo.FieldByName("ENDERECO").AsString();
  // The cut is by length alone: 8 digits pass whole, and a shorter code is not padded.
  endereco.CEP = LeftStr(titulo.FieldByName("CEP").AsString(), 8);
  endereco.Bairro = titulo.FieldByName("BAIRRO").AsString();
  endereco.Cidade = titulo.FieldByName("CIDADE").AsString();
  endereco.Estado = LeftStr(titulo.FieldByName("UF").AsString(), 2);
}

void PreencheCedenteEmpresa(boleto::TgbCedente& cedente, const data::DataSet& dadosCedente) {
  cedente.RazaoSocial = dadosCedente.FieldByName("CEDENTE").AsString();
  // The tax number is the one field reworked by SoNumeros15 here; the others are copied or cut to
  // length.
  cedente.NumeroCPFCGC = SoNumeros15(dadosCedente.FieldByName("CGC").AsString());
  cedente.Endereco.Rua = dadosCedente.FieldByName("ENDERECO").AsString();
  cedente.Endereco.CEP = LeftStr(dadosCedente.FieldByName("CEP").AsString(), 8);
  cedente.Endereco.Bairro = dadosCedente.FieldByName("BAIRRO").AsString();
  cedente.Endereco.Cidade = dadosCedente.FieldByName("CIDADE").AsString();
  cedente.Endereco.Estado = LeftStr(dadosCedente.FieldByName("UF").AsString(), 2);
}

void PreencheAgencias(boleto::TContaBancaria& conta, const data::DataSet& agencia) {
  conta.CodigoAgencia = agencia.FieldByName("CODIGO_AGENCIA_DEFAULT").AsString();
  conta.DigitoAgencia = agencia.FieldByName("DIGITO_AGENCIA_DEFAULT").AsString();
  conta.CodigoAgenciaCorrespondente = agencia.FieldByName("CODIGO_AGENCIA_CORRESPONDENTE").AsString();
  conta.DigitoAgenciaCorrespondente = agencia.FieldByName("DIGITO_AGENCIA_CORRESPONDENTE").AsString();
  conta.NumeroContaCorrespondente = agencia.FieldByName("NUMERO_CONTA_CORRESPONDENTE").AsString();
  conta.DigitoContaCorrespondente = agencia.FieldByName("DIGITO_CONTA_CORRESPONDENTE").AsString();
}

void PreencheContaBancaria(boleto::TContaBancaria& conta, const data::DataSet& titulo, const std::string& correspondente) {
  conta.NumeroConta = titulo.FieldByName("CONTA_CORRENTE_DEFAULT").AsString();
  conta.DigitoConta = titulo.FieldByName("DIGITO_CONTA_CORRENTE_DEFAULT").AsString();
  conta.TipoConta = titulo.FieldByName("TIPO_CONTA").AsString();
  conta.BancoCorrespondente = correspondente;
  conta.UsoBanco = titulo.FieldByName("USO_BANCO_COBRANCA").AsString();
  const data::Field& digito = titulo.FieldByName("IMPRIME_DIGITO_VERIFICADOR");
  // A null flag counts as 1, so the digit prints unless the selection says otherwise.
  conta.ImprimirDigitoBoleto = digito.IsNull() ? 1 : digito.AsInteger();
  conta.CIP = titulo.FieldByName("CIP").AsString();
}

// Both queries are closed before their parameter changes and then reopened, so that the rows
// belong to this title and not to the one handled before. The keys differ: parameters go by
// CODIGO_EMPRESA, beneficiary data by EMPRESA_LOCAL.
void AbreDadosEmpresa(data::Query& parametros, data::Query& dadosCedente, const data::DataSet& titulo) {
  parametros.Close();
  parametros.ParamByName("CODIGO_EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").AsVariant());
  parametros.Open();
  dadosCedente.Close();
  dadosCedente.ParamByName("EMPRESA").SetValue(titulo.FieldByName("EMPRESA_LOCAL").AsVariant());
  dadosCedente.Open();
}

// Appends to what the list already holds: 6 lines for a title with an observation, 8 for one
// without.
void LinhasMetodoB(std::vector<std::string>& instrucoes, double valor, const std::string& cnpjCedente,
                   bool comObservacao, const std::string& clienteRepresentante, double notaSaida) {
  instrucoes.push_back("  ");
  // The limit itself is on the longer term: 300.00 gives 20 days, 300.01 gives 5.
  instrucoes.push_back(valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                   : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
  instrucoes.push_back("  ");
  instrucoes.push_back("C.N.P.J./CEDENTE - " + cnpjCedente);
  instrucoes.push_back("  ");
  if (!comObservacao) {
    instrucoes.push_back("  ");
    instrucoes.push_back("  ");
  }
  instrucoes.push_back("(" + clienteRepresentante + ") (NF: " + FloatToStr(notaSaida) + ")");
}

}  // namespace korva::edoc

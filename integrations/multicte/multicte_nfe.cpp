// The NF-e hand-over of "Resolve": a note's authorised XML given to the invoice service, which
// answers with a token, and that token attached to the load's order.
#include "frame/korva_lookups.h"
#include "integrations/multicte/f_multicte.h"

namespace korva::integrations {

namespace {

// Hands a note's XML to the invoice service and ties the token it returns to the load's order.
// EnviaXmlNFeMultiCTE comes first and gives the caller the token object, which
// IntegraNotaFiscalMultiCTE then sends with the load and order protocols. Both judge the answer by
// CodigoMensagem and throw on refusal, so a caller that gets past them has an accepted result.
// Q_ItemMultiCTe is shared by both and is re-opened for the order before each write.
std::string NumeroTexto(double valor) { return std::to_string(static_cast<long long>(valor)); }

}  // namespace

std::unique_ptr<contratos::ObjetoContrato> TF_MultiCTe::EnviaXmlNFeMultiCTE(double SequencialPedido,
                                                                            double IdNotaFiscal) {
  // Declared outside the block so that the query is gone before the service is called; documento
  // stays empty in the error text when the note itself is not found.
  std::string xml, documento;
  {
    data::Query nota;
    nota.SQL.SetText("SELECT ARQUIVO_NFE, NUMERO_DOCUMENTO FROM KORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
    nota.ParamByName("ID_NOTA_FISCAL").SetValue(Variant(IdNotaFiscal));
    nota.Open();
    if (!nota.IsEmpty()) {
      xml = nota.FieldByName("ARQUIVO_NFE").AsString();
      documento = nota.FieldByName("NUMERO_DOCUMENTO").AsString();
    }
  }
  if (xml.empty()) throw Exception("Não encontrado o Arquivo XML para a NFe: " + documento);

  std::unique_ptr<contratos::INFe> servico = contratos::GetINFe(false, EnderecoServico(kServicoNFe), CriarClienteSOAP());
  const std::unique_ptr<contratos::ObjetoContrato> retorno =
      servico->EnviarArquivoXMLNFe(contratos::TextoParaStreamBody(xml));
  if (!retorno) throw Exception("Resposta sem EnviarArquivoXMLNFeResult.");
  const long long codigo = retorno->Inteiro("CodigoMensagem");
  const std::string mensagem = retorno->Texto("Mensagem");
  auto token = contratos::ObjetoContrato::Novo("NFe.TokenNF2");
  // This code also yields a token, but the method returns at once: no log row, no success line and
  // no write to TOKEN_NF.
  if (codigo == 500) {
    token->Texto("Token", retorno->Texto("Objeto"));
    token->Enum("TipoNotaFiscalIntegrada", "Faturamento");
    return token;
  }
  // The ids travel as doubles; NumeroTexto drops the fraction, so 1234.0 gives the key "1234" and
  // not "1234.000000". Retries must build the same key to find their pending row.
  const std::string chave = NumeroTexto(IdNotaFiscal);
  const std::string identificador =
      "EnviarArquivoXMLNFe: Romaneio(" + NumeroTexto(FSequencialRomaneio) + ") Nota Fiscal(" + documento + ")";
  const std::string mensagemRetorno = std::to_string(codigo) + " - " + mensagem;
  // 0 to 299 counts as success here, so 200 goes on and 300 is refused. The refusal is logged as
  // pending before the throw, because nothing after the throw runs.
  if (codigo < 0 || codigo > 299) {
    GravarLogIntegracao("EnviarArquivoXMLNFe", chave, *FXMLResponse, *FXMLRequest, true, mensagemRetorno,
                        identificador);
    throw Exception("Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem);
  }
  GravarLogIntegracao("EnviarArquivoXMLNFe", chave, *FXMLResponse, *FXMLRequest, false, mensagemRetorno, identificador);
  exibirLog("Envio do XML da NFe: " + documento + " realizado com sucesso!", clGreen);
  token->Texto("Token", retorno->Texto("Objeto"));
  token->Enum("TipoNotaFiscalIntegrada", "Faturamento");

  ReabreItemMultiCTe(SequencialPedido);
  // The order may have no row for this load; the token is then only returned to the caller.
  if (!Q_ItemMultiCTe.IsEmpty()) {
    Q_ItemMultiCTe.Edit();
    Q_ItemMultiCTe.FieldByName("TOKEN_NF").SetAsString(token->Texto("Token"));
    Q_ItemMultiCTe.Post();
  }
  return token;
}

void TF_MultiCTe::IntegraNotaFiscalMultiCTE(const contratos::ObjetoContrato& Protocolo,
                                           const contratos::ObjetoContrato& Token, double SequencialPedido) {
  std::unique_ptr<contratos::INFe> servico = contratos::GetINFe(false, EnderecoServico(kServicoNFe), CriarClienteSOAP());
  // The service gets the token's address for this call only; the caller goes on owning the object.
  const std::unique_ptr<contratos::ObjetoContrato> retorno = servico->IntegrarNotasFiscais(Protocolo, {&Token});
  if (!retorno) throw Exception("Resposta sem IntegrarNotasFiscaisResult.");
  const long long codigo = retorno->Inteiro("CodigoMensagem");
  const std::string mensagem = retorno->Texto("Mensagem");
  const std::string chave = NumeroTexto(SequencialPedido);
  const std::string identificador = "IntegrarNotasFiscais: Romaneio(" + NumeroTexto(FSequencialRomaneio) + ") Pedido(" +
                                    chave + ") Protocolo Integracao (" +
                                    std::to_string(Protocolo.Inteiro("protocoloIntegracaoPedido")) + ")";
  // Accepts 200 to 299 and 500. This is narrower than in EnviaXmlNFeMultiCTE, where a code such as
  // 0 passes as well.
  if ((codigo < 200 || codigo > 299) && codigo != 500) {
    GravarLogIntegracao("IntegrarNotasFiscais", chave, *FXMLResponse, *FXMLRequest, false,
                        std::to_string(codigo) + " - " + mensagem, identificador);
    throw Exception("Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem);
  }
  GravarLogIntegracao("IntegrarNotasFiscais", chave, *FXMLResponse, *FXMLRequest, false,
                      std::to_string(codigo) + " - " + (mensagem.empty() ? "Integração realizada com sucesso!" : mensagem),
                      identificador);
  exibirLog("Token NFe integrado com sucesso!", clGreen);
  // The order's row is the send's; without one there is nothing to mark.
  ReabreItemMultiCTe(SequencialPedido);
  if (Q_ItemMultiCTe.IsEmpty()) return;
  Q_ItemMultiCTe.Edit();
  Q_ItemMultiCTe.FieldByName("INTEGRADO").SetAsInteger(1);
  Q_ItemMultiCTe.Post();
}

// Selects by load and order together. Callers must test IsEmpty before Edit, and their edit goes
// to the first row found.
void TF_MultiCTe::ReabreItemMultiCTe(double SequencialPedido) {
  Q_ItemMultiCTe.Close();
  Q_ItemMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(FSequencialRomaneio));
  Q_ItemMultiCTe.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(SequencialPedido));
  Q_ItemMultiCTe.Open();
}

}  // namespace korva::integrations

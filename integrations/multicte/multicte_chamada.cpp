// The Multi CTe screen's calls to the transport-management service and the load-status query.
#include <utility>

#include "integrations/multicte/f_multicte.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations {

std::string TF_MultiCTe::EnderecoServico(int tipo) {
  return integrations::EnderecoServico(Q_DadosAPI.FieldByName("URL").AsString(), tipo);
}

std::string TF_MultiCTe::TokenAPI() { return Q_DadosAPI.FieldByName("TOKEN").AsString(); }

std::unique_ptr<net::SoapClient> TF_MultiCTe::CriarClienteSOAP() {
  auto cliente = std::make_unique<net::SoapClient>("");
  cliente->SetEncoding(net::TextEncoding::Utf8);
  cliente->SetRequestHook([this](const std::string& action, std::string& request) {
    httpRioBeforeExecute(action, request);
  });
  return cliente;
}

void TF_MultiCTe::httpRioBeforeExecute(const std::string& /*MethodName*/, std::string& SOAPRequest) {
  SOAPRequest = ReescreveRequisicao(SOAPRequest);
  FXMLRequest->str(SOAPRequest);
  FXMLRequest->clear();
}

void TF_MultiCTe::httpRioAfterExecute(const std::string& /*MethodName*/, const std::string& SOAPResponse) {
  FXMLResponse->str(SOAPResponse);
  FXMLResponse->clear();
}

net::SoapResponse TF_MultiCTe::ChamaServico(int tipo, const std::string& contrato,
                                            const RequisicaoMultiCTe& requisicao, const std::string& operacao) {
  std::unique_ptr<net::SoapClient> cliente = CriarClienteSOAP();
  cliente->SetEndpoint(EnderecoServico(tipo));
  const std::string action = std::string(kNamespaceServicoMultiCTe) + contrato + "/" + operacao;
  try {
    net::SoapResponse resposta = cliente->Call(action, requisicao.Texto());
    httpRioAfterExecute(action, resposta.text);
    return resposta;
  } catch (const net::ESoapFault& falha) {
    // A fault is an answer too: keep what the service said for the log.
    FXMLResponse->str(falha.Detail());
    FXMLResponse->clear();
    throw;
  }
}

void TF_MultiCTe::AtualizarSituacaoCarga(int protocolo) {
  // Any failure here leaves the stored situation as it was: the operation that ran before goes on.
  try {
    RequisicaoMultiCTe requisicao("BuscarSituacaoCarga", TokenAPI());
    pugi::xml_node parametro = requisicao.Operacao().append_child("protocolo");
    parametro.append_attribute("xmlns:a") = NamespaceContrato("Dominio.ObjetosDeValor.WebService.Carga").c_str();
    parametro.append_child("a:protocoloIntegracaoCarga").text().set(std::to_string(protocolo).c_str());

    const net::SoapResponse resposta = ChamaServico(kServicoCargas, "ICargas", requisicao, "BuscarSituacaoCarga");
    const RetornoMultiCTe retorno = LeRetorno(resposta, "BuscarSituacaoCarga");
    if (retorno.CodigoMensagem < 0 || retorno.CodigoMensagem > 299) return;
    const pugi::xml_node situacao = net::FirstElement(retorno.Objeto);
    if (!situacao) return;
    const std::string nome = net::ChildByLocalName(situacao, "SituacaoCarga").text().as_string();

    Q_RomaneioMultiCTe.Close();
    Q_RomaneioMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(FSequencialRomaneio));
    Q_RomaneioMultiCTe.Open();
    if (Q_RomaneioMultiCTe.IsEmpty())
      Q_RomaneioMultiCTe.Append();
    else
      Q_RomaneioMultiCTe.Edit();
    Q_RomaneioMultiCTe.FieldByName("SITUACAO_CARGA_MULTICTE").SetAsString(nome);
    Q_RomaneioMultiCTe.Post();
  } catch (const std::exception&) {
    const data::DataSetState estado = Q_RomaneioMultiCTe.State();
    if (estado == data::DataSetState::dsEdit || estado == data::DataSetState::dsInsert) Q_RomaneioMultiCTe.Cancel();
  }
}

}  // namespace korva::integrations

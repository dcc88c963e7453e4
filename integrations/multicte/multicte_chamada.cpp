// The Multi CTe screen's calls to the transport-management service and the load-status query.
#include <utility>

#include "integrations/multicte/f_multicte.h"

namespace korva::integrations {

std::string TF_MultiCTe::EnderecoServico(int tipo) {
  return integrations::EnderecoServico(Q_DadosAPI.FieldByName("URL").AsString(), tipo);
}

std::string TF_MultiCTe::TokenAPI() { return Q_DadosAPI.FieldByName("TOKEN").AsString(); }

std::unique_ptr<contratos::CanalSoap> TF_MultiCTe::CriarClienteSOAP() {
  auto canal = std::make_unique<contratos::CanalSoap>();
  canal->cliente.SetEncoding(net::TextEncoding::Utf8);
  canal->cliente.SetRequestHook([this](const std::string& action, std::string& request) {
    httpRioBeforeExecute(action, request);
  });
  canal->aposReceber = [this](const std::string& action, const std::string& resposta) {
    httpRioAfterExecute(action, resposta);
  };
  canal->credenciais = std::make_unique<contratos::TSOAPCredentials>();
  canal->credenciais->Token = TokenAPI();
  return canal;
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

void TF_MultiCTe::AtualizarSituacaoCarga(int protocolo) {
  // Any failure here leaves the stored situation as it was: the operation that ran before goes on.
  try {
    std::unique_ptr<contratos::ICargas> servico =
        contratos::GetICargas(false, EnderecoServico(kServicoCargas), CriarClienteSOAP());
    contratos::ObjetoContrato protocoloCarga("Protocolos4");
    protocoloCarga.Inteiro("protocoloIntegracaoCarga", protocolo);
    const std::unique_ptr<contratos::ObjetoContrato> retorno = servico->BuscarSituacaoCarga(protocoloCarga);
    if (!retorno) return;
    const long long codigo = retorno->Inteiro("CodigoMensagem");
    if (codigo < 0 || codigo > 299) return;
    const std::vector<contratos::ItemContrato>& situacoes = retorno->Itens("Objeto");
    if (situacoes.empty() || !situacoes.front().objeto) return;
    // A situation left out reads as the enumeration's first value; a name the enumeration does not
    // have is an unreadable answer, which stores nothing.
    const contratos::ObjetoContrato& situacao = *situacoes.front().objeto;
    if (situacao.Ordinal("SituacaoCarga") < 0) return;
    const std::string nome = situacao.NomeEnum("SituacaoCarga");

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

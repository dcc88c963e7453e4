// "Cancela": the load withdrawn from the transport-management service with the user's reason,
// and the consult of how the cancellation stands, kept on the load's registration.
#include "frame/korva_lookups.h"
#include "integrations/multicte/f_multicte.h"
#include "integrations/multicte/f_multicte_motivo_cancelamento.h"
#include "platform/base/format.h"

namespace korva::integrations {

namespace {

// The load list number is held as a double; going through an integer gives "1234" where
// std::to_string on the double would give "1234.000000".
std::string NumeroTexto(double valor) { return std::to_string(static_cast<long long>(valor)); }

}  // namespace

// Asks for the reason, requests the cancellation and then refreshes the screen. Errors raised by
// the request or its consult end here as a red line in the progress log.
void TF_MultiCTe::btnCancelaNFeClick(TObject* /*Sender*/) {
  if (!btnCancelaNFe->Enabled) return;
  // Read before the dialog and kept in a local, as the closing B_LocalizaClick reads Q_Romaneio
  // again.
  const int protocolo = static_cast<int>(Q_Romaneio.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
  {
    Owned<TF_MultiCTeMotivoCancelamento> dialogo(CreateOwned<TF_MultiCTeMotivoCancelamento>(*this));
    if (dialogo->ShowModal() == mrOk) {
      try {
        CancelaCargaMultiCTE(protocolo, dialogo->Motivo(), UsuarioAtual());
      } catch (const std::exception& erro) {
        // The error may have come between EditaOuInsere and Post, so the open row is dropped
        // before anything reuses the query.
        CancelaEdicao(Q_RomaneioMultiCTe);
        exibirLog(" ", clBlack);
        exibirLog("Erro no cancelamento da Carga. (\r\n" + std::string(erro.what()) + "\r\n)", clRed);
      }
    }
  }
  // Runs in every case, also when the user left the dialog or the request failed, so the screen
  // ends up showing the service's current state. The situation is stored first because the reload
  // after it reads it back.
  AtualizarSituacaoCarga(protocolo);
  B_LocalizaClick(nullptr);
}

// Sends the request, logs it, marks the registration and goes straight on to the consult. A
// missing or refused answer raises before the registration is touched.
void TF_MultiCTe::CancelaCargaMultiCTE(int Protocolo, const std::string& Motivo, const std::string& Usuario) {
  exibirLog("Iniciando o Cancelamento da Carga.", clBlack);
  const std::string romaneio = NumeroTexto(FSequencialRomaneio);
  const std::string identificador = "SolicitarCancelamentoDaCarga: Romaneio(" + romaneio + ") Protocolo Integracao (" +
                                    std::to_string(Protocolo) + ")";
  std::unique_ptr<contratos::ICargas> servico =
      contratos::GetICargas(false, EnderecoServico(kServicoCargas), CriarClienteSOAP());
  const std::unique_ptr<contratos::ObjetoContrato> retorno =
      servico->SolicitarCancelamentoDaCarga(Protocolo, Motivo, Usuario);
  if (!retorno) throw Exception("Resposta sem SolicitarCancelamentoDaCargaResult.");
  const long long codigo = retorno->Inteiro("CodigoMensagem");
  const std::string mensagem = retorno->Texto("Mensagem");
  // Codes 200 to 299 count as accepted; 199 and 300 are both refused.
  if (codigo < 200 || codigo > 299) {
    // The log row is written before the throw, otherwise the texts of a refused call would be lost
    // with the next one.
    GravarLogIntegracao("SolicitarCancelamentoDaCarga", romaneio, *FXMLResponse, *FXMLRequest, false,
                        std::to_string(codigo) + " - " + mensagem, identificador);
    throw Exception("Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem);
  }
  GravarLogIntegracao("SolicitarCancelamentoDaCarga", romaneio, *FXMLResponse, *FXMLRequest, false,
                      std::to_string(codigo) + " - " + (mensagem.empty() ? "Integração realizada com sucesso!" : mensagem),
                      identificador);
  exibirLog("Cancelamento de Carga realizada com sucesso!", clGreen);
  exibirLog(" ", clBlack);

  ReabreRomaneioMultiCTe();
  EditaOuInsere(Q_RomaneioMultiCTe);
  // "E" is stored before the consult, so if the consult fails the registration still shows that a
  // cancellation was requested. The consult replaces it with the state the service reports.
  Q_RomaneioMultiCTe.FieldByName("SITUACAO_CANCELAMENTO").SetAsString("E");
  Q_RomaneioMultiCTe.Post();

  ConsultaCancelamentoMultiCTE(Protocolo);
}

// Follows the same steps as the request, then copies the cancellation's details to the
// registration. It can be repeated: the row is reopened and edited each time.
void TF_MultiCTe::ConsultaCancelamentoMultiCTE(int Protocolo) {
  exibirLog("Iniciando a Consulta do Cancelamento da Carga.", clBlack);
  const std::string romaneio = NumeroTexto(FSequencialRomaneio);
  const std::string identificador = "ConsultarDetalhesCancelamentoDaCarga: Romaneio(" + romaneio +
                                    ") Protocolo Integracao (" + std::to_string(Protocolo) + ")";
  std::unique_ptr<contratos::ICargas> servico =
      contratos::GetICargas(false, EnderecoServico(kServicoCargas), CriarClienteSOAP());
  const std::unique_ptr<contratos::ObjetoContrato> retorno = servico->ConsultarDetalhesCancelamentoDaCarga(Protocolo);
  if (!retorno) throw Exception("Resposta sem ConsultarDetalhesCancelamentoDaCargaResult.");
  const long long codigo = retorno->Inteiro("CodigoMensagem");
  const std::string mensagem = retorno->Texto("Mensagem");
  if (codigo < 200 || codigo > 299) {
    // A refused consult is logged as pending, unlike a refused request, which is logged with
    // false.
    GravarLogIntegracao("ConsultarDetalhesCancelamentoDaCarga", romaneio, *FXMLResponse, *FXMLRequest, true,
                        std::to_string(codigo) + " - " + mensagem, identificador);
    throw Exception("Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem);
  }
  GravarLogIntegracao("ConsultarDetalhesCancelamentoDaCarga", romaneio, *FXMLResponse, *FXMLRequest, false,
                      std::to_string(codigo) + " - " + (mensagem.empty() ? "Integração realizada com sucesso!" : mensagem),
                      identificador);
  exibirLog("Consulta do Cancelamento de Carga realizada com sucesso!", clGreen);
  exibirLog(" ", clBlack);

  // An accepted answer without the cancellation's state leaves the registration as it is.
  const contratos::ObjetoContrato* cancelamento = retorno->Objeto("Objeto");
  if (!cancelamento) throw Exception("A consulta do cancelamento não trouxe a situação do cancelamento da carga.");

  // A date the local format does not read stops the consult before anything is written.
  const std::string data = cancelamento->Texto("DataCancelamento");
  // Without a date in the answer the field is set to a null value, which also clears one stored
  // earlier.
  const Variant dataCancelamento = data.empty() ? Variant() : Variant::FromDate(StrToDateTime(data));
  ReabreRomaneioMultiCTe();
  EditaOuInsere(Q_RomaneioMultiCTe);
  Q_RomaneioMultiCTe.FieldByName("DATA_CANCELAMENTO").SetValue(dataCancelamento);
  Q_RomaneioMultiCTe.FieldByName("USUARIO_CANCELAMENTO").SetAsString(cancelamento->Texto("UsuarioERP"));
  Q_RomaneioMultiCTe.FieldByName("MOTIVO_CANCELAMENTO").SetAsString(cancelamento->Texto("MotivoCancelamento"));
  std::string situacao, rejeicao;
  // A negative ordinal means the service's text matches no known state. The row is already in edit
  // with three fields set, so Cancel discards them before the error is raised and nothing is
  // stored.
  const int ordinal = cancelamento->Ordinal("SituacaoCancelamento");
  if (ordinal < 0) {
    Q_RomaneioMultiCTe.Cancel();
    throw Exception("Situação de cancelamento desconhecida: " + cancelamento->Texto("SituacaoCancelamento"));
  }
  // Turns the service's state into the letter kept on the row: 0 gives "C", 1 gives "E" and 2
  // gives "R" with its rejection text. A higher ordinal is kept as "E", like a cancellation still
  // in progress.
  switch (ordinal) {
    case 0: situacao = "C"; break;
    case 1: situacao = "E"; break;
    case 2:
      situacao = "R";
      rejeicao = cancelamento->Texto("MotivoRejeicaoCancelamento");
      break;
    default: situacao = "E"; break;  // AguardandoAprovacao
  }
  Q_RomaneioMultiCTe.FieldByName("SITUACAO_CANCELAMENTO").SetAsString(situacao);
  // Set for every state, so a rejection text from an earlier consult disappears once the state is
  // no longer "R".
  Q_RomaneioMultiCTe.FieldByName("MOTIVO_REJEICAO_CANCELAMENTO").SetAsString(rejeicao);
  Q_RomaneioMultiCTe.Post();
}

}  // namespace korva::integrations

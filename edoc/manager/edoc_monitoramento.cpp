// The route-monitoring and traceability sends of the load lists whose notes the manager sent:
// the trip XML of each eligible load list to the route-monitoring service (also on demand, from
// "Monitoramento"), the cancellation of its trip after an NF-e cancellation, and the traceability
// XML of the customers that take part in it. The services' clients belong to the logistics
// integrations; each load list reports its own outcome and the next one is tried.
#include "edoc/manager/edoc_form.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"

namespace korva::edoc {

namespace {

constexpr const char* kViagemIndisponivel = "Envio da viagem ao monitoramento de rotas não disponível.";
constexpr const char* kCancelamentoIndisponivel = "Cancelamento da viagem no monitoramento de rotas não disponível.";
constexpr const char* kSafeTraceIndisponivel = "Envio do XML à rastreabilidade (Safe Trace) não disponível.";

// The load list's traceability left pending by a failed send.
bool SafeTracePendente(double romaneio) {
  data::Query pendente;
  pendente.SQL.SetText(
      "SELECT COUNT(*) FROM korva_ven.safetrace WHERE sequencial_romaneio = :romaneio AND situacao = 'P'");
  pendente.ParamByName("romaneio").SetAsFloat(romaneio);
  pendente.Open();
  return pendente.Fields(0).AsInteger() > 0;
}

}  // namespace

void TF_eDoc::adicionaLinhaLog(const std::string& texto, TColor cor) {
  RichProgresso->AddLine(texto, cor, cor == clBlack ? TFontStyles{} : TFontStyles{fsBold});
  ProcessMessages();
}

data::Query& TF_eDoc::romaneiosMonitoramento() {
  Q_RomaneioEnvioXMLMonitoramento.Close();
  Q_RomaneioEnvioXMLMonitoramento.Open();
  return Q_RomaneioEnvioXMLMonitoramento;
}

void TF_eDoc::enviarXMLViagemMonitoramento() {
  data::Query& romaneios = romaneiosMonitoramento();
  const int empresa = empresaAtiva();
  for (romaneios.First(); !romaneios.Eof(); romaneios.Next()) {
    if (romaneios.FieldByName("UTILIZA_SISTEMA_MONITORAMENTO").AsInteger() != 1 ||
        romaneios.FieldByName("POSSUI_NOTA_PENDENTES").AsInteger() > 0 ||
        romaneios.FieldByName("STATUS_MONITORAMENTO").AsString() != "P")
      continue;
    const std::string romaneio = romaneios.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
    try {
      adicionaLinhaLog(" ", clBlack);
      adicionaLinhaLog("Iniciando o envio do XML da Viagem... Romaneio: " + romaneio, clBlack);
      const auto& enviar = Integracoes().EnviaViagemMonitoramento;
      if (!enviar) throw Exception(kViagemIndisponivel);
      std::string xmlEnvio, xmlRetorno, mensagem;
      int idRetorno = 0;
      enviar(xmlEnvio, xmlRetorno, idRetorno, mensagem, true, romaneios.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(),
             empresa);
      if (idRetorno <= 0) {
        adicionaLinhaLog("Erro: " + mensagem, clRed);
      } else {
        adicionaLinhaLog("Envio do XML Concluído!", clGreen);
        adicionaLinhaLog(mensagem, clGreen);
      }
    } catch (const Exception& erro) {
      adicionaLinhaLog("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + romaneio + ". Erro: " + erro.what(),
                       clRed);
    }
  }
}

void TF_eDoc::cancelarViagemMonitoramento() {
  data::Query& romaneios = romaneiosMonitoramento();
  const int empresa = empresaAtiva();
  for (romaneios.First(); !romaneios.Eof(); romaneios.Next()) {
    const std::string status = romaneios.FieldByName("STATUS_MONITORAMENTO").AsString();
    if (romaneios.FieldByName("UTILIZA_SISTEMA_MONITORAMENTO").AsInteger() != 1 ||
        romaneios.FieldByName("POSSUI_NOTA_PENDENTES").AsInteger() > 0 || (status != "A" && status != "M") ||
        romaneios.FieldByName("POSSUI_NOTA_APROVADAS").AsInteger() > 0)
      continue;
    const std::string romaneio = romaneios.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
    try {
      adicionaLinhaLog("", clBlack);
      adicionaLinhaLog("Iniciando o cancelamento da Integração da Viagem...", clBlack);
      const auto& cancelar = Integracoes().CancelaViagemMonitoramento;
      if (!cancelar) throw Exception(kCancelamentoIndisponivel);
      std::string mensagem, xmlRetorno;
      int idRetorno = 0;
      cancelar(romaneios.FieldByName("PROTOCOLO_ENVIO_MONI").AsInteger(), romaneio, "", mensagem, true, idRetorno,
               xmlRetorno, empresa);
      if (idRetorno <= 0) {
        adicionaLinhaLog("Erro: " + mensagem, clRed);
      } else {
        adicionaLinhaLog("Integração Viagem Cancelada! " + mensagem, clGreen);
        adicionaLinhaLog(mensagem, clGreen);
      }
    } catch (const Exception& erro) {
      adicionaLinhaLog("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + romaneio + ". Erro: " + erro.what(),
                       clRed);
    }
  }
}

bool TF_eDoc::reenviarSafeTracePendente(data::Query& selecao) {
  if (!utilizaIntegracaoSafeTrace || selecao.IsEmpty()) return false;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO").AsString() != "A") return false;
  selecao.First();
  std::string pendentes;
  Q_RomaneioXMLSafeTrace.Close();
  Q_RomaneioXMLSafeTrace.Open();
  for (Q_RomaneioXMLSafeTrace.First(); !Q_RomaneioXMLSafeTrace.Eof(); Q_RomaneioXMLSafeTrace.Next())
    if (SafeTracePendente(Q_RomaneioXMLSafeTrace.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat()))
      pendentes += (pendentes.empty() ? "" : ", ") + Q_RomaneioXMLSafeTrace.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
  if (pendentes.empty()) return false;
  if (MessageDlg("A rastreabilidade (Safe Trace) do(s) Romaneio(s) " + pendentes +
                     " ficou pendente no último envio. Deseja enviá-la novamente?",
                 mtConfirmation, mbYesNo) != mrYes)
    return false;
  limparLog();
  enviarXMLSafeTrace(true);
  return true;
}

void TF_eDoc::enviarXMLSafeTrace(bool somentePendentes) {
  Q_RomaneioXMLSafeTrace.Close();
  Q_RomaneioXMLSafeTrace.Open();
  if (Q_RomaneioXMLSafeTrace.IsEmpty()) return;
  const auto& enviar = Integracoes().EnviaSafeTrace;
  if (!enviar) {
    // Without the service nothing at all would tell the user that the customers' load lists did
    // not go.
    adicionaLinhaLog(kSafeTraceIndisponivel, clRed);
    return;
  }
  const int empresa = empresaAtiva();
  for (Q_RomaneioXMLSafeTrace.First(); !Q_RomaneioXMLSafeTrace.Eof(); Q_RomaneioXMLSafeTrace.Next()) {
    const double romaneio = Q_RomaneioXMLSafeTrace.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
    const std::string numero = Q_RomaneioXMLSafeTrace.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
    if (somentePendentes && !SafeTracePendente(romaneio)) continue;
    try {
      adicionaLinhaLog(" ", clBlack);
      adicionaLinhaLog("Iniciando o envio do XML da Safe Trace... Romaneio: " + numero, clBlack);
      std::string xml;
      enviar(xml, true, romaneio, empresa);
      adicionaLinhaLog("Envio do XML Concluído!", clGreen);
    } catch (const Exception& erro) {
      // The service client has recorded the failure on the load list and queued its notice; the
      // clerk reads it here too, with the way to send it again.
      adicionaLinhaLog("Safe Trace, Romaneio " + numero + ": " + erro.what(), clRed);
      adicionaLinhaLog("O Romaneio " + numero +
                           " ficou pendente na Safe Trace: selecione suas notas e clique em Envia para enviá-lo "
                           "novamente.",
                       clRed);
    }
  }
}

void TF_eDoc::BtnMonitoramentoClick(TObject* /*Sender*/) {
  if (!BtnMonitoramento->Enabled) return;
  if (MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", mtConfirmation, mbYesNo) != mrYes) return;
  selecionarNFe();
  enviarXMLViagemMonitoramento();
}

}  // namespace korva::edoc

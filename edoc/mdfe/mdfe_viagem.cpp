// The links of the load-list and trip pages to their neighbours: the MDF-e page offered beside a
// load list or trip that has closed manifests, and the hand-off of the sent load lists to the
// trip-monitoring integration.
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "platform/base/format.h"

namespace korva::edoc {

std::function<std::unique_ptr<TIntegracaoMonitoramentoViagens>(TF_eDoc&)>&
TGerenciadorMDFe::IntegracaoMonitoramentoViagens() {
  static std::function<std::unique_ptr<TIntegracaoMonitoramentoViagens>(TF_eDoc&)> integracao;
  return integracao;
}

void TGerenciadorMDFe::verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem) {
  Q_VerificaFatVia_MDFe.Close();
  Q_VerificaFatVia_MDFe.ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
  Q_VerificaFatVia_MDFe.ParamByName("id_cte_viagem").SetAsInteger(id_cte_viagem);
  Q_VerificaFatVia_MDFe.Open();
  if (Q_VerificaFatVia_MDFe.IsEmpty()) return;
  habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TGerenciadorMDFe::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem) {
  data::Query& lista = form.Q_MDFe;
  lista.Close();
  lista.SQL.SetText(Q_MDFeRomaneioViagem.SQL.Text());
  lista.ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
  lista.ParamByName("id_cte_viagem").SetAsInteger(id_cte_viagem);
  lista.Open();
  if (!lista.IsEmpty()) form.TabSheetMDFe->TabVisible = true;
}

void TGerenciadorMDFe::Q_ViagemAfterScroll(data::DataSet& DataSet) {
  if (form.TabSheetRomaneio->TabVisible) return;
  const data::Field* viagem = DataSet.FindField("ID_CTE_VIAGEM");
  if (viagem == nullptr) return;
  const int atual = viagem->AsInteger();
  if (atual == v_sequencial_viagem_selecionada) return;
  v_sequencial_viagem_selecionada = atual;
  verificaMDFeViagem(0, atual);
}

void TGerenciadorMDFe::Q_ViagemAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
    if (data::Field* valor = DataSet.FindField(campo)) valor->DisplayFormat = "#,0.00";
}

void TGerenciadorMDFe::enviarMonitoramentoViagem() {
  data::Query& candidatos = Q_RomaneioEnvioMonitoramentoViagem;
  candidatos.Close();
  candidatos.Open();
  if (candidatos.IsEmpty()) return;
  form.exibirLog("Iniciando Integração Trafegus", clBlack);
  for (candidatos.First(); !candidatos.Eof(); candidatos.Next()) {
    if (candidatos.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() != 1 ||
        candidatos.FieldByName("POSSUI_NOTA_PENDENTES").AsInteger() > 0)
      continue;
    // A status recorded by the integration other than "P" (registered "A", cancelled "C") means
    // the trip is not waiting for a registration: it is not handed off again.
    const std::string status = candidatos.FieldByName("STATUS_MONITORAMENTO").AsString();
    if (status != "P" && status != "0") continue;
    const std::string romaneio = candidatos.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
    form.exibirLog(" ", clBlack);
    try {
      const auto& integracao = IntegracaoMonitoramentoViagens();
      if (!integracao)
        throw Exception("Integração de monitoramento de viagens (TF_IntegracaoMonitoramentoViagens) não disponível.");
      std::unique_ptr<TIntegracaoMonitoramentoViagens> tela = integracao(form);
      tela->vCodigoEmpresa = form.empresaAtiva();
      tela->vSequencialRomaneio = candidatos.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
      tela->FormShow();
      tela->btn_EnviaClick();
      if (tela->vViagemFaturada() == 1) {
        form.exibirLog("Envio da Integração da Viagem Concluída!", clGreen);
        form.exibirLog(tela->memoRetorno(), clGreen);
      } else {
        form.exibirLog("Erro: " + tela->memoRetorno(), clRed);
      }
      telasMonitoramento_.push_back(std::move(tela));
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& erro) {
      form.exibirLog("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " + romaneio +
                         ". Erro: " + erro.what(),
                     clRed);
    }
  }
}

}  // namespace korva::edoc

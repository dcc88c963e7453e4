// The MDF-e page beside the load lists and trips of the manager, and the hand-off of the load
// lists whose notes the manager sent to the trip-monitoring integration.
#include "edoc/mdfe/mdfe_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorMDFe;

// The integration screen as the hand-off drives it, registering the trip or not.
class IntegracaoFalsa : public edoc::TIntegracaoMonitoramentoViagens {
 public:
  IntegracaoFalsa(std::vector<std::string>& passos, bool registra) : passos_(passos), registra_(registra) {}
  void FormShow() override { passos_.push_back("show " + std::to_string(vSequencialRomaneio)); }
  void btn_EnviaClick() override { passos_.push_back("envia " + std::to_string(vCodigoEmpresa)); }
  int vViagemFaturada() const override { return registra_ ? 1 : 0; }
  std::string memoRetorno() const override { return registra_ ? "Viagem 900 registrada" : "Placa sem rastreador"; }

 private:
  std::vector<std::string>& passos_;
  bool registra_;
};

class MDFeViagemTest : public MDFeFixture {
 protected:
  ~MDFeViagemTest() override { TGerenciadorMDFe::IntegracaoMonitoramentoViagens() = nullptr; }

  // The company monitors trips with the provider of layout "T".
  void Monitorar(const std::string& layout = "T") {
    Execute("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = '" + layout + "'");
  }
};

TEST_F(MDFeViagemTest, ALoadListWithAClosedManifestOffersTheMDFePageBesideIt) {
  RomaneioComManifesto();
  Romaneios({7});
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    EXPECT_TRUE(form.TabSheetRomaneio->TabVisible);
    EXPECT_TRUE(form.TabSheetMDFe->TabVisible);
    EXPECT_EQ(form.PageControl1->ActivePage(), form.TabSheetRomaneio);
    EXPECT_EQ(form.Q_MDFe.RecordCount(), 1);
    EXPECT_EQ(form.Q_MDFe.FieldByName("SEL").AsInteger(), 0);
    form.Close();
  });
  form_->gerenciarRomaneio();
}

TEST_F(MDFeViagemTest, AChildLoadListOffersItsMastersManifestsAndAnUnclosedManifestOffersNothing) {
  const int id = RomaneioComManifesto();
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES (9, 1, 7)");
  Listar({});
  TGerenciadorMDFe& mdfe = TGerenciadorMDFe::De(*form_);
  mdfe.verificaMDFeViagem(9, 0);
  EXPECT_TRUE(form_->TabSheetMDFe->TabVisible);
  EXPECT_EQ(form_->Q_MDFe.FieldByName("ID_MDFE").AsInteger(), id);

  form_->TabSheetMDFe->TabVisible = false;
  Execute("UPDATE korva_fis.mdfe SET situacao_fechamento = NULL WHERE id_mdfe = " + std::to_string(id));
  mdfe.verificaMDFeViagem(9, 0);
  EXPECT_FALSE(form_->TabSheetMDFe->TabVisible);
  EXPECT_TRUE(form_->Q_MDFe.IsEmpty());
}

TEST_F(MDFeViagemTest, MovingBetweenTripsReloadsTheirManifestsAndStayingDoesNothing) {
  const int primeiro = RomaneioComManifesto(7);
  const int segundo = RomaneioComManifesto(8);
  Execute("UPDATE korva_fis.mdfe SET id_cte_viagem = 100 WHERE id_mdfe = " + std::to_string(primeiro));
  Execute("UPDATE korva_fis.mdfe SET id_cte_viagem = 200 WHERE id_mdfe = " + std::to_string(segundo));
  form_->TabSheetRomaneio->TabVisible = false;
  data::Query& viagens = form_->Q_Viagem;
  viagens.SQL.SetText("SELECT 100 id_cte_viagem, 10 valor_total_carga FROM dual UNION ALL SELECT 200, 20 FROM dual");
  viagens.Open();  // the first trip's manifests come with the opening
  EXPECT_EQ(viagens.FieldByName("VALOR_TOTAL_CARGA").DisplayFormat, "#,0.00");
  EXPECT_TRUE(form_->TabSheetMDFe->TabVisible);
  EXPECT_EQ(form_->Q_MDFe.FieldByName("ID_MDFE").AsInteger(), primeiro);
  viagens.Next();
  EXPECT_EQ(form_->Q_MDFe.FieldByName("ID_MDFE").AsInteger(), segundo);
  form_->Q_MDFe.Close();
  viagens.Last();  // the same trip again: the list stays as it is
  EXPECT_FALSE(form_->Q_MDFe.Active());
  viagens.First();
  EXPECT_EQ(form_->Q_MDFe.FieldByName("ID_MDFE").AsInteger(), primeiro);
}

TEST_F(MDFeViagemTest, TheSentLoadListsAreHandedToTripMonitoring) {
  Monitorar();
  RomaneioComManifesto(7);
  Romaneios({7});
  std::vector<std::string> passos;
  TGerenciadorMDFe::IntegracaoMonitoramentoViagens() = [&](TF_eDoc&) {
    return std::make_unique<IntegracaoFalsa>(passos, true);
  };
  // The company is the one of the manager's current list.
  Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (16, 1)");
  form_->Q_MDFe.Open();
  form_->enviarMonitoramentoViagem();
  EXPECT_EQ(passos, (std::vector<std::string>{"show 7", "envia 1"}));
  EXPECT_TRUE(LogContem("Iniciando Integração Trafegus"));
  EXPECT_TRUE(LogContem("Envio da Integração da Viagem Concluída!"));
  EXPECT_TRUE(LogContem("Viagem 900 registrada"));
}

TEST_F(MDFeViagemTest, WhatTheHandOffLeavesOut) {
  Monitorar();
  RomaneioComManifesto(7);
  // A transhipment load list goes under its master's number; one with a denied note waits; one
  // already registered is not sent again.
  NotaAutorizada(81, 601, 8);
  Execute("UPDATE korva_ven.romaneio SET transbordo_carga = 1, sequencial_romaneio_mestre = 7 WHERE sequencial_romaneio = 8");
  NotaAutorizada(91, 901, 9);
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 91");
  NotaAutorizada(61, 801, 6);
  Execute("UPDATE korva_ven.romaneio SET status_monitoramento = 'A' WHERE sequencial_romaneio = 6");
  Romaneios({6, 8, 9});
  std::vector<std::string> passos;
  TGerenciadorMDFe::IntegracaoMonitoramentoViagens() = [&](TF_eDoc&) {
    return std::make_unique<IntegracaoFalsa>(passos, false);
  };
  form_->enviarMonitoramentoViagem();
  EXPECT_EQ(passos, (std::vector<std::string>{"show 7", "envia 0"}));
  EXPECT_TRUE(LogContem("Erro: Placa sem rastreador"));

  // Without the integration each load list says it is not available; another layout, nothing.
  TGerenciadorMDFe::IntegracaoMonitoramentoViagens() = nullptr;
  form_->limparLog();
  form_->enviarMonitoramentoViagem();
  EXPECT_TRUE(LogContem("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 7. Erro: Integração de "
                        "monitoramento de viagens (TF_IntegracaoMonitoramentoViagens) não disponível."));
  Monitorar("R");
  form_->limparLog();
  form_->enviarMonitoramentoViagem();
  EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace korva::test

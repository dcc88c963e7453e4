// Sending the CT-e of the manager's CT-e page to the document service's stand-in: the batch of
// layouts below 4.00 and the CT-e one by one of 4.00, the checks before a send, the answers
// applied to korva_fis.cte, and the resolve of a CT-e left in processing.
#include <algorithm>

#include "edoc/cte/cte_fixture.h"
#include "platform/ui/dispatch.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorCTe;

class CTeEnvioTest : public CTeFixture {
 protected:
  // The layouts below 4.00 are no longer taken by the authority, and so refused by the stand-in:
  // the batches of those layouts are answered here as by a service that still took them.
  void AutorizadoNoLeiauteAntigo(const std::string& chave, int numero, const std::string& protocolo) {
    DocumentAnswer autorizada;
    autorizada.nnf = std::to_string(numero);
    autorizada.serie = "1";
    autorizada.protocolo = protocolo;
    autorizada.cstat = "100";
    autorizada.xmotivo = "Autorizado o uso do CT-e";
    autorizada.situacao = "AUTORIZADA";
    autorizada.dtAutorizacao = "20/03/2026 10:15:30";
    autorizada.xml = "<cteProc versao=\"3.00\"><CTe/><protCTe/></cteProc>";
    service_.Responder(chave, autorizada);
  }
};

TEST_F(CTeEnvioTest, TwoTickedCTeGoInOneBatchAndAreAuthorisedWithProtocolAndXml) {
  CTe(1, 101);
  CTe(2, 102);
  Execute("UPDATE korva_nfe.parametros SET versao_cte_modal = '3.00'");
  AutorizadoNoLeiauteAntigo(ChaveCTe(1, 101), 101, "135260000000101");
  AutorizadoNoLeiauteAntigo(ChaveCTe(2, 102), 102, "135260000000102");
  Listar({1, 2});
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    // CT-e in typing come ticked; the tick of a row sets the buttons by the CT-e's kind.
    EXPECT_EQ(form.Q_Cte.RecordCount(), 2);
    EXPECT_EQ(form.comboModo->Items.Count(), 4);
    EXPECT_EQ(form.comboModo->Items[3], "SVC-SP");
    form.btnEnvia->Click();
    EXPECT_TRUE(form.btnEnvia->Enabled);
    (void)cte;
  });

  const std::vector<Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].kind, "cte");
  const std::vector<std::string> linhas = services::Linhas(lotes[0].texto);
  ASSERT_GE(linhas.size(), 5u);
  EXPECT_EQ(linhas[0], "incluirenviCTe");
  EXPECT_EQ(linhas[1], "idLote=" + lotes[0].numero);
  EXPECT_EQ(linhas[2], "versao=3.00");
  EXPECT_EQ(linhas[3], "salvarenviCTe");
  EXPECT_EQ(linhas[4], "Formato=tx2");
  EXPECT_EQ(lotes[0].chaves, (std::vector<std::string>{ChaveCTe(1, 101), ChaveCTe(2, 102)}));
  for (int id : {1, 2}) {
    EXPECT_EQ(SituacaoCTe(id), "A") << id;
    EXPECT_EQ(Coluna(id, "chave_acesso").AsString(), ChaveCTe(id, 100 + id));
    EXPECT_EQ(Coluna(id, "numero_protocolo").AsString(), service_.Resposta(ChaveCTe(id, 100 + id)).protocolo);
    EXPECT_FALSE(Coluna(id, "data_autorizacao").IsNull());
    EXPECT_NE(Coluna(id, "arquivo_cte").AsString().find("<cteProc"), std::string::npos);
    EXPECT_EQ(Coluna(id, "arquivo_tx2").AsString().rfind("incluirCTe", 0), 0u);
    EXPECT_EQ(Coluna(id, "forma_emissao").AsInteger(), 1);
  }
  EXPECT_TRUE(LogContem("CTe 101 adicionado ao lote."));
  EXPECT_TRUE(LogContem("CTe: 102 : Resultado: 100  Autorizado o uso do CT-e"));
}

TEST_F(CTeEnvioTest, LayoutFourSendsEachCTeAloneAndConsultsItsKey) {
  Execute("UPDATE korva_nfe.parametros SET versao_cte_modal = '4.00'");
  CTe(3, 103, "D", "versao_modal = '4.00'");
  Listar({3});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnEnvia->Click(); });
  const std::vector<Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(services::Linhas(lotes[0].texto).front(), "Formato=tx2");
  EXPECT_EQ(SituacaoCTe(3), "A");
  EXPECT_TRUE(LogContem("CTe 103 enviado a SEFAZ."));
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/consulta").back().QueryParam("Filtro"), "chave=" + ChaveCTe(3, 103));
}

// A CT-e the authority refuses, sent alone in layout 4.00: the refusal is told with its code and
// text, nothing is authorised, and the CT-e stays in processing until it is resolved.
TEST_F(CTeEnvioTest, LayoutFourTellsARefusalWithItsCodeAndLeavesTheCTeInProcessing) {
  Execute("UPDATE korva_nfe.parametros SET versao_cte_modal = '4.00'");
  CTe(3, 103, "D", "versao_modal = '4.00', emitente_codigo_municipio = NULL");
  Listar({3});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnEnvia->Click(); });
  EXPECT_EQ(service_.Resposta(ChaveCTe(3, 103)).situacao, "REJEITADA");
  EXPECT_TRUE(LogContem("CTe: 103 : Resultado: 225  Rejeição: Falha no Schema XML do CT-e: Element 'ide': Missing "
                        "child element(s). Expected is ( cMunEnv )."));
  EXPECT_EQ(SituacaoCTe(3), "P");
  EXPECT_TRUE(Coluna(3, "numero_protocolo").IsNull());
  EXPECT_TRUE(Coluna(3, "arquivo_cte").IsNull());
}

TEST_F(CTeEnvioTest, WhatASendRefuses) {
  CTe(4, 104, "A");
  CTe(5, 105, "D");
  Listar({4, 5});
  driver_.ExpectMessage("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso "
                        "tenha CTe em Processamento.",
                        mrOk);
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 4);  // the authorised one joins the typing one
    form.btnEnvia->Click();
  });
  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(SituacaoCTe(5), "D");

  // FS-DA needs a contingency reason.
  driver_.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ", mrOk);
  Listar({5});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) {
    form.comboModo->SetItemIndex(1);
    form.ComboBoxMotivoContingencia->SetItemIndex(-1);
    form.btnEnvia->Click();
  });
  EXPECT_TRUE(service_.Lotes().empty());
}

TEST_F(CTeEnvioTest, AVehicleWithAWrongStateIsNotSentAndTheOthersGo) {
  CTe(6, 106);
  CTe(7, 107);
  Execute("UPDATE korva_fis.cte_veiculo SET uf = 'XX' WHERE id_cte = 6");
  Execute("UPDATE korva_nfe.parametros SET versao_cte_modal = '2.00'");
  AutorizadoNoLeiauteAntigo(ChaveCTe(7, 107), 107, "135260000000107");
  Listar({6, 7});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnEnvia->Click(); });
  EXPECT_TRUE(LogContem("ERRO TAG CTe 106.O campo UF Placa do Veículo ABC1D23 está incorreto."));
  EXPECT_EQ(SituacaoCTe(6), "D");
  EXPECT_EQ(SituacaoCTe(7), "A");
}

// The service stops answering once the CT-e are taken for the send (the connection refused): the
// clerk reads the failure and then which CT-e stayed in processing and that "Resolve" settles them,
// in both layouts.
struct EnvioRecusado {
  const char* versao;
  std::vector<int> ctes;
  const char* aviso;
};

class CTeEnvioRecusadoTest : public CTeFixture, public testing::WithParamInterface<EnvioRecusado> {};

TEST_P(CTeEnvioRecusadoTest, ACTeLeftInProcessingByARefusedConnectionIsToldToUseResolve) {
  const EnvioRecusado& caso = GetParam();
  Execute(std::string("UPDATE korva_nfe.parametros SET versao_cte_modal = '") + caso.versao + "'");
  for (int id : caso.ctes) CTe(id, 100 + id, "D", std::string("versao_modal = '") + caso.versao + "'");
  Listar(caso.ctes);
  bool parado = false;
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe&) {
    // The service goes away once the first CT-e is on its way: the send meets a refused connection.
    SetMessagePump([&] {
      if (parado || (!LogContem("adicionado ao lote.") && !LogContem("enviado a SEFAZ."))) return;
      service_.Stop();
      parado = true;
    });
    form.btnEnvia->Click();
    SetMessagePump(nullptr);
  });
  EXPECT_TRUE(parado);
  for (int id : caso.ctes) EXPECT_EQ(SituacaoCTe(id), "P") << id;
  const std::vector<std::string> log = Log();
  const auto aviso = std::find(log.begin(), log.end(), caso.aviso);
  ASSERT_NE(aviso, log.end()) << testing::PrintToString(log);
  ASSERT_NE(aviso, log.begin());
  EXPECT_NE((aviso - 1)->find("tente novamente"), std::string::npos) << *(aviso - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CTeEnvioRecusadoTest,
    testing::Values(
        EnvioRecusado{"3.00", {11, 12}, "Os CT-e 111, 112 ficaram em Processamento: utilize o botão Resolve para concluí-los."},
        EnvioRecusado{"4.00", {13}, "O CT-e 113 ficou em Processamento: utilize o botão Resolve para concluí-lo."}),
    [](const testing::TestParamInfo<EnvioRecusado>& info) { return info.param.versao[0] == '3' ? "Lote" : "UmAUm"; });

TEST_F(CTeEnvioTest, ResolveAppliesWhatTheServiceAuthorisedAndPutsBackWhatItNeverReceived) {
  CTe(8, 108, "P", "chave_acesso = '" + ChaveCTe(8, 108) + "'");
  CTe(9, 109, "P", "chave_acesso = '" + ChaveCTe(9, 109) + "'");
  DocumentAnswer autorizada;
  autorizada.protocolo = "135260000000077";
  autorizada.cstat = "100";
  autorizada.xmotivo = "Autorizado o uso do CT-e";
  autorizada.situacao = "AUTORIZADA";
  autorizada.dtAutorizacao = "20/03/2026 10:15:30";
  autorizada.nnf = "108";
  autorizada.xml = "<cteProc versao=\"3.00\"><CTe/></cteProc>";
  service_.Responder(ChaveCTe(8, 108), autorizada);
  Listar({8, 9});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnResolve->Click(); });
  EXPECT_EQ(SituacaoCTe(8), "A");
  EXPECT_EQ(Coluna(8, "numero_protocolo").AsString(), "135260000000077");
  EXPECT_EQ(Coluna(8, "arquivo_cte").AsString(), autorizada.xml);
  EXPECT_TRUE(service_.Resolvidas().empty());
  EXPECT_EQ(SituacaoCTe(9), "D");
  EXPECT_TRUE(LogContem("não foi recebido pelo Manager e-Doc"));
}

TEST_F(CTeEnvioTest, ARejectedCTeIsResolvedAtTheServiceAndDiscardedBackToTyping) {
  CTe(10, 110, "P", "chave_acesso = '" + ChaveCTe(10, 110) + "'");
  DocumentAnswer rejeitada;
  rejeitada.cstat = "225";
  rejeitada.xmotivo = "Rejeição: Falha no Schema XML do CT-e";
  rejeitada.situacao = "REJEITADA";
  rejeitada.nnf = "110";
  service_.Responder(ChaveCTe(10, 110), rejeitada);
  Listar({10});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnResolve->Click(); });
  EXPECT_EQ(service_.Descartadas(), (std::vector<std::string>{ChaveCTe(10, 110)}));
  EXPECT_EQ(SituacaoCTe(10), "D");
  EXPECT_TRUE(LogContem("CTe: 110 : Resultado: 225  Rejeição: Falha no Schema XML do CT-e"));
}

}  // namespace
}  // namespace korva::test

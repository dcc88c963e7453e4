// Sending the manifests of the manager's MDF-e page to the document service's stand-in: the page
// as it opens, the batch and its answers applied to korva_fis.mdfe, the checks before a send,
// contingency, and the resolve of a manifest left in processing.
#include "edoc/mdfe/mdfe_fixture.h"
#include "services/edoc/lote_tx2.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorMDFe;

class MDFeEnvioTest : public MDFeFixture {};

TEST_F(MDFeEnvioTest, TheManifestOfALoadListIsSentAuthorisedWithProtocolXmlAndTx2) {
  const int id = RomaneioComManifesto();
  Listar({id});
  NaPaginaMDFe([&](TF_eDoc& form, TGerenciadorMDFe& mdfe) {
    EXPECT_TRUE(form.TabSheetMDFe->TabVisible);
    EXPECT_FALSE(form.TabSheetNFe->TabVisible);
    EXPECT_FALSE(mdfe.btnInserirCondutor->Visible);
    EXPECT_TRUE(form.btnEncerra->Visible);
    EXPECT_EQ(form.LblDanfeDacte->Caption, "DAMDFE");
    EXPECT_EQ(form.comboModo->Items.Count(), 2);
    EXPECT_EQ(form.comboModo->Items[1], "Contingência");
    EXPECT_EQ(form.Q_MDFe.RecordCount(), 1);
    EXPECT_EQ(form.Q_MDFe.FieldByName("SEL").AsInteger(), 1);
    EXPECT_EQ(form.Q_MDFe.FieldByName("TOTAL_QUANTIDADE_DOC").AsInteger(), 2);
    EXPECT_EQ(form.Q_MDFe.FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").DisplayText(), "14.300,00");
    form.btnEnvia->Click();
  });

  EXPECT_EQ(SituacaoMDFe(id), "A");
  const std::string chave = ChaveMDFe(id, 1);
  EXPECT_EQ(Coluna(id, "chave_acesso").AsString(), chave);
  EXPECT_EQ(Coluna(id, "numero_protocolo").AsString(), service_.Resposta(chave).protocolo);
  EXPECT_FALSE(Coluna(id, "data_autorizacao").IsNull());
  EXPECT_NE(Coluna(id, "arquivo_mdfe").AsString().find("<mdfeProc"), std::string::npos);
  EXPECT_EQ(Coluna(id, "arquivo_mdfe").AsString().rfind("<mdfeProc", 0), 0u);
  EXPECT_EQ(Coluna(id, "arquivo_tx2").AsString().rfind("incluirenviMDFe", 0), 0u);
  EXPECT_EQ(Coluna(id, "usuario_transmissao").AsString(), Scalar("SELECT TRIM(USER) FROM dual").AsString());

  const std::vector<Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].kind, "mdfe");
  const std::vector<std::string> linhas = services::Linhas(lotes[0].texto);
  ASSERT_GE(linhas.size(), 4u);
  EXPECT_EQ(linhas[0], "Formato=tx2");
  EXPECT_EQ(linhas[1], "incluirenviMDFe");
  EXPECT_EQ(linhas[2], "idLote=" + lotes[0].numero);
  EXPECT_EQ(linhas[3], "versao=3.00");
  EXPECT_EQ(lotes[0].chaves, std::vector<std::string>{chave});
  // The answers are consulted by key after the send.
  ASSERT_FALSE(Pedidos("/ManagerAPIWeb/mdfe/consulta").empty());
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/consulta").front().QueryParam("Filtro"), "chave=" + chave);
  EXPECT_TRUE(NoLog("MDFe 1 adicionado ao lote."));
  // The answer is told with its status code.
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: 100  Autorizado o uso do MDF-e"));
}

// A manifest the authority refuses: the refusal reaches the clerk with its code and text, nothing is
// authorised, and the manifest stays in processing until it is resolved, which gives it back to
// typing and takes it out of the service; once its data is mended it is sent again and authorised.
TEST_F(MDFeEnvioTest, ARefusedManifestIsToldWithItsCodeAndResolvedBackToTypingToBeSentAgain) {
  const int id = RomaneioComManifesto();
  // Its trip's driver left out.
  Execute("DELETE FROM korva_fis.mdfe_motorista WHERE id_mdfe = " + std::to_string(id));
  Listar({id});
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
  const std::string chave = ChaveMDFe(id, 1);
  EXPECT_EQ(service_.Resposta(chave).situacao, "REJEITADA");
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: 225  Rejeição: Falha no Schema XML do MDF-e: Element 'veicTracao': Missing "
                    "child element(s). Expected is ( condutor )."));
  EXPECT_EQ(SituacaoMDFe(id), "P");
  EXPECT_TRUE(Coluna(id, "numero_protocolo").IsNull());
  EXPECT_TRUE(Coluna(id, "arquivo_mdfe").IsNull());
  EXPECT_TRUE(service_.Descartadas().empty());

  // Resolved: back in typing, no longer at the service.
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnResolve->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "D");
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{chave});

  // With its driver the same manifest is sent again and authorised.
  Execute("INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) "
          "VALUES (korva_fis.sq_mdfe_motorista.NEXTVAL, " + std::to_string(id) + ", 'João Motorista', '12345678909')");
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: 100  Autorizado o uso do MDF-e"));
  EXPECT_EQ(SituacaoMDFe(id), "A");
  EXPECT_EQ(Coluna(id, "chave_acesso").AsString(), chave);
  EXPECT_EQ(Coluna(id, "numero_protocolo").AsString(), service_.Resposta(chave).protocolo);
  EXPECT_EQ(Coluna(id, "arquivo_mdfe").AsString().rfind("<mdfeProc", 0), 0u);
}

TEST_F(MDFeEnvioTest, ALoadListWithANoteNotYetAuthorisedKeepsItsManifest) {
  const int id = RomaneioComManifesto();
  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 71");
  Listar({id});
  driver_.ExpectMessage("Atenção! Não foi possível transmitir MDFe: Documento 1\rPossui nota(s) em que a situação não "
                        "está Autorizada, Cancelada ou Contingência.",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(SituacaoMDFe(id), "D");

  // A note in typing sent in contingency (form 2) does not hold the manifest back.
  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 2 WHERE id_nota_fiscal = 71");
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "A");
}

TEST_F(MDFeEnvioTest, WhatTheSendRefuses) {
  const int id = RomaneioComManifesto();
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = " + std::to_string(id));
  Listar({id});
  driver_.ExpectMessage("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                        "tenha MDFe em Processamento.",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
  EXPECT_TRUE(service_.Lotes().empty());

  // Contingency without a reason, and nothing ticked.
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = " + std::to_string(id));
  driver_.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ", mrOk);
  driver_.ExpectMessage("Atenção! Selecione um MDFe para prosseguir! ", mrOk);
  driver_.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ", mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe& mdfe) {
    form.comboModo->SetItemIndex(1);
    form.ComboBoxMotivoContingencia->SetItemIndex(-1);
    form.btnEnvia->Click();
    mdfe.marcarMDFe(0);
    form.btnEnvia->Click();
  });
  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(SituacaoMDFe(id), "D");

  // The service numbering MDF-e itself.
  service_.SetNumeracaoAutomatica(true);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
  EXPECT_TRUE(NoLog("O ducumento MDF-e está com numeração"));
  EXPECT_TRUE(service_.Lotes().empty());
}

TEST_F(MDFeEnvioTest, AContingencySendIsRegisteredAndResolvedOnceTheServiceIsBackToNormal) {
  const int id = RomaneioComManifesto();
  Listar({id});
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) {
    form.comboModo->SetItemIndex(1);
    form.comboModo->Click();
    EXPECT_TRUE(form.GroupBoxMotivoContingencia->Visible);
    form.ComboBoxMotivoContingencia->SetItemIndex(0);
    form.btnEnvia->Click();
  });
  EXPECT_EQ(service_.Modo("mdfe"), "CONTINGENCIA");
  EXPECT_EQ(SituacaoMDFe(id), "P");
  EXPECT_EQ(Coluna(id, "forma_emissao").AsInteger(), 2);
  EXPECT_EQ(Coluna(id, "contingencia_justificativa").AsString(), "Falha de internet");
  EXPECT_FALSE(Coluna(id, "contingencia_data").IsNull());
  // The key carries the contingency form.
  const std::string chave = ChaveMDFe(id, 1, 2);
  EXPECT_EQ(Coluna(id, "chave_acesso").AsString(), chave);
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: MDFe emitido em Contingência"));

  // Resolve is refused outside normal mode; back in normal mode the registered manifest is
  // authorised and the resolve applies it without a resolve request.
  driver_.ExpectMessage("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mrOk);
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessage("Modo de Emissão alterado com sucesso para Normal", mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) {
    form.comboModo->SetItemIndex(1);
    form.btnResolve->Click();
    form.comboModo->SetItemIndex(0);
    form.comboModo->Click();
    form.btnResolve->Click();
  });
  EXPECT_EQ(SituacaoMDFe(id), "A");
  EXPECT_TRUE(service_.Resolvidas().empty());
  EXPECT_FALSE(Coluna(id, "numero_protocolo").IsNull());
}

TEST_F(MDFeEnvioTest, ResolveDiscardsARejectedManifestAndPutsBackOneTheServiceNeverReceived) {
  const int id = RomaneioComManifesto();
  Listar({id});
  // A manifest the service never received: it goes back to typing without a discard.
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', chave_acesso = '" + ChaveMDFe(id, 1) +
          "', forma_emissao = 1 WHERE id_mdfe = " + std::to_string(id));
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnResolve->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "D");
  EXPECT_EQ(service_.Resolvidas(), std::vector<std::string>{ChaveMDFe(id, 1)});
  EXPECT_TRUE(service_.Descartadas().empty());
  EXPECT_TRUE(NoLog("EspdManCTeHandleNotFoundException"));

  // A manifest the service rejected: the consult says so, it is discarded and back in typing.
  DocumentAnswer rejeitada;
  rejeitada.cstat = "225";
  rejeitada.xmotivo = "Rejeição: Falha no Schema XML do MDF-e";
  rejeitada.situacao = "REJEITADA";
  rejeitada.nnf = "1";
  service_.Responder(ChaveMDFe(id, 1), rejeitada);
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = " + std::to_string(id));
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnResolve->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "D");
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{ChaveMDFe(id, 1)});
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: 225  Rejeição: Falha no Schema XML do MDF-e"));
}

}  // namespace
}  // namespace korva::test

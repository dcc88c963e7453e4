// What the MDF-e page does with its manifests besides sending them: the selection buttons, the
// status and modes of the service, the XML export, the e-mail re-send, the remarks, the preview
// of the DAMDFE, and the link the cancellation of a note looks for.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "edoc/mdfe/mdfe_fixture.h"
#include "edoc/mdfe/mdfe_retorno.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorMDFe;

class MDFeDocumentosTest : public MDFeFixture {
 protected:
  int Autorizado(int romaneio = 7) {
    const int id = RomaneioComManifesto(romaneio);
    Listar({id});
    NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
    return id;
  }
  os::ScopedShellRecorder shell_;
};

TEST_F(MDFeDocumentosTest, TheSelectionButtonsTickUntickAndInvertTheManifests) {
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (8, 1, 'XYZ9A88')");
  Listar({RomaneioComManifesto(), Manifesto(8)});
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe& mdfe) {
    EXPECT_EQ(mdfe.selecionarMDFe().RecordCount(), 2);
    form.b_DesmarcarTodos->Click();
    EXPECT_EQ(mdfe.selecionarMDFe().RecordCount(), 0);
    mdfe.cxGridDBTVMDFe->ClickCheck(0, mdfe.cxGridDBTVMDFeSEL);
    form.b_InverterSelecao->Click();
    data::Query& selecao = mdfe.selecionarMDFe();
    ASSERT_EQ(selecao.RecordCount(), 1);
    EXPECT_EQ(selecao.FieldByName("NUMERO_MDFE").AsInteger(), 2);
    form.b_SelecionarTodos->Click();
    EXPECT_EQ(mdfe.selecionarMDFe().RecordCount(), 2);
  });
}

TEST_F(MDFeDocumentosTest, TheStatusAnswerFillsTheLabelsAndTheTwoModesOfTheBox) {
  const edoc::TStatusMDFe normal = edoc::validarStatusMDFe(
      "AMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nNORMAL=    Serviço em Operação|\r\n[Estatística]\r\nEnviadas=0");
  EXPECT_EQ(normal.ambiente, "Homologação");
  EXPECT_EQ(normal.modo, "Normal");
  EXPECT_EQ(normal.indiceModo, 0);
  EXPECT_EQ(normal.sefaz, "Serviço em Operação");
  // The comparison with "Normal" is exact: in capitals it reads as the contingency entry.
  EXPECT_EQ(edoc::validarStatusMDFe("AMBIENTE=Produção|MODOATUAL=NORMAL|NORMAL=    ok|[Estatística]").indiceModo, 1);
  EXPECT_EQ(edoc::validarStatusMDFe("AMBIENTE=Produção|MODOATUAL=CONTINGENCIA|").modo, "CONTINGENCIA");
  EXPECT_EQ(edoc::validarStatusMDFe("").indiceModo, 1);

  Listar({RomaneioComManifesto()});
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) {
    form.btnAtualizaStatus->Click();
    EXPECT_EQ(form.lblAmbiente->Caption, "Homologação");
    EXPECT_EQ(form.lblSefaz->Caption, "Serviço em Operação");
    EXPECT_EQ(form.comboModo->ItemIndex(), 0);
    EXPECT_FALSE(form.btnAtualizaStatus->Enabled);
    EXPECT_TRUE(form.TimerAtualizaStatus->Enabled);
  });
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/status").size(), 1u);
  // The start-up check reads the MDF-e mode.
  // The page asks the service for the MDF-e certificate's expiry and reads the MDF-e mode at start-up.
  std::vector<std::string> consultas;
  for (const RecordedRequest& pedido : Pedidos("/ManagerAPIWeb/mdfe/modo")) consultas.push_back(pedido.query);
  EXPECT_NE(std::find(consultas.begin(), consultas.end(), "getconfig"), consultas.end());
  EXPECT_EQ(consultas.front().rfind("GETVENCIMENTOCERTIFICADO", 0), 0u);
}

TEST_F(MDFeDocumentosTest, NoManifestToManageOpensNothing) {
  Listar({});
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);
  form_->gerenciarMDFe();
  // A manifest still being assembled (not closed "F") is not listed either.
  const int id = RomaneioComManifesto();
  Execute("UPDATE korva_fis.mdfe SET situacao_fechamento = NULL WHERE id_mdfe = " + std::to_string(id));
  Listar({id});
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);
  form_->gerenciarMDFe();
}

TEST_F(MDFeDocumentosTest, TheXmlOfAuthorisedManifestsIsSavedAndAClosedOneIsRefused) {
  const int id = Autorizado();
  const std::string pasta = dir_.File("xml");
  std::filesystem::create_directories(pasta);
  driver_.ExpectMessage("Deseja realmente Exportar o XML?", mrYes);
  driver_.ExpectFolder(pasta);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnExporta->Click(); });
  const std::string arquivo = pasta + "/" + ChaveMDFe(id, 1) + ".xml";
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  std::ifstream entrada(arquivo);
  const std::string xml((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  EXPECT_EQ(xml.rfind("<mdfeProc", 0), 0u);
  EXPECT_TRUE(NoLog("Xml gerado com Sucesso no caminho: " + pasta));

  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = " + std::to_string(id));
  driver_.ExpectMessage("O(s) MDFe(s) 1 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de "
                        "MDFes Autorizados ou Cancelados! ",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnExporta->Click(); });
  driver_.ExpectMessage("Para a(s) mdfe(s) 1 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                        "e-mail de MDFes Autorizadas ou Canceladas! ",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnReenvia->Click(); });
}

TEST_F(MDFeDocumentosTest, TheEmailGoesToTheBillingAddressesOfTheManifestsParties) {
  const int id = Autorizado();
  // A cancelled manifest may be mailed too.
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = " + std::to_string(id));
  driver_.ExpectMessage("Deseja reenviar o email da MDFe?", mrYes);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnReenvia->Click(); });
  EXPECT_EQ(service_.EmailsEnviados(), std::vector<std::string>{"fiscal@frigosul.com.br"});
  EXPECT_TRUE(NoLog("OK! MDFe: 1 ! Destinatário :fiscal@frigosul.com.br"));
}

TEST_F(MDFeDocumentosTest, RemarksOpenOnlyForManifestsInTyping) {
  const int id = Autorizado();
  driver_.ExpectMessage("Somente é permitido alterar observações de MDFe em digitaçao!", mrOk);
  NaPaginaMDFe([](TF_eDoc&, TGerenciadorMDFe& mdfe) { mdfe.btnObservacaoMDFe->Click(); });

  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = " + std::to_string(id));
  driver_.OnShowModal<TForm>([](TForm& dialogo) {
    EXPECT_EQ(dialogo.ClassName(), "TF_eDocObservacao");
    dialogo.Close();
  });
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe& mdfe) {
    mdfe.btnObservacaoMDFe->Click();
    EXPECT_EQ(form.Q_Observacoes.FieldByName("TIPO").AsString(), "mdf");
  });
}

TEST_F(MDFeDocumentosTest, ThePreviewOpensTheDamdfeOfTheAuthorisedAndNamesTheOthers) {
  const int id = Autorizado();
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (8, 1, 'XYZ9A88')");
  const int outro = Manifesto(8);
  Listar({id, outro});
  driver_.ExpectMessage("Os Documentos 2 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\nOS outros Documentos Selecionados foram impressos!",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc&, TGerenciadorMDFe& mdfe) { mdfe.previewMDFe(); });
  ASSERT_EQ(Pedidos("/ManagerAPIWeb/mdfe/imprime").size(), 1u);
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/imprime")[0].query, "ChaveNota=" + ChaveMDFe(id, 1) + "&Url=1");
  const std::vector<os::ShellRecorder::Call> chamadas = shell_.Calls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "open");
  EXPECT_NE(chamadas[0].path.find("/MDFe"), std::string::npos) << chamadas[0].path;
  EXPECT_TRUE(std::filesystem::exists(chamadas[0].path));

  // A manifest in typing sent in contingency is previewed.
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 2 WHERE id_mdfe = " + std::to_string(id));
  Listar({id});
  NaPaginaMDFe([](TF_eDoc&, TGerenciadorMDFe& mdfe) { mdfe.previewMDFe(); });
  EXPECT_EQ(shell_.Calls().size(), 2u);
}

TEST_F(MDFeDocumentosTest, ANoteOnAnAuthorisedManifestIsLinkedToIt) {
  const int id = RomaneioComManifesto();
  Listar({id});
  NaPaginaMDFe([&](TF_eDoc&, TGerenciadorMDFe& mdfe) {
    EXPECT_FALSE(mdfe.documentoVinculadoMDFe(0, 71));  // in typing
    Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = " + std::to_string(id));
    EXPECT_TRUE(mdfe.documentoVinculadoMDFe(0, 71));
    EXPECT_EQ(mdfe.Q_MDFeDocumentos.FieldByName("DESCRICAO_SITUACAO").AsString(), "Autorizado");
    EXPECT_FALSE(mdfe.documentoVinculadoMDFe(0, 99));
    Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = " + std::to_string(id));
    EXPECT_FALSE(mdfe.documentoVinculadoMDFe(0, 71));
  });
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = " + std::to_string(id));
  EXPECT_EQ(edoc::TF_eDoc::Servicos().situacaoMDFeVinculado(*form_, 71), "Encerrado");
}

}  // namespace
}  // namespace korva::test

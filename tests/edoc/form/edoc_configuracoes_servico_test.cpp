// The document service's settings the manager asks for (certificate expiry, automatic
// numbering, the CT-e operating mode), the service-failure panel and the start-up mode check.
#include "edoc/lifecycle/manager_fixture.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

// The tests drive one manager form against a test service whose answers they set beforehand, then
// read the labels, the panels and the recorded requests. Some open the form modally through
// NoGerenciador. Others take it from Configurado, which loads the settings without showing it, so
// that a single method can be called alone.
class EdocConfiguracoesServicoTest : public ManagerFixture {
 protected:
  EdocConfiguracoesServicoTest() { NotaRomaneio(1, 10, "A"); }
  // Hides the base method of the same name and fixes romaneio 10, the one the constructor fills.
  // The qualified call is needed, because an unqualified one would look up this overload.
  void NoGerenciador(const std::function<void(TF_eDoc&)>& acao) {
    ManagerFixture::NoGerenciador({10}, acao);
  }
  // The manager with its settings loaded, not shown.
  TF_eDoc& Configurado() {
    // The query is closed before its parameter changes and opened again with note 1. The settings
    // are loaded last, once the query is open on that note.
    form_->Q_NFe.Close();
    form_->Q_NFe.ParamByName("id_nota_fiscal").SetAsInteger(1);
    form_->Q_NFe.Open();
    form_->ConfigurarParametrosEDoc();
    return *form_;
  }
};

TEST_F(EdocConfiguracoesServicoTest, TheCertificateNoticeCountsTheDaysLeft) {
  struct Caso {
    // Days are added to midnight of today. 30.5 is noon thirty days ahead and must read as 30,
    // while 0.0 is a moment already past that must still read as today and not as expired.
    double dias;
    const char* aviso;
    bool vermelho;
  };
  for (const Caso& caso : std::initializer_list<Caso>{
           {30.5, "Faltam 30 Dia(s) para vencer o Certificado Digital!", true},
           {50.5, "", false},
           {0.0, "O Certificado Digital Vence Hoje!", true},  // earlier today
           {-3, "O Certificado Digital expirou!", true}}) {
    const std::string vencimento = FormatDateTime("dd/mm/yyyy hh:nn:ss", Date() + caso.dias);
    service_.SetVencimentoCertificado(vencimento);
    // A new form for each case, so a caption or a red font left by one case cannot satisfy the
    // next.
    Owned<TF_eDoc> form = CreateForm<TF_eDoc>();
    form->Q_NFe.ParamByName("id_nota_fiscal").SetAsInteger(1);
    form->Q_NFe.Open();
    form->ConfigurarParametrosEDoc();
    form->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(form->lblInfoCertificado->Caption, caso.aviso) << caso.dias;
    // The date is shown in each case, including the one 50 days ahead, where the notice stays
    // empty and the date is not red.
    EXPECT_EQ(form->lblInfoDataCertificado->Caption, vencimento);
    EXPECT_EQ(form->lblInfoDataCertificado->Font.Color == clRed, caso.vermelho) << caso.dias;
  }
  // Takes the last of the recorded requests, as each case sends its own.
  const RecordedRequest pedido = Pedidos("/ManagerAPIWeb/nfe/modo").back();
  EXPECT_EQ(pedido.query, "GETVENCIMENTOCERTIFICADO&Grupo=grupo1&CNPJ=12345678000195");
}

TEST_F(EdocConfiguracoesServicoTest, TheEntryShowsTheNoticeAndTheServiceNoticeOfTheCompany) {
  service_.SetVencimentoCertificado(FormatDateTime("dd/mm/yyyy hh:nn:ss", Date() + 10.5));
  // Expiry is ten days ahead and the limit is five, so the date appears without a notice. The
  // limit has to be stored before the form opens.
  Execute("UPDATE korva_nfe.parametros SET qtd_dias_notificacao = 5");  // ten days are no notice yet
  NoGerenciador([](TF_eDoc& form) {
    EXPECT_TRUE(form.pnlVerificaCertificado->Visible);
    EXPECT_EQ(form.lblInfoCertificado->Caption, "");
    EXPECT_FALSE(form.lblInfoDataCertificado->Caption.empty());
  });
}

TEST_F(EdocConfiguracoesServicoTest, NoExpiryOrAFailingQueryIsToldAndTheFormStillWorks) {
  TF_eDoc& form = Configurado();
  // An empty answer is not treated as a failure: it gives a text in the label and no dialog.
  service_.SetVencimentoCertificado("");
  form.VerificaVencimentoCertificado("nfe");
  EXPECT_EQ(form.lblInfoCertificado->Caption, "Data de Validade do Certificado não encontrada!");

  // The answer has three parts divided by bars. The dialog drops the first and puts the class name
  // and the text, joined by a space, on a line below its own message.
  service_.SetVencimentoCertificado("EXCEPTION|EspdManCertificadoException|Certificado não instalado");
  driver_.ExpectMessage("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!"
                        "\r\nEspdManCertificadoException Certificado não instalado",
                        mrOk);
  form.VerificaVencimentoCertificado("nfe");
  // The label held the "não encontrada" text from the step above, so an empty caption shows that a
  // failing query clears it.
  EXPECT_EQ(form.lblInfoCertificado->Caption, "");
}

TEST_F(EdocConfiguracoesServicoTest, TheServiceNotesQueryCarriesTheCompanyCity) {
  // The city is changed before Configurado, which loads the settings used to build the request.
  Execute("UPDATE korva_fis.empresa SET cidade = 'São José dos Campos'");
  TF_eDoc& form = Configurado();
  form.VerificaVencimentoCertificado("nfse");
  const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/nfse/modo");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].QueryParam("nomecidade"), "São José dos Campos");
  EXPECT_EQ(pedidos[0].QueryParam("Grupo"), "grupo1");
  // A search limited to position 0 is a starts-with test. It fixes the city as the first parameter
  // without fixing how its accents and spaces are written in the query.
  EXPECT_EQ(pedidos[0].query.rfind("GETVENCIMENTOCERTIFICADO&nomecidade=", 0), 0u);
}

TEST_F(EdocConfiguracoesServicoTest, AutomaticNumberingIsAskedOfEachKindAndNothingElse) {
  TF_eDoc& form = Configurado();
  service_.SetNumeracaoAutomatica(true);
  std::string valor;
  for (const char* tipo : {"NFE", "CTE", "MDFE"}) {
    form.consultarNumeracaoAutomatica(tipo, valor);
    EXPECT_EQ(valor, "1") << tipo;
  }
  // The count is taken after the three kinds have been asked, so an unchanged count shows that
  // NFSE sends no request at all.
  const size_t pedidos = service_.Requests().size();
  form.consultarNumeracaoAutomatica("NFSE", valor);
  // The variable still held "1" from the loop, so this proves the method clears it for a kind it
  // does not ask about.
  EXPECT_EQ(valor, "");
  EXPECT_EQ(service_.Requests().size(), pedidos);
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/modo").back().query, "GetConfig=1");
}

TEST_F(EdocConfiguracoesServicoTest, TheCTeModeInFSDASetsTheEnvironmentAndTheModeBox) {
  TF_eDoc& form = Configurado();
  // The mode list is loaded first, because retornaModoCTe also selects an entry in comboModo.
  form.carregarModosNFe();
  std::string modo;
  form.retornaModoCTe(modo);
  EXPECT_EQ(modo, "NORMAL");
  EXPECT_EQ(form.comboModo->ItemIndex(), 0);

  service_.SetModo("FSDA");  // the stand-in answers Ambiente=2
  form.retornaModoCTe(modo);
  // The returned text names only the general state, CONTINGENCIA, while the mode box shows which
  // contingency it is.
  EXPECT_EQ(modo, "CONTINGENCIA");
  EXPECT_EQ(form.lblAmbiente->Caption, "Homologação");
  EXPECT_EQ(form.comboModo->ItemIndex(), edoc::kModoFSDA);
  EXPECT_TRUE(form.GroupBoxMotivoContingencia->Visible);
}

TEST_F(EdocConfiguracoesServicoTest, TheStartUpCheckAsksThePageKindsMode) {
  TF_eDoc& form = Configurado();
  form.carregarModosNFe();
  service_.SetModo("EPEC");
  form.verificarModoInicial();
  EXPECT_EQ(form.comboModo->ItemIndex(), edoc::kModoEPEC);
  // No page was chosen yet, so the check asks the NF-e address. Each page selected below moves the
  // question to the address of its own kind.
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/modo").back().query, "getconfig");

  form.TabSheetMDFe->TabVisible = true;
  form.PageControl1->SetActivePage(form.TabSheetMDFe);
  form.verificarModoInicial();
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/modo").back().query, "getconfig");

  service_.SetModo("FSDA");
  form.TabSheetCTe->TabVisible = true;
  form.PageControl1->SetActivePage(form.TabSheetCTe);
  form.verificarModoInicial();
  const std::vector<RecordedRequest> cte = Pedidos("/ManagerAPIWeb/cte/modo");
  // Both requests come from the CT-e check alone: had the NF-e or the MDF-e check called this
  // address, there would be more than two.
  ASSERT_EQ(cte.size(), 2u);
  EXPECT_EQ(cte[0].query, "");  // only whether the service answers
  EXPECT_EQ(cte[1].query, "getconfig");
  EXPECT_EQ(form.comboModo->ItemIndex(), edoc::kModoFSDA);
  EXPECT_FALSE(form.FSemControle);
  EXPECT_FALSE(form.pnlStatusComunicacaoManager->Visible);
}

// The NF-e sent before any status query go to the environment the service's account works in.
TEST_F(EdocConfiguracoesServicoTest, TheStartUpCheckShowsTheEnvironmentTheServiceWorksIn) {
  TF_eDoc& form = Configurado();
  form.carregarModosNFe();
  EXPECT_EQ(form.lblAmbiente->Caption, "");
  form.verificarModoInicial();
  EXPECT_EQ(form.lblAmbiente->Caption, "Homologação");
  // Each line of the status is a name and a value closed by a bar and a line break. The second
  // check runs on the same form, so the label must be replaced and not only filled when empty.
  service_.SetStatus("AMBIENTE=Produção|\r\nMODOATUAL=Normal|\r\nSCAN=    Inativo|\r\nNORMAL=    Serviço em Operação|\r\n");
  form.verificarModoInicial();
  EXPECT_EQ(form.lblAmbiente->Caption, "Produção");
}

// The service down is what the clerk is told, not the certificate it could not be asked about.
TEST_F(EdocConfiguracoesServicoTest, AServiceDownAtStartUpLeavesTheFormWithoutControl) {
  // Stopped before the form opens, so the failure is met by the start-up check itself.
  service_.Stop();
  driver_.ExpectMessage("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.", mrOk);
  NoGerenciador([](TF_eDoc& form) {
    EXPECT_TRUE(form.FSemControle);
    EXPECT_TRUE(form.pnlStatusComunicacaoManager->Visible);
    EXPECT_FALSE(form.GroupBoxProgresso->Visible);
    EXPECT_FALSE(form.GroupBoxEdoc->Visible);
    const std::vector<std::string> linhas = form.MemoMensagemFalhaComunicacao->Paragraphs();
    // The assertion guards the index below. Inside the lambda it returns from the lambda only, so
    // the form is still closed by the helper.
    ASSERT_EQ(linhas.size(), 3u);  // two empty lines, then the short message
    EXPECT_EQ(linhas[2], "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.");
    // A short message is centred in size 12 after two empty lines; the last test of this group
    // shows the other layout, used for long texts.
    EXPECT_EQ(form.MemoMensagemFalhaComunicacao->Font.Size, 12);
    EXPECT_EQ(form.MemoMensagemFalhaComunicacao->Alignment, taCenter);
    EXPECT_FALSE(form.btnEnvia->Enabled);
    form.btnEnviaClick(nullptr);  // refused with its warning
  });
}

TEST_F(EdocConfiguracoesServicoTest, AnExpiredCertificateInTheStatusShowsThePanelUntilANormalAnswer) {
  NoGerenciador([&](TF_eDoc& form) {
    // The panel text is cut from this answer, starting at "certificado vencido": 12 + 8 + 3 + 11 +
    // 9 characters reach the space after the time, so the leading "O " and the closing "não
    // assina" are dropped.
    service_.SetStatus("EXCEPTION|EspdManException|O certificado vencido em 10/01/2026 10:00:00 não assina");
    form.btnAtualizaStatus->Click();
    EXPECT_TRUE(form.pnlStatusComunicacaoManager->Visible);
    EXPECT_EQ(form.MemoMensagemFalhaComunicacao->Paragraphs().back(),
              "Atenção! certificado vencido em 10/01/2026 10:00:00 ");  // 43 characters from the words
    EXPECT_FALSE(form.btnEnvia->Enabled);

    // The status button hides with the manager box; a later refresh (a failed mode change runs
    // one) answers normally.
    EXPECT_FALSE(form.GroupBoxEdoc->Visible);
    service_.SetStatus("");  // the stand-in's own status again
    // The click left the button paused. The test enables it by hand instead of firing the timer,
    // then runs the refresh directly.
    form.btnAtualizaStatus->Enabled = true;
    form.atualizarStatusNFe();
    EXPECT_FALSE(form.pnlStatusComunicacaoManager->Visible);
    EXPECT_TRUE(form.btnEnvia->Enabled);
  });
}

TEST_F(EdocConfiguracoesServicoTest, ALongFailureTextIsShownAsItIs) {
  const std::string longo(120, 'x');
  form_->mostrarFalhaComunicacao(true, longo);
  // The whole content is the one paragraph, without the two empty lines that come before a short
  // message.
  EXPECT_EQ(form_->MemoMensagemFalhaComunicacao->Paragraphs(), std::vector<std::string>{longo});
  EXPECT_EQ(form_->MemoMensagemFalhaComunicacao->Font.Size, 8);
  EXPECT_EQ(form_->MemoMensagemFalhaComunicacao->Alignment, taLeftJustify);
  // The call is checked for its effect as well as its result: a text without an expired
  // certificate returns false, hides the panel and enables sending again.
  EXPECT_FALSE(form_->verificarCertificadoVencido("ok"));
  EXPECT_FALSE(form_->pnlStatusComunicacaoManager->Visible);
  EXPECT_TRUE(form_->btnEnvia->Enabled);
}

}  // namespace
}  // namespace korva::test

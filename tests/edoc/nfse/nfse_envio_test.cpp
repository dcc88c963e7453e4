// Sending the ticked service notes of the manager's NFS-e page to the document service's stand-in
// as one RPS batch, the answers followed to the notes' situations, the resolve of notes left in
// processing and the discard of a note the service holds.
#include "edoc/nfse/nfse_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorNFSe;

class NFSeEnvioTest : public NFSeFixture {
 protected:
  // Sends notes through the page's "Envia".
  void Envia(const std::vector<int>& notas) {
    Listar(notas);
    NaPaginaNFSe([](TF_eDoc& form, TGerenciadorNFSe&) { form.btnEnvia->Click(); });
  }
  void Resolve(const std::vector<int>& notas) {
    Listar(notas);
    NaPaginaNFSe([](TF_eDoc& form, TGerenciadorNFSe&) { form.btnResolve->Click(); });
  }
  // The service's answer of a note it holds, with another situation.
  void Responde(const std::string& id, const std::string& situacao, const std::string& motivo) {
    DocumentAnswer resposta = service_.Resposta(id);
    resposta.situacao = situacao;
    resposta.xmotivo = motivo;
    service_.Responder(id, resposta);
  }
};

TEST_F(NFSeEnvioTest, TheServiceNoteIsSentResolvedAtTheCityHallAndAuthorised) {
  NotaServico(1, 7);
  Titulos(1, 1);
  Listar({1});
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe&) {
    EXPECT_TRUE(form.TabSheetNFSe->TabVisible);
    EXPECT_FALSE(form.TabSheetNFe->TabVisible);
    EXPECT_FALSE(form.TabSheetMDFe->TabVisible);
    EXPECT_FALSE(form.btnExportaRomaneioExcel->Visible);
    EXPECT_FALSE(form.btnComprovante->Visible);
    EXPECT_TRUE(form.Panel4->Visible);
    EXPECT_TRUE(form.Panel1->Visible);
    EXPECT_FALSE(form.Pnl_Impressao->Visible);
    EXPECT_EQ(form.Height, 600);
    EXPECT_TRUE(form.abaNFSeAtiva());
    ASSERT_EQ(form.Q_NFSe.RecordCount(), 1);
    EXPECT_EQ(form.Q_NFSe.FieldByName("SEL").AsInteger(), 1);
    EXPECT_EQ(form.Q_NFSe.FieldByName("VALOR_TOTAL").DisplayText(), "1.500,00");
    EXPECT_EQ(form.Q_NFSe.FieldByName("ESPECIE").AsString(), "NFSe");
    EXPECT_EQ(form.Q_NFSe.FieldByName("CODIGO_ENTIDADE_DEST").AsInteger(), 600);
    EXPECT_TRUE(form.Q_NFSe.FieldByName("LINHA_DIGITAVEL").IsNull());
    form.btnEnvia->Click();
  });

  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Coluna(1, "numero_protocolo").AsString(), service_.Resposta("1").protocolo);
  EXPECT_FALSE(Coluna(1, "data_autorizacao").IsNull());
  // The user is asked the city hall's key of the received note.
  EXPECT_EQ(numerosDialogo_, std::vector<std::string>{"7"});
  const auto lotes = LotesRecebidos();
  ASSERT_EQ(lotes.size(), 1u);
  ASSERT_GE(lotes[0].size(), 4u);
  EXPECT_EQ(lotes[0][0], "formato=tx2");
  EXPECT_EQ(lotes[0][1], "padrao=TecnoNFSe");
  EXPECT_EQ(lotes[0][2], "nomecidade=Campinas");
  EXPECT_EQ(lotes[0][3], "INCLUIRRPS");
  const std::vector<RecordedRequest> resolve = Pedidos("/ManagerAPIWeb/nfse/resolve");
  ASSERT_EQ(resolve.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(resolve[0].body, "NomeCidade"), "BiriguiSP");
  EXPECT_EQ(DocumentServiceFake::FormField(resolve[0].body, "Handle"), service_.Resposta("1").handle);
  const std::vector<RecordedRequest> consultas = Pedidos("/ManagerAPIWeb/nfse/consulta");
  ASSERT_EQ(consultas.size(), 1u);
  EXPECT_EQ(consultas[0].QueryParam("Filtro"), "handle=" + service_.Resposta("1").handle);
  EXPECT_EQ(consultas[0].QueryParam("Campos"),
            "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");
  EXPECT_TRUE(NoLog("Montando lote de envio NFSe..."));
  EXPECT_TRUE(NoLog("NFSe 7 adicionada ao lote."));
  EXPECT_TRUE(NoLog("Enviando Lote...aguardando retorno..."));
  // The consults ask no status code after the integration code: the fields keep their places.
  EXPECT_TRUE(NoLog("NFS-e: 7 : Autorizada pela prefeitura"));
}

TEST_F(NFSeEnvioTest, TheStatusOfServiceNotesIsProductionWithoutAModeAndNoRequest) {
  NotaServico(1, 7);
  Listar({1});
  NaPaginaNFSe([this](TF_eDoc& form, TGerenciadorNFSe&) {
    const size_t pedidos = service_.Requests().size();
    form.btnAtualizaStatus->Enabled = true;
    form.TimerAtualizaStatus->Enabled = true;
    form.btnAtualizaStatus->Click();
    EXPECT_FALSE(form.btnAtualizaStatus->Enabled);
    EXPECT_EQ(form.lblAmbiente->Caption, "Produção");
    EXPECT_EQ(form.comboModo->ItemIndex(), 0);
    EXPECT_FALSE(form.comboModo->Enabled);
    EXPECT_EQ(form.lblSefaz->Caption, "-");
    EXPECT_EQ(form.lblScan->Caption, "-");
    EXPECT_FALSE(form.GroupBoxMotivoContingencia->Visible);
    EXPECT_FALSE(form.TimerAtualizaStatus->Enabled);
    EXPECT_EQ(service_.Requests().size(), pedidos);
  });
}

TEST_F(NFSeEnvioTest, BiriguiInMixedCaseSendsNoPadraoLine) {
  CidadeEmpresa("Birigui");
  NotaServico(1, 7);
  Envia({1});
  const auto lotes = LotesRecebidos();
  ASSERT_EQ(lotes.size(), 1u);
  ASSERT_GE(lotes[0].size(), 3u);
  EXPECT_EQ(lotes[0][0], "formato=tx2");
  EXPECT_EQ(lotes[0][1], "nomecidade=Birigui");
  EXPECT_EQ(lotes[0][2], "INCLUIRRPS");
  EXPECT_EQ(Situacao(1), "A");
}

TEST_F(NFSeEnvioTest, AnRpsTheServiceAlreadyHoldsIsConsultedByNumberAndSeries) {
  NotaServico(1, 7);
  Envia({1});
  ASSERT_EQ(Situacao(1), "A");
  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL WHERE id_nota_fiscal = 1");
  Envia({1});
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Coluna(1, "numero_protocolo").AsString(), service_.Resposta("1").protocolo);
  EXPECT_EQ(numerosDialogo_.size(), 1u) << "no key is asked for an RPS the service holds";
  const std::vector<RecordedRequest> consultas = Pedidos("/ManagerAPIWeb/nfse/consulta");
  ASSERT_EQ(consultas.size(), 2u);
  EXPECT_EQ(consultas[1].QueryParam("Filtro"), std::string("cnpj=") + kCnpj + " and nrps=7 and serie=5");
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/resolve").size(), 1u);
}

TEST_F(NFSeEnvioTest, AnAnswerLineWithAnEmptyHandleEndsTheAnswer) {
  NotaServico(1, 7);
  NotaServico(2, 8);
  service_.SetResposta("envia", "|1|RECEBIDA|Lote recebido\r\n5|2|RECEBIDA|Lote recebido\r\n");
  Envia({1, 2});
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/resolve").empty());
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/consulta").empty());
  EXPECT_TRUE(numerosDialogo_.empty());
  // Both went to processing as they joined the batch.
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(Situacao(2), "P");
}

TEST_F(NFSeEnvioTest, AFailedLineIsRedAndTheNextLineFollows) {
  NotaServico(1, 7);
  NotaServico(2, 8);
  Envia({2});
  ASSERT_EQ(Situacao(2), "A");
  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 2");
  service_.SetResposta("envia",
                       "EXCEPTION|EspdManTx2Exception|Campo CpfCnpjTomador invalido\r\n"
                       "EXCEPTION|EspdManNFSeJaExiste|O RPS rps(8) série(5) já existe\r\n");
  Envia({1, 2});
  EXPECT_TRUE(NoLog("Campo CpfCnpjTomador invalido"));
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(Situacao(2), "A");
}

TEST_F(NFSeEnvioTest, AnRpsTheCityHallDoesNotAuthoriseStaysInProcessing) {
  NotaServico(1, 7);
  service_.SetResposta("resolve", "OK");
  Envia({1});
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(service_.Resposta("1").situacao, "RECEBIDA");
  EXPECT_TRUE(NoLog("NFS-e: 7 : Código   RPS recebido"));
}

TEST_F(NFSeEnvioTest, ResolveFindsTheNoteByItsIntegrationCodeFirst) {
  NotaServico(1, 7);
  service_.SetResposta("resolve", "OK");
  Envia({1});
  ASSERT_EQ(Situacao(1), "P");
  DocumentAnswer autorizada = service_.Resposta("1");
  autorizada.situacao = "AUTORIZADA";
  autorizada.xmotivo = "Autorizada pela prefeitura";
  autorizada.protocolo = "NFSE777";
  autorizada.dtAutorizacao = "16/03/2026 09:00:00";
  service_.Responder("1", autorizada);
  Resolve({1});
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Coluna(1, "numero_protocolo").AsString(), "NFSE777");
  EXPECT_TRUE(NoLog("Resolvendo..."));
  EXPECT_TRUE(NoLog("NFSe 7"));
  EXPECT_TRUE(NoLog("Consultando primeira tentativa..."));
  EXPECT_TRUE(NoLog("Resolvendo NFSe..."));
  EXPECT_FALSE(NoLog("Consultando segunda tentativa......"));
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/consulta").back().QueryParam("Filtro"), "idintegracao=1");
}

TEST_F(NFSeEnvioTest, ResolveTriesNumberAndSeriesWhenTheIntegrationCodeIsUnknown) {
  // The service holds RPS 7 under the integration code of note 1; note 2 carries the same RPS.
  NotaServico(1, 7);
  service_.SetResposta("resolve", "OK");
  Envia({1});
  NotaServico(2, 7, "P");
  Responde("1", "AUTORIZADA", "Autorizada pela prefeitura");
  Resolve({2});
  EXPECT_TRUE(NoLog("  NFSe não localizada..."));
  EXPECT_TRUE(NoLog("Consultando segunda tentativa......"));
  EXPECT_TRUE(NoLog("Resolvendo NFSe..."));
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/consulta").back().QueryParam("Filtro"),
            std::string("cnpj=") + kCnpj + " and nrps=7 and serie=5");
  // The answer names the note by its integration code.
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Situacao(2), "P");
}

TEST_F(NFSeEnvioTest, ANoteTheServiceDoesNotKnowGoesBackToTyping) {
  NotaServico(1, 7, "P");
  Resolve({1});
  EXPECT_EQ(Situacao(1), "D");
  EXPECT_TRUE(NoLog("  NFSe não localizada, envie-a novamente..."));
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/consulta").size(), 2u);
}

TEST_F(NFSeEnvioTest, APendingNoteIsDiscardedAtTheServiceAndGoesBackToTyping) {
  NotaServico(1, 7);
  service_.SetResposta("resolve", "OK");
  Envia({1});
  const std::string handle = service_.Resposta("1").handle;
  Responde("1", "PENDENTE", "");
  Resolve({1});
  EXPECT_EQ(Situacao(1), "D");
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{handle});
  const std::vector<RecordedRequest> descarte = Pedidos("/ManagerAPIWeb/nfse/descarta");
  ASSERT_EQ(descarte.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(descarte[0].body, "NomeCidade"), "Birigui");
  // The handle is looked up by the company's CNPJ and the integration code.
  bool procurado = false;
  for (const RecordedRequest& consulta : Pedidos("/ManagerAPIWeb/nfse/consulta"))
    if (consulta.QueryParam("Campos") == "handle" && consulta.QueryParam("limite") == "1" &&
        consulta.QueryParam("Filtro") == std::string("cnpj=") + kCnpj + " and idintegracao=1")
      procurado = true;
  EXPECT_TRUE(procurado);
  // An empty text takes the situation's.
  EXPECT_TRUE(NoLog("NFS-e: 7 : Código   PENDENTE"));
}

TEST_F(NFSeEnvioTest, DeniedAndCancelledAnswersReachTheirSituations) {
  NotaServico(1, 7);
  NotaServico(2, 8);
  service_.SetResposta("resolve", "OK");
  Envia({1, 2});
  Responde("1", "DENEGADA", "Denegada");
  DocumentAnswer cancelada = service_.Resposta("2");
  cancelada.situacao = "CANCELADA";
  cancelada.xmotivo = "Cancelada";
  cancelada.nprotcanc = "CANC55";
  cancelada.dtCancelamento = "17/03/2026 10:00:00";
  service_.Responder("2", cancelada);
  Resolve({1, 2});
  EXPECT_EQ(Situacao(1), "G");
  EXPECT_EQ(Situacao(2), "C");
}

TEST_F(NFSeEnvioTest, DiscardingANoteTheServiceDoesNotHoldFailsWithThePrefix) {
  NotaServico(1, 7);
  Listar({1});
  NaPaginaNFSe([](TF_eDoc&, TGerenciadorNFSe& nfse) {
    try {
      nfse.descartarNFSe(1);
      ADD_FAILURE() << "no failure";
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), std::string("Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no "
                                                      "Manager e-Doc! CNPJ ") + kCnpj + "Código Integração: 1");
    }
  });
  EXPECT_TRUE(service_.Descartadas().empty());
}

TEST_F(NFSeEnvioTest, WithoutElectronicNotesThePageShowsThePrintingPanel) {
  Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 0");
  NotaServico(1, 7);
  Listar({1});
  NaPaginaNFSe([](TF_eDoc& form, TGerenciadorNFSe&) {
    EXPECT_FALSE(form.Panel1->Visible);
    EXPECT_TRUE(form.Pnl_Impressao->Visible);
    EXPECT_EQ(form.Height, 607 - form.Panel1->Height);
    EXPECT_FALSE(form.BtnCancelaFormulario->Enabled);
  });
}

TEST_F(NFSeEnvioTest, NothingToManageWarnsAndShowsNoManager) {
  Listar({});
  bool mostrado = false;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    mostrado = true;
    form.Close();
  });
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);
  form_->gerenciarNFSe(edoc::kClausulaNFSe);
  EXPECT_FALSE(mostrado);
}

TEST_F(NFSeEnvioTest, OnlyTheTickedNotesAreSent) {
  NotaServico(1, 7);
  NotaServico(2, 8);
  NotaServico(3, 9, "A");
  Listar({1, 2, 3});
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe& nfse) {
    EXPECT_EQ(form.Q_NFSe.RecordCount(), 3);
    Marcar(nfse, 2);  // untick it
    form.btnEnvia->Click();
  });
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Situacao(2), "D");
  EXPECT_EQ(numerosDialogo_, std::vector<std::string>{"7"});
}

}  // namespace
}  // namespace korva::test

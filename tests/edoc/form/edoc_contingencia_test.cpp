// The manager's contingency control: the status button's pause, the EPEC control timer, the
// banner of NF-e in EPEC contingency still waiting for authorisation and the EPEC list it opens.
// Timers are fired, never waited for.
#include "edoc/dialogs/f_edoc_contingencia_epec.h"
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocContingenciaEPEC;

// Adds EPEC notes, the company's EPEC settings and authorised answers of the service to the
// manager fixture. The settings and the first notes are written before a form opens, since the
// form reads them while showing. Later changes reach the screen only when a test fires the timer.
class EdocContingenciaTest : public ManagerFixture {
 protected:
  // A note issued in EPEC (emission form 4), numbered and with its key, in `situacao`.
  void NotaEPEC(int id, const std::string& situacao = "P") {
    // The id also serves as document number and as both arguments of the key, so note 3 has number
    // 3 and Chave(3, 3). Autorizada builds the same key, which is how the service's answer finds
    // its note.
    NotaRomaneio(id, 10, situacao);
    Execute("UPDATE korva_nfe.nota_fiscal SET serie = 1, numero_documento = " + std::to_string(id) +
            ", forma_emissao = 4, chave_acesso = '" + Chave(id, id) + "' WHERE id_nota_fiscal = " + std::to_string(id));
  }
  // The interval is stored in minutes and becomes milliseconds on the timer: 5 gives 300000 and 2
  // gives 120000.
  void ControleEPEC(int ativa, int intervalo) {
    Execute("UPDATE korva_nfe.parametros SET ativa_controle_epec = " + std::to_string(ativa) +
            ", controle_epec_intervalo = " + std::to_string(intervalo));
  }
  void NoGerenciador(const std::function<void(TF_eDoc&)>& acao) {
    // Note 1 is authorised with normal emission, so the romaneio has a note to open even when a
    // test adds none. It is inserted here, which is why the tests number their own notes from 2.
    NotaRomaneio(1, 10, "A");
    ManagerFixture::NoGerenciador({10}, acao);
  }
  void Autorizada(int id) {
    DocumentAnswer autorizada;
    autorizada.protocolo = "13526000000000" + std::to_string(id);
    autorizada.cstat = "100";
    autorizada.xmotivo = "Autorizado o uso da NF-e";
    autorizada.situacao = "AUTORIZADA";
    autorizada.dtAutorizacao = "20/03/2026 10:15:30";
    // The answer and the XML are both registered under the note's key, so resolving the note finds
    // an authorisation together with its document.
    service_.Responder(Chave(id, id), autorizada);
    service_.SetXml(Chave(id, id), "<nfeProc/>");
  }
};

TEST_F(EdocContingenciaTest, TheStatusButtonIsUsableOnceThenAfterThePauseOfEachQuery) {
  EXPECT_TRUE(form_->TimerAtualizaStatus->Enabled);
  // Three minutes, and the timer already runs before the form is shown.
  EXPECT_EQ(form_->TimerAtualizaStatus->Interval, 180000);
  NoGerenciador([](TF_eDoc& form) {
    form.btnAtualizaStatus->Click();
    EXPECT_FALSE(form.btnAtualizaStatus->Enabled);  // paused after the query
    EXPECT_TRUE(form.TimerAtualizaStatus->Enabled);
    // Runs the timer's handler at once, so the test does not wait out the three minutes.
    form.TimerAtualizaStatus->Fire();
    EXPECT_TRUE(form.btnAtualizaStatus->Enabled);
    EXPECT_FALSE(form.TimerAtualizaStatus->Enabled);  // the timer stops itself
    form.TimerAtualizaStatus->Fire();                 // a stopped timer does nothing
    EXPECT_TRUE(form.btnAtualizaStatus->Enabled);
  });
}

TEST_F(EdocContingenciaTest, TheEPECTimerFollowsTheCompanySettings) {
  struct Caso {
    int ativa, intervalo;
    bool habilitar;
    bool ligado;
    int milissegundos;
    bool aviso;
  };
  // An active control with 5 minutes starts the timer at 300000. Asking to disable it still sets
  // the interval but leaves the timer off. With the control off an interval of 0 is ignored, while
  // with the control on the same 0 gives the warning and aborts.
  for (const Caso& caso : std::initializer_list<Caso>{{1, 5, true, true, 300000, false},
                                                     {1, 5, false, false, 300000, false},
                                                     {0, 0, true, false, 60000, false},
                                                     {1, 0, true, false, 60000, true}}) {
    ControleEPEC(caso.ativa, caso.intervalo);
    // A new form for each case, so that the interval read below was not left there by the case
    // before.
    Owned<TF_eDoc> form = CreateForm<TF_eDoc>();
    // The settings are opened by hand because the form is not shown here, and
    // HabilitarControleContingenciaEPEC depends on them.
    form->edoc.AbrirParametros(kEmpresa);
    if (caso.aviso)
      driver_.ExpectMessage("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por "
                            "favor Verique!",
                            mrOk);
    bool abortou = false;
    try {
      form->HabilitarControleContingenciaEPEC(caso.habilitar);
    } catch (const EAbort&) {
      // Only the silent abort is caught, so another kind of exception still fails the test.
      abortou = true;
    }
    EXPECT_EQ(abortou, caso.aviso) << caso.ativa << "/" << caso.intervalo;
    EXPECT_EQ(form->TimerStandBy->Enabled, caso.ligado) << caso.ativa << "/" << caso.intervalo;
    EXPECT_EQ(form->TimerStandBy->Interval, caso.milissegundos) << caso.ativa << "/" << caso.intervalo;
  }
}

TEST_F(EdocContingenciaTest, AMissingIntervalIsToldAtShowingAndTheManagerStillOpens) {
  ControleEPEC(1, 0);
  driver_.ExpectMessage("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por "
                        "favor Verique!",
                        mrOk);
  // Records that the manager really opened. Without it the checks inside the lambda could be
  // skipped and the test would still pass.
  bool aberto = false;
  NoGerenciador([&](TF_eDoc& form) {
    aberto = true;
    EXPECT_FALSE(form.TimerStandBy->Enabled);
    EXPECT_EQ(form.comboModo->Style, csDropDownList);  // the rest of the showing ran
  });
  EXPECT_TRUE(aberto);
}

TEST_F(EdocContingenciaTest, TheBannerCountsTheEPECNotesStillInProcessingOnEachTick) {
  ControleEPEC(1, 5);
  // Notes 2 and 3 wait in 'P' and give the count of 2. Note 4 is out by its situation, and note 1,
  // added by the helper, was not issued in EPEC.
  NotaEPEC(2);
  NotaEPEC(3);
  NotaEPEC(4, "A");  // authorised: not counted
  NoGerenciador([&](TF_eDoc& form) {
    EXPECT_TRUE(form.TimerStandBy->Enabled);
    EXPECT_EQ(form.TimerStandBy->Interval, 300000);
    EXPECT_TRUE(form.pnlAlerta->Visible);
    EXPECT_TRUE(form.pnlAlerta->Enabled);
    EXPECT_EQ(form.lblTextoDocumentosPendentes->Caption, "Documentos em Contingência não Autorizados: 2 (Transmitir)");
    EXPECT_EQ(form.btnContingencia->Hint, "Visualizar e Transmitir Documentos EPEC não Autorizados");

    // Added while the manager is open. The banner does not follow the table by itself: the third
    // note is counted when the timer fires.
    NotaEPEC(5);
    form.TimerStandBy->Fire();
    EXPECT_EQ(form.lblTextoDocumentosPendentes->Caption, "Documentos em Contingência não Autorizados: 3 (Transmitir)");

    // With no note left waiting, the tick both hides and disables the banner, and the text is
    // still rewritten with 0.
    Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE forma_emissao = 4");
    form.TimerStandBy->Fire();
    EXPECT_FALSE(form.pnlAlerta->Visible);
    EXPECT_FALSE(form.pnlAlerta->Enabled);
    EXPECT_EQ(form.lblTextoDocumentosPendentes->Caption, "Documentos em Contingência não Autorizados: 0 (Transmitir)");
  });
}

TEST_F(EdocContingenciaTest, InAContingencyModeOrWithTheControlOffTheBannerKeepsItsState) {
  ControleEPEC(1, 5);
  NotaEPEC(2);
  NoGerenciador([&](TF_eDoc& form) {
    ASSERT_TRUE(form.pnlAlerta->Visible);
    // Moves the box without the confirmation that SelectIndex brings in the mode change test, so
    // no message is registered here.
    form.comboModo->SetItemIndex(edoc::kModoFSDA);
    Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE forma_emissao = 4");
    form.TimerStandBy->Fire();
    EXPECT_TRUE(form.pnlAlerta->Visible);
    // The table now holds no waiting note, so the old count of 1 shows that the tick changed
    // nothing while a contingency mode is selected.
    EXPECT_EQ(form.lblTextoDocumentosPendentes->Caption, "Documentos em Contingência não Autorizados: 1 (Transmitir)");
  });
  ControleEPEC(0, 5);
  Owned<TF_eDoc> form = CreateForm<TF_eDoc>();
  form->edoc.AbrirParametros(kEmpresa);
  form->TrataIndicadoresContingencia(edoc::TFormaEmissao{});
  // With the control off the text is not even formatted: the caption still has the %s it was
  // designed with.
  EXPECT_EQ(form->lblTextoDocumentosPendentes->Caption, "Documentos em Contingência não Autorizados: %s (Transmitir)");
}

TEST_F(EdocContingenciaTest, AFailingCountHidesTheBannerAndReachesTheCaller) {
  ControleEPEC(1, 5);
  NotaEPEC(2);
  Owned<TF_eDoc> form = CreateForm<TF_eDoc>();
  form->edoc.AbrirParametros(kEmpresa);
  // The first call succeeds and shows the banner, so the hidden banner at the end can only come
  // from the failing one.
  form->TrataIndicadoresContingencia(edoc::TFormaEmissao{});
  ASSERT_TRUE(form->pnlAlerta->Visible);
  // Removing the table makes the count fail inside the method. The exception must reach the
  // caller, but only after the banner has been hidden and its text set to 0.
  Execute("DROP TABLE korva_nfe.nota_fiscal");
  EXPECT_THROW(form->TrataIndicadoresContingencia(edoc::TFormaEmissao{}), Exception);
  EXPECT_FALSE(form->pnlAlerta->Visible);
  EXPECT_EQ(form->lblTextoDocumentosPendentes->Caption, "Documentos em Contingência não Autorizados: 0 (Transmitir)");
}

TEST_F(EdocContingenciaTest, AConfirmedModeChangeArmsTheEPECControlAgain) {
  ControleEPEC(1, 2);
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessageContaining("Modo de Emissão alterado com sucesso para Contingência EPEC", mrOk);
  NoGerenciador([&](TF_eDoc& form) {
    // Turned off by hand, so finding it on again proves that the mode change started it and not
    // the showing of the form.
    form.TimerStandBy->Enabled = false;
    form.comboModo->SelectIndex(edoc::kModoEPEC);
    EXPECT_TRUE(form.TimerStandBy->Enabled);
    EXPECT_EQ(form.TimerStandBy->Interval, 120000);
  });
  // One confirmed change sends exactly one mode request to the service.
  EXPECT_EQ(service_.ModosPedidos(), std::vector<std::string>{"EPEC"});
}

TEST_F(EdocContingenciaTest, TheBannerButtonOpensTheListInNormalModeOnly) {
  ControleEPEC(1, 5);
  NotaEPEC(2);
  int listas = 0;
  driver_.OnShowModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& lista) {
    // Counts the openings. The two clicks below must give one: the first is made in normal mode,
    // the second in FSDA, where the warning takes the place of the list.
    ++listas;
    lista.Close();
  });
  driver_.ExpectMessage("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique",
                        mrOk);
  NoGerenciador([&](TF_eDoc& form) {
    form.btnContingencia->Click();
    form.comboModo->SetItemIndex(edoc::kModoFSDA);
    form.btnContingencia->Click();
  });
  EXPECT_EQ(listas, 1);
}

// Tests of the list itself, opened from inside the manager, so two modal forms are nested. Each
// test writes its notes first, then plays on the list through NaLista and checks the database once
// both forms have closed.
class EdocContingenciaListaTest : public EdocContingenciaTest {
 protected:
  // The control is switched on before the manager opens, so waiting notes show the banner whose
  // button opens the list.
  EdocContingenciaListaTest() { ControleEPEC(1, 5); }
  // Note 2 becomes the electronic note of invoiced note 2, which sells 10 of product P7 at 25.
  void NotaFaturadaComUmItem() {
    // Needs note 2 to exist already, because the updates at the end touch only rows numbered 2.
    // The amounts agree with each other: 10 at 25 is the item total of 250 that the rebuilt note
    // must show.
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (7, 'P7', 'Picanha')");
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
            "quantidade, peso, valor_unitario, total_item, codigo_natureza_operacao, codigo_situacao_tributaria, ncm) "
            "VALUES (70, 2, 7, 10, 10, 25, 250, 5102, '000', '02013000')");
    // The origin decides whether the list can rebuild a note: 'F' is rebuilt from its invoice,
    // while 'S' is refused in the failing test below.
    Execute("UPDATE korva_nfe.nota_fiscal SET origem = 'F' WHERE id_nota_fiscal = 2");
    Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = 2 WHERE sequencial_nota_saida = 2");
  }
  // Plays `acao` on the EPEC list opened from the manager's banner.
  void NaLista(const std::function<void(TF_eDocContingenciaEPEC&)>& acao) {
    bool aberta = false;
    // Registered before the manager opens, because the click that shows the list happens inside
    // the manager's own handler.
    driver_.OnShowModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& lista) {
      aberta = true;
      acao(lista);
      lista.Close();
    });
    NoGerenciador([](TF_eDoc& form) {
      // The banner shows while a note waits; without one the list is opened by its handler.
      if (form.pnlAlerta->Visible)
        form.btnContingencia->Click();
      else
        form.btnContingenciaClick(nullptr);
    });
    // The checks in the action count for nothing if the list never opened, so the opening is
    // checked too.
    EXPECT_TRUE(aberta);
  }
  static std::vector<int> Marcadas(TF_eDocContingenciaEPEC& lista) {
    std::vector<int> marcadas;
    // Walks the dataset itself and leaves it past the last row. A caller that needs a current row
    // afterwards has to position it again.
    for (lista.Q_Nota.First(); !lista.Q_Nota.Eof(); lista.Q_Nota.Next())
      if (lista.Q_Nota.FieldByName("SEL").AsInteger() == 1)
        marcadas.push_back(lista.Q_Nota.FieldByName("ID_NOTA_FISCAL").AsInteger());
    return marcadas;
  }
};

TEST_F(EdocContingenciaListaTest, ListsThePendingAndRejectedEPECNotesWithTheirCounters) {
  NotaEPEC(2);
  NotaEPEC(3, "R");
  NotaEPEC(4, "A");  // authorised: not listed
  NotaRomaneio(5, 10, "P");  // in processing, normal emission: not listed
  NaLista([](TF_eDocContingenciaEPEC& lista) {
    EXPECT_EQ(lista.Caption, "Documentos em Contingência EPEC não Autorizados");
    EXPECT_EQ(lista.Q_Nota.RecordCount(), 2);
    EXPECT_EQ(lista.lblEnviados->Caption, "0 / 2");
    EXPECT_EQ(lista.lblAutorizados->Caption, "0");
    // Waiting and rejected notes both count here, so notes 2 and 3 give 2 before anything is sent.
    EXPECT_EQ(lista.lblErros->Caption, "2");
    // The notes come ticked when the list opens.
    EXPECT_EQ(Marcadas(lista), (std::vector<int>{2, 3}));
    lista.B_DesmarcarTodos->Click();
    EXPECT_TRUE(Marcadas(lista).empty());
    // The grid shows one row.
    lista.DBTVNota->SetColumnFilter(lista.DBTVNota->ColumnByFieldName("NUMERO_DOCUMENTO"), {Variant(3)});
    // The inversion reaches only the rows the grid shows. Note 3 passes the filter and is ticked,
    // while note 2 is hidden and stays unticked.
    lista.B_InverterSelecao->Click();
    EXPECT_EQ(Marcadas(lista), (std::vector<int>{3}));
    lista.DBTVNota->ClearFilter();
    lista.B_SelecionarTodos->Click();
    EXPECT_EQ(Marcadas(lista), (std::vector<int>{2, 3}));
  });
}

TEST_F(EdocContingenciaListaTest, TransmitirResolvesOnlyTheTickedNotesAndKeepsThemListed) {
  NotaEPEC(2);
  NotaEPEC(3);
  // The service would authorise both notes, so note 3 staying in 'P' can only be due to its
  // missing tick.
  Autorizada(2);
  Autorizada(3);
  NaLista([&](TF_eDocContingenciaEPEC& lista) {
    lista.B_DesmarcarTodos->Click();
    // Places the dataset on note 2 before the edit, as Edit and Post act on the current row.
    ASSERT_TRUE(lista.Q_Nota.Locate("ID_NOTA_FISCAL", Variant(2)));
    lista.Q_Nota.Edit();
    lista.Q_Nota.FieldByName("SEL").SetAsInteger(1);
    lista.Q_Nota.Post();
    lista.B_Transmitir->Click();
    EXPECT_EQ(Situacao(2), "A");
    EXPECT_EQ(Situacao(3), "P");  // not ticked: not resolved
    // The sending flag must be down and both buttons usable again, or the clerk could not start a
    // second run.
    EXPECT_FALSE(lista.vEnviandoSefaz);
    EXPECT_TRUE(lista.B_Transmitir->Enabled);
    EXPECT_TRUE(lista.B_Resolver->Enabled);
    const std::vector<std::string> progresso = lista.RichProgresso->Paragraphs();
    // Guards the reads of the first and last lines. The opening line is red, and the closing line
    // must come after all the others.
    ASSERT_GE(progresso.size(), 3u);
    EXPECT_EQ(progresso.front(), "Aguarde o processamento em vermelho");
    EXPECT_EQ(lista.RichProgresso->ParagraphAttributes(0).Color, clRed);
    EXPECT_EQ(progresso.back(), "Processo Concluído");
    // Runs the search again. By its new situation note 2 would no longer qualify.
    lista.B_Localiza->Click();
    // The authorised note stays in the list through IN-list 2, with its new situation.
    EXPECT_EQ(lista.Q_Nota.RecordCount(), 2);
    EXPECT_EQ(lista.lblAutorizados->Caption, "1");
    // The processed counter grew while the run walked the list, never past the total.
    EXPECT_LE(lista.qtdEnvio, 2);
    EXPECT_EQ(lista.lblEnviados->Caption, std::to_string(lista.qtdEnvio) + " / 2");
  });
}

TEST_F(EdocContingenciaListaTest, ARunWithNothingTickedStillCallsTheResolveWhichWarns) {
  NotaEPEC(2);
  // The warning comes from the resolving step and not from the button, so the run still writes its
  // closing line and the note stays in 'P'.
  driver_.ExpectMessage("Atenção! Selecione uma nota para prosseguir! ", mrOk);
  NaLista([](TF_eDocContingenciaEPEC& lista) {
    lista.B_DesmarcarTodos->Click();
    lista.B_Transmitir->Click();
    EXPECT_EQ(lista.RichProgresso->Paragraphs().back(), "Processo Concluído");
  });
  EXPECT_EQ(Situacao(2), "P");
}

TEST_F(EdocContingenciaListaTest, ResolverRebuildsTheInvoicedNoteBeforeResolvingIt) {
  NotaEPEC(2);
  // The answer is registered before the list opens, because B_Resolver rebuilds and resolves in
  // the same click.
  Autorizada(2);
  NotaFaturadaComUmItem();
  NaLista([](TF_eDocContingenciaEPEC& lista) { lista.B_Resolver->Click(); });
  EXPECT_EQ(Situacao(2), "A");
  // Product, quantity and total are joined into one text, so a single comparison shows that the
  // item came from the invoice: 10 of P7 at 25 gives 250.
  EXPECT_EQ(Scalar("SELECT codigo_produto || '/' || quantidade || '/' || valor_total FROM korva_nfe.item_nota "
                   "WHERE id_nota_fiscal = 2")
                .AsString(),
            "P7/10/250");
  EXPECT_EQ(Scalar("SELECT valor_produtos FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 2").AsDouble(), 250);
  // Read after both forms have closed, so a value left set by the rebuild would show here.
  EXPECT_EQ(Scalar("SELECT n_value FROM korva.korva_session WHERE name = 'PKG_RPL.REPLICACAO'").AsInteger(), 0);
}

TEST_F(EdocContingenciaListaTest, ARebuildLeavesANoteTheAuthorityAnsweredAsItWasSent) {
  NotaEPEC(2, "A");
  NotaFaturadaComUmItem();
  // Joins the products' value and the number of items into one text, so a change in either makes
  // the comparison fail.
  const std::string nota = "SELECT valor_produtos || '/' || (SELECT COUNT(*) FROM korva_nfe.item_nota i "
                           "WHERE i.id_nota_fiscal = n.id_nota_fiscal) FROM korva_nfe.nota_fiscal n "
                           "WHERE id_nota_fiscal = 2";
  const std::string enviada = Scalar(nota).AsString();
  // Called directly, since an authorised note is not in the list and no button would reach it.
  NaLista([](TF_eDocContingenciaEPEC& lista) { lista.regerarNFe(2); });
  EXPECT_EQ(Scalar(nota).AsString(), enviada);
  EXPECT_EQ(Situacao(2), "A");
}

TEST_F(EdocContingenciaListaTest, ARebuildThatFailsStopsTheRunAndGivesTheButtonsBack) {
  NotaEPEC(2);  // origin 'S': not rebuilt here
  // Keeps the rebuild's exception as a message, so the checks after the click can still run.
  ExceptionRecorder erros;
  NaLista([](TF_eDocContingenciaEPEC& lista) {
    lista.B_Resolver->Click();
    EXPECT_TRUE(lista.B_Resolver->Enabled);
    // The tick column must be editable again as well, or the clerk could not change the selection
    // after the failure.
    EXPECT_TRUE(lista.DBTVNotaSEL->Editing);
    EXPECT_FALSE(lista.vEnviandoSefaz);
  });
  ASSERT_EQ(erros.messages.size(), 1u);
  EXPECT_NE(erros.messages[0].find("A regeração da NF-e de origem S não está disponível."), std::string::npos);
  // The rebuild comes before the resolving, so its failure leaves the note in the situation it
  // had.
  EXPECT_EQ(Situacao(2), "P");
}

TEST_F(EdocContingenciaListaTest, AnEmptyListExportsNothing) {
  NaLista([](TF_eDocContingenciaEPEC& lista) {
    // No EPEC note exists, so the banner is hidden and NaLista opens the list through its handler.
    // Ticking all and exporting must both cope with a dataset without rows.
    EXPECT_EQ(lista.lblEnviados->Caption, "0 / 0");
    lista.B_SelecionarTodos->Click();
    lista.B_ExportarExcelClick(nullptr);  // nothing to export: no file dialog
  });
}

}  // namespace
}  // namespace korva::test

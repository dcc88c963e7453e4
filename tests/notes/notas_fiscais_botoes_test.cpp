// The issued-notes list's buttons: change history, correction letter, events, the document
// manager, the note detail, and the list's update statement.
#include "edoc/manager/edoc_form.h"
#include "notas_fiscais_fixture.h"
#include "notes/eventos/f_consultar_eventos_nfe.h"
#include "notes/notas_fiscais/f_historico_alteracao_nf_saida.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

class NotasFiscaisBotoesTest : public NotasFiscaisFixture {
 protected:
  // Writes one change straight to the table. Table name and both values are fixed, so rows differ
  // only by note, date, user and column, which are what the ordering checks rely on.
  void Historico(int nota, const std::string& data, const std::string& usuario, const std::string& campo) {
    Execute("INSERT INTO korva_mat.historico_alteracao_nf_saida (sequencial_nota_saida, data, usuario, nome_tabela, "
            "nome_campo, valor_anterior, valor_novo) VALUES (" +
            std::to_string(nota) + ", TO_DATE('" + data + "', 'DD/MM/YYYY'), '" + usuario + "', 'NOTA_SAIDA', '" +
            campo + "', 'a', 'b')");
  }
};

TEST_F(NotasFiscaisBotoesTest, HistoricoSegueANotaAtualEMostraAsAlteracoes) {
  Nota({.nota = 1});
  Nota({.nota = 2});
  Historico(1, "10/03/2026", "BIA", "OBSERVACOES");
  // The oldest change is inserted second, so it can come first in the grid only by sorting. Its
  // 300 characters exceed the 255 that the grid is expected to show.
  Historico(1, "09/03/2026", "CAIO", std::string(300, 'X'));
  Historico(1, "10/03/2026", "ANA", "MARCA");
  Mostra();
  TodasSituacoes();

  VaiPara(1);
  EXPECT_TRUE(form_->btnHistorico->Enabled);
  VaiPara(2);
  EXPECT_FALSE(form_->btnHistorico->Enabled);

  // History written after the list was read shows on the next visit, in the cache only.
  Historico(2, "11/03/2026", "ANA", "FRETE");
  EXPECT_FALSE(form_->MainTable.UpdatesPending());
  // Note 2 is already current, so the test leaves it and comes back: the history count is brought
  // up to date on arrival at a row.
  VaiPara(1);
  VaiPara(2);
  EXPECT_TRUE(form_->btnHistorico->Enabled);
  EXPECT_EQ(Campo("HISTORICO").AsInteger(), 1);

  VaiPara(1);
  bool mostrado = false;
  driver_.OnShowModal<notes::TF_HistoricoAlteracaoNFSaida>([&](notes::TF_HistoricoAlteracaoNFSaida& form) {
    mostrado = true;
    EXPECT_EQ(form.Caption, "Histórico de alterações Efetuadas...");
    EXPECT_EQ(form.SequencialNota(), 1);
    TDBGrid& grade = *form.DBGrid1;
    std::vector<std::string> titulos;
    for (int c = 0; c < grade.ColumnCount(); ++c) titulos.push_back(grade.Columns(c).Title.Caption);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Data", "Usuário", "Tabela", "Campo", "Valor Anterior", "Valor Novo"}));
    // An assertion that stops the handler, because the cells read below need rows 0 to 2. CAIO's
    // change of 09/03 comes first; the two of 10/03 share a table, so MARCA precedes OBSERVACOES
    // although it was inserted later.
    ASSERT_EQ(grade.RowCount(), 3);
    EXPECT_EQ(grade.CellText(0, 1), "CAIO");
    EXPECT_EQ(grade.CellText(0, 3), std::string(255, 'X'));
    EXPECT_EQ(grade.CellText(1, 3), "MARCA");  // same day: by table, then column
    EXPECT_EQ(grade.CellText(2, 3), "OBSERVACOES");

    // Column 1 is the user, so the order becomes ANA, BIA, CAIO and the row that was first ends up
    // last.
    grade.ClickTitle(1);  // by user
    EXPECT_EQ(grade.CellText(0, 1), "ANA");
    EXPECT_EQ(grade.CellText(2, 1), "CAIO");
    form.B_Sair->Click();
  });
  form_->btnHistorico->Click();
  EXPECT_TRUE(mostrado);
}

TEST_F(NotasFiscaisBotoesTest, CartaCorrecaoAtualizaAContagemNaLinha) {
  NFe(50, "A");
  Nota({.nota = 1, .nfe = 50});
  Mostra();
  TodasSituacoes();
  int recebido = 0;
  // Takes the place of the correction letter screen. It is handed the NF-e id, 50, not the note
  // number, 1, and the count it returns is what the list stores in CCE.
  form_->servicos.gerenciarCCE = [&](int id) {
    recebido = id;
    return static_cast<int16_t>(3);
  };
  form_->btnCartaCorrecao->Click();
  EXPECT_EQ(recebido, 50);
  EXPECT_EQ(Campo("CCE").AsInteger(), 3);
  EXPECT_EQ(form_->DBGrid1->CellText(0, 12), "3");

  // Storing the count fails: a warning, and the row keeps its count.
  Campo("CCE").ReadOnly = true;
  // The read-only field makes the store fail after the service has already answered. The list must
  // then leave edit mode, hence the dsBrowse check, and report through a dialog rather than the
  // error list.
  driver_.ExpectMessageContaining("Problemas ao atualizar a quantidade de CCe´s!\n", mrOk);
  form_->btnCartaCorrecao->Click();
  EXPECT_EQ(Campo("CCE").AsInteger(), 3);
  EXPECT_EQ(form_->MainTable.State(), data::dsBrowse);
  // Calling back() on an empty transcript would be undefined, so the test stops here if nothing
  // was recorded.
  ASSERT_FALSE(driver_.Transcript().empty());
  EXPECT_NE(driver_.Transcript().back().find("Atenção"), std::string::npos) << driver_.Transcript().back();
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotasFiscaisBotoesTest, TelasAindaNaoLigadasAvisamEmVezDeNadaFazer) {
  NFe(50, "A");
  Nota({.nota = 1, .nfe = 50});
  // The services are removed before the list is shown because the detail is created during Mostra;
  // clearing criaDetalhe later would come too late.
  form_->servicos.criaDetalhe = nullptr;
  form_->servicos.consultaEventosNFe = nullptr;
  form_->servicos.gerenciarCCE = nullptr;
  Mostra();
  TodasSituacoes();
  form_->btnCartaCorrecao->Click();
  form_->btnEventos->Click();
  form_->B_Altera->Click();
  // One message per click, in click order: each button checks its own service and one that is
  // missing does not stop the next.
  EXPECT_EQ(erros_.messages,
            (std::vector<std::string>{"Carta de correção eletrônica não disponível.",
                                      "Consulta de eventos da NF-e não disponível.",
                                      "Detalhe da nota fiscal não disponível."}));

  double evento = 0;
  // Supplied while the list is already open, the service works on the next click, so the button
  // looks it up each time. The id arrives as a double, and 50 is represented exactly.
  form_->servicos.consultaEventosNFe = [&](double id) { evento = id; };
  form_->btnEventos->Click();
  EXPECT_EQ(evento, 50.0);
}

TEST_F(NotasFiscaisBotoesTest, EventosAbreAConsultaDaNFe) {
  NFe(50, "A");
  Nota({.nota = 1, .nfe = 50});
  Mostra();
  TodasSituacoes();
  bool mostrado = false;
  // The events service is left as the form set it up, so this click goes through to the real query
  // screen, which must load NF-e 50 from the note's row.
  driver_.OnShowModal<notes::TF_Consultar_Eventos_NFe>([&](notes::TF_Consultar_Eventos_NFe& form) {
    mostrado = true;
    EXPECT_EQ(form.Q_NFe.FieldByName("ID_NOTA_FISCAL").AsInteger(), 50);
    form.B_Visualiza->Click();
  });
  form_->btnEventos->Click();
  EXPECT_TRUE(mostrado);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotasFiscaisBotoesTest, EDocSoParaNotaComNFeEReabreALista) {
  NFe(50, "A");
  Nota({.nota = 1, .nfe = 50});
  Nota({.nota = 2});
  Mostra();
  TodasSituacoes();

  VaiPara(2);
  // Note 2 was inserted without an NF-e, so the button must stop at this message and open no
  // document manager.
  driver_.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mrOk);
  form_->Btn_Edoc->Click();

  VaiPara(1);
  int idMostrado = 0;
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& edoc) {
    idMostrado = edoc.Q_NFe.FieldByName("ID_NOTA_FISCAL").AsInteger();
    // Inserted while the manager is open, note 3 can appear in the list only if it is queried
    // again after closing; otherwise Notas would still give 2, 1.
    Nota({.nota = 3});  // the list is read again afterwards
    edoc.Close();
  });
  form_->Btn_Edoc->Click();
  EXPECT_EQ(idMostrado, 50);
  EXPECT_EQ(Notas(), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// A note detail that records what the list hands it.
class TF_DetalheTeste : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_DetalheTeste, TF_DetailGrid5)

 public:
  using TF_DetailGrid5::TF_DetailGrid5;
  // The counter is static and so outlives each object; a test compares it with an earlier reading,
  // not with zero.
  ~TF_DetalheTeste() override { ++liberados; }
  static inline int liberados = 0;
};

TEST_F(NotasFiscaisBotoesTest, AlteraAbreODetalheNaNotaAtual) {
  Nota({.nota = 1});
  Nota({.nota = 2});
  int criados = 0;
  // The list asks for its detail once, while being shown, and passes itself. The application owns
  // the new object, yet the list is still expected to free it, as the end of the test checks.
  form_->servicos.criaDetalhe = [&](notes::TF_NotasFiscais& lista) -> TF_DetailGrid5* {
    ++criados;
    EXPECT_EQ(&lista, form_.get());
    return CreateOwned<TF_DetalheTeste>(ApplicationOwner());
  };
  Mostra();
  EXPECT_EQ(criados, 1);
  ASSERT_NE(form_->Detalhe, nullptr);

  // The empty list opens nothing on a double click.
  form_->DBGrid1->DblClick();

  TodasSituacoes();
  VaiPara(1);
  int vezes = 0;
  // Registered only after the double click on the empty list, and run for both openings that
  // follow. The detail works on the list's own dataset, already in edit on note 1, so closing it
  // must bring that dataset back to browse.
  driver_.OnShowModal<TF_DetalheTeste>([&](TF_DetalheTeste& detalhe) {
    ++vezes;
    EXPECT_EQ(detalhe.MainTable, &form_->MainTable);
    EXPECT_EQ(form_->MainTable.State(), data::dsEdit);
    EXPECT_EQ(Campo("NOTA_SAIDA").AsInteger(), 1);
    detalhe.Close();
  });
  form_->DBGrid1->DblClick();
  form_->B_Altera->Click();
  EXPECT_EQ(vezes, 2);
  EXPECT_EQ(form_->MainTable.State(), data::dsBrowse);

  // The list's destruction frees the detail.
  const int antes = TF_DetalheTeste::liberados;
  // Destroys the list early to observe the release; the fixture's own reset later finds an empty
  // pointer and does nothing.
  form_.reset();
  EXPECT_EQ(TF_DetalheTeste::liberados, antes + 1);
}

TEST_F(NotasFiscaisBotoesTest, AlteracaoEmCacheGravaANotaPelaInstrucaoDaLista) {
  Nota({.nota = 1});
  Nota({.nota = 2});
  // Both columns start as null so that the final check can tell what the update does with them:
  // they come back as 0, though the test never edits them.
  Execute("UPDATE korva_mat.nota_saida SET prorrogacao_vencimento = NULL, valor_ipi = NULL");
  Mostra();
  TodasSituacoes();
  VaiPara(1);
  form_->MainTable.Edit();
  Campo("OBSERVACOES").SetAsString("corrigida");
  Campo("MARCA").SetAsString("KORVA");
  form_->MainTable.Post();
  EXPECT_TRUE(Scalar("SELECT observacoes FROM korva_mat.nota_saida WHERE nota_saida = 1").IsNull())
      << "the list itself never applies its cache";

  // Post only fills the cache. ApplyUpdates runs the list's update statement for the changed row,
  // and CommitUpdates then clears the cache of changes already written.
  form_->MainTable.ApplyUpdates();
  form_->MainTable.CommitUpdates();
  EXPECT_EQ(Scalar("SELECT observacoes || '/' || marca || '/' || prorrogacao_vencimento || '/' || valor_ipi || '/' || "
                   "origem FROM korva_mat.nota_saida WHERE nota_saida = 1")
                .AsString(),
            "corrigida/KORVA/0/0/A");
  // Note 2 was loaded in the same list but not edited, so its null shows that the statement
  // reaches only the changed note.
  EXPECT_TRUE(Scalar("SELECT observacoes FROM korva_mat.nota_saida WHERE nota_saida = 2").IsNull());
}

}  // namespace
}  // namespace korva::test

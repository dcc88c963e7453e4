// The nature search of the tax tab (the natures of entry the parties' states allow), ticking or
// clearing every item, and the notes on the invoice's assets in the tab "Histórico do Bem".
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_historico_equipamento_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Adds the two search forms and four natures to the common invoice fixture: three of entry, one
// for each tipo_natureza, and one of exit.
class NotaEntradaSelecaoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaSelecaoTest()
      : pesquisa5_(CreateForm<TF_PesquisaGlobal5>()), pesquisa_(CreateForm<TF_PesquisaGlobal>()) {
    // The globals receive plain pointers, while ownership stays with the members.
    F_PesquisaGlobal5 = pesquisa5_.get();
    F_PesquisaGlobal = pesquisa_.get();
    // Nature 5102 has operacao 'S' and appears in none of the expected lists, not even the freight
    // one, so it shows that exit natures are filtered out.
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (1102, 'Compra no estado', 'E', 'DE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra fora do estado', 'E', 'FE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (3102, 'Compra do exterior', 'E', 'EI')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (5102, 'Venda', 'S', 'DE')",
         })
      Execute(sql);
  }
  // The body runs before the members are destroyed, so the globals are cleared while the forms
  // still exist and are not left dangling.
  ~NotaEntradaSelecaoTest() override {
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal = nullptr;
  }
  Owned<TF_PesquisaGlobal5> pesquisa5_;
  Owned<TF_PesquisaGlobal> pesquisa_;
};

// Runs the search once for each combination of freight flag and state, cancelling each time, and
// then once more accepting the choice.
TEST_F(NotaEntradaSelecaoTest, PesquisaDeNaturezaPelosEstadosDaNota) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    d.PageControl1->SetActivePage(d.TabSheetImpostos);
    // Without freight the state selects one type: SP gives DE (1102), PR gives FE (2102) and EX
    // gives EI (3102). With freight the state no longer restricts, so PR lists all three.
    const struct {
      int frete;
      const char* uf;
      std::set<int> naturezas;
    } casos[] = {{0, "SP", {1102}}, {0, "PR", {2102}}, {0, "EX", {3102}}, {1, "PR", {1102, 2102, 3102}}};
    for (const auto& caso : casos) {
      // Names the state and freight flag in a failure message, as the expectation is the same line
      // for each case.
      SCOPED_TRACE(caso.uf + std::string(caso.frete ? " frete" : ""));
      nota.FieldByName("EH_FRETE").SetAsInteger(caso.frete);
      nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString(caso.uf);
      std::set<int> listadas;
      // Registered anew in each round, before the click that opens the search. The click returns
      // after the dialog closes, so the reference to this round's set stays valid.
      driver_.OnShowModal<TF_PesquisaGlobal5>([&listadas](TF_PesquisaGlobal5& f) {
        // Collecting into a set makes the comparison independent of the order in which the search
        // lists its rows.
        for (f.Query.First(); !f.Query.Eof(); f.Query.Next()) listadas.insert(f.Query.FieldByName("Código").AsInteger());
        f.B_Cancela->Click();
      });
      d.SpeedButton1->Click();
      EXPECT_EQ(listadas, caso.naturezas);
    }
    // A choice is checked at once: the nature's name shows without leaving the field.
    nota.FieldByName("EH_FRETE").SetAsInteger(0);
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString("EX");
    // OK takes the current row. State EX leaves 3102 as the sole row, so the choice is certain.
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) { f.B_OK->Click(); });
    d.SpeedButton1->Click();
    EXPECT_EQ(d.Edit1->Text(), "3102");
    EXPECT_EQ(d.Label32->Caption, "Compra do exterior");
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// Checks that ticking and clearing reach each item, that the current record is kept, and that
// vSelecao is off again afterwards.
TEST_F(NotaEntradaSelecaoTest, MarcaEDesmarcaTodosOsItensEVoltaAoItemAtual) {
  Nota({.sequencial = 1});
  // Invoice 2 gets no items and serves the empty case at the end.
  Nota({.sequencial = 2});
  for (int item : {1, 2, 3})
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "valor_total) VALUES (" + std::to_string(item) + ", 1, 7, 10)");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::Query& itens = d.Q_Item_Entrada;
    ASSERT_EQ(itens.RecordCount(), 3);
    // The middle of three records is chosen so that a loop ending on the first or last one would
    // be noticed.
    itens.SetRecNo(2);
    // Sums SELECIONADO over the items, giving 3 when all are ticked and 0 when none is. It looks
    // each item up by key rather than stepping through the records, which would move the position
    // checked next. This relies on the items being numbered from 1 without gaps.
    const auto marcados = [&itens] {
      int total = 0;
      for (int i = 1; i <= itens.RecordCount(); ++i) total += itens.Lookup("SEQUENCIAL_ITEM_ENTRADA", Variant(i), "SELECIONADO").AsInteger();
      return total;
    };
    d.b_MarcarTodos->Click();
    EXPECT_EQ(marcados(), 3);
    EXPECT_EQ(itens.RecNo(), 2);
    EXPECT_FALSE(d.vSelecao);
    d.b_DesmarcarTodos->Click();
    EXPECT_EQ(marcados(), 0);
    EXPECT_EQ(itens.RecNo(), 2);
    d.B_Sair->Click();
  });
  // An empty item list: nothing to mark, the flag stays off.
  Altera(2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    // With no record to return to, the click must still finish normally and leave the flag off.
    d.b_MarcarTodos->Click();
    EXPECT_TRUE(d.Q_Item_Entrada.IsEmpty());
    EXPECT_FALSE(d.vSelecao);
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// Asset 40 (code "TR-01") received a cost line of invoice 1; asset 41 exists without one.
TEST_F(NotaEntradaSelecaoTest, HistoricoDoBemSoParaBensComCustoNaNota) {
  // Refuses an empty asset and then one without a cost line, picks the valid one through the
  // search, saves the note, reads it back in the grid and deletes it.
  Nota({.sequencial = 1});
  // The category flag is what the visible asset tab below depends on. The single cost line names
  // asset 40, which separates it from asset 41.
  for (const char* sql : {
           "UPDATE korva_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE sequencial_categoria_entrada = 1",
           "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (40, 'TR-01', 'Trator')",
           "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (41, 'CM-02', 'Caminhão')",
           "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
           "codigo_material, codigo_almoxarifado, valor, id_bem) VALUES (1, 1, 7, 1, 100, 40)",
       })
    Execute(sql);
  // 45 letters plus " fim" make 49 characters: longer than the 40 shown after saving in the
  // dialog, and one short of the 50 shown in the grid.
  const std::string nota = std::string(45, 'x') + " fim";
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.TabSheetEquipamento->TabVisible);
    d.PageControl1->SetActivePage(d.TabSheetEquipamento);
    auto& dialogo = d.HistoricoEquipForm();
    driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(
        [&](purchasing::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& f) {
          // The dialog edits the detail form's own dataset, so values set here are those the
          // dialog's handlers check and save.
          data::DataSet& historico = d.Q_HistoricoEquip;
          // Empty, and an asset without a cost line on the invoice: refused on exit.
          driver_.ExpectMessage("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mrOk);
          // The user sees the message, and EAbort then stops the exit without a second error
          // report.
          EXPECT_THROW(f.DBEdit4Exit(f.DBEdit4), EAbort);
          historico.FieldByName("CODIGO_BEM").SetAsString("CM-02");
          driver_.ExpectMessage("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mrOk);
          EXPECT_THROW(f.DBEdit4Exit(f.DBEdit4), EAbort);
          // ... and at save.
          historico.FieldByName("ID_BEM").SetAsInteger(41);
          // The check at Post has its own text, with "lançamentos" in the plural where the exit
          // check has the singular. It runs even though the exit handler was not called for this
          // value.
          driver_.ExpectMessage("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mrOk);
          EXPECT_THROW(historico.Post(), EAbort);
          // The search lists the assets with cost lines.
          driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            // Two assets exist, but the one with a cost line is the sole row, so OK must choose
            // asset 40.
            EXPECT_EQ(p.Query.RecordCount(), 1);
            p.B_OK->Click();
          });
          f.b_equipamento->Click();
          // The choice replaces the refused 41 left in the record and fills in the description as
          // well.
          EXPECT_EQ(historico.FieldByName("ID_BEM").AsInteger(), 40);
          EXPECT_EQ(historico.FieldByName("DESCRICAO").AsString(), "Trator");
          historico.FieldByName("OBSERVACOES").SetAsString(nota);
          f.B_Grava->Click();
          // OBSERVACOES holds the full note and OBSERVACAO its short form, here the first 40
          // characters, all of them 'x'.
          EXPECT_EQ(historico.FieldByName("OBSERVACAO").AsString(), nota.substr(0, 40));
          f.ModalResult = mrOk;
        });
    d.b_AdicionaHistorico->Click();
    // The database keeps all 49 characters: the shortening concerns the display alone.
    EXPECT_EQ(Scalar("SELECT id_bem || ':' || observacoes FROM korva_mat.historico_nota_equipamento").AsString(),
              "40:" + nota);
    // Reopened with the tab, the grid shows the note padded or cut to 50.
    d.PageControl1->SetActivePage(d.TabSheetEquipamento);
    // The tab was already the active page, so the change handler is called directly to load the
    // list again.
    d.PageControl1Change(d.PageControl1);
    // 49 characters and one space of padding make the 50 of the grid.
    EXPECT_EQ(d.Q_HistoricoEquip.FieldByName("OBSERVACAO").AsString(), nota + std::string(1, ' '));
    (void)dialogo;
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    // The deletion happens after the question is answered with mrYes, and the count confirms that
    // the row is gone from the table and not just from the grid.
    d.b_ExcluiHistorico->Click();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.historico_nota_equipamento").AsInteger(), 0);
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test

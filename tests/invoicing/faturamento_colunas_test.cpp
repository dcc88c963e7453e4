// The invoicing list's Multi CTe, monitoring and CT-e columns, the invoicing remarks of a load
// list's orders, and the print-parameter dialog the screen keeps for its prints.
#include "faturamento_fixture.h"

#include "invoicing/nota_faturada/f_faturamento_impressao_parametros.h"

namespace korva::test {
namespace {

// Tests seed rows by SQL, show the screen and read the result back through Celula. Rows written
// after the screen is shown need a new search before a cell can be trusted.
class FaturamentoColunasTest : public FaturamentoFixture {
 protected:
  // Walks the records in display order and returns the first one whose load list matches. The
  // "(sem linha)" sentinel makes a load list missing from the grid fail with a readable text,
  // distinct from the values the tests expect.
  std::string Celula(int romaneio, const std::string& campo) {
    TGridView* grade = form_->cxGrid1DBTableView1;
    for (int record : grade->DisplayOrder())
      if (grade->RecordValue(record, "SEQUENCIAL_ROMANEIO").AsInteger() == romaneio)
        return VarToStr(grade->RecordValue(record, campo));
    return "(sem linha)";
  }
};

TEST_F(FaturamentoColunasTest, MultiCTeColumnShowsTheIntegrationOfTheLoad) {
  Execute("UPDATE korva_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1");
  Romaneio({.romaneio = 1});
  Romaneio({.romaneio = 2});
  Romaneio({.romaneio = 3});
  Execute("INSERT INTO korva_ven.item_multicte (id_item_multicte, sequencial_romaneio, integrado, cte_chave_acesso, "
          "cte_situacao) VALUES (1, 1, 1, '3526', 'A')");
  // This item has an access key but no situation, so it counts as a CT-e and not as an authorised
  // one: load list 2 reads 1/0 where load list 1 reads 1/1.
  Execute("INSERT INTO korva_ven.item_multicte (id_item_multicte, sequencial_romaneio, integrado, cte_chave_acesso) "
          "VALUES (2, 2, 1, '3527')");
  // A second item of load list 2, not integrated and without a key. It adds nothing to QTD_CTE,
  // which stays at 1, and the load list is expected to read "Pendente".
  Execute("INSERT INTO korva_ven.item_multicte (id_item_multicte, sequencial_romaneio, integrado) VALUES (3, 2, 0)");
  Mostra();
  TodosEstados();
  ASSERT_TRUE(form_->cxGrid1DBTableView1MultiCTe->Visible);
  EXPECT_EQ(Celula(1, "SITUACAO_MULTI_CTE"), "Integrado");
  EXPECT_EQ(Celula(2, "SITUACAO_MULTI_CTE"), "Pendente");
  EXPECT_EQ(Celula(3, "SITUACAO_MULTI_CTE"), "Pendente");  // nothing integrated yet
  EXPECT_EQ(Celula(1, "QTD_CTE") + "/" + Celula(1, "QTD_CTE_AUTORIZADOS"), "1/1");
  EXPECT_EQ(Celula(2, "QTD_CTE") + "/" + Celula(2, "QTD_CTE_AUTORIZADOS"), "1/0");
}

TEST_F(FaturamentoColunasTest, MonitoringColumnFollowsTheProvidersStages) {
  struct Caso {
    const char* layout;
    const char* status;
    const char* texto;
  };
  // The same stage code reads differently by layout: "3" is "Viagem Liberada" under P and
  // "Cancelada" under T. A code the layout does not map, such as P with "7", falls back to
  // "Pendente", as does an empty one.
  for (const Caso& caso : {Caso{"P", "1", "Carregamento Confirmado"}, Caso{"P", "3", "Viagem Liberada"},
                           Caso{"P", "7", "Pendente"}, Caso{"T", "2", "Efetivada"}, Caso{"T", "3", "Cancelada"},
                           Caso{"X", "", "Pendente"}}) {
    SCOPED_TRACE(std::string(caso.layout) + caso.status);
    // Load list 1 is created again for each case, so the previous one goes first, items and orders
    // before the load list they belong to.
    Execute("DELETE FROM korva_ven.item_pedido");
    Execute("DELETE FROM korva_ven.pedido");
    Execute("DELETE FROM korva_ven.romaneio");
    Execute(std::string("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = '") +
            caso.layout + "'");
    Romaneio({.romaneio = 1});
    Execute(std::string("UPDATE korva_ven.romaneio SET status_monitoramento = '") + caso.status + "'");
    // The layout has just changed in the parameters, so the screen is hidden and shown anew for
    // each case.
    form_->Hide();
    Mostra();
    TodosEstados();
    ASSERT_TRUE(form_->cxGrid1DBTableView1Monitoramento->Visible);
    EXPECT_EQ(Celula(1, "MONITORAMENTO"), caso.texto);
  }
}

TEST_F(FaturamentoColunasTest, RavexTripIsSentOnlyWhenEveryOrderAndNoteHasItsId) {
  Execute("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'X'");
  Romaneio({.romaneio = 1});
  Execute("UPDATE korva_ven.romaneio SET id_integracao_ravex = '55', id_viagem_monitoramento = '81'");
  Execute("UPDATE korva_ven.pedido SET id_integracao_ravex = '9', id_entrega_monitoramento = '10'");
  Mostra();
  TodosEstados();
  EXPECT_EQ(Celula(1, "MONITORAMENTO"), "Enviada");
  // Clearing the order's delivery id alone is enough to lose "Enviada", although both ids of the
  // load list and the order's other id are still filled in.
  Execute("UPDATE korva_ven.pedido SET id_entrega_monitoramento = NULL");
  // The update went straight to the database, so the search is run again to bring it to the grid.
  form_->B_Localiza->Click();
  EXPECT_EQ(Celula(1, "MONITORAMENTO"), "Pendente");
}

TEST_F(FaturamentoColunasTest, InvoicingRemarksShowTheOrdersNumber) {
  Romaneio({.romaneio = 1});
  Execute("UPDATE korva_ven.pedido SET numero_pedido = 4711, observacao_nota = 'Entregar pela manhã'");
  Mostra();
  TodosEstados();
  ASSERT_TRUE(form_->gbObservacoesFaturamento->Visible);
  data::Query& observacoes = form_->Q_ObservacaoFaturamento;
  EXPECT_EQ(observacoes.FieldByName("NUMERO_PEDIDO").AsInteger(), 4711);  // not the order's key (100)
  EXPECT_EQ(observacoes.FieldByName("OBSERVACAO_NOTA").AsString(), "Entregar pela manhã");
}

TEST_F(FaturamentoColunasTest, TheScreenKeepsThePrintParameterDialogWhileItIsOpen) {
  // Mostra has not been called here: the dialog already exists before this test shows the screen.
  ASSERT_NE(F_Faturamento_Impressao_Parametros, nullptr);
  // The application owns the dialog, not the screen, so ownership alone would not destroy it with
  // the form. The null pointer expected below depends on the screen releasing it as it goes.
  EXPECT_EQ(F_Faturamento_Impressao_Parametros->Owner(), &ApplicationOwner());
  form_.reset();
  // Cleared by hand so that the global does not keep pointing at the destroyed form.
  invoicing::F_Faturamento = nullptr;
  EXPECT_EQ(F_Faturamento_Impressao_Parametros, nullptr);
}

}  // namespace
}  // namespace korva::test

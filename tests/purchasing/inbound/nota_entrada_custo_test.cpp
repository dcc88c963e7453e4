// The financial distribution of an inbound invoice on the tab "Fin&anceiro": lines added in their
// dialog with the account derived from the commitment and the cost object, the remainder proposed
// and the payables locked while anything remains, the checks before a line is written, the rights
// to change and delete, the cost system's cut-over date and the distribution from an
// apportionment table.
#include "nota_entrada_fixture.h"

#include "frame/korva_queries.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_custo_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Custo_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// The cost system starts on 01/01/2026. The user (employee 1) may change and delete lines and has
// cost object 7; commitment 10 (an expense group) is configured for company 1 with cost object 7
// and account 3101 (key 1, a leaf); commitment 20 belongs to a group of another type; account
// 3100 (key 2) is the parent of 3101. Table 1 splits 70/30 between commitments 10 and 20.
class NotaEntradaCustoTest : public NotaEntradaFixture {
 protected:
  // GoogleTest builds the fixture object anew for each test, so these rows are written before each
  // test body, after the base fixture's constructor has run. Referenced rows come first: groups
  // before commitments, account 2 before its child 1, the table before its two items.
  NotaEntradaCustoTest() {
    // The comma is what ends a statement. Adjacent string literals without one join into a single
    // string, so a comma lost between two statements would send both as one SQL text.
    for (const char* sql : {
             "UPDATE korva.config_korva SET data_sistema_custo_ne = TO_DATE('01/01/2026', 'DD/MM/YYYY')",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, permite_excluir_distrib_fin, "
             "alterar_distribuicao) SELECT 1, 'Compras', USER, 1, 1 FROM dual",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7, 'Abate', 1)",
             "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario) VALUES (7, 1)",
             "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', 'D')",
             "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (2, 'Receitas', 'R')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
             "codigo_grupo_empenho) VALUES (10, 'Energia', 1, 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
             "codigo_grupo_empenho) VALUES (20, 'Vendas', 1, 1, 2)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) "
             "VALUES (2, 1, 3100, 'Despesas gerais', 1)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa, "
             "codigo_conta_contabil_pai) VALUES (1, 1, 3101, 'Energia elétrica', 1, 2)",
             "INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, "
             "codigo_conta_contabil) VALUES (10, 1, 7, 1)",
             "INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'Energia e vendas')",
             "INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, "
             "percentual) VALUES (1, 10, 7, 70)",
             "INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, "
             "percentual) VALUES (1, 20, NULL, 30)",
         })
      Execute(sql);
  }

  // Returns the distribution lines in id order as commitment/cost object/account key/value/origin,
  // with "-" for a null, for example "10/7/1/60/M;". The third part is the key of the account (1),
  // not its number (3101). The query has no invoice filter, so lines of another invoice would show
  // too; without lines the result is an empty string.
  std::string Linhas() {
    std::string linhas;
    const auto q = ConsultaSQL("SELECT codigo_empenho || '/' || NVL(TO_CHAR(codigo_objeto_custo), '-') || '/' || "
                               "NVL(TO_CHAR(codigo_conta_contabil), '-') || '/' || TO_CHAR(valor) || '/' || origem "
                               "FROM korva_mat.nota_entrada_custo ORDER BY id_nota_entrada_custo");
    for (q->First(); !q->Eof(); q->Next()) linhas += q->Fields(0).AsString() + ";";
    return linhas;
  }

  // A line typed in the dialog: commitment, cost object and value, saved.
  void Digita(int empenho, int objeto, double valor, double proposto) {
    // This registers what to do when the dialog opens, so Digita must come before the click that
    // opens it. The lambda copies its arguments because Digita has returned by the time it runs;
    // captured by reference, they would dangle.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([=](TF_Nota_Entrada_Detalhe_Custo_Novo& f) {
      data::DataSet& linha = *f.MainTable;
      // The proposed value and the origin are checked before anything is typed, so they are what
      // the dialog itself put into the new line.
      EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR").AsFloat(), proposto);
      EXPECT_EQ(linha.FieldByName("ORIGEM").AsString(), "M");
      linha.FieldByName("CODIGO_EMPENHO").SetAsInteger(empenho);
      // The field is set from code and its exit handler is then called by hand, because the
      // handler is what looks up the description. The commitment goes first: the account is
      // derived from the pair, which is complete when the cost object is left.
      f.DBEdit2Exit(f.DBEdit2);
      EXPECT_EQ(linha.FieldByName("DESCRICAO_EMPENHO").AsString(), "Energia");
      linha.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(objeto);
      f.DBEdit1Exit(f.DBEdit1);
      // The account follows the commitment and the cost object.
      EXPECT_EQ(linha.FieldByName("CONTA").AsInteger(), 3101);
      EXPECT_EQ(linha.FieldByName("DESCRICAO_CONTA_CONTABIL").AsString(), "Energia elétrica");
      linha.FieldByName("VALOR").SetAsFloat(valor);
      // The click writes the line; the modal result set after it ends the dialog, so that control
      // returns to the button click in the detail.
      f.B_Grava->Click();
      f.ModalResult = mrOk;
    });
  }
};

// The invoice is worth 100. A first line of 60 leaves 40 and locks the payables, a second of 40
// leaves 0 and frees them, and a further line is refused. The refusals for a missing right and a
// confirmed deletion follow on the same open detail.
TEST_F(NotaEntradaCustoTest, LinhasDistribuemOTotalETravamOsTitulosAteOFim) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    // The handler is called by hand after the page is set, as a user's click on the tab would do.
    // The lines below work on the state it leaves.
    d.PageControl1Change(d.PageControl1);
    ASSERT_TRUE(d.GrCusto->Visible);
    // Nothing is distributed yet, so the dialog must propose the whole 100; 60 is typed over it.
    Digita(10, 7, 60, 100);
    d.b_AdicionaCusto->Click();
    EXPECT_EQ(Linhas(), "10/7/1/60/M;");
    // 100 of the invoice less the 60 just saved. Any remainder above zero keeps the two payable
    // buttons disabled.
    EXPECT_DOUBLE_EQ(d.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 40);
    EXPECT_FALSE(d.b_add_vencimento->Enabled);
    EXPECT_FALSE(d.b_modifica_vencimento->Enabled);
    // The next line proposes the remainder; once all is distributed the payables are free.
    Digita(10, 7, 40, 40);
    d.b_AdicionaCusto->Click();
    EXPECT_DOUBLE_EQ(d.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 0);
    EXPECT_TRUE(d.b_add_vencimento->Enabled);
    driver_.ExpectMessage("Não há mais Saldo a ser Distribuído!!!", mrOk);
    // The handler is called directly rather than through Click, so that its EAbort arrives at
    // EXPECT_THROW. The message must be announced to the driver first, since it appears during the
    // call.
    EXPECT_THROW(d.b_AdicionaCustoClick(d.b_AdicionaCusto), EAbort);
    // Deleting needs the right.
    Execute("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0");
    // The right was withdrawn in the database while the detail stayed open, and the refusal
    // follows at once: the handler does not rely on a value read when the detail was opened.
    driver_.ExpectMessage("Usuário não possui permissão para excluir a Distribuição Financeira !", mrOk);
    EXPECT_THROW(d.b_ExcluiCustoClick(d.b_ExcluiCusto), EAbort);
    // At this point alterar_distribuicao is still 1; the column set to 0 is
    // permite_excluir_distrib_fin.
    driver_.ExpectMessage("Usuário não possui permissão para alterar a Distribuição Financeira !", mrOk);
    EXPECT_THROW(d.b_ModificaCustoClick(d.b_ModificaCusto), EAbort);
    Execute("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1");
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    d.b_ExcluiCusto->Click();
    // The line added last, the one of 40, is the one deleted; the first line of 60 stays as it
    // was.
    EXPECT_EQ(Linhas(), "10/7/1/60/M;");
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// Each case opens a fresh line, lets Post refuse it with its own message and cancels it. The empty
// list at the end proves that no refused line reached the table.
TEST_F(NotaEntradaCustoTest, ChecagensAntesDeGravarALinha) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    d.PageControl1Change(d.PageControl1);
    // The text "NULL" is a marker for leaving CONTA untouched, not a value to store. Account 3100
    // exists but has 3101 below it, while 9999 is in no row inserted by this class, so the two
    // reach different messages.
    const struct {
      int empenho;
      const char* conta;
      const char* mensagem;
    } casos[] = {
        {20, "NULL", "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {10, "3100", "Conta Contábil não é do último nível !"},
        {10, "9999", "Conta Contábil inválida !"},
    };
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.mensagem);
      // Capturing by reference works here, unlike in Digita: the dialog opens and closes within
      // this iteration, while `caso` is still alive.
      driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& f) {
        data::DataSet& linha = *f.MainTable;
        linha.FieldByName("CODIGO_EMPENHO").SetAsInteger(caso.empenho);
        if (std::string(caso.conta) != "NULL") linha.FieldByName("CONTA").SetAsString(caso.conta);
        driver_.ExpectMessage(caso.mensagem, mrOk);
        // The refused Post leaves the line pending in the dataset. It has to be cancelled before
        // the dialog closes, or the next case would start with this line still open.
        EXPECT_THROW(linha.Post(), EAbort);
        linha.Cancel();
        f.ModalResult = mrCancel;
      });
      d.b_AdicionaCusto->Click();
    }
    // A pair of commitment and cost object the company does not configure is refused.
    Execute("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8, 'Desossa', 1)");
    Execute("INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario) VALUES (8, 1)");
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& f) {
      data::DataSet& linha = *f.MainTable;
      linha.FieldByName("CODIGO_EMPENHO").SetAsInteger(10);
      linha.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(8);
      driver_.ExpectMessage("Objeto Custo não cadastrado ou não permitido para o usuário!", mrOk);
      // Cost object 8 is active and allowed to the user; what it lacks is a configuration with
      // commitment 10. The pair is checked on leaving the field and again on Post, with different
      // messages, so a line that skipped the field's exit is refused as well.
      EXPECT_THROW(f.DBEdit1Exit(f.DBEdit1), EAbort);
      driver_.ExpectMessage("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", mrOk);
      EXPECT_THROW(linha.Post(), EAbort);
      linha.Cancel();
      f.ModalResult = mrCancel;
    });
    d.b_AdicionaCusto->Click();
    EXPECT_EQ(Linhas(), "");
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// The cut-over moves to 01/03/2026 so that it falls between the two invoices. With the date at
// 18/03/2026, invoice 2 lies 30 days back on 16/02/2026, before the cut-over, and invoice 1 after
// it. The constructor's 01/01/2026 would admit both.
TEST_F(NotaEntradaCustoTest, LinhaGeradaPelosItensNaoMudaEDataDeCorteRecusa) {
  Nota({.sequencial = 1});
  Nota({.sequencial = 2, .diasAtras = 30});
  Execute("UPDATE korva.config_korva SET data_sistema_custo_ne = TO_DATE('01/03/2026', 'DD/MM/YYYY')");
  // The line is inserted directly with origin 'A', where the dialog writes 'M'. This origin is
  // what locks the line against change and deletion.
  Execute("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
          "valor, origem) VALUES (90, 1, 10, 100, 'A')");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    d.PageControl1Change(d.PageControl1);
    EXPECT_FALSE(d.b_ExcluiCusto->Enabled);
    EXPECT_FALSE(d.MenuItem5->Enabled);
    driver_.ExpectMessage("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição "
                          "do item.\rCaso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de "
                          "Custo do Material!",
                          mrOk);
    // The user holds both rights here, so the refusal comes from the line's origin.
    EXPECT_THROW(d.b_ModificaCustoClick(d.b_ModificaCusto), EAbort);
    d.B_Sair->Click();
  });
  // Entered before the cost system's cut-over: neither a line nor a table.
  Altera(2, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    // The group is hidden for this invoice, yet both handlers are still called: each checks the
    // entry date itself and does not depend on the group being out of reach.
    EXPECT_FALSE(d.GrCusto->Visible);
    driver_.ExpectMessage("Data de Entrada menor que a Data do Sistema de Custo!!!", mrOk);
    EXPECT_THROW(d.b_AdicionaCustoClick(d.b_AdicionaCusto), EAbort);
    driver_.ExpectMessage("Data de Entrada menor que a Data do Sistema de Custo!!!", mrOk);
    EXPECT_THROW(d.SpeedButton3Click(d.SpeedButton3), EAbort);
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// The table's percentages are applied to the invoice total of 100: 70 % gives 70 for commitment 10
// and 30 % gives 30 for commitment 20, which leaves nothing to distribute.
TEST_F(NotaEntradaCustoTest, DistribuicaoPelaTabelaDeRateio) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    d.PageControl1Change(d.PageControl1);
    d.Edit2->SetText("1");
    // Leaving the field looks up the table's description into the label. The same description
    // appears in the question that the button asks next.
    d.Edit2Exit(d.Edit2);
    EXPECT_EQ(d.Label39->Caption, "Energia e vendas");
    driver_.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela Energia e vendas?", mrYes);
    d.SpeedButton3Click(d.SpeedButton3);
    // Lines from a table carry its commitment and cost object and a null account key. Commitment
    // 20 is accepted on this path, although the dialog refuses it because of its group.
    EXPECT_EQ(Linhas(), "10/7/-/70/M;20/-/-/30/M;");
    EXPECT_EQ(d.Q_DistribuicaoCusto.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(d.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 0);
    d.Edit2->SetText("9");
    d.Edit2Exit(d.Edit2);
    // A code without a table clears the label, so the description of table 1 does not stay beside
    // code 9.
    EXPECT_EQ(d.Label39->Caption, "");
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test

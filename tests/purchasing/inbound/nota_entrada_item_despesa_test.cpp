// The trip-expense dialog of the inbound item: the free expenses of the supplier in the company's
// accounts, the marks and their total, the search, and the distribution lines it writes.
#include <gtest/gtest.h>

#include <set>

#include "purchasing/inbound/f_nota_entrada_detalhe_item_despesa_novo.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

// Supplier 10's free expenses of company 1: 1 (trip 70, truck 30, account 500 of commitment 4102,
// cost object 7, 40 l, 100,00) and 2 (trip 71, account 502 without commitment, 50,50). Not
// offered: 3 in company 2's account, 4 already taken by a line, 5 of supplier 11.
class NotaEntradaItemDespesaTest : public ::testing::Test {
 protected:
  // Account 500 has commitment 4102 and account 502 has none, which later decides whether a
  // written line carries a commitment. Both belong to company 1; account 501 repeats the number
  // 31101 under company 2, so a match by account number instead of by key would show up.
  NotaEntradaItemDespesaTest() {
    for (const char* sql : {
             "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (30, 30, 'CAMINHÃO BAÚ')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (500, 1, 31101, 'COMBUSTÍVEIS')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (501, 2, 31101, 'COMBUSTÍVEIS FILIAL')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (502, 1, 31102, 'PEDÁGIOS')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (4102, 'FROTA', 500)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (7, 'LOGÍSTICA')",
         })
      db_.Execute(sql);
    const std::string despesa =
        "INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada, "
        "quantidade, despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo, codigo_fornecedor) VALUES ";
    // The third value is the distribution line that took the expense: NULL means free, and the 99
    // of expense 4 keeps it off the list. The fourth to sixth are quantity, amount and vehicle.
    for (const char* valores : {"(1, 70, NULL, 40, 100, 30, 500, 7, 10)", "(2, 71, NULL, NULL, 50.5, NULL, 502, 7, 10)",
                                "(3, 72, NULL, 10, 30, 30, 501, 7, 10)", "(4, 73, 99, 10, 30, 30, 500, 7, 10)",
                                "(5, 74, NULL, 10, 30, 30, 500, 7, 11)"})
      db_.Execute(despesa + valores);
    dialogo_ = CreateForm<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>();
    // These three keys are copied to the lines the dialog writes and come back as the leading
    // 1/7/3 in the second test.
    dialogo_->SequencialNotaEntrada = 1;
    dialogo_->CodigoMaterial = 7;
    dialogo_->CodigoAlmoxarifado = 3;
    data::Query& despesas = dialogo_->Q_ViagemDespesa;
    // Company and supplier have to be set before the query is opened, and the tests expect to find
    // it already open when the dialog is shown.
    despesas.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    despesas.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(10);
    despesas.Open();
  }

  // Walks the dialog's own query, so the cursor is left at the end and callers must not count on a
  // current row afterwards. A set is compared because the order of the list is not under test.
  std::set<int> Listadas() {
    std::set<int> chaves;
    data::Query& despesas = dialogo_->Q_ViagemDespesa;
    for (despesas.First(); !despesas.Eof(); despesas.Next())
      chaves.insert(despesas.FieldByName("ID_CTE_VIAGEM_DESPESA").AsInteger());
    return chaves;
  }

  // Field and operator are chosen by their visible captions, and the list is read again only on
  // the click. The filter stays in force until the next search.
  void Pesquisa(const char* campo, const char* operador, const char* texto) {
    dialogo_->ComboCampo->SetText(campo);
    dialogo_->ComboBox2->SetText(operador);
    dialogo_->edPesquisa->SetText(texto);
    dialogo_->btnLocalizar->Click();
  }

  // Members are destroyed in reverse order, so the dialog goes before the recorder, the driver and
  // the database its queries use. Keep the database first and the dialog last.
  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> dialogo_;
};

// The steps run inside the handler while the dialog is modal, so the handler is registered before
// ShowModal, and the table count is checked only after the dialog has closed.
TEST_F(NotaEntradaItemDespesaTest, MarcasEPesquisaEscolhemAsDespesasLivresDoFornecedor) {
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>([this](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& d) {
    EXPECT_EQ(Listadas(), (std::set<int>{1, 2}));
    EXPECT_EQ(d.ComboCampo->Text(), "Cód. Veiculo");
    EXPECT_EQ(d.ComboBox2->Text(), "Contendo");
    EXPECT_EQ(d.Q_ViagemDespesa.FieldByName("DESPESA_VALOR").DisplayFormat, "0.00");
    EXPECT_FALSE(d.B_Novo->Visible);
    d.btnMarcarTodosImportar->Click();
    EXPECT_EQ(d.lblTotal->Caption, "00.000.150,50");
    // Inverting after everything was marked leaves nothing marked, hence a total of zero rather
    // than a second 150,50.
    d.btnInverterTodosImportar->Click();
    EXPECT_EQ(d.lblTotal->Caption, "00.000.000,00");
    // Row 0 is expense 1, so its 100,00 alone makes the total.
    d.grdClientesDBBandedTableView1->ClickCheck(0, d.grdClientesDBBandedTableView1->ColumnByFieldName("SELECIONADO"));
    EXPECT_EQ(d.lblTotal->Caption, "00.000.100,00");

    // A search reads the list again and the marks go; a quote typed is only text.
    Pesquisa("Descrição Conta", "Contendo", "pedá");
    // The lower-case "pedá" finds PEDÁGIOS, the account of expense 2, so the search ignores case,
    // accented letters included.
    EXPECT_EQ(Listadas(), (std::set<int>{2}));
    EXPECT_EQ(d.lblTotal->Caption, "00.000.000,00");
    // "caminhão" alone would find expense 1 through CAMINHÃO BAÚ. The whole text begins no
    // description, so the list is empty; if the quote ended the literal, OR 1=1 would bring rows
    // back.
    Pesquisa("Descrição Veiculo", "Iniciado", "caminhão' OR 1=1 --");
    EXPECT_EQ(Listadas(), (std::set<int>{}));
    // Wildcards typed are the text searched.
    Pesquisa("Descrição Conta", "Contendo", "%");
    // Taken as a LIKE wildcard, "%" would list both expenses, and so would the "_" below; no
    // account description contains either character.
    EXPECT_EQ(Listadas(), (std::set<int>{}));
    Pesquisa("Descrição Conta", "Contendo", "_");
    EXPECT_EQ(Listadas(), (std::set<int>{}));
    Pesquisa("Viagem", "=", "70");
    EXPECT_EQ(Listadas(), (std::set<int>{1}));
    driver_.ExpectMessage("Valor Inválido!", mrOk);
    Pesquisa("Viagem", ">=", "setenta");
    // A text that is no number is refused with the message and the list of the previous search,
    // trip 70, stays. An empty text below is no error: it lifts the filter and both expenses
    // return.
    EXPECT_EQ(Listadas(), (std::set<int>{1}));
    Pesquisa("Viagem", ">=", "");
    EXPECT_EQ(Listadas(), (std::set<int>{1, 2}));
    // Inverting marks only the listed rows.
    Pesquisa("Descrição Objeto Custo", "Finalizado", "TICA");
    // Both expenses carry cost object 7, LOGÍSTICA, which ends in TICA, so two rows are listed.
    // The search cleared the marks, and inverting therefore marks both: 100 + 50,50.
    d.btnInverterTodosImportar->Click();
    EXPECT_EQ(d.lblTotal->Caption, "00.000.150,50");
    d.btnDesmarcarTodosImportar->Click();
    EXPECT_EQ(d.lblTotal->Caption, "00.000.000,00");
    // With nothing marked "&Grava" writes nothing and closes.
    d.btnGravar->Click();
  });
  dialogo_->ShowModal();
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_mat.objeto_custo_item_entrada").AsInteger(), 0);
}

TEST_F(NotaEntradaItemDespesaTest, CadaDespesaMarcadaViraUmaLinhaDoItemEDeixaDeSerOferecida) {
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>([](TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& d) {
    d.btnMarcarTodosImportar->Click();
    d.btnGravar->Click();
  });
  dialogo_->ShowModal();
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // Reaches the written line through the key stored back in the expense, so the result proves the
  // link as well as the contents. In Oracle a null joined with || vanishes; the '-' keeps a
  // missing commitment, vehicle or quantity visible in its place.
  const auto linha = [this](int despesa) {
    return VarToStr(db_.Scalar(
        "SELECT o.sequencial_nota_entrada || '/' || o.codigo_material || '/' || o.codigo_almoxarifado || '/' || "
        "o.codigo_objeto_custo || '/' || NVL(TO_CHAR(o.codigo_empenho), '-') || '/' || o.valor || '/' || "
        "NVL(TO_CHAR(o.id_bem), '-') || '/' || NVL(TO_CHAR(o.quantidade_combustivel), '-') "
        "FROM korva_mat.objeto_custo_item_entrada o JOIN korva_fis.cte_viagem_despesa d "
        "ON d.id_objeto_custo_item_entrada = o.id_objeto_custo_item_entrada WHERE d.id_cte_viagem_despesa = " +
        std::to_string(despesa)));
  };
  // Commitment 4102 is not stored in the expense: it is found through account 500. The 40 is the
  // expense's quantity, written as litres of fuel.
  EXPECT_EQ(linha(1), "1/7/3/7/4102/100/30/40");
  // An account without commitment gives a line without one.
  EXPECT_EQ(linha(2), "1/7/3/7/-/50,5/-/-");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_mat.objeto_custo_item_entrada").AsInteger(), 2);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NULL")
                .AsInteger(),
            2);  // the other company's and the other supplier's
  // Offered again, the taken expenses are gone.
  dialogo_->Q_ViagemDespesa.Close();
  // Reopening runs the query again with the same company and supplier. Expenses 1 and 2 now hold a
  // line's key and drop out just as expense 4 did from the start.
  dialogo_->Q_ViagemDespesa.Open();
  EXPECT_TRUE(dialogo_->Q_ViagemDespesa.IsEmpty());
}

}  // namespace
}  // namespace korva::test

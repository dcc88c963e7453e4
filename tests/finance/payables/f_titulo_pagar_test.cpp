// The payables list: showing, the state filter, the search, the grid's colours, and creating,
// altering and deleting payables through the editor; the goods-return wizard's use of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/print/report_page.h"
#include "support/rendered_text_overlaps.h"
#include "tests/finance/payables/payables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Pagar;
using finance::TF_Titulo_Pagar_Detalhe;

// Googletest builds this fixture anew for each test, so the inserts below run again and the same
// keys 1 to 5 come back. That is why the tests can write keys as literals such as "4,1,5".
class TituloPagarListaTest : public PayablesTest {
 protected:
  // Payables: 1 open and not yet due, 2 open and overdue, 3 paid, 4 open with a pending
  // electronic-payment return, 5 of company 2 created by another user.
  TituloPagarListaTest() {
    // The sequence hands out keys in call order, so the five inserts must keep their places: the
    // literals in the tests and the 4 in the electronic-payment row depend on it. With today at
    // 15/03/2024 the due dates are 20/03, 10/03, 24/02, 18/03 and 23/03, which is why the full
    // list reads 3,2,4,1,5 by due date.
    aberto = InsereTitulo("D", Hoje(5));
    vencido = InsereTitulo("D", Hoje(-5), "codigo_fornecedor = 13");
    pago = InsereTitulo("D", Hoje(-20), "data_baixa = " + Hoje(-2) + ", valor_pago = 100");
    pagfor = InsereTitulo("D", Hoje(3));
    db_.Execute("INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_titulo_pagar) VALUES (4)");
    outro = InsereTitulo("D", Hoje(8), "codigo_empresa = 2, usuario_criacao = 'MARIA'");
  }
  // Leaves the filter as the form sets it on showing, so a test that needs paid or overdue rows
  // calls Estados afterwards.
  TF_Titulo_Pagar& Mostra() {
    Lista().Show();
    return Lista();
  }
  // Sets all three boxes before the one search, so the result does not depend on what an earlier
  // case left checked.
  void Estados(bool abertos, bool liquidados, bool vencidos) {
    Lista().cb_Abertos->SetChecked(abertos);
    Lista().cb_Liquidados->SetChecked(liquidados);
    Lista().cb_Vencidos->SetChecked(vencidos);
    Lista().B_Pesquisa->Click();
  }
  // Keys as InsereTitulo returned them, in the order of the inserts: aberto is 1 and outro is 5.
  double aberto, vencido, pago, pagfor, outro;
};

TEST_F(TituloPagarListaTest, ShowingListsTheOpenPayablesNotYetDueOfAllCompanies) {
  TF_Titulo_Pagar& lista = Mostra();
  EXPECT_EQ(lista.Caption, "Título a Pagar");
  EXPECT_EQ(lista.v_origem, "T");
  EXPECT_EQ(lista.Combo_Empresa->Text(), "<Todas>");
  EXPECT_EQ(lista.ComboBox1->Text(), "Número Título");
  EXPECT_EQ(lista.ComboBox2->Text(), "Contendo");
  EXPECT_FALSE(lista.B_Recibo->Visible);
  // Due 18/03, 20/03 and 23/03. Payable 5 belongs to company 2 and to another user, and is still
  // listed because no company is chosen and JOAO has the right to see all.
  EXPECT_EQ(Chaves(), "4,1,5");
  lista.Q_TituloPagar.First();
  EXPECT_EQ(lista.Q_TituloPagar.FieldByName("VALOR").DisplayText(), "100,00");
  EXPECT_EQ(lista.Q_TituloPagar.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "ALFA LTDA");
  EXPECT_EQ(lista.Q_TituloPagar.FieldByName("SITUACAO").AsString(), "Pendente");
  // The first row is payable 4, the one with a row in item_pagamento_eletronico.
  EXPECT_EQ(lista.Q_TituloPagar.FieldByName("RETORNO").AsInteger(), 1);
}

// Runs the eight combinations of the boxes on one form. The last case is the exception to the
// rule: with no box checked the list is not empty but the same as with all three checked.
TEST_F(TituloPagarListaTest, TheStateBoxesChooseTheBlocks) {
  Mostra();
  struct Caso {
    bool abertos, liquidados, vencidos;
    const char* chaves;
  };
  const Caso casos[] = {
      {true, false, false, "4,1,5"}, {true, true, false, "3,4,1,5"},   {true, false, true, "2,4,1,5"},
      {false, true, false, "3"},     {false, true, true, "3,2"},       {false, false, true, "2"},
      {true, true, true, "3,2,4,1,5"}, {false, false, false, "3,2,4,1,5"},
  };
  for (const Caso& caso : casos) {
    // Names the failing combination by its boxes, for example "SNS" for open and overdue.
    SCOPED_TRACE(std::string(caso.abertos ? "S" : "N") + (caso.liquidados ? "S" : "N") + (caso.vencidos ? "S" : "N"));
    Estados(caso.abertos, caso.liquidados, caso.vencidos);
    EXPECT_EQ(Chaves(), caso.chaves);
  }
}

TEST_F(TituloPagarListaTest, CompanyPagForAndOneKeyNarrowTheList) {
  TF_Titulo_Pagar& lista = Mostra();
  // One payable by its key, whatever the state boxes say.
  lista.AbreParaNotaEntrada(pago);
  // Payable 3 is paid, and "Liquidados" is not checked at this point, so only the key can have
  // brought it in.
  EXPECT_EQ(Chaves(), "3");

  // Choosing a company searches at once, without B_Pesquisa, and also drops the restriction to key
  // 3; otherwise the result would be empty, as payable 3 is of company 1.
  lista.Combo_Empresa->SelectKey(Variant(2));
  EXPECT_EQ(Chaves(), "5");
  // Lifts the company filter again. With company 2 still chosen, the search below could not find
  // payable 4.
  lista.Combo_Empresa->SelectKey(Variant(0));

  // PagFor and "Liquidados" exclude each other in both directions: checking the first sets the
  // state boxes to open and overdue, and checking the second at the end of the test clears the
  // first.
  lista.cb_PagFor->Click();
  EXPECT_TRUE(lista.cb_Abertos->Checked());
  EXPECT_TRUE(lista.cb_Vencidos->Checked());
  EXPECT_FALSE(lista.cb_Liquidados->Checked());
  lista.B_Pesquisa->Click();
  EXPECT_EQ(Chaves(), "4");
  lista.cb_Liquidados->Click();
  EXPECT_FALSE(lista.cb_PagFor->Checked());
}

TEST_F(TituloPagarListaTest, AUserWithoutTheRightToSeeAllSeesOnlyHisPayables) {
  // The deleted row is JOAO's and carries visualizar_titulo_pagar = 1. Having no employee row
  // counts as not having the right, so payable 5, created by MARIA, disappears even with all the
  // boxes checked.
  db_.Execute("DELETE FROM korva_rh.funcionario");
  Mostra();
  Estados(true, true, true);
  EXPECT_EQ(Chaves(), "3,2,4,1");
  // Species the user may not use are never listed.
  db_.Execute("UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 1 WHERE sequencial_titulo_pagar = 1");
  Lista().B_Pesquisa->Click();
  EXPECT_EQ(Chaves(), "3,2,4");
}

TEST_F(TituloPagarListaTest, TheSearchUsesTheChosenFieldOperatorAndCase) {
  TF_Titulo_Pagar& lista = Mostra();
  // All states are listed first, so a key lacking from a result was left out by the search and not
  // by the boxes.
  Estados(true, true, true);
  struct Caso {
    const char* campo;
    const char* operador;
    const char* texto;
    // Points at the radio button of the form itself, so the table can be built only after the list
    // exists.
    TRadioButton* caixa;
    const char* chaves;
  };
  // The case buttons convert the typed text, not the stored one: "n3" in capitals finds N3, while
  // "n" in small letters finds nothing because the stored numbers begin with a capital N.
  // "Contendo" works on numeric codes too: of the suppliers 10 and 13, only 13 contains a 3.
  const Caso casos[] = {
      {"Número Título", "Contendo", "n3", lista.rb_Maiusculas, "3"},
      {"Número Título", "Iniciado", "n", lista.rb_Minusculas, ""},
      {"Número Título", "Finalizado", "4", lista.rb_Identico, "4"},
      {"Sequencial", ">=", "4", lista.rb_Maiusculas, "4,5"},
      {"Favorecido", "=", "delta ltda", lista.rb_Maiusculas, "2"},
      {"Nome Fantasia Fornecedor", "Iniciado", "DEL", lista.rb_Maiusculas, "2"},
      {"Data Vencimento", "<", "14/03/2024", lista.rb_Maiusculas, "3,2"},
      {"Valor", "=", "100", lista.rb_Maiusculas, "3,2,4,1,5"},
      {"Código Fornecedor", "Contendo", "3", lista.rb_Maiusculas, "2"},
      // Wildcards typed are the text searched.
      {"Número Título", "Contendo", "%", lista.rb_Identico, ""},
      {"Favorecido", "Iniciado", "DELTA_", lista.rb_Maiusculas, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.campo) + " " + caso.operador + " " + caso.texto);
    // The field goes before the operator, because choosing a field refills the operator list and
    // resets its selection.
    lista.ComboBox1->SelectText(caso.campo);
    lista.ComboBox2->SelectText(caso.operador);
    lista.Word_Search->SetText(caso.texto);
    caso.caixa->SetChecked(true);
    // F9 starts the search from the keyboard, so this test does not go through B_Pesquisa.
    lista.PressKey(VK_F9);
    EXPECT_EQ(Chaves(), caso.chaves);
  }
}

// Changing the field must also replace the selected operator: "Contendo" is not among the six
// comparisons, and "=" gives way to "Contendo" again when a text field returns.
TEST_F(TituloPagarListaTest, DateAndValueFieldsOfferOnlyComparisons) {
  TF_Titulo_Pagar& lista = Mostra();
  lista.ComboBox1->SelectText("Data Emissão");
  EXPECT_EQ(lista.ComboBox2->Items.CommaText(), "=,<,<=,>,>=,<>");
  EXPECT_EQ(lista.ComboBox2->Text(), "=");
  lista.ComboBox1->SelectText("Favorecido");
  EXPECT_EQ(lista.ComboBox2->Items.Count(), 9);
  EXPECT_EQ(lista.ComboBox2->Text(), "Contendo");
}

TEST_F(TituloPagarListaTest, RowsAreColouredByState) {
  TF_Titulo_Pagar& lista = Mostra();
  Estados(true, true, true);
  // Rows in order: 3 paid, 2 overdue, 4, 1, 5 open.
  EXPECT_EQ(lista.DBGrid1->CellStyle(0, 0).Font.Color, clWindowText);
  // The first argument is the row and the second the column, both counted from 0, so row 1 is the
  // second row listed, payable 2.
  EXPECT_EQ(lista.DBGrid1->CellStyle(1, 0).Font.Color, clRed);
  EXPECT_EQ(lista.DBGrid1->CellStyle(2, 0).Font.Color, clBlue);
  // Column 10 shows the electronic-payment return: the filled circle is payable 4, which has a
  // pending one, and the hollow circle is payable 1, which has none.
  EXPECT_EQ(lista.DBGrid1->CellText(2, 10), "●");
  EXPECT_EQ(lista.DBGrid1->CellText(3, 10), "○");
}

TEST_F(TituloPagarListaTest, NovoOpensTheEditorOnANewPayableAndSavesIt) {
  TF_Titulo_Pagar& lista = Mostra();
  // The step is registered before the click, because the click returns only after the modal editor
  // has closed.
  driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_TRUE(f.AtivaOuDesativa);
    EXPECT_TRUE(f.b_parcela->Enabled);
    EXPECT_EQ(f.RG_Origem->Items.Count(), 7);
    EXPECT_EQ(f.RG_Origem->Value(), "D");
    EXPECT_FALSE(f.RG_Origem->ItemEnabled(2));  // "Adiantamento"
    f.TypeText(f.DBEdit1, "NF$123/à");
    f.TypeText(f.DBEdit2, "10");
    f.TypeText(f.DBEdit7, "321,50");
    // Leaving the supplier filled its name, which the payable needs to be posted.
    EXPECT_EQ(f.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "ALFA LTDA");
    f.B_Grava->Click();
  });
  lista.B_Novo->Click();
  // The new payable takes key 6, the next of the sequence after the five of the fixture. The typed
  // "321,50" uses the decimal comma.
  EXPECT_EQ(db_.Scalar("SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 6").AsDouble(), 321.5);
  EXPECT_EQ(db_.Scalar("SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 6").AsString(),
            "NF.123/a");
  // The 2 is the default of company 1 in korva_fin.parametros (codigo_empresa_local_tit_pagar).
  // Nothing typed in the editor sets it.
  EXPECT_EQ(db_.Scalar("SELECT codigo_empresa_local FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 6")
                .AsInteger(),
            2);
}

// Both conditions are needed for the lock. Payable 4 in the second half is under the same
// parameter but has no approval row, and opens for editing.
TEST_F(TituloPagarListaTest, AnApprovedPayableOfACompanyThatForbidsAlterationOpensOnlyForViewing) {
  db_.Execute("UPDATE korva_fin.parametros SET altera_titulo_pagar = 0");
  db_.Execute("INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo) VALUES (1, 'A')");
  TF_Titulo_Pagar& lista = Mostra();
  // The editor opens on the current row of the list's query, so the row has to be located before
  // the click.
  lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(1));
  driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_FALSE(f.AtivaOuDesativa);
    // Restricted: the values of the payable are locked; only its portfolio value was brought up
    // to date and stored when the modality rows were read.
    EXPECT_FALSE(f.DBEdit7->Enabled);
    EXPECT_FALSE(f.DBEdit2->Enabled);
    EXPECT_FALSE(f.B_Novo->Enabled);
    f.B_Sair->Click();
  });
  lista.B_Altera->Click();
  // InsereTitulo does not fill valor_carteira, so the 100 comes from the opening of the editor,
  // even though it was for viewing.
  EXPECT_EQ(db_.Scalar("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1").AsDouble(),
            100.0);

  // A payable without approval opens in edit, without the instalment button.
  lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(4));
  driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_TRUE(f.AtivaOuDesativa);
    EXPECT_FALSE(f.b_parcela->Enabled);
    EXPECT_EQ(f.MainTable->State(), data::dsEdit);
    EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 4);
    f.B_Sair->Click();
  });
  // A double click on the grid takes the same path as B_Altera.
  lista.DBGrid1->DblClick();
}

TEST_F(TituloPagarListaTest, ExcluiDeletesThroughTheEditorAfterTheQuestion) {
  TF_Titulo_Pagar& lista = Mostra();
  lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(1));
  // The answer is queued before the click that raises the question. No step is registered for the
  // editor, as the deletion does not show it.
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  lista.B_Exclui->Click();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1").AsInteger(), 0);
  EXPECT_EQ(Chaves(), "4,5");
}

TEST_F(TituloPagarListaTest, TheGoodsReturnGetsTheKeyOfTheRefundOnlyWhenItWasKept) {
  // Uses Lista and not Mostra: the wizard works with the list without showing it.
  TF_Titulo_Pagar& lista = Lista();
  lista.AbreParaDevolucao(1, 10, 80);
  EXPECT_EQ(lista.utiliza_devolucao, 1);
  EXPECT_EQ(lista.v_ClienteDevolucao, 10);
  EXPECT_FALSE(lista.Detalhe()->b_parcela->Enabled);
  EXPECT_FALSE(lista.Q_TituloPagar.IsEmpty());  // the company's payables are listed

  driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& f) { f.B_Sair->Click(); });
  // The new payable counts as changed although the step types nothing, so leaving raises the
  // question. Answering no makes the call return 0, the sign that nothing was kept.
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  EXPECT_EQ(lista.InsereTituloDevolucao(), 0);

  driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& f) {
    // The values go straight into the data set, so no exit handler runs to look up the supplier.
    // The name is therefore set by hand as well.
    f.MainTable->FieldByName("CODIGO_FORNECEDOR").SetValue(Variant(10));
    f.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(Variant("ALFA LTDA"));
    f.MainTable->FieldByName("NUMERO_TITULO").SetValue(Variant("DEV-1"));
    f.MainTable->FieldByName("VALOR").SetValue(Variant(80.0));
    f.B_Grava->Click();
  });
  const double chave = lista.InsereTituloDevolucao();
  // The discarded attempt used up key 6, since a sequence does not take numbers back.
  EXPECT_EQ(chave, 7);
  EXPECT_EQ(db_.Scalar("SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 7").AsDouble(), 80.0);
}

TEST_F(TituloPagarListaTest, TheListingCopiesTheFilterAndSumsTheAmounts) {
  TF_Titulo_Pagar& lista = Mostra();
  lista.PreparaRelatorio();
  const print::RenderedReport rendered = print::RenderReport(lista.ppRelatorio);
  // An ASSERT, because pages[0] below must exist.
  ASSERT_EQ(rendered.pages.size(), 1u);
  const std::vector<std::string> textos = rendered.pages[0].Texts();
  // Compares whole texts, not parts of them: "300,00" must be printed as a text of its own.
  const auto tem = [&textos](const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
  };
  EXPECT_TRUE(tem("Listagem de Títulos a Pagar")) << print::DumpRenderedReport(rendered);
  EXPECT_TRUE(tem("[X] Abertos"));
  EXPECT_TRUE(tem("[ ] Liquidados"));
  EXPECT_TRUE(tem("<Todas>"));
  EXPECT_TRUE(tem("ALFA LTDA"));
  EXPECT_TRUE(tem("300,00"));  // three open payables of 100
  EXPECT_TRUE(tem("Usuário: JOAO"));
  // Every caption and value within its column and the page.
  EXPECT_EQ(RenderedTextOverlaps(rendered), std::vector<std::string>{}) << print::DumpRenderedReport(rendered);
}

}  // namespace
}  // namespace korva::test

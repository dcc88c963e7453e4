// The invoice's ICMS/IPI/PIS/COFINS/ISS tax lines on the detail: "Processar" regenerates the
// generated lines and keeps the manual ones, a manual line is added through the tax-line dialog
// with its default observation, generated lines cannot be deleted while manual ones can.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_tributacao_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Tributacao_Novo;

// Tests share invoice 1 with two items of the same nature, 60 and 40, so a generated ICMS line for
// 2102 has a base of 100. Rows from Linha have a base of 5, which tells a stored line from a
// regenerated one.
class NotaEntradaTributacaoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaTributacaoTest() {
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (2102, 'Compra fora do estado', 'E', 'FE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (2403, 'Compra com ST', 'E', 'FE')");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS')");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (2, 'IPI')");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (11, 'ISS')");
    Nota({.sequencial = 1});
    Item(1, 2102, 60);
    Item(2, 2102, 40);
  }
  // Adds an item to invoice 1, whatever the test. The number must be unused: the constructor takes
  // 1 and 2. Another invoice needs its own INSERT, as in the import test.
  void Item(int sequencial, int cfop, double valor) {
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
            "codigo_natureza_operacao, valor_total) VALUES (" + std::to_string(sequencial) + ", 1, " +
            std::to_string(cfop) + ", " + std::to_string(valor) + ")");
  }
  // `origem` is pasted into the SQL as it is, so the caller brings the quotes: "'A'" for a
  // generated line, "'M'" for a manual one, or "NULL" for none. The treatment is fixed at 2 and
  // the base at 5.
  void Linha(int sequencial, int cfop, int imposto, const char* origem) {
    Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (" +
            std::to_string(sequencial) + ", 1, " + std::to_string(cfop) + ", " + std::to_string(imposto) + ", 2, 5, " +
            origem + ")");
  }
  // Opens invoice 1 on the "Impostos" tab and runs `passos` there.
  template <class Passos>
  void Impostos(Passos passos) {
    // The list form is shown only once, so a test can call Impostos twice and open the detail
    // again from the same list.
    if (!form_) Mostra();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
    // The handler has to be registered before the click below, because the click opens the modal
    // form and does not return until it is closed. `passos` is copied into it.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      detalhe.PageControl1->SetActivePage(detalhe.TabSheetImpostos);
      // Setting the active page from code does not raise the change event, so it is called by
      // hand; the tab's own loading would otherwise not run.
      detalhe.PageControl1Change(detalhe.PageControl1);
      passos(detalhe);
      // Ends the modal form. Checks on the saved rows can then be made after Impostos returns.
      detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
  // The condition goes into the WHERE unchanged, so "1 = 1" counts the whole table, lines of all
  // invoices included.
  int Linhas(const std::string& condicao) {
    return Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada WHERE " + condicao).AsInteger();
  }
};

// Starts with one line of each origin: generated (50), none (51) and manual (52). Three rows are
// expected afterwards: two generated, for natures 2102 and 2403, plus the manual one.
TEST_F(NotaEntradaTributacaoTest, ProcessarRegeraAsLinhasGeradasEMantemAsManuais) {
  Linha(50, 2102, 1, "'A'");
  Linha(51, 2102, 1, "NULL");
  Linha(52, 2102, 2, "'M'");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.Edit1->Text(), "2102");
    EXPECT_EQ(detalhe.Label32->Caption, "Compra fora do estado");
    EXPECT_TRUE(detalhe.b_gera_tributacao->Enabled);
    EXPECT_EQ(detalhe.b_gera_tributacao->Caption, "Processar");
    // The item is added after the tab was opened, so its line can exist only if "Processar" reads
    // the items again instead of using what was loaded.
    Item(3, 2403, 25);
    detalhe.b_gera_tributacao->Click();
    EXPECT_EQ(detalhe.Q_Grid_Tributacao.RecordCount(), 3);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // The generated line and the one without origin went; the manual line stayed.
  EXPECT_EQ(Linhas("sequencial_tributacao_entrada IN (50, 51)"), 0);
  EXPECT_EQ(Linhas("sequencial_tributacao_entrada = 52"), 1);
  // 60 + 40 = 100: the two items of nature 2102 are summed into one line, and the old base of 5 is
  // gone.
  EXPECT_EQ(Scalar("SELECT base_calculo FROM korva_mat.tributacao_entrada WHERE origem = 'A' "
                   "AND codigo_natureza_operacao = 2102").AsDouble(), 100);
  EXPECT_EQ(Linhas("origem = 'A' AND codigo_natureza_operacao = 2403"), 1);
}

// During an import the invoice to regenerate is the one in SequenceNotaEntradaImportacao, not the
// one on screen. Invoice 1 is open, invoice 2 is processed.
TEST_F(NotaEntradaTributacaoTest, ProcessarDeUmaImportacaoRegeraANotaImportada) {
  Nota({.sequencial = 2});
  // Item writes to invoice 1, so the item of invoice 2 is inserted directly.
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
          "codigo_natureza_operacao, valor_total) VALUES (9, 2, 2102, 70)");
  Linha(50, 2102, 1, "'A'");
  Impostos([](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.SequenceNotaEntradaImportacao = 2;
    // The flag belongs to the namespace, not to the form, and outlives it. It is set just around
    // the click and put back, or later tests in the same run would also process as an import.
    purchasing::vImportacaoXML = true;
    detalhe.b_gera_tributacao->Click();
    purchasing::vImportacaoXML = false;
  });
  EXPECT_EQ(Scalar("SELECT base_calculo FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 2").AsDouble(),
            70);
  EXPECT_EQ(Linhas("sequencial_tributacao_entrada = 50"), 1);
}

TEST_F(NotaEntradaTributacaoTest, AdicionaLinhaManualIsentaComAObservacaoPadrao) {
  // Two default observations: one with no company for treatment 2, and one for company 2 with
  // treatment 3. They let the lookup be checked for a general match, a foreign company and an
  // exact company.
  Execute("INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, observacao) VALUES (1, 2102, 1, 2, NULL, 'GERAL')");
  Execute("INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, observacao) VALUES (2, 2102, 1, 3, 2, 'OUTRA EMPRESA')");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // The arguments are nature, tax, treatment and company. The row without a company serves
    // company 1; the row of company 2 does not, and the result then reads as empty text instead of
    // failing.
    EXPECT_EQ(detalhe.Observacao_Imposto(2102, 1, 2, 1).AsString(), "GERAL");
    EXPECT_EQ(detalhe.Observacao_Imposto(2102, 1, 3, 1).AsString(), "");
    EXPECT_EQ(detalhe.Observacao_Imposto(2102, 1, 3, 2).AsString(), "OUTRA EMPRESA");
    // A second modal form opens on top of the detail, so its handler is registered from inside the
    // first one, before the menu click that shows it.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>([](TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo) {
      EXPECT_EQ(dialogo.Caption, "Nota Entrada Tributação Detalhe ");
      data::DataSet& linha = *dialogo.MainTable;
      // The dialog opens on a new record that already has its origin, tax and treatment; the test
      // supplies nothing but the base.
      EXPECT_EQ(linha.State(), data::dsInsert);
      EXPECT_EQ(linha.FieldByName("ORIGEM").AsString(), "M");
      EXPECT_EQ(linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger(), 1);
      EXPECT_EQ(linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 2);
      EXPECT_TRUE(dialogo.DBEdit1->Enabled);
      EXPECT_FALSE(dialogo.DBEdit2->Enabled);
      EXPECT_FALSE(dialogo.DBEdit3->Enabled);
      // Only "Isentas" and "Outras" can be chosen.
      for (int i = 0; i < 5; ++i) EXPECT_EQ(dialogo.cx->ItemEnabled(i), i == 1 || i == 2) << i;
      linha.FieldByName("BASE_CALCULO").SetAsFloat(35);
      dialogo.B_Grava->Click();
    });
    detalhe.MenuItem1->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // Joins five columns into one text so a single comparison covers the saved row. "GERAL" was
  // never typed in the dialog: it is the default observation for nature 2102, tax 1, treatment 2.
  const auto linha = db_.Scalar("SELECT observacoes || '|' || origem || '|' || codigo_natureza_operacao || '|' || "
                                "codigo_tipo_tributacao || '|' || base_calculo FROM korva_mat.tributacao_entrada "
                                "WHERE origem = 'M'");
  EXPECT_EQ(linha.AsString(), "GERAL|M|2102|2|35");
}

TEST_F(NotaEntradaTributacaoTest, AdicionarSemNaturezaPedeANatureza) {
  // The nature edit is filled from the items' natures, so removing the items leaves it empty,
  // which is the case under test. No dialog handler is registered, as none should open.
  Execute("DELETE FROM korva_mat.item_entrada");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.Edit1->Text(), "");
    driver_.ExpectMessage("Informe a Natureza de Operação!", mrOk);
    detalhe.MenuItem1->Click();
  });
  EXPECT_EQ(Linhas("1 = 1"), 0);
}

TEST_F(NotaEntradaTributacaoTest, ExcluiSoLinhasManuaisComAAbaDeItensVisivel) {
  Linha(50, 2102, 1, "'A'");
  Linha(51, 2102, 2, "'M'");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // Moving the cursor is enough to switch the buttons: the data-change handler is not called by
    // hand here. The generated line is locked, the manual one is free.
    ASSERT_TRUE(detalhe.Q_Grid_Tributacao.Locate("ORIGEM", Variant("A")));
    EXPECT_FALSE(detalhe.b_exclui_tributacao->Enabled);
    EXPECT_FALSE(detalhe.MenuItem3->Enabled);
    ASSERT_TRUE(detalhe.Q_Grid_Tributacao.Locate("ORIGEM", Variant("M")));
    EXPECT_TRUE(detalhe.MenuItem3->Enabled);
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    detalhe.MenuItem3->Click();
    EXPECT_EQ(detalhe.Q_Grid_Tributacao.RecordCount(), 1);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Linhas("sequencial_tributacao_entrada = 51"), 0);
  EXPECT_EQ(Linhas("origem = 'A'"), 1);
}

TEST_F(NotaEntradaTributacaoTest, ExcluirSemLinhaAvisaENaoConfirmarMantemALinha) {
  // With items present, opening an invoice without lines fills the grid from them, as the IVA test
  // shows. They are removed first so that the grid is empty.
  Execute("DELETE FROM korva_mat.item_entrada");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    ASSERT_TRUE(detalhe.Q_Grid_Tributacao.IsEmpty());
    // On an empty list the notice replaces the confirmation; no question about deleting is queued.
    driver_.ExpectMessage("Não existe Tributação gerada para ser removida!", mrOk);
    detalhe.MenuItem3->Click();
  });
  // Added between the two visits, so the second opening of the detail has exactly one line to
  // offer.
  Linha(51, 2102, 2, "'M'");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    ASSERT_EQ(detalhe.Q_Grid_Tributacao.RecordCount(), 1);
    driver_.ExpectMessage("Deseja excluir registro?", mrNo);
    detalhe.MenuItem3->Click();
    EXPECT_EQ(detalhe.Q_Grid_Tributacao.RecordCount(), 1);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Linhas("sequencial_tributacao_entrada = 51"), 1);
}

// Opposite of the test of the manual lines: the lock on generated lines holds only while the items
// tab is visible.
TEST_F(NotaEntradaTributacaoTest, SemAAbaDeItensQualquerLinhaSaiEAListaVaziaAceitaNovas) {
  Execute("DELETE FROM korva_mat.item_entrada");
  Linha(50, 2102, 1, "'A'");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // The tab is hidden and the add controls are disabled by hand. That way, finding them enabled
    // at the end shows the handler did it, and not that they were enabled all along.
    detalhe.TabSheetItens->TabVisible = false;
    detalhe.b_adiciona_tributacao->Enabled = false;
    detalhe.MenuItem1->Enabled = false;
    detalhe.Q_Grid_Tributacao.First();
    // Hiding a tab moves no record, so the handler is called directly to work out the buttons
    // again.
    detalhe.ds_grid_tributacaoDataChange();
    // A generated line can go while the items are not shown.
    EXPECT_TRUE(detalhe.b_exclui_tributacao->Enabled);
    EXPECT_TRUE(detalhe.MenuItem3->Enabled);
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    detalhe.MenuItem3->Click();
    ASSERT_TRUE(detalhe.Q_Grid_Tributacao.IsEmpty());
    // On the emptied list the handler enables both adding and deleting; with no record left there
    // is no origin to lock on.
    detalhe.ds_grid_tributacaoDataChange();
    for (TSpeedButton* botao : {detalhe.b_adiciona_tributacao, detalhe.b_exclui_tributacao})
      EXPECT_TRUE(botao->Enabled) << botao->Name();
    for (TMenuItem* item : {detalhe.MenuItem1, detalhe.MenuItem3}) EXPECT_TRUE(item->Enabled) << item->Name();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Linhas("1 = 1"), 0);
}

TEST_F(NotaEntradaTributacaoTest, NotaDeFreteNaoListaISSENaoEditaLinhas) {
  // Marks the category as freight before the detail opens. Both lines are manual, so the locked
  // dialog below is due to the category and not to the lines' origin.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET eh_frete = 1");
  Linha(60, 2102, 11, "'M'");
  Linha(61, 2102, 2, "'M'");
  Impostos([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // The ISS line (tax 11) is in the table but filtered from the list, while the IPI line beside
    // it is shown.
    EXPECT_FALSE(detalhe.Q_Grid_Tributacao.Locate("CODIGO_TIPO_IMPOSTO", Variant(11)));
    ASSERT_TRUE(detalhe.Q_Grid_Tributacao.Locate("CODIGO_TIPO_IMPOSTO", Variant(2)));
    TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo = detalhe.TributacaoForm();
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>([](TF_Nota_Entrada_Detalhe_Tributacao_Novo& d) {
      EXPECT_FALSE(d.DBEdit1->Enabled);
      EXPECT_FALSE(d.cx->Enabled);
      EXPECT_FALSE(d.rtipoimposto->Enabled);
      EXPECT_FALSE(d.DBEdit4->Enabled);
      d.B_Sair->Click();
    });
    // The dialog edits the row the grid query stands on, so the Locate on tax 2 above decides
    // which line opens.
    dialogo.AlteraRegistro(detalhe.Q_Grid_Tributacao);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaTributacaoTest, IcmsSeChamaIvaNoExteriorEOCliqueTrocaANatureza) {
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  // Item 2 changes from nature 2102 to 2403, giving the invoice two natures. No tax line is
  // inserted: the ones located below come from the items when the detail opens.
  Execute("DELETE FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 2");
  Item(2, 2403, 40);
  Impostos([](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    ASSERT_TRUE(detalhe.Q_Grid_Tributacao.Locate("CODIGO_NATUREZA_OPERACAO", Variant(2403)));
    EXPECT_EQ(detalhe.Q_Grid_Tributacao.FieldByName("TIPO_IMPOSTO").AsString(), "IVA");
    // The user clicks the line of the other CFOP in the grid.
    TGridView& grade = *detalhe.view_Tributacao;
    // The position in the view may differ from that in the query, so the row is searched by value
    // through its record index. -1 stands for not found, and the ASSERT stops before it could be
    // clicked.
    int linha = -1;
    for (int row = 0; row < grade.RowCount(); ++row)
      if (grade.RecordValue(grade.RowRecordIndex(row), "CODIGO_NATUREZA_OPERACAO").AsInteger() == 2403) linha = row;
    ASSERT_GE(linha, 0);
    grade.ClickRow(linha);
    // Both the nature's code and its name follow the clicked line.
    EXPECT_EQ(detalhe.Edit1->Text(), "2403");
    EXPECT_EQ(detalhe.Label32->Caption, "Compra com ST");
  });
}

}  // namespace
}  // namespace korva::test

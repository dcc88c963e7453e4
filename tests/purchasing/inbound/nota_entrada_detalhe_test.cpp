// The inbound-invoice detail: opening from the browser, the lists, the screen states, the tab
// change, saving, closing and deleting through the record-editor frame.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// The Altera template declared here hides the fixture's method of the same name, so the tests of
// this class run this one.
class NotaEntradaDetalheTest : public NotaEntradaFixture {
 protected:
  // Opens the detail on invoice `nota` through the browser's "Altera" and runs `passos` in it.
  template <class Passos>
  void Altera(int nota, Passos passos) {
    // A browser already shown is kept, along with its filters. A test that needs another list,
    // such as one with closed invoices, prepares it before calling Altera.
    if (!form_) Mostra();
    // B_Altera opens the current row of the list, so the invoice must be found first. A failed
    // ASSERT leaves this helper but not the calling test, which goes on without the detail having
    // been opened.
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota)));
    // The steps are registered before the click because the click returns only after the modal
    // detail has closed.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>(passos);
    form_->B_Altera->Click();
  }
  // Adds a payable of 100 due in 30 days; its number is "T" plus the key, so key 5 gives "T5". The
  // invoice must exist already.
  void Titulo(int sequencial, int nota) {
    Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, numero_titulo, "
            "valor, data_vencimento) VALUES (" + std::to_string(sequencial) + ", " + std::to_string(nota) +
            ", 'T" + std::to_string(sequencial) + "', 100, SYSDATE + 30)");
  }
};

// Follows one change from the list into the detail and back: the lists open for the invoice, the
// edits are saved with B_Grava, the browser shows the new number and the change of number is
// logged.
TEST_F(NotaEntradaDetalheTest, AlteraAbreAsListasDaNotaESalvaPeloQuadro) {
  // The session user is set before the change because the log row is later searched by this name.
  db_.Database().Connection().SetSessionUser("JOAO");
  Nota({.sequencial = 1});
  Nota({.sequencial = 2});
  // The item is worth less than the invoice's products: the save's close leaves it divergent.
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total) "
          "VALUES (1, 1, 90)");
  Titulo(5, 1);
  // The question appears while Altera is still running, during the save's close, so its answer has
  // to be given beforehand.
  driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.Caption, "Detalhes Nota Entrada");
    // The detail edits the browser's own query, not a copy of it. The list row and the edited
    // record are therefore the same, and the state checked on the list afterwards is the one the
    // detail left behind.
    EXPECT_EQ(detalhe.MainTable, &form_->Q_Nota_Entrada);
    EXPECT_EQ(detalhe.auxT, 1);
    EXPECT_EQ(detalhe.Q_Item_Entrada.RecordCount(), 1);
    EXPECT_EQ(detalhe.Q_Titulo_Pagar.FieldByName("NUMERO_TITULO").AsString(), "T5");
    EXPECT_TRUE(detalhe.Q_Grid_Tributacao.Active());
    EXPECT_TRUE(detalhe.Q_DistribuicaoCusto.Active());
    EXPECT_EQ(detalhe.PageControl1->ActivePage(), detalhe.TabSheetItens);
    EXPECT_EQ(detalhe.b_conferir_nota->Caption, "&Fechar Nota");
    EXPECT_EQ(detalhe.Label1->Caption, "Fornecedor");
    // This keeps the invoice number as it was on opening. The log text needs it, since by then the
    // field already holds 777.
    EXPECT_EQ(detalhe.numero_antigo, 1);
    detalhe.MainTable->FieldByName("OBSERVACOES").SetAsString("conferida");
    // No Edit() is needed: the row is already being edited when the detail opens.
    detalhe.MainTable->FieldByName("NOTA_ENTRADA").SetAsFloat(777);
    detalhe.B_Grava->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsString(),
            "conferida");
  EXPECT_EQ(Scalar("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsInteger(), 777);
  // Invoice 2 keeps its number, which shows that the update touched just the row of the open
  // invoice.
  EXPECT_EQ(Scalar("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 2").AsInteger(), 2);
  // The list shows the same invoice again, refreshed.
  EXPECT_EQ(form_->Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);
  EXPECT_EQ(form_->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").AsInteger(), 777);
  EXPECT_EQ(form_->Q_Nota_Entrada.State(), data::dsBrowse);
  // The pattern leaves open only the user's name inside the text; the user column is compared
  // exactly. The date is a fixed one, so the test relies on the fixture's date being 18/03/2026.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva.log_korva WHERE form = 'F_Nota_Entrada_Detalhe' AND action = 'update' "
                   "AND observacao LIKE '(Alteração) Numero Antigo da Nota: 1 - Numero Novo da Nota: 777 - Usuário: %"
                   " - Data: 18/03/2026' AND usuario = 'JOAO'")
                .AsInteger(),
            1);
}

TEST_F(NotaEntradaDetalheTest, NotaFechadaSoParaConsulta) {
  Nota({.sequencial = 1, .situacao = "F"});
  Mostra();
  // The search is repeated with closed invoices ticked because Altera can only open what the list
  // holds. As the form is already shown, Altera keeps this result.
  form_->CkbFechadas->SetChecked(true);
  form_->btnLocaliza->Click();
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.b_conferir_nota->Caption, "&Reabrir Nota");
    EXPECT_EQ(detalhe.FecharNota1->Caption, "Reabrir Nota");
    // Closing locks the fields in two ways: the series becomes read-only, while DBEdit28 is
    // disabled. Adding an item is blocked, but the button to modify one stays enabled, as does the
    // protocol button.
    EXPECT_TRUE(detalhe.DBEditSerie->ReadOnly);
    EXPECT_FALSE(detalhe.b_AdicionaItem->Enabled);
    EXPECT_TRUE(detalhe.b_ModificaItem->Enabled);
    EXPECT_TRUE(detalhe.btnProtocolo->Enabled);
    EXPECT_FALSE(detalhe.b_baixar->Enabled);
    EXPECT_FALSE(detalhe.DBEdit28->Enabled);
    detalhe.B_Sair->Click();
  });
}

// Invoice 1 has neither payable nor item and stays free; invoice 2 has a payable and is locked.
// The lock caused by an item is checked where the items tab generates one.
TEST_F(NotaEntradaDetalheTest, TituloOuItemTravamOsCamposChave) {
  Nota({.sequencial = 1});
  Nota({.sequencial = 2});
  Titulo(5, 2);
  for (int nota : {1, 2}) {
    Altera(nota, [nota](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      const bool livre = nota == 1;
      // The element type is spelled out because the controls have different classes; a plain
      // braced list of them would not deduce a common pointer type.
      for (TControl* campo : std::initializer_list<TControl*>{detalhe.DBEdit1, detalhe.DBEdtCNPJPessoa,
                                                              detalhe.DBEditSerie, detalhe.DBEditEspecie,
                                                              detalhe.DBEditIndice, detalhe.DBDateEdit1})
        EXPECT_EQ(campo->Enabled, livre) << campo->Name() << " nota " << nota;
      EXPECT_EQ(detalhe.dbDataEmissao->Enabled, livre);
      EXPECT_FALSE(detalhe.DBEditNotaEntrada->Enabled);  // the category is fixed once the invoice exists
      detalhe.B_Sair->Click();
    });
  }
}

// Answering No must leave the detail as it was, with no modal result and the row still in edit, so
// that the user can go on correcting. Yes then closes it.
TEST_F(NotaEntradaDetalheTest, NotaDivergentePerguntaAntesDeSair) {
  Nota({.sequencial = 1, .situacao = "D"});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrNo);
    detalhe.B_Sair->Click();
    EXPECT_EQ(detalhe.ModalResult, mrNone);
    EXPECT_EQ(detalhe.MainTable->State(), data::dsEdit);
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    detalhe.B_Sair->Click();
  });
  // Leaving in spite of the divergence does not alter the stored situation.
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsString(), "D");
}

// The requester is asked for when the category requires no purchase order, has no expense contract
// and an active workflow group exists. The updates below set up these conditions, and the visible
// panel confirms them.
TEST_F(NotaEntradaDetalheTest, SemSolicitanteNaoSalva) {
  Nota({.sequencial = 1});
  Execute("UPDATE korva_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0, contrato_despesa = 0");
  Execute("INSERT INTO korva_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo) VALUES (1, 1, 1)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_TRUE(detalhe.panel_Solicitante->Visible);
    detalhe.MainTable->FieldByName("OBSERVACOES").SetAsString("sem solicitante");
    driver_.ExpectMessage("Informe o solicitante da ordem de compra!", mrOk);
    detalhe.B_Grava->Click();
    // The refused save must not close the detail: what was typed is still pending there.
    EXPECT_TRUE(detalhe.IsModal());
    // The validation of the save found the invoice without items.
    EXPECT_EQ(detalhe.Situacao(), "D");
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    // Leaving asks two questions in this order: first about the divergence, then about the unsaved
    // data. No to the second discards the remark, which is why the column is still null at the
    // end.
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(Scalar("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").IsNull());
}

// Two items of 80 and 20 share operation nature 1102. Entering the taxes tab generates their tax
// lines, whose bases must add up to 100.
TEST_F(NotaEntradaDetalheTest, AbaImpostosGeraAsLinhasDosItens) {
  Nota({.sequencial = 1});
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (1102, 'Compra', 'E', 'FE')");
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
          "codigo_natureza_operacao, valor_total) VALUES (1, 1, 1102, 80)");
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
          "codigo_natureza_operacao, valor_total) VALUES (2, 1, 1102, 20)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.PageControl1->SetActivePage(detalhe.TabSheetImpostos);
    detalhe.PageControl1Change(detalhe.PageControl1);
    // The list holds a nature once however many items use it, so two items give one entry, which
    // is also preselected.
    EXPECT_EQ(detalhe.Edit1->Items.Count(), 1);
    EXPECT_EQ(detalhe.Edit1->Text(), "1102");
    EXPECT_FALSE(detalhe.Panel13->Visible);
    EXPECT_TRUE(detalhe.Q_Outra_Tributacao.Active());
    detalhe.B_Sair->Click();
  });
  // The sum is compared, not the number of lines, so the check holds however the base is divided
  // among them.
  EXPECT_EQ(Scalar("SELECT SUM(base_calculo) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1 "
                   "AND origem = 'A'").AsInteger(),
            100);
}

// Entering the items tab does two things without B_Grava: it saves the pending header and, with
// gerar_item_entrada set, creates an item from the delivered purchase order.
TEST_F(NotaEntradaDetalheTest, AbaItensSalvaOCabecalhoEGeraItensDaOrdem) {
  Nota({.sequencial = 1});
  Execute("UPDATE korva.config_korva SET gerar_item_entrada = 1");
  Execute("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
          "valor) VALUES (1, 1, 50)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.MainTable->FieldByName("OBSERVACOES").SetAsString("antes dos itens");
    // The items page is already the active one when the detail opens, so the change handler is
    // called without setting a page.
    detalhe.PageControl1Change(detalhe.PageControl1);
    EXPECT_EQ(detalhe.Q_Item_Entrada.RecordCount(), 1);
    // The save ends the edit and the handler starts a new one; otherwise the header could not be
    // changed further after visiting the tab.
    EXPECT_EQ(detalhe.MainTable->State(), data::dsEdit);
    EXPECT_FALSE(detalhe.DBEdit1->Enabled);  // the invoice now has an item
    detalhe.B_Sair->Click();
  });
  // The detail was left through B_Sair, so this remark can only have been stored by the tab
  // change.
  EXPECT_EQ(Scalar("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsString(),
            "antes dos itens");
  // The generated item takes its total from the 50 of the delivered order, not from the invoice's
  // own total.
  EXPECT_EQ(Scalar("SELECT valor_total FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 1").AsInteger(), 50);
}

// An imported invoice keeps its access key and gross weight read-only and accepts no added item or
// order, but its IPI value stays editable.
TEST_F(NotaEntradaDetalheTest, NotaImportadaMantemPaineisDoCabecalho) {
  Nota({.sequencial = 1, .importada = 1});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_TRUE(detalhe.Find<TDBEdit>("DBEditChaveAcesso")->ReadOnly);
    EXPECT_TRUE(detalhe.Find<TDBEdit>("DBEditPesoBruto")->ReadOnly);
    EXPECT_FALSE(detalhe.b_AdicionaItem->Enabled);
    EXPECT_FALSE(detalhe.b_add_ordem->Enabled);
    EXPECT_TRUE(detalhe.DBEditValorIPI->Enabled);
    EXPECT_FALSE(detalhe.DBEditValorIPI->ReadOnly);
    detalhe.B_Sair->Click();
  });
}

TEST_F(NotaEntradaDetalheTest, NovaNotaRecusadaComTodasAsEmpresas) {
  Mostra();
  // Key 0 stands for all companies. A new invoice needs a single one, so the button refuses, puts
  // the combo back on company 1 and leaves the list out of insert state.
  form_->Combo_Empresa->SelectKey(Variant(0));
  driver_.ExpectMessage("Empresa não foi selecionada.", mrOk);
  form_->B_Novo->Click();
  EXPECT_EQ(form_->Combo_Empresa->KeyValue().AsInteger(), 1);
  EXPECT_EQ(form_->Q_Nota_Entrada.State(), data::dsBrowse);
}

// A new invoice opens the same detail in insert state. Here auxT is 0, against 1 for an existing
// invoice, and fields that are locked elsewhere are open.
TEST_F(NotaEntradaDetalheTest, NovaNotaAbreEmInsercaoESairDescarta) {
  Mostra();
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.MainTable->State(), data::dsInsert);
    EXPECT_EQ(detalhe.auxT, 0);
    EXPECT_TRUE(detalhe.DBEdit5->Enabled);
    EXPECT_TRUE(detalhe.DBEdit28->Enabled);
    EXPECT_EQ(detalhe.DBEdit28->Color, clWindow);
    detalhe.B_Sair->Click();
  });
  // The defaults of the new invoice are unsaved data.
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  form_->B_Novo->Click();
  EXPECT_EQ(form_->Q_Nota_Entrada.State(), data::dsBrowse);
  // Answering No cancels the insert, so the defaults filled in on opening leave no row behind.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
}

TEST_F(NotaEntradaDetalheTest, ExcluiPeloQuadroComConfirmacao) {
  Nota({.sequencial = 1});
  Nota({.sequencial = 2});
  Mostra();
  // Deletion acts on the list's current row and does not open the detail. Invoice 2 is chosen so
  // that the survivor, checked by key, tells the two apart.
  form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(2));
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  form_->B_Exclui->Click();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada").AsInteger(), 1);
}

// Calls the method directly on a detail that was created but not shown. Only the value 1 selects
// the customer; 0 and 2 both select the supplier. Starting with 1 makes the next case prove that
// the caption and the three field bindings switch back.
TEST_F(NotaEntradaDetalheTest, ParteDaNotaSegueACategoriaDeDevolucao) {
  Cria();
  TF_Nota_Entrada_Detalhe_Novo& detalhe = *form_->Detalhe();
  struct Caso {
    int devolucao;
    const char *rotulo, *codigo, *cnpj, *nome;
  };
  for (const Caso& caso : {Caso{1, "Cliente", "CODIGO_CLIENTE", "CGC_CLIENTE", "RAZAO_SOCIAL_CLIENTE"},
                           Caso{0, "Fornecedor", "CODIGO_FORNECEDOR", "CGC_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"},
                           Caso{2, "Fornecedor", "CODIGO_FORNECEDOR", "CGC_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"}}) {
    detalhe.HabilitaFornecedorOuCliente(caso.devolucao);
    EXPECT_EQ(detalhe.Label1->Caption, caso.rotulo);
    EXPECT_EQ(detalhe.DBEdit1->DataField(), caso.codigo);
    EXPECT_EQ(detalhe.DBEdtCNPJPessoa->DataField(), caso.cnpj);
    EXPECT_EQ(detalhe.DBText1->DataField(), caso.nome);
  }
}

// The helpers are static and need no form or database, so this is a plain TEST without the
// fixture.
TEST(NotaEntradaDetalheAjudantes, TextoAposUltimaBarraEArredondamento) {
  EXPECT_EQ(TF_Nota_Entrada_Detalhe_Novo::textoAposUltimaBarra("1|2|OK"), "OK");
  // Text without a bar gives an empty result, not the whole text; a bar at the very end gives the
  // same.
  EXPECT_EQ(TF_Nota_Entrada_Detalhe_Novo::textoAposUltimaBarra("sem barra"), "");
  EXPECT_EQ(TF_Nota_Entrada_Detalhe_Novo::textoAposUltimaBarra("fim|"), "");
  // The first argument is the number of decimals, and exact ties go to the even digit: 0.125
  // becomes 0.12, where rounding half up would give 0.13, and 0.375 becomes 0.38. Both values are
  // exact in binary, so these are true ties.
  EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Novo::arredondaValor(2, 0.125), 0.12);
  EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Novo::arredondaValor(2, 0.375), 0.38);
  EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Novo::arredondaValor(4, 1.23456), 1.2346);
}

}  // namespace
}  // namespace korva::test

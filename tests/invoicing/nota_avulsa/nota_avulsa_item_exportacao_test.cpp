// The manual-invoice item's stock location, fixed assets and export references.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item_exportacao.h"
#include "nota_avulsa_item_fixture.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe_item_exportacao;
using invoicing::TF_NotaAvulsaDetalheItemExportacaoRemessa;

// Each test starts with export data already in place, adds its own rows, creates note 1 through
// Exportacao and works inside the item form through NoItem. OnShowModal handlers are registered
// before the click that opens their form, and ExpectMessage calls before the step that shows the
// message, so moving either below its trigger breaks the test.
class NotaAvulsaExportacaoTest : public NotaAvulsaItemTest {
 protected:
  NotaAvulsaExportacaoTest() {
    // Fiscal has to run first: it supplies unit KG, stock location 3 and the stock row of material
    // 501 that the tests below rely on.
    Fiscal();
    Execute("UPDATE korva_mat.nota_saida SET codigo_empresa = 1");
    // Inbound note 40 of supplier 5 with 100 KG of material 501 bought for export, 30 of them
    // already exported by an issued manual invoice (note 9) and 10 linked by an export order.
    Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (5, 'Frigorífico Sul')");
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (80, 1, 'A')");
    Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
            "nota_entrada, especie, serie, data_entrada, id_nota_fiscal) VALUES (40, 1, 5, 123, 'NFE', '1', "
            "DATE '2026-03-02', 80)");
    // The 100 bought here is the starting point of the balance: 100 - 30 (reference 900) - 10
    // (order 60) = 60, the Saldo that the inbound note search is expected to show.
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_natureza_operacao, quantidade) VALUES (1, 40, 501, 1501, 100)");
    Nota({.nota = 9, .situacao = "I", .categoria = 7});
    // Item 90 is the link between reference 900 and note 9. The 30 KG are tied to an issued note
    // through 900 -> item 90 -> note 9.
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo) "
            "VALUES (90, 9, 'P')");
    Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
            "codigo_material, quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (900, 90, 501, 30, "
            "'RE-1', 40)");
    Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (60, 1, 'A')");
    Execute("INSERT INTO korva_ven.item_pedido_exportacao (sequencial_pedido, sequencial_produto, quantidade, "
            "sequencial_nota_entrada) VALUES (60, 1, 10, 40)");
    // Both reference kinds are switched on by default. Categoria changes only the columns it is
    // given, so a test that wants one kind sets the other flag to 0 and keeps the rest.
    Categoria("sub_operacao = 'EXP', venda_exportacao_indireta = 1, venda_exportacao_lote = 1");
  }

  // Creates note 1 with an item of material 501 whose quantity (1) and weight (100) differ on
  // purpose, so a check that reads the wrong one of the two gives a different result. `extra` is
  // appended to the same UPDATE after codigo_material and can therefore override an inserted
  // value, as "peso = 30" does; the comma is added only when there is something to append.
  void Exportacao(const std::string& extra = "") {
    NotaComItem({.unidade = "KG", .quantidade = 1, .peso = 100, .unitario = 10, .total = 1000}, "",
                "codigo_material = 501" + (extra.empty() ? "" : ", " + extra));
  }
};

// Checks which export pages show for each combination of the company setting and the category. The
// page needs utiliza_exportacao other than 1 and sub-operation EXP; the indirect flag then brings
// up the inbound note tab and the lot flag the remittance tab.
TEST_F(NotaAvulsaExportacaoTest, PaginaDeExportacaoSegueAConfiguracaoEACategoria) {
  struct Caso {
    const char* config;
    const char* categoria;
    bool pagina, subpaginas, entrada, remessa;
  };
  // The first two rows each break one condition and expect no page at all. The third shows that a
  // NULL setting does not hide the page, and that with neither flag set the page appears without
  // its sub-pages. The last two set one flag each, so each tab is seen both shown and hidden.
  const Caso casos[] = {
      {"utiliza_exportacao = 1", "sub_operacao = 'EXP', venda_exportacao_indireta = 1", false, false, false, false},
      {"utiliza_exportacao = 0", "sub_operacao = 'VEN', venda_exportacao_indireta = 1", false, false, false, false},
      {"utiliza_exportacao = NULL", "sub_operacao = 'EXP'", true, false, false, false},
      {"utiliza_exportacao = 0", "sub_operacao = 'EXP', venda_exportacao_indireta = 1", true, true, true, false},
      {"utiliza_exportacao = 0", "sub_operacao = 'EXP', venda_exportacao_lote = 1", true, true, false, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.config) + " / " + caso.categoria);
    // Limpa does not touch the references, and every case uses item key 1 and reference key 9
    // again. Without this delete the previous case's row would attach itself to the new item and
    // its key would be inserted twice.
    Execute("DELETE FROM korva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 1");
    Execute(std::string("UPDATE korva.config_korva SET ") + caso.config);
    // Clears the three columns before the case sets its own, because Categoria leaves unnamed
    // columns alone. Otherwise the indirect flag of the fourth case would still be 1 in the fifth,
    // which expects the inbound tab hidden.
    Categoria("sub_operacao = NULL, venda_exportacao_indireta = NULL, venda_exportacao_lote = NULL");
    Categoria(caso.categoria);
    // Exportacao inserts note 1 and item 1 with fixed keys, so the previous pair has to go first.
    // This also removes note 9 and item 90 of the constructor, which this table does not need.
    Limpa();
    Exportacao();
    // An item whose references page shows needs them to close.
    Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
            "codigo_material, quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (9, 1, 501, 100, "
            "'RE', 40)");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(i.TabSheetExport->TabVisible, caso.pagina);
      // Leaves only this callback: the state of the inner pages is not checked when the page
      // around them is hidden, and NoItem still closes the item and the header afterwards.
      if (!caso.pagina) return;
      EXPECT_EQ(i.pgExportacao->Visible, caso.subpaginas);
      if (!caso.subpaginas) return;
      EXPECT_EQ(i.tbNotaEntrada->TabVisible, caso.entrada);
      if (caso.entrada) {
        // A visible tab must also have its query open. Nothing is asserted about the query of a
        // hidden tab.
        EXPECT_TRUE(i.Q_ItemExportacao.Active());
      }
      EXPECT_EQ(i.tbNotaSaidaRef->TabVisible, caso.remessa);
      if (caso.remessa) {
        EXPECT_TRUE(i.Q_ItemExportacaoSaida.Active());
      }
    });
  }
}

// The referenced quantities must add up to the item's (its weight for the unit "KG").
TEST_F(NotaAvulsaExportacaoTest, QuantidadeExportadaConferidaAoGravar) {
  struct Caso {
    const char* unidade;
    std::vector<double> referencias;
    const char* mensagem;
  };
  // For "KG" the sum is held against the weight of 100: 60 + 40 passes, 60 alone is too little and
  // 60 + 50 = 110 is too much. 60 + 39.9996 = 99.9996 rounds to 100.000 and passes. The lower-case
  // "kg" does not count as "KG", so its single reference of 1 is compared with the quantity 1 and
  // not with the weight.
  const Caso casos[] = {
      {"KG", {60, 40}, nullptr},
      {"KG", {60},
       "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da "
       "Nota! Quantidade exportada:60, Quantidade do item:100,0000.  Por Favor verifique!"},
      {"KG", {60, 50},
       "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da "
       "Nota! Quantidade exportada:110, Quantidade do item:100,0000.  Por Favor verifique!"},
      {"KG", {60, 39.9996}, nullptr},  // compared after rounding to 3 decimals
      {"kg", {1}, nullptr},           // other units compare the quantity
  };
  // The item's weight is shown as its field displays it (the header's format, four decimals).
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.unidade) + " " + std::to_string(caso.referencias.size()));
    // Reference keys restart at 1 and the item is again key 1 in each case, so the rows of the
    // case before must be gone.
    Execute("DELETE FROM korva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 1");
    Limpa();
    // The item is inserted with unit KG and the case's unit then replaces it through the extra
    // UPDATE, which is how the "kg" row gets its spelling.
    Exportacao(std::string("codigo_unidade_medida = '") + caso.unidade + "'");
    int chave = 1;
    for (const double quantidade : caso.referencias)
      Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
              "codigo_material, quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (" +
              std::to_string(chave++) + ", 1, 501, " + std::to_string(quantidade) + ", 'RE', 40)");
    // Answers the message raised by the save below. For an accepted case nothing is announced, as
    // the save is expected to go through silently.
    if (caso.mensagem != nullptr) driver_.ExpectMessage(caso.mensagem, mrOk);
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.B_Grava->Click();
      // An accepted save closes the item form, and NoItem then sees it is no longer visible and
      // skips its own closing steps.
      EXPECT_EQ(i.Visible, caso.mensagem != nullptr) << "a refused save keeps the form open";
      if (caso.mensagem == nullptr) return;
      // The same message is expected a second time because leaving the form runs the quantity
      // check again, not just saving.
      driver_.ExpectMessage(caso.mensagem, mrOk);
      i.B_Sair->Click();
      EXPECT_TRUE(i.Visible) << "nor can it be closed";
      // For the fixture to close it the references are made to agree.
      Execute("DELETE FROM korva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 1");
      // One reference of 100 equals the item's weight. Both refused cases use "KG", so this single
      // row is right for either of them.
      Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
              "codigo_material, quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (9, 1, 501, 100, "
              "'RE', 40)");
    });
  }
}

// Walks an inbound note reference through its whole life: picked in the search, refused twice for
// missing data, saved, a second one abandoned, and the first deleted again.
TEST_F(NotaAvulsaExportacaoTest, ReferenciaANotaDeEntradaPeloEditor) {
  // With the lot flag off and the indirect flag still on from the constructor, the reference kind
  // left is the inbound note.
  Categoria("venda_exportacao_lote = 0");
  Exportacao();
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.PageControl1->SelectPage(i.TabSheetExport);
    // Runs when btnincluiNEEXP is clicked further down. The search handler nested in it is
    // registered while the editor is open, just before btnNE opens the search.
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_item_exportacao>([&](TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
      EXPECT_EQ(e.Caption, "Detalhes Serviços Exportação");
      EXPECT_EQ(Texto(i, "SEQUENCIAL_ITEM_NOTA_SERVICO"), "1");
      // The new reference already carries the item's material before anything is typed. The search
      // that follows looks for notes of that material.
      EXPECT_EQ(i.Q_ItemExportacao.FieldByName("CODIGO_MATERIAL").AsInteger(), 501);
      driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        ASSERT_EQ(f.Query.RecordCount(), 1);
        // 100 bought, 30 exported by an issued note, 10 linked by an export order.
        EXPECT_NEAR(f.Query.FieldByName("Saldo").AsFloat(), 60, 1e-9);
        f.B_OK->Click();
      });
      e.btnNE->Click();
      // Choosing the note fills in its number and the supplier as code and name, here
      // "5-Frigorífico Sul", although the reference row itself is tied to the note by its key 40.
      EXPECT_EQ(i.Q_ItemExportacao.FieldByName("NOTA_ENTRADA").AsInteger(), 123);
      EXPECT_EQ(i.Q_ItemExportacao.FieldByName("FORNECEDOR").AsString(), "5-Frigorífico Sul");

      // R.E. and a positive quantity are required.
      driver_.ExpectMessage(
          "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!", mrOk);
      e.B_Grava->Click();
      // After each refusal the editor stays open with the focus on the field at fault, so the test
      // can go on typing there. The R.E. is checked before the quantity, hence the order of the
      // two messages.
      EXPECT_EQ(e.ActiveControl(), e.DBEditRE);
      e.TypeText(e.DBEditRE, "RE-2026-1");
      driver_.ExpectMessage("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", mrOk);
      e.B_Grava->Click();
      EXPECT_EQ(e.ActiveControl(), e.DBEditqtd);
      // 100 is the item's full weight, so one reference accounts for all of it.
      e.TypeText(e.DBEditqtd, "100");
      e.B_Grava->Click();
    });
    i.btnincluiNEEXP->Click();
    EXPECT_EQ(i.Q_ItemExportacao.RecordCount(), 1);
    EXPECT_EQ(i.Q_ItemExportacao.FieldByName("DATA_ENTRADA").AsString(), "02/03/2026");
    // The quantity is displayed with three decimals and a decimal comma.
    EXPECT_EQ(i.Q_ItemExportacao.FieldByName("QUANTIDADE_EXPORTADA").DisplayText(), "100,000");

    // A note that has nothing left to export is refused when typed.
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_item_exportacao>([&](TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
      driver_.ExpectMessage(
          "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!",
          mrOk);
      // No inbound note has number 41: the one set up has key 40 and number 123. The check runs
      // when the focus leaves the field, so the move to the quantity is what raises the message
      // and brings the focus back.
      e.TypeText(e.DBEditnota, "41");
      e.SetActiveControl(e.DBEditqtd);
      EXPECT_EQ(e.ActiveControl(), e.DBEditnota);
      i.Q_ItemExportacao.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Clear();
      // Answering No discards the second reference, leaving the first as the only row for the
      // deletion below.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      e.B_Sair->Click();
    });
    i.btnincluiNEEXP->Click();

    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    i.btnexcluiItemExp->Click();
    // Zero rows proves two things at once: the first reference was deleted and the abandoned
    // second one was not kept.
    EXPECT_EQ(i.Q_ItemExportacao.RecordCount(), 0);
    // Without references the item cannot be closed: put one back for the fixture.
    Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
            "codigo_material, quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (9, 1, 501, 100, 'RE', "
            "40)");
  });
  // Looks in the table itself and not in the form's query. The row put back for closing has number
  // 'RE', so filtering on 'RE-2026-1' finds only a reference that survived its deletion.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 1 "
                  "AND numero_re = 'RE-2026-1'"),
            0);
}

// Covers references to an outbound remittance note for lot formation: which notes the search
// offers, the limit set by the lot quantity, and what happens when an existing reference is opened
// again.
TEST_F(NotaAvulsaExportacaoTest, ReferenciaARemessaParaFormacaoDeLote) {
  Categoria("venda_exportacao_indireta = 0");
  // Nature 5501 is marked as a lot remittance. The NF-e items below carry it as their cfop, which
  // is what makes notes 20 and 21 candidates.
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, "
          "remessa_formacao_lote) VALUES (5501, 'Remessa para formação de lote', 'S', 'DE', 1)");
  // Remittance note 20 (its NF-e 81 authorised) with 50 KG of the material, 20 already referenced
  // by another reference; note 21 already referenced by an item.
  Nota({.nota = 20, .situacao = "I", .idNotaFiscal = 81, .categoria = 7});
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, serie, numero_documento, "
          "dest_razao_social, data_emissao) VALUES (81, 1, 'A', '2', 20, 'Trading Export', DATE '2026-03-10')");
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, cfop, "
          "quantidade, unidade_medida) VALUES (10, 81, 1, '501', 5501, 50, 'KG')");
  // Note 21 has the same nature, material and quantity as note 20. It differs in being referenced
  // already, so its absence from the search can be put down to that.
  Nota({.nota = 21, .situacao = "I", .idNotaFiscal = 82, .categoria = 7});
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, serie, numero_documento, "
          "dest_razao_social, data_emissao) VALUES (82, 1, 'A', '2', 21, 'Trading Export', DATE '2026-03-11')");
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, cfop, "
          "quantidade, unidade_medida) VALUES (11, 82, 1, '501', 5501, 50, 'KG')");
  // Takes only 5 of the 50 KG of note 21. Even so the note is no longer offered: one reference is
  // enough to exclude it, whatever quantity is left.
  Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
          "codigo_material, quantidade_exportada, numero_re, sequencial_nota_saida) VALUES (901, 90, 501, 5, 'RE-X', "
          "21)");
  // The weight becomes 30 to agree with the reference of 30 saved below; with the default 100 the
  // item could not be closed.
  Exportacao("peso = 30");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    ASSERT_TRUE(i.tbNotaSaidaRef->TabVisible);
    i.PageControl1->SelectPage(i.TabSheetExport);
    driver_.OnShowModal<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
      std::string lista;
      e.NaturezasRemessaFormacaoLote(lista);
      EXPECT_EQ(lista, "5501");
      driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        ASSERT_EQ(f.Query.RecordCount(), 1) << "a note already referenced is not offered";
        EXPECT_NEAR(f.Query.FieldByName("Qtde Lote").AsFloat(), 50, 1e-9);
        f.B_OK->Click();
      });
      e.btnNE->Click();
      EXPECT_EQ(i.Q_ItemExportacaoSaida.FieldByName("CLIENTE").AsString(), "Trading Export");
      e.TypeText(e.DBEditRE, "RE-7");
      // 60 exceeds the 50 KG of the lot and is refused with the editor still open. The 30 typed
      // next is within the lot and is saved.
      e.TypeText(e.DBEditqtd, "60");
      driver_.ExpectMessage(
          "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor "
          "verifique!",
          mrOk);
      e.B_Grava->Click();
      e.TypeText(e.DBEditqtd, "30");
      e.B_Grava->Click();
    });
    i.btnAddNFRemessaLote->Click();
    ASSERT_EQ(i.Q_ItemExportacaoSaida.RecordCount(), 1);
    EXPECT_NEAR(i.Q_ItemExportacaoSaida.FieldByName("QUANTIDADE_LOTE").AsFloat(), 50, 1e-9)
        << "the lot balance without this reference";

    // Re-entering without changing the key does not check the note again; a note referenced
    // elsewhere is refused when typed.
    driver_.OnShowModal<TF_NotaAvulsaDetalheItemExportacaoRemessa>([&](TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
      // The editor remembers the note key it opened with. Entering and leaving the note field
      // unchanged must raise no message and let the focus move on, even though note 20 is by now
      // referenced, by this very row.
      EXPECT_NEAR(e.vOldSequencialNotaSaida, 20, 1e-9);
      e.SetActiveControl(e.DBEditnota);
      e.SetActiveControl(e.DBEditqtd);
      EXPECT_EQ(e.ActiveControl(), e.DBEditqtd);
      driver_.ExpectMessage(
          "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!",
          mrOk);
      e.TypeText(e.DBEditnota, "21");
      e.SetActiveControl(e.DBEditqtd);
      EXPECT_EQ(e.ActiveControl(), e.DBEditnota);
      // Goes back to the original note so that the editor can close without a message, leaving the
      // saved reference as it was.
      e.TypeText(e.DBEditnota, "20");
      e.B_Sair->Click();
    });
    i.grdNotaSaida->DblClick();
  });
  // Confirms that opening the reference again and trying note 21 did not alter the stored row:
  // still note 20 with 30.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 1 "
                  "AND sequencial_nota_saida = 20 AND quantidade_exportada = 30"),
            1);
}

// A stock location is accepted for an item when it belongs to the company and holds the material.
// The search button and the typed code are both held to this rule.
TEST_F(NotaAvulsaExportacaoTest, AlmoxarifadoDoEstoqueDoMaterial) {
  // With no export sub-operation the item closes without references, so this test adds none.
  Categoria("sub_operacao = NULL");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
          "VALUES (4, 4, 'Expedição', 1)");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
          "VALUES (5, 5, 'Outra empresa', 2)");
  // Together with the two inserts above this gives each location one defect: 4 is of company 1 but
  // has no stock row for the material, while 5 has the stock row but is of company 2. Location 3
  // from Fiscal meets both conditions.
  Execute("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (5, 501, '1')");
  Exportacao();
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      ASSERT_EQ(f.Query.RecordCount(), 1) << "the company's locations holding the material";
      f.B_OK->Click();
    });
    i.btnAlmoxarifadoEstoque->Click();
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 3);
    EXPECT_EQ(Texto(i, "DESCRICAO_ALMOXARIFADO"), "Câmara Fria");

    // Code 4 lacks stock of the material, 5 belongs to another company and 9 does not exist. All
    // three get the same message, and the field is emptied along with its description.
    for (const char* codigo : {"4", "5", "9"}) {
      SCOPED_TRACE(codigo);
      driver_.ExpectMessage("Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente.",
                            mrOk);
      Digita(i, i.edtAlmoxarifado, codigo, i.DBEdit2);
      EXPECT_EQ(i.ActiveControl(), i.edtAlmoxarifado) << "the focus returns to the location";
      EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_ALMOXARIFADO").IsNull());
      EXPECT_EQ(Texto(i, "DESCRICAO_ALMOXARIFADO"), "");
    }
    Digita(i, i.edtAlmoxarifado, "3", i.DBEdit2);
    EXPECT_EQ(Texto(i, "DESCRICAO_ALMOXARIFADO"), "Câmara Fria");
    // Zero stands for no location: it is accepted without a message, unlike an unknown code.
    Digita(i, i.edtAlmoxarifado, "0", i.DBEdit2);
    EXPECT_EQ(Texto(i, "DESCRICAO_ALMOXARIFADO"), "") << "no location clears the description";

    // The search depends on the material. Without one it is not opened, which is why no search
    // handler is registered here, and the focus goes to the product field instead.
    i.MainTable->FieldByName("CODIGO_MATERIAL").Clear();
    driver_.ExpectMessage("É Necessário Informar o Produtos!", mrOk);
    i.btnAlmoxarifadoEstoque->Click();
    EXPECT_EQ(i.ActiveControl(), i.DBEdit9);
  });
}

// An item can be linked to no more fixed assets than its quantity, here 2.
TEST_F(NotaAvulsaExportacaoTest, BensDoItemNaoPassamDaQuantidade) {
  Categoria("sub_operacao = NULL, controle_patrimonial = 1, operacao_controle_patrimonial = 'T'");
  Execute("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (1, 'B-1', 'Balança')");
  Execute("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (2, 'B-2', 'Serra')");
  // This asset has a write-off date, so it is never offered: the first search shows 2 of the 3
  // assets.
  Execute("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, data_baixa) VALUES (3, 'B-3', 'Baixado', "
          "DATE '2025-01-01')");
  Exportacao("quantidade = 2");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    ASSERT_TRUE(i.tsPatrimonio->TabVisible);
    i.PageControl1->SelectPage(i.tsPatrimonio);
    // Prepares the answer to one search and must be called before each click that opens one. The
    // expected count falls from 2 to 1 because an asset already linked to the item is left out.
    const auto escolhe = [&](int esperados) {
      driver_.OnShowModal<TF_PesquisaGlobal5>([esperados](TF_PesquisaGlobal5& f) {
        ASSERT_EQ(f.Query.RecordCount(), esperados) << "active assets not linked yet";
        f.B_OK->Click();
      });
    };
    escolhe(2);
    i.B_AdicionaAdiantamento->Click();
    escolhe(1);
    i.B_AdicionaAdiantamento->Click();
    EXPECT_EQ(i.Q_Bens.RecordCount(), 2);
    EXPECT_EQ(i.grdAdiantamento->CellText(0, 0), "B-1");
    // Two assets are linked and the quantity is 2, so the third click is refused before any search
    // opens; no handler is prepared for it. The focus then goes to DBEdit2.
    driver_.ExpectMessage("A quantidade de bens não pode ser maior que a quantidade total de itens!", mrOk);
    i.B_AdicionaAdiantamento->Click();
    EXPECT_EQ(i.ActiveControl(), i.DBEdit2);

    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    i.B_ExcluiAdiantamento->Click();
    EXPECT_EQ(i.Q_Bens.RecordCount(), 1);
  });
  // The remaining link is in the table although NoItem leaves the item without saving: adding and
  // removing assets does not wait for the item's own save.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.item_nota_servico_bem WHERE sequencial_item_nota_servico = 1"), 1);
}

// Checks the write-off kind and the location of the assets, where the choices are narrowed by the
// category's operation and by the cost object typed in the item.
TEST_F(NotaAvulsaExportacaoTest, BaixaELocalizacaoDosBens) {
  Categoria("sub_operacao = NULL, controle_patrimonial = 1, operacao_controle_patrimonial = 'T'");
  // One kind of each classification: with the category's operation at 'T' the search must show
  // kind 2 and leave out this sale.
  Execute("INSERT INTO korva_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES (1, 'Venda', 'V')");
  Execute("INSERT INTO korva_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES (2, "
          "'Transferência', 'T')");
  Execute("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7, 'Abate', 1)");
  Execute("INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (1, 'Sala de abate', 7)");
  Execute("INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (2, 'Pátio', NULL)");
  // Locations 1, 2 and 3 belong to cost object 7, to none and to 8. With 7 typed in the item the
  // search must return the first two and drop this one.
  Execute("INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (3, 'Escritório', 8)");
  Exportacao();
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.PageControl1->SelectPage(i.tsPatrimonio);
    i.pcPatrimonio->SelectPage(i.tsBaixa);
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_EQ(f.Query.RecordCount(), 1) << "a transfer offers the transfer kinds only";
      f.B_OK->Click();
    });
    i.SpeedButton1->Click();
    EXPECT_EQ(i.MainTable->FieldByName("ID_TIPO_BAIXA_BEM").AsInteger(), 2);
    EXPECT_EQ(Texto(i, "DESC_TIPO_BAIXA"), "Transferência");

    i.pcPatrimonio->SelectPage(i.tsLocalizacao);
    // Leaving the field is what looks the code up and fills the description. It also sets the cost
    // object that the location search below filters by.
    Digita(i, i.DBEdit27, "7", i.DBEdit28);
    EXPECT_EQ(Texto(i, "DESC_OBJETO_CUSTO"), "Abate");
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_EQ(f.Query.RecordCount(), 2) << "the cost object's locations and those of none";
      f.B_OK->Click();
    });
    i.SpeedButton3->Click();
    EXPECT_EQ(Texto(i, "DESC_LOCAL"), "Sala de abate");
  });
}

}  // namespace
}  // namespace korva::test

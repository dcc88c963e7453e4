// The item list of the inbound-invoice detail: adding through the item form with the defaults of
// a new item, writing at posting and regenerating the tax lines, modifying, and deleting the
// selected items.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Each test seeds its rows with SQL, opens the invoice detail through Altera and plays the user in
// a lambda. Item forms opened from the detail get a second lambda nested in the first. A script or
// expected message has to be registered with driver_ before the click that raises it. Checks
// placed after Altera read the database once the detail has closed, while those inside the lambda
// see the state with the detail still open.
class NotaEntradaItensTest : public NotaEntradaFixture {
 protected:
  // These rows and the literals in Item and Preenche belong together: operation 1102, situation
  // 20, credit codes 1, IPI '03' and material 7. A code changed here has to be changed there too,
  // or the items typed by the tests refer to codes that are not registered.
  NotaEntradaItensTest() {
    // An entry from another state: the supplier is in PR, the company in SP.
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (1102, 'Compra', 'E', 'FE')");
    // Situation 20 is the one Item writes and Preenche falls back to. Situation 90 exists so that
    // a second item can differ from it in the test of inherited defaults.
    for (int cst : {20, 90})
      Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES (" +
              std::to_string(cst) + ", 'CST')");
    // The registers a domestic item's fiscal codes are checked against.
    Execute("INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')");
    Execute("INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica')");
    // Operation 1102 is tied to credit base 1 here and to credit type 1 in the next statement, the
    // same pair Preenche types into CODIGO_BASE_CREDITO and CODIGO_TIPO_CREDITO.
    Execute("INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1)");
    Execute("INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1)");
    Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
            "VALUES ('03', 2, 'E')");
    // A new item is expected to start with 70 in both its PIS and its COFINS situation, which is
    // why 70 is registered for entries.
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
            "codigo_situacao_pis_cofins, codigo_tipo_tributacao) VALUES ('70', 'E', 70, 2)");
    // The material the items are typed with (leaving its code reads it).
    Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Parafuso')");
  }
  // Runs one editing session on an invoice: passos receives the detail while it is shown modally,
  // and the call returns after the detail closes. passos therefore has to end by closing the form,
  // with B_Sair or with a B_Grava that closes it.
  template <class Passos>
  void Altera(int nota, Passos passos) {
    // The list is opened on first use, so rows a test wants listed must be written before its
    // first Altera or Mostra.
    if (!form_) Mostra();
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // Altera would still run and fail as well. It also requires the function to return void.
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>(passos);
    form_->B_Altera->Click();
  }
  // Writes an item straight to the table, without the item form, so the tests start with items
  // that have no tax lines. The values are fixed at 50 for goods and total; only the keys and the
  // discount vary. std::to_string gives six decimals, so a discount of 10 enters the statement as
  // 10.000000.
  void Item(int sequencial, int nota, double desconto = 0) {
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, codigo_situacao_tributaria, valor_total, "
            "valor_unitario_item, valor_mercadoria, quantidade_und, valor_desconto_item) VALUES (" +
            std::to_string(sequencial) + ", " + std::to_string(nota) + ", 7, 1, 1102, 20, 50, 5, 50, 1, " +
            std::to_string(desconto) + ")");
  }
  // Types an item's material, prices and value in the item form and saves it.
  static void Preenche(TF_Nota_Entrada_Detalhe_Item_Novo& item, double valor) {
    // The values go to the dataset behind the form, not to its edit controls. The save itself is
    // the caller's click on B_Grava after this returns.
    data::Query& linha = *item.MainTable;
    linha.FieldByName("CODIGO_MATERIAL").SetAsFloat(7);
    linha.FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(1);
    linha.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1102);
    // Quantity, conversion and unit quantity are all 1, so one amount can serve as unit price,
    // goods value and total: 1 x 80 = 80.
    linha.FieldByName("QUANTIDADE").SetAsFloat(1);
    linha.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(1);
    linha.FieldByName("QUANTIDADE_UND").SetAsFloat(1);
    // An item added after another already carries the situation copied from it, and that one is
    // kept. Only the first item of an invoice arrives here with null and gets 20.
    if (linha.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull())
      linha.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(20);
    linha.FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(1);
    linha.FieldByName("CODIGO_TIPO_CREDITO").SetAsFloat(1);
    linha.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("03");
    linha.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(valor);
    linha.FieldByName("VALOR_MERCADORIA").SetAsFloat(valor);
    linha.FieldByName("VALOR_TOTAL").SetAsFloat(valor);
  }
  // Counts in the table, not in the form's list, so a test can tell, with the detail still open,
  // whether an item has already been written or deleted.
  int Itens(int nota) {
    return Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = " +
                  std::to_string(nota)).AsInteger();
  }
  // linha is the zero-based position in the grid, not the item's key. With items 5, 6 and 7
  // listed, row 0 is item 5 and row 2 is item 7.
  void Marca(TF_Nota_Entrada_Detalhe_Novo& detalhe, int linha) {
    detalhe.view_Itens->ClickCheck(linha, detalhe.view_ItensSELECIONADO);
  }
};

// Follows one item from its defaults to its tax lines. The defaults are checked first, because
// Preenche overwrites several of them, and the saved amount is then read back from both the item
// and the tax table.
TEST_F(NotaEntradaItensTest, PrimeiroItemGravaAoSalvarEGeraAsLinhasDeImposto) {
  Nota({.sequencial = 1});
  // With country 55 the IPI situation of the new item is expected to stay null; the next test sets
  // 1058 and expects "003".
  Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 55 WHERE sequencial_nota_entrada = 1");
  // The two flags are given different values so that a mix-up between them shows: the item must
  // start with 0 for ICMS and 1 for IPI.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET credita_icms = 0, credita_ipi = 1");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // This script is registered from inside the detail's own script, because the item form opens
    // only at the click on b_AdicionaItem below and that click does not return until the form
    // closes.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      EXPECT_EQ(item.Caption, "Detalhes Item Entrada");
      data::Query& linha = *item.MainTable;
      EXPECT_EQ(linha.State(), data::dsInsert);
      EXPECT_EQ(linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);
      // The key is already assigned while the record is still being inserted, before any save.
      EXPECT_GT(linha.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 0);
      EXPECT_TRUE(linha.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull());  // no previous item
      EXPECT_TRUE(linha.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull());
      EXPECT_EQ(linha.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), "70");
      EXPECT_EQ(linha.FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString(), "70");
      EXPECT_TRUE(linha.FieldByName("SITUACAO_TRIBUTARIA_IPI").IsNull());  // domestic supplier
      EXPECT_EQ(linha.FieldByName("CREDITA_ICMS").AsInteger(), 0);
      EXPECT_EQ(linha.FieldByName("CREDITA_IPI").AsInteger(), 1);
      EXPECT_EQ(linha.FieldByName("VALOR_MERCADORIA").AsFloat(), 0);
      EXPECT_FALSE(linha.FieldByName("CODIGO_MATERIAL").ReadOnly);
      Preenche(item, 80);
      item.B_Grava->Click();
    });
    detalhe.b_AdicionaItem->Click();
    // The detail's list must show the new item as soon as the item form closes, with no reopening
    // in between.
    EXPECT_EQ(detalhe.Q_Item_Entrada.RecordCount(), 1);
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  // The detail was left with B_Sair, not B_Grava, so the 80 found here was written by the item
  // form's own save.
  EXPECT_EQ(Scalar("SELECT valor_mercadoria FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 1").AsInteger(),
            80);
  // The sum has to equal the single item's 80. Lines generated twice for the same item would give
  // 160.
  EXPECT_EQ(Scalar("SELECT SUM(base_calculo) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1 "
                   "AND origem = 'A'").AsInteger(),
            80);
}

// Two items with different codes are on the invoice, and the new one must copy from item 5:
// operation 1102 and situation 20, not the 2102 and 90 of item 3.
TEST_F(NotaEntradaItensTest, NovoItemHerdaCfopECstDoUltimoEFornecedorEstrangeiroTemIpi003) {
  Nota({.sequencial = 1});
  Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 1058 WHERE sequencial_nota_entrada = 1");
  Item(5, 1);
  // Item 3 is inserted after item 5 but has the lower key, which separates "highest key" from
  // "last inserted". Both codes differ from those of item 5, so copying from the wrong row fails
  // both checks.
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (3, 1, 7, 1, 2102, 90)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([this](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      data::Query& linha = *item.MainTable;
      EXPECT_EQ(linha.FieldByName("CODIGO_NATUREZA_OPERACAO").AsInteger(), 1102);  // highest key, not last typed
      EXPECT_EQ(linha.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsInteger(), 20);
      EXPECT_EQ(linha.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), "003");
      // Nothing is typed in this script, yet leaving asks whether to save: the defaults of a new
      // record already count as a change. Answering no discards the record.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      item.B_Sair->Click();
    });
    detalhe.b_AdicionaItem->Click();
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Itens(1), 2);  // the cancelled item wrote nothing
}

// Checks which invoice totals are rebuilt from the items and which are kept. Freight, ICMS
// substitution and import tax come from the items, while products, accessory expenses and IPI keep
// the values set on the invoice.
TEST_F(NotaEntradaItensTest, TotaisDaNotaSeguemOsItensGravados) {
  Nota({.sequencial = 1});
  // The freight of 50 is there to be replaced by the items' 7. The null service value must count
  // as zero, since a null in the sum would make the whole total null. The products stay at 100
  // although the items will add up to only 50 + 40 = 90.
  Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 100, descontos = 0, despesas_acessorias = 2, "
          "valor_ipi = 1, valor_servico = NULL, frete = 50 WHERE sequencial_nota_entrada = 1");
  Item(5, 1);
  // Item 5 is the only row at this point. The item added below sets none of these three fields, so
  // the sums remain 7, 3 and 4.
  Execute("UPDATE korva_mat.item_entrada SET valor_frete = 7, valor_icms_st = 3, valor_imposto_importacao = 4");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      Preenche(item, 40);
      item.B_Grava->Click();
    });
    detalhe.b_AdicionaItem->Click();
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  const std::string nota = " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1";
  EXPECT_EQ(Scalar("SELECT frete" + nota).AsInteger(), 7);
  EXPECT_EQ(Scalar("SELECT substituicao_icms" + nota).AsInteger(), 3);
  EXPECT_EQ(Scalar("SELECT valor_imposto_importacao" + nota).AsInteger(), 4);
  // The total is 113: products 100, freight 7, expenses 2, IPI 1 and substitution 3. The import
  // tax of 4 is stored on the invoice but is not part of this sum.
  EXPECT_EQ(Scalar("SELECT valor_total" + nota).AsInteger(), 100 + 7 + 2 + 1 + 3);
}

TEST_F(NotaEntradaItensTest, DescontoPorItemSomaNoDescontoDaNota) {
  Nota({.sequencial = 1});
  // The discount of 10 exists on the item only; the test sets none on the invoice.
  Item(5, 1, 10);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // While items carry discounts the invoice's total is derived from them, so DBEdit8 cannot be
    // edited by hand.
    EXPECT_FALSE(detalhe.DBEdit8->Enabled);
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      Preenche(item, 40);
      item.MainTable->FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(5);
      item.B_Grava->Click();
    });
    detalhe.b_AdicionaItem->Click();
    // The total is already 10 + 5 = 15 in the open record, before the invoice is saved; the check
    // after Altera confirms that the same figure reaches the table.
    EXPECT_EQ(detalhe.MainTable->FieldByName("DESCONTOS").AsFloat(), 15);
    // The items are not worth the invoice's products: the save's close leaves it divergent.
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    detalhe.B_Grava->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT descontos FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsInteger(), 15);
}

// An item worth zero is accepted and stored, but no tax line is generated for it, unlike the item
// of 80 in the first test.
TEST_F(NotaEntradaItensTest, ItemSemValorNaoRegeraImpostos) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.b_ModificaItem->Click();  // no current item: no form, no message
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      Preenche(item, 0);
      item.B_Grava->Click();
    });
    detalhe.b_AdicionaItem->Click();
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Itens(1), 1);  // written by the item form's own save
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1").AsInteger(), 0);
}

// Editing reuses the item form with the identity of the item locked: material, supplier button and
// warehouse are closed, while the values stay open. Saving must also generate the tax lines from
// the new value.
TEST_F(NotaEntradaItensTest, ModificaNaoTrocaOMaterial) {
  Nota({.sequencial = 1});
  Item(5, 1);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      data::Query& linha = *item.MainTable;
      EXPECT_EQ(linha.State(), data::dsEdit);
      // The format shows seven decimals with a thousands separator, so a small unit price is not
      // displayed as zero.
      EXPECT_EQ(linha.FieldByName("VALOR_UNITARIO_ITEM").DisplayFormat, ",0.0000000");
      EXPECT_TRUE(linha.FieldByName("CODIGO_MATERIAL").ReadOnly);
      EXPECT_FALSE(item.b_fornecedor->Enabled);
      // The show opens the warehouse of a new item only.
      EXPECT_FALSE(item.CODIGO_ALMOXARIFADO->Enabled);
      // The item was seeded with 50, so the 60 expected in the tax base can only come from this
      // change; a base taken from the old values would give 50.
      linha.FieldByName("VALOR_MERCADORIA").SetAsFloat(60);
      linha.FieldByName("VALOR_TOTAL").SetAsFloat(60);
      item.B_Grava->Click();
    });
    detalhe.Modifica3->Click();  // the grid's menu entry clicks the button
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT valor_total FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 5").AsInteger(), 60);
  EXPECT_EQ(Scalar("SELECT SUM(base_calculo) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1 "
                   "AND origem = 'A'").AsInteger(),
            60);
}

// Items 5, 6 and 7 have discounts of 10, 4 and 0, and the invoice starts with their sum, 14.
// Deleting 5 and 7 must leave item 6 and a discount of 4.
TEST_F(NotaEntradaItensTest, ExcluiOsSelecionadosNaHoraEBaixaODescontoDaNota) {
  Nota({.sequencial = 1});
  Item(5, 1, 10);
  Item(6, 1, 4);
  Item(7, 1);
  Execute("UPDATE korva_mat.nota_entrada SET descontos = 14 WHERE sequencial_nota_entrada = 1");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_FALSE(detalhe.DBEdit8->Enabled);  // the items carry discounts
    // With nothing ticked the click ends in this notice, and the confirmation question is not
    // reached.
    driver_.ExpectMessage("Não há ítens selecionados!", mrOk);
    detalhe.b_ExcluiItem->Click();
    // The first and last rows are ticked and the middle one is skipped, so deleting a continuous
    // range or just the current row would leave the wrong items.
    Marca(detalhe, 0);
    Marca(detalhe, 2);
    driver_.ExpectMessage("Deseja excluir todos os registros selecionados?", mrNo);
    detalhe.b_ExcluiItem->Click();
    EXPECT_EQ(Itens(1), 3);
    // The ticks survive the refusal: the second attempt deletes the same two rows without marking
    // them again.
    driver_.ExpectMessage("Deseja excluir todos os registros selecionados?", mrYes);
    detalhe.b_ExcluiItem->Click();
    EXPECT_EQ(Itens(1), 1);  // written before the invoice is saved
    // 14 less the 10 of item 5 and the 0 of item 7 leaves 4, updated in the open record as the
    // items go.
    EXPECT_EQ(detalhe.MainTable->FieldByName("DESCONTOS").AsFloat(), 4);
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    detalhe.B_Grava->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT sequencial_item_entrada FROM korva_mat.item_entrada").AsInteger(), 6);
  EXPECT_EQ(Scalar("SELECT descontos FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsInteger(), 4);
}

// An item deleted takes its import additions, assets, asset locations and CIAP parcels along;
// the other item's rows stay.
TEST_F(NotaEntradaItensTest, ExcluirUmItemLevaSuasAdicoesBensLocalizacoesEParcelas) {
  Nota({.sequencial = 1});
  Item(5, 1);
  Item(6, 1);
  // Both items get one row in each of the four tables, with the item's key as the row's id. The
  // rows of item 6 then show whether the deletion was limited to the deleted item.
  for (int item : {5, 6}) {
    const std::string chave = std::to_string(item);
    Execute("INSERT INTO korva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, "
            "numero_adicao) VALUES (" + chave + ", " + chave + ", '001')");
    Execute("INSERT INTO korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem) VALUES (" +
            chave + ", " + chave + ", 1)");
    Execute("INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, quantidade) VALUES (" +
            chave + ", " + chave + ", 1)");
    Execute("INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, "
            "numero_parcela, valor) VALUES (" + chave + ", " + chave + ", 1, 10)");
  }
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    Marca(detalhe, 0);
    driver_.ExpectMessage("Deseja excluir todos os registros selecionados?", mrYes);
    detalhe.b_ExcluiItem->Click();
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    detalhe.B_Grava->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  // The query joins the item keys left in each table into one text. "6" is the right result, "5,6"
  // would mean the rows of item 5 stayed, and an empty text that those of item 6 went too. The
  // table name is added to the failure message because the loop shares one check.
  for (const char* tabela : {"korva_mat.item_entrada_adicao", "korva_mat.item_entrada_bem", "korva_fis.localizacao_bem",
                             "korva_mat.item_entrada_bem_ciap"})
    EXPECT_EQ(Scalar(std::string("SELECT LISTAGG(sequencial_item_entrada, ',') WITHIN GROUP (ORDER BY 1) FROM ") +
                     tabela)
                  .AsString(),
              "6")
        << tabela;
}

// Moving in the list shows the current item's code at the invoice's supplier in the item form.
TEST_F(NotaEntradaItensTest, ItemCorrenteMostraOCodigoDoMaterialNoFornecedor) {
  Nota({.sequencial = 1});
  Item(5, 1);
  // The code is found by supplier and material together: material 7 is what Item writes, and
  // supplier 10 has to match the supplier the fixture puts on the invoice.
  Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
          "codigo_material_fornecedor, codigo_material) VALUES (1, 10, 'SAL-25', 7)");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.Q_Item_Entrada.First();
    detalhe.view_Itens->ClickRow(0);
    // The item form is read here without being opened, so no modal script is registered: it has to
    // follow the current row while the detail is in front.
    EXPECT_EQ(detalhe.ItemForm()->Edit1->Text(), "SAL-25");
    detalhe.B_Sair->Click();
  });
}

// Items are deleted one by one in list order. Item 5 goes, the question about item 6 is answered
// no, and the loop stops there: item 7 is not tried and item 5 is not brought back.
TEST_F(NotaEntradaItensTest, RecusaDeUmaExclusaoParaOLacoEMantemAsAnteriores) {
  Nota({.sequencial = 1});
  Item(5, 1);
  Item(6, 1);
  Item(7, 1);
  // The printed label belongs to item 6, the middle one, so the refusal comes after one deletion
  // and before another.
  Execute("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, etiqueta_impressa) "
          "VALUES (1, 6, 1)");
  Execute("INSERT INTO korva_mat.conta_corrente_estoque_ajuste (id_ajuste, codigo_material, sequencial_nota_entrada) "
          "VALUES (1, 7, 2)");  // another invoice's adjustment: no question
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    for (int linha : {0, 1, 2}) Marca(detalhe, linha);
    driver_.ExpectMessage("Deseja excluir todos os registros selecionados?", mrYes);
    driver_.ExpectMessage("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as "
                          "etiquetas deverão ser substituídas!Deseja continuar?",
                          mrNo);
    detalhe.b_ExcluiItem->Click();
    EXPECT_EQ(Itens(1), 2);
    // Two items left with 6 as the lowest key means that precisely item 5 was deleted.
    EXPECT_EQ(Scalar("SELECT MIN(sequencial_item_entrada) FROM korva_mat.item_entrada").AsInteger(), 6);
    // With the adjustment of their material on this invoice both remaining items ask for it; still
    // selected, both go.
    Execute("UPDATE korva_mat.conta_corrente_estoque_ajuste SET sequencial_nota_entrada = 1");
    driver_.ExpectMessage("Deseja excluir todos os registros selecionados?", mrYes);
    driver_.ExpectMessage("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as "
                          "etiquetas deverão ser substituídas!Deseja continuar?",
                          mrYes);
    // The adjustment is tied to material 7, which both items use, so this single row raises the
    // question twice, once for item 6 and once for item 7. Item 6 also raises the label question
    // above.
    driver_.ExpectMessage("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será "
                          "excluído também. Deseja Continuar?",
                          mrYes);
    driver_.ExpectMessage("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será "
                          "excluído também. Deseja Continuar?",
                          mrYes);
    detalhe.b_ExcluiItem->Click();
    EXPECT_EQ(Itens(1), 0);
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
}

// Each search moves the current row of the item list instead of filtering it, so the tests look at
// the material of the current record.
TEST_F(NotaEntradaItensTest, PesquisaPorCodigoOuInicioDaDescricao) {
  Nota({.sequencial = 1});
  Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (8, 'Porca sextavada')");
  Item(5, 1);
  Item(6, 1);
  // Item 6 gets the second material, so every move between the two items shows as a change between
  // 7 and 8.
  Execute("UPDATE korva_mat.item_entrada SET codigo_material = 8 WHERE sequencial_item_entrada = 6");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::Query& itens = detalhe.Q_Item_Entrada;
    const auto material = [&itens] { return itens.FieldByName("CODIGO_MATERIAL").AsInteger(); };
    detalhe.cbCampoItem->SelectText("Descrição");
    // Upper case finds 'Porca sextavada', so the search ignores case.
    detalhe.edtPesquisaItem->UserSetText("PORCA");
    EXPECT_EQ(material(), 8);
    detalhe.edtPesquisaItem->UserSetText("sextavada");  // not the beginning: stays
    EXPECT_EQ(material(), 8);
    detalhe.cbCampoItem->SelectText("Código");
    // Changing the search field clears the text, as a description left there would be no valid
    // code.
    EXPECT_EQ(detalhe.edtPesquisaItem->Text(), "");
    detalhe.edtPesquisaItem->UserSetText("7");
    EXPECT_EQ(material(), 7);
    // A code that is not a number empties the box and leaves the current row alone, without
    // raising an error.
    detalhe.edtPesquisaItem->UserSetText("7a");
    EXPECT_EQ(detalhe.edtPesquisaItem->Text(), "");
    EXPECT_EQ(material(), 7);
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
}

// On an invoice with importada set, the deletion is all or nothing: one of two items ticked is
// refused, both ticked go through the usual confirmation.
TEST_F(NotaEntradaItensTest, NotaImportadaSoExcluiTodosOsItens) {
  Nota({.sequencial = 1, .importada = 1});
  Item(5, 1);
  Item(6, 1);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.b_ExcluiItem->Enabled = true;  // the invoice's import state keeps it off on screen
    Marca(detalhe, 0);
    // Ticking a box only posts the selection: no tax lines are generated for it.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada").AsInteger(), 0);
    // The refusal takes the place of the confirmation question, so this is the only message
    // expected for the first click.
    driver_.ExpectMessage("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\n"
                          "Não é permitido excluir itens individuais quando a Nota Fiscal for importada por XML",
                          mrOk);
    detalhe.b_ExcluiItem->Click();
    EXPECT_EQ(Itens(1), 2);
    // Row 0 is still ticked from before the refusal, so ticking row 1 completes the selection.
    Marca(detalhe, 1);
    driver_.ExpectMessage("Deseja excluir todos os registros selecionados?", mrYes);
    detalhe.b_ExcluiItem->Click();
    EXPECT_EQ(Itens(1), 0);
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test

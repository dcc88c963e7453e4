// The inbound-invoice detail played through the shipped libfaturel.so with korva-host run: typing
// the header's accessory expenses spreads them over the items; saving an item in the item form
// gives it its average unit cost; closing an imported invoice recomputes the average unit cost of
// every item once its taxes are credited.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"

namespace korva {
namespace {

class NotaEntradaCustoMedioRunTest : public test::NotaEntradaRunFixture {
 protected:
  NotaEntradaCustoMedioRunTest() : NotaEntradaRunFixture("Frigorífico Serrano") {
    NotaEntrada7();
    Sql({
        "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
        "VALUES (1, 1, 'Almoxarifado Central', 1)",
        "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Sal grosso')",
        "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (1, 7, '1')",
        "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
        "VALUES (1102, 'Compra', 'E')",
        "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
        "VALUES (0, 'Tributada', 1)",
        "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
        "VALUES ('000', 1, 'E')",
        // 2000,00 of goods with a discount of 100,00 and expenses of 50,00.
        "UPDATE korva_mat.nota_entrada SET total_produtos = 2000, descontos = 100, despesas_acessorias = 50, "
        "valor_total = 1950",
    });
  }

  // Two items of 1000,00 each with 30,00 of freight and IPI of 50,00 at 5 %, both taxes credited
  // with ICMS at 12 %, 10 units each: an average unit cost of 89,1.
  void Itens() {
    for (int item : {1, 2})
      db_.Sql("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
              "codigo_almoxarifado, codigo_natureza_operacao, quantidade, quantidade_und, valor_unitario_item, "
              "valor_mercadoria, valor_total, valor_frete, valor_ipi, ipi, credita_ipi, icms, credita_icms, "
              "codigo_situacao_tributaria, situacao_tributaria_ipi, tributacao_alterada_manual, desconto_nota, "
              "despesas_acessorias, acrescimo_nota) VALUES (" +
              std::to_string(item) + ", 7, 7, 1, 1102, 10, 10, 100, 1000, 1000, 30, 50, 5, 1, 12, 1, 0, '000', 0, 50, "
              "25, 25)");
  }

  // Opens invoice 7 in the detail.
  test::ProcessResult Run(const std::string& script) {
    return NotaEntradaRunFixture::Run("click btnLocaliza\n"
                                      "click B_Altera\n"
                                      "form TF_Nota_Entrada_Detalhe_Novo\n" +
                                      script);
  }
};

TEST_F(NotaEntradaCustoMedioRunTest, TypedExpensesAreSpreadOverTheItemsAndTheLargestTakesTheRemainder) {
  Itens();
  db_.Sql("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, valor_mercadoria, valor_total, codigo_situacao_tributaria, tributacao_alterada_manual) "
          "VALUES (3, 7, 7, 1, 1000, 1000, 0, 0)");
  db_.Sql("UPDATE korva_mat.nota_entrada SET total_produtos = 3000, descontos = 0, despesas_acessorias = 0");
  auto run = Run(
      "type DBEdit9 = 10,00\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT LISTAGG(despesas_acessorias || '/' || acrescimo_nota, ' ') WITHIN GROUP "
                    "(ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada"),
            "3,34/3,34 3,33/3,33 3,33/3,33\n");
}

TEST_F(NotaEntradaCustoMedioRunTest, AnItemSavedInTheItemFormTakesItsAverageUnitCost) {
  Itens();
  auto run = Run(
      "grid view_Itens row 1\n"
      "click b_ModificaItem\n"
      "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT LISTAGG(NVL(TO_CHAR(valor_unitario), '-'), ' ') WITHIN GROUP "
                    "(ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada"),
            "89,1 -\n");
}

TEST_F(NotaEntradaCustoMedioRunTest, ClosingAnImportedInvoiceRecomputesEveryItemsAverageUnitCost) {
  Itens();
  db_.Sql("UPDATE korva_mat.nota_entrada SET importada = 1");
  auto run = Run(
      "click b_conferir_nota\n"
      "expect b_conferir_nota = &Reabrir Nota\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT LISTAGG(TO_CHAR(valor_unitario), ' ') WITHIN GROUP (ORDER BY sequencial_item_entrada) "
                    "FROM korva_mat.item_entrada"),
            "89,1 89,1\n");
}

}  // namespace
}  // namespace korva

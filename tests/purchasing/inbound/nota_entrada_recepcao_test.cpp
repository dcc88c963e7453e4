// The physical-reception comparison of an inbound invoice read from every source: receptions by
// material and by product, re-invoiced orders, return batches, complement invoices, issued return
// notes and stock adjustments, per invoice material and in the composite-product breakdown.
#include "nota_entrada_fixture.h"

#include "platform/base/text.h"
#include "purchasing/inbound/nota_entrada_recepcao_detalhe_sql.h"

namespace korva::test {
namespace {

using purchasing::SqlDivergenciaRecepcaoFisicaDet;

// Invoice 1 (number 1, series 1, supplier 10 of entity 100) holds 100 kg and 5 pieces of material
// 10, the composite product 1 "Carcaça" whose parts are products 2 "Costela" (material 20) and 3
// "Paleta" (material 21); material 10 accepts 5 % of weight difference.
class NotaEntradaRecepcaoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaRecepcaoTest() {
    Nota({.sequencial = 1});
    Nota({.sequencial = 2, .situacao = "F"});
    for (const char* sql : {
             "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_almoxarifado, quantidade, quantidade_caixa, valor_total) VALUES (1, 1, 10, 1, 100, 5, 100)",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tolerancia_recepcao) "
             "VALUES (10, 'Carcaça', 'KG', 5)",
             "INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_material, codigo_unidade_medida) "
             "VALUES (1, 'Carcaça', 10, 'KG')",
             "INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_material, codigo_unidade_medida) "
             "VALUES (2, 'Costela', 20, 'KG')",
             "INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_material, codigo_unidade_medida) "
             "VALUES (3, 'Paleta', 21, 'KG')",
             "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 2, 1)",
             "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 3, 1)",
             // The reception weighed 90 kg of the carcass and 15 kg of a shoulder cut from a rib.
             "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, "
             "id_entidade) VALUES (1, 1, 1, '1', 100)",
             "INSERT INTO korva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, "
             "codigo_material, peso, quantidade) VALUES (1, 1, 10, 90, 5)",
             "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
             "sequencial_produto, sequencial_produto_origem, peso, quantidade) VALUES (1, 1, 3, 2, 15, 1)",
             // A return bulletin re-invoiced order 50 (12 kg, 3 pieces shipped) of the goods sold by
             // order 60 (200 kg, 10 pieces), and weighed 7 kg of ribs in a return batch.
             "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
             "sequencial_nota_entrada, refaturamento, recepcao_fisica) VALUES (1, 60, 1, 1, 0)",
             "INSERT INTO korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 50)",
             "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, tipo_unidade_medida, quantidade_expedido) VALUES (1, 50, 1, 12, 'P', 3)",
             "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, tipo_unidade_medida, quantidade_expedido) VALUES (2, 60, 1, 200, 'P', 10)",
             "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
             "id_boletim_ocorrencia_dev, sequencial_produto) VALUES (1, 1, 1)",
             "INSERT INTO korva_ven.item_lote_devolucao (id_item_lote_devolucao, id_boletim_ocorrencia_dev_item, "
             "sequencial_produto, peso, quantidade) VALUES (1, 1, 2, 7, 2)",
             // Closed complement invoice 2 of the same supplier: 4 kg, 1 piece.
             "UPDATE korva_mat.nota_entrada SET nota_complemento = 1, serie_complemento = '1' "
             "WHERE sequencial_nota_entrada = 2",
             "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
             "quantidade, quantidade_caixa, valor_total) VALUES (2, 2, 10, 4, 1, 4)",
             // An issued return note gave back 6 kg, 1 piece; another one, not issued, counts nothing.
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao) VALUES (1, 1, 'I')",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao) VALUES (2, 1, 'G')",
             "INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (1, 1)",
             "INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (2, 2)",
             "INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_entrada_devolucao, sequencial_nota_devolucao, "
             "sequencial_nota_entrada) VALUES (1, 1, 1)",
             "INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_entrada_devolucao, sequencial_nota_devolucao, "
             "sequencial_nota_entrada) VALUES (2, 2, 1)",
             "INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_devolucao, sequencial_entrada_devolucao, "
             "sequencial_produto, codigo_material, quantidade_digitada, quantidade_caixa_digitada) VALUES (1, 1, 1, 10, 6, 1)",
             "INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_devolucao, sequencial_entrada_devolucao, "
             "sequencial_produto, codigo_material, quantidade_digitada, quantidade_caixa_digitada) VALUES (2, 2, 1, 10, 50, 9)",
             // Stock adjustments: 3 kg / 2 pieces taken off at entry, 5 kg / 1 piece of ribs added.
             "INSERT INTO korva_mat.conta_corrente_estoque_ajuste (id_ajuste, codigo_material, sequencial_nota_entrada, "
             "operacao, sequencial_item_entrada, sequencial_produto, quantidade, peso) VALUES (1, 10, 1, 'E', 1, 1, 2, 3)",
             "INSERT INTO korva_mat.conta_corrente_estoque_ajuste (id_ajuste, codigo_material, sequencial_nota_entrada, "
             "operacao, sequencial_item_entrada, sequencial_produto, quantidade, peso) VALUES (2, 20, 1, 'S', 1, 2, 1, 5)"})
      Execute(sql);
  }
  double Comparacao(const std::string& coluna) {
    return Scalar("SELECT " + coluna + " FROM TABLE(korva_mat.pkg_nota_entrada.ppl_divergencia_nota(1)) "
                  "WHERE codigo_material = 10").AsDouble();
  }
  double Desdobramento(int material, const std::string& coluna) {
    return Scalar("SELECT " + coluna + " FROM (" +
                  ReplaceStr(SqlDivergenciaRecepcaoFisicaDet(), ":p_sequencial_nota", "1") +
                  ") WHERE codigo_material_pai = 10 AND codigo_material = " + std::to_string(material))
        .AsDouble();
  }
};

TEST_F(NotaEntradaRecepcaoTest, CadaFonteEntraNaComparacaoDoMaterial) {
  const std::pair<const char*, double> casos[] = {
      {"TOLERANCIA", 5},          {"QTDE_NOTA", 5},          {"PESO_NOTA", 100},
      {"QTDE_RECEPCAO", 5},       {"PESO_RECEPCAO", 90},     {"QTDE_REFATURAMENTO", 3},
      {"PESO_REFATURAMENTO", 12}, {"AJUSTE_ENTRADA", 3},     {"AJUSTE_ENTRADA_PC", 2},
      {"AJUSTE_SAIDA", 5},        {"AJUSTE_SAIDA_PC", 1},    {"QUANTIDADE_SAIDA", 10},  {"PESO_SAIDA", 200},
      {"PESO_NF_COMPLEMENTO", 4}, {"QTDE_NF_COMPLEMENTO", 1}, {"PESO_NF_DEVOLUCAO", 6},
      {"QTDE_NF_DEVOLUCAO", 1},
      // Received 90 + 12 - 3 + 5 against invoiced 100 + 4 - 6; pieces 5 + 3 - 2 + 1 against 5 + 1 - 1.
      {"DIFERENCA_PESO", 6},      {"DIFERENCA_QTDE", 2},     {"DIFERENCA_AJUSTE_MANUAL", 6}};
  for (const auto& [coluna, esperado] : casos) EXPECT_DOUBLE_EQ(Comparacao(coluna), esperado) << coluna;
  EXPECT_EQ(Scalar("SELECT tolerancia_desc FROM (SELECT LPAD(REPLACE(TO_CHAR(NVL(tolerancia, 0), 'FM990.00'), '.', ',') "
                   "|| '%', 9) tolerancia_desc FROM TABLE(korva_mat.pkg_nota_entrada.ppl_divergencia_nota(1)))")
                .AsString(),
            "    5,00%");
}

TEST_F(NotaEntradaRecepcaoTest, DentroDaToleranciaSoAsPecasPedemResolucao) {
  const auto comoResolver = [this] {
    return Scalar("SELECT NVL(como_resolver, '-') FROM TABLE(korva_mat.pkg_nota_entrada.ppl_divergencia_nota(1))")
        .AsString();
  };
  // 6 kg over 100 is beyond 5 %.
  EXPECT_NE(comoResolver(), "-");
  // Without the adjustments, 101 kg and 6 pieces invoiced, one piece re-invoiced: 3 kg over 101 is
  // within the tolerance and the pieces agree.
  Execute("DELETE FROM korva_mat.conta_corrente_estoque_ajuste");
  Execute("UPDATE korva_mat.item_entrada SET quantidade = 101, quantidade_caixa = 6 WHERE sequencial_item_entrada = 1");
  Execute("UPDATE korva_ven.item_pedido SET quantidade_expedido = 1 WHERE sequencial_item_pedido = 1");
  EXPECT_DOUBLE_EQ(Comparacao("DIFERENCA_QTDE"), 0);
  EXPECT_DOUBLE_EQ(Comparacao("DIFERENCA_PESO"), 3);
  EXPECT_EQ(comoResolver(), "-");
}

TEST_F(NotaEntradaRecepcaoTest, ODesdobramentoLeAsSeteFontes) {
  // The carcass itself.
  const std::pair<const char*, double> carcaca[] = {
      {"PESO_NOTA", 0},          {"QTDE_NOTA", 0},          {"PESO_RECEPCAO", 90},      {"QTDE_RECEPCAO", 1},
      {"PESO_REFATURAMENTO", 12}, {"QTDE_REFATURAMENTO", 3}, {"PESO_COMPLEMENTO", 4},    {"QTDE_COMPLEMENTO", 1},
      {"PESO_DEVOLUCAO", 6},     {"QTDE_DEVOLUCAO", 1},     {"QTDE_AJUSTE_ENTRADA", 2}, {"QTDE_AJUSTE_SAIDA", 0}};
  for (const auto& [coluna, esperado] : carcaca) EXPECT_DOUBLE_EQ(Desdobramento(10, coluna), esperado) << coluna;
  // The ribs: the shoulder cut from a rib counts as rib (origin), plus the return batch and the
  // outbound adjustment of a part of the carcass.
  const std::pair<const char*, double> costela[] = {
      {"PESO_RECEPCAO", 22}, {"QTDE_RECEPCAO", 2}, {"QTDE_AJUSTE_SAIDA", 1}, {"QTDE_AJUSTE_ENTRADA", 0}};
  for (const auto& [coluna, esperado] : costela) EXPECT_DOUBLE_EQ(Desdobramento(20, coluna), esperado) << coluna;
  EXPECT_EQ(Scalar("SELECT produto FROM (" + ReplaceStr(SqlDivergenciaRecepcaoFisicaDet(), ":p_sequencial_nota", "1") +
                   ") WHERE codigo_material = 20")
                .AsString(),
            "    20 - Costela");
}

TEST_F(NotaEntradaRecepcaoTest, PesosSoParaProdutosEmKgEPaiForaDaNotaSomeDoDesdobramento) {
  Execute("UPDATE korva_ven.produto SET codigo_unidade_medida = 'UN' WHERE sequencial_produto = 2");
  EXPECT_DOUBLE_EQ(Desdobramento(20, "PESO_RECEPCAO"), 0);
  EXPECT_DOUBLE_EQ(Desdobramento(20, "QTDE_RECEPCAO"), 2);
  // Without the carcass among the invoice's items nothing falls under it any more; the adjustment
  // stays under the adjusted item's material and the cut under its own material.
  Execute("UPDATE korva_mat.item_entrada SET codigo_material = 99 WHERE sequencial_item_entrada = 1");
  const std::string desdobramento = ReplaceStr(SqlDivergenciaRecepcaoFisicaDet(), ":p_sequencial_nota", "1");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM (" + desdobramento + ") WHERE codigo_material_pai = 10").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT LISTAGG(codigo_material_pai || ':' || codigo_material, ',') WITHIN GROUP (ORDER BY "
                   "codigo_material_pai) FROM (" + desdobramento + ")")
                .AsString(),
            "21:20,99:10");
}

}  // namespace
}  // namespace korva::test

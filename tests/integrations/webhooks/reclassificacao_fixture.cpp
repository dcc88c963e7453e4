#include "reclassificacao_fixture.h"

namespace korva::test {

ReclassificacaoFixture::ReclassificacaoFixture() {
  FixtureDatabase& db = Db();
  for (const char* sql : {
           "INSERT INTO korva_fis.tipo_item_efd (codigo_tipo_item_efd, descricao) VALUES ('00', 'Revenda')",
           "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (50, 'Traseiro')",
           "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (51, 'Picanha')",
           "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (52, 'Alcatra')",
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_tipo_item_efd) VALUES (71, 'Boi', '00')",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, romaneio_composicao) "
           "VALUES (60, 'P60', 50, 1)",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (61, 'P61', 51)",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, "
           "apuracao_quantidade_expedida) VALUES (62, 'P62', 52, 1)",
           "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (60, 61, 2)",
           "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (60, 62, 3)",
           "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (20, 200)",
           "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
           "serie, data_entrada) VALUES (900, 1, 20, 555, '1', TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) "
           "VALUES (9001, 900, 50)",
           "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, id_entidade, numero_nota_entrada, serie) "
           "VALUES (1, 200, 555, '1')",
           // Product 61 counts one per item; 62 counts its quantity (1 when none); 60 is its own origin.
           "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
           "sequencial_produto, peso, quantidade, codigo_almoxarifado) VALUES (1, 1, 61, 10, 4, 3)",
           "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
           "sequencial_produto, peso, quantidade, codigo_almoxarifado) VALUES (2, 1, 61, 5, 0, 3)",
           "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
           "sequencial_produto, peso, quantidade, codigo_almoxarifado) VALUES (3, 1, 62, 7, 0, 3)",
           "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
           "sequencial_produto, peso, quantidade, codigo_almoxarifado) VALUES (4, 1, 62, 2.5, 5, 3)",
           "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
           "sequencial_produto, peso, quantidade, codigo_almoxarifado) VALUES (5, 1, 60, 40, 1, 3)",

           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (70, 'P70', 71)",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (80, 'P80', 51)",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (81, 'P81', 52)",
           "INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, codigo_material, "
           "codigo_tipo_item_efd) VALUES (7, 70, 71, '00')",
           "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, data_emissao) VALUES "
           "(301, 1, 30, TO_DATE('12/03/2026 15:30', 'DD/MM/YYYY HH24:MI'))",
           "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, data_emissao) VALUES "
           "(302, 2, 30, TO_DATE('11/03/2026 08:00', 'DD/MM/YYYY HH24:MI'))",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "seq_conta_corrente_entrada) VALUES (3011, 301, 70, 7)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "seq_conta_corrente_entrada) VALUES (3021, 302, 70, 7)",
           "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
           "peso, codigo_almoxarifado) VALUES (1, 3011, 80, 4, 2)",
           "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
           "peso, codigo_almoxarifado) VALUES (2, 3011, 80, 6.25, 2)",
           "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
           "peso, codigo_almoxarifado) VALUES (3, 3021, 81, 3, 2)",
           "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
           "peso, codigo_almoxarifado) VALUES (4, 3021, 70, 1, 2)",

           // Reclassification table 40: order 401 of product 70 made lots of products 80 and 81.
           "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao) VALUES (40, 1, "
           "'C', TO_DATE('15/03/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (401, 40, 70)",
           "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 40, 80)",
           "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (2, 40, 81)",
           "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_ordem_producao, peso, "
           "codigo_almoxarifado) VALUES (1, 80, 401, 5, 6)",
           "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_ordem_producao, peso, "
           "codigo_almoxarifado) VALUES (2, 80, 401, 7, 6)",
           "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_ordem_producao, peso, "
           "codigo_almoxarifado) VALUES (3, 81, 401, 2, 6)",

           // Planning table 41: order 411 deboned composite product 60 (material 50, warehouse 8).
           "UPDATE korva_mat.material SET codigo_almoxarifado = 8 WHERE codigo_material = 50",
           "UPDATE korva_ven.composicao SET codigo_almoxarifado = 9",
           "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao) VALUES (41, 1, "
           "'D', TO_DATE('16/03/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (411, 41, 60)",
           "INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (1, 411, 20)",
           "INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (2, 411, 15.5)",
           "INSERT INTO korva_ven.tipo_movimento_produto (id_tipo_movimento, classificacao) VALUES (1, 'R')",
           "INSERT INTO korva_ven.tipo_movimento_produto (id_tipo_movimento, classificacao) VALUES (2, 'T')",
           // Two reclassifications out of child 61; for child 62 one of another type and one inward.
           "INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, "
           "id_tipo_movimento, operacao, quantidade, quantidade_peso, id_pesagem_desossa) VALUES (101, 61, 41, 1, 'S', "
           "1, 20, 1)",
           "INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, "
           "id_tipo_movimento, operacao, quantidade, quantidade_peso, id_pesagem_desossa) VALUES (102, 61, 41, 1, 'S', "
           "1, 15.5, 2)",
           "INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, "
           "id_tipo_movimento, operacao, quantidade, quantidade_peso, id_pesagem_desossa) VALUES (103, 62, 41, 2, 'S', "
           "1, 3, 1)",
           "INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, "
           "id_tipo_movimento, operacao, quantidade, quantidade_peso, id_pesagem_desossa) VALUES (104, 62, 41, 1, 'E', "
           "1, 3, 1)",
       })
    db.Execute(sql);
}

}  // namespace korva::test

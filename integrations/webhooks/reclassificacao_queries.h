#pragma once
// The reclassification document read from the database: one branch per document type, each
// yielding rows only for its own type (:tipo), keyed by :id_reclassificacao.
namespace korva::integrations {

// Header: the company, date and code of the document that moved the stock.
inline constexpr const char* kSqlReclassificacao = R"(SELECT codigo_empresa "codigo_empresa", data "data", documento "documento"
  FROM (
  -- A reclassification table of the production planning: a production order of a product whose
  -- material has an EFD item type made lots of the table's products.
  SELECT t.codigo_empresa, t.data_criacao data, 'OP' || t.id_tabela_pcp documento
    FROM korva_pcp.tabela_pcp t
   WHERE :tipo = 'OP'
     AND t.operacao = 'C'
     AND t.id_tabela_pcp = :id_reclassificacao
     AND EXISTS (SELECT 1
                   FROM korva_pcp.ordem_producao o, korva_ven.produto po, korva_mat.material m,
                        korva_fis.tipo_item_efd te, korva_pcp.item_tabela_pcp it, korva_pcp.lote_entrada le
                  WHERE o.id_tabela_pcp = t.id_tabela_pcp
                    AND po.sequencial_produto = o.sequencial_produto
                    AND m.codigo_material = po.codigo_material
                    AND te.codigo_tipo_item_efd = m.codigo_tipo_item_efd
                    AND it.id_tabela_pcp = t.id_tabela_pcp
                    AND le.sequencial_produto = it.sequencial_produto
                    AND le.id_ordem_producao = o.id_ordem_producao)
  UNION ALL
  -- A production planning table whose production order of a composite product has deboning
  -- weighings.
  SELECT t.codigo_empresa, t.data_criacao data, 'EP' || t.id_tabela_pcp documento
    FROM korva_pcp.tabela_pcp t
   WHERE :tipo = 'EP'
     AND t.id_tabela_pcp = :id_reclassificacao
     AND EXISTS (SELECT 1
                   FROM korva_pcp.ordem_producao o, korva_pec.pesagem_desossa pd, korva_ven.composicao c
                  WHERE o.id_tabela_pcp = t.id_tabela_pcp
                    AND pd.id_ordem_producao = o.id_ordem_producao
                    AND c.sequencial_produto = o.sequencial_produto)
  UNION ALL
  -- An inbound invoice whose physical reception holds a product that is a composition's child or
  -- parent, the composition's parent being an item of the invoice.
  SELECT n.codigo_empresa, n.data_entrada data, 'NE' || n.sequencial_nota_entrada documento
    FROM korva_mat.nota_entrada n
   WHERE :tipo = 'NF'
     AND n.sequencial_nota_entrada = :id_reclassificacao
     AND EXISTS (SELECT 1
                   FROM korva_ven.recepcao_produto r, korva_mat.fornecedor f, korva_ven.item_recepcao_produto ir,
                        korva_ven.composicao c, korva_ven.produto pp, korva_mat.item_entrada ie
                  WHERE f.codigo_fornecedor = n.codigo_fornecedor
                    AND r.id_entidade = f.id_entidade
                    AND r.numero_nota_entrada = n.nota_entrada
                    AND r.serie = n.serie
                    AND ir.id_recepcao_produto = r.id_recepcao_produto
                    AND (c.sequencial_produto_filho = ir.sequencial_produto OR c.sequencial_produto = ir.sequencial_produto)
                    AND pp.sequencial_produto = c.sequencial_produto
                    AND ie.sequencial_nota_entrada = n.sequencial_nota_entrada
                    AND ie.codigo_material = pp.codigo_material)
  UNION ALL
  -- The orders of an invoiced load list that drew lots on a product current account whose
  -- product's material has an EFD item type.
  SELECT p.codigo_empresa, p.data_emissao data, 'ROM' || p.sequencial_romaneio documento
    FROM korva_ven.pedido p
   WHERE :tipo = 'FAT'
     AND p.sequencial_romaneio = :id_reclassificacao
     AND EXISTS (SELECT 1
                   FROM korva_ven.item_pedido i, korva_ven.item_pedido_lote l, korva_ven.conta_corrente_produto ccp,
                        korva_ven.produto pd, korva_mat.material m, korva_fis.tipo_item_efd te
                  WHERE i.sequencial_pedido = p.sequencial_pedido
                    AND l.sequencial_item_pedido = i.sequencial_item_pedido
                    AND ccp.seq_conta_corrente = i.seq_conta_corrente_entrada
                    AND pd.sequencial_produto = ccp.sequencial_produto
                    AND m.codigo_material = pd.codigo_material
                    AND te.codigo_tipo_item_efd = m.codigo_tipo_item_efd)
  )
 ORDER BY data, documento)";

// Items: the stock that left one product (origin) for another (destination) in one warehouse.
inline constexpr const char* kSqlItemReclassificacao = R"(SELECT codigo_produto_origem "codigo_produto_origem",
       codigo_almoxarifado "codigo_almoxarifado_origem",
       ' ' "id_endereco_origem",
       codigo_produto_destino "codigo_produto_destino",
       codigo_almoxarifado "codigo_almoxarifado_destino",
       ' ' "id_endereco_destino",
       quantidade "quantidade",
       peso "peso"
  FROM (
  -- Lots a production order made of the table's products: from the order's product to each.
  SELECT po.codigo_produto codigo_produto_origem, pi.codigo_produto codigo_produto_destino, le.codigo_almoxarifado,
         COUNT(*) quantidade, SUM(le.peso) peso
    FROM korva_pcp.tabela_pcp t, korva_pcp.ordem_producao o, korva_ven.produto po, korva_mat.material m,
         korva_fis.tipo_item_efd te, korva_pcp.item_tabela_pcp it, korva_ven.produto pi, korva_pcp.lote_entrada le
   WHERE :tipo = 'OP'
     AND t.operacao = 'C'
     AND t.id_tabela_pcp = :id_reclassificacao
     AND o.id_tabela_pcp = t.id_tabela_pcp
     AND po.sequencial_produto = o.sequencial_produto
     AND m.codigo_material = po.codigo_material
     AND te.codigo_tipo_item_efd = m.codigo_tipo_item_efd
     AND it.id_tabela_pcp = t.id_tabela_pcp
     AND pi.sequencial_produto = it.sequencial_produto
     AND le.sequencial_produto = it.sequencial_produto
     AND le.id_ordem_producao = o.id_ordem_producao
   GROUP BY po.codigo_produto, pi.codigo_produto, le.codigo_almoxarifado
  UNION ALL
  -- Deboned children of a production order's composite product: the reclassification movements
  -- out of each child, weighed by the order's deboning weighings, into the order's product.
  SELECT TO_CHAR(mf.codigo_material) codigo_produto_origem, po.codigo_produto codigo_produto_destino,
         m.codigo_almoxarifado, COUNT(*) quantidade, SUM(pd.peso) peso
    FROM korva_pcp.ordem_producao o, korva_ven.produto po, korva_mat.material m, korva_ven.composicao c,
         korva_ven.produto pf, korva_mat.material mf, korva_ven.conta_corrente_produto cc,
         korva_ven.tipo_movimento_produto tm, korva_pec.pesagem_desossa pd
   WHERE :tipo = 'EP'
     AND o.id_tabela_pcp = :id_reclassificacao
     AND po.sequencial_produto = o.sequencial_produto
     AND m.codigo_material = po.codigo_material
     AND c.sequencial_produto = o.sequencial_produto
     AND pf.sequencial_produto = c.sequencial_produto_filho
     AND mf.codigo_material = pf.codigo_material
     AND cc.documento = o.id_tabela_pcp
     AND cc.sequencial_produto = c.sequencial_produto_filho
     AND cc.operacao = 'S'
     AND cc.quantidade > 0
     AND cc.quantidade_peso > 0
     AND tm.id_tipo_movimento = cc.id_tipo_movimento
     AND tm.classificacao = 'R'
     AND pd.id_pesagem_desossa = cc.id_pesagem_desossa
     AND pd.id_ordem_producao = o.id_ordem_producao
   GROUP BY mf.codigo_material, c.codigo_almoxarifado, po.codigo_produto, m.codigo_almoxarifado
  UNION ALL
  -- Received products under the greatest material of a composition of the invoice's items.
  SELECT TO_CHAR(x.material_origem) codigo_produto_origem, TO_CHAR(x.material_destino) codigo_produto_destino,
         x.codigo_almoxarifado,
         SUM(CASE WHEN x.romaneio_composicao = 1 THEN x.quantidade_composicao
                  WHEN NVL(x.apuracao_quantidade_expedida, 0) = 0 THEN 1
                  WHEN NVL(x.quantidade, 0) = 0 THEN 1
                  ELSE x.quantidade END) quantidade,
         SUM(x.peso) peso
    FROM (SELECT pr.codigo_material material_destino, ir.codigo_almoxarifado, ir.peso, ir.quantidade,
                 pr.romaneio_composicao, pr.apuracao_quantidade_expedida,
                 (SELECT SUM(cp.quantidade) FROM korva_ven.composicao cp
                   WHERE cp.sequencial_produto = pr.sequencial_produto) quantidade_composicao,
                 (SELECT MAX(pp.codigo_material)
                    FROM korva_ven.composicao c, korva_ven.produto pp, korva_mat.item_entrada ie
                   WHERE (c.sequencial_produto_filho = ir.sequencial_produto OR c.sequencial_produto = ir.sequencial_produto)
                     AND pp.sequencial_produto = c.sequencial_produto
                     AND ie.sequencial_nota_entrada = n.sequencial_nota_entrada
                     AND ie.codigo_material = pp.codigo_material) material_origem
            FROM korva_mat.nota_entrada n, korva_mat.fornecedor f, korva_ven.recepcao_produto r,
                 korva_ven.item_recepcao_produto ir, korva_ven.produto pr
           WHERE :tipo = 'NF'
             AND n.sequencial_nota_entrada = :id_reclassificacao
             AND f.codigo_fornecedor = n.codigo_fornecedor
             AND r.id_entidade = f.id_entidade
             AND r.numero_nota_entrada = n.nota_entrada
             AND r.serie = n.serie
             AND ir.id_recepcao_produto = r.id_recepcao_produto
             AND pr.sequencial_produto = ir.sequencial_produto) x
   WHERE x.material_origem IS NOT NULL
   GROUP BY x.material_origem, x.material_destino, x.codigo_almoxarifado
  UNION ALL
  -- Lots of the load list's orders: from the lot's product to the current account's product.
  SELECT pl.codigo_produto codigo_produto_origem, pd.codigo_produto codigo_produto_destino, l.codigo_almoxarifado,
         COUNT(*) quantidade, SUM(l.peso) peso
    FROM korva_ven.pedido p, korva_ven.item_pedido i, korva_ven.item_pedido_lote l, korva_ven.produto pl,
         korva_ven.conta_corrente_produto ccp, korva_ven.produto pd, korva_mat.material m, korva_fis.tipo_item_efd te
   WHERE :tipo = 'FAT'
     AND p.sequencial_romaneio = :id_reclassificacao
     AND i.sequencial_pedido = p.sequencial_pedido
     AND l.sequencial_item_pedido = i.sequencial_item_pedido
     AND pl.sequencial_produto = l.sequencial_produto
     AND ccp.seq_conta_corrente = i.seq_conta_corrente_entrada
     AND pd.sequencial_produto = ccp.sequencial_produto
     AND m.codigo_material = pd.codigo_material
     AND te.codigo_tipo_item_efd = m.codigo_tipo_item_efd
   GROUP BY pl.codigo_produto, pd.codigo_produto, l.codigo_almoxarifado
  )
 WHERE codigo_produto_origem <> codigo_produto_destino
 ORDER BY codigo_produto_origem, codigo_produto_destino)";

}  // namespace korva::integrations

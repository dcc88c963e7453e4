#pragma once
// Statements of the lot-forming remittance: the links of a load list's export orders to their NF-e
// lot notes and the dialog that adds them.
//
// A lot note is an authorised electronic note with items whose CFOP is a lot-forming nature of
// operation; what is left of it for a material is its quantity minus what order items other than
// the one at hand exported from it (orders neither cancelled nor returned).

namespace korva::invoicing {

// What other order items than :item already exported from the lot note and material of `inf`.
#define KORVA_EXPORTADO_OUTROS_ITENS(item)                                                 \
  "NVL((SELECT SUM(e.quantidade_exportada) "                                              \
  "       FROM korva_ven.item_pedido_exportacao e, korva_ven.pedido pe "                  \
  "      WHERE e.sequencial_nota_saida = ns.sequencial_nota_saida "                       \
  "        AND e.codigo_material = inf.codigo_material "                                  \
  "        AND e.sequencial_item_pedido NOT IN (" item ") "                                \
  "        AND pe.sequencial_pedido = e.sequencial_pedido "                               \
  "        AND NVL(pe.situacao, ' ') <> 'C' "                                             \
  "        AND NOT EXISTS (SELECT 1 FROM korva_ven.boletim_ocorrencia_dev b "             \
  "                         WHERE b.sequencial_pedido = pe.sequencial_pedido)), 0)"

// The lot-forming items of authorised notes, one row per note, material and unit.
#define KORVA_ITENS_LOTE                                                                          \
  "(SELECT i.id_nota_fiscal, i.codigo_material, i.unidade_medida, SUM(i.quantidade) quantidade " \
  "   FROM korva_nfe.item_nota i "                                                                 \
  "  WHERE TRUNC(i.cfop) IN (SELECT n.codigo_natureza_operacao FROM korva_mat.natureza_operacao n " \
  "                           WHERE n.remessa_formacao_lote = 1) "                                \
  "  GROUP BY i.id_nota_fiscal, i.codigo_material, i.unidade_medida) inf"

// The load list's orders whose category sells for export by lot.
inline constexpr const char* kSqlPedidosExportacaoLote =
    "SELECT p.sequencial_pedido \"Pedido\", c.nome_fantazia \"Nome Fantasia\" "
    "  FROM korva_ven.pedido p, korva_ven.categoria_pedido cp, korva_fin.cliente c "
    " WHERE p.sequencial_romaneio = :sequencial_romaneio "
    "   AND cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "   AND NVL(cp.venda_exportacao_lote, 0) = 1 "
    "   AND c.codigo_cliente(+) = p.codigo_cliente "
    " ORDER BY p.sequencial_pedido";

// The customer's trade name of one of them.
inline constexpr const char* kSqlClientePedidoExportacaoLote =
    "SELECT c.nome_fantazia "
    "  FROM korva_ven.pedido p, korva_ven.categoria_pedido cp, korva_fin.cliente c "
    " WHERE p.sequencial_pedido = :sequencial_pedido "
    "   AND p.sequencial_romaneio = :sequencial_romaneio "
    "   AND cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "   AND NVL(cp.venda_exportacao_lote, 0) = 1 "
    "   AND c.codigo_cliente = p.codigo_cliente";

// The lot notes with quantity left for the order's materials, newest first.
inline constexpr const char* kSqlPesquisaNFeLote =
    "SELECT nf.id_nota_fiscal \"Chave\", nf.data_emissao \"Data Emissão\", nf.especie \"Espécie\", "
    "       nf.serie \"Série\", nf.numero_documento \"Documento\", nf.dest_razao_social \"Cliente\", "
    "       SUM(inf.quantidade) \"Qtde Enviada\", inf.unidade_medida \"Unidade Medida\" "
    "  FROM korva_nfe.nota_fiscal nf, korva_mat.nota_saida ns, " KORVA_ITENS_LOTE
    " WHERE nf.situacao = 'A' "
    "   AND inf.id_nota_fiscal = nf.id_nota_fiscal "
    "   AND ns.id_nota_fiscal = nf.id_nota_fiscal "
    "   AND inf.codigo_material IN (SELECT pr.codigo_material "
    "                                 FROM korva_ven.item_pedido ip, korva_ven.produto pr "
    "                                WHERE ip.sequencial_pedido = :sequencial_pedido "
    "                                  AND pr.sequencial_produto = ip.sequencial_produto) "
    "   AND inf.quantidade > " KORVA_EXPORTADO_OUTROS_ITENS(
        "SELECT ip2.sequencial_item_pedido FROM korva_ven.item_pedido ip2 "
        "WHERE ip2.sequencial_pedido = :sequencial_pedido")
    " GROUP BY nf.id_nota_fiscal, nf.data_emissao, nf.especie, nf.serie, nf.numero_documento, "
    "          nf.dest_razao_social, inf.unidade_medida "
    " ORDER BY 2 DESC, 1 DESC";

// One branch of the dialog's items: the order's items on a lot note with quantity left.
#define KORVA_ITENS_REMESSA(filtro_nota, qtde_exportada)                                            \
  "SELECT nf.id_nota_fiscal, nf.numero_documento, nf.dest_razao_social nome_dest, "                 \
  "       ns.sequencial_nota_saida, ip.sequencial_item_pedido, ip.sequencial_pedido, "              \
  "       inf.codigo_material, pr.codigo_produto, pr.descricao descricao_produto, "                 \
  "       inf.unidade_medida, "                                                                      \
  "       inf.quantidade - " KORVA_EXPORTADO_OUTROS_ITENS("ip.sequencial_item_pedido") " saldo_remessa, " \
  "       " qtde_exportada " qtde_exportada, "                                                       \
  "       NVL(:numero_re, RPAD(' ', 30)) numero_re "                                                 \
  "  FROM korva_nfe.nota_fiscal nf, korva_mat.nota_saida ns, korva_ven.item_pedido ip, "            \
  "       korva_ven.produto pr, " KORVA_ITENS_LOTE                                                  \
  " WHERE " filtro_nota                                                                              \
  "   AND nf.situacao = 'A' "                                                                        \
  "   AND inf.id_nota_fiscal = nf.id_nota_fiscal "                                                   \
  "   AND ns.id_nota_fiscal = nf.id_nota_fiscal "                                                    \
  "   AND ip.sequencial_pedido = :sequencial_pedido "                                                \
  "   AND pr.sequencial_produto = ip.sequencial_produto "                                            \
  "   AND inf.codigo_material = pr.codigo_material "                                                 \
  "   AND inf.quantidade > " KORVA_EXPORTADO_OUTROS_ITENS("ip.sequencial_item_pedido")

// Q_Itens: from the note chosen by its key (the balance proposed as exported) and from the notes
// of the typed document number (the order item's quantity proposed).
inline constexpr const char* kSqlItensRemessaFormacaoLote =
    KORVA_ITENS_REMESSA("nf.id_nota_fiscal = :id_nota_fiscal ",
                        "inf.quantidade - " KORVA_EXPORTADO_OUTROS_ITENS("ip.sequencial_item_pedido"))
    " UNION ALL " KORVA_ITENS_REMESSA("nf.numero_documento = :numero_documento ", "NVL(ip.quantidade, 0)")
    " ORDER BY 1, 8";

#undef KORVA_ITENS_REMESSA
#undef KORVA_ITENS_LOTE
#undef KORVA_EXPORTADO_OUTROS_ITENS

// Confirming a link replaces the one of the same order item, lot note and material.
inline constexpr const char* kSqlExcluiVinculoRemessa =
    "DELETE FROM korva_ven.item_pedido_exportacao "
    " WHERE sequencial_item_pedido = :sequencial_item_pedido "
    "   AND sequencial_nota_saida = :sequencial_nota_saida "
    "   AND codigo_material = :codigo_material";
inline constexpr const char* kSqlInsereVinculoRemessa =
    "INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, "
    "       sequencial_item_pedido, codigo_material, quantidade, quantidade_exportada, numero_re, "
    "       sequencial_nota_saida) "
    "SELECT korva_ven.sq_item_pedido_expedir.NEXTVAL, ip.sequencial_pedido, ip.sequencial_produto, "
    "       ip.sequencial_item_pedido, :codigo_material, :quantidade_exportada, :quantidade_exportada, :numero_re, "
    "       :sequencial_nota_saida "
    "  FROM korva_ven.item_pedido ip "
    " WHERE ip.sequencial_item_pedido = :sequencial_item_pedido";

// The tab's links of the load list's orders, with what is left on their lot notes.
inline constexpr const char* kSqlItemPedidoExportacao =
    "SELECT p.sequencial_pedido, c.razao_social nome_cliente, nf.numero_documento, nf.serie, nf.data_emissao, "
    "       nf.dest_razao_social nome_dest, pr.codigo_produto, pr.descricao descricao_produto, "
    "       NVL((SELECT SUM(i.quantidade) FROM korva_nfe.item_nota i "
    "             WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.codigo_material = e.codigo_material), 0) - "
    "       NVL((SELECT SUM(o.quantidade_exportada) "
    "              FROM korva_ven.item_pedido_exportacao o, korva_ven.pedido po "
    "             WHERE o.sequencial_nota_saida = e.sequencial_nota_saida "
    "               AND o.codigo_material = e.codigo_material "
    "               AND o.sequencial_item_pedido <> e.sequencial_item_pedido "
    "               AND po.sequencial_pedido = o.sequencial_pedido "
    "               AND NVL(po.situacao, ' ') <> 'C' "
    "               AND NOT EXISTS (SELECT 1 FROM korva_ven.boletim_ocorrencia_dev b "
    "                                WHERE b.sequencial_pedido = po.sequencial_pedido)), 0) quantidade_enviada, "
    "       e.quantidade_exportada, "
    "       p.sequencial_pedido || ' - ' || c.razao_social quebra_1_pedido, "
    "       'Formação Lote ' || ' - ' || nf.numero_documento || ' - Série: ' || nf.serie || ' - Emissão: ' || "
    "       TO_CHAR(nf.data_emissao, 'DD/MM/YYYY') || ' -  Cliente:' || nf.dest_razao_social grupo_2_nota, "
    "       e.id_item_pedido_exportacao "
    "  FROM korva_ven.item_pedido_exportacao e, korva_ven.item_pedido ip, korva_ven.pedido p, korva_fin.cliente c, "
    "       korva_ven.produto pr, korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf "
    " WHERE p.sequencial_romaneio = :sequencial_romaneio "
    "   AND ip.sequencial_item_pedido = e.sequencial_item_pedido "
    "   AND p.sequencial_pedido = ip.sequencial_pedido "
    "   AND c.codigo_cliente(+) = p.codigo_cliente "
    "   AND pr.sequencial_produto = ip.sequencial_produto "
    "   AND ns.sequencial_nota_saida = e.sequencial_nota_saida "
    "   AND nf.id_nota_fiscal = ns.id_nota_fiscal "
    " ORDER BY p.sequencial_pedido, nf.numero_documento, pr.codigo_produto";
inline constexpr const char* kSqlExcluiItemPedidoExportacao =
    "DELETE FROM korva_ven.item_pedido_exportacao WHERE id_item_pedido_exportacao = :OLD_ID_ITEM_PEDIDO_EXPORTACAO";

}  // namespace korva::invoicing

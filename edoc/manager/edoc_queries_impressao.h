#pragma once
// The statements of the paper-note printing: the note, its items and its category's layout.
namespace korva::edoc {

// One note as its paper layout prints it: header, issuer and recipient, carrier and driver, load
// list, totals (also in Spanish and English words) with the value-added tax of the items taxed
// at 5 % and at 10 %, the order's
// export data, and the category with its layout (0 when the category names none).
inline constexpr const char* kSqlNotaFiscalFormulario = R"(SELECT n.id_nota_fiscal,
       n.numero_documento,
       n.serie,
       n.data_emissao,
       n.data_saida_entrada,
       n.natureza_operacao,
       n.categoria,
       c.descricao desc_categoria,
       NVL(c.id_layout_nota_fiscal, 0) id_layout_nota_fiscal,
       n.emit_razao_social,
       n.emit_cnpj_cpf,
       n.emit_ie,
       n.emit_logradouro,
       n.emit_numero,
       n.emit_bairro,
       n.emit_municipio,
       n.emit_uf,
       n.emit_fone,
       n.dest_razao_social,
       n.dest_cnpj_cpf,
       n.dest_ie,
       n.dest_logradouro,
       n.dest_numero,
       n.dest_bairro,
       n.dest_municipio,
       n.dest_uf,
       n.dest_pais,
       n.dest_fone,
       n.modalidade_frete,
       n.transp_razao_social,
       n.transp_cnpj_cpf,
       n.transp_ie,
       n.transp_endereco,
       n.transp_municipio,
       n.transp_uf,
       n.placa_veiculo,
       n.uf_veiculo,
       f.nome motorista,
       ns.sequencial_romaneio,
       n.quantidade_volumes,
       n.especie_volumes,
       n.peso_liquido,
       n.peso_bruto,
       n.valor_produtos,
       n.valor_frete,
       n.valor_seguro,
       n.valor_desconto,
       n.valor_outras_despesas,
       n.valor_total,
       korva.extenso_espanhol(n.valor_total) extenso_espanhol,
       korva.extenso_ingles(n.valor_total) extenso_ingles,
       (SELECT NVL(SUM(i.valor_icms), 0)
          FROM korva_nfe.item_nota i
         WHERE i.id_nota_fiscal = n.id_nota_fiscal
           AND i.aliquota_icms = 5) valor_iva_5,
       (SELECT NVL(SUM(i.valor_icms), 0)
          FROM korva_nfe.item_nota i
         WHERE i.id_nota_fiscal = n.id_nota_fiscal
           AND i.aliquota_icms = 10) valor_iva_10,
       n.informacoes_complementares,
       p.numero_pedido,
       p.pedido_cliente,
       p.mercado
  FROM korva_nfe.nota_fiscal n,
       korva_ven.categoria_pedido c,
       korva_mat.nota_saida ns,
       korva_ven.pedido p,
       korva_ven.romaneio r,
       korva_rh.funcionario f
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND c.sequencial_categoria_pedido(+) = n.categoria
   AND ns.id_nota_fiscal(+) = n.id_nota_fiscal
   AND p.sequencial_pedido(+) = ns.sequencial_pedido
   AND r.sequencial_romaneio(+) = ns.sequencial_romaneio
   AND f.codigo_funcionario(+) = r.codigo_motorista)";

// The note's items with their quantity and weight and their value by tax rate (exempt, 5 %, 10 %).
inline constexpr const char* kSqlItemNotaFormulario = R"(SELECT i.id_nota_fiscal,
       i.numero_item,
       i.codigo_produto,
       i.descricao,
       i.ncm,
       i.cfop,
       i.unidade_medida,
       i.quantidade,
       i.quantidade_tributavel peso,
       i.valor_unitario,
       i.valor_total,
       i.aliquota_icms,
       i.valor_icms,
       DECODE(NVL(i.aliquota_icms, 0), 0, i.valor_total, 0) valor_exento,
       DECODE(i.aliquota_icms, 5, i.valor_total, 0) valor_gravado_5,
       DECODE(i.aliquota_icms, 10, i.valor_total, 0) valor_gravado_10
  FROM korva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
 ORDER BY i.numero_item)";

// A note layout's template.
inline constexpr const char* kSqlReportsLayoutNotaFiscal = R"(SELECT l.id_layout_nota_fiscal,
       l.descricao,
       l.layout
  FROM korva_fis.layout_nota_fiscal l
 WHERE l.id_layout_nota_fiscal = :ID_LAYOUT_NOTA_FISCAL)";

}  // namespace korva::edoc

/*
 * Builds the text of one Oracle SELECT that sets the received amounts of an invoice's products
 * beside the re-invoiced, complemented, returned and adjusted ones. Small helpers return fragments
 * of SQL, and Fontes glues them into a UNION ALL whose branches share one column layout: the
 * product columns from Produto, then the value columns from Valores. The fragments name table
 * aliases directly, so a branch works only if its FROM declares the aliases they use, P above all.
 * The outer statement drops rows without a parent material and sums the rest per group.
 */
#include "purchasing/inbound/nota_entrada_recepcao_detalhe_sql.h"

namespace korva::purchasing {

namespace {

// The invoice holds an item of material `material`.
std::string ItemDaNota(const std::string& material) {
  // `material` is a SQL expression, a column of the enclosing query, and not a literal value. It
  // must not be qualified with IE: inside this subquery that name means the table declared here,
  // and the test would compare a row with itself. The subquery composicaoPrincipal in Fontes keeps
  // clear of this by naming its own ITEM_ENTRADA IE2.
  return "EXISTS (SELECT 1 FROM korva_mat.ITEM_ENTRADA IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota "
         "AND IE.CODIGO_MATERIAL = " + material + ")";
}

// Parent by composition: the highest material of the invoice's items whose product is the parent
// of a composition holding `produto` (as child, or as the parent itself). With `soFilho` only
// compositions where `produto` is the child count.
std::string Pai(const std::string& produto, bool soFilho) {
  // The OR pair needs its parentheses: AND binds tighter, and without them the invoice test
  // appended below would restrict only the second half. Given a composition with parent 10 and
  // child 7, asking for 7 finds 10 either way, while asking for 10 finds 10 itself only when
  // `soFilho` is false.
  const std::string onde = soFilho ? "C.SEQUENCIAL_PRODUTO_FILHO = " + produto
                                   : "(C.SEQUENCIAL_PRODUTO_FILHO = " + produto + " OR C.SEQUENCIAL_PRODUTO = " +
                                         produto + ")";
  // MAX keeps this a scalar subquery: several matching parents give the highest code instead of an
  // error for more than one row, and no match gives NULL. That NULL matters, as the outer
  // statement uses it to leave the row out.
  return "(SELECT MAX(PAI.CODIGO_MATERIAL) FROM korva_ven.COMPOSICAO C "
         "INNER JOIN korva_ven.PRODUTO PAI ON PAI.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO WHERE " +
         onde + " AND " + ItemDaNota("PAI.CODIGO_MATERIAL") + ")";
}

// Reception-quantity rule: the product's composition quantities when its load list shows the
// composition, 1 when it does not count shipped quantities, else the item's quantity (1 for none).
std::string QtdeRecepcao(const std::string& quantidade, bool comComposicao = true) {
  // The branches are tried in order, so the composition wins over the other two tests. A load-list
  // composition of 2 and 3 gives 5 whatever the item says, and 0 if the product has no composition
  // lines. Otherwise a product that does not count shipped quantities gives 1, and one that does
  // gives 12 for an item of 12 but 1 for an item of 0 or NULL.
  std::string regra = "CASE ";
  // Left out for an item broken out of another product, where P is the origin: each such item
  // would otherwise add the origin's whole composition again. Three items of an origin whose
  // composition totals 5 would count 15.
  if (comComposicao)
    regra += "WHEN NVL(P.ROMANEIO_COMPOSICAO, 0) = 1 THEN (SELECT NVL(SUM(CP.QUANTIDADE), 0) "
             "FROM korva_ven.COMPOSICAO CP WHERE CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) ";
  return regra + "WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 WHEN NVL(" + quantidade +
         ", 0) = 0 THEN 1 ELSE " + quantidade + " END";
}

// The product's columns of a breakdown row.
std::string Produto(const std::string& pai) {
  // The text ends in a comma, so the value columns have to follow directly. `pai` is a scalar
  // expression, and a NULL from it removes the row later. PESO_NOTA and QTDE_NOTA are constant
  // zeros that keep the row in the shape the outer SELECT reads.
  return "SELECT '    ' || P.CODIGO_MATERIAL || ' - ' || P.DESCRICAO PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, "
         "P.CODIGO_UNIDADE_MEDIDA UNIDADE, " + pai + " CODIGO_MATERIAL_PAI, P.CODIGO_MATERIAL, 0 PESO_NOTA, 0 QTDE_NOTA, ";
}

// The value columns in their order; `valores` maps the ones a source fills.
std::string Valores(std::initializer_list<std::pair<const char*, std::string>> valores) {
  // UNION ALL pairs columns by position and takes their names from the first branch, so this array
  // is what keeps an amount in its own column across the sources. The names must also stay equal
  // to those summed in the outer statement.
  static constexpr const char* kColunas[] = {"PESO_RECEPCAO",      "QTDE_RECEPCAO",    "PESO_REFATURAMENTO",
                                             "QTDE_REFATURAMENTO", "PESO_COMPLEMENTO", "QTDE_COMPLEMENTO",
                                             "PESO_DEVOLUCAO",     "QTDE_DEVOLUCAO",   "QTDE_AJUSTE_ENTRADA",
                                             "QTDE_AJUSTE_SAIDA"};
  std::string colunas;
  for (const char* coluna : kColunas) {
    // A column the source does not name stays 0 and adds nothing to the sums. Passing only
    // PESO_DEVOLUCAO as X gives 0 for the six columns before it, then X, then 0 for the three
    // after it.
    std::string valor = "0";
    // Matched by exact spelling: a name that is not in kColunas never reaches the text.
    for (const auto& [nome, expressao] : valores)
      if (std::string(nome) == coluna) valor = expressao;
    if (!colunas.empty()) colunas += ", ";
    colunas += valor + " " + coluna;
  }
  return colunas;
}

// The physical receptions with the invoice's number and series.
constexpr const char* kRecepcoesDaNota =
    " INNER JOIN korva_ven.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO"
    " INNER JOIN korva_mat.NOTA_ENTRADA N ON N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE";

// The branches are joined by UNION ALL and not UNION, because two equal rows are two separate
// amounts and both must be summed. In the third source the weight of an item not measured by
// weight is net weight times quantity, divided by the package quantity unless the unit is KG: 4
// units of 2.5 make 10, and a package quantity of 5 turns that into 2. A package quantity of 0 or
// NULL divides by 1.
std::string Fontes() {
  // 1. Material items of the receptions.
  std::string sql = Produto(Pai("P.SEQUENCIAL_PRODUTO", false)) +
                    Valores({{"PESO_RECEPCAO", "NVL(I.PESO, 0)"}, {"QTDE_RECEPCAO", QtdeRecepcao("I.QUANTIDADE")}}) +
                    " FROM korva_ven.ITEM_RECEPCAO_MATERIAL I" + kRecepcoesDaNota +
                    " INNER JOIN korva_ven.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota";
  // 2. Product items of the receptions of the supplier's entity; a product broken out of another
  // one (origin) counts under the origin's material.
  const std::string composicaoPrincipal =
      "(SELECT MIN(PC.CODIGO_MATERIAL_PRINCIPAL) FROM korva_mat.ITEM_ENTRADA IE2"
      " INNER JOIN korva_ven.PRODUTO PIE ON PIE.CODIGO_MATERIAL = IE2.CODIGO_MATERIAL,"
      " TABLE(korva_ven.pkg_produto.ppl_composicao(PIE.SEQUENCIAL_PRODUTO, IE2.CODIGO_ALMOXARIFADO, 0)) PC"
      " WHERE IE2.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota AND PC.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " AND " + ItemDaNota("PC.CODIGO_MATERIAL_PRINCIPAL") + ")";
  // PR is the item's own product, while P is the origin when there is one. An item without origin
  // takes its own material as parent. One with origin tries in turn a direct parent among the
  // compositions, the main material from the expanded compositions of the invoice's items, and
  // last its own material, so a failed search does not lose the row to the NULL filter. Pai runs
  // with `soFilho` here, so a product that heads a composition is not picked as its own parent in
  // that first step.
  const std::string paiProduto = "CASE WHEN I.SEQUENCIAL_PRODUTO_ORIGEM IS NULL THEN PR.CODIGO_MATERIAL ELSE NVL(" +
                                 Pai("PR.SEQUENCIAL_PRODUTO", true) + ", NVL(" + composicaoPrincipal +
                                 ", PR.CODIGO_MATERIAL)) END";
  // The supplier join is also a filter: a reception whose entity is not that of the invoice's
  // supplier gives no row, even with the same number and series.
  sql += " UNION ALL " + Produto(paiProduto) +
         Valores({{"PESO_RECEPCAO", "NVL(I.PESO, 0)"},
                  {"QTDE_RECEPCAO", "CASE WHEN I.SEQUENCIAL_PRODUTO_ORIGEM IS NULL THEN " + QtdeRecepcao("I.QUANTIDADE") +
                                        " ELSE " + QtdeRecepcao("I.QUANTIDADE", false) + " END"}}) +
         " FROM korva_ven.ITEM_RECEPCAO_PRODUTO I" + kRecepcoesDaNota +
         " INNER JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND F.ID_ENTIDADE = R.ID_ENTIDADE"
         " INNER JOIN korva_ven.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
         " INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(I.SEQUENCIAL_PRODUTO_ORIGEM, I.SEQUENCIAL_PRODUTO)"
         " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota";
  // 3. Order items re-invoiced by the invoice's return bulletins without physical reception.
  sql += " UNION ALL " + Produto(Pai("P.SEQUENCIAL_PRODUTO", false)) +
         Valores({{"PESO_REFATURAMENTO",
                   "(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(IT.QUANTIDADE, 0)"
                   " ELSE NVL(P.PESO_LIQUIDO, 0) * NVL(IT.QUANTIDADE, 0) END)"
                   " / (CASE WHEN NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN 1"
                   " WHEN NVL(P.QUANTIDADE_EMBALAGEM, 0) = 0 THEN 1 ELSE P.QUANTIDADE_EMBALAGEM END)"},
                  {"QTDE_REFATURAMENTO",
                   "CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) = 0 THEN 1 ELSE IT.QUANTIDADE_EXPEDIDO END"}}) +
         " FROM korva_ven.BOLETIM_OCORRENCIA_DEV B"
         " INNER JOIN korva_ven.BOLETIM_PEDIDO_REFATURADO BP ON BP.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
         " INNER JOIN korva_ven.ITEM_PEDIDO IT ON IT.SEQUENCIAL_PEDIDO = BP.SEQUENCIAL_PEDIDO"
         " INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"
         " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota AND NVL(B.REFATURAMENTO, 0) = 1"
         " AND NVL(B.RECEPCAO_FISICA, 0) = 0";
  // 4. Return batches of the bulletin items, under the bulletin product's material.
  sql += " UNION ALL " +
         Produto("CASE WHEN " + ItemDaNota("PB.CODIGO_MATERIAL") + " THEN PB.CODIGO_MATERIAL END") +
         Valores({{"PESO_RECEPCAO", "NVL(ILD.PESO, 0)"}, {"QTDE_RECEPCAO", QtdeRecepcao("ILD.QUANTIDADE")}}) +
         " FROM korva_ven.BOLETIM_OCORRENCIA_DEV B"
         " INNER JOIN korva_ven.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
         " INNER JOIN korva_ven.ITEM_LOTE_DEVOLUCAO ILD ON ILD.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM"
         " INNER JOIN korva_ven.PRODUTO PB ON PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO"
         " INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ILD.SEQUENCIAL_PRODUTO"
         " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota";
  // 5. Items of the closed complement invoices of the invoice's party.
  sql += " UNION ALL " + Produto(Pai("P.SEQUENCIAL_PRODUTO", false)) +
         Valores({{"PESO_COMPLEMENTO", "NVL(IC.QUANTIDADE, 0)"}, {"QTDE_COMPLEMENTO", "IC.QUANTIDADE_CAIXA"}}) +
         " FROM korva_mat.NOTA_ENTRADA N"
         " LEFT JOIN korva_mat.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
         " INNER JOIN korva_mat.NOTA_ENTRADA NC ON NC.NOTA_COMPLEMENTO = N.NOTA_ENTRADA AND NC.SERIE_COMPLEMENTO = N.SERIE"
         " AND NC.SITUACAO = 'F'"
         " INNER JOIN korva_mat.ITEM_ENTRADA IC ON IC.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA"
         " INNER JOIN korva_ven.PRODUTO P ON P.CODIGO_MATERIAL = IC.CODIGO_MATERIAL"
         " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota"
         " AND ((NVL(CAT.DEVOLUCAO, 0) = 0 AND NC.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR)"
         " OR (NVL(CAT.DEVOLUCAO, 0) <> 0 AND NC.CODIGO_CLIENTE = N.CODIGO_CLIENTE))";
  // 6. Items of the issued return notes tied to the invoice.
  sql += " UNION ALL " + Produto(Pai("P.SEQUENCIAL_PRODUTO", false)) +
         Valores({{"PESO_DEVOLUCAO", "IND.QUANTIDADE_DIGITADA"}, {"QTDE_DEVOLUCAO", "IND.QUANTIDADE_CAIXA_DIGITADA"}}) +
         " FROM korva_mat.ENTRADA_NOTA_DEVOLUCAO E"
         " INNER JOIN korva_mat.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO"
         " INNER JOIN korva_mat.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'"
         " INNER JOIN korva_mat.ITEM_NOTA_DEVOLUCAO IND ON IND.SEQUENCIAL_ENTRADA_DEVOLUCAO = E.SEQUENCIAL_ENTRADA_DEVOLUCAO"
         " INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IND.SEQUENCIAL_PRODUTO"
         " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota";
  // 7. Stock adjustments: entries, and outbound ones of a product that is a child of the adjusted
  // item's product.
  sql += " UNION ALL " + Produto("IE.CODIGO_MATERIAL") +
         Valores({{"QTDE_AJUSTE_ENTRADA", "CASE WHEN CCE.OPERACAO = 'E' THEN CCE.QUANTIDADE ELSE 0 END"},
                  {"QTDE_AJUSTE_SAIDA", "CASE WHEN CCE.OPERACAO = 'S' THEN CCE.QUANTIDADE ELSE 0 END"}}) +
         " FROM korva_mat.CONTA_CORRENTE_ESTOQUE_AJUSTE CCE"
         " INNER JOIN korva_mat.ITEM_ENTRADA IE ON IE.SEQUENCIAL_ITEM_ENTRADA = CCE.SEQUENCIAL_ITEM_ENTRADA"
         " INNER JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CCE.SEQUENCIAL_PRODUTO"
         " WHERE CCE.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota"
         " AND (CCE.OPERACAO = 'E' OR (CCE.OPERACAO = 'S' AND EXISTS (SELECT 1 FROM korva_ven.COMPOSICAO C"
         " INNER JOIN korva_ven.PRODUTO PAI ON PAI.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"
         " WHERE C.SEQUENCIAL_PRODUTO_FILHO = P.SEQUENCIAL_PRODUTO AND PAI.CODIGO_MATERIAL = IE.CODIGO_MATERIAL)))";
  return sql;
}

}  // namespace

// The text does not depend on the call, so it is built on the first one and kept for the rest of
// the program. Callers may hold on to the reference, and the language runs the initialisation once
// even when threads arrive together.
const std::string& SqlDivergenciaRecepcaoFisicaDet() {
  // Weights show only for products measured in KG; UNIDADE is a grouping column, which is what
  // lets the CASE stand outside the SUM. Receptions of 10 and 15 give 25 for a KG product and 0
  // for one in another unit, while quantities are summed for both. SUM passes over NULL amounts,
  // but a group with nothing but NULLs in a column yields NULL there. Only the parent material is
  // ordered, so the order of products under one parent is open.
  static const std::string sql =
      "SELECT PRODUTO, DESCRICAO_PRODUTO, UNIDADE, CODIGO_MATERIAL_PAI, CODIGO_MATERIAL,"
      " CASE WHEN UNIDADE = 'KG' THEN SUM(PESO_NOTA) ELSE 0 END PESO_NOTA, SUM(QTDE_NOTA) QTDE_NOTA,"
      " CASE WHEN UNIDADE = 'KG' THEN SUM(PESO_RECEPCAO) ELSE 0 END PESO_RECEPCAO, SUM(QTDE_RECEPCAO) QTDE_RECEPCAO,"
      " CASE WHEN UNIDADE = 'KG' THEN SUM(PESO_REFATURAMENTO) ELSE 0 END PESO_REFATURAMENTO,"
      " SUM(QTDE_REFATURAMENTO) QTDE_REFATURAMENTO,"
      " CASE WHEN UNIDADE = 'KG' THEN SUM(PESO_COMPLEMENTO) ELSE 0 END PESO_COMPLEMENTO,"
      " SUM(QTDE_COMPLEMENTO) QTDE_COMPLEMENTO,"
      " CASE WHEN UNIDADE = 'KG' THEN SUM(PESO_DEVOLUCAO) ELSE 0 END PESO_DEVOLUCAO, SUM(QTDE_DEVOLUCAO) QTDE_DEVOLUCAO,"
      " SUM(QTDE_AJUSTE_ENTRADA) QTDE_AJUSTE_ENTRADA, SUM(QTDE_AJUSTE_SAIDA) QTDE_AJUSTE_SAIDA"
      " FROM (" + Fontes() + ") X"
      " WHERE CODIGO_MATERIAL_PAI IS NOT NULL"
      " GROUP BY PRODUTO, DESCRICAO_PRODUTO, UNIDADE, CODIGO_MATERIAL_PAI, CODIGO_MATERIAL"
      " ORDER BY CODIGO_MATERIAL_PAI";
  return sql;
}

}  // namespace korva::purchasing

/*
 * Supplies the Oracle statements behind the print queries of the invoiced-notes screen. They are
 * fixed texts, except for the meat-plant item source, which SqlItemNotaFrig puts together for the
 * form asked for. Nothing runs here: construirImpressao hands the texts to the query components,
 * and the note, order, product or company is bound when a query is opened. The item sources return
 * a note as one UNION ALL list of product rows and text rows, so each branch must keep the column
 * order and count of the first. The two retention macros are joined into the raw strings as
 * adjacent literals and undefined again at the end.
 */
#include "invoicing/nota_faturada/nota_faturada_layout_fontes.h"

namespace korva::nota_faturada {

namespace {

// The ICMS-group row of an item: the product's group for the note's category and the region of
// the customer's state.
constexpr const char* kGrupoIcmsItem =
    "FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG "
    "WHERE IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO "
    "AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF";

// The invoicing description of a product, its export description for a customer abroad.
constexpr const char* kDescricaoProduto =
    "SUBSTR(DECODE(C.UF, 'EX', NVL(P.DESCRICAO_EXPORTACAO, NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO)), "
    "NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO)), 1, 50)";

// The note's freight type as the item rows give it (1 customer's or none, 2 carrier's, 3 none
// charged); the text rows carry it too, so that the last row of the source still names it.
constexpr const char* kTipoFreteNota =
    "(SELECT DECODE(NF.TIPO_FRETE, 'F', 2, 'S', 3, 1) FROM korva_mat.NOTA_SAIDA NF "
    "WHERE NF.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)";

// A text row of the meat-plant item source: no product, every amount 0 but the ones given;
// `extra` closes the columns a form adds.
std::string LinhaTexto(int tipo, const std::string& descricao, const std::string& observacao,
                       const std::string& totalItem, const std::string& descontoSuframa, const std::string& origem,
                       const std::string& condicao, const std::string& extra) {
  // UNION ALL matches columns by position, so these 21 values follow the order of the product
  // select in SqlItemNotaFrig: the item total is the twelfth, the SUFRAMA discount the thirteenth
  // and the body remark the nineteenth. A column added there needs a value at the same place here.
  // The arguments go into the text as SQL fragments: a literal brings its own quotes, a missing
  // text is passed as NULL and `extra` starts with its own comma.
  return " UNION ALL\n SELECT " + std::to_string(tipo) + ", NULL, NULL, NULL, " + kTipoFreteNota + ", " + descricao +
         ", 0, NULL, NULL, 0, 0, " + totalItem + ", " + descontoSuframa + ", 0, 0, 0, NULL, NULL, " + observacao +
         ", NULL, NULL" + extra + "\n   FROM " + origem + "\n  WHERE " + condicao + "\n";
}

}  // namespace

// The forms share one skeleton: a product select of type 1, text rows of types 2 to 13, and an
// outer select that counts, sums and sorts them. `forma` decides where the tax code and the rate
// come from, which discounts become type 2 rows, how types 10 and 11 read and whether the
// ICMS-group remarks are added. The note number is the only value to bind; it recurs in nearly all
// branches under the same name, :sequencial_nota_saida.
std::string SqlItemNotaFrig(FormaItemNota forma) {
  // True for Jorvesta and Geral, which use the tax code and rate stored on the item and return
  // CODIGO_NATUREZA_OPERACAO as a 22nd column. Frig works both out from the product's ICMS group
  // and stops at 21 columns.
  const bool propria = forma != FormaItemNota::Frig;
  // Held as a std::string because it is joined to string literals with + below, which C++ does not
  // allow between two character pointers.
  const std::string grupo = kGrupoIcmsItem;
  // MAX keeps the subselect to a single value when several group rows fit the category and region;
  // without it Oracle would raise an error at the second row. When no row fits, the tax code stays
  // NULL.
  const std::string cst = propria ? "I.CODIGO_SITUACAO_TRIBUTARIA"
                                  : "(SELECT MAX(IG.CODIGO_SITUACAO_TRIBUTARIA) " + grupo + ")";
  // A missing rate becomes 0, so the layouts read a number here, whereas the tax code above may be
  // NULL. The subselect borrows the aliases P, N and C of the product select and is valid only
  // inside a query that has all three.
  const std::string aliquota =
      propria ? "NVL(I.ALIQUOTA_ICMS, 0)" : "NVL((SELECT MAX(IG.ALIQUOTA) " + grupo + "), 0)";
  const std::string nota = "korva_mat.NOTA_SAIDA N";
  // Names the alias N, so whatever is passed as `origem` together with this condition must contain
  // korva_mat.NOTA_SAIDA N. The three prepared table lists, `nota`, `descontos` and
  // `localEntrega`, all do.
  const std::string daNota = "N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida";
  const std::string descontos = "korva_mat.NOTA_SAIDA_DESCONTO D, korva_mat.NOTA_SAIDA N";
  // Reaches the discounts through the note instead of filtering D alone, so that suframaValido,
  // which reads the customer, category and issue date from N, can be added to the same condition.
  const std::string daNotaDesconto = "D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND " + daNota;
  // The customer's SUFRAMA number valid on the note's date, for a category that validates it.
  const std::string suframaValido =
      "EXISTS (SELECT 1 FROM korva_fin.CLIENTE CS, korva_ven.CATEGORIA_PEDIDO CC WHERE CS.CODIGO_CLIENTE = "
      "N.CODIGO_CLIENTE AND CC.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND CC.VALIDA_SUFRAMA = 1 "
      "AND CS.SUFRAMA IS NOT NULL AND CS.DATA_VALIDADE_SUFRAMA >= TRUNC(N.DATA_EMISSAO))";
  // No customer table is needed here: the delivery place is found from the note's order, so this
  // list and daNotaLocal must be used together, or the tables would be multiplied with each other.
  const std::string localEntrega =
      "korva_mat.NOTA_SAIDA N, korva_ven.PEDIDO PE, korva_ven.LOCAL_ENTREGA LE";
  // Plain joins without (+), so a note without an order, or an order without a delivery place,
  // yields none of the rows of types 7 to 9. The product rows join the order with (+) and still
  // appear for such a note.
  const std::string daNotaLocal = daNota +
                                  " AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO "
                                  "AND LE.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA";

  // The item total uses the quantity when the unit type is U or the item has its own unit code,
  // and the weight otherwise. With quantity 10, weight 25.5, unit value 8.00 and a 5 percent
  // discount, the net price is 7.60: the total is 76.00 by quantity and 193.80 by weight. Rounding
  // to two decimals happens once, on the product, not on the net price. An item without a fiscal
  // classification is kept, because that join is an outer one.
  std::string sql = R"(/*PRG#4492*/
SELECT X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (
 SELECT 1 TIPO, P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, PE.CODIGO_REPRESENTANTE,
        DECODE(N.TIPO_FRETE, 'F', 2, 'S', 3, 1) TIPO_FRETE,
        )" + std::string(kDescricaoProduto) + R"( DESCRICAO,
        I.PESO PESO_LIQUIDO,
        )" + cst + R"( CODIGO_SITUACAO_TRIBUTARIA,
        NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,
        I.QUANTIDADE, I.VALOR_UNITARIO,
        ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL THEN I.QUANTIDADE
                   ELSE I.PESO END * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) TOTAL_ITEM,
        0 DESCONTO_SUFRAMA,
        )" + aliquota + R"( ALIQUOTA_ICMS,
        NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(I.VALOR_IPI, 0) VALOR_IPI,
        CF.CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL,
        NULL OBSERVACAO_CORPO, I.TIPO_UNIDADE_MEDIDA, I.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA_FATURAM)" +
                    std::string(propria ? ", I.CODIGO_NATUREZA_OPERACAO" : "") + R"(
   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_ven.PEDIDO PE,
        korva_fin.CLIENTE C, korva_fis.CLASSIFICACAO_FISCAL CF
  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    AND PE.SEQUENCIAL_PEDIDO (+) = N.SEQUENCIAL_PEDIDO
    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
    AND CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL
)";
  // Fills the 22nd column in the text rows of Jorvesta and Geral. If it were left out, the
  // branches would differ in their number of columns and Oracle would reject the whole statement.
  const std::string extra = propria ? ", NULL" : "";
  // Adds `extra` to each text row in one place, so the calls below do not have to know which form
  // is being built.
  const auto texto = [&](int tipo, const std::string& descricao, const std::string& observacao,
                         const std::string& totalItem, const std::string& descontoSuframa, const std::string& origem,
                         const std::string& condicao) {
    return LinhaTexto(tipo, descricao, observacao, totalItem, descontoSuframa, origem, condicao, extra);
  };
  // 2: the note's discounts as text.
  const std::string excluidos = forma == FormaItemNota::Frig ? "('ES', 'SF', 'IC', 'SP', 'SC')" : "('ES', 'SF')";
  // NVL on the type keeps discounts without one: NULL NOT IN (...) is neither true nor false in
  // SQL, and such a row would be dropped. Types other than PR and CO have no caption in the DECODE
  // and show just the percentage. FM990D00 writes 5 as 5 with two decimals, using the decimal sign
  // of the session. The value goes into the item total column, so these rows take part in
  // TOTAL_PRODUTOS.
  sql += texto(2,
               "DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') || "
               "TO_CHAR(NVL(D.PERCENTUAL, 0), 'FM990D00') || '%'",
               "NULL", "D.VALOR", "0", descontos, daNotaDesconto + " AND NVL(D.TIPO, ' ') NOT IN " + excluidos);
  // 3: the load list's seal.
  sql += texto(3, "'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE", "NULL", "0", "0",
               nota + ", korva_ven.ROMANEIO R",
               daNota + " AND R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND R.NUMERO_LACRE IS NOT NULL "
                        "AND R.NUMERO_LACRE <> '0'");
  // 4 to 6: the body remark in pieces of 130 characters.
  for (int peca = 0; peca < 3; ++peca) {
    // The pieces start at characters 1, 131 and 261, as types 4, 5 and 6. The length test drops
    // pieces that would be empty: a remark of 200 characters gives type 4 with 130 characters and
    // type 5 with the other 70, and no type 6. Without a remark LENGTH is NULL and no row comes
    // out. Three pieces cover 390 characters.
    const std::string inicio = std::to_string(1 + 130 * peca);
    sql += texto(4 + peca, "NULL", "SUBSTR(N.OBSERVACOES_CORPO, " + inicio + ", 130)", "0", "0", nota,
                 daNota + " AND LENGTH(N.OBSERVACOES_CORPO) >= " + inicio);
  }
  // 7 to 9: the delivery place of the order.
  sql += texto(7, "NULL", "SUBSTR(PA.OBSERVACAO_LOCAL_ENTREGA, 1, 80)", "0", "0",
               localEntrega + ", korva_ven.PARAMETROS PA",
               daNotaLocal + " AND PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND PA.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL");
  // Oracle treats NULL as empty text when joining strings, so a place without a number still gives
  // its name and address. The line is cut at 130 characters, the width of the remark pieces above.
  sql += texto(8, "NULL",
               "SUBSTR('Local de Entrega: ' || LE.NOME || ' Endereco: ' || LE.ENDERECO || ' ' || LE.NUMERO, 1, 130)",
               "0", "0", localEntrega, daNotaLocal);
  // Second line of the same delivery place. It has its own type so that the final sort keeps it
  // below the name and address.
  sql += texto(9, "NULL",
               "SUBSTR('Bairro: ' || LE.BAIRRO || ' Cidade: ' || LE.CIDADE || ' Cep: ' || LE.CEP || ' UF: ' || LE.UF, "
               "1, 130)",
               "0", "0", localEntrega, daNotaLocal);
  // 10 to 13: SUFRAMA and the ICMS relief.
  if (forma == FormaItemNota::Frig) {
    // The amount goes into the SUFRAMA discount column and the item total stays 0, so it does not
    // enter TOTAL_PRODUTOS. The row needs both an SF discount and a valid SUFRAMA number; with an
    // expired one it is left out, and type 2 does not show it either because SF is excluded there.
    sql += texto(10, "NULL", "'Desconto Referente ICMS Suframa'", "0", "D.VALOR", descontos,
                 daNotaDesconto + " AND D.TIPO = 'SF' AND " + suframaValido);
    // Depends on the IC discount alone, without the SUFRAMA check. Frig excludes IC from type 2,
    // so this is the one row that shows it.
    sql += texto(11, "NULL", "'ICMS DISPENSADO'", "0", "D.VALOR", descontos, daNotaDesconto + " AND D.TIPO = 'IC'");
  } else {
    // The percentage in the text is not the discount's own: it is the highest ICMS-group rate
    // among the note's products for the customer's region, or 0 when no group row fits. With
    // products at 7 and 12 percent the text names 12. The amount is still the one stored with the
    // SF discount.
    sql += texto(10, "NULL",
                 "'Desconto de ' || TO_CHAR(NVL((SELECT MAX(IG.ALIQUOTA) FROM korva_ven.ITEM_SAIDA_PRODUTO I2, "
                 "korva_ven.PRODUTO P, korva_fin.CLIENTE C, korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG "
                 "WHERE I2.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PRODUTO = "
                 "I2.SEQUENCIAL_PRODUTO AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND IG.ID_GRUPO_ICMS = "
                 "P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND EG.UF "
                 "= C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF), 0), 'FM990D00') || '% (Art. 84 do anexo I do RICMS)'",
                 "0", "D.VALOR", descontos, daNotaDesconto + " AND D.TIPO = 'SF' AND " + suframaValido);
    // Reads no discount at all: a number valid on the issue date, in a category that validates it,
    // is enough for the row, and both amounts are 0. Frig has no such row and uses type 11 for the
    // ICMS relief instead.
    sql += texto(11, "NULL", "'Cod. Suframa: ' || C.SUFRAMA", "0", "0", nota + ", korva_fin.CLIENTE C",
                 daNota + " AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND " + suframaValido);
  }
  // This row and the next are added for all three forms and take no notice of the validity of the
  // SUFRAMA number. The percentage is part of the text, while the amount goes into the SUFRAMA
  // discount column.
  sql += texto(12, "NULL", "'Desconto Referente PIS Suframa: ' || TO_CHAR(NVL(D.PERCENTUAL, 0), 'FM990D00') || '%'",
               "0", "D.VALOR", descontos, daNotaDesconto + " AND D.TIPO = 'SP'");
  // Same pattern as the PIS row, for SC discounts; type 13 places it directly after in the final
  // order unless Geral adds its remarks, which share type 12.
  sql += texto(13, "NULL",
               "'Desconto Referente Cofins Suframa: ' || TO_CHAR(NVL(D.PERCENTUAL, 0), 'FM990D00') || '%'", "0",
               "D.VALOR", descontos, daNotaDesconto + " AND D.TIPO = 'SC'");
  // 12 (Geral): the items' ICMS-group remarks.
  if (forma == FormaItemNota::Geral)
    sql += texto(12, "NULL", "SUBSTR(REPLACE(REPLACE(IG.OBSERVACAO, CHR(13), ' '), CHR(10), ' '), 1, 450)", "0", "0",
                 "(SELECT DISTINCT IG.OBSERVACAO FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, "
                 "korva_ven.PRODUTO P, korva_fin.CLIENTE C, korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG "
                 "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND N.SEQUENCIAL_NOTA_SAIDA = "
                 "I.SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND C.CODIGO_CLIENTE = "
                 "N.CODIGO_CLIENTE AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO "
                 "= N.SEQUENCIAL_CATEGORIA_PEDIDO AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF AND "
                 "TRIM(IG.OBSERVACAO) IS NOT NULL) IG",
                 "1 = 1");
  // Text rows have no product code, and Oracle sorts NULL last in ascending order, so they follow
  // all products and are then arranged by type. Rows with the same code and type have no fixed
  // order among themselves. The count and the sum of the outer select run over the whole list and
  // repeat on each row, so QUANTIDADE_REGISTROS includes the text rows and a note with 3 items and
  // 2 text rows reports 5.
  sql += ") X\n ORDER BY X.CODIGO_PRODUTO, X.TIPO";
  return sql;
}

// The ICMS retention of the note's products whose unit product (box quantity 1, same material)
// retains: the base is the quantity in the unit product's unit at its retention unit value; the
// row text names the product with the base and the retained tax.
#define KORVA_SQL_RETENCOES                                                                                  \
  "(SELECT P.CODIGO_PRODUTO, P.DESCRICAO, U.ALIQUOTA_RETENCAO, "                                             \
  "        SUM(I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1) * NVL(U.VALOR_UNITARIO_RETENCAO, 0)) BASE "         \
  "   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P, korva_ven.PRODUTO U "                        \
  "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA "                                                             \
  "    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "                                                     \
  "    AND U.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND U.QUANTIDADE_CAIXA = 1 "                                \
  "    AND U.SUBSTITUICAO_RETENCAO = 1 "                                                                     \
  "  GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO, U.ALIQUOTA_RETENCAO) R"
// Uses the alias R, so it can stand only in a select from KORVA_SQL_RETENCOES. Ten boxes of 12
// units at a retention value of 5.00 give a base of 10 * 12 * 5.00 = 600.00, and a rate of 18
// percent gives 108.00 retained. RPAD brings the description in brackets to exactly 35 characters,
// padding short ones and cutting long ones, which keeps the amounts of successive rows aligned. A
// product without a rate shows 0 as the tax.
#define KORVA_SQL_RETENCAO                                                                                   \
  "'PRODUTO ' || R.CODIGO_PRODUTO || RPAD(' (' || R.DESCRICAO || ')', 35) || '  B.C.S.T.: ' || "              \
  "TO_CHAR(R.BASE, 'FM999999990D00') || '    ICMS ST RETIDO: ' || "                                          \
  "TO_CHAR(ROUND(R.BASE * NVL(R.ALIQUOTA_RETENCAO, 0) / 100, 2), 'FM999999990D00')"

// The Morvaldi item source: the items (unit value net of the item discount, weight summed over
// the product's lots in the note), the discounts, and the ICMS-group remarks that apply to the
// customer, ordered by order item (discounts and remarks last).
const char* const kSqlItemNotaMorvaldi = R"(/*PRG#4492*/
SELECT * FROM (
 SELECT NULL OBSERVACAO, I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,
        I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100 VALOR_UNITARIO, I.DESCONTO,
        P.CODIGO_PRODUTO, NVL(I.SEQUENCIAL_ITEM_PEDIDO, 0) SEQUENCIAL_ITEM_PEDIDO,
        (SELECT MAX('(' || TRIM(G.CODIGO_GRUPO_ICMS) || ')') FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.GRUPO_ICMS G,
                korva_mat.ESTADO EG
          WHERE IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
            AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF AND G.ID_GRUPO_ICMS = IG.ID_GRUPO_ICMS
            AND TRIM(IG.OBSERVACAO) IS NOT NULL) CODIGO_GRUPO,
        NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) NOME_PRODUTO, P.CLASSIFICACAO_FISCAL, P.CODIGO_UNIDADE_MEDIDA,
        P.SEQUENCIAL_GRUPO_ICMS,
        NVL((SELECT MAX(IG.ALIQUOTA) FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG
              WHERE IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
                AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF), 0) ALIQUOTA_ICMS,
        NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(I.VALOR_IPI, 0) VALOR_IPI,
        NVL((SELECT SUM(L.PESO) FROM korva_ven.ITEM_SAIDA_PRODUTO I2, korva_ven.ITEM_SAIDA_PRODUTO_LOTE L
              WHERE I2.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND I2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                AND L.ID_ITEM_SAIDA_PRODUTO = I2.ID_ITEM_SAIDA_PRODUTO), 0) PESO_LIQUIDO,
        I.CODIGO_SITUACAO_TRIBUTARIA,
        ROUND(NVL((SELECT SUM(L.PESO) FROM korva_ven.ITEM_SAIDA_PRODUTO I2, korva_ven.ITEM_SAIDA_PRODUTO_LOTE L
                    WHERE I2.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND I2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      AND L.ID_ITEM_SAIDA_PRODUTO = I2.ID_ITEM_SAIDA_PRODUTO), 0)
              * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL_PRODUTO
   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_fin.CLIENTE C
  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 UNION ALL
 SELECT NULL, 0, 0, 0, NVL(D.PERCENTUAL, 0), 0, NULL, 9999999999999999999, NULL,
        DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', 'DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',
               'TR', 'DESCONTO PROMOCIONAL **'),
        NULL, NULL, 0, 0, 0, 0, 0, NULL, D.VALOR
   FROM korva_mat.NOTA_SAIDA_DESCONTO D
  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 UNION ALL
 SELECT DISTINCT '(' || TRIM(G.CODIGO_GRUPO_ICMS) || ') ' || IG.OBSERVACAO, 0, 0, 0, 0, 0, NULL, 9999999999999999999,
        NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL, 0
   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_fin.CLIENTE C,
        korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.GRUPO_ICMS G, korva_mat.ESTADO EG
  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
    AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
    AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
    AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF
    AND G.ID_GRUPO_ICMS = IG.ID_GRUPO_ICMS
    AND TRIM(IG.OBSERVACAO) IS NOT NULL
    AND (NVL(IG.REGIME_RICMS_DECRETO_49113, 0) = 0
         OR (IG.REGIME_RICMS_DECRETO_49113 = 1 AND C.REGIME_RICMS_DECRETO_49113 = 1))
) ORDER BY SEQUENCIAL_ITEM_PEDIDO)";

// The order-based item source: product rows, then the discounts, the ICMS-group remarks, the
// note's remark and one ICMS retention row per retained product; VALOR_SUBSTITUICAO is the
// ICMS tax substitution of the product rows, over all rows.
const char* const kSqlItemPedido = R"(/*PRG#4492*/
SELECT X.*, SUM(X.SUBSTITUICAO_ITEM) OVER () VALOR_SUBSTITUICAO FROM (
 SELECT I.ID_ITEM_SAIDA_PRODUTO, P.CODIGO_PRODUTO, NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) NOME_PRODUTO,
        LI.DESCRICAO NOME_LINHA, I.CODIGO_SITUACAO_TRIBUTARIA, P.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,
        ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL_PRODUTO,
        NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS,
        TRIM(P.OBSERVACAO || ' ' || SUBSTR(korva_ven.pkg_item_saida_produto.lote_compra(I.ID_ITEM_SAIDA_PRODUTO), 1, 100))
          OBSERVACAO_PRODUTO,
        NVL((SELECT MAX(DECODE(NVL(IG.SUBSTITUICAO_TRIBUTARIA, 0), 0, 0,
                    ROUND(ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)
                          * (1 + NVL(IG.MARGEM_LUCRO, 0) / 100) * (1 - NVL(IG.REDUCAO_SUBSTITUICAO, 0) / 100)
                          * (1 - NVL(IG.ANULACAO_PROPORCIONAL, 0) / 100) * NVL(IG.ICMS_INTERNO, 0) / 100
                          - ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)
                            * NVL(I.ALIQUOTA_ICMS, 0) / 100, 2)))
               FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG
              WHERE IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
                AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF), 0) SUBSTITUICAO_ITEM,
        (SELECT CF.CODIGO_NCM FROM korva_fis.CLASSIFICACAO_FISCAL CF
          WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL) CLASSIFICACAO_FISCAL,
        NULL OBSERVACAO
   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_fin.CLIENTE C,
        korva_ven.LINHA LI
  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
    AND LI.SEQUENCIAL_LINHA (+) = P.SEQUENCIAL_LINHA
 UNION ALL
 SELECT 0, NULL, DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',
                        'TR', 'DESCONTO PROMOCIONAL **'),
        NULL, NULL, NULL, 0, 0, D.VALOR, 0, NULL, 0, NULL, NULL
   FROM korva_mat.NOTA_SAIDA_DESCONTO D
  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 UNION ALL
 SELECT DISTINCT 0, NULL, '(' || TRIM(G.CODIGO_GRUPO_ICMS) || ') ' || IG.OBSERVACAO, NULL, NULL, NULL, 0, 0, 0, 0, NULL, 0,
        NULL, '(' || TRIM(G.CODIGO_GRUPO_ICMS) || ') ' || IG.OBSERVACAO
   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_fin.CLIENTE C,
        korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.GRUPO_ICMS G, korva_mat.ESTADO EG
  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
    AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
    AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
    AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF
    AND G.ID_GRUPO_ICMS = IG.ID_GRUPO_ICMS
    AND TRIM(IG.OBSERVACAO) IS NOT NULL
 UNION ALL
 SELECT 0, NULL, N.OBSERVACOES, NULL, NULL, NULL, 0, 0, 0, 0, NULL, 0, NULL, N.OBSERVACOES
   FROM korva_mat.NOTA_SAIDA N
  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
    AND N.OBSERVACOES IS NOT NULL
 UNION ALL
 SELECT 0, NULL, )" KORVA_SQL_RETENCAO R"(, NULL, NULL, NULL, 0, 0, 0, 0, NULL, 0, NULL,
        )" KORVA_SQL_RETENCAO R"(
   FROM )" KORVA_SQL_RETENCOES R"(
) X)";

// Distinct remarks of a note: the ICMS-group remarks of its items' unit products for the region of
// its rural property's state (the customer's without one), its remark, the fixed remark of
// PIS/COFINS paid in advance, and the ICMS retention rows of the order-based item source.
const char* const kSqlObsOlmo = R"(/*PRG#4492*/
SELECT DISTINCT OBSERVACAO FROM (
 SELECT '(' || TRIM(G.CODIGO_GRUPO_ICMS) || ') ' || IG.OBSERVACAO OBSERVACAO
   FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_ven.PRODUTO U,
        korva_fin.CLIENTE C, korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.GRUPO_ICMS G, korva_mat.ESTADO EG
  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
    AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    AND U.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND U.QUANTIDADE_CAIXA = 1
    AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
    AND IG.ID_GRUPO_ICMS = U.SEQUENCIAL_GRUPO_ICMS
    AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
    AND EG.UF = NVL((SELECT CI.UF FROM korva_pec.PROPRIEDADE_RURAL PR, korva_fin.CIDADE CI
                      WHERE PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND CI.ID_CIDADE = PR.ID_CIDADE), C.UF)
    AND IG.DESTINO = EG.CODIGO_REGIAO_UF
    AND G.ID_GRUPO_ICMS = IG.ID_GRUPO_ICMS
    AND TRIM(IG.OBSERVACAO) IS NOT NULL
 UNION ALL
 SELECT N.OBSERVACOES FROM korva_mat.NOTA_SAIDA N
  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND N.OBSERVACOES IS NOT NULL
 UNION ALL
 SELECT '* Pis e Cofins recolhido antecipado conf. Lei 10.147/00' FROM DUAL
  WHERE EXISTS (SELECT 1 FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P, korva_ven.PRODUTO U
                 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                   AND U.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND U.QUANTIDADE_CAIXA = 1
                   AND U.SUBSTITUICAO_PIS_COFINS = 1)
 UNION ALL
 SELECT )" KORVA_SQL_RETENCAO R"(
   FROM )" KORVA_SQL_RETENCOES R"(
) ORDER BY 1)";

// The note's ICMS lines by operation code (tax type 1, taxation type 1).
const char* const kSqlResumo = R"(/*PRG#4492*/
SELECT R.*, COUNT(*) OVER () CONTADOR FROM (
 SELECT DISTINCT DECODE(TRUNC(T.CODIGO_NATUREZA_OPERACAO), T.CODIGO_NATUREZA_OPERACAO,
                        TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM0000'),
                        TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM0000D0')) CODIGO_NATUREZA_OPERACAO,
        T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACAO, 1, 20) OBSERVACAO
   FROM korva_fis.TRIBUTACAO_SAIDA T
  WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
    AND T.CODIGO_TIPO_IMPOSTO = 1
    AND T.CODIGO_TIPO_TRIBUTACAO = 1) R
 ORDER BY R.CODIGO_NATUREZA_OPERACAO)";

// The note's instalments: the receivables of its order whose number, without its last two
// characters, is the note number.
const char* const kSqlTituloNota = R"(/*PRG#4492*/
SELECT COUNT(*) OVER () TOTAL_TITULOS, T.NUMERO_TITULO, T.VALOR VALOR_PARCELA, SUM(T.VALOR) OVER () VALOR,
       DECODE(CAT.VENCIMENTO_NOTA, 'A', 'C/APRES.',
              TO_CHAR(DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO),
                      'DD/MM/YYYY')) VENCIMENTO
  FROM korva_mat.NOTA_SAIDA N, korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva_fin.TITULO_RECEBER T,
       korva_fin.ESPECIE_COBRANCA E, korva_ven.CATEGORIA_PEDIDO CAT
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2) = TO_CHAR(N.NOTA_SAIDA)
   AND E.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO (+) = N.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY T.NUMERO_TITULO)";

// The note's value by weight at each freight rate and product freight type.
const char* const kSqlNotaFarinha = R"(/*PRG#4492*/
SELECT SUM(I.VALOR_UNITARIO * I.PESO) VALOR, N.ALIQUOTA_FRETE, P.TIPO_FRETE, COUNT(*) CONTADOR
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 GROUP BY N.ALIQUOTA_FRETE, P.TIPO_FRETE)";

// Returns the product's highest price above zero in the given price table. An aggregate without
// GROUP BY always yields one row, holding NULL when nothing matched; the HAVING removes that row,
// so a product without a price gives an empty result and the reader can test for emptiness instead
// of for NULL.
const char* const kSqlVerificaPauta = R"(/*PRG#4492*/
SELECT MAX(IP.PRECO) PRECO
  FROM korva_ven.ITEM_PRECO IP
 WHERE IP.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND IP.SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco
   AND IP.PRECO > 0
HAVING MAX(IP.PRECO) IS NOT NULL)";

// The rate and reduction of the ICMS group of an order's product, for the order's category and the
// region of its customer's state.
const char* const kSqlVerificaReducao = R"(/*PRG#4492*/
SELECT IG.ALIQUOTA, IG.REDUCAO
  FROM korva_ven.PEDIDO PE, korva_fin.CLIENTE C, korva_mat.ESTADO EG, korva_ven.PRODUTO P, korva_ven.ITEM_GRUPO_ICMS IG
 WHERE PE.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND P.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE
   AND EG.UF = C.UF
   AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IG.DESTINO = EG.CODIGO_REGIAO_UF)";

// The issuing company's state and the note's destination state.
const char* const kSqlPesquisaEmpresa = R"(/*PRG#4492*/
SELECT E.CODIGO_EMPRESA, E.UF UF_EMPRESA,
       (SELECT NVL(N.UF, C.UF) FROM korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE C
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE) UF_NOTA
  FROM korva_fis.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :codigo_empresa)";

// The notes come from key 1 of the selection table, which ImprimeDuplicatasSelecionadas clears and
// refills before calling the layout. A receivable linked to a note is matched by that note. One
// linked only to an order is matched by the order, so it comes back once for each selected note of
// that order. The due date is the original one when the collection type says O and the current one
// otherwise, also when there is no collection type. Without a billing street, the customer's main
// address is used in its place.
const char* const kSqlImpressaoDuplicataOlmatra = R"(/*PRG#4492*/
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,
       DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,
       T.DESCONTO, T.VALOR VALOR_DUPLICATA, T.DATA_DESCONTO, T.MORA_DIARIA, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,
       NF.VALOR_TOTAL VALOR_NOTA_SAIDA, C.RAZAO_SOCIAL, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CEP, C.CGC,
       C.INSCRICAO_ESTADUAL, C.TIPO_PESSOA, C.CIDADE DESCRICAO, C.UF,
       NVL2(C.ENDERECO_COBRANCA, C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA, C.ENDERECO || ' ' || C.NUMERO)
         ENDERECO_COBRANCA,
       C.CIDADE_COBRANCA PRACA_PAGAMENTO, C.UF_COBRANCA, C.CEP_COBRANCA
  FROM korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva_mat.NOTA_SAIDA NF,
       korva_fin.ESPECIE_COBRANCA E, korva_fin.CLIENTE C
 WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND ((R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA)
        OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO))
   AND NF.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1)
   AND E.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND C.CODIGO_CLIENTE = NF.CODIGO_CLIENTE)";

#undef KORVA_SQL_RETENCAO
#undef KORVA_SQL_RETENCOES

}  // namespace korva::nota_faturada

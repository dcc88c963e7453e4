#pragma once
// The statements of the agronomic prescriptions of the invoiced notes: the issued prescriptions
// of the notes of one IN-list key, with everything the prescription form prints.
#include <string>

namespace korva::nota_faturada {

// The issued prescriptions, their recommendation, crop, pest, agronomist and ART, the note, its
// customer and rural property; `chave` names the IN-list key, `filtro` the key column it
// selects (the note or the issue). The treated area is the item's quantity in the
// prescription's unit, converted by the product's box quantity, over the dose.
inline std::string SqlReceituario(int chave, const std::string& filtro) {
  return R"(/*PRG#4492*/
SELECT E.NUMERO_RECEITA, A.NUMERO_ART, C.RAZAO_SOCIAL CLIENTE,
       'Nota Fiscal Nr. ' || TO_CHAR(N.NOTA_SAIDA) NOTA,
       PR.NOME || ' / ' || PR.ENDERECO || ' - ' || CI.DESCRICAO PROPRIEDADE,
       CU.DESCRICAO CULTURA, PG.NOME_COMUM DIAGNOSTICO, R.NOME_COMERCIAL,
       ROUND(CASE WHEN NVL(P.QUANTIDADE_CAIXA, 0) = 0 THEN I.QUANTIDADE
                  WHEN P.METODO_CONVERSAO_UNIDADE = 'E' THEN I.QUANTIDADE / P.QUANTIDADE_CAIXA
                  ELSE I.QUANTIDADE * P.QUANTIDADE_CAIXA END / R.DOSE, 6) AREA,
       R.UNIDADE_AREA, R.DESCRICAO_UNIDADE_AREA,
       TO_CHAR(R.DOSE, 'FM9999990.000') || R.UNIDADE || '/' || R.UNIDADE_AREA DOSAGEM,
       R.NUMERO_APLICACOES, R.FORMULACAO, R.MODO_APLICACAO,
       LPAD(P.CODIGO_PRODUTO, 8) || ' - ' || P.DESCRICAO PRODUTO,
       E.TOTAL_COMPRAR, R.UNIDADE_COMPRA, R.CONCENTRACAO, R.EPOCA_APLICACAO, R.INTERVALO_SEGURANCA,
       R.MANUSEIO, R.RECOMENDACAO,
       AG.NOME AGRONOMO, AG.ENDERECO ENDERECO_AGRONOMO, AG.CPF, AG.CREA, AG.CARIMBO,
       N.DATA_EMISSAO, N.SEQUENCIAL_NOTA_SAIDA, E.ID_EMISSAO_RECEITUARIO
  FROM korva_agr.EMISSAO_RECEITUARIO E, korva_agr.RECEITUARIO R, korva_agr.CULTURA CU, korva_agr.PRAGA PG,
       korva_agr.AGRONOMO AG, korva_agr.AGRONOMO_ART A, korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P,
       korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE C, korva_pec.PROPRIEDADE_RURAL PR, korva_fin.CIDADE CI
 WHERE )" + filtro + R"( IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = )" + std::to_string(chave) + R"()
   AND R.ID_RECEITUARIO = E.ID_RECEITUARIO
   AND CU.ID_CULTURA = R.ID_CULTURA
   AND PG.ID_PRAGA(+) = R.ID_PRAGA
   AND AG.ID_AGRONOMO = E.ID_AGRONOMO
   AND A.ID_AGRONOMO_ART(+) = E.ID_AGRONOMO_ART
   AND I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND PR.ID_PROPRIEDADE_RURAL(+) = N.ID_PROPRIEDADE_RURAL
   AND CI.ID_CIDADE(+) = PR.ID_CIDADE
 ORDER BY N.NOTA_SAIDA, E.NUMERO_RECEITA)";
}

// The product codes of the current note's items whose order item was sold without a crop.
inline constexpr const char* kSqlProdutosSemCultura = R"(/*PRG#4492*/
SELECT DISTINCT P.CODIGO_PRODUTO
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_ven.ITEM_PEDIDO IP
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
   AND (IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
        OR IP.SEQUENCIAL_PRODUTO IN (SELECT U.SEQUENCIAL_PRODUTO FROM korva_ven.PRODUTO U
                                      WHERE U.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND U.QUANTIDADE_CAIXA = 1))
   AND IP.ID_CULTURA IS NULL
 ORDER BY P.CODIGO_PRODUTO)";

// The number of prescriptions issued for a note's items.
inline constexpr const char* kSqlReceitasEmitidas = R"(/*PRG#4492*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_agr.EMISSAO_RECEITUARIO E, korva_ven.ITEM_SAIDA_PRODUTO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)";

// The agronomists with an open ART, for the search dialog (result column 2: the key).
inline constexpr const char* kSqlPesquisaAgronomo = R"(/*PRG#4492*/
SELECT AG.NOME "Nome", AG.ID_AGRONOMO "Código", AG.CPF "CPF"
  FROM korva_agr.AGRONOMO AG
 WHERE EXISTS (SELECT 1 FROM korva_agr.AGRONOMO_ART A WHERE A.ID_AGRONOMO = AG.ID_AGRONOMO AND A.ENCERRADO = 0)
   AND UPPER(AG.NOME) LIKE UPPER(:WordSearch) ESCAPE '\'
 ORDER BY AG.NOME)";

inline constexpr const char* kSqlImprimeReceituario = R"(/*PRG#4492*/
BEGIN
  korva_agr.pkg_emissao_receituario.imprime_receituario(:id_agronomo, :sequencial_nota_saida);
END;)";

}  // namespace korva::nota_faturada

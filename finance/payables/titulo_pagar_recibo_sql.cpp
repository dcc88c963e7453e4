/*
 * Supplies the receipts with the company, the party, its payments and the amounts. Apart from the
 * two company statements and kSqlUltimoPagamento, the statements take the selected payables from
 * korva.clausula_in with chave 0, so the caller must fill that list before opening them. The party
 * is the client when the payable has one and otherwise the supplier, and the same NVL links a
 * payment to the receipt's row. The paid total and the printed list of payments wrap one shared
 * union, so they cover the same rows. Neither filters by date, unlike kSqlHistoricoPagamento.
 */
#include "finance/payables/titulo_pagar_recibo_sql.h"

#include <string>

namespace korva::finance {

// Fills the company block at the top of the receipt. CGC and INSCRICAO_ESTADUAL come both raw and
// formatted, because LAYOUT_F binds the formatted columns and the other party layouts the raw
// ones. The quoted aliases keep their case and accent and must stay equal to the column names
// given to the report's fields. FAX carries the company's telephone, which prints beside the
// "Fone/Fax" label. In "Endereço" the city and postal code are joined by a hyphen, which stays
// even when one of them is null.
const char* const kSqlEmpresaReport = R"(SELECT /*PRG #4043*/ e.razao_social RAZAO_SOCIAL, e.uf UF,
       e.endereco || ', ' || e.numero "Filial", e.cidade || '-' || e.cep "Endereço", e.cidade CIDADE,
       e.cidade || ' - ' || e.uf CIDADE_UF, e.fone FAX, e.cgc CGC, korva.formata_cnpj(e.cgc) CGC_FORMATADO,
       e.inscricao_estadual INSCRICAO_ESTADUAL,
       korva.formata_rg_inscricao(e.inscricao_estadual, e.tipo_pessoa, e.uf) INSCRICAO_ESTADUAL_FORMATADO
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = :CODIGO_EMPRESA)";

// Feeds the declaration and the closing line: RAZAO_SOCIAL names the firm that paid, CIDADE or
// CIDADE_UF the place of signing. It uses the same company parameter as the statement above but
// has no formatted document columns, so a field bound to those must use the other dataset.
const char* const kSqlFirma = R"(SELECT /*PRG #4043*/ e.razao_social RAZAO_SOCIAL, e.uf UF,
       e.endereco || ', ' || e.numero "Filial", e.cidade || '-' || e.cep "Endereço", e.cidade CIDADE,
       e.cidade || ' - ' || e.uf CIDADE_UF, e.fone FAX, e.cgc CGC, e.inscricao_estadual INSCRICAO_ESTADUAL
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = :CODIGO_EMPRESA)";

// One row per party of the selected payables (the client when the payable has one, else the
// supplier) and per settled state; with the layouts of one day's payments only the payables paid
// on :data.
const char* const kSqlRecibo = R"(SELECT /*PRG #4043*/
       TO_CHAR(NVL(:data, TRUNC(SYSDATE)), 'DD') || ' de ' || RTRIM(TO_CHAR(NVL(:data, TRUNC(SYSDATE)), 'MONTH')) ||
       ' de ' || TO_CHAR(NVL(:data, TRUNC(SYSDATE)), 'YYYY') ATUAL_EMISSAO,
       MIN(p.codigo_empresa) CODIGO_EMPRESA, p.tipo_parte TIPO_PARTE, p.tipo_pessoa TIPO_PESSOA,
       p.codigo CODIGO_FORNECEDOR, p.razao_social RAZAO_SOCIAL, p.endereco ENDERECO, p.uf UF, p.cidade CIDADE,
       korva.formata_cnpj(p.cgc) CGC, p.fone FONE, p.codigo_banco CODIGO_BANCO, p.agencia AGENCIA, p.conta CONTA,
       korva_fin.pkg_titulo_pagar.concatena_numero_titulo(p.codigo, :data, p.tipo_parte) NUMERO_TITULO,
       korva_fin.pkg_titulo_pagar.concatena_data_emissao(p.codigo, :data, p.tipo_parte) EMISSAO,
       korva_fin.pkg_titulo_pagar.concatena_data_vencimento(p.codigo, :data, p.tipo_parte) VENCIMENTO,
       korva_fin.pkg_titulo_pagar.CONCATENA_OBS_TITULO_RECIBO(p.codigo, :data, p.tipo_parte) OBSERVACAO,
       (SELECT SUM(t2.valor) FROM korva_fin.titulo_pagar t2
         WHERE t2.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
           AND NVL(t2.codigo_cliente, t2.codigo_fornecedor) = p.codigo
           AND CASE WHEN t2.codigo_cliente IS NULL THEN 'F' ELSE 'C' END = p.tipo_parte) VALOR_TITULO,
       p.baixa_liquidada BAIXA_LIQUIDADA, :lista_valor_liquidado LISTA_VALOR_LIQUIDADO
  FROM (SELECT t.codigo_empresa, CASE WHEN t.codigo_cliente IS NULL THEN 'F' ELSE 'C' END tipo_parte,
               CASE WHEN t.codigo_cliente IS NULL THEN f.tipo_pessoa ELSE c.tipo_pessoa END tipo_pessoa,
               NVL(t.codigo_cliente, t.codigo_fornecedor) codigo,
               CASE WHEN t.codigo_cliente IS NULL THEN f.razao_social ELSE c.razao_social END razao_social,
               CASE WHEN t.codigo_cliente IS NULL THEN f.endereco || ', ' || f.numero
                    ELSE c.endereco || ', ' || c.numero END endereco,
               CASE WHEN t.codigo_cliente IS NULL THEN f.uf ELSE c.uf END uf,
               CASE WHEN t.codigo_cliente IS NULL THEN f.cidade ELSE c.cidade END cidade,
               CASE WHEN t.codigo_cliente IS NULL THEN f.cgc ELSE c.cgc END cgc,
               CASE WHEN t.codigo_cliente IS NULL THEN f.fone ELSE c.fone_cobranca END fone,
               CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_banco END codigo_banco,
               CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_agencia || '-' || f.digito_agencia END agencia,
               CASE WHEN t.codigo_cliente IS NULL THEN f.conta_corrente || '-' || f.digito_conta_corrente END conta,
               CASE WHEN t.data_baixa IS NULL THEN 0 ELSE 1 END baixa_liquidada
          FROM korva_fin.titulo_pagar t
          LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
          LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
         WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
           AND t.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)
           AND (NVL((SELECT MAX(imprime_recibo_pagar) FROM korva.config_korva), 'LAYOUT_A') NOT IN ('LAYOUT_C', 'LAYOUT_D')
                OR EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo pt
                            WHERE pt.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                              AND TRUNC(pt.data) = TRUNC(:data)))) p
 GROUP BY p.tipo_parte, p.tipo_pessoa, p.codigo, p.razao_social, p.endereco, p.uf, p.cidade, p.cgc, p.fone,
          p.codigo_banco, p.agencia, p.conta, p.baixa_liquidada
 ORDER BY p.razao_social, p.baixa_liquidada)";

// The payments and invoice payments of :Data of the party's selected payables whose settlement
// type pays (PAGAR 1, TIPO 'B', 'C' or 'D'), with the payable's count of such payments on any day.
const char* const kSqlHistoricoPagamento = R"(SELECT /*PRG #4043*/ x.DATA_PAGAMENTO, x.DATA_BAIXA,
       (SELECT SUM(y.valor_liquido) FROM (
          SELECT p.valor_liquido, p.sequencial_titulo_pagar, p.data, p.codigo_tipo_baixa FROM korva_fin.pagamento_titulo p
          UNION ALL
          SELECT f.valor_liquido, f.sequencial_titulo_pagar, f.data, f.codigo_tipo_baixa FROM korva_fin.pagamento_fatura f) y
          JOIN korva_fin.titulo_pagar ty ON ty.sequencial_titulo_pagar = y.sequencial_titulo_pagar
          JOIN korva_fin.tipo_baixa ty2 ON ty2.codigo_tipo_baixa = y.codigo_tipo_baixa
         WHERE ty.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
           AND NVL(ty.codigo_cliente, ty.codigo_fornecedor) = :CODIGO_FORNECEDOR
           AND TRUNC(y.data) = TRUNC(:Data) AND ty2.pagar = 1 AND ty2.tipo IN ('B', 'C', 'D')) TOTAL_VALOR_LIQUIDO,
       x.QTD_BAIXAS,
       x.DESCRICAO_BAIXA ||
       CASE WHEN x.CODIGO_TIPO_BAIXA = 29 THEN ' do Banco ' || x.CODIGO_BANCO || ' - ' || x.NOME_BANCO
            ELSE ' Nº ' || x.DOCUMENTO || ' do Banco ' || x.CODIGO_BANCO || ' - ' || x.NOME_BANCO END ||
       CASE WHEN x.QTD_BAIXAS > 1 THEN ' no valor de ' || x.CIFRA || TO_CHAR(x.VALOR, 'FM99G999G990D00') END DESCRICAO,
       x.SEQUENCIAL_TITULO_PAGAR, 'Título No. ' || x.NUMERO || ': ' NUMERO_TITULO, x.OBSERVACAO
  FROM (SELECT p.data DATA_PAGAMENTO, t.data_baixa DATA_BAIXA, b.descricao DESCRICAO_BAIXA,
               p.codigo_tipo_baixa CODIGO_TIPO_BAIXA, NVL(ag.codigo_banco, 0) CODIGO_BANCO, bc.nome_banco NOME_BANCO,
               NVL(m.documento, '0') DOCUMENTO, i.cifra CIFRA, p.valor_liquido VALOR,
               t.sequencial_titulo_pagar SEQUENCIAL_TITULO_PAGAR, t.numero_titulo NUMERO, p.observacao OBSERVACAO,
               (SELECT COUNT(*) FROM (SELECT q.sequencial_titulo_pagar, q.codigo_tipo_baixa FROM korva_fin.pagamento_titulo q
                                      UNION ALL
                                      SELECT r.sequencial_titulo_pagar, r.codigo_tipo_baixa FROM korva_fin.pagamento_fatura r) z
                  JOIN korva_fin.tipo_baixa bz ON bz.codigo_tipo_baixa = z.codigo_tipo_baixa
                 WHERE z.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                   AND bz.pagar = 1 AND bz.tipo IN ('B', 'C', 'D')) QTD_BAIXAS
          FROM korva_fin.pagamento_titulo p
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
          JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = p.codigo_tipo_baixa
          LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
          LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = ag.codigo_banco
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
         WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
           AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :CODIGO_FORNECEDOR
           AND TRUNC(p.data) = TRUNC(:Data) AND b.pagar = 1 AND b.tipo IN ('B', 'C', 'D')
        UNION ALL
        SELECT f.data, t.data_baixa, b.descricao, f.codigo_tipo_baixa, 0, NULL, '0', i.cifra, f.valor_liquido,
               t.sequencial_titulo_pagar, t.numero_titulo, f.observacao,
               (SELECT COUNT(*) FROM (SELECT q.sequencial_titulo_pagar, q.codigo_tipo_baixa FROM korva_fin.pagamento_titulo q
                                      UNION ALL
                                      SELECT r.sequencial_titulo_pagar, r.codigo_tipo_baixa FROM korva_fin.pagamento_fatura r) z
                  JOIN korva_fin.tipo_baixa bz ON bz.codigo_tipo_baixa = z.codigo_tipo_baixa
                 WHERE z.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                   AND bz.pagar = 1 AND bz.tipo IN ('B', 'C', 'D'))
          FROM korva_fin.pagamento_fatura f
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
          JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = f.codigo_tipo_baixa
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
         WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
           AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :CODIGO_FORNECEDOR
           AND TRUNC(f.data) = TRUNC(:Data) AND b.pagar = 1 AND b.tipo IN ('B', 'C', 'D')) x
 ORDER BY x.SEQUENCIAL_TITULO_PAGAR, x.DATA_PAGAMENTO)";

// The five kinds of rows that pay the party's selected payables: payments, invoice payments, the
// reversed and the generated movement of each payment reversal, and the amounts of the paying
// occurrence kinds.
static const char* const kFormasPagamento = R"(SELECT p.data DATA, b.descricao TIPO_BAIXA,
       '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0') DOCUMENTO_BAIXA, p.valor_liquido VALOR_LIQUIDO
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = p.codigo_tipo_baixa
  LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
 WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
   AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor
UNION ALL
SELECT f.data, b.descricao, '(' || e.codigo_especie || ') ' || t.numero_titulo, f.valor_liquido
  FROM korva_fin.pagamento_fatura f
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = f.codigo_tipo_baixa
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
   AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor
UNION ALL
SELECT NVL(m.data, ep.data), b.descricao, '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0'), et.valor_liquido
  FROM korva_fin.estorno_pagamento ep
  JOIN korva_fin.estorno_pagamento_titulo et ON et.id_estorno_pagamento = ep.id_estorno_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = et.sequencial_titulo_pagar
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = et.codigo_tipo_baixa
  LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = ep.id_movimento_estornado
 WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
   AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor
UNION ALL
SELECT NVL(m.data, ep.data), b.descricao, '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0'), -et.valor_liquido
  FROM korva_fin.estorno_pagamento ep
  JOIN korva_fin.estorno_pagamento_titulo et ON et.id_estorno_pagamento = ep.id_estorno_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = et.sequencial_titulo_pagar
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = et.codigo_tipo_baixa
  LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = ep.id_movimento_gerado
 WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
   AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor
UNION ALL
SELECT h.data, o.descricao, '(OCOR.)', TO_NUMBER(h.complemento)
  FROM korva_fin.historico_ocorrencia h
  JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = h.sequencial_titulo_pagar
 WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
   AND NVL(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor
   AND o.complemento = 1 AND o.tipo_complemento = 'N' AND o.atualiza_titulo = 1 AND o.campo_modificacao = 'A')";

// Totals the five kinds of rows for one party. A reversal adds its amount once for the reversed
// movement and subtracts it once for the generated one, so it cancels out: a payment row of 300, a
// reversal of 200 and an occurrence of 50 give 300 + 200 - 200 + 50 = 350. The sum yields one row
// even when nothing matches, as with a null party, and NVL turns it into 0, which makes
// B_ReciboClick stop. The union keeps duplicates, so two equal payments both count. The list
// parameter is handed back unchanged as a column.
std::string SqlPagamento() {
  return std::string("SELECT /*PRG #4043*/ NVL(SUM(x.VALOR_LIQUIDO), 0) VALOR_PAGO, :lista_valor_liquidado "
                     "LISTA_VALOR_LIQUIDADO FROM (") +
         kFormasPagamento + ") x";
}

std::string SqlFormaPagamento() {
  return std::string("SELECT /*PRG #4043*/ 'Tipo: ' || RPAD(NVL(x.TIPO_BAIXA, ' '), 30) TIPO, "
                     "'Documento: ' || RPAD(NVL(x.DOCUMENTO_BAIXA, ' '), 35) DOCUMENTO, "
                     "'Data: ' || TO_CHAR(x.DATA, 'dd/mm/rrrr') DATA, "
                     "'Valor : ' || TO_CHAR(x.VALOR_LIQUIDO, 'FM99G999G990D00') VALOR, "
                     ":lista_valor_liquidado LISTA_VALOR_LIQUIDADO FROM (") +
         kFormasPagamento + ") x ORDER BY x.DATA";
}

// One row per selected payable with its amounts: late days from the original due date to today,
// settlement days from the due date to the settlement (or now), early days from today to the
// original due date.
const char* const kSqlReciboLayoutA = R"(SELECT /*PRG #4043*/ v.sequencial_titulo_pagar SEQUENCIAL_TITULO_PAGAR,
       CASE WHEN t.codigo_cliente IS NULL THEN f.razao_social ELSE c.razao_social END RAZAO_SOCIAL,
       CASE WHEN t.codigo_cliente IS NULL THEN f.endereco || ', ' || f.numero ELSE c.endereco || ', ' || c.numero END ENDERECO,
       CASE WHEN t.codigo_cliente IS NULL THEN f.uf ELSE c.uf END UF,
       CASE WHEN t.codigo_cliente IS NULL THEN f.cidade ELSE c.cidade END CIDADE,
       CASE WHEN t.codigo_cliente IS NULL THEN f.fone ELSE c.fone_cobranca END FONE,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_banco END CODIGO_BANCO,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_agencia || '-' || f.digito_agencia END AGENCIA,
       CASE WHEN t.codigo_cliente IS NULL THEN f.conta_corrente || '-' || f.digito_conta_corrente END CONTA,
       korva.formata_cnpj(CASE WHEN t.codigo_cliente IS NULL THEN f.cgc ELSE c.cgc END) CGC,
       NVL(v.valor, 0) VALOR,
       CASE WHEN NVL(v.valor, 0) = NVL(a.valor_liquido, 0) THEN 0
            ELSE (NVL(t.data_baixa, SYSDATE) - t.data_vencimento) * NVL(t.multa, 0) END
       + CASE WHEN TRUNC(SYSDATE) - TRUNC(t.data_vencimento_original) > 0
              THEN (TRUNC(SYSDATE) - TRUNC(t.data_vencimento_original)) * NVL(t.mora_diaria, 0) ELSE 0 END
       + NVL(t.valor_juros, 0) ACRESCIMOS,
       CASE WHEN NVL(v.valor, 0) = NVL(a.valor_liquido, 0) THEN 0
            ELSE (NVL(t.data_baixa, SYSDATE) - t.data_vencimento) * NVL(t.desconto, 0) END
       + NVL(t.abatimento, 0)
       + CASE WHEN TRUNC(t.data_vencimento_original) - TRUNC(SYSDATE) > 0
              THEN (TRUNC(t.data_vencimento_original) - TRUNC(SYSDATE)) * NVL(t.desconto_diario, 0) ELSE 0 END DESCONTOS,
       NVL(a.valor_liquido, 0) VALOR_LIQUIDO, v.numero_titulo NUMERO_TITULO,
       'Recebemos de ' || UPPER(e.razao_social) RECEBEMOS_DE,
       UPPER(e.cidade) || ', ' || TO_CHAR(v.data_vencimento, 'DD') || ' de ' || RTRIM(TO_CHAR(v.data_vencimento, 'MONTH')) ||
       ' de ' || TO_CHAR(v.data_vencimento, 'YYYY') DATA_VENCIMENTO_DESC
  FROM korva_fin.v_titulo_pagar v
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
  JOIN (SELECT x.sequencial_titulo_pagar,
               korva_fin.pkg_titulo_pagar.valor_atualizado(x.sequencial_titulo_pagar, TRUNC(SYSDATE)) valor_liquido
          FROM korva_fin.titulo_pagar x) a ON a.sequencial_titulo_pagar = v.sequencial_titulo_pagar
  JOIN korva_fis.empresa e ON e.codigo_empresa = v.codigo_empresa
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE v.sequencial_titulo_pagar IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)
 ORDER BY v.numero_titulo, v.sequencial_titulo_pagar)";

// Finds the date that the payment-date dialog proposes: the latest payment or invoice payment of
// one payable whose settlement type pays, by the same test as kSqlHistoricoPagamento. With
// payments on the 3rd and the 10th it returns the 10th. MAX gives one row holding null when there
// is none, which the caller reports as no payment. CHAVE occurs in both halves and takes the same
// key. The key is that of the grid's current row, not the selection, so other selected payables
// may have been paid on other days.
const char* const kSqlUltimoPagamento = R"(SELECT /*PRG #4043*/ MAX(x.data) FROM (
  SELECT p.data FROM korva_fin.pagamento_titulo p
   WHERE p.sequencial_titulo_pagar = :CHAVE
     AND EXISTS (SELECT 1 FROM korva_fin.tipo_baixa b WHERE b.codigo_tipo_baixa = p.codigo_tipo_baixa
                    AND b.pagar = 1 AND b.tipo IN ('B', 'C', 'D'))
  UNION ALL
  SELECT f.data FROM korva_fin.pagamento_fatura f
   WHERE f.sequencial_titulo_pagar = :CHAVE
     AND EXISTS (SELECT 1 FROM korva_fin.tipo_baixa b WHERE b.codigo_tipo_baixa = f.codigo_tipo_baixa
                    AND b.pagar = 1 AND b.tipo IN ('B', 'C', 'D'))) x)";

}  // namespace korva::finance

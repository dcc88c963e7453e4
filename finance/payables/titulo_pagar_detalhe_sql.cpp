/*
 * Holds the Oracle SQL behind the detail view of one payable: its payments, cost lines, modality
 * rows, invoices, advances, conversions, cancellations and totals, followed by the lookup lists
 * used while editing it. Nothing runs here; callers bind the named parameters and execute the
 * text. The statements are fixed literals except for the modality insert and update, which are
 * assembled at program start from one shared column list, and SqlTotal, which fills a template on
 * each call. The two editable sets, cost lines and modality rows, each have a select plus an
 * insert, update and delete, and the last two find their row through a bind prefixed OLD_.
 */
#include "finance/payables/titulo_pagar_detalhe_sql.h"

#include "platform/base/text.h"

namespace korva::finance {

// The payment history: payments, invoice payments, invoice payments awaiting approval, reversed
// payments and their reversals. The marker /*FILTRO*/ closes the conditions of the payments branch.
const char* const kSqlBaixa = R"(SELECT /*PRG #4044*/ h.*,
       CASE WHEN t.codigo_indice <> NVL(cfg.moeda_nacional, t.codigo_indice)
            THEN (t.valor - ROUND(korva_fin.pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2))
                 * korva_fin.valor_indice(t.codigo_indice, :HOJE)
            ELSE korva_fin.pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, :HOJE) END VALOR_ABERTO
  FROM (SELECT 0 ESTORNO, 'Aprovado' SITUACAO, p.data DATA, p.codigo_tipo_baixa CODIGO_TIPO_BAIXA,
       p.usuario USUARIO, p.data_criacao DATA_CRIACAO,
       NVL(ag.codigo_banco, 0) CODIGO_BANCO, NVL(ag.codigo_agencia, '0') CODIGO_AGENCIA, NVL(cc.numero_conta, '0') NUMERO_CONTA,
       '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0') DOCUMENTO,
       NVL(p.acrescimo1, 0) + NVL(p.acrescimo2, 0) ACRESCIMOS, NVL(p.desconto1, 0) + NVL(p.desconto2, 0) DESCONTOS,
       p.valor_liquido VALOR_LIQUIDO, NVL(p.valor_bruto, p.valor_liquido) VALOR_BRUTO, t.desconto_diario DESCONTO_DIARIO,
       DECODE(m.situacao, 'C', '*', NULL) CONCILIADO, i.cifra CIFRA, p.valor_cotacao VALOR_COTACAO, p.observacao OBSERVACAO,
       t.sequencial_titulo_pagar CHAVE_TITULO
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = NVL(p.moeda_pagamento, t.codigo_indice)
 WHERE p.sequencial_titulo_pagar = :sequencial /*FILTRO*/
UNION ALL
SELECT 0, 'Aprovado', pf.data, pf.codigo_tipo_baixa, pf.usuario, pf.data_criacao, 0, NULL, '0',
       NVL((SELECT MAX('(DEV-NF: ' || ns.nota_saida || ')') FROM korva_mat.nota_devolucao_abatimento nda
             JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_devolucao = nda.sequencial_nota_devolucao
             JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = nd.sequencial_nota_saida
            WHERE nda.id_pagamento_fatura = pf.id_pagamento_fatura),
           '(' || es.codigo_especie || ') ' || t.numero_titulo),
       NVL(pf.acrescimo1, 0) + NVL(pf.acrescimo2, 0), NVL(pf.desconto1, 0) + NVL(pf.desconto2, 0),
       pf.valor_liquido, NVL(pf.valor_bruto, pf.valor_liquido), t.desconto_diario, NULL,
       (SELECT x.cifra FROM korva_fin.indice x
         WHERE x.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira1 THEN cfg.moeda_estrangeira1
                                      ELSE cfg.moeda_nacional END),
       0, pf.observacao, t.sequencial_titulo_pagar
  FROM korva_fin.pagamento_fatura pf
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pf.sequencial_titulo_pagar
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva.config_korva cfg ON 1 = 1
 WHERE pf.sequencial_titulo_pagar = :sequencial
UNION ALL
SELECT 0, 'Aguardando Aprovação', pw.data, pw.codigo_tipo_baixa, pw.usuario, pw.data_criacao, 0, NULL, '0',
       '(' || es.codigo_especie || ') ' || t.numero_titulo,
       NVL(pw.acrescimo1, 0) + NVL(pw.acrescimo2, 0), NVL(pw.desconto1, 0) + NVL(pw.desconto2, 0),
       pw.valor_liquido, NVL(pw.valor_bruto, pw.valor_liquido), t.desconto_diario, NULL,
       (SELECT x.cifra FROM korva_fin.indice x
         WHERE x.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira1 THEN cfg.moeda_estrangeira1
                                      ELSE cfg.moeda_nacional END),
       0, pw.observacao, t.sequencial_titulo_pagar
  FROM korva_ger.pagamento_fatura_wf pw
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pw.sequencial_titulo_pagar
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva.config_korva cfg ON 1 = 1
 WHERE pw.sequencial_titulo_pagar = :sequencial AND pw.situacao = 'P'
UNION ALL
SELECT 0, 'Aprovado', m.data, ept.codigo_tipo_baixa, m.usuario, m.data_criacao,
       NVL(ag.codigo_banco, 0), NVL(ag.codigo_agencia, '0'), NVL(cc.numero_conta, '0'),
       '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0'),
       NVL(ept.acrescimo1, 0) + NVL(ept.acrescimo2, 0), NVL(ept.desconto1, 0) + NVL(ept.desconto2, 0),
       ept.valor_liquido, NVL(ept.valor_bruto, ept.valor_liquido), t.desconto_diario, NULL, i.cifra,
       ept.valor_cotacao, NULL, t.sequencial_titulo_pagar
  FROM korva_fin.estorno_pagamento_titulo ept
  JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = ept.id_estorno_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = ept.sequencial_titulo_pagar
  LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = ep.id_movimento_estornado
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = ept.moeda_pagamento
 WHERE ept.sequencial_titulo_pagar = :sequencial
UNION ALL
SELECT 1, 'Aprovado', ep.data, ept.codigo_tipo_baixa, ep.usuario, ep.data_criacao,
       NVL(ag.codigo_banco, 0), NVL(ag.codigo_agencia, '0'), NVL(cc.numero_conta, '0'),
       '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0'),
       NVL(ept.acrescimo1, 0) + NVL(ept.acrescimo2, 0), NVL(ept.desconto1, 0) + NVL(ept.desconto2, 0),
       ept.valor_liquido, NVL(ept.valor_bruto, ept.valor_liquido), t.desconto_diario, NULL, i.cifra,
       ept.valor_cotacao, NULL, t.sequencial_titulo_pagar
  FROM korva_fin.estorno_pagamento_titulo ept
  JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = ept.id_estorno_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = ept.sequencial_titulo_pagar
  LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = ep.id_movimento_gerado
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = ept.moeda_pagamento
 WHERE ept.sequencial_titulo_pagar = :sequencial) h
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = h.CHAVE_TITULO
  LEFT JOIN korva.config_korva cfg ON 1 = 1
 ORDER BY h.DATA, h.DATA_CRIACAO)";

// The rate to apply and today's rate come back side by side. With :ORIGEM 'T', :VALOR 5.10 and an
// index worth 5.25 on :HOJE, VALOR_CAMBIO is 5.10 and COTACAO_HOJE is 5.25. With any other origin,
// or a null one, the comparison is not true and both columns give 5.25. Selecting from DUAL means
// there is a row to read whatever the binds hold.
const char* const kSqlCotacao = R"(SELECT /*PRG #4044*/
       CASE WHEN :ORIGEM = 'T' THEN :VALOR ELSE korva_fin.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,
       korva_fin.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE
  FROM DUAL)";

// The date is the database server's own day with its time cut off, whereas kSqlBaixa and
// kSqlCotacao take the day from the :HOJE bind. If a caller binds a :HOJE that is not the server's
// current day, this figure and theirs refer to different days.
const char* const kSqlValorAtualizado =
    "SELECT /*PRG #4044*/ korva_fin.pkg_titulo_pagar.VALOR_ATUALIZADO(:sequencial, TRUNC(SYSDATE)) VALOR_ATUALIZADO "
    "FROM DUAL";

// The budget item is an inner join, so a cost line whose item does not exist is left out, while
// the cost object and the history are optional. Oracle treats null as an empty string when
// concatenating, so without the CASE a line with no cost object would show "() " instead of null;
// with object 12 described as Frete it shows "(12) Frete". Lines without an object sort last, as
// Oracle puts nulls at the end of an ascending order.
const char* const kSqlCustoTituloPagar = R"(SELECT /*PRG #4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar,
       c.codigo_objeto_custo, c.codigo_empenho, c.valor, c.origem, c.observacao, c.id_historico,
       CASE WHEN oc.codigo_objeto_custo IS NOT NULL
            THEN '(' || TRIM(TO_CHAR(oc.codigo_objeto_custo)) || ') ' || TRIM(oc.descricao) END DESCRICAO_OBJETO_CUSTO,
       '(' || TRIM(TO_CHAR(e.codigo_empenho)) || ') ' || TRIM(e.descricao) DESCRICAO_EMPENHO,
       h.codigo_historico CODIGO_HISTORICO, h.descricao DESCRICAO_HISTORICO
  FROM korva_fin.custo_titulo_pagar c
  JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
  LEFT JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = c.codigo_objeto_custo
  LEFT JOIN korva_fis.historico h ON h.id_historico = c.id_historico
 WHERE c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY c.codigo_objeto_custo)";

// DECODE, unlike =, matches null with null, so a line inserted without a value is stored as 0.
// That matters to kSqlTotalCusto: SUM over nothing but nulls is null, and the amount left to
// distribute would be null as well. Having the number 0 as the first result also makes the whole
// DECODE numeric. The column origem, which kSqlCustoTituloPagar reads, is not written here or by
// the update.
const char* const kSqlCustoTituloPagarInsert = R"(INSERT /*PRG #4044*/ INTO korva_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor, observacao, id_historico)
VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,
        DECODE(:VALOR, NULL, 0, :VALOR), :OBSERVACAO, :ID_HISTORICO))";

// Each listed column is overwritten, so the caller has to bind the full row and not just the
// fields that changed; an unchanged field bound as null would be erased. The key itself is not
// set, it only selects the row. The payable's number is among the columns written, so binding a
// different one moves the line to that payable and changes the kSqlTotalCusto result of both.
const char* const kSqlCustoTituloPagarUpdate = R"(UPDATE /*PRG #4044*/ korva_fin.custo_titulo_pagar
   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,
       codigo_empenho = :CODIGO_EMPENHO, valor = :VALOR, observacao = :OBSERVACAO, id_historico = :ID_HISTORICO
 WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR)";

// Removes one line by its key alone; the payable is not checked, and a key that no longer exists
// deletes nothing and raises no SQL error. Callers that must notice this have to look at the
// affected row count.
const char* const kSqlCustoTituloPagarDelete =
    "DELETE /*PRG #4044*/ FROM korva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR";

// No row while the payable has no cost line.
const char* const kSqlTotalCusto = R"(SELECT /*PRG #4044*/ SUM(c.valor) VALOR_DISTRIBUIDO, t.valor - SUM(c.valor) A_DISTRIBUIR
  FROM korva_fin.custo_titulo_pagar c, korva_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = c.sequencial_titulo_pagar
   AND c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 GROUP BY t.valor)";

// The payable's modality rows. The favoured account, person type and PIX key come first: the
// row's own, else the supplier's, else (the account) the first active account of its entity; the
// row's own columns follow under their numbered names, then the names and layout of the two banks,
// the INSS payment code and the payable's totals.
const char* const kSqlTituloModalidade = R"(SELECT /*PRG #4044*/
       NVL(m.codigo_banco_fornecedor, NVL(TO_CHAR(f.codigo_banco), TO_CHAR(cce.codigo_banco))) CODIGO_BANCO_FORNECEDOR,
       NVL(m.codigo_agencia_fornecedor, NVL(f.codigo_agencia, cce.agencia)) CODIGO_AGENCIA_FORNECEDOR,
       NVL(m.digito_agencia_fornecedor, NVL(f.digito_agencia, cce.digito_agencia)) DIGITO_AGENCIA_FORNECEDOR,
       NVL(m.conta_corrente_fornecedor, NVL(f.conta_corrente_fornecedor, cce.conta)) CONTA_CORRENTE_FORNECEDOR,
       NVL(m.digito_conta_fornecedor, NVL(f.digito_conta_corrente, cce.digito_conta)) DIGITO_CONTA_FORNECEDOR,
       NVL(m.tipo_pessoa_favorecido, f.tipo_pessoa) TIPO_PESSOA_FAVORECIDO,
       NVL(m.tipo_chave, f.tipo_chave) TIPO_CHAVE,
       NVL(m.chave_pix, f.chave_pix) CHAVE_PIX,
       m.*,
       bc.nome BANCO_CREDITO, bm.nome BANCO_MODALIDADE, bm.leiaute_pagfor LEIAUTE_PAGFOR,
       inss.codigo CODIGO_PARAMETRO_PAG_INSS, SUBSTR(inss.descricao, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,
       (SELECT SUM(x.valor) FROM korva_fin.titulo_pagar_modalidade x
         WHERE x.sequencial_titulo_pagar = m.sequencial_titulo_pagar) VALOR_TOTAL_LANCADO,
       (SELECT NVL(SUM(x.valor), 0) FROM korva_fin.titulo_pagar_modalidade x
         WHERE x.sequencial_titulo_pagar = m.sequencial_titulo_pagar
           AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ip
                        WHERE ip.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND ip.retorno = 'O')) VALOR_TOTAL_LIQUIDADO,
       (SELECT NVL(SUM(x.valor), 0) FROM korva_fin.titulo_pagar_modalidade x
         WHERE x.sequencial_titulo_pagar = m.sequencial_titulo_pagar
           AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ip
                        WHERE ip.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND ip.retorno = 'R')) VALOR_TOTAL_REJEITADO,
       SUBSTR(m.linha_digitavel_boleto, 1, 12) LINHA_DIGITAVEL_BLOCO1, SUBSTR(m.linha_digitavel_boleto, 13, 12) LINHA_DIGITAVEL_BLOCO2,
       SUBSTR(m.linha_digitavel_boleto, 25, 12) LINHA_DIGITAVEL_BLOCO3, SUBSTR(m.linha_digitavel_boleto, 37, 12) LINHA_DIGITAVEL_BLOCO4
  FROM korva_fin.titulo_pagar_modalidade m
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.conta_corrente_entidade cce
         ON cce.id_conta_corrente_entidade = (SELECT MIN(c2.id_conta_corrente_entidade) FROM korva_fin.conta_corrente_entidade c2
                                               WHERE c2.id_entidade = f.id_entidade AND c2.ativa = 1)
  LEFT JOIN korva_fin.banco bm ON bm.codigo_banco = m.codigo_banco_modalidade
  LEFT JOIN korva_fin.banco bc
         ON bc.codigo_banco = NVL(TO_NUMBER(m.codigo_banco_fornecedor), NVL(f.codigo_banco, cce.codigo_banco))
  LEFT JOIN korva_rh.parametro_pagamento_inss inss ON inss.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY m.id_titulo_pagar_modalidade)";

// The table's columns of a modality row, as the cached updates write them.
#define KORVA_COLUNAS_MODALIDADE                                                                                   \
  "sequencial_titulo_pagar, codigo_indice, valor, codigo_banco_modalidade, modalidade_pagamento, "                 \
  "descricao_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, "                  \
  "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, "     \
  "digito_conta_fornecedor, tipo_conta, codigo_compensacao, finalidade_doc, comp_tipo_servico, "                  \
  "indicativo_forma_pagamento, tipo_documento, campo_livre, hora_consulta_saldo, instrucao, codigo_filial, "      \
  "id_tipo_codbar, codigo_barra_boleto, linha_digitavel_boleto, codigo_banco, moeda, digito_codigo_barra, "       \
  "fator_vencimento, valor_documento, carteira, nosso_numero, codigo_empresa_local, data_vencimento_boleto, "      \
  "data_pagamento_boleto, reconhecimento_divida, codigo_motivo_alegacao, codigo_rastreamento, tipo_contribuinte, " \
  "id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, codigo_divida_ativa, "  \
  "inscricao_estadual, numero_parcela_notificacao, exercicio, valor_receita_bruta_acumulada, "                    \
  "valor_outras_entidades, valor_honorario, id_parametro_pagamento_inss, renavam, novo_renavam, placa, "          \
  "unidade_federativa, codigo_municipio, pagamento_fgts, id_fgts, numero_lacre_conect_social, "                   \
  "digito_lacre_conect_social, tipo_chave, chave_pix, pix_qrcode, razao_social_pagador, tipo_pessoa_pagador, "    \
  "cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, finalidade_ted"

namespace {

// ":" before each name of the column list, for the insert's values, or "name = :name" pairs.
std::string ListaModalidade(bool atribuicoes) {
  // Splits the column text at its commas and writes each name back as a bind. For the text "valor,
  // moeda" the result is ":valor, :moeda" when atribuicoes is false and "valor = :valor, moeda =
  // :moeda" when it is true. The order of the names is kept, which the insert depends on to pair
  // columns with values.
  std::string resultado;
  std::string nome;
  // The list is a macro and not a constant because kSqlTituloModalidadeInsert also joins it to
  // neighbouring literals, which the language allows for literals only. Here it becomes a string
  // so that it can be walked by index.
  const std::string colunas = KORVA_COLUNAS_MODALIDADE;
  // The loop runs one step past the last character so that the end of the text acts as a closing
  // comma. With i < size() the last column, finalidade_ted, would be collected but never written
  // out.
  for (size_t i = 0; i <= colunas.size(); ++i) {
    // The end test comes first, so the character is looked at only while i is inside the text. A
    // doubled or trailing comma in the list would arrive here with an empty name and produce a
    // bare ":", which is not valid SQL; the list must therefore have exactly one comma between
    // names and none at the end.
    if (i == colunas.size() || colunas[i] == ',') {
      // The separator goes before each entry but the first, which leaves no trailing comma to
      // break the VALUES list or the WHERE that follows the SET list.
      if (!resultado.empty()) resultado += ", ";
      // The conditional binds more loosely than +, so each branch is a complete concatenation and
      // the chosen one is appended as a whole.
      resultado += atribuicoes ? nome + " = :" + nome : ":" + nome;
      // Without this reset the next entry would still begin with the previous name.
      nome.clear();
    } else if (colunas[i] != ' ') {
      // Only blanks are dropped, so the space after a comma and the one closing each piece of the
      // macro never reach a name. It also means that a comma forgotten between two names fuses
      // them: "valor moeda" would become the single name valormoeda. A tab or line break in the
      // list would be kept as part of the name.
      nome += colunas[i];
    }
  }
  return resultado;
}

}  // namespace

// The column list and the VALUES list come from the same macro, so the nth bind belongs to the nth
// column however the list changes. The key is written by hand in both places because the update
// must not set it. Unlike the plain literals, this string is built during static initialization,
// so static initializers in other source files must not read it: the order between source files is
// not defined.
const std::string kSqlTituloModalidadeInsert =
    "INSERT /*PRG #4044*/ INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, " KORVA_COLUNAS_MODALIDADE
    ") VALUES (:id_titulo_pagar_modalidade, " +
    ListaModalidade(false) + ")";
// A column added to the macro appears here and in the insert together, and the caller then has to
// bind it for both. The binds should carry the row's own values: kSqlTituloModalidade also returns
// bank, account, person type and PIX values that fall back to the supplier, and writing those back
// would fix them in the row, so that later changes to the supplier would no longer show through.
const std::string kSqlTituloModalidadeUpdate = "UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_modalidade SET " +
                                               ListaModalidade(true) +
                                               " WHERE id_titulo_pagar_modalidade = :OLD_id_titulo_pagar_modalidade";
// The key is the only condition. Payments and electronic payment items also hold this key, and
// kSqlTotalModalidade finds settled and rejected amounts through it, so a deleted row leaves those
// sums together with its value.
const std::string kSqlTituloModalidadeDelete =
    "DELETE /*PRG #4044*/ FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = "
    ":OLD_id_titulo_pagar_modalidade";

#undef KORVA_COLUNAS_MODALIDADE

// One identical row per modality row; none while the payable has none.
const char* const kSqlTotalModalidade = R"(SELECT /*PRG #4044*/
       NVL((SELECT SUM(x.valor) FROM korva_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR), 0)
       - NVL((SELECT SUM(x.valor) FROM korva_fin.titulo_pagar_modalidade x
               WHERE x.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
                 AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ip
                              WHERE ip.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND ip.retorno = 'R')), 0) VALOR_TOTAL,
       NVL((SELECT SUM(x.valor) FROM korva_fin.titulo_pagar_modalidade x
             WHERE x.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
               AND EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p
                            WHERE p.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade)), 0) VALOR_MODALIDADE_BAIXADA
  FROM korva_fin.titulo_pagar_modalidade m
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)";

// The inbound invoices behind the payable: its own invoice (when that invoice has no due-date
// lines), the invoices whose due-date lines name it, and the invoices of the cattle settlement it
// pays (the first two only when it pays no settlement). An advance (origin 'A') shows what was
// advanced on each invoice.
const char* const kSqlNotaEntrada = R"(SELECT /*PRG #4044*/ n.sequencial_nota_entrada, n.nota_entrada NOTA_ENTRADA,
       n.especie ESPECIE, n.serie SERIE, n.data_entrada DATA_ENTRADA, n.data_emissao DATA_EMISSAO,
       c.sequencial_categoria_entrada || ' - ' || c.descricao DESC_CATEGORIA, n.valor_total VALOR_TOTAL,
       n.valor_total VALOR_PAGO,
       CASE WHEN t.origem = 'A'
                 AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                                  WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
            THEN t.valor ELSE 0 END ADIANTAMENTO,
       SUBSTR(korva_mat.pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250) ORDEM_COMPRA
  FROM korva_fin.titulo_pagar t
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
  LEFT JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada)
   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento fp
                    WHERE fp.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       c.sequencial_categoria_entrada || ' - ' || c.descricao, n.valor_total, v.valor_pago,
       NVL((SELECT SUM(va.valor_pago) FROM korva_mat.vencimentos_nota va
              JOIN korva_fin.titulo_pagar ta ON ta.sequencial_titulo_pagar = va.sequencial_titulo_pagar
             WHERE va.sequencial_nota_entrada = n.sequencial_nota_entrada AND ta.origem = 'A'), 0),
       SUBSTR(korva_mat.pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250)
  FROM korva_mat.vencimentos_nota v
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = v.sequencial_nota_entrada
  LEFT JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE v.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento fp
                    WHERE fp.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       c.sequencial_categoria_entrada || ' - ' || c.descricao, n.valor_total, n.valor_total,
       NVL(a.valor_adiantamento, 0),
       a.id_ordem_compra_gado || ' - ' || TO_CHAR(a.data_acerto, 'DD/MM/YYYY')
  FROM korva_pec.acerto_forma_pagamento fp
  JOIN korva_pec.acerto a ON a.sequencial_acerto = fp.sequencial_acerto
  JOIN korva_pec.acerto_nota_fiscal an ON an.sequencial_acerto = a.sequencial_acerto
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = an.sequencial_nota_entrada
  LEFT JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE fp.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)";

// What an advance (origin 'A') was set against: six parts, each giving the advanced value and what
// was compensated or reimbursed of it, summed per advanced value. Every part but the payments
// that used the advance needs an advance not refused, of an existing supplier and company, with a
// cost line of an existing budget item (any cost line for the occurrence part) and no trip advance.
const char* const kSqlTotalModelo = R"(SELECT /*PRG #4044*/ x.valor_adiantamento VALOR_ADIANTAMENTO,
       SUM(NVL(x.compensado, 0)) T_COMPENSADO, SUM(NVL(x.resarcido, 0)) T_RESARCIDO,
       x.valor_adiantamento - (SUM(NVL(x.compensado, 0)) + SUM(NVL(x.resarcido, 0))) SALDO
  FROM (SELECT af.valor_adiantamento valor_adiantamento, 0 compensado,
               r.valor - korva_fin.pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber) resarcido
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          JOIN korva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
          JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber
         WHERE t.sequencial_titulo_pagar = :CHAVE /*ADIANTAMENTO*/ /*CUSTO_EMPENHO*/
        UNION ALL
        SELECT t.valor, v.valor_pago, 0
          FROM korva_fin.titulo_pagar t
          JOIN korva_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         WHERE t.sequencial_titulo_pagar = :CHAVE /*ADIANTAMENTO*/ /*CUSTO_EMPENHO*/
        UNION ALL
        SELECT t.valor, t.valor - NVL((SELECT SUM(v.valor_pago) FROM korva_mat.vencimentos_nota v
                                        WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0), 0
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.historico_ocorrencia h ON h.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          JOIN korva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
                                     AND p.ocorrencia_adiantamento = h.id_ocorrencia_pagar
         WHERE t.sequencial_titulo_pagar = :CHAVE /*ADIANTAMENTO*/
           AND EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar cl
                        WHERE cl.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        UNION ALL
        SELECT t.valor, CASE WHEN n.valor_total < t.valor THEN n.valor_total ELSE t.valor END, 0
          FROM korva_fin.titulo_pagar t
          JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
         WHERE t.sequencial_titulo_pagar = :CHAVE /*ADIANTAMENTO*/ /*CUSTO_EMPENHO*/
           AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                            WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        UNION ALL
        SELECT t.valor, pa.valor_pago, 0
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.pagamento_tit_com_adiantamento pa ON pa.sequencial_titulo_adiant = t.sequencial_titulo_pagar
         WHERE t.sequencial_titulo_pagar = :CHAVE
        UNION ALL
        SELECT t.valor, NULL, NULL
          FROM korva_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar = :CHAVE /*ADIANTAMENTO*/ /*CUSTO_EMPENHO*/
           AND t.sequencial_nota_entrada IS NULL
           AND NOT EXISTS (SELECT 1 FROM korva_fin.adiantamento_fornecedor af
                             JOIN korva_fin.adiantamento_resarcimento ar
                               ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
                            WHERE af.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) x
 GROUP BY x.valor_adiantamento)";

// Returns the advance query with its shared conditions written in; :CHAVE is the only bind. Take
// an advance of 1000, also recorded as 1000 for the supplier, with due-date lines of 300 and 200
// and 100 already reimbursed. The parts yield (1000, 300, 0), (1000, 200, 0) and (1000, 0, 100),
// which group into T_COMPENSADO 500, T_RESARCIDO 100 and SALDO 400. UNION ALL is essential, since
// a plain UNION would merge two equal instalments into one.
std::string SqlTotal() {
  // Each fragment opens with AND and uses the alias t, so its marker may only stand after an
  // existing condition and in a part that names the payable t. NVL keeps advances with no approval
  // status: null <> 'R' is unknown in SQL and would drop them. The tests are EXISTS and not joins
  // because a join could repeat the payable's rows and inflate the sums.
  const char* const adiantamento = R"(
           AND t.origem = 'A' AND NVL(t.situacao_aprovacao, 'N') <> 'R'
           AND EXISTS (SELECT 1 FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = t.codigo_fornecedor)
           AND EXISTS (SELECT 1 FROM korva_fis.empresa e WHERE e.codigo_empresa = t.codigo_empresa)
           AND NOT EXISTS (SELECT 1 FROM korva_fin.adiantamento_fornecedor avf
                             JOIN korva_ven.adiantamento_viagem av ON av.id_adiantamento_fornecedor = avf.id_adiantamento_fornecedor
                            WHERE avf.sequencial_titulo_pagar = t.sequencial_titulo_pagar))";
  // A payable usually spread over several cost lines must still count once here. With three lines,
  // a join would turn a compensated 300 into 900, while EXISTS leaves it at 300. The occurrence
  // part has its own looser test and so does not carry this marker.
  const char* const custoEmpenho = R"(
           AND EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar cl
                         JOIN korva_ger.empenho g ON g.codigo_empenho = cl.codigo_empenho
                        WHERE cl.sequencial_titulo_pagar = t.sequencial_titulo_pagar))";
  // The marker stands in five of the six parts, so the replacement has to reach each occurrence
  // and not just the first. Markers are also valid SQL comments: if the spelling here and in the
  // template drifted apart, the query would still run, but without these conditions and with no
  // error to show it.
  const std::string comAdiantamento = ReplaceStr(kSqlTotalModelo, "/*ADIANTAMENTO*/", adiantamento);
  // The two replacements could be done in either order, as neither inserted text contains the
  // other's marker. A fragment that did contain one would make the order matter.
  return ReplaceStr(comAdiantamento, "/*CUSTO_EMPENHO*/", custoEmpenho);
}

// The conversion the payable takes part in, as source or destination: the payables it replaced
// (with the item's value) and the ones it created (with their own value), of the conversion's company.
const char* const kSqlConversaoOrigem = R"(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar CHAVE, t.codigo_fornecedor FORNECEDOR,
       t.data_emissao EMISSAO, t.data_vencimento VENCIMENTO, i.valor VALOR, t.codigo_empresa_local LOCAL,
       t.codigo_empresa EMPRESA, t.numero_titulo NUMERO_TITULO, c.sequencial_conversao CONVERSAO, c.data DATA,
       es.codigo_especie ESP
  FROM korva_fin.item_conversao_pagar i
  JOIN korva_fin.conversao_titulo_pagar c ON c.sequencial_conversao = i.sequencial_conversao
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_origem
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE i.sequencial_conversao = :SEQUENCIAL_CONVERSAO
   AND (c.codigo_empresa IS NULL OR t.codigo_empresa = c.codigo_empresa)
 ORDER BY t.sequencial_titulo_pagar)";

// The columns and their order match kSqlConversaoOrigem, so one reader can handle both results.
// The payables are picked with IN because several items may name the same destination: three
// payables converted into one give three items but a single row here, where a join would list it
// three times. The conversion is joined by the bind alone, only to supply its number, date and
// company; if it does not exist, nothing is returned.
const char* const kSqlConversaoDestino = R"(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar CHAVE, t.codigo_fornecedor FORNECEDOR,
       t.data_emissao EMISSAO, t.data_vencimento VENCIMENTO, t.valor VALOR, t.codigo_empresa_local LOCAL,
       t.codigo_empresa EMPRESA, t.numero_titulo NUMERO_TITULO, c.sequencial_conversao CONVERSAO, c.data DATA,
       es.codigo_especie ESP
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.conversao_titulo_pagar c ON c.sequencial_conversao = :SEQUENCIAL_CONVERSAO
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_pagar IN (SELECT i.sequencial_titulo_destino FROM korva_fin.item_conversao_pagar i
                                      WHERE i.sequencial_conversao = :SEQUENCIAL_CONVERSAO)
   AND (c.codigo_empresa IS NULL OR t.codigo_empresa = c.codigo_empresa)
 ORDER BY t.sequencial_titulo_pagar)";

// The advances used to pay this payable, with the total paid.
const char* const kSqlTitulosAdiantamento = R"(SELECT /*PRG #4044*/ a.sequencial_titulo_pagar CHAVE, a.numero_titulo NUMERO_TITULO,
       a.valor VALOR, a.data_baixa DATA_BAIXA, f.razao_social FORNECEDOR, p.valor_pago VALOR_PAGO,
       (SELECT SUM(x.valor_pago) FROM korva_fin.pagamento_tit_com_adiantamento x
         WHERE x.sequencial_titulo_pagar = :CHAVE) TOTAL_PAGO
  FROM korva_fin.pagamento_tit_com_adiantamento p
  JOIN korva_fin.titulo_pagar a ON a.sequencial_titulo_pagar = p.sequencial_titulo_adiant
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor
 WHERE p.sequencial_titulo_pagar = :CHAVE
 ORDER BY a.sequencial_titulo_pagar)";

// The payments that used this payable as an advance.
const char* const kSqlTipoBaixa = R"(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar CHAVE, t.numero_titulo NUMERO_TITULO,
       f.razao_social FORNECEDOR, t.data_baixa DATA_BAIXA, p.valor_pago VALOR_PAGO
  FROM korva_fin.pagamento_tit_com_adiantamento p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = p.codigo_fornecedor
 WHERE p.sequencial_titulo_adiant = :CHAVE
 ORDER BY t.sequencial_titulo_pagar)";

// The payable's cancelled settlements, newest cancellation first.
const char* const kSqlHistoricoCancelamento = R"(SELECT /*PRG #4044*/ h.data_criacao, h.usuario, h.data, h.valor
  FROM korva_fin.historico_cancelamento_liquida h
 WHERE h.tipo = 'P'
   AND h.id_documento = :sequencial_titulo
 ORDER BY h.data_criacao DESC)";

// The status, payment date and settlement date are read from the electronic payment as it stands
// now, not as it was when the cancellation took place. A status code outside the four listed gives
// null, since the DECODE has no default. The modality is an outer join, so a cancellation stays in
// the list, without its modality, after that row has been deleted; the payment is an inner join
// and must still exist.
const char* const kSqlHistoricoCancelamentoPagFor = R"(SELECT /*PRG #4044*/ h.sequencial_pagamento SEQUENCIAL_PAGAMENTO,
       p.numero_pagamento NUMERO_PAGAMENTO, p.data_pagamento DATA_PAGAMENTO,
       m.modalidade_pagamento MODALIDADE_PAGAMENTO,
       DECODE(p.retorno, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,
       p.data_baixa DATA_BAIXA, h.usuario_cancelamento USUARIO_CANCELAMENTO, h.data_cancelamento DATA_CANCELAMENTO
  FROM korva_fin.historico_cancelamento_pagfor h
  JOIN korva_fin.pagamento_eletronico p ON p.sequencial_pagamento = h.sequencial_pagamento
  LEFT JOIN korva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade
 WHERE h.sequencial_titulo_pagar = :sequencial_titulo
 ORDER BY h.data_cancelamento DESC)";

// The liquidated amounts of the payable: its payments by their currency, its invoice payments by the
// payable's index (national unless it is the first foreign currency).
const char* const kSqlResumo = R"(SELECT /*PRG #4044*/ r.*,
       CASE WHEN r.CONTA = 0 AND r.E1 <> 0 THEN r.E1 ELSE r.I1 END VALOR_LIQUIDADO1_E,
       CASE WHEN r.CONTA = 0 AND r.E2 <> 0 THEN r.E2 ELSE r.I2 END VALOR_LIQUIDADO2_E
  FROM (SELECT
       NVL((SELECT SUM(p.valor_liquido) FROM korva_fin.pagamento_titulo p
             WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
               AND NVL(p.moeda_pagamento, c.moeda_nacional) = c.moeda_nacional), 0)
       + CASE WHEN t.codigo_indice = c.moeda_estrangeira1 THEN 0
              ELSE NVL((SELECT SUM(f.valor_liquido) FROM korva_fin.pagamento_fatura f
                         WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) END VALOR_LIQUIDADO_N,
       NVL((SELECT SUM(p.valor_liquido) FROM korva_fin.pagamento_titulo p
             WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.moeda_pagamento = c.moeda_estrangeira1), 0)
       + CASE WHEN t.codigo_indice = c.moeda_estrangeira1
              THEN NVL((SELECT SUM(f.valor_liquido) FROM korva_fin.pagamento_fatura f
                         WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) ELSE 0 END E1,
       NVL((SELECT SUM(p.valor_liquido) FROM korva_fin.pagamento_titulo p
             WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.moeda_pagamento = c.moeda_estrangeira2), 0) E2,
       NVL((SELECT SUM(p.valor_liquido) FROM korva_fin.pagamento_titulo p
             WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.moeda_pagamento = :moeda_internacional1), 0) I1,
       NVL((SELECT SUM(p.valor_liquido) FROM korva_fin.pagamento_titulo p
             WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.moeda_pagamento = :moeda_internacional2), 0) I2,
       NVL(c.conta_moeda_internacional, 0) CONTA
  FROM korva_fin.titulo_pagar t, korva.config_korva c
 WHERE t.sequencial_titulo_pagar = :sequencial) r)";

// Only 'J' selects the CNPJ mask; any other person type, null included, gets the CPF one. The
// configuration table is read without a condition here and joined without a key in kSqlBaixa and
// kSqlResumo, so these queries count on it having a single row: a second one would double the rows
// of the payment history.
const char* const kSqlMascaraDocumento =
    "SELECT /*PRG #4044*/ DECODE(:TIPO_PESSOA, 'J', mascara_cnpj, mascara_cpf) MASCARA FROM korva.config_korva";

// Quoted aliases keep their case, blanks and accents, so code that reads a lookup column by name
// must use exactly the same text, and renaming a heading also renames the column. No user is
// bound; the restriction rests wholly on what empresas_permitidas returns. The rows come in no
// defined order.
const char* const kSqlPesquisaEmpresa = R"(SELECT /*PRG #4044*/ e.codigo_empresa "Código Empresa", e.razao_social "Razão Social"
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep))";

// A kind of document is offered only if it is linked to :USUARIO. EXISTS keeps it to one row even
// when the link is recorded twice, and a null or unknown user gets an empty list.
const char* const kSqlPesquisaEspecie = R"(SELECT /*PRG #4044*/ e.descricao "Descrição", e.codigo_especie "Código"
  FROM korva_fin.especie_titulo e
 WHERE EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario u
                WHERE u.id_especie_titulo = e.sequencial_especie_titulo AND u.usuario = :USUARIO)
 ORDER BY e.descricao)";

// Only suppliers with status 'A' are offered, so a payable may refer to a supplier that this list
// no longer shows. The entity view is an outer join, which keeps suppliers that have no entity.
const char* const kSqlPesquisaFornecedor = R"(SELECT /*PRG #4044*/ f.razao_social "Nome", f.codigo_fornecedor "Código",
       f.cgc "CNPJ", f.nome_fantasia "Nome Fantasia"
  FROM korva_mat.fornecedor f
  LEFT JOIN korva_ven.v_entidade v ON v.id_entidade = f.id_entidade
 WHERE f.situacao = 'A')";

// The whole index table is listed, with no bind to supply. The first heading is spelled without
// accents here, unlike the same word in kSqlPesquisaEspecie, and a lookup by column name has to
// follow that.
const char* const kSqlPesquisaIndice =
    "SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\" FROM korva_fin.indice ORDER BY descricao";

// The doubled backslash is C++ escaping; Oracle receives ESCAPE '\'. The caller supplies the
// wildcards in :wordsearch and puts a backslash before any % or _ meant literally: "A\_B%" finds
// names starting with A_B, while "A_B%" would also find AXB. A null pattern matches nothing, so
// listing all named banks takes "%".
const char* const kSqlPesquisaBanco =
    "SELECT /*PRG #4044*/ nome_banco \"Banco\", codigo_banco \"Código\" FROM korva_fin.banco WHERE nome_banco LIKE :wordsearch ESCAPE '\\'";

// A contract with no supplier of its own is offered whatever :FORNECEDOR is, and shows the
// supplier of its contract type instead. For supplier 10 the list holds the contracts of 10 and
// those with none, but not the contracts of 20. With a null bind only the contracts without a
// supplier remain.
const char* const kSqlPesquisaContrato = R"(SELECT /*PRG #4044*/ c.codigo_empresa "Empresa", c.id_contrato "Contrato",
       f.razao_social "Fornecedor", c.data "Emissão", c.data_vencimento "Vencimento", c.valor "Valor"
  FROM korva_fin.contrato c
  JOIN korva_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = NVL(c.codigo_fornecedor, t.codigo_fornecedor_tit)
 WHERE t.tipo IN ('FO', 'DP', 'CG')
   AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = :FORNECEDOR)
 ORDER BY c.id_contrato)";

// The grade and course are joined only to reach the company, which is stored on the course; an
// enrolment missing either one is not listed. "Código" is the person's key, not the enrolment's,
// and a student enrolled in three years appears three times with the same code, so "Matricula" is
// the column that identifies the row chosen.
const char* const kSqlPesquisaMatricula = R"(SELECT /*PRG #4044*/ m.id_matricula "Matricula", m.ano "Ano",
       m.id_pessoa_matriculada "Código", p.nome "Aluno", m.situacao "Situação"
  FROM korva_acad.matricula m
  JOIN korva_acad.pessoa p ON p.id_pessoa = m.id_pessoa_matriculada
  JOIN korva_acad.serie s ON s.id_serie = m.id_serie
  JOIN korva_acad.curso c ON c.id_curso = s.id_curso
 WHERE c.codigo_empresa = :EMPRESA
 ORDER BY p.nome, m.ano)";

// Goes from the supplier to its entity, from there to the bank accounts registered under that
// entity, and then to the suppliers that belong to each account's favoured entity. An account
// without a favoured entity is therefore left out, and one whose favoured entity has two suppliers
// appears twice. The subquery must yield at most one row or Oracle raises an error, so it relies
// on the supplier code being unique. An account 1234 without a check digit shows as "1234-".
const char* const kSqlPesquisaFavorecido = R"(SELECT /*PRG #4044*/ f.codigo_fornecedor "Código", f.razao_social "Razão Social",
       cce.conta || '-' || cce.digito_conta "Conta", cce.agencia || '-' || cce.digito_agencia "Agência", f.cgc "CNPJ"
  FROM korva_fin.conta_corrente_entidade cce
  JOIN korva_mat.fornecedor f ON f.id_entidade = cce.id_entidade_favorecido
 WHERE cce.id_entidade = (SELECT x.id_entidade FROM korva_mat.fornecedor x WHERE x.codigo_fornecedor = :FORNECEDOR))";

// Lists all allocation tables with no bind and no defined order; a caller that needs them sorted
// has to sort them itself.
const char* const kSqlPesquisaTabelaRateio =
    "SELECT /*PRG #4044*/ id_tabela_rateio \"Tabela\", descricao \"Descrição\" FROM korva_ger.tabela_rateio";

}  // namespace korva::finance

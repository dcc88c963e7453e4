/*
 * Supplies the SQL text with which payables are listed, filtered, written and deleted, and the
 * small queries on company, permission and abatement. The list query computes currency values,
 * parties, approvals and payment details per payable, and carries its filters as commented blocks
 * that are switched on in the text before opening. Insert and update take binds named after the
 * table's columns and normalize dates and charges, and the filters on the list rely on that.
 * Update and delete find their row by the key under its OLD_ name.
 */
#include "finance/payables/titulo_pagar_sql.h"

namespace korva::finance {

const char* const kSqlTituloPagar = R"(SELECT /*PRG #4043*/ t.*,
       CASE WHEN t.codigo_indice <> NVL(cfg.moeda_nacional, t.codigo_indice)
            THEN t.valor * CASE WHEN t.origem = 'T' AND cc.valor_cambio IS NOT NULL THEN cc.valor_cambio
                                ELSE korva_fin.valor_indice(t.codigo_indice, :HOJE) END
            ELSE t.valor END VALOR_TITULO,
       korva_fin.pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE) VALOR_LIQUIDO,
       korva_fin.pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, :HOJE) VALOR_ABERTO,
       ROUND(korva_fin.pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2) VALOR_LIQUIDO_DOLAR,
       CASE WHEN t.codigo_indice <> NVL(cfg.moeda_nacional, t.codigo_indice)
            THEN (t.valor - ROUND(korva_fin.pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2))
                 * korva_fin.valor_indice(t.codigo_indice, :HOJE)
            ELSE korva_fin.pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE) END VALOR_ATUALIZADO,
       CASE WHEN t.codigo_indice <> NVL(cfg.moeda_nacional, t.codigo_indice)
            THEN t.valor - ROUND(korva_fin.pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2)
            ELSE korva_fin.pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE)
                 / korva_fin.valor_indice(t.codigo_indice, :HOJE) END VALOR_ATUALIZADO_DOLAR,
       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(korva_fin.valor_indice(t.codigo_indice, :HOJE), 'FM9990D000') COTACAO_DIA,
       korva_fin.valor_indice(t.codigo_indice, :HOJE) COTACAO_HOJE,
       CASE WHEN t.origem = 'T' AND cc.valor_cambio IS NOT NULL THEN cc.valor_cambio
            ELSE korva_fin.valor_indice(t.codigo_indice, :HOJE) END VALOR_CAMBIO,
       i.mascara MASCARA, i.cifra CIFRA, i.descricao DESCRICAO_INDICE,
       t.valor VALOR_TOTAL,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.cgc ELSE f.cgc END CGC_FORNECEDOR,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.razao_social ELSE f.razao_social END RAZAO_SOCIAL_FORNECEDOR,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN c.tipo_pessoa ELSE f.tipo_pessoa END TIPO_PESSOA_FORNECEDOR,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN t.codigo_cliente ELSE t.codigo_fornecedor END CODIGO_CLIENTE_FORNECEDOR,
       f.razao_social FAVORECIDO,
       f.nome_fantasia NOME_FANTASIA_FORNECEDOR,
       f.codigo_banco CODIGO_BANCO_F, f.codigo_agencia CODIGO_AGENCIA_F, f.digito_agencia DIGITO_AGENCIA_F,
       f.conta_corrente CONTA_CORRENTE_F, f.digito_conta_corrente DIGITO_CONTA_CORRENTE_F,
       fav.razao_social RAZAO_FAVORECIDO,
       NVL(cce.cgc, (SELECT MIN(x.cgc) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) CGC_FAVORECIDO,
       NVL(TO_CHAR(cce.codigo_banco), (SELECT MIN(x.codigo_banco) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) CODIGO_BANCO_FAVORECIDO_CCE,
       NVL(cce.agencia, (SELECT MIN(x.codigo_agencia) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) AGENCIA_FAVORECIDO_CCE,
       NVL(cce.digito_agencia, (SELECT MIN(x.digito_agencia) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) DIGITO_AGENCIA_CCE,
       NVL(cce.conta, (SELECT MIN(x.conta_corrente) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) CONTA_FAVORECIDO_CCE,
       NVL(cce.digito_conta, (SELECT MIN(x.digito_conta_corrente) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) DIGITO_CONTA_FAVORECIDO_CCE,
       NVL(cce.tipo_pessoa, (SELECT MIN(x.tipo_pessoa) FROM korva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido)) TIPO_PESSOA_FAVORECIDO_CCE,
       CASE WHEN cce.id_conta_corrente_entidade IS NOT NULL
            THEN cce.codigo_banco || '-' || (SELECT y.nome_banco FROM korva_fin.banco y WHERE y.codigo_banco = cce.codigo_banco) END BANCO_FAV,
       CASE WHEN cce.id_conta_corrente_entidade IS NOT NULL THEN cce.agencia || '-' || cce.digito_agencia END CODIGO_AGENCIA_FAV,
       CASE WHEN cce.id_conta_corrente_entidade IS NOT NULL THEN cce.conta || '-' || cce.digito_conta END CONTA_CORRENTE_FAV,
       e.razao_social RAZAO_SOCIAL_EMPRESA,
       el.razao_social RAZAO_SOCIAL_LOCAL,
       es.codigo_especie CODIGO_ESPECIE,
       es.descricao DESCRICAO_ESPECIE_TITULO,
       b.nome_banco NOME_BANCO,
       DECODE(t.situacao_aprovacao, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,
       (SELECT MAX(a.usuario) FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V'
           AND a.data = (SELECT MAX(a2.data) FROM korva_fin.titulo_pagar_aprovacao a2
                          WHERE a2.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a2.tipo = 'V')) USUARIO_VISTO,
       (SELECT TO_CHAR(MAX(a.data), 'DD/MM/YYYY HH24:MI:SS') FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V') DATA_VISTO,
       (SELECT MAX(a.usuario) FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A'
           AND a.data = (SELECT MAX(a2.data) FROM korva_fin.titulo_pagar_aprovacao a2
                          WHERE a2.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a2.tipo = 'A')) USUARIO_APROVACAO,
       (SELECT TO_CHAR(MAX(a.data), 'DD/MM/YYYY HH24:MI:SS') FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A') DATA_APROVACAO,
       (SELECT COUNT(*) FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V') EXISTE_VISTO,
       (SELECT COUNT(*) FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A') EXISTE_APROVACAO,
       CASE WHEN t.data_baixa IS NULL
             AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ip
                          WHERE ip.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND ip.retorno IS NULL)
            THEN 1 ELSE 0 END RETORNO,
       DECODE(t.tipo_desconto, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,
       TO_CHAR(t.data_redirecionamento, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,
       CASE WHEN (SELECT COUNT(DISTINCT tm.descricao_modalidade) FROM korva_fin.titulo_pagar_modalidade tm
                   WHERE tm.sequencial_titulo_pagar = t.sequencial_titulo_pagar) > 1 THEN 'DIVERSAS'
            ELSE (SELECT MAX(tm.descricao_modalidade) FROM korva_fin.titulo_pagar_modalidade tm
                   WHERE tm.sequencial_titulo_pagar = t.sequencial_titulo_pagar) END DESCRICAO_MODALIDADE_PAGAMENTO,
       (SELECT CASE WHEN COUNT(*) = 0 THEN NULL
                    WHEN COUNT(DISTINCT NVL(ag.codigo_banco, 0)) > 1 THEN 'DIVERSOS'
                    ELSE TO_CHAR(MAX(NVL(ag.codigo_banco, 0))) END
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ccp ON ccp.sequencial_conta_corrente = m.sequencial_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = ccp.sequencial_agencia
         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) CODIGO_BANCO_PAGAMENTO,
       (SELECT CASE WHEN COUNT(*) = 0 THEN NULL
                    WHEN COUNT(DISTINCT NVL(ag.codigo_agencia, '0')) > 1 THEN 'DIVERSAS'
                    ELSE MAX(NVL(ag.codigo_agencia, '0')) END
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ccp ON ccp.sequencial_conta_corrente = m.sequencial_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = ccp.sequencial_agencia
         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) CODIGO_AGENCIA_PAGAMENTO,
       (SELECT CASE WHEN COUNT(*) = 0 THEN NULL
                    WHEN COUNT(DISTINCT NVL(ccp.numero_conta, '0')) > 1 THEN 'DIVERSAS'
                    ELSE MAX(NVL(ccp.numero_conta, '0')) END
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ccp ON ccp.sequencial_conta_corrente = m.sequencial_conta_corrente
         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) NUMERO_CONTA_PAGAMENTO,
       (SELECT CASE WHEN COUNT(*) = 0 THEN NULL
                    WHEN COUNT(DISTINCT '(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0')) > 1 THEN 'DIVERSOS'
                    ELSE MAX('(' || NVL(m.especie, '0') || ') ' || NVL(m.documento, '0')) END
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario m ON m.id_movimento_bancario = p.id_movimento_bancario
         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) DOCUMENTO_PAGAMENTO,
       (SELECT COUNT(*) FROM korva_fin.contrato_cambio cx
         WHERE cx.sequencial_titulo_pagar = t.sequencial_titulo_pagar) CONTRATO_CAMBIO,
       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE,
       :USUARIO USUARIO, :EMPRESA P_EMPRESA, :RETORNO_PAGFOR P_RETORNO_PAGFOR,
       :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE, :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO,
       :FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA, :DATA_EMISSAO P_DATA_EMISSAO,
       :DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,
       :CODIGO_FORNECEDOR P_CODIGO_FORNECEDOR
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
  JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  JOIN korva_fis.empresa el ON el.codigo_empresa = t.codigo_empresa_local
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_fin.contrato_cambio cc ON cc.id_contrato_cambio = t.id_contrato_cambio
  LEFT JOIN korva_fin.conta_corrente_entidade cce ON cce.id_conta_corrente_entidade = t.id_conta_corrente_entidade
  LEFT JOIN korva.config_korva cfg ON 1 = 1
 WHERE t.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)
   AND t.codigo_empresa_local IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)
/*CRITERIO-A(R) AND t.data_baixa IS NULL CRITERIO-A(R)*/
/*CRITERIO-B(R) AND t.data_vencimento >= ::HOJE CRITERIO-B(R)*/
/*CRITERIO-C(R) AND t.data_vencimento < ::HOJE CRITERIO-C(R)*/
/*CRITERIO-D(R) AND t.data_baixa > TO_DATE('01/01/1500', 'DD/MM/YYYY') CRITERIO-D(R)*/
/*CRITERIO-F(R) AND (t.data_vencimento >= ::HOJE OR t.data_baixa > TO_DATE('01/01/1500', 'DD/MM/YYYY')) CRITERIO-F(R)*/
/*CRITERIO-U(R) AND t.usuario_criacao = ::USUARIO CRITERIO-U(R)*/
/*CRITERIO-U2(R) AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario eu WHERE eu.id_especie_titulo = t.sequencial_especie_titulo AND eu.usuario = ::USUARIO) CRITERIO-U2(R)*/
/*CRITERIO-E(R) AND t.codigo_empresa = ::EMPRESA CRITERIO-E(R)*/
/*CRITERIO-R(R) AND t.data_baixa IS NULL AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ie WHERE ie.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND ie.retorno IS NULL) CRITERIO-R(R)*/
/*CRITERIO-00(R) AND t.numero_titulo = ::NUMERO_TITULO CRITERIO-00(R)*/
/*CRITERIO-01(R) AND t.sequencial_titulo_pagar = ::CHAVE CRITERIO-01(R)*/
/*CRITERIO-02(R) AND es.codigo_especie = ::CODIGO_ESPECIE CRITERIO-02(R)*/
/*CRITERIO-03(R) AND t.numero_titulo_banco = ::NUMERO_TITULO_BANCO CRITERIO-03(R)*/
/*CRITERIO-04(R) AND f.razao_social = ::FAVORECIDO CRITERIO-04(R)*/
/*CRITERIO-05(R) AND f.nome_fantasia = ::NOME_FANTASIA CRITERIO-05(R)*/
/*CRITERIO-06(R) AND t.data_emissao = ::DATA_EMISSAO CRITERIO-06(R)*/
/*CRITERIO-07(R) AND t.data_vencimento = ::DATA_VENCIMENTO CRITERIO-07(R)*/
/*CRITERIO-08(R) AND t.data_baixa = ::DATA_BAIXA CRITERIO-08(R)*/
/*CRITERIO-09(R) AND t.valor = ::VALOR CRITERIO-09(R)*/
/*CRITERIO-10(R) AND t.codigo_fornecedor = ::CODIGO_FORNECEDOR CRITERIO-10(R)*/
 ORDER BY t.data_vencimento, t.sequencial_titulo_pagar)";

// The four dates are stored without time, the charges with null as 0, a missing bank title
// number as ".".
const char* const kSqlTituloPagarInsert = R"(INSERT /*PRG #4043*/ INTO korva_fin.titulo_pagar (
  sequencial_titulo_pagar, codigo_empenho, codigo_fornecedor, data_emissao, data_vencimento_original,
  data_vencimento, valor, numero_titulo, multa, mora_diaria, desconto, data_desconto,
  sequencial_especie_titulo, origem, abatimento, despesas, codigo_empresa, codigo_indice,
  numero_titulo_banco, codigo_objeto_custo, codigo_banco, desconto_diario, juros_multa, juros_mora,
  codigo_usuario, id_contrato, valor_juros, observacao, usuario_criacao, codigo_empresa_local,
  modalidade_pagamento, campo_livre, codigo_agencia_fornecedor, digito_agencia_fornecedor,
  codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento,
  finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra, nosso_numero,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor_documento, valor_carteira,
  documento, taxa_boleto, tipo_desconto, sequencial_nota_entrada, data_fechamento_cambio,
  valor_fechamento_cambio, compra_gado_aprovada, id_boletim_ocorrencia_dev, id_boletim_ocorrencia_gnre,
  sequencial_tributacao_entrada, codigo_favorecido, id_cte_viagem, id_adiantamento_fornecedor,
  sequencial_romaneio, observacao_pagfor, id_conta_corrente_entidade, id_contrato_cambio)
VALUES (
  :SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO, :CODIGO_FORNECEDOR, TRUNC(:DATA_EMISSAO),
  TRUNC(:DATA_VENCIMENTO_ORIGINAL), TRUNC(:DATA_VENCIMENTO), :VALOR, :NUMERO_TITULO, NVL(:MULTA, 0),
  NVL(:MORA_DIARIA, 0), NVL(:DESCONTO, 0), TRUNC(:DATA_DESCONTO), :SEQUENCIAL_ESPECIE_TITULO, :ORIGEM,
  NVL(:ABATIMENTO, 0), NVL(:DESPESAS, 0), :CODIGO_EMPRESA, :CODIGO_INDICE, NVL(:NUMERO_TITULO_BANCO, '.'),
  :CODIGO_OBJETO_CUSTO, :CODIGO_BANCO, NVL(:DESCONTO_DIARIO, 0), NVL(:JUROS_MULTA, 0), NVL(:JUROS_MORA, 0),
  :CODIGO_USUARIO, :ID_CONTRATO, NVL(:VALOR_JUROS, 0), :OBSERVACAO, :USUARIO_CRIACAO, :CODIGO_EMPRESA_LOCAL,
  :MODALIDADE_PAGAMENTO, :CAMPO_LIVRE, :CODIGO_AGENCIA_FORNECEDOR, :DIGITO_AGENCIA_FORNECEDOR,
  :CODIGO_BANCO_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR, :DIGITO_CONTA_FORNECEDOR, :TIPO_DOCUMENTO,
  :FINALIDADE_DOC, :TIPO_CONTA, :INSTRUCAO, :CARTEIRA, :FATOR_VENCIMENTO, :DIGITO_CODIGO_BARRA, :NOSSO_NUMERO,
  :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO, NVL(:VALOR_DOCUMENTO, 0),
  :VALOR_CARTEIRA, :DOCUMENTO, :TAXA_BOLETO, :TIPO_DESCONTO, :SEQUENCIAL_NOTA_ENTRADA,
  TRUNC(:DATA_FECHAMENTO_CAMBIO), :VALOR_FECHAMENTO_CAMBIO, :COMPRA_GADO_APROVADA, :ID_BOLETIM_OCORRENCIA_DEV,
  :ID_BOLETIM_OCORRENCIA_GNRE, :SEQUENCIAL_TRIBUTACAO_ENTRADA, :CODIGO_FAVORECIDO, :ID_CTE_VIAGEM,
  :ID_ADIANTAMENTO_FORNECEDOR, :SEQUENCIAL_ROMANEIO, :OBSERVACAO_PAGFOR, :ID_CONTA_CORRENTE_ENTIDADE,
  :ID_CONTRATO_CAMBIO))";

// Writes every listed column on each edit, changed or not, so all binds must carry the record's
// current values; one left null clears its column or sets it to the NVL default. The key,
// codigo_usuario, valor_documento, sequencial_nota_entrada, id_adiantamento_fornecedor and
// sequencial_romaneio are absent and keep what the insert stored. Neither statement touches
// data_baixa, so settling a payable does not pass through here.
const char* const kSqlTituloPagarUpdate = R"(UPDATE /*PRG #4043*/ korva_fin.titulo_pagar SET
  codigo_empenho = :CODIGO_EMPENHO, codigo_fornecedor = :CODIGO_FORNECEDOR,
  data_emissao = TRUNC(:DATA_EMISSAO), data_vencimento_original = TRUNC(:DATA_VENCIMENTO_ORIGINAL),
  data_vencimento = TRUNC(:DATA_VENCIMENTO), valor = :VALOR, numero_titulo = :NUMERO_TITULO,
  multa = NVL(:MULTA, 0), mora_diaria = NVL(:MORA_DIARIA, 0), desconto = NVL(:DESCONTO, 0),
  data_desconto = TRUNC(:DATA_DESCONTO), sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO,
  origem = :ORIGEM, abatimento = NVL(:ABATIMENTO, 0), despesas = NVL(:DESPESAS, 0),
  codigo_empresa = :CODIGO_EMPRESA, codigo_indice = :CODIGO_INDICE,
  numero_titulo_banco = NVL(:NUMERO_TITULO_BANCO, '.'), codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,
  codigo_banco = :CODIGO_BANCO, desconto_diario = NVL(:DESCONTO_DIARIO, 0),
  juros_multa = NVL(:JUROS_MULTA, 0), juros_mora = NVL(:JUROS_MORA, 0), id_contrato = :ID_CONTRATO,
  valor_juros = NVL(:VALOR_JUROS, 0), observacao = :OBSERVACAO, usuario_criacao = :USUARIO_CRIACAO,
  codigo_empresa_local = :CODIGO_EMPRESA_LOCAL, modalidade_pagamento = :MODALIDADE_PAGAMENTO,
  campo_livre = :CAMPO_LIVRE, codigo_agencia_fornecedor = :CODIGO_AGENCIA_FORNECEDOR,
  digito_agencia_fornecedor = :DIGITO_AGENCIA_FORNECEDOR, codigo_banco_fornecedor = :CODIGO_BANCO_FORNECEDOR,
  conta_corrente_fornecedor = :CONTA_CORRENTE_FORNECEDOR, digito_conta_fornecedor = :DIGITO_CONTA_FORNECEDOR,
  tipo_documento = :TIPO_DOCUMENTO, finalidade_doc = :FINALIDADE_DOC, tipo_conta = :TIPO_CONTA,
  instrucao = :INSTRUCAO, carteira = :CARTEIRA, fator_vencimento = :FATOR_VENCIMENTO,
  digito_codigo_barra = :DIGITO_CODIGO_BARRA, nosso_numero = :NOSSO_NUMERO,
  razao_social_favorecido = :RAZAO_SOCIAL_FAVORECIDO, tipo_pessoa_favorecido = :TIPO_PESSOA_FAVORECIDO,
  cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO, valor_carteira = :VALOR_CARTEIRA, documento = :DOCUMENTO,
  taxa_boleto = :TAXA_BOLETO, tipo_desconto = :TIPO_DESCONTO,
  data_fechamento_cambio = TRUNC(:DATA_FECHAMENTO_CAMBIO),
  valor_fechamento_cambio = NVL(:VALOR_FECHAMENTO_CAMBIO, 0), compra_gado_aprovada = :COMPRA_GADO_APROVADA,
  id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV, id_boletim_ocorrencia_gnre = :ID_BOLETIM_OCORRENCIA_GNRE,
  sequencial_tributacao_entrada = :SEQUENCIAL_TRIBUTACAO_ENTRADA, codigo_favorecido = :CODIGO_FAVORECIDO,
  id_cte_viagem = :ID_CTE_VIAGEM, observacao_pagfor = :OBSERVACAO_PAGFOR,
  id_conta_corrente_entidade = :ID_CONTA_CORRENTE_ENTIDADE, id_contrato_cambio = :ID_CONTRATO_CAMBIO
WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR)";

// Names only the payable's own row. The approvals, modalities and payments that the list query
// reads by the same key are not deleted by this statement itself. A key that no longer exists
// deletes nothing and raises no database error.
const char* const kSqlTituloPagarDelete =
    "DELETE /*PRG #4043*/ FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR";

// Offers the permitted companies plus a row 0 for all of them. No payable filter follows from that
// 0 by itself: CRITERIO-E tests for equality, so if active it would look for a company numbered 0.
// The mask '09' pads to two digits and reserves a place for the sign, so company 7 reads "( 07) "
// and then its name. ORDER BY 2 sorts by this label, and in a binary sort "<" comes after "(",
// which puts the row for all companies last.
const char* const kSqlEmpresa = R"(SELECT /*PRG #4043*/ codigo_empresa,
       '(' || TO_CHAR(codigo_empresa, '09') || ') ' || razao_social RAZAO_SOCIAL
  FROM korva_fis.empresa
 WHERE korva.permissao_empresa(codigo_empresa) = 1
UNION
SELECT 0, '<Todas>' FROM dual
 ORDER BY 2)";

// Returns the setting as stored, and the constant's name speaks of blocking where the column
// speaks of altering, so check the sense of the value at the point of use. A company without a row
// in parametros gives an empty result, which is a different case from a null setting.
const char* const kSqlBloqueiaAlteracaoTitulo =
    "SELECT /*PRG #4043*/ altera_titulo_pagar FROM korva_fin.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// COUNT(*) returns one row even when nothing matches, so the answer is in QTDE and not in whether
// the result is empty. Zero means the company is outside empresas_permitidas, the same source that
// limits the list query, whose payables for that company would not appear.
const char* const kSqlValidaEmpresa =
    "SELECT /*PRG #4043*/ COUNT(*) QTDE FROM korva.empresas_permitidas WHERE codigo_empresa = :CODIGO_EMPRESA";

// The abatement of a payable: the numeric complements of its occurrences that abate the title.
const char* const kSqlOcorrencias = R"(SELECT /*PRG #4043*/ NVL(SUM(TO_NUMBER(h.complemento)), 0) ABATIMENTO
  FROM korva_fin.historico_ocorrencia h
  JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND o.tipo_complemento = 'N'
   AND o.campo_modificacao = 'A'
   AND o.tipo_modificacao = 'A'
   AND o.atualiza_titulo = 1)";

}  // namespace korva::finance

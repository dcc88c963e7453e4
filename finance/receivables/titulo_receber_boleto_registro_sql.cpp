#include "finance/receivables/titulo_receber_boleto_registro_sql.h"

#include "edoc/boleto/boleto_sql.h"

namespace korva::finance {

namespace {

// The receivable (not settled), its species (the only inner join), customer, companies, bank,
// accounts, wallet, postal code, the customer's collection instruction and the first note and
// order of the receivable. An account column comes from the receivable's own account (ct) when it
// has one, else from the bank's default account (cc); `co` is that account.
constexpr const char* kModelo = R"(SELECT /*PRG #9070*/ t.*,
{INICIO}
               tr.id_integracao_plugboleto,
               NVL(DECODE(b.numero_documento_boleto, 'P', TO_CHAR(nf.numero_pedido), 'N', TO_CHAR(nf.nota_saida),
                          tr.numero_titulo), tr.numero_titulo) numero_titulo,
               NVL(DECODE(b.numero_documento_boleto, 'P', TO_CHAR(nf.numero_pedido), 'N', TO_CHAR(nf.nota_saida),
                          tr.numero_titulo), tr.numero_titulo) numero_documento,
               DECODE(:OPCAO_VALOR, 2, :DATA_BASE,
                      DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento)) data_vencimento,
               TO_CHAR(DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento),
                       'DDMMYY') data_vencimento_hsbc,
               NVL(DECODE(:OPCAO_VALOR, 0, tr.valor,
                          1, korva_fin.pkg_titulo_receber.valor_aberto(tr.sequencial_titulo_receber,
                                DECODE(NVL(tr.codigo_indice, 1), 1, SYSDATE, :DATA_BASE)),
                          korva_fin.pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber, :DATA_BASE)), 0) valor,
               tr.codigo_empresa_local empresa_local,
               c.razao_social razao_social,
               c.razao_social nome_cliente,
               REPLACE(REPLACE(REPLACE(c.cgc, '.', ''), '/', ''), '-', '') cnpj_cliente,
               DECODE(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca), NULL, TRIM(c.endereco || ' ' || c.numero),
                      TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca)) endereco,
               DECODE(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca), NULL, c.bairro, c.bairro_cobranca) bairro,
               korva.so_numero(DECODE(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca), NULL, c.cep,
                                      c.cep_cobranca)) cep,
               c.endereco_cobranca || ', ' || c.numero_cobranca || ' - ' || c.bairro_cobranca endereco_bairro_cliente,
               'CEP: ' || c.cep_cobranca || ' ' || cid.descricao cep_cidade_cliente,
               cid.uf uf,
               cid.descricao cidade,
               c.tipo_pessoa tipo_inscricao,
               c.codigo_cliente,
               nf.codigo_representante,
               c.codigo_cliente || '/' || nf.codigo_representante codigo_cliente_representante,
               e.codigo_empresa,
               e.cgc cnpj,
               e.razao_social nome_empresa,
               e.email_financeiro,
               DECODE(ect.cep, NULL, e.cep || ' ' || e.cidade || ' ' || e.uf, ect.cep || ' ' || ect.cidade || ' ' || ect.uf) complemento_cedente,
               ec.valor_minimo_boleto,
               NVL(ec.nao_emite_boleto_faturamento, 0) nao_emite_boleto_faturamento,
               ec.taxa_adicional,
               ec.multa,
               ec.id_especie_cobranca,
               ec.codigo_carteira carteira,
               NVL(ec.tipo_identificador_boleto, 4) tipo_identificador_boleto,
               NVL(ec.cobranca_registrada, 1) cobranca_registrada,
               DECODE(c.utiliza_mora_diaria, 1, c.percentual_mora_diaria, ec.percentual_mora_diaria) / 100 mora,
               ' ' instrucao,
               ' ' observacao_especie,
               b.codigo_banco,
               DECODE(tr.seq_conta_correspondente, NULL, b.local_pagamento, bcr.local_pagamento) local_pagamento,
{CARTEIRA}
               co.nosso_numero_regra_padrao,
               co.aceite_cobranca,
               co.codigo_empresa_banco,
               co.identificacao_empresa_cobranca,
               co.utiliza_cobrebemx,
               co.linha_digitavel_recib_pagador,
               co.sequencial_conta_corrente seq_conta_corrente_default,
               co.numero_conta conta_corrente_default,
               co.digito_conta digito_conta_corrente_default,
               co.id_tipo_conta tipo_conta,
               NVL(co.cip, '000') cip,
               DECODE(b.tipo_numeracao_boleto, 'B', b.codigo_empresa_banco, co.codigo_cedente) codigo_cedente,
               DECODE(b.tipo_numeracao_boleto, 'B', b.digito_empresa_banco, co.digito_cedente) digito_cedente,
               DECODE(co.imprime_endereco_cedente, 1,
                      co.endereco || ',' || co.numero || ' - ' || co.bairro || ' - ' || co.cidade || ' - ' || co.uf ||
                      ' - CEP: ' || co.cep,
                      DECODE(ect.endereco, NULL, e.endereco || ', ' || e.numero || ' ' || e.bairro,
                             ect.endereco || ', ' || ect.numero || ' ' || ect.bairro)) endereco_cedente,
               DECODE(tr.seq_conta_correspondente, NULL, co.imprime_sacador_avalista, ctc.imprime_sacador_avalista) imprime_sacador_avalista,
               DECODE(tr.seq_conta_correspondente, NULL, co.sacador_avalista, ctc.sacador_avalista) sacador_avalista,
               NVL(DECODE(tr.seq_conta_correspondente, NULL, co.boleto_responsabilidade, ctc.boleto_responsabilidade), 'B') boleto_responsabilidade,
               NVL(cc.tipo_impressao_plugboleto, 0) tipo_impressao_plugboleto,
               ct.codigo_convenio_pagamento,
               tr.seq_conta_correspondente,
               tr.banco_correspondente,
               nf.nota_saida,
               nf.sequencial_nota_saida,
               (SELECT MAX(icl.complemento) FROM korva_fin.instrucao_cliente icl
                 WHERE icl.codigo_cliente = tr.codigo_cliente) complemento,
               'Brasil' "SacadoEnderecoPais",
{SOMA_ABATIMENTO}
               DECODE(b.codigo_banco, 756, '001', TO_CHAR(korva_fin.parcela(tr.sequencial_titulo_receber))) parcela,
               ROUND(tr.valor * NVL(tr.multa, 0) / 100, 2) valor_multa,
               ca.dias_protesto
          FROM korva_fin.titulo_receber tr,
{TABELAS},
               korva_fin.conta_corrente cc,
               (SELECT r.sequencial_titulo_receber,
                       MIN(n.nota_saida) nota_saida,
                       MIN(n.sequencial_nota_saida) sequencial_nota_saida,
                       MIN(p.numero_pedido) numero_pedido,
                       MIN(p.codigo_representante) codigo_representante
                  FROM korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n, korva_ven.pedido p
                 WHERE n.sequencial_nota_saida (+) = r.sequencial_nota_saida
                   AND p.sequencial_pedido (+) = n.sequencial_pedido
                 GROUP BY r.sequencial_titulo_receber) nf
         WHERE tr.sequencial_titulo_receber = :TITULO_RECEBER
           AND tr.data_baixa IS NULL
           AND ec.id_especie_cobranca = tr.id_especie_cobranca
           AND c.codigo_cliente (+) = tr.codigo_cliente
           AND e.codigo_empresa (+) = tr.codigo_empresa
           AND b.codigo_banco (+) = tr.codigo_banco
           AND cc.sequencial_conta_corrente (+) = b.sequencial_conta_corrente
{JUNCOES}
           AND nf.sequencial_titulo_receber (+) = tr.sequencial_titulo_receber
       ) t)";

}  // namespace

std::string SqlParametrosPlugBoleto() {
  return edoc::PreencheSqlBoleto(
      kModelo,
      {{"INICIO", edoc::kSqlBoletoInicio},
       {"CARTEIRA", edoc::kSqlBoletoCarteiraConta},
       {"TABELAS", edoc::kSqlBoletoTabelasConta},
       {"JUNCOES", edoc::kSqlBoletoJuncoesConta},
       {"SOMA_ABATIMENTO",
        edoc::SqlBoletoSomaAbatimento("\n                       AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco ib"
                                      " WHERE ib.codigo_instrucao = it.codigo_instrucao"
                                      " AND ib.codigo_banco = tr.codigo_banco AND ib.nao_enviar = 1)")}});
}

const char* const kSqlObsBanco =
    "SELECT /*PRG #9070*/ DECODE(cc.utiliza_observacao_boleto, 1, cc.observacao_boleto, b.observacao_boleto) "
    "observacao_boleto FROM korva_fin.banco b, korva_fin.conta_corrente cc "
    "WHERE b.codigo_banco = :BANCO AND cc.sequencial_conta_corrente (+) = :SEQUENCIAL_CONTA_CORRENTE";

const char* const kSqlSolicitaPlugBoleto =
    "SELECT /*PRG #9070*/ SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM korva_fin.titulo_receber "
    "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER";

}  // namespace korva::finance

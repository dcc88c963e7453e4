/*
 * Builds the two SELECT texts that fetch the open receivables behind invoiced notes, and holds the
 * lookup of the remark for a bank or account. Both texts come from one model: each public function
 * supplies the fragments in which its text differs, and a local helper adds the ones taken from
 * edoc before the markers are filled. The model closes its subquery as t, so a condition or order
 * appended to it sees the columns of t and not the inner tables. Nothing is executed here; binding
 * the parameters and running the text are left to the caller.
 */
#include "invoicing/nota_faturada/boleto_laser_sql.h"

#include <utility>
#include <vector>

#include "edoc/boleto/boleto_sql.h"

namespace korva {
namespace {

// `co` is the receivable's own account, else the bank's default account; `ctc` the
// correspondent account. Markers in braces differ between the two texts.
constexpr const char* kModelo = R"(SELECT /*PRG# 4493*/ t.*,
{INICIO}
               tr.codigo_empresa_local empresa_local,
               tr.seq_conta_correspondente,
               tr.banco_correspondente,
               NVL(DECODE(b.numero_documento_boleto, 'P', TO_CHAR(p.numero_pedido), 'N', TO_CHAR(n.nota_saida), tr.numero_titulo), tr.numero_titulo) numero_titulo,
               NVL(DECODE(b.numero_documento_boleto, 'P', TO_CHAR(p.numero_pedido), 'N', TO_CHAR(n.nota_saida), tr.numero_titulo), tr.numero_titulo) numero_documento,
               DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento) data_vencimento,
               TO_CHAR(DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento), 'DDMMYY') data_vencimento_hsbc,
               DECODE(:opcao_valor, 0,
                      DECODE(NVL(tr.codigo_indice, 1), 1, tr.valor, tr.valor * korva_fin.valor_indice(tr.codigo_indice, :data_base)),
                      korva_fin.pkg_titulo_receber.valor_aberto(tr.sequencial_titulo_receber,
                                                                DECODE(NVL(tr.codigo_indice, 1), 1, SYSDATE, :data_base))) valor,
               ROUND(tr.valor * NVL(tr.multa, 0) / 100, 2) valor_multa,
               tr.codigo_empresa,
               e.cgc cnpj,
               e.razao_social nome_empresa,
               e.email_financeiro,
               c.razao_social,
               c.razao_social nome_cliente,
               c.codigo_cliente,
               c.tipo_pessoa tipo_inscricao,
               {CNPJ_CLIENTE} cnpj_cliente,
               DECODE(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca), NULL, TRIM(c.endereco || ' ' || c.numero), TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca)) endereco,
               DECODE(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca), NULL, c.bairro, c.bairro_cobranca) bairro,
               korva.so_numero(DECODE(TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca), NULL, c.cep, c.cep_cobranca)) cep,
               cid.descricao cidade,
               cid.uf,
               c.codigo_cliente || '/' || {REPRESENTANTE} codigo_cliente_representante,{COMPLEMENTO_CEDENTE}
               tr.codigo_banco,
               DECODE(tr.seq_conta_correspondente, NULL, b.local_pagamento, bcr.local_pagamento) local_pagamento,
               ec.codigo_carteira carteira,
               ec.multa,
               ec.valor_minimo_boleto,
               ec.taxa_adicional,
               DECODE(c.utiliza_mora_diaria, 1, c.percentual_mora_diaria, ec.percentual_mora_diaria) / 100 mora,
               NVL(ec.tipo_identificador_boleto, 4) tipo_identificador_boleto,
               NVL(ec.cobranca_registrada, 1) cobranca_registrada,
               ec.id_especie_cobranca,
{CARTEIRA}
               co.aceite_cobranca,
               co.codigo_empresa_banco,
               co.identificacao_empresa_cobranca,
               co.utiliza_cobrebemx,
               NVL(co.cip, '000') cip,
               co.sequencial_conta_corrente seq_conta_corrente_default,
               co.numero_conta conta_corrente_default,
               co.digito_conta digito_conta_corrente_default,
               co.id_tipo_conta tipo_conta,
               DECODE(co.imprime_endereco_cedente, 1,
                      co.endereco || ',' || co.numero || ' - ' || co.bairro || ' - ' || co.cidade || ' - ' || co.uf || ' - CEP: ' || co.cep,
                      {ENDERECO_EMPRESA}) endereco_cedente,
               DECODE(tr.seq_conta_correspondente, NULL, co.imprime_sacador_avalista, ctc.imprime_sacador_avalista) imprime_sacador_avalista,
               DECODE(tr.seq_conta_correspondente, NULL, co.sacador_avalista, ctc.sacador_avalista) sacador_avalista,
               DECODE(b.tipo_numeracao_boleto, 'B', b.codigo_empresa_banco, co.codigo_cedente) codigo_cedente,
               DECODE(b.tipo_numeracao_boleto, 'B', b.digito_empresa_banco, co.digito_cedente) digito_cedente,
               n.nota_saida,
               n.sequencial_nota_saida,
               (SELECT MAX(icl.complemento) FROM korva_fin.instrucao_cliente icl WHERE icl.codigo_cliente = c.codigo_cliente) complemento,
{SOMA_ABATIMENTO}
               TO_CHAR(korva_fin.parcela(tr.sequencial_titulo_receber)) parcela
          FROM korva_fin.titulo_receber tr,
               korva_fin.relacionamento_titulo_receber r,
               korva_mat.nota_saida n,
               korva_ven.pedido p,
{TABELAS}
         WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber
           {NOTA_JUNCAO}
           AND tr.data_baixa IS NULL
           AND ec.id_especie_cobranca = tr.id_especie_cobranca
           AND ec.tipo = 'CO'
           AND (:banco = 0 OR tr.codigo_banco = :banco)
           AND c.codigo_cliente = tr.codigo_cliente
           AND e.codigo_empresa = tr.codigo_empresa
           AND b.codigo_banco (+) = tr.codigo_banco
{JUNCOES}
       ) t)";

// Puts the five fragments common to both texts ahead of the caller's pairs and hands the whole
// list to edoc::PreencheSqlBoleto. Both arguments are taken by value, so the model and the
// caller's list stay untouched. The first half of a pair is the word between braces in the model.
// A marker added to the model needs a pair here if both texts share it, or one in each public
// function if they differ.
std::string Preenche(std::string texto, std::vector<std::pair<std::string, std::string>> marcas) {
  marcas.insert(marcas.begin(), {{"INICIO", edoc::kSqlBoletoInicio},
                                 {"CARTEIRA", edoc::kSqlBoletoCarteiraConta},
                                 {"TABELAS", edoc::kSqlBoletoTabelasConta},
                                 {"JUNCOES", edoc::kSqlBoletoJuncoesConta},
                                 {"SOMA_ABATIMENTO", edoc::SqlBoletoSomaAbatimento("")}});
  return edoc::PreencheSqlBoleto(std::move(texto), marcas);
}

}  // namespace

// Reaches the note through the order: receivable to order, order to its notes. The NVL compares
// the note with itself when the link names none, so a receivable tied only to an order with notes
// 501 and 502 comes out twice, once per note; if the link names 501, only that row remains. A
// receivable without an order is left out, since this join to the order is an inner one.
std::string SqlBoletoLaserNotas() {
  // The customer's number loses its dots, slash and hyphen, so 12.345.678/0001-95 becomes
  // 12345678000195. COMPLEMENTO_CEDENTE is a whole column and brings its own trailing comma,
  // because the model has none between that marker and the next column. The two address fragments
  // prefer the ect columns and fall back to the company's own, each testing its own column for
  // null.
  return Preenche(kModelo,
                  {{"CNPJ_CLIENTE", "REPLACE(REPLACE(REPLACE(c.cgc, '.', ''), '/', ''), '-', '')"},
                   {"REPRESENTANTE", "p.codigo_representante"},
                   {"COMPLEMENTO_CEDENTE",
                    "\n               DECODE(ect.cep, NULL, e.cep || ' ' || e.cidade || ' ' || e.uf,"
                    " ect.cep || ' ' || ect.cidade || ' ' || ect.uf) complemento_cedente,"},
                   {"ENDERECO_EMPRESA",
                    "DECODE(ect.endereco, NULL, e.endereco || ', ' || e.numero || ' ' || e.bairro, "
                    "ect.endereco || ', ' || ect.numero || ' ' || ect.bairro)"},
                   {"NOTA_JUNCAO",
                    "AND p.sequencial_pedido = r.sequencial_pedido\n"
                    "           AND n.sequencial_pedido = p.sequencial_pedido\n"
                    "           AND n.sequencial_nota_saida = NVL(r.sequencial_nota_saida, n.sequencial_nota_saida)"}});
}

// Reaches the note directly from the receivable's link, with the order outer joined, so a note
// without an order is kept. The order's columns are then null: where the bank asks for the order
// number ('P'), the outer NVL in the model falls back to the receivable's own number.
std::string SqlBoletoLaserNotasAvulsas() {
  // The representative comes from the receivable because p may be null here. The customer's number
  // stays as stored. The text has no complemento_cedente column, so code that serves both texts
  // can't count on finding it.
  return Preenche(kModelo, {{"CNPJ_CLIENTE", "c.cgc"},
                            {"REPRESENTANTE", "tr.codigo_representante"},
                            {"COMPLEMENTO_CEDENTE", ""},
                            {"ENDERECO_EMPRESA", "e.endereco || ', ' || e.numero || ' ' || e.bairro"},
                            {"NOTA_JUNCAO",
                             "AND n.sequencial_nota_saida = r.sequencial_nota_saida\n"
                             "           AND p.sequencial_pedido (+) = n.sequencial_pedido"}});
}

// The stripped text is only tested for null; what comes back is the account's remark as stored,
// line breaks included. The outer join keeps the bank's row when no account has the given key,
// while an unknown bank gives no row at all. No condition ties the account to the bank, so the
// caller has to bind a matching pair. The extern declaration in the header gives this const
// external linkage; without that include it would be local to this file.
const char* const kSqlObservacaoBancoLaser =
    "SELECT /*PRG# 4493*/ DECODE(korva.retira_espacos_enter(cc.observacao_boleto), NULL, b.observacao_boleto,"
    " cc.observacao_boleto) observacao_boleto"
    "  FROM korva_fin.banco b, korva_fin.conta_corrente cc"
    " WHERE b.codigo_banco = :banco AND cc.sequencial_conta_corrente (+) = :sequencial_conta_corrente";

}  // namespace korva

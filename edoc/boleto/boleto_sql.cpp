/*
 * Builds the Oracle SQL texts that select open receivables with the data a boleto needs, and holds
 * the smaller lookup queries for parameters, issuer, observation, branch and e-mail; it only
 * produces text and runs nothing. SqlBoletoLaser and SqlBoletoAvulsoLaser fill one template,
 * SqlBoletoPlugBoleto fills another, and the same column, table and join fragments go into both.
 * PreencheSqlBoleto does the filling one marker after another over the whole text, so a value may
 * bring in markers that a later pair fills. The fragments depend on fixed table aliases (tr, ec,
 * c, e, b, ct, co, ctc, ca), so an alias renamed in one place must be renamed in the templates
 * too. Values such as :opcao_valor and :data_base stay in the text as binds for the caller to
 * supply.
 */
#include "edoc/boleto/boleto_sql.h"

#include "platform/base/text.h"

namespace korva::edoc {
namespace {

// One template for both texts: the markers in braces are filled per text. An account column
// comes from the title's own account (ct) when it has one, else from the bank's default account
// (cc); `co` is that account.
constexpr const char* kModelo = R"(SELECT /*PRG# 4496*/ t.*,
       DECODE(SIGN(NVL(t.dias_protesto, 0)), 1, TO_CHAR(t.data_vencimento + t.dias_protesto, 'DD/MM/RRRR'), NULL) data_protesto,
{INICIO}
               NVL(DECODE(b.numero_documento_boleto, 'P', TO_CHAR(nf.numero_pedido), 'N', TO_CHAR(nf.nota_saida), tr.numero_titulo), tr.numero_titulo) numero_titulo,
               DECODE(:opcao_valor, 2, :data_base, DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento)) data_vencimento,
               NVL(DECODE(:opcao_valor, 0, tr.valor,
                          1, korva_fin.pkg_titulo_receber.valor_aberto(tr.sequencial_titulo_receber, DECODE(NVL(tr.codigo_indice, 1), 1, SYSDATE, :data_base)),
                          korva_fin.pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber, :data_base)), 0) valor,
               tr.codigo_empresa_local empresa_local,
               c.razao_social nome_cliente,
               {CNPJ_CLIENTE} cnpj_cliente,
               c.tipo_pessoa tipo_inscricao,
               DECODE({COBRANCA}, NULL, TRIM(c.endereco || ' ' || c.numero), TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca)) endereco,
               DECODE({COBRANCA}, NULL, c.bairro, c.bairro_cobranca) bairro,
               korva.so_numero(DECODE({COBRANCA}, NULL, c.cep, c.cep_cobranca)) cep,
               cid.descricao cidade,
               cid.uf uf,
               c.codigo_cliente || '/' || {REPRESENTANTE} codigo_cliente_representante,
               {REPRESENTANTE} codigo_representante,
               DECODE(ect.cep, NULL, e.cep || ' ' || e.cidade || ' ' || e.uf, ect.cep || ' ' || ect.cidade || ' ' || ect.uf) complemento_cedente,
               tr.codigo_empresa,
               NVL(ec.nao_emite_boleto_faturamento, 0) nao_emite_boleto_faturamento,
               tr.codigo_banco,
               DECODE(tr.seq_conta_correspondente, NULL, b.local_pagamento, bcr.local_pagamento) local_pagamento,
               ec.codigo_carteira carteira,
               tr.id_especie_cobranca,
               b.numero_documento_boleto,
               ec.impressao_vencimento_fat,
               ec.valor_minimo_boleto,
               ec.taxa_adicional,
{CARTEIRA}
               co.nosso_numero_regra_padrao,
               co.aceite_cobranca,
               co.codigo_empresa_banco,
               co.identificacao_empresa_cobranca,
               co.linha_digitavel_recib_pagador,
               co.nome_beneficiario,
               co.utiliza_cobrebemx,
               co.nosso_numero_ini,
               co.nosso_numero_fim,
               co.prefixo_boleto,
               co.quantidade_resta_msg,
               co.flag_mensagem,
               co.sequencial_conta_corrente seq_conta_corrente_default,
               co.numero_conta conta_corrente_default,
               co.digito_conta digito_conta_corrente_default,
               co.id_tipo_conta tipo_conta,
               NVL(co.cip, '000') cip,
               DECODE(co.imprime_endereco_cedente, 1,
                      co.endereco || ',' || co.numero || ' - ' || co.bairro || ' - ' || co.cidade || ' - ' || co.uf || ' - CEP: ' || co.cep,
                      {ENDERECO_EMPRESA}) endereco_cedente,
               DECODE(b.tipo_numeracao_boleto, 'B', b.codigo_empresa_banco, co.codigo_cedente) codigo_cedente,
               DECODE(b.tipo_numeracao_boleto, 'B', b.digito_empresa_banco, co.digito_cedente) digito_cedente,
               DECODE(tr.seq_conta_correspondente, NULL, co.imprime_sacador_avalista, ctc.imprime_sacador_avalista) imprime_sacador_avalista,
               DECODE(tr.seq_conta_correspondente, NULL, co.sacador_avalista, ctc.sacador_avalista) sacador_avalista,
               NVL(DECODE(tr.seq_conta_correspondente, NULL, co.cpf_cnpj_avalista, ctc.cpf_cnpj_avalista), e.cgc) sacador_avalista_cnpj,
               DECODE(tr.seq_conta_correspondente, NULL, NVL(co.boleto_responsabilidade, 'B'), ctc.boleto_responsabilidade) boleto_responsabilidade,
               tr.seq_conta_correspondente,
               tr.banco_correspondente,
{SOMA_ABATIMENTO}
               NVL(ec.tipo_identificador_boleto, 4) tipo_identificador_boleto,
               NVL(ec.cobranca_registrada, 1) cobranca_registrada,
               {PARCELA} parcela,
               ct.codigo_convenio_pagamento,
               ec.multa,
               ec.percentual_mora_diaria,
               ROUND(tr.valor * NVL(tr.multa, 0) / 100, 2) valor_multa,
               ca.dias_protesto,
               {OPERACAO} operacao_daycoval,
               {CEDENTE_DAYCOVAL} codigo_cedente_daycoval,
               {DIGITO_DAYCOVAL} digito_cedente_daycoval,
               tr.supplier_codigo_autorizacao,
               NVL(tr.situacao_aprovacao, 'A') situacao_aprovacao,
               nf.nota_saida,
               nf.sequencial_nota_saida
          FROM korva_fin.titulo_receber tr,
{TABELAS},
               {NOTA}
         WHERE tr.data_baixa IS NULL
           AND ec.id_especie_cobranca = tr.id_especie_cobranca
           AND ec.tipo = 'CO'
           AND c.codigo_cliente = tr.codigo_cliente
           AND e.codigo_empresa = tr.codigo_empresa
           AND b.codigo_banco {BANCO_JUNCAO}= tr.codigo_banco
{JUNCOES}
           {NOTA_JUNCAO}
{SELECAO_TR}
           /*CRITERIO-01(R) AND nf.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) CRITERIO-01(R)*/
       ) t)";

// The laser text's note: an outer-joined sub-select by receivable, the relation's note or, when
// the relation names none, a note of the related order; of the open receivables the selection
// chooses only (so that the sub-select reads their relations, not those of every receivable
// still open).
constexpr const char* kNotaLaser = R"((SELECT r.sequencial_titulo_receber,
                       MAX(n.nota_saida) nota_saida,
                       MAX(n.sequencial_nota_saida) sequencial_nota_saida,
                       MAX(p.numero_pedido) numero_pedido,
                       MAX(p.codigo_representante) codigo_representante
                  FROM korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n, korva_ven.pedido p
                 WHERE p.sequencial_pedido (+) = r.sequencial_pedido
                   AND n.sequencial_nota_saida = NVL(r.sequencial_nota_saida,
                         (SELECT MAX(n2.sequencial_nota_saida) FROM korva_mat.nota_saida n2 WHERE n2.sequencial_pedido = r.sequencial_pedido))
                   AND r.sequencial_titulo_receber IN (SELECT a.sequencial_titulo_receber FROM korva_fin.titulo_receber a
                                                        WHERE a.data_baixa IS NULL
{SELECAO_A}
                                                      )
                   /*CRITERIO-01(R) AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) CRITERIO-01(R)*/
                 GROUP BY r.sequencial_titulo_receber) nf)";

// The avulso text's note: the note the relation names (inner), its order outer-joined; of the
// receivables the selection chooses, as the laser text's.
constexpr const char* kNotaAvulso = R"((SELECT r.sequencial_titulo_receber,
                       MAX(n.nota_saida) nota_saida,
                       MAX(n.sequencial_nota_saida) sequencial_nota_saida,
                       MAX(p.numero_pedido) numero_pedido
                  FROM korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n, korva_ven.pedido p
                 WHERE n.sequencial_nota_saida = r.sequencial_nota_saida
                   AND p.sequencial_pedido (+) = n.sequencial_pedido
                   AND r.sequencial_titulo_receber IN (SELECT a.sequencial_titulo_receber FROM korva_fin.titulo_receber a
                                                        WHERE a.data_baixa IS NULL
{SELECAO_A}
                                                      )
                 GROUP BY r.sequencial_titulo_receber) nf)";

}  // namespace

// Fragments both boleto selections share (this form's and the invoiced-notes laser run's).
const char* const kSqlBoletoInicio = R"(       ROUND(t.valor * NVL(t.desconto, 0) / 100, 2) valor_desconto,
       TO_CHAR(t.data_vencimento, 'DDD') || SUBSTR(TO_CHAR(t.data_vencimento, 'YYYY'), 4, 1) vencimento_juliano,
       korva_fin.pkg_remessa.formata_codigo_cedente(t.codigo_banco, t.codigo_cedente || t.digito_cedente) codigo_cedente_formatado
  FROM (SELECT tr.sequencial_titulo_receber,
               tr.data_emissao,
               tr.numero_titulo_banco,
               tr.desconto,
               tr.data_desconto,
               tr.mora_diaria,)";
// Columns for the middle of the inner select. The text ends with a comma, so a template must
// follow it with another column. ca and co are both outer-joined: a species without a wallet still
// gives tipo_cobranca_carteira 0 through the NVL, while the other columns come back null. The
// outer select takes t.*, so a column added here needs a name that neither template already uses,
// or Oracle rejects the text as ambiguous.
const char* const kSqlBoletoCarteiraConta = R"(               ca.carteira_impressao,
               ca.especie_boleto,
               NVL(ca.tipo_cobranca, 0) tipo_cobranca_carteira,
               co.nome nome_cedente,
               co.imprime_endereco_cedente,
               co.uso_banco_cobranca,
               co.imprime_digito_verificador,)";
// Goes after `korva_fin.titulo_receber tr,` and ends without a comma, because the templates write
// `{TABELAS},` themselves. conta_corrente appears in three roles: ct is the title's own account,
// co the account in effect, ctc the correspondent account. The joins of ec, c, e and b stand in
// each template, since the templates differ in which of them are outer; the other nine aliases are
// joined in kSqlBoletoJuncoesConta. A table added here without a join there would multiply the
// rows.
const char* const kSqlBoletoTabelasConta = R"(               korva_fin.especie_cobranca ec,
               korva_fin.cliente c,
               korva_fis.empresa e,
               korva_fin.banco b,
               korva_fin.conta_corrente ct,
               korva_fin.conta_corrente co,
               korva_fin.conta_corrente ctc,
               korva_fin.agencia agc,
               korva_fin.banco bcr,
               korva_fis.empresa ect,
               korva_fin.carteira ca,
               korva_fin.cep cp,
               korva_fin.cidade cid)";
// Begins with AND, so it must follow another condition. With an own account 12, ct and co are both
// account 12; with none and a bank default of 7, co is 7 and the ct columns are null, and with
// them ect, which hangs on ct. The correspondent bank is reached in a chain, ctc to agc to bcr.
// Each condition needs its (+): dropping one would lose the titles that have no correspondent
// account, wallet or known postal code. The city follows the collection postal code only when the
// customer has a collection street.
const char* const kSqlBoletoJuncoesConta = R"(           AND ct.sequencial_conta_corrente (+) = tr.sequencial_conta_corrente
           AND co.sequencial_conta_corrente (+) = NVL(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)
           AND ctc.sequencial_conta_corrente (+) = tr.seq_conta_correspondente
           AND agc.sequencial_agencia (+) = ctc.sequencial_agencia
           AND bcr.codigo_banco (+) = agc.codigo_banco
           AND ect.codigo_empresa (+) = ct.codigo_empresa
           AND ca.codigo_carteira (+) = ec.codigo_carteira
           AND cp.cep (+) = DECODE(c.endereco_cobranca, NULL, c.cep, c.cep_cobranca)
           AND cid.id_cidade (+) = cp.codigo_cidade)";

// `exclusao` is placed right after the last condition of the sub-select, so it must bring its own
// leading space and AND; it may refer to `it`, `ic` and the outer `tr`. An empty text leaves every
// matching instruction in the sum. The result is one column ending in a comma, and it works only
// inside a select where the receivable's alias is tr.
std::string SqlBoletoSomaAbatimento(const std::string& exclusao) {
  // The complement is free text: blanks are removed and a point becomes a comma before TO_NUMBER,
  // which therefore needs a session whose decimal mark is the comma. Instructions of type 'S'
  // count negative: '10.50' of another type and '3,00' of type 'S' give 10,50 - 3,00 = 7,50. The
  // inner NVL turns an empty complement into 0, and the outer one turns the null SUM of a title
  // without instructions into 0.
  return StringReplace(R"(               NVL((SELECT SUM(DECODE(ic.tipo_modificacao, 'S', -1, 1) *
                               TO_NUMBER(NVL(REPLACE(REPLACE(it.complemento, ' ', ''), '.', ','), '0')))
                      FROM korva_fin.instrucao_titulo it, korva_fin.instrucao_cobranca ic
                     WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber
                       AND ic.codigo_instrucao = it.codigo_instrucao
                       AND ic.campo_modificacao = 'A'
                       AND ic.tipo_complemento = 'N'{EXCLUSAO_BANCO}), 0) desconto_abatimento,)", "{EXCLUSAO_BANCO}", exclusao, rfReplaceAll);
}

// Takes the marker names without braces and works on its own copy of the text. A marker that has
// no pair stays in the result as it is and would reach the database, so each template marker needs
// an entry. A pair whose marker doesn't occur changes nothing.
std::string PreencheSqlBoleto(std::string texto, const std::vector<std::pair<std::string, std::string>>& marcas) {
  // Each pass runs over the text as the earlier passes left it, values included, so a pair must
  // come after the one whose value contains its marker. The closing brace is part of the search,
  // which keeps {CRITERIO} from matching the start of {CRITERIO_TITULOS}. All occurrences are
  // replaced because some markers repeat: {COBRANCA} stands in the address, the district and the
  // postal code.
  for (const auto& [marca, valor] : marcas) texto = StringReplace(texto, "{" + marca + "}", valor, rfReplaceAll);
  return texto;
}

namespace {

// The receivables a switchable block chooses, as conditions on the receivable's alias: those of
// IN-list 10, or those related to a note of IN-list 9 (through the relation's own note or its
// order's: the receivables whose notes the text then reads, a few of those still open).
std::string SelecaoTitulos(const std::string& alias) {
  // Both conditions are written inside SQL comments, so the database ignores them until the
  // delimiters of a block are taken away; with both still closed the text covers all open
  // receivables. With both opened they are joined by AND, and a title must satisfy the two lists.
  // SQL comments don't nest, so no comment may be put inside a block. The second condition also
  // matches through the order, because the laser note falls back on the order when a relation
  // names no note.
  return "           /*CRITERIO-00(R) AND " + alias +
         ".sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 10) CRITERIO-00(R)*/\n"
         "           /*CRITERIO-01(R) AND " + alias +
         ".sequencial_titulo_receber IN (SELECT r9.sequencial_titulo_receber "
         "FROM korva_fin.relacionamento_titulo_receber r9, korva_mat.nota_saida n9 "
         "WHERE n9.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) "
         "AND (r9.sequencial_nota_saida = n9.sequencial_nota_saida OR r9.sequencial_pedido = n9.sequencial_pedido)) "
         "CRITERIO-01(R)*/";
}

// Surrounds the caller's pairs with those common to both laser texts. The position in the list
// decides: the shared fragments come first, and since the first fill uses up a marker, a caller's
// pair named INICIO, CARTEIRA, TABELAS or JUNCOES would have no effect.
std::string Preenche(std::string texto, std::vector<std::pair<std::string, std::string>> marcas) {
  // INICIO ends the outer column list and opens the inner select, so its computed columns read the
  // finished t columns. valor_desconto is a percentage of the value chosen by :opcao_valor: 200,00
  // at 2,5 gives 5,00. valor_multa, in contrast, is taken inside from the stored tr.valor.
  // vencimento_juliano joins the day of the year to the last digit of the year: 10 February 2025
  // is day 041 and gives '0415'.
  marcas.insert(marcas.begin(), {{"INICIO", kSqlBoletoInicio}, {"CARTEIRA", kSqlBoletoCarteiraConta},
                                 {"TABELAS", kSqlBoletoTabelasConta}, {"JUNCOES", kSqlBoletoJuncoesConta}});
  // These must come last: {SELECAO_A} isn't in kModelo itself but arrives with the value of NOTA.
  // Filled earlier, it would find nothing to replace and the marker would remain in the final
  // text. Alias tr narrows the main select and alias a the note sub-select, so that both work on
  // the same titles. Opening only the inner block wouldn't narrow the laser result, whose note is
  // outer-joined.
  marcas.insert(marcas.end(), {{"SELECAO_TR", SelecaoTitulos("tr")}, {"SELECAO_A", SelecaoTitulos("a")}});
  return PreencheSqlBoleto(std::move(texto), marcas);
}

}  // namespace

// Keeps titles that have no note, order or bank, since these are outer-joined. Their numero_titulo
// then falls back on the title's own: with numero_documento_boleto 'N' and note 8123 it is '8123',
// and without a note it is tr.numero_titulo. :opcao_valor 0 gives the stored value, 1 the open
// value, and any other the value updated to :data_base; 2 also prints :data_base as the due date,
// from which data_protesto is then counted. For example, 5 protest days on a due date of
// 10/03/2025 give 15/03/2025.
std::string SqlBoletoLaser() {
  // COBRANCA joins collection street and number; with both empty only the blank is left, which
  // TRIM turns into null in Oracle, and the customer's main address is used. CNPJ_CLIENTE drops
  // punctuation, so '12.3/4-5' becomes '12345'. The abatement leaves out instructions marked
  // nao_enviar for the title's bank. In the note sub-select the list 9 condition applies before
  // MAX: for a title whose relations name notes 100 and 200, with only 100 listed, MAX gives 100,
  // and the same condition on nf in the main select then keeps the title.
  return Preenche(kModelo,
                  {{"CNPJ_CLIENTE", "REPLACE(REPLACE(REPLACE(c.cgc, '.', ''), '/', ''), '-', '')"},
                   {"COBRANCA", "TRIM(c.endereco_cobranca || ' ' || c.numero_cobranca)"},
                   {"REPRESENTANTE", "nf.codigo_representante"},
                   {"ENDERECO_EMPRESA",
                    "DECODE(ect.endereco, NULL, e.endereco || ', ' || e.numero || ' ' || e.bairro, "
                    "ect.endereco || ', ' || ect.numero || ' ' || ect.bairro)"},
                   {"SOMA_ABATIMENTO",
                    SqlBoletoSomaAbatimento("\n                       AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco ib"
                                            " WHERE ib.codigo_instrucao = it.codigo_instrucao"
                                            " AND ib.codigo_banco = tr.codigo_banco AND ib.nao_enviar = 1)")},
                   {"PARCELA", "DECODE(tr.codigo_banco, 756, '001', TO_CHAR(korva_fin.parcela(tr.sequencial_titulo_receber)))"},
                   {"OPERACAO", "ct.codigo_operacao"},
                   {"CEDENTE_DAYCOVAL", "DECODE(tr.sequencial_conta_corrente, NULL, co.codigo_cedente, ct.codigo_cedente)"},
                   {"DIGITO_DAYCOVAL", "DECODE(tr.sequencial_conta_corrente, NULL, co.digito_cedente, ct.digito_cedente)"},
                   {"NOTA", kNotaLaser},
                   {"BANCO_JUNCAO", "(+) "},
                   {"NOTA_JUNCAO", "AND nf.sequencial_titulo_receber (+) = tr.sequencial_titulo_receber"}});
}

// Stricter than SqlBoletoLaser: the bank and the note are inner-joined, so a title whose relations
// name no note isn't returned, even when its order has one. The representative comes from the
// title instead of the order, and the sub-select therefore has no such column. The binds are the
// same as in the laser text.
std::string SqlBoletoAvulsoLaser() {
  // NOTA also adds the table pc, and NOTA_JUNCAO holds its join; one can't be removed without the
  // other, and the three columns read from pc need both. pc follows co, the account in effect, and
  // is outer-joined, so an account without collection parameters gives null there and keeps the
  // title. The empty BANCO_JUNCAO is needed to clear the marker and leaves a plain equality.
  // COBRANCA tests the street alone, and the empty argument keeps in the abatement the
  // instructions that the laser text leaves out per bank.
  return Preenche(kModelo,
                  {{"CNPJ_CLIENTE", "c.cgc"},
                   {"COBRANCA", "c.endereco_cobranca"},
                   {"REPRESENTANTE", "tr.codigo_representante"},
                   {"ENDERECO_EMPRESA", "e.endereco || ', ' || e.numero || ' ' || e.bairro"},
                   {"SOMA_ABATIMENTO", SqlBoletoSomaAbatimento("")},
                   {"PARCELA", "TO_CHAR(korva_fin.parcela(tr.sequencial_titulo_receber))"},
                   {"OPERACAO", "pc.codigo_operacao"},
                   {"CEDENTE_DAYCOVAL", "pc.codigo_cedente"},
                   {"DIGITO_DAYCOVAL", "pc.digito_cedente"},
                   {"NOTA", std::string(kNotaAvulso) + ",\n               korva_fin.parametros_cobranca pc"},
                   {"BANCO_JUNCAO", ""},
                   {"NOTA_JUNCAO",
                    "AND nf.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
                    "           AND pc.sequencial_conta_corrente (+) = co.sequencial_conta_corrente"}});
}

namespace {

// The receivable (not settled), its species (the only inner join), customer, companies, bank,
// accounts, wallet, postal code, the customer's collection instruction and the first note and
// order of the receivable (read for the receivables the caller's conditions on the receivable
// choose, not for every one still open). An
// account column comes from the receivable's own account (ct) when it has one, else from the
// bank's default account (cc); `co` is that account.
constexpr const char* kModeloPlugBoleto = R"(SELECT /*PRG #9070*/ t.*,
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
                   AND r.sequencial_titulo_receber IN (SELECT tr.sequencial_titulo_receber FROM korva_fin.titulo_receber tr
                                                        WHERE tr.data_baixa IS NULL
{CRITERIO_TITULOS}                                                      )
                 GROUP BY r.sequencial_titulo_receber) nf
         WHERE tr.data_baixa IS NULL
           AND ec.id_especie_cobranca = tr.id_especie_cobranca
           AND c.codigo_cliente (+) = tr.codigo_cliente
           AND e.codigo_empresa (+) = tr.codigo_empresa
           AND b.codigo_banco (+) = tr.codigo_banco
           AND cc.sequencial_conta_corrente (+) = b.sequencial_conta_corrente
{JUNCOES}
           AND nf.sequencial_titulo_receber (+) = tr.sequencial_titulo_receber
{CRITERIO}       ) t)";

}  // namespace

// `criterio` ends the main WHERE and may use any of its aliases; `criterioTitulos` ends the WHERE
// of the innermost select, where the receivable is also called tr, so a condition on tr alone can
// serve in both. Each must start with AND, or be empty. criterioTitulos must not be narrower than
// criterio: a title that only the main select keeps would still be returned, but with null note,
// order and representative, because nf is outer-joined. A wider one costs only extra reading.
std::string SqlBoletoPlugBoleto(const std::string& criterio, const std::string& criterioTitulos) {
  // Calls PreencheSqlBoleto directly because this template has no SELECAO markers: its conditions
  // come as ready text, not as switchable blocks. The GROUP BY in nf leaves one row per
  // receivable, so a title related to several notes isn't repeated. MIN picks the lowest note
  // where the laser text picks the highest: notes 101 and 105 give 101 here and 105 there. The
  // abatement leaves out the same instructions as the laser text, so a change to that condition
  // belongs in both.
  return PreencheSqlBoleto(
      kModeloPlugBoleto,
      {{"CRITERIO", criterio},
       {"CRITERIO_TITULOS", criterioTitulos},
       {"INICIO", kSqlBoletoInicio},
       {"CARTEIRA", kSqlBoletoCarteiraConta},
       {"TABELAS", kSqlBoletoTabelasConta},
       {"JUNCOES", kSqlBoletoJuncoesConta},
       {"SOMA_ABATIMENTO",
        SqlBoletoSomaAbatimento("\n                       AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco ib"
                                      " WHERE ib.codigo_instrucao = it.codigo_instrucao"
                                      " AND ib.codigo_banco = tr.codigo_banco AND ib.nao_enviar = 1)")}});
}

// Sales parameters of one company. valor_minimo_boleto and taxa_adicional have the same names as
// the species columns returned by the boleto selections, so code that holds both results must keep
// them apart. A company without a parameter row gives no row, not zeros.
const char* const kSqlParametros =
    "SELECT valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto FROM korva_ven.parametros"
    " WHERE codigo_empresa = :codigo_empresa";

// The table has the same name as the one in kSqlParametros but lies in the finance schema, so the
// schema prefix is what tells the two queries apart.
const char* const kSqlParametrosFinanceiro =
    "SELECT imprime_comprovante_entrega, caminho_imagens_cobrebemx FROM korva_fin.parametros"
    " WHERE codigo_empresa = :codigo_empresa";

// With calculo_faturamento 'METODO_E' the issuer is another company: 1 reads company 3, 2 reads
// company 4, and 5 stays 5. Under any other setting :empresa is used as given. MAX makes the
// configuration sub-select return one value even from an empty table; it is then null, matches
// nothing and also leads to :empresa. The bind occurs three times in the text, so it has to be
// bound by name or given three times.
const char* const kSqlDadosCedente =
    "SELECT razao_social cedente, cgc, endereco, cep, bairro, cidade, uf FROM korva_fis.empresa"
    " WHERE codigo_empresa = DECODE((SELECT MAX(calculo_faturamento) FROM korva.config_korva), 'METODO_E',"
    " DECODE(:empresa, 1, 3, 2, 4, :empresa), :empresa)";

// The account's observation replaces the bank's only when utiliza_observacao_boleto is 1, and then
// even if the account's text is empty. The (+) against the bind keeps the bank's row when the
// account is null or unknown, and the result is then the bank's text with
// gerar_obs_padrao_variaveis 0. That flag can be other than 0 only together with the account's own
// text.
const char* const kSqlObservacaoBanco =
    "SELECT DECODE(cc.utiliza_observacao_boleto, 1, cc.observacao_boleto, b.observacao_boleto) observacao_boleto,"
    "       DECODE(cc.utiliza_observacao_boleto, 1, NVL(cc.gerar_obs_padrao_variaveis, 0), 0) gerar_obs_padrao_variaveis"
    "  FROM korva_fin.banco b, korva_fin.conta_corrente cc"
    " WHERE b.codigo_banco = :banco AND cc.sequencial_conta_corrente (+) = :sequencial_conta_corrente";

// Each branch of the union fills its own half of the columns and leaves the other half null; MAX
// ignores nulls and so folds the two rows into one. Having no GROUP BY, the query returns exactly
// one row, all null when neither account is found, so a reader must test the columns and not the
// presence of a row. A null correspondent account leaves just that half empty. posto_agencia is
// filled by both branches, and the greater wins: 2 and 5 give 5. The second branch matches by
// position, so a new column must go into both in the same place.
const char* const kSqlAgenciaBoleto =
    "SELECT MAX(codigo_agencia_default) codigo_agencia_default, MAX(digito_agencia_default) digito_agencia_default,"
    "       MAX(numero_conta_default) numero_conta_default, MAX(digito_conta_default) digito_conta_default,"
    "       MAX(prefixo_boleto_default) prefixo_boleto_default,"
    "       MAX(codigo_agencia_correspondente) codigo_agencia_correspondente,"
    "       MAX(digito_agencia_correspondente) digito_agencia_correspondente,"
    "       MAX(numero_conta_correspondente) numero_conta_correspondente,"
    "       MAX(digito_conta_correspondente) digito_conta_correspondente,"
    "       MAX(prefixo_boleto_correspondente) prefixo_boleto_correspondente, MAX(posto_agencia) posto_agencia"
    "  FROM (SELECT ag.codigo_agencia codigo_agencia_default, ag.digito_agencia digito_agencia_default,"
    "               cc.numero_conta numero_conta_default, cc.digito_conta digito_conta_default,"
    "               cc.prefixo_boleto prefixo_boleto_default, NULL codigo_agencia_correspondente,"
    "               NULL digito_agencia_correspondente, NULL numero_conta_correspondente,"
    "               NULL digito_conta_correspondente, NULL prefixo_boleto_correspondente, ag.posto_agencia"
    "          FROM korva_fin.conta_corrente cc, korva_fin.agencia ag"
    "         WHERE ag.sequencial_agencia = cc.sequencial_agencia AND cc.sequencial_conta_corrente = :sequencial_conta_corrente"
    "        UNION ALL"
    "        SELECT NULL, NULL, NULL, NULL, NULL, ag.codigo_agencia, ag.digito_agencia, cc.numero_conta, cc.digito_conta,"
    "               cc.prefixo_boleto, ag.posto_agencia"
    "          FROM korva_fin.conta_corrente cc, korva_fin.agencia ag"
    "         WHERE ag.sequencial_agencia = cc.sequencial_agencia AND cc.sequencial_conta_corrente = :seq_conta_correspondente)";

// The title's notification data; a company whose finance parameters name no auto-text has no row
// (it has no notification parameters).
const char* const kSqlDadosEmail =
    "SELECT pf.enviar_email_boleto, pf.id_auto_texto, at.assunto, at.mensagem, pn.remetente_default,"
    "       pn.id_processo_notificacao, c.id_entidade, c.razao_social, c.cgc cliente_cnpj, t.codigo_empresa,"
    "       t.sequencial_titulo_receber, t.data_vencimento, e.cgc empresa_cnpj, e.razao_social empresa_razao_social,"
    "       e.endereco empresa_endereco, e.cep empresa_cep, e.uf empresa_uf, e.cidade empresa_cidade,"
    "       (SELECT MAX(n.nota_saida) FROM korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n"
    "         WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber"
    "           AND n.sequencial_nota_saida = r.sequencial_nota_saida) nota_saida"
    "  FROM korva_fin.titulo_receber t, korva_fin.parametros pf, korva.auto_texto at, korva.processo_notificacao pn,"
    "       korva_fin.cliente c, korva_fis.empresa e"
    " WHERE pf.codigo_empresa = t.codigo_empresa AND pf.enviar_email_boleto = 1 AND pf.id_auto_texto IS NOT NULL"
    "   AND at.id_auto_texto (+) = pf.id_auto_texto"
    "   AND pn.id_processo_notificacao (+) = at.id_processo_notificacao"
    "   AND c.codigo_cliente = t.codigo_cliente AND e.codigo_empresa = t.codigo_empresa"
    "   AND t.sequencial_titulo_receber = :sequencial_titulo_receber";

// Takes the id_entidade that kSqlDadosEmail returns for the customer. There is one row for each
// address of type 'FI', in the order of id_entidade_email, so an entity may give several. The join
// is inner: an entity without such an address gives no row at all, not even its code and name.
const char* const kSqlEntidade =
    "SELECT ee.email, e.codigo_entidade, e.nome FROM korva_ven.entidade e, korva_ven.entidade_email ee"
    " WHERE ee.id_entidade = e.id_entidade AND ee.tipo_mail = 'FI' AND e.id_entidade = :id_entidade"
    " ORDER BY ee.id_entidade_email";

}  // namespace korva::edoc

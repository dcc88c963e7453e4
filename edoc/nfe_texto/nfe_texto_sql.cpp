/*
 * Holds the Oracle statements of the NF-e run, from reading the notes to storing their text and
 * printing the conference report. The header and item queries, one pair for outbound and one for
 * inbound notes, are assembled from small functions that return SQL fragments, and are built once
 * on first use; the others are fixed literals. Both pairs return the same column aliases in the
 * same order, so a column added to one side belongs on the other too. The header queries take
 * their notes from IN-list 1 and the report from IN-list 2 of korva.clausula_in, which must be
 * filled before they are opened. The item queries then run once per note, through
 * :SEQUENCIAL_NOTA.
 */
#include "edoc/nfe_texto/nfe_texto_sql.h"

namespace korva::edoc {

namespace {

// Pieces of SQL the statements repeat.

// A text given as a single blank when it has no value (a number is first written as its text).
std::string Branco(const std::string& expr) { return "NVL(" + expr + ", ' ')"; }

// The phone rule: the digits left-padded with blanks to 11 characters (a longer number cut to its
// first 11), without the first character, blanks removed; a blank when nothing is left.
std::string Fone(const std::string& expr) {
  // Ten digits such as 1133334444 get one blank in front, and that blank is the character dropped,
  // so the number stays whole. With a leading zero, 01133334444 already has 11 characters and
  // loses the zero. Eight digits get three blanks: one is cut and REPLACE removes the other two.
  // Oracle treats an empty string as NULL, so the outer NVL covers both a missing phone and one
  // without digits.
  return "NVL(REPLACE(SUBSTR(LPAD(korva.so_numero(" + expr + "), 11, ' '), 2), ' ', ''), ' ')";
}

// Money with a decimal point, no grouping, at least "0.00".
std::string Valor(const std::string& expr) { return "TO_CHAR(NVL(" + expr + ", 0), 'FM999999999999990.00')"; }
// A percentage with two decimals: 7.5 gives 7.50 and no value gives 0.00. The point in the mask is
// literal, so the session's decimal character has no influence. The mask holds five integer
// digits; Oracle returns # signs for a larger number.
std::string Taxa(const std::string& expr) { return "TO_CHAR(NVL(" + expr + ", 0), 'FM99990.00')"; }
// Four decimals, for quantities and also for unit prices and per-unit tax amounts: 12.5 gives
// 12.5000. FM removes the leading blank that TO_CHAR keeps for a sign.
std::string Quantidade(const std::string& expr) { return "TO_CHAR(NVL(" + expr + ", 0), 'FM99999999990.0000')"; }
// A weight rounded to the company's weight decimals.
std::string Peso(const std::string& expr) {
  // Rounding comes before formatting, so the text has three decimals whatever the setting: with
  // one weight decimal, 12.345 becomes 12.3 and prints as 12.300. Without a setting, three
  // decimals are kept. The fragment refers to the alias par, so a statement that uses it has to
  // join korva_ven.parametros under that name.
  return "TO_CHAR(ROUND(NVL(" + expr + ", 0), NVL(par.casa_decimal_peso_nfe, 3)), 'FM999999999999990.000')";
}
// Amounts of the additional information: decimal comma, point grouping, two decimals.
std::string Moeda(const std::string& expr) { return "TO_CHAR(NVL(" + expr + ", 0), 'FM999G999G999G990D00')"; }

// The digits of a CNPJ ('J') or CPF, left-padded with zeros to 14 or 11.
std::string Documento(const std::string& documento, const std::string& tipoPessoa) {
  // DECODE compares with 'J' alone, so any other person type, or none, takes the 11-digit branch.
  // LPAD restores zeros lost in storage (1234567890 becomes 01234567890) and also cuts a longer
  // value to its first 14 or 11 digits. A missing document stays NULL and does not become a row of
  // zeros, because LPAD of NULL is NULL.
  return "DECODE(" + tipoPessoa + ", 'J', LPAD(korva.so_numero(" + documento + "), 14, '0'), LPAD(korva.so_numero(" +
         documento + "), 11, '0'))";
}

// The two-character situation code: the stored number left-padded to three digits, characters 2
// and 3; `padrao` when none.
std::string Cst(const std::string& expr, const std::string& padrao) {
  // Padding first lets one rule serve both lengths: 140 and 40 both give '40', 0 gives '00' and 7
  // gives '07'. Without LPAD, taking characters 2 and 3 of '40' would give '0'. padrao is placed
  // between quotes as it is, so it must be a plain literal, two characters long like the rest.
  return "NVL(SUBSTR(LPAD(" + expr + ", 3, '0'), 2, 2), '" + padrao + "')";
}

// A text without carriage returns and line feeds.
std::string SemQuebras(const std::string& expr) {
  // The breaks are removed and not replaced by a blank, so the last word of one line joins the
  // first word of the next: 'A', CR, LF, 'B' gives 'AB'.
  return "REPLACE(REPLACE(" + expr + ", CHR(13), ''), CHR(10), '')";
}

// A state registration as the text takes it: a single blank for an exempt taxpayer.
std::string IeTransporte(const std::string& ie) {
  // ie is spliced in twice, so a function call passed here appears twice in the statement. The
  // comparison is exact: only the upper-case word ISENTO becomes a blank, and any other text is
  // kept.
  return "NVL(DECODE(" + ie + ", 'ISENTO', ' ', " + ie + "), ' ')";
}

// The outbound notes of the run (IN-list 1). A note is found when it belongs to a load list, has
// tax lines, a customer with an entity and an order category, and the company's postal code is
// registered with a city; in production, categories of documents without fiscal value are left out.
std::string MontaNFFaturamento() {
  // When this holds, the recipient's address, phone and state registration come from the rural
  // property and not from the customer. The property is outer-joined, so its id is NULL for a note
  // without one. A company without an activity code makes the comparison unknown, and the CASE
  // then takes the customer's data.
  const std::string propriedade = "(emp.ramo_atividade = 'AGRI' AND pr.id_propriedade_rural IS NOT NULL)";
  // Foreign customers have no Brazilian document or city code, so the columns that test this
  // return a blank document, city 9999999, 'Exterior' and state 'EX' in place of registered data.
  const std::string estrangeiro = "(cli.tipo_pessoa = 'E')";
  // The first half is needed because t is outer-joined: without it, a note that has no carrier
  // would also look like one whose carrier has no CNPJ.
  const std::string semCnpjTransportadora =
      "(t.sequencial_transportadora IS NOT NULL AND korva.so_numero(t.cgc) IS NULL)";
  // Whose data the carrier records carry: 'T' the carrier, 'D' the customer (freight 'F' of a
  // carrier without CNPJ), 'E' the company (freight 'C'), 'V' nobody, 'N' no carrier at all.
  const std::string origem = "(CASE WHEN t.sequencial_transportadora IS NULL THEN 'N' WHEN " + semCnpjTransportadora +
                             " THEN DECODE(ns.tipo_frete, 'F', 'D', 'C', 'E', 'V') ELSE 'T' END)";
  // Picks one of three expressions by the origin code. 'V' and 'N' have no branch of their own and
  // end in the blank default. For example, a carrier without CNPJ on a note with freight 'F' gives
  // 'D', and the carrier columns then show the customer's name and address. The whole origin CASE
  // is repeated in the SQL for each column, so the columns of a note agree on whose data they
  // carry.
  const auto porOrigem = [&](const std::string& transportadora, const std::string& cliente, const std::string& empresa) {
    return "DECODE(" + origem + ", 'T', " + transportadora + ", 'D', " + cliente + ", 'E', " + empresa + ", ' ')";
  };
  // The empty std::string lets + join the pieces, since two literals cannot be added. Fixed blanks
  // fill fields this run has no source for. Tax lines are tested with EXISTS, so a note with
  // several still gives one row. Settings differ on NULL: the vfrete column is hidden only by an
  // explicit 0, while the freight sentence in infcpl needs a 1. The order's payment condition
  // takes precedence over the note's own. In infcpl, || treats NULL as empty text, so each
  // optional sentence is a CASE without ELSE that adds nothing when its condition fails.
  return std::string() + "/*PRG# 4493*/\n"
         "SELECT ns.sequencial_nota_saida sequencial_nota,\n"
         "       ns.nota_saida numero_nota,\n"
         "       ns.id_nota_fiscal,\n"
         "       ns.sequencial_romaneio,\n"
         // A
         "       TRIM(par.versao_xml_nfe) versao,\n"
         "       'NFe' || korva_mat.chave_acesso_nfe(ns.sequencial_nota_saida, 'S') id,\n"
         // B
         "       korva.codigo_uf_ibge(emp.uf) cuf,\n"
         "       LPAD(ns.sequencial_nota_saida, 9, '0') cnf,\n" +
         "       " + Branco("SUBSTR(korva_ven.concatena_cfop_saida(ns.sequencial_nota_saida), 1, 60)") + " natop,\n" +
         "       NVL(cpg.tipo_condicao, 0) indpag,\n"
         "       '55' modelo,\n"
         "       NVL(korva.so_numero(ns.serie), '1') serie,\n"
         "       TO_CHAR(ns.data_emissao, 'YYYY-MM-DD') demi,\n"
         "       NVL(TO_CHAR(ns.data_saida, 'YYYY-MM-DD'), ' ') dsaient,\n"
         "       '1' tpnf,\n"
         "       cide.codigo_municipio_ibge cmunfg,\n"
         "       NVL(par.formato_impressao_danfe, 1) tpimp,\n"
         "       '1' tpemis,\n"
         "       SUBSTR(korva_mat.chave_acesso_nfe(ns.sequencial_nota_saida, 'S'), 44, 1) cdv,\n"
         "       NVL(par.identificacao_ambiente_nfe, 2) tpamb,\n"
         "       '1' finnfe,\n"
         "       '3' procemi,\n" +
         "       " + Branco("TRIM(par.versao_processo_emissao_nfe)") + " verproc,\n" +
         // C, C02, C05
         "       TRIM(emp.razao_social) xnome,\n" +
         "       " + Branco("emp.nome_fantasia") + " xfant,\n" +
         "       " + Branco("korva.completar_ie(emp.inscricao_estadual, emp.uf, emp.tipo_pessoa)") + " ie,\n" +
         "       ' ' iest,\n" +
         "       " + Branco("emp.inscricao_municipal") + " im,\n" +
         "       " + Branco("NVL2(emp.inscricao_municipal, emp.cnae, NULL)") + " cnae,\n" +
         "       LPAD(korva.so_numero(emp.cgc), 14, '0') cnpj,\n" +
         "       " + Branco("emp.endereco") + " xlgr,\n" +
         "       NVL(emp.numero, 'SN') nro,\n"
         "       ' ' xcpl,\n" +
         "       " + Branco("emp.bairro") + " xbairro,\n" +
         "       cide.codigo_municipio_ibge cmun,\n"
         "       INITCAP(cide.descricao) xmun,\n"
         "       emp.uf,\n"
         "       REPLACE(emp.cep, '-', '') cep,\n"
         "       '1058' cpais,\n"
         "       'BRASIL' xpais,\n" +
         "       " + Fone("emp.fone") + " fone,\n" +
         // E, E02/E03
         "       TRIM(cli.razao_social) xnomedest,\n" +
         "       " +
         Branco("CASE WHEN " + propriedade +
                " THEN korva.completar_ie(pr.inscricao_estadual, pr.uf, 'J') "
                "ELSE korva.completar_ie(cli.inscricao_estadual, cli.uf, cli.tipo_pessoa) END") +
         " iedest,\n" + "       " + Branco("SUBSTR(cli.suframa, 1, 9)") + " isuf,\n" +
         "       DECODE(cli.tipo_pessoa, 'J', 'E02', 'E03') registro_dest,\n" +
         "       CASE WHEN " + estrangeiro + " THEN ' ' ELSE " + Documento("cli.cgc", "cli.tipo_pessoa") +
         " END cnpjdest,\n" +
         // E05
         "       " + Branco("TRIM(CASE WHEN " + propriedade + " THEN pr.endereco ELSE cli.endereco END)") +
         " xlgrdest,\n" + "       CASE WHEN " + propriedade + " THEN 'SN' ELSE NVL(cli.numero, 'SN') END nrodest,\n" +
         "       ' ' xcpldest,\n" + "       " +
         Branco("CASE WHEN " + propriedade + " THEN 'Sem bairro' ELSE cli.bairro END") + " xbairrodest,\n" +
         "       CASE WHEN " + estrangeiro + " THEN '9999999' ELSE " + Branco("TO_CHAR(cidd.codigo_municipio_ibge)") +
         " END cmundest,\n" + "       CASE WHEN " + estrangeiro + " THEN 'Exterior' ELSE " +
         Branco("INITCAP(cidd.descricao)") + " END xmundest,\n" + "       CASE WHEN " + estrangeiro + " THEN 'EX' ELSE " +
         Branco("CASE WHEN " + propriedade + " THEN pr.uf ELSE cli.uf END") + " END ufdest,\n" + "       " +
         Branco("REPLACE(CASE WHEN " + propriedade + " THEN pr.cep ELSE cli.cep END, '-', '')") + " cepdest,\n" +
         "       " + Branco("TO_CHAR(NULLIF(pai.codigo_pais, -1))") + " cpaisdest,\n" + "       " +
         Branco("DECODE(NULLIF(pai.codigo_pais, -1), NULL, NULL, UPPER(pai.descricao))") + " xpaisdest,\n" +
         "       " + Fone("CASE WHEN " + propriedade + " THEN pr.fone ELSE ent.fone END") + " fonedest,\n" +
         // G
         "       NVL2(le.sequencial_local_entrega, 1, 0) possui_local_entrega,\n" +
         "       CASE WHEN " + estrangeiro + " THEN ' ' ELSE " + Documento("cli.cgc", "cli.tipo_pessoa") +
         " END cnpjentr,\n" + "       " + Branco("le.endereco") + " xlgrentr,\n" + "       " + Branco("le.numero") +
         " nroentr,\n" + "       ' ' xcplentr,\n" + "       " + Branco("le.bairro") + " xbairroentr,\n" +
         "       CASE WHEN " + estrangeiro + " THEN '9999999' ELSE " + Branco("TO_CHAR(cidl.codigo_municipio_ibge)") +
         " END cmunentr,\n" + "       CASE WHEN " + estrangeiro + " THEN 'Exterior' ELSE " +
         Branco("INITCAP(le.cidade)") + " END xmunentr,\n" + "       CASE WHEN " + estrangeiro + " THEN 'EX' ELSE " +
         Branco("le.uf") + " END ufentr,\n" +
         // W02
         "       " + Valor("korva_fis.base_icms(ns.sequencial_nota_saida)") + " vbc_icms,\n" + "       " +
         Valor("korva_fis.valor_icms(ns.sequencial_nota_saida)") + " vicms,\n" + "       " +
         Valor("korva_fis.base_icms_substituicao(ns.sequencial_nota_saida)") + " vbcst_icms,\n" + "       " +
         Valor("korva_fis.valor_icms_substituicao(ns.sequencial_nota_saida)") + " vst,\n" + "       " +
         Valor("ns.total_produtos") + " vprod,\n" + "       DECODE(NVL(par.exibe_valor_frete_nfe, -1), 0, ' ', " +
         Valor("ns.frete") + ") vfrete,\n" + "       ' ' vseg,\n" + "       " + Valor("ns.desconto_valor") +
         " vdesc,\n" + "       ' ' vii,\n" + "       " + Valor("ns.valor_ipi") + " vipi,\n" + "       " +
         Valor("(SELECT SUM(ts.imposto_debitado) FROM korva_fis.tributacao_saida ts "
               "WHERE ts.sequencial_nota_saida = ns.sequencial_nota_saida AND ts.codigo_tipo_imposto = 3)") +
         " vpis,\n" + "       " +
         Valor("(SELECT SUM(ts.imposto_debitado) FROM korva_fis.tributacao_saida ts "
               "WHERE ts.sequencial_nota_saida = ns.sequencial_nota_saida AND ts.codigo_tipo_imposto = 4)") +
         " vcofins,\n" + "       " + Valor("ns.despesas_acessorias") + " voutro,\n" + "       " +
         Valor("ns.valor_total") + " vnf,\n" +
         // X, X03, X04/X05
         "       DECODE(ns.tipo_frete, 'C', 0, 1) modfrete,\n" + "       " +
         porOrigem(Branco("t.razao_social"), Branco("cli.razao_social"), Branco("emp.razao_social")) +
         " xnome_transp,\n" + "       " +
         porOrigem("DECODE(te.tipo_entidade, 'J', " +
                       IeTransporte("korva.completar_ie(t.inscricao_estadual, t.uf, 'J')") + ", ' ')",
                   "DECODE(cli.tipo_pessoa, 'J', " +
                       IeTransporte("korva.completar_ie(cli.inscricao_estadual, cli.uf, cli.tipo_pessoa)") + ", ' ')",
                   IeTransporte("korva.completar_ie(emp.inscricao_estadual, emp.uf, emp.tipo_pessoa)")) +
         " ie_transp,\n" + "       " +
         porOrigem(Branco("TRIM(t.endereco || ' ' || t.numero)"), Branco("TRIM(cli.endereco || ' ' || cli.numero)"),
                   Branco("TRIM(emp.endereco || ' ' || emp.numero)")) +
         " xender_transp,\n" + "       " + porOrigem(Branco("t.uf"), Branco("cli.uf"), Branco("emp.uf")) +
         " uf_transp,\n" + "       " + porOrigem(Branco("t.cidade"), Branco("cli.cidade"), Branco("emp.cidade")) +
         " xmun_transp,\n" + "       DECODE(" + origem +
         ", 'T', DECODE(te.tipo_entidade, 'J', 'X04', 'X05'), 'D', DECODE(cli.tipo_pessoa, 'J', 'X04', 'X05'), "
         "'E', 'X04', 'X05') registro_transp,\n" +
         "       DECODE(" + origem +
         ", 'T', DECODE(te.tipo_entidade, 'J', LPAD(korva.so_numero(t.cgc), 14, '0'), "
         "LPAD(korva.so_numero(te.cpf_cnpj), 11, '0')), 'D', " +
         Documento("cli.cgc", "cli.tipo_pessoa") + ", 'E', LPAD(korva.so_numero(emp.cgc), 14, '0'), '') cnpj_cpf_transp,\n" +
         // X18, X26, X33
         "       " + Branco("REPLACE(REPLACE(REPLACE(rom.placa_veiculo, '-', ''), ' ', ''), '.', '')") + " placa,\n" +
         "       " + Branco("rom.uf_placa") + " uf_placa,\n" + "       ' ' rntc,\n" + "       " +
         Branco("TO_CHAR(ns.quantidade_volumes, 'FM999999999999999')") + " qvol,\n" + "       " +
         Branco("ns.especie_volumes") + " esp,\n" + "       " + Branco("ns.marca") + " marca,\n" +
         "       ' ' nvol,\n" + "       DECODE(NVL(par.exibe_peso_nfe_saida, -1), 0, ' ', " + Peso("ns.peso_liquido") +
         ") pesol,\n" + "       DECODE(NVL(par.exibe_peso_nfe_saida, -1), 0, ' ', " + Peso("ns.peso_bruto") +
         ") pesob,\n" + "       " + Branco("rom.numero_lacre") + " nlacre,\n" +
         // Z
         "       " + Branco("TRIM(SUBSTR(" + SemQuebras("ns.observacoes") + ", 1, 255))") + " infadfisco,\n" +
         "       " +
         SemQuebras(
             "CASE WHEN prd.cnpj IS NOT NULL AND emp.sif IS NOT NULL THEN 'MERCADORIA PRODUZIDA POR ' || "
             "NVL(prd.nome_produtor, emp.razao_social) || ' SIF ' || emp.sif || '. ' END || "
             "CASE WHEN " + estrangeiro + " THEN 'País destino: ' || pai.descricao || '. ' END || "
             "'Romaneio: ' || ns.sequencial_romaneio || '. ' || "
             "'Nro pedido: ' || ped.numero_pedido || '. ' || "
             "'Seq.: ' || ped.ordem_carregamento || '. ' || "
             "'Motorista: ' || mot.nome || '. ' || "
             "CASE WHEN NVL(ns.frete, 0) > 0 AND par.exibe_valor_frete_nfe = 1 THEN 'Valor frete: ' || " +
             Moeda("ns.frete") + " || '. ' END || "
             "CASE WHEN NVL(ns.frete, 0) > 0 AND par.imprime_icms_frete_nota = 1 THEN ' Base Cálculo Frete: ' || " +
             Moeda("ns.frete") + " || ' Valor ICMS frete: ' || " + Moeda("ns.frete * ns.aliquota_frete / 100") +
             " || ' Aliq.: ' || TO_CHAR(NVL(ns.aliquota_frete, 0), 'FM990D00') || '. ' END || "
             "'Nro lacre: ' || rom.numero_lacre || '. ' || "
             "ns.observacoes_corpo || '. ' || "
             "CASE WHEN cat.valida_suframa = 1 AND cli.suframa IS NOT NULL "
             "AND cli.data_validade_suframa >= TRUNC(ns.data_emissao) THEN 'Cadastro SUFRAMA nro: ' || cli.suframa || "
             "' Validade: ' || TO_CHAR(cli.data_validade_suframa, 'DD/MM/YYYY') || '. ' END || "
             "CASE WHEN par.utiliza_selo_fiscal = 1 AND ns.selo_fiscal IS NOT NULL THEN "
             "'Esta NF-e acompanha selo fiscal nro. ' || ns.selo_fiscal || '. ' END || "
             "ns.observacoes_adicionais || '. '") +
         " infcpl\n"
         "  FROM korva_mat.nota_saida ns\n"
         "  JOIN korva_ven.romaneio rom ON rom.sequencial_romaneio = ns.sequencial_romaneio\n"
         "  JOIN korva_fin.cliente cli ON cli.codigo_cliente = ns.codigo_cliente\n"
         "  JOIN korva_ven.entidade ent ON ent.id_entidade = cli.id_entidade\n"
         "  JOIN korva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido\n"
         "  JOIN korva_fis.empresa emp ON emp.codigo_empresa = ns.codigo_empresa\n"
         "  JOIN korva_fin.cep cepe ON cepe.cep = emp.cep\n"
         "  JOIN korva_fin.cidade cide ON cide.id_cidade = cepe.codigo_cidade\n"
         "  LEFT JOIN korva_ven.parametros par ON par.codigo_empresa = ns.codigo_empresa\n"
         "  LEFT JOIN korva_ven.pedido ped ON ped.sequencial_pedido = ns.sequencial_pedido\n"
         "  LEFT JOIN korva_ven.condicao_pagamento cpg ON cpg.sequencial_condicao_pagamento = "
         "NVL(ped.sequencial_condicao_pagamento, ns.sequencial_condicao_pagamento)\n"
         "  LEFT JOIN korva_agr.propriedade_rural pr ON pr.id_propriedade_rural = ns.id_propriedade_rural\n"
         "  LEFT JOIN korva_fin.cep cepd ON cepd.cep = CASE WHEN " +
         propriedade +
         " THEN pr.cep ELSE cli.cep END\n"
         "  LEFT JOIN korva_fin.cidade cidd ON cidd.id_cidade = cepd.codigo_cidade\n"
         "  LEFT JOIN korva_fis.pais pai ON pai.sequencial_pais = ent.sequencial_pais\n"
         "  LEFT JOIN korva_fin.local_entrega le ON le.sequencial_local_entrega = ped.sequencial_local_entrega\n"
         "  LEFT JOIN korva_fin.cep cepl ON cepl.cep = le.cep\n"
         "  LEFT JOIN korva_fin.cidade cidl ON cidl.id_cidade = cepl.codigo_cidade\n"
         "  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = ns.sequencial_transportadora\n"
         "  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade\n"
         "  LEFT JOIN korva_rh.funcionario mot ON mot.codigo_funcionario = rom.codigo_motorista\n"
         "  LEFT JOIN korva_ven.produtor_nfe prd ON prd.cnpj = korva.so_numero(emp.cgc)\n"
         " WHERE ns.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)\n"
         "   AND EXISTS (SELECT 1 FROM korva_fis.tributacao_saida ts WHERE ts.sequencial_nota_saida = "
         "ns.sequencial_nota_saida)\n"
         "   AND (NVL(par.identificacao_ambiente_nfe, 2) <> 1 OR NVL(cat.gera_doc_sem_validade_fiscal, 0) <> 1)\n"
         " ORDER BY ns.nota_saida, ns.sequencial_nota_saida";
}

// The items of an outbound note, one per weighing lot of an item with lots.
std::string MontaNFItemFaturamento() {
  // The quantity the item is valued by: units for unit type 'U', else the weight when the item has
  // no unit of its own, else the quantity.
  const std::string base =
      "DECODE(isp.tipo_unidade_medida, 'U', isp.quantidade, NVL2(isp.codigo_unidade_medida, isp.quantidade, isp.peso))";
  // The commercial quantity follows base, except that a lot's own weight comes before the item's
  // quantity. Unit type 'U' is tested first, so goods sold by the unit ignore lot weights. An item
  // by weight with lots of 60 and 40 gives two rows, with qcom 60.0000 and 40.0000.
  const std::string comercial = "DECODE(isp.tipo_unidade_medida, 'U', isp.quantidade, NVL2(lot.id_item_saida_produto_lote, "
                                "lot.peso, NVL2(isp.codigo_unidade_medida, isp.quantidade, isp.peso)))";
  // The product's highest positive price in the configured reference table. An aggregate without
  // GROUP BY returns exactly one row, so the subquery can stand in a comparison. With no price it
  // is NULL, the comparison is then unknown, and infadprod stays blank.
  const std::string pauta =
      "(SELECT MAX(ip.preco) FROM korva_ven.item_preco ip, korva.config_korva ck "
      "WHERE ip.sequencial_tabela_preco = ck.tabela_pauta AND ip.sequencial_produto = isp.sequencial_produto "
      "AND ip.preco > 0)";
  // Kept in a variable because it is used twice: as the cst_icms column and in the predbc test
  // against '90'. Through Cst, stored codes 90 and 190 both meet that test, and an item without a
  // code counts as 40.
  const std::string cst = Cst("isp.codigo_situacao_tributaria", "40");
  // Decides whether the substitution columns carry values. Without a modality they are a single
  // blank; with one, a missing amount is written as 0.00. The exception is predbcst, which also
  // needs a reduction other than zero. The parentheses keep the test whole where it is joined with
  // AND.
  const std::string comSt = "(isp.modalidade_icms_st IS NOT NULL)";
  // One row per item, or per lot where there are lots, since lot is outer-joined. The line value
  // takes the discount off the unit price before multiplying: 10 units at 20.00 with 5 % give 10 x
  // (20 - 1) = 190.00. A price of 9.50 against a reference of 10 fills infadprod with the 'Pauta
  // Fiscal' sentence and 10.00. vbc becomes '0' when the whole note has no ICMS, whatever base the
  // item stores. TRUNC cuts the decimal part of the operation code, so 5102.1 is written as 5102.
  return std::string() + "/*PRG# 4493*/\n"
         "SELECT CASE WHEN isp.valor_unitario < " +
         pauta + " THEN 'Pauta Fiscal: Prod.: ' || pro.codigo_produto || ' Valor Pauta: ' || TO_CHAR(" + pauta +
         ", 'FM999999999990.00') || '.' ELSE ' ' END infadprod,\n"
         "       pro.codigo_produto cprod,\n"
         "       DECODE(cli.uf, 'EX', pro.descricao_exportacao, NVL(pro.descricao_faturamento, pro.descricao)) || ' (' || "
         "TO_CHAR(isp.quantidade) || ')' xprod,\n" +
         "       " + Branco("LPAD(REPLACE(clf.codigo_ncm, '.', ''), 8, '0')") + " ncm,\n" +
         "       TO_CHAR(TRUNC(isp.codigo_natureza_operacao), 'FM0000') cfop,\n" + "       " +
         Branco("NVL(isp.codigo_unidade_medida, pro.codigo_unidade_medida)") + " ucom,\n" + "       " +
         Quantidade(comercial) + " qcom,\n" + "       " + Quantidade("isp.valor_unitario") + " vuncom,\n" + "       " +
         Valor(base + " * (isp.valor_unitario - isp.valor_unitario * NVL(isp.desconto, 0) / 100)") + " vprod,\n" +
         "       " + Quantidade(base) + " qtrib,\n" +
         // ICMS
         "       " + cst + " cst_icms,\n" + "       NVL(SUBSTR(isp.modalidade_icms, 1, 1), '3') modbc,\n" +
         "       CASE WHEN NVL(korva_fis.valor_icms(ns.sequencial_nota_saida), 0) = 0 THEN '0' ELSE " +
         Valor("isp.base_calculo_icms") + " END vbc,\n" + "       " + Taxa("NVL(isp.aliquota_icms_nfe, isp.aliquota_icms)") +
         " picms,\n" + "       " + Valor("NVL(isp.valor_icms_nfe, isp.valor_icms)") + " vicms,\n" +
         "       CASE WHEN NVL(isp.aliquota_reducao, 0) = 0 AND (NVL(par.identificacao_ambiente_nfe, 2) = 2 OR " + cst +
         " = '90') THEN ' ' ELSE " + Taxa("isp.aliquota_reducao") + " END predbc,\n" + "       " +
         Branco("TO_CHAR(isp.modalidade_icms_st)") + " modbcst,\n" + "       ' ' pmvast,\n" +
         "       CASE WHEN " + comSt +
         " AND NVL(isp.aliquota_reducao_icms_st, 0) <> 0 THEN " + Taxa("isp.aliquota_reducao_icms_st") +
         " ELSE ' ' END predbcst,\n" + "       CASE WHEN " + comSt + " THEN " + Valor("isp.base_calculo_icms_st") +
         " ELSE ' ' END vbcst,\n" + "       CASE WHEN " + comSt + " THEN " + Taxa("isp.aliquota_icms_st") +
         " ELSE ' ' END picmsst,\n" + "       CASE WHEN " + comSt + " THEN " + Valor("isp.valor_icms_st") +
         " ELSE ' ' END vicmsst,\n" +
         // IPI, PIS, COFINS
         "       " + Cst("isp.situacao_tributaria_ipi", "52") + " cst_ipi,\n" + "       " + Valor("isp.valor_ipi_nfe") +
         " vipi,\n" + "       " + Valor("isp.base_calculo_ipi") + " vbcipi,\n" + "       " +
         Taxa("isp.aliquota_ipi_nfe") + " pipi,\n" + "       " + Cst("isp.situacao_tributaria_pis", "07") +
         " cst_pis,\n" + "       " + Valor("isp.base_calculo_pis") + " vbc_pis,\n" + "       " +
         Taxa("isp.aliquota_percentual_pis") + " ppis,\n" + "       " + Valor("isp.valor_pis_nfe") + " vpis,\n" +
         "       TO_CHAR(NVL(DECODE(isp.tipo_unidade_medida, 'P', isp.peso, isp.quantidade), 0), "
         "'FM99999999990.0000') qbcprod,\n" +
         "       " + Quantidade("isp.valor_pis_nfe") + " valiqprod,\n" + "       " +
         Cst("isp.situacao_tributaria_cofins", "07") + " cst_cofins,\n" + "       " + Valor("isp.base_calculo_cofins") +
         " vbc_cofins,\n" + "       " + Taxa("isp.aliquota_percentual_cofins") + " pcofins,\n" + "       " +
         Valor("isp.valor_cofins_nfe") + " vcofins,\n" + "       " + Quantidade("isp.quantidade") +
         " qbcprod_cofins,\n" + "       " + Quantidade("isp.valor_cofins_nfe") + " valiqprod_cofins\n" +
         "  FROM korva_ven.item_saida_produto isp\n"
         "  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = isp.sequencial_nota_saida\n"
         "  JOIN korva_ven.produto pro ON pro.sequencial_produto = isp.sequencial_produto\n"
         "  LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = ns.codigo_cliente\n"
         "  LEFT JOIN korva_ven.parametros par ON par.codigo_empresa = ns.codigo_empresa\n"
         "  LEFT JOIN korva_fis.classificacao_fiscal clf ON clf.id_classificacao_fiscal = pro.id_classificacao_fiscal\n"
         "  LEFT JOIN korva_ven.item_saida_produto_lote lot ON lot.id_item_saida_produto = isp.id_item_saida_produto\n"
         " WHERE isp.sequencial_nota_saida = :SEQUENCIAL_NOTA\n"
         " ORDER BY isp.id_item_saida_produto, lot.id_item_saida_produto_lote";
}

// The inbound notes of the run (IN-list 1). A note is found when its category exists and both the
// entity of its supplier (or customer) and the company have a postal code registered with a city.
std::string MontaNFEntradaSuprimento() {
  // Unlike the outbound test, this one ignores the company's activity. It only chooses which state
  // registration is used, the property's producer registration or the entity's own. Street,
  // district and postal code fall back one by one through NVL, so a property without a district
  // still shows the entity's.
  const std::string comPropriedade = "(pr.id_propriedade_rural IS NOT NULL)";
  // Separates company carriers, with record X04 and the CNPJ from t.cgc, from the others, with
  // record X05 and the CPF from their entity. It is also not true when there is no carrier, which
  // is why the document column first tests t.sequencial_transportadora and returns NULL there.
  const std::string empresaTransportadora = "(te.tipo_entidade = 'J')";
  // Returns the outbound aliases in the same order, with constants where an inbound note has
  // nothing to offer: possui_local_entrega is 0, the delivery columns are blank, and the load list
  // and seal are NULL. tpnf is '0' here and '1' outbound, and the access key is asked for with
  // 'E'. The recipient columns describe the supplier, or the customer when the note has no
  // supplier entity, through NVL in the join. The tax totals are scalar subqueries, so several tax
  // lines do not multiply the note. In infcpl the 255-character cut comes before the line breaks
  // are removed, so the breaks count towards it.
  return std::string() + "/*PRG# 4493*/\n"
         "SELECT ne.sequencial_nota_entrada sequencial_nota,\n"
         "       ne.nota_entrada numero_nota,\n"
         "       ne.id_nota_fiscal,\n"
         "       NULL sequencial_romaneio,\n"
         "       TRIM(par.versao_xml_nfe) versao,\n"
         "       'NFe' || korva_mat.chave_acesso_nfe(ne.sequencial_nota_entrada, 'E') id,\n"
         "       korva.codigo_uf_ibge(emp.uf) cuf,\n"
         "       LPAD(ne.sequencial_nota_entrada, 9, '0') cnf,\n" +
         "       " + Branco("SUBSTR(korva_mat.concatena_cfop_entrada(ne.sequencial_nota_entrada), 1, 60)") +
         " natop,\n" + "       '0' indpag,\n" + "       NVL(mde.codigo, '55') modelo,\n" +
         "       NVL(korva.so_numero(ne.serie), '1') serie,\n"
         "       TO_CHAR(ne.data_emissao, 'YYYY-MM-DD') demi,\n"
         "       NVL(TO_CHAR(ne.data_entrada, 'YYYY-MM-DD'), ' ') dsaient,\n"
         "       '0' tpnf,\n"
         "       cide.codigo_municipio_ibge cmunfg,\n"
         "       NVL(par.formato_impressao_danfe, 1) tpimp,\n"
         "       '1' tpemis,\n"
         "       SUBSTR(korva_mat.chave_acesso_nfe(ne.sequencial_nota_entrada, 'E'), 44, 1) cdv,\n"
         "       NVL(par.identificacao_ambiente_nfe, 2) tpamb,\n"
         "       '1' finnfe,\n"
         "       '3' procemi,\n" +
         "       " + Branco("TRIM(par.versao_processo_emissao_nfe)") + " verproc,\n" +
         "       TRIM(emp.razao_social) xnome,\n" + "       " + Branco("emp.nome_fantasia") + " xfant,\n" +
         "       " + Branco("korva.completar_ie(emp.inscricao_estadual, emp.uf, emp.tipo_pessoa)") + " ie,\n" +
         "       ' ' iest,\n" + "       " + Branco("emp.inscricao_municipal") + " im,\n" + "       " +
         Branco("NVL2(emp.inscricao_municipal, emp.cnae, NULL)") + " cnae,\n" +
         "       LPAD(korva.so_numero(emp.cgc), 14, '0') cnpj,\n" + "       " + Branco("emp.endereco") + " xlgr,\n" +
         "       NVL(emp.numero, 'SN') nro,\n"
         "       ' ' xcpl,\n" +
         "       " + Branco("emp.bairro") + " xbairro,\n" + "       cide.codigo_municipio_ibge cmun,\n" +
         "       INITCAP(cide.descricao) xmun,\n"
         "       emp.uf,\n"
         "       REPLACE(emp.cep, '-', '') cep,\n"
         "       '1058' cpais,\n"
         "       'BRASIL' xpais,\n" +
         "       " + Fone("emp.fone") + " fone,\n" +
         // E
         "       " + Branco("SUBSTR(ent.nome, 1, 60)") + " xnomedest,\n" + "       " +
         Branco("CASE WHEN " + comPropriedade +
                " THEN korva.completar_ie(pr.inscricao_produtor, NVL(cidd.uf, ent.uf), 'P') "
                "ELSE korva.completar_ie(ent.rg_inscricao, ent.uf, ent.tipo_entidade) END") +
         " iedest,\n" + "       ' ' isuf,\n" + "       DECODE(ent.tipo_entidade, 'J', 'E02', 'E03') registro_dest,\n" +
         "       " + Documento("ent.cpf_cnpj", "ent.tipo_entidade") + " cnpjdest,\n" +
         // E05
         "       " + Branco("TRIM(NVL(pr.endereco, ent.endereco))") + " xlgrdest,\n" +
         "       CASE WHEN pr.endereco IS NULL THEN NVL(ent.numero, 'SN') ELSE 'SN' END nrodest,\n" +
         "       ' ' xcpldest,\n" + "       " + Branco("NVL(pr.bairro, ent.bairro)") + " xbairrodest,\n" + "       " +
         Branco("TO_CHAR(cidd.codigo_municipio_ibge)") + " cmundest,\n" + "       " +
         Branco("INITCAP(NVL(cidd.descricao, ent.cidade))") +
         " xmundest,\n" + "       " + Branco("NVL(cidd.uf, ent.uf)") + " ufdest,\n" + "       " +
         Branco("REPLACE(NVL(pr.cep, ent.cep), '-', '')") + " cepdest,\n" + "       '1058' cpaisdest,\n" +
         "       'BRASIL' xpaisdest,\n" + "       " + Fone("ent.fone") + " fonedest,\n" +
         "       0 possui_local_entrega,\n"
         "       ' ' cnpjentr, ' ' xlgrentr, ' ' nroentr, ' ' xcplentr, ' ' xbairroentr, ' ' cmunentr, ' ' xmunentr,\n"
         "       ' ' ufentr,\n" +
         // W02
         "       " + Valor("korva_mat.f_base_icms(ne.sequencial_nota_entrada)") + " vbc_icms,\n" + "       " +
         Valor("korva_mat.f_valor_icms(ne.sequencial_nota_entrada)") + " vicms,\n" + "       " +
         Valor("korva_fis.base_icms_substituicao_entr(ne.sequencial_nota_entrada)") + " vbcst_icms,\n" + "       " +
         Valor("korva_fis.valor_icms_substituicao_entr(ne.sequencial_nota_entrada)") + " vst,\n" + "       " +
         Valor("ne.total_produtos") + " vprod,\n" + "       DECODE(NVL(par.exibe_valor_frete_nfe, -1), 0, ' ', " +
         Valor("ne.frete") + ") vfrete,\n" + "       ' ' vseg,\n" + "       " + Valor("ne.descontos") + " vdesc,\n" +
         "       ' ' vii,\n" + "       " +
         Valor("(SELECT SUM(te2.imposto_creditado) FROM korva_mat.tributacao_entrada te2 "
               "WHERE te2.sequencial_nota_entrada = ne.sequencial_nota_entrada AND te2.codigo_tipo_imposto = 2)") +
         " vipi,\n" + "       " +
         Valor("(SELECT SUM(te2.imposto_creditado) FROM korva_mat.tributacao_entrada te2 "
               "WHERE te2.sequencial_nota_entrada = ne.sequencial_nota_entrada AND te2.codigo_tipo_imposto = 3)") +
         " vpis,\n" + "       " +
         Valor("(SELECT SUM(te2.imposto_creditado) FROM korva_mat.tributacao_entrada te2 "
               "WHERE te2.sequencial_nota_entrada = ne.sequencial_nota_entrada AND te2.codigo_tipo_imposto = 4)") +
         " vcofins,\n" + "       " + Valor("ne.despesas_acessorias") + " voutro,\n" + "       " +
         Valor("ne.valor_total") + " vnf,\n" +
         // X
         "       DECODE(ne.tipo_frete, 'C', 0, 1) modfrete,\n" + "       " + Branco("t.razao_social") +
         " xnome_transp,\n" + "       CASE WHEN " + empresaTransportadora + " THEN " +
         IeTransporte("korva.completar_ie(t.inscricao_estadual, t.uf, 'J')") + " ELSE ' ' END ie_transp,\n" +
         "       " + Branco("TRIM(t.endereco || ' ' || t.numero)") + " xender_transp,\n" + "       " +
         Branco("t.uf") + " uf_transp,\n" + "       " + Branco("t.cidade") + " xmun_transp,\n" +
         "       CASE WHEN " + empresaTransportadora + " THEN 'X04' ELSE 'X05' END registro_transp,\n" +
         "       CASE WHEN t.sequencial_transportadora IS NULL THEN '' WHEN " + empresaTransportadora +
         " THEN LPAD(korva.so_numero(t.cgc), 14, '0') ELSE LPAD(korva.so_numero(te.cpf_cnpj), 11, '0') END "
         "cnpj_cpf_transp,\n" +
         "       " + Branco("REPLACE(REPLACE(REPLACE(NVL(t.placa_veiculo, ne.placa_veiculo), '-', ''), ' ', ''), '.', '')") +
         " placa,\n" + "       " + Branco("NVL(t.uf_placa, ne.uf_placa)") + " uf_placa,\n" + "       ' ' rntc,\n" +
         "       " +
         Branco("TO_CHAR((SELECT SUM(ie2.quantidade_und) FROM korva_mat.item_entrada ie2 "
                "WHERE ie2.sequencial_nota_entrada = ne.sequencial_nota_entrada), 'FM999999999999999')") +
         " qvol,\n" + "       " + Branco("ne.especie_volumes") + " esp,\n" + "       ' ' marca,\n" +
         "       ' ' nvol,\n" + "       DECODE(NVL(par.exibe_peso_nfe_entrada, -1), 0, ' ', " + Peso("ne.peso_liquido") +
         ") pesol,\n" + "       DECODE(NVL(par.exibe_peso_nfe_entrada, -1), 0, ' ', " + Peso("ne.peso_bruto") +
         ") pesob,\n" + "       NULL nlacre,\n" +
         // Z
         "       ' ' infadfisco,\n" + "       " +
         Branco("CASE WHEN TRIM(ne.observacoes_adicionais) IS NOT NULL THEN ne.observacoes_adicionais || '. ' END || "
                "TRIM(" + SemQuebras("SUBSTR(TRIM(ne.observacoes), 1, 255)") + ")") +
         " infcpl\n"
         "  FROM korva_mat.nota_entrada ne\n"
         "  JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = "
         "ne.sequencial_categoria_entrada\n"
         "  JOIN korva_fis.empresa emp ON emp.codigo_empresa = ne.codigo_empresa\n"
         "  JOIN korva_fin.cep cepe ON cepe.cep = emp.cep\n"
         "  JOIN korva_fin.cidade cide ON cide.id_cidade = cepe.codigo_cidade\n"
         "  LEFT JOIN korva_mat.fornecedor frn ON frn.codigo_fornecedor = ne.codigo_fornecedor\n"
         "  LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = ne.codigo_cliente\n"
         "  JOIN korva_ven.entidade ent ON ent.id_entidade = NVL(frn.id_entidade, cli.id_entidade)\n"
         "  JOIN korva_fin.cep cepd ON cepd.cep = ent.cep\n"
         "  JOIN korva_fin.cidade cidd ON cidd.id_cidade = cepd.codigo_cidade\n"
         "  LEFT JOIN korva_ven.parametros par ON par.codigo_empresa = ne.codigo_empresa\n"
         "  LEFT JOIN korva_fis.modelo_documento_efd mde ON mde.id_modelo_documento_efd = cat.id_modelo_documento_efd\n"
         "  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ne.id_propriedade_rural\n"
         "  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = ne.sequencial_transportadora\n"
         "  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade\n"
         " WHERE ne.sequencial_nota_entrada IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)\n"
         " ORDER BY ne.nota_entrada, ne.sequencial_nota_entrada";
}

// The items of an inbound note.
std::string MontaNFItemEntradaSuprimento() {
  // Same default of 40 as outbound. It is used just once here, because the reduction column of
  // inbound items depends on the reduction alone.
  const std::string cst = Cst("ie.codigo_situacao_tributaria", "40");
  // One row per item, without lots. The line value is the stored total and is not computed from
  // quantity and price as on the outbound side. The description is the item's own detail text, or
  // else the material's name, cut to 120 characters. vbc becomes '0' when the note's ICMS base is
  // zero, whereas the outbound query tests the ICMS amount. The substitution modality is fixed at
  // '3', so those columns carry 0.00 where an outbound item would have a blank, again except for
  // predbcst.
  return std::string() + "/*PRG# 4493*/\n"
         "SELECT ' ' infadprod,\n"
         "       ie.codigo_material cprod,\n"
         "       SUBSTR(NVL(ie.detalhes, mat.nome), 1, 120) xprod,\n" +
         "       " + Branco("LPAD(REPLACE(clf.codigo_ncm, '.', ''), 8, '0')") + " ncm,\n" +
         "       TO_CHAR(TRUNC(ie.codigo_natureza_operacao), 'FM0000') cfop,\n" + "       " +
         Branco("ie.unidade_entrada") + " ucom,\n" + "       " + Quantidade("ie.quantidade") + " qcom,\n" +
         "       " + Quantidade("ie.valor_unitario") + " vuncom,\n" + "       " + Valor("ie.valor_total") + " vprod,\n" +
         "       " + Quantidade("ie.quantidade") + " qtrib,\n" + "       " + cst + " cst_icms,\n" +
         "       '3' modbc,\n" + "       CASE WHEN NVL(korva_mat.f_base_icms(ne.sequencial_nota_entrada), 0) = 0 THEN "
         "'0' ELSE " + Valor("ie.base_calculo_icms") + " END vbc,\n" + "       " + Taxa("ie.aliquota_icms_nfe") +
         " picms,\n" + "       " + Valor("ie.valor_icms_nfe") + " vicms,\n" +
         "       CASE WHEN NVL(ie.reducao_icms, 0) = 0 THEN ' ' ELSE " + Taxa("ie.reducao_icms") + " END predbc,\n" +
         "       '3' modbcst,\n" + "       ' ' pmvast,\n" +
         "       CASE WHEN NVL(ie.aliquota_reducao_icms_st, 0) = 0 THEN ' ' ELSE " + Taxa("ie.aliquota_reducao_icms_st") +
         " END predbcst,\n" + "       " + Valor("ie.base_calculo_icms_st") + " vbcst,\n" + "       " +
         Taxa("ie.aliquota_icms_st") + " picmsst,\n" + "       " + Valor("ie.valor_icms_st") + " vicmsst,\n" +
         "       " + Cst("ie.situacao_tributaria_ipi", "52") + " cst_ipi,\n" + "       " + Valor("ie.valor_ipi_nfe") +
         " vipi,\n" + "       " + Valor("ie.base_calculo_ipi") + " vbcipi,\n" + "       " + Taxa("ie.aliquota_ipi_nfe") +
         " pipi,\n" + "       " + Cst("ie.situacao_tributaria_pis", "07") + " cst_pis,\n" + "       " +
         Valor("ie.base_calculo_pis") + " vbc_pis,\n" + "       " + Taxa("ie.aliquota_percentual_pis") + " ppis,\n" +
         "       " + Valor("ie.valor_pis_nfe") + " vpis,\n" + "       " + Quantidade("ie.quantidade") + " qbcprod,\n" +
         "       " + Quantidade("ie.valor_pis_nfe") + " valiqprod,\n" + "       " +
         Cst("ie.situacao_tributaria_cofins", "07") + " cst_cofins,\n" + "       " + Valor("ie.base_calculo_cofins") +
         " vbc_cofins,\n" + "       " + Taxa("ie.aliquota_percentual_cofins") + " pcofins,\n" + "       " +
         Valor("ie.valor_cofins_nfe") + " vcofins,\n" + "       " + Quantidade("ie.quantidade") +
         " qbcprod_cofins,\n" + "       " + Quantidade("ie.valor_cofins_nfe") + " valiqprod_cofins\n" +
         "  FROM korva_mat.item_entrada ie\n"
         "  JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = ie.sequencial_nota_entrada\n"
         "  JOIN korva_mat.material mat ON mat.codigo_material = ie.codigo_material\n"
         "  LEFT JOIN korva_fis.classificacao_fiscal clf ON clf.id_classificacao_fiscal = mat.id_classificacao_fiscal\n"
         " WHERE ie.sequencial_nota_entrada = :SEQUENCIAL_NOTA\n"
         " ORDER BY ie.sequencial_item_entrada";
}

}  // namespace

// The text is assembled on the first call and kept for the rest of the program, so callers can
// hold the reference. C++ runs the initialisation of a local static once, even when threads arrive
// together. Nothing in the text depends on a company or a note; those choices are made inside the
// SQL.
const std::string& SqlNFFaturamento() {
  static const std::string sql = MontaNFFaturamento();
  return sql;
}

// :SEQUENCIAL_NOTA takes the sequencial_nota of an outbound header row. A note without items gives
// an empty result, not an error.
const std::string& SqlNFItemFaturamento() {
  static const std::string sql = MontaNFItemFaturamento();
  return sql;
}

// IN-list 1 also feeds the outbound query, and the list does not say which kind of note its
// numbers mean. It must hold inbound sequence numbers when this statement is opened, or rows of
// unrelated notes with equal numbers would be found.
const std::string& SqlNFEntradaSuprimento() {
  static const std::string sql = MontaNFEntradaSuprimento();
  return sql;
}

// Has the same parameter name as the outbound item query, but the number is looked up in
// korva_mat.nota_entrada, so the item query has to match the kind of the header query.
const std::string& SqlNFItemEntradaSuprimento() {
  static const std::string sql = MontaNFItemEntradaSuprimento();
  return sql;
}

// Extra information texts, ordered by block: ICMS taken off sales to public bodies, tax lines,
// ICMS group remarks. Each block tests :TPNF = 'F', so an inbound run gets no rows. HAVING is
// needed because an aggregate without GROUP BY returns a row even when nothing matches. With base
// 1000, reduction 30 % and rate 12 %, block 1 gives (1000 - 300) x 12 % = 84,00. TRANSLATE swaps
// the mask's literal comma and point, so 1,234.50 reads 1.234,50 in any session. DISTINCT keeps
// one copy of a remark shared by several items.
const char* const kSqlInfCpl = R"(/*PRG# 4493*/
SELECT texto
  FROM (SELECT 1 bloco,
               'VALOR DO ICMS DESCONTADO R$ ' ||
               TRANSLATE(TO_CHAR(ROUND(SUM(ROUND((NVL(isp.base_calculo_icms, 0) -
                                                  ROUND(NVL(isp.base_calculo_icms, 0) * NVL(isp.aliquota_reducao, 0) / 100, 2)) *
                                                 NVL(isp.aliquota_icms, 0) / 100, 2)), 2), '999,999.99'), ',.', '.,') texto
          FROM korva_ven.item_saida_produto isp,
               korva_mat.nota_saida ns,
               korva_ven.categoria_pedido cat
         WHERE isp.sequencial_nota_saida = ns.sequencial_nota_saida
           AND cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
           AND ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
           AND cat.venda_orgao_publico = 1
           AND :TPNF = 'F'
        HAVING COUNT(*) > 0
        UNION ALL
        SELECT DISTINCT 2 bloco,
               'Nat. Op.: ' ||
               DECODE(TRUNC(ts.codigo_natureza_operacao), ts.codigo_natureza_operacao,
                      TO_CHAR(ts.codigo_natureza_operacao, 'FM0000'), TO_CHAR(ts.codigo_natureza_operacao, 'FM0000.0')) ||
               ' Base Calc. Prod.: ' || TO_CHAR(NVL(ts.base_calculo, 0), 'FM999G999G999G990D00') ||
               ' Valor ' || DECODE(ts.codigo_tipo_imposto, 1, 'ICMS', 3, 'PIS', 4, 'COFINS') ||
               ' Prod.: ' || TO_CHAR(NVL(ts.imposto_debitado, 0), 'FM999G999G999G990D00') ||
               ' Aliq.: ' || TO_CHAR(NVL(ts.aliquota, 0), 'FM999G999G999G990D00') || ' ' ||
               SUBSTR(ts.observacao, 1, 20) || '; ' texto
          FROM korva_fis.tributacao_saida ts,
               korva_mat.nota_saida ns,
               korva_ven.categoria_pedido cat
         WHERE ts.sequencial_nota_saida = ns.sequencial_nota_saida
           AND cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
           AND ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
           AND ns.codigo_empresa = :CODIGO_EMPRESA
           AND ts.codigo_tipo_imposto IN (1, 3, 4)
           AND ts.codigo_tipo_tributacao = 1
           AND NVL(cat.calcula_icms_sobre_frete, 0) = 0
           AND NVL(cat.categoria_serosa, 0) = 0
           AND :TPNF = 'F'
        UNION ALL
        SELECT DISTINCT 3 bloco,
               REPLACE(REPLACE(igi.observacao, CHR(13), ''), CHR(10), '') texto
          FROM korva_ven.item_saida_produto isp,
               korva_mat.nota_saida ns,
               korva_ven.produto pro,
               korva_fin.cliente cli,
               korva_mat.estado est,
               korva_ven.item_grupo_icms igi
         WHERE isp.sequencial_nota_saida = ns.sequencial_nota_saida
           AND pro.sequencial_produto = isp.sequencial_produto
           AND cli.codigo_cliente = ns.codigo_cliente
           AND est.uf = cli.uf
           AND igi.id_grupo_icms = pro.sequencial_grupo_icms
           AND igi.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
           AND igi.destino = est.codigo_regiao_uf
           AND TRIM(igi.observacao) IS NOT NULL
           AND ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
           AND :TPNF = 'F')
 ORDER BY bloco)";

// The receivables behind a note, linked through the note itself or its order. The NVL test drops
// links that name another note: when one order was billed by notes 1 and 2, the link of 2 is not
// listed for 1. Outer joins keep titles without a representative, and NVL with '-' lets them pass
// the test against 'R'. An amount without an index value is multiplied by 1. vorig is a window
// sum, so titles of 100 and 50 both carry 150. Rows are sorted by the current due date, even when
// dvenc shows the original one.
const char* const kSqlTitulo = R"(/*PRG# 4493*/
SELECT :NFAT nfat,
       tr.numero_titulo ndup,
       TO_CHAR(DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento), 'YYYY-MM-DD') dvenc,
       TO_CHAR(NVL(tr.valor, 0) * NVL(korva_fin.valor_indice(tr.codigo_indice, ns.data_emissao), 1),
               'FM999999999999990.00') vdup,
       SUM(NVL(tr.valor, 0) * NVL(korva_fin.valor_indice(tr.codigo_indice, ns.data_emissao), 1)) OVER () vorig,
       SUM(NVL(tr.valor, 0) * NVL(korva_fin.valor_indice(tr.codigo_indice, ns.data_emissao), 1)) OVER () *
       SUM(NVL(tr.desconto, 0)) OVER () / 100 vdesc
  FROM korva_mat.nota_saida ns,
       korva_fin.relacionamento_titulo_receber rel,
       korva_fin.titulo_receber tr,
       korva_fin.especie_cobranca ec,
       korva_fin.representante rep,
       korva_fin.tipo_comissao tc
 WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
   AND (rel.sequencial_pedido = ns.sequencial_pedido OR rel.sequencial_nota_saida = ns.sequencial_nota_saida)
   AND NVL(rel.sequencial_nota_saida, ns.sequencial_nota_saida) = ns.sequencial_nota_saida
   AND tr.sequencial_titulo_receber = rel.sequencial_titulo_receber
   AND ec.id_especie_cobranca(+) = tr.id_especie_cobranca
   AND rep.codigo_representante(+) = tr.codigo_representante
   AND tc.id_tipo_comissao(+) = rep.id_tipo_comissao
   AND NVL(tc.composicao, '-') <> 'R'
 ORDER BY tr.data_vencimento, tr.numero_titulo, tr.sequencial_titulo_receber)";

// Describes one note for the missing-notes list. It needs just the note and its customer, far less
// than the run's own query, so a note rejected there can still be named here. Number 42 gives
// 000000042 and series 1 gives 001. LPAD also cuts longer values, and the partner text ends at 40
// characters.
const char* const kSqlListaNotaSaida = R"(/*PRG# 4493*/
SELECT LPAD(TO_CHAR(ns.nota_saida), 9, '0') numero,
       LPAD(ns.serie, 3, '0') serie,
       SUBSTR(cli.codigo_cliente || ' - ' || cli.razao_social, 1, 40) parceiro
  FROM korva_mat.nota_saida ns,
       korva_fin.cliente cli
 WHERE ns.sequencial_nota_saida = :NOTA
   AND cli.codigo_cliente = ns.codigo_cliente)";

// The supplier and its entity are outer-joined with (+), so the note is returned even without
// them; parceiro is then just ' - ', because || treats NULL as empty text. The aliases equal those
// of the outbound version, so both results can be read alike.
const char* const kSqlListaNotaEntrada = R"(/*PRG# 4493*/
SELECT LPAD(TO_CHAR(ne.nota_entrada), 9, '0') numero,
       LPAD(ne.serie, 3, '0') serie,
       SUBSTR(ent.id_entidade || ' - ' || ent.nome, 1, 40) parceiro
  FROM korva_mat.nota_entrada ne,
       korva_mat.fornecedor frn,
       korva_ven.entidade ent
 WHERE ne.sequencial_nota_entrada = :NOTA
   AND frn.codigo_fornecedor(+) = ne.codigo_fornecedor
   AND ent.id_entidade(+) = frn.id_entidade)";

// One company's settings for the run. tipo_emissor chooses between the emitter's web application
// (1) and the import text file (2). The values come back as stored, without defaults, so the
// reader has to handle NULL; the note queries treat a missing environment as 2. A company without
// a parameter row gives an empty result.
const char* const kSqlParametrosNFe = R"(/*PRG# 4493*/
SELECT pasta_destino_nfe,
       identificacao_ambiente_nfe,
       TRIM(ip_nfe) ip_nfe,
       TRIM(TO_CHAR(porta_nfe)) porta_nfe,
       tipo_emissor,
       imprime_danfe_conferencia
  FROM korva_ven.parametros
 WHERE codigo_empresa = :EMPRESA)";

// Keeps one text per note: a second run replaces the text, date and user, and a row is inserted
// only when the update found none. Oracle counts matched rows, so storing an identical text again
// does not lead to an insert. SQL%ROWCOUNT refers to the latest statement, so nothing may come
// between the UPDATE and the IF. In a PL/SQL block a repeated name is a single bind, so :NFE and
// :SEQUENCIAL_NOTA are set once each. There is no COMMIT, so the transaction remains the caller's.
const char* const kSqlGravaTextoSaida = R"(/*PRG# 4493*/
BEGIN
  UPDATE korva_mat.arquivo_texto_nfe
     SET nfe = :NFE,
         data_criacao = SYSDATE,
         usuario_criacao = USER
   WHERE sequencial_nota_saida = :SEQUENCIAL_NOTA;
  IF SQL%ROWCOUNT = 0 THEN
    INSERT INTO korva_mat.arquivo_texto_nfe (id_arquivo_texto_nfe, sequencial_nota_saida, nfe, data_criacao,
                                             usuario_criacao)
    VALUES (korva_mat.sq_arquivo_texto_nfe.NEXTVAL, :SEQUENCIAL_NOTA, :NFE, SYSDATE, USER);
  END IF;
END;)";

// The inbound twin has its own table, key and sequence, because an inbound and an outbound note
// may have the same sequence number and one would overwrite the other's text. The bind names are
// the same as in the outbound block.
const char* const kSqlGravaTextoEntrada = R"(/*PRG# 4493*/
BEGIN
  UPDATE korva_mat.arquivo_texto_nfe_entrada
     SET nfe = :NFE,
         data_criacao = SYSDATE,
         usuario_criacao = USER
   WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA;
  IF SQL%ROWCOUNT = 0 THEN
    INSERT INTO korva_mat.arquivo_texto_nfe_entrada (id_arquivo_texto_nfe_entrada, sequencial_nota_entrada, nfe,
                                                     data_criacao, usuario_criacao)
    VALUES (korva_mat.sq_arquivo_texto_nfe_entrada.NEXTVAL, :SEQUENCIAL_NOTA, :NFE, SYSDATE, USER);
  END IF;
END;)";

// One row per note for the report's main data set; the aliases are the field names used in
// MontaRelatorio, so renaming one here empties a box there. IN-list 2 holds note ids
// (id_nota_fiscal), not the sequence numbers of list 1. Both parts are inner-joined, so a note
// shows up only when the view and korva_nfe.nota_fiscal have it. Freight modes 0 and 1 become 1
// and 2 for the printed legend, and other modes pass unchanged. hora_saida is the database time
// when the query is opened. TRUNC removes the time from the two dates.
const char* const kSqlRelatorio = R"(/*PRG# 4493*/
SELECT v.id_nota id_nota_fiscal,
       v.numero numero_documento,
       v.serie,
       v.chave_acesso,
       v.natop,
       DECODE(v.tipo_documento, 0, 2, 1) tipo_nota,
       LPAD(v.id_nota, 8, '0') nota_saida,
       v.xnome_emit,
       v.xfant_emit,
       'FONE: ' || v.fone_emit fone_emitente,
       korva.formata_cnpj(v.cnpj_emit) cnpj_emitente,
       v.ie_emit,
       v.cep_emit || ' ' || v.xmun_emit || ' ' || v.uf_emit endereco_municipio,
       v.xlgr_emit || ' ' || v.nro_emit || ' ' || v.xbairro_emit endereco_remetente,
       v.xnome_dest,
       korva.formata_cnpj(v.cnpj_cpf_dest) cnpj_cpf_destinatario,
       v.xlgr_dest || ', ' || v.nro_dest endereco_destinatario,
       v.xbairro_dest,
       v.cep_dest,
       v.xmun_dest,
       v.uf_dest,
       v.fone_dest,
       v.ie_dest,
       v.iest_emit iest,
       TO_CHAR(SYSDATE, 'HH24:MI') hora_saida,
       DECODE(n.indicador_pagamento, 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO', 2, 'OUTROS') descricao_faturamento,
       TRUNC(n.data_emissao) data_emissao_nota,
       TRUNC(n.data_saida_entrada) data_saida_entrada_nota,
       v.vbc,
       v.vicms,
       v.vbcst,
       v.vst,
       v.vprod,
       v.vfrete,
       v.vseg,
       v.vdesc,
       v.vipi,
       v.voutro,
       v.vnf,
       DECODE(n.modalidade_frete, 0, 1, 1, 2, n.modalidade_frete) modalidade_fretes,
       n.transp_razao_social,
       korva.formata_cnpj(n.transp_cnpj_cpf) cpf_cnpj_transportadora,
       n.transp_endereco,
       n.transp_municipio,
       n.transp_uf,
       n.transp_ie,
       n.placa_veiculo,
       n.uf_veiculo,
       n.quantidade_volumes,
       n.especie_volumes,
       n.marca_volumes,
       n.numeracao_volumes,
       n.peso_bruto,
       n.peso_liquido,
       n.informacoes_complementares,
       NULL informacoes_adicionais_fisco
  FROM korva_nfe.vw_nfe2 v, korva_nfe.nota_fiscal n
 WHERE v.id_nota IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)
   AND n.id_nota_fiscal = v.id_nota
 ORDER BY v.numero, v.id_nota)";

// The view gives the unit price as text with a decimal point, which a numeric display format
// cannot use, so a number is added under a second name: '12.5000' becomes '12,5000' and then 12.5.
// TO_NUMBER without a mask follows the session, so this relies on a decimal comma there, as do the
// D and G masks of Moeda. Through i.* the view's own column names become the report's field names.
const char* const kSqlRelatorioItens = R"(/*PRG# 4493*/
SELECT i.*,
       TO_NUMBER(REPLACE(i.valor_unitario, '.', ',')) valor_unitario_numerico
  FROM korva_nfe.vw_item_nfe2 i
 WHERE i.id_nota_fiscal = :nota
 ORDER BY i.numero_item)";

// dvenc is text in year-month-day form, so sorting it as text is already chronological, and a line
// without a due date comes last, as Oracle sorts NULL in ascending order. data_vencimento repeats
// it as a real date, so that the report can print it as dd/mm/yyyy.
const char* const kSqlRelatorioFatura = R"(/*PRG# 4493*/
SELECT f.*,
       TO_DATE(f.dvenc, 'YYYY-MM-DD') data_vencimento
  FROM korva_nfe.vw_fatura2 f
 WHERE f.id_nota_fiscal = :nota
 ORDER BY f.dvenc, f.ndup)";

}  // namespace korva::edoc

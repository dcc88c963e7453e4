// The traceability record of one order: its boxes (the lots allocated to its lines) and the
// raw material of their production batches, read locally, through the database link of the
// plant the lots were received from, and through an earlier boning step.
#include <cctype>
#include <cstdint>

#include "integrations/safetrace/ws_integracao_safe_trace.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::integrations {

namespace {

using safetrace::caixa;
using safetrace::entrada;
using safetrace::pedido;
using safetrace::romaneio;

// The load's orders that take part: the company exports, and some client of the order client's
// group (same head-office CNPJ, or the same CNPJ without head office) has the flag.
constexpr const char* kSqlPedidos =
    "SELECT p.sequencial_pedido, pa.destinatario_safe_trace, e.sif\n"
    "  FROM korva_ven.pedido p, korva_ven.parametros pa, korva_fis.empresa e, korva_fin.cliente c\n"
    " WHERE p.sequencial_romaneio = :romaneio\n"
    "   AND pa.codigo_empresa = p.codigo_empresa AND pa.integra_safe_trace = 1\n"
    "   AND e.codigo_empresa = p.codigo_empresa\n"
    "   AND c.codigo_cliente = p.codigo_cliente\n"
    "   AND EXISTS (SELECT 1 FROM korva_fin.cliente g\n"
    "                WHERE g.ativo_safe_trace = 1 AND NVL(g.cgc_matriz, g.cgc) = NVL(c.cgc_matriz, c.cgc))\n"
    "   AND (:pedido = 0 OR p.sequencial_pedido = :pedido)\n"
    " ORDER BY p.sequencial_pedido";

// One box per lot allocated to the order's lines, with the order's invoice and client.
constexpr const char* kSqlCaixas =
    "SELECT p.sequencial_pedido, pr.descricao, pr.codigo_barras,\n"
    "       (SELECT MAX(pe.codigo_ean) FROM korva_ven.produto_ean pe\n"
    "         WHERE pe.sequencial_produto = pr.sequencial_produto AND pe.codigo_empresa = p.codigo_empresa\n"
    "           AND pe.padrao = '13') ean13,\n"
    "       il.peso, le.id_lote_entrada, le.numero_caixa, le.data_producao, le.data_abate, le.codigo_sif, le.id_pallet,\n"
    "       n.nota_saida, c.cgc, op.id_tabela_pcp\n"
    "  FROM korva_ven.pedido p, korva_ven.item_pedido ip, korva_ven.item_pedido_lote il, korva_pcp.lote_entrada le,\n"
    "       korva_ven.produto pr, korva_mat.nota_saida n, korva_fin.cliente c, korva_pcp.ordem_producao op\n"
    " WHERE p.sequencial_pedido = :pedido\n"
    "   AND ip.sequencial_pedido = p.sequencial_pedido\n"
    "   AND il.sequencial_item_pedido = ip.sequencial_item_pedido\n"
    "   AND le.id_item_pedido_lote = il.id_item_pedido_lote\n"
    "   AND pr.sequencial_produto = ip.sequencial_produto\n"
    "   AND n.sequencial_pedido = p.sequencial_pedido AND NVL(n.situacao, ' ') <> 'C'\n"
    "   AND c.codigo_cliente = p.codigo_cliente\n"
    "   AND op.id_ordem_producao(+) = le.id_ordem_producao\n"
    " ORDER BY le.id_lote_entrada";

// Where a lot of a plant that does not slaughter got its slaughter date and S.I.F.: the lot's
// own date first, then its reception item's, or its production order's.
constexpr const char* kSqlMateriaPrimaLote =
    "SELECT NVL(le.data_abate, DECODE(le.id_item_recepcao_produto, NULL, op.data_abate, rp.data_abate)) data_abate,\n"
    "       DECODE(le.id_item_recepcao_produto, NULL, op.sif, rp.sif) sif\n"
    "  FROM korva_pcp.lote_entrada le, korva_ven.item_recepcao_produto rp, korva_pcp.ordem_producao op\n"
    " WHERE le.id_lote_entrada = :lote\n"
    "   AND rp.id_item_recepcao_produto(+) = le.id_item_recepcao_produto\n"
    "   AND op.id_ordem_producao(+) = le.id_ordem_producao";

// The database link of the plant that delivered a received lot behind the batches: a boning
// weighing with a slaughter record that consumed a received lot, or one without, consuming
// lots of an earlier batch whose boning consumed a received lot.
std::string SqlLinkRemoto(const std::string& lotes) {
  // The two branches split on pd.id_registro_abate, so a weighing takes part in one of them. The
  // first goes from batch to order, weighing, consumed lot and reception; the second repeats the
  // step through op2, pd2 and le2 to reach the earlier batch. The list is spliced into both and
  // must not be empty. Ordering by id_unidade settles which link comes first, and MateriaPrima
  // reads that first row.
  return "SELECT u.dblink FROM korva.unidade u\n"
         " WHERE u.dblink IS NOT NULL\n"
         "   AND u.codigo_empresa IN (\n"
         "       SELECT ci.codigo_empresa_origem\n"
         "         FROM korva_ven.consistencia_item_recepcao ci, korva_pcp.lote_entrada le,\n"
         "              korva_pec.pesagem_desossa pd, korva_pcp.ordem_producao op\n"
         "        WHERE op.id_tabela_pcp IN (" + lotes + ")\n"
         "          AND pd.id_ordem_producao = op.id_ordem_producao AND pd.id_registro_abate IS NOT NULL\n"
         "          AND le.id_lote_entrada = pd.id_lote_entrada\n"
         "          AND ci.id_item_recepcao_produto = le.id_item_recepcao_produto\n"
         "       UNION\n"
         "       SELECT ci.codigo_empresa_origem\n"
         "         FROM korva_ven.consistencia_item_recepcao ci, korva_pcp.lote_entrada le2,\n"
         "              korva_pec.pesagem_desossa pd2, korva_pcp.ordem_producao op2, korva_pcp.lote_entrada le,\n"
         "              korva_pec.pesagem_desossa pd, korva_pcp.ordem_producao op\n"
         "        WHERE op.id_tabela_pcp IN (" + lotes + ")\n"
         "          AND pd.id_ordem_producao = op.id_ordem_producao AND pd.id_registro_abate IS NULL\n"
         "          AND le.id_lote_entrada = pd.id_lote_entrada\n"
         "          AND op2.id_ordem_producao = le.id_ordem_producao\n"
         "          AND pd2.id_ordem_producao = op2.id_ordem_producao\n"
         "          AND le2.id_lote_entrada = pd2.id_lote_entrada\n"
         "          AND ci.id_item_recepcao_produto = le2.id_item_recepcao_produto)\n"
         " ORDER BY u.id_unidade";
}

// The slaughter side of the raw-material statement (carcass, lot, purchase order, farm, owner,
// city and company, and the tables of the three sub-selects), each followed by `link`.
std::string Abate(const std::string& tabela, const std::string& link) { return tabela + link; }

// One part of the raw material: the batches' boning weighings, the lots they consumed, their
// quartering and the slaughtered animal behind each side. `indireta` reports the earlier batch
// whose boning consumed the quartered carcasses, for boning weighings without slaughter record,
// and names the purchase order's cattle farmer as the owner.
std::string SqlMateriaPrima(const std::string& lotes, const std::string& link, bool indireta) {
  // Slaughter-side tables go through this helper and production tables are written plainly, so
  // with "@X" the statement joins local batches to the remote plant's animals. An empty link
  // leaves every table local.
  const auto a = [&link](const char* tabela) { return Abate(tabela, link); };
  // These three aliases choose the level that is reported: the batch itself, or the earlier batch
  // reached through the lots it consumed. In the indirect form numero_pedido is therefore the
  // earlier batch's id.
  const std::string lote = indireta ? "tp2" : "tp";
  const std::string pesagem = indireta ? "pd2" : "pd";
  const std::string consumido = indireta ? "le2" : "le";
  // The parts are joined by UNION ALL, so column count, order and types must stay equal in each
  // form; Entrada reads the columns by these aliases. Side 1 takes peso1 and any other side peso2.
  // A farm without CNPJ is reported with its owner's name and document: DECODE, unlike "=",
  // matches NULL with NULL. The MAX sub-selects bring several receipts of one purchase order down
  // to a single value, so they do not multiply the rows.
  std::string sql =
      "SELECT " + lote + ".id_tabela_pcp numero_pedido, la.data_abate, la.id_lote_abate lote_abate,\n"
      "       ra.sequencia_abate, ra.sexo, q.banda, ra.qtde_dentes, qc.descricao acabamento,\n"
      "       DECODE(q.banda, 1, cp.peso1, cp.peso2) peso_quente, " + pesagem + ".data_pesagem data_desossa,\n"
      "       " + pesagem + ".id_pesagem_desossa lote_desossa, f.descricao nome_quarto, em.sif, em.razao_social,\n"
      "       em.cgc, em.uf, em.cidade, pr.nome nome_propriedade,\n"
      "       DECODE(pr.cnpj, NULL, en.razao_social, pr.nome) razao_social_propriedade,\n"
      "       NVL(pr.cnpj, en.cpf_cnpj) cnpj_propriedade, ci.uf uf_propriedade, ci.descricao municipio_propriedade,\n"
      "       ci.latitude, ci.longitude, pr.nirf, pr.numero_car, pr.id_propriedade_rural cod_propriedade,\n"
      "       (SELECT MAX(nf.numero_nota_fiscal_produtor) FROM " + a("korva_pec.recebimento_gado") + " rg, " +
      a("korva_pec.nota_fiscal_produtor") + " nf\n"
      "         WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado\n"
      "           AND nf.id_nota_fiscal_produtor = rg.id_nota_fiscal_produtor) nf_propriedade,\n"
      "       (SELECT MAX(g.numero_gta) FROM " + a("korva_pec.recebimento_gado") + " rg, " + a("korva_pec.gta") + " g\n"
      "         WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado\n"
      "           AND g.id_recebimento_gado = rg.id_recebimento_gado) gta,\n"
      "       (SELECT MAX(ge.descricao) FROM " + a("korva_pec.recebimento_gado") + " rg, " +
      a("korva_pec.item_recebimento_gado") + " ir, " + a("korva_pec.especie_gado") + " eg, " +
      a("korva_pec.grupo_especie") + " ge\n"
      "         WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado\n"
      "           AND ir.id_recebimento_gado = rg.id_recebimento_gado AND eg.id_especie_gado = ir.id_especie_gado\n"
      "           AND ge.id_grupo_especie = eg.id_grupo_especie) tipo_proteina,\n"
      "       " + consumido + ".codigo_sif sif_desossa\n"
      "  FROM korva_pcp.tabela_pcp tp, korva_pcp.familia f, korva_pcp.ordem_producao op,\n"
      "       korva_pec.pesagem_desossa pd, korva_pcp.lote_entrada le,\n";
  // The second set of tables is added only together with its join conditions further down; one
  // without the other would produce a cross product or an unknown alias.
  if (indireta)
    sql += "       korva_pcp.tabela_pcp tp2, korva_pcp.ordem_producao op2, korva_pec.pesagem_desossa pd2,\n"
           "       korva_pcp.lote_entrada le2,\n";
  sql += "       korva_pcp.quarteio q, " + a("korva_pec.registro_abate") + " ra, " + a("korva_pec.carcaca_pesagem") +
         " cp, " + a("korva_pec.qualidade_carcaca") + " qc,\n       " + a("korva_pec.lote_abate") + " la, " +
         a("korva_pec.ordem_compra_gado") + " oc, " + a("korva_pec.propriedade_rural") + " pr, " +
         a("korva_ven.entidade") + " en,\n       " + a("korva_fin.cep") + " ce, " + a("korva_fin.cidade") + " ci, " +
         a("korva_fis.empresa") + " em\n"
         " WHERE tp.id_tabela_pcp IN (" + lotes + ")\n"
         "   AND op.id_tabela_pcp = tp.id_tabela_pcp\n"
         "   AND pd.id_ordem_producao = op.id_ordem_producao\n"
         "   AND le.id_lote_entrada = pd.id_lote_entrada\n";
  // Restricts this form to weighings without a slaughter record and links the consumed lot to the
  // order that produced it, then to that order's own weighings and lots.
  if (indireta)
    sql += "   AND pd.id_registro_abate IS NULL\n"
           "   AND op2.id_ordem_producao = le.id_ordem_producao\n"
           "   AND tp2.id_tabela_pcp = op2.id_tabela_pcp\n"
           "   AND pd2.id_ordem_producao = op2.id_ordem_producao\n"
           "   AND le2.id_lote_entrada = pd2.id_lote_entrada\n";
  // Family, carcass weight, quality, postcode and city are outer joins, so a gap there leaves
  // empty columns and keeps the animal. Quartering, slaughter record, purchase order, farm, owner
  // and company are inner joins: if one is missing, the row disappears.
  sql += "   AND f.id_familia(+) = " + lote + ".id_familia\n"
         "   AND q.id_lote_entrada = " + consumido + ".id_lote_entrada\n"
         "   AND ra.id_registro_abate = q.id_registro_abate\n"
         "   AND cp.id_registro_abate(+) = ra.id_registro_abate\n"
         "   AND qc.id_qualidade_carcaca(+) = ra.id_qualidade_carcaca\n"
         "   AND la.id_lote_abate = ra.id_lote_abate\n"
         "   AND oc.id_ordem_compra_gado = ra.id_ordem_compra_gado\n"
         "   AND pr.id_propriedade_rural = oc.id_propriedade_rural\n"
         "   AND en.id_entidade = " + std::string(indireta ? "oc.id_pecuarista" : "pr.id_entidade") + "\n"
         "   AND ce.cep(+) = pr.cep\n"
         "   AND ci.id_cidade(+) = ce.codigo_cidade\n"
         "   AND em.codigo_empresa = ra.codigo_empresa";
  return sql;
}

// A link name goes into the statement's text: only a plain identifier is taken.
bool LinkValido(const std::string& link) {
  // An empty name would leave a bare "@" after the table names.
  if (link.empty()) return false;
  // "PLANTA_2.REDE" passes; a space, a quote, "@" or a parenthesis is refused. The cast is needed
  // because isalnum is undefined for negative char values.
  for (const char c : link)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
  return true;
}

std::string Texto(data::Query& q, const char* nome) { return q.FieldByName(nome).AsString(); }

// A weight as the service reads it: three decimals, "." as decimal mark, "," between thousands.
std::string Peso(data::Query& q, const char* nome) {
  // Separators are fixed here so that the result does not follow regional settings: 1234.5 becomes
  // "1,234.500", and a NULL weight "0.000".
  FormatSettings formato;
  formato.DecimalSeparator = '.';
  formato.ThousandSeparator = ',';
  return FormatFloat("#,##0.000", q.FieldByName(nome).IsNull() ? 0.0 : q.FieldByName(nome).AsFloat(), formato);
}

std::string DataHoraUtc(data::Query& q, const char* nome) {
  // A NULL date gives an empty text, without the suffix. In the format, nn stands for minutes,
  // since mm is the month.
  if (q.FieldByName(nome).IsNull()) return "";
  return FormatDateTime("yyyy-mm-dd hh:nn:ss", q.FieldByName(nome).AsDateTime()) + " UTC";
}

// Takes the field and not a query with a name, and leaves the time of day out; it fills the
// slaughter date of a box from either of two queries.
std::string DataUtc(const data::Field& campo) {
  if (campo.IsNull()) return "";
  return FormatDateTime("yyyy-mm-dd", campo.AsDateTime()) + " UTC";
}

// A code the service reads as a 64-bit number; a text that is no number fails the order.
int64_t Numero64(const std::string& texto, const char* campo) {
  const std::string limpo = Trim(texto);
  // Blank text is refused as well, so a missing code stops the order instead of being sent as
  // zero.
  if (limpo.empty()) throw Exception(std::string("'") + texto + "' não é um valor inteiro válido (" + campo + ")");
  int64_t valor = 0;
  for (const char c : limpo) {
    // The limit is tested before multiplying. (INT64_MAX - 9) / 10 is 922337203685477579, and ten
    // times that plus 9 still fits, so the next line cannot overflow. Signs, points and inner
    // spaces are refused as non-digits.
    if (!std::isdigit(static_cast<unsigned char>(c)) || valor > (INT64_MAX - 9) / 10)
      throw Exception(std::string("'") + texto + "' não é um valor inteiro válido (" + campo + ")");
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// Strips the punctuation of a CNPJ: "12.345.678/0001-95" becomes "12345678000195". A text without
// digits becomes empty, which Numero64 then rejects.
std::string Digitos(const std::string& texto) {
  std::string digitos;
  for (const char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return digitos;
}

// Turns the current row of the raw-material statement into one record and does not move the query.
// It depends on the aliases given in SqlMateriaPrima.
entrada Entrada(data::Query& q) {
  entrada r;
  // Raw-material records carry 1 here, while the boxes built in MontaPedido carry 2.
  r.codigoArquivo = 1;
  // This is the production batch's id from the statement, not the number of the sales order.
  r.numeroPedido = Texto(q, "numero_pedido");
  r.dataAbate = DataHoraUtc(q, "data_abate");
  r.loteAbate = Texto(q, "lote_abate");
  r.sequencialAbateLote = Texto(q, "sequencia_abate");
  r.sexo = Texto(q, "sexo");
  r.idBanda = Texto(q, "banda");
  r.qtdeDentes = q.FieldByName("qtde_dentes").IsNull() ? 0 : q.FieldByName("qtde_dentes").AsInteger();
  r.acabamento = Texto(q, "acabamento");
  r.pesoCarcacaQuente = Peso(q, "peso_quente");
  r.dataDesossa = DataHoraUtc(q, "data_desossa");
  r.loteDesossa = Texto(q, "lote_desossa");
  r.nomeQuarto = Texto(q, "nome_quarto");
  r.sifFrigorifico = Texto(q, "sif");
  r.razaosocialFrigorifico = Texto(q, "razao_social");
  // The plant's CNPJ must contain digits; an empty one throws and ends the whole order, as does an
  // empty cnpj_propriedade below.
  r.cnpjFrigorifico = Numero64(Digitos(Texto(q, "cgc")), "cnpjFrigorifico");
  r.ufFrigorifico = Texto(q, "uf");
  r.municipioFrigorifico = Texto(q, "cidade");
  r.nomePropriedade = Texto(q, "nome_propriedade");
  r.razaoSocialPropriedade = Texto(q, "razao_social_propriedade");
  r.cnpjPropriedade = Numero64(Digitos(Texto(q, "cnpj_propriedade")), "cnpjPropriedade");
  r.ufPropriedade = Texto(q, "uf_propriedade");
  r.nirfPropriedade = Texto(q, "nirf");
  r.municipioPropriedade = Texto(q, "municipio_propriedade");
  r.latitudePropriedade = Texto(q, "latitude");
  r.longitudePropriedade = Texto(q, "longitude");
  r.CAR = Texto(q, "numero_car");
  r.codPropriedade = Texto(q, "cod_propriedade");
  r.nfPropriedade = Texto(q, "nf_propriedade");
  r.GTA = Texto(q, "gta");
  r.sifDesossa = Texto(q, "sif_desossa");
  return r;
}

// Fills the order's raw material from up to three parts: local animals, those of the delivering
// plant if a link is found, and those reached through an earlier boning. lotes is a
// comma-separated list of batch ids and must not be empty.
void MateriaPrima(pedido& registro, const std::string& lotes) {
  std::string sql = SqlMateriaPrima(lotes, "", false);
  data::Query links;
  links.SQL.SetText(SqlLinkRemoto(lotes));
  links.Open();
  // No link means that no received lot leads to another plant's database, and the remote part is
  // left out.
  if (!links.IsEmpty()) {
    const std::string link = Texto(links, "dblink");
    // Checked before the name is joined to the statement, because a link cannot be passed as a
    // bound parameter.
    if (!LinkValido(link)) throw Exception("Link de banco de dados inválido na unidade: " + link);
    sql += "\nUNION ALL\n" + SqlMateriaPrima(lotes, "@" + link, false);
  }
  // The indirect part is read with local tables only, whether or not a link was found.
  sql += "\nUNION ALL\n" + SqlMateriaPrima(lotes, "", true);
  data::Query q;
  // UNION ALL keeps repeats, and this outer DISTINCT removes rows equal in every column, whichever
  // part they came from. Two weighings of one side differ in lote_desossa, so both remain.
  q.SQL.SetText("SELECT DISTINCT * FROM (\n" + sql + "\n) ORDER BY numero_pedido, lote_abate, sequencia_abate, banda");
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    registro.entradas.push_back(Entrada(q));
    // The protein type belongs to the order and not to the animal: each row overwrites it and the
    // last one in the sort order stands.
    registro.tipoProteina = Texto(q, "tipo_proteina");
  }
}

// Builds the record from the row on which pedidos stands, without moving it. One pass over the
// boxes also collects the batch ids, which MateriaPrima needs afterwards.
pedido MontaPedido(data::Query& pedidos, bool abate) {
  pedido registro;
  // The numeric form is bound to the box query; the text form goes into the record.
  const double sequencial = pedidos.FieldByName("sequencial_pedido").AsFloat();
  registro.numeroPedido = Texto(pedidos, "sequencial_pedido");
  registro.sifFrigorifico = Texto(pedidos, "sif");
  registro.emailRetorno = Texto(pedidos, "destinatario_safe_trace");
  registro.siglaWebService = "SAFETRACE";

  data::Query q;
  q.SQL.SetText(kSqlCaixas);
  q.ParamByName("pedido").SetAsFloat(sequencial);
  q.Open();
  std::string lotes;
  for (q.First(); !q.Eof(); q.Next()) {
    caixa c;
    c.codigoArquivo = 2;
    // Shortened to ten characters in the box, while the order's own record keeps the full number.
    c.numeroPedido = LeftStr(registro.numeroPedido, 10);
    const std::string ean = Texto(q, "ean13");
    // The product's EAN-13 for the company comes first, then its general bar code. The text is cut
    // to 13 characters before conversion, so "78912345678950" is read as 7891234567895. If both
    // are blank, or a letter is among those characters, the order fails.
    c.codigoProduto = Numero64(LeftStr(ean.empty() ? Texto(q, "codigo_barras") : ean, 13), "codigoProduto");
    c.nomeProduto = LeftStr(Texto(q, "descricao"), 25);
    c.pesoLiquidoProduto = Peso(q, "peso");
    c.idCaixa = LeftStr(Texto(q, "numero_caixa"), 15);
    c.dataDesossa = DataHoraUtc(q, "data_producao");
    // A plant with slaughter records trusts the date and S.I.F. stored on the lot; another plant
    // has to trace them through the lot's reception or production order.
    if (abate) {
      c.lote.inter = DataUtc(q.FieldByName("data_abate"));
      c.sifFrigorifico = Texto(q, "codigo_sif");
    } else {
      // Declared inside the loop, so every box runs its own lookup by lot id and nothing carries
      // over from the box before.
      data::Query origem;
      origem.SQL.SetText(kSqlMateriaPrimaLote);
      origem.ParamByName("lote").SetAsFloat(q.FieldByName("id_lote_entrada").AsFloat());
      origem.Open();
      // If the lot is not found, the date and the S.I.F. keep the values the new box started with.
      if (!origem.IsEmpty()) {
        c.lote.inter = DataUtc(origem.FieldByName("data_abate"));
        c.sifFrigorifico = Texto(origem, "sif");
      }
    }
    c.numeroNota = Texto(q, "nota_saida");
    c.palete = Texto(q, "id_pallet");
    // A client without digits in its CNPJ throws here and ends the order.
    c.cnpjDestino = Numero64(Digitos(Texto(q, "cgc")), "cnpjDestino");
    // c is moved from and must not be read after this; the lines below use the query alone.
    registro.caixas.push_back(std::move(c));
    // The production order is an outer join, so a lot without one still yields a box but adds no
    // batch. Boxes of batches 12, 12 and 15 give "12,12,15"; the repeat changes nothing inside an
    // IN list. The "0" format writes the id without separators or decimals.
    if (!q.FieldByName("id_tabela_pcp").IsNull())
      lotes += (lotes.empty() ? "" : ",") + FormatFloat("0", q.FieldByName("id_tabela_pcp").AsFloat());
  }
  // An empty list would produce "IN ()", which Oracle rejects; such an order goes out with boxes
  // and no raw material.
  if (!lotes.empty()) MateriaPrima(registro, lotes);
  return registro;
}

}  // namespace

// Opens the caller's query on the qualifying orders of a load and leaves it open on the result. A
// SequencialPedido of 0 lifts the order filter and returns all of them.
void AbrePedidosSafeTrace(data::Query& q, double SequencialRomaneio, double SequencialPedido) {
  q.SQL.SetText(kSqlPedidos);
  q.ParamByName("romaneio").SetAsFloat(SequencialRomaneio);
  q.ParamByName("pedido").SetAsFloat(SequencialPedido);
  q.Open();
}

// The order comes first and the load second here, the reverse of AbrePedidosSafeTrace. Both are
// double, so the compiler does not notice a swap.
romaneio MontaRomaneioSafeTrace(double SequencialPedido, double SequencialRomaneio) {
  try {
    data::Query abates;
    abates.SQL.SetText("SELECT COUNT(*) FROM korva_pec.registro_abate");
    abates.Open();
    // A single slaughter record in the local database is enough for the plant to count as one that
    // slaughters.
    const bool abate = abates.Fields(0).AsInteger() > 0;
    romaneio remessa;
    data::Query pedidos;
    AbrePedidosSafeTrace(pedidos, SequencialRomaneio, SequencialPedido);
    // Takes the first row, which is the requested order, or the lowest number of the load when
    // SequencialPedido is 0. If no order qualifies, the result has no orders and nothing is
    // raised.
    if (!pedidos.IsEmpty()) remessa.pedidos.push_back(MontaPedido(pedidos, abate));
    return remessa;
  } catch (const Exception& erro) {
    // Errors from the queries, the link check and the number conversions come out under this one
    // prefix with their own text after it, and no partly built record is returned.
    throw Exception(std::string("Erro na geração dos dados de Integração Safe Trace: ") + erro.what());
  }
}

}  // namespace korva::integrations

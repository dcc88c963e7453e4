/*
 * Looks up the tax rule that applies to an inbound item and reads the configuration switch for
 * automatic entry taxes. Each of the three lookups lists its criteria from most to least specific,
 * has MontaEscada turn them into one ranked statement, binds the item's values and passes the
 * query to LeRegra, which returns the first row as a vector. Exceptions caught while preparing or
 * reading become the one-element answer that RegraEncontrada rejects. The two switch reads share
 * one statement and catch nothing.
 */
#include "purchasing/xml_import/imposto_entrada_automatico.h"

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/data/query.h"

namespace korva::purchasing {

namespace {

// There is no filter or order, so the first row returned is the one both readers use.
constexpr const char* kSqlInicio = "SELECT inicio_imposto_entrada_auto FROM korva.config_korva";

// A column's position here is its index in the returned rule: aliquota is element 10, for
// instance. Inserting or moving a name shifts what callers read, and the id must stay first
// because it breaks ties and RegraEncontrada tests it.
constexpr const char* kColunasIcms[] = {
    "id_parametro_imp_ent_icms", "sequencial_categoria_entrada", "uf_origem", "uf_destino",
    "natureza_estabelecimento", "enquadramento_estabelecimento", "data_inicial", "data_final",
    "codigo_natureza_operacao", "codigo_situacao_tributaria", "aliquota", "aliquota_reducao", "perc_st_interno",
    "perc_st_mva", "perc_st_reducao", "aliquota_diferimento", "usuario_criacao", "data_criacao",
    "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal", "aliquota_diferencial", "credita_icms",
    "credita_icms_st", "credita_diferencial_aliquota", "formato_icms_st_retido", "aliquota_origem",
    "aliquota_icms_interno"};

// The order is again the result's index, with the id first; aliquota is element 6 and the two
// flags are 12 and 13.
constexpr const char* kColunasIpi[] = {
    "id_parametro_imp_ent_ipi", "sequencial_categoria_entrada", "id_entidade", "data_inicial", "data_final",
    "codigo_situacao_tributaria", "aliquota", "usuario_criacao", "data_criacao", "usuario_alteracao",
    "data_alteracao", "id_classificacao_fiscal", "credita_ipi", "debita_ipi"};

// The order is again the result's index, with the id first; aliquota_pis is element 9 and
// aliquota_cofins element 10.
constexpr const char* kColunasPisCofins[] = {
    "id_parametro_imp_ent_piscofins", "sequencial_categoria_entrada", "enquadramento_estabelecimento",
    "id_entidade", "data_inicial", "data_final", "codigo_base_credito", "codigo_tipo_credito",
    "codigo_situacao_tributaria", "aliquota_pis", "aliquota_cofins", "credito_presumido", "usuario_criacao",
    "data_criacao", "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal", "credita_pis",
    "credita_cofins"};

// Category and validity on the entry date, both ends inclusive and by calendar day.
constexpr const char* kCondicaoComum =
    "R.sequencial_categoria_entrada = :sequencial_categoria_entrada"
    " AND (R.data_inicial IS NULL OR TRUNC(:Data_entrada) >= TRUNC(R.data_inicial))"
    " AND (R.data_final IS NULL OR TRUNC(:Data_entrada) <= TRUNC(R.data_final))";

// One statement for a ladder of criteria: every rung selects the rule columns tagged with its
// priority; the union is ordered by priority (ties by rule id) and the first row is the rule.
template <size_t N>
std::string MontaEscada(const char* tabela, const char* const (&colunas)[N], const std::vector<std::string>& degraus,
                        const std::string& condicaoComum) {
  // Two forms of the same columns: plain names for the outer SELECT, and R-prefixed names with a
  // leading comma, because they follow the priority in each rung.
  std::string lista;
  std::string listaR;
  for (const char* coluna : colunas) {
    lista += (lista.empty() ? "" : ", ") + std::string(coluna);
    listaR += ", R." + std::string(coluna);
  }
  // The outer list leaves PRIORIDADE out, so element 0 of the result is the rule's id and not its
  // rank.
  std::string sql = "SELECT " + lista + " FROM (";
  int prioridade = 1;
  // A rule may satisfy several rungs and then appears once for each. An IPI rule for
  // classification 50 and entity 7 comes back with priorities 1 and 2, and the sort puts the
  // priority 1 copy first. Only constant text is joined here; the item's values arrive as named
  // parameters.
  for (const std::string& degrau : degraus) {
    if (prioridade > 1) sql += " UNION ALL ";
    sql += "SELECT " + std::to_string(prioridade++) + " PRIORIDADE" + listaR + " FROM " + tabela + " R WHERE " +
           condicaoComum + " AND " + degrau;
  }
  return sql + ") ORDER BY PRIORIDADE, " + colunas[0];
}

// The single 0 stands where a rule has its id, so callers can test element 0 without checking the
// size first.
TRetornaRegra NenhumaRegra() { return TRetornaRegra{Variant(0)}; }

// Opens the prepared lookup and copies its first row; any failure reads as no rule.
TRetornaRegra LeRegra(data::Query& query) {
  try {
    // These four date columns occur in all three column lists, so one declaration serves each
    // lookup; it is made before the query opens.
    for (const char* data : {"DATA_INICIAL", "DATA_FINAL", "DATA_CRIACAO", "DATA_ALTERACAO"})
      query.AddField(data, data::ftDateTime);
    query.Open();
    if (query.IsEmpty()) return NenhumaRegra();
    query.First();
    TRetornaRegra regra;
    regra.reserve(static_cast<size_t>(query.FieldCount()));
    // Copying by position keeps the vector in the order of the column lists.
    for (int i = 0; i < query.FieldCount(); ++i) regra.push_back(query.Fields(i).AsVariant());
    return regra;
  } catch (const Exception&) {
    // A failed lookup answers as an absent rule: the callers report a missing rule either way.
    return NenhumaRegra();
  }
}

}  // namespace

// The date is not compared with today: a start day still to come also answers true.
bool ImpostoEntradaAutomaticoAtivo() {
  data::Query query("Data_Base");
  query.SQL.SetText(kSqlInicio);
  query.AddField("INICIO_IMPOSTO_ENTRADA_AUTO", data::ftDateTime);
  query.Open();
  return !query.IsEmpty() && !query.FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO").IsNull();
}

// A row whose column is null does not give Null here, so a Null test on this result cannot replace
// ImpostoEntradaAutomaticoAtivo.
Variant InicioImpostoEntradaAutomatico() {
  data::Query query("Data_Base");
  query.SQL.SetText(kSqlInicio);
  query.AddField("INICIO_IMPOSTO_ENTRADA_AUTO", data::ftDateTime);
  query.Open();
  if (query.IsEmpty()) return Variant::Null();
  return Variant::FromDate(query.FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO").AsDateTime());
}

// The order of the tests matters: the size is checked before element 0 is read, and null or empty
// is ruled out before the conversion to a number.
bool RegraEncontrada(const TRetornaRegra& regra) {
  return !regra.empty() && !regra[0].IsNullOrEmpty() && regra[0].AsDouble() > 0;
}

TRetornaRegra BuscaRegraImpostoEntradaICMS(int categoria, const std::string& ufOrigem, const std::string& ufDestino,
                                           int naturezaEstabelecimento, int enquadramento, int classificacaoFiscal,
                                           TDateTime dataEntrada) {
  // Each criterion has an exact form and a general form (suffix V) that accepts only null or 0. A
  // rule naming a different nature, framing or classification therefore fits neither form and is
  // left out, instead of serving as a fallback.
  constexpr const char* N = "R.natureza_estabelecimento = :natureza_estabelecimento";
  constexpr const char* NV = "NVL(R.natureza_estabelecimento, 0) = 0";
  constexpr const char* E = "R.enquadramento_estabelecimento = :enquadramento_estabelecimento";
  constexpr const char* EV = "NVL(R.enquadramento_estabelecimento, 0) = 0";
  constexpr const char* C = "R.id_classificacao_fiscal = :id_classificacao_fiscal";
  constexpr const char* CV = "NVL(R.id_classificacao_fiscal, 0) = 0";
  const std::string n = N, nv = NV, e = E, ev = EV, c = C, cv = CV;
  // All three exact come first, then two exact, then one, then none. Among single matches the
  // order is nature, classification, framing: for nature 2 and classification 50, a rule for
  // nature 2 alone (rung 5) beats one for classification 50 alone (rung 6).
  const std::vector<std::string> degraus = {n + " AND " + e + " AND " + c,  n + " AND " + e + " AND " + cv,
                                 n + " AND " + ev + " AND " + c, nv + " AND " + e + " AND " + c,
                                 n + " AND " + ev + " AND " + cv, nv + " AND " + ev + " AND " + c,
                                 nv + " AND " + e + " AND " + cv, nv + " AND " + ev + " AND " + cv};
  // Both states are required in every rung and have no general form, so a rule with a null state
  // is not selected.
  const std::string comum = std::string(kCondicaoComum) +
                            " AND R.uf_origem = :uf_origem AND R.uf_destino = :uf_destino";
  data::Query query("Data_Base");
  // LeRegra catches only its own failures, so preparing the statement and binding need this
  // separate handler to give the same answer.
  try {
    query.SQL.SetText(MontaEscada("korva_fis.parametro_imp_ent_icms", kColunasIcms,
degraus, comum));
    query.ParamByName("sequencial_categoria_entrada").SetAsInteger(categoria);
    query.ParamByName("uf_origem").SetAsString(ufOrigem);
    query.ParamByName("uf_destino").SetAsString(ufDestino);
    query.ParamByName("natureza_estabelecimento").SetAsInteger(naturezaEstabelecimento);
    query.ParamByName("enquadramento_estabelecimento").SetAsInteger(enquadramento);
    query.ParamByName("id_classificacao_fiscal").SetAsInteger(classificacaoFiscal);
    query.ParamByName("Data_entrada").SetAsDateTime(dataEntrada);
  } catch (const Exception&) {
    return NenhumaRegra();
  }
  return LeRegra(query);
}

TRetornaRegra BuscaRegraImpostoEntradaIPI(int categoria, int classificacaoFiscal, int entidade, TDateTime dataEntrada) {
  data::Query query("Data_Base");
  try {
    // Classification with entity ranks first, then classification alone, then rules without a
    // classification. The entity is compared directly, so a null entity in a rule does not match
    // in rung 1.
    query.SQL.SetText(MontaEscada("korva_fis.parametro_imp_ent_ipi", kColunasIpi,
                                  std::vector<std::string>{
                                      "R.id_classificacao_fiscal = :id_classificacao_fiscal AND R.id_entidade = :id_entidade",
                                   "R.id_classificacao_fiscal = :id_classificacao_fiscal",
                                   "NVL(R.id_classificacao_fiscal, 0) = 0"},
                                  kCondicaoComum));
    query.ParamByName("sequencial_categoria_entrada").SetAsInteger(categoria);
    query.ParamByName("id_classificacao_fiscal").SetAsInteger(classificacaoFiscal);
    query.ParamByName("id_entidade").SetAsInteger(entidade);
    query.ParamByName("Data_entrada").SetAsDateTime(dataEntrada);
  } catch (const Exception&) {
    return NenhumaRegra();
  }
  return LeRegra(query);
}

TRetornaRegra BuscaRegraImpostoEntradaPisCofins(int categoria, int classificacaoFiscal, int enquadramento, int entidade,
                                                TDateTime dataEntrada) {
  data::Query query("Data_Base");
  try {
    // Within the same classification, framing outranks entity: a rule for framing 1 without an
    // entity (rung 2) beats one for entity 7 without a framing (rung 3). NVL makes null and 0
    // equal, so in rung 1 an item passed with framing 0 and entity 0 matches a rule that has
    // neither.
    query.SQL.SetText(MontaEscada(
        "korva_fis.parametro_imp_ent_piscofins", kColunasPisCofins,
        std::vector<std::string>{
         "R.id_classificacao_fiscal = :id_classificacao_fiscal"
         " AND NVL(R.enquadramento_estabelecimento, 0) = NVL(:enquadramento_estabelecimento, 0)"
         " AND NVL(R.id_entidade, 0) = :id_entidade",
         "R.id_classificacao_fiscal = :id_classificacao_fiscal"
         " AND NVL(R.enquadramento_estabelecimento, 0) = NVL(:enquadramento_estabelecimento, 0)"
         " AND NVL(R.id_entidade, 0) = 0",
         "R.id_classificacao_fiscal = :id_classificacao_fiscal"
         " AND NVL(R.enquadramento_estabelecimento, 0) = 0 AND R.id_entidade = :id_entidade",
         "R.id_classificacao_fiscal = :id_classificacao_fiscal", "NVL(R.id_classificacao_fiscal, 0) = 0"},
        kCondicaoComum));
    query.ParamByName("sequencial_categoria_entrada").SetAsInteger(categoria);
    query.ParamByName("id_classificacao_fiscal").SetAsInteger(classificacaoFiscal);
    query.ParamByName("enquadramento_estabelecimento").SetAsInteger(enquadramento);
    query.ParamByName("id_entidade").SetAsInteger(entidade);
    query.ParamByName("Data_entrada").SetAsDateTime(dataEntrada);
  } catch (const Exception&) {
    return NenhumaRegra();
  }
  return LeRegra(query);
}

}  // namespace korva::purchasing

/*
 * Keeps the PIS/COFINS columns of an item row in step when one field changes: two functions
 * recompute a value from its base and rate, and two look data up in korva_fis tables. Nothing is
 * shared between calls; each lookup opens its own query, and everything but the type lookup writes
 * into the row it is given. The caller passes the column names for the arithmetic, so it works on
 * whichever tax's columns are named.
 */
#include "notes/itens/pis_cofins_item.h"

#include "platform/data/query.h"

namespace korva::notes {

namespace {

constexpr const char* kSqlNaturezaReceita = R"(/*PRG# 4489*/
SELECT ID_NATUREZA_RECEITA_PIS_COFINS, DESCRICAO
  FROM korva_fis.natureza_receita_pis_cofins
 WHERE codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins
   AND codigo_natureza_receita = :codigo_natureza_receita)";

// DECODE sorts 'S' as 0 and everything else, null included, as 1; the reader takes just the first
// row, so this order decides the type.
constexpr const char* kSqlTipoPisCofins = R"(/*PRG# 4489*/
SELECT CODIGO_TIPO_TRIBUTACAO
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
 ORDER BY DECODE(OPERACAO, 'S', 0, 1))";

double Numero(const data::DataSet& item, const char* campo) {
  const data::Field& field = item.FieldByName(campo);
  return field.IsNull() ? 0 : field.AsFloat();
}

}  // namespace

int TipoTributacaoPisCofins(const std::string& situacao) {
  data::Query pisCofins;
  pisCofins.SQL.SetText(kSqlTipoPisCofins);
  pisCofins.ParamByName("CODIGO").SetAsString(situacao);
  pisCofins.Open();
  // Emptiness is tested first, so the field is read only when a row exists.
  return pisCofins.IsEmpty() || pisCofins.Fields(0).IsNull() ? 0 : pisCofins.Fields(0).AsInteger();
}

void ValorPelaBase(data::DataSet& item, const char* base, const char* aliquota, const char* valor) {
  const double b = Numero(item, base);
  const double a = Numero(item, aliquota);
  // A base of 200 at a rate of 1.65 stores 3.30. With a zero or null base or rate the value
  // already in the row stays.
  if (b > 0 && a > 0) item.FieldByName(valor).SetAsFloat(b * a / 100);
}

void ValorPelaAliquota(data::DataSet& item, const char* base, const char* aliquota, const char* valor) {
  // Written unconditionally, so clearing the rate sets the value to 0.
  item.FieldByName(valor).SetAsFloat(Numero(item, base) * Numero(item, aliquota) / 100);
}

void BuscaNaturezaReceita(data::DataSet& item) {
  const std::string codigo = item.FieldByName("CODIGO_NATUREZA_RECEITA").AsString();
  data::Query natureza;
  if (!codigo.empty()) {
    natureza.SQL.SetText(kSqlNaturezaReceita);
    natureza.ParamByName("codigo_situacao_pis_cofins").SetAsString(item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
    natureza.ParamByName("codigo_natureza_receita").SetAsString(codigo);
    natureza.Open();
  }
  // The empty code must be tested first: in that case the query was never opened.
  if (codigo.empty() || natureza.IsEmpty()) {
    for (const char* campo : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA_PC"})
      item.FieldByName(campo).SetValue(Variant::Null());
    return;
  }
  item.FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").SetValue(natureza.FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").Value());
  item.FieldByName("DESCRICAO_NATUREZA_RECEITA_PC").SetValue(natureza.FieldByName("DESCRICAO").Value());
}

}  // namespace korva::notes

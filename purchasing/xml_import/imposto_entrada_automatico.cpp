#include "purchasing/xml_import/imposto_entrada_automatico.h"

#include "platform/data/query.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlInicio = "SELECT inicio_imposto_entrada_auto FROM korva.config_korva";

}  // namespace

bool ImpostoEntradaAutomaticoAtivo() {
  data::Query query("Data_Base");
  query.SQL.SetText(kSqlInicio);
  query.AddField("INICIO_IMPOSTO_ENTRADA_AUTO", data::ftDateTime);
  query.Open();
  return !query.IsEmpty() && !query.FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO").IsNull();
}

Variant InicioImpostoEntradaAutomatico() {
  data::Query query("Data_Base");
  query.SQL.SetText(kSqlInicio);
  query.AddField("INICIO_IMPOSTO_ENTRADA_AUTO", data::ftDateTime);
  query.Open();
  if (query.IsEmpty()) return Variant::Null();
  return Variant::FromDate(query.FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO").AsDateTime());
}

}  // namespace korva::purchasing

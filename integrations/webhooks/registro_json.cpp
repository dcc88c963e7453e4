/*
 * Builds a JSON object from a data set's current row by walking its fields, without moving the
 * cursor; the field type decides how each value and each null is written.
 */
#include "integrations/webhooks/registro_json.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/data/field.h"

namespace korva::integrations {

namespace {

// Whole values lose their decimal part: 12.0 becomes 12, while 12.5 stays 12.5. The bound keeps
// the cast inside long long and below 2^53, up to which a double holds every whole number exactly.
nlohmann::ordered_json Numero(double valor) {
  if (std::trunc(valor) == valor && std::fabs(valor) < 9e15) return static_cast<long long>(valor);
  return valor;
}

nlohmann::ordered_json ValorJson(const data::Field& campo) {
  switch (campo.DataType()) {
    case data::ftInteger:
    case data::ftLargeint:
    case data::ftBoolean:
      return campo.IsNull() ? nlohmann::ordered_json(0) : Numero(campo.AsFloat());
    case data::ftFloat:
    case data::ftCurrency:
      return campo.IsNull() ? nlohmann::ordered_json(nullptr) : Numero(campo.AsFloat());
    case data::ftDate:
      return campo.IsNull() ? nlohmann::ordered_json(nullptr)
                            : nlohmann::ordered_json(FormatDateTime("yyyy-mm-dd", campo.AsDateTime()));
    case data::ftDateTime:
    case data::ftTime:
      return campo.IsNull() ? nlohmann::ordered_json(nullptr)
                            : nlohmann::ordered_json(FormatDateTime("yyyy-mm-dd hh:nn:ss", campo.AsDateTime()));
    default:
      return campo.AsString();
  }
}

}  // namespace

nlohmann::ordered_json RegistroJson(const data::DataSet& dataSet) {
  nlohmann::ordered_json registro = nlohmann::ordered_json::object();
  for (int i = 0; i < dataSet.FieldCount(); ++i) {
    const data::Field& campo = dataSet.Fields(i);
    // Members keep the field order; a repeated field name would leave one member, holding the
    // later value.
    registro[campo.FieldName()] = ValorJson(campo);
  }
  return registro;
}

}  // namespace korva::integrations

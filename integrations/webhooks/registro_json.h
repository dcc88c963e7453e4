#pragma once
// A data set's current row as a JSON object, as the webhooks API expects its documents: one
// member per field, named as the field; whole numbers as JSON numbers (a null one 0), decimals
// as JSON numbers (a null one null), texts as strings (a null one empty), dates as
// "yyyy-mm-dd hh:nn:ss" (date-only fields "yyyy-mm-dd", a null one null).
#include <nlohmann/json.hpp>

#include "platform/data/dataset.h"

namespace korva::integrations {

nlohmann::ordered_json RegistroJson(const data::DataSet& dataSet);

}  // namespace korva::integrations

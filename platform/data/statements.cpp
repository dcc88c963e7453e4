#include "platform/data/statements.h"

#include "platform/data/query.h"

namespace korva::data {

namespace {

void Prepare(Query& query, const std::string& sql, const NamedValues& values) {
  query.SQL.SetText(sql);
  for (const auto& [name, value] : values) query.ParamByName(name).SetValue(value);
}

}  // namespace

void ExecuteSql(const std::string& sql, const NamedValues& values) {
  Query query;
  Prepare(query, sql, values);
  query.ExecSQL();
}

Variant FirstValue(const std::string& sql, const NamedValues& values) {
  Query query;
  Prepare(query, sql, values);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

}  // namespace korva::data

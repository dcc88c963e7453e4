#include "frame/korva_queries.h"

#include "frame/korva_text.h"
#include "platform/base/text.h"
#include "platform/data/database.h"

namespace korva {

data::Query& AbreQuery(std::unique_ptr<data::Query>& query, const std::string& sql) {
  query = std::make_unique<data::Query>("data_base");
  query->SQL.SetText(sql);
  query->Open();
  return *query;
}

Variant ValorSQL(const std::string& sql, const ParametrosSQL& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).Value();
}

std::unique_ptr<data::Query> ConsultaSQL(const std::string& sql, const ParametrosSQL& parametros) {
  auto query = std::make_unique<data::Query>("Data_Base");
  query->SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query->ParamByName(nome).SetValue(valor);
  query->Open();
  return query;
}

int ExecutaSQL(const std::string& sql, const ParametrosSQL& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
  return static_cast<int>(query.RowsAffected());
}

void AplicaEmTransacao(data::Query& query) {
  data::Database& database = query.GetDatabase();
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    query.ApplyUpdates();
    if (propria) database.Commit();
  } catch (...) {
    if (propria && database.InTransaction()) database.Rollback();
    query.CancelUpdates();
    throw;
  }
  query.CommitUpdates();
}

void ReabreCom(data::Query& query, const ParametrosSQL& parametros) {
  query.Close();
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
}

void ReabreQuery(data::DataSet& dataSet, const std::string& /*unused*/) {
  // Rows are read anew on reopening, so the row is found again by its position, as the
  // original's bookmarks on a reopened query do.
  const int position = dataSet.RecNo();
  dataSet.Close();
  dataSet.Open();
  if (!dataSet.IsEmpty() && position > 0 && position <= dataSet.RecordCount()) dataSet.SetRecNo(position);
}

bool RegistroAlterado(const data::DataSet* dataSet, const std::string& ignorado) {
  if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty()) return false;
  const data::DataSetState state = dataSet->State();
  for (int i = 0; i < dataSet->FieldCount(); ++i) {
    const data::Field& field = dataSet->Fields(i);
    if (!ignorado.empty() && SameText(field.FieldName(), ignorado)) continue;
    if (field.DataType() == data::ftBlob || field.DataType() == data::ftMemo) {
      if (field.Modified()) return true;
    } else if (state == data::dsEdit) {
      if (VarToStr(field.Value()) != VarToStr(field.OldValue())) return true;
    } else if (state == data::dsInsert) {
      if (!field.IsNull()) return true;
    }
  }
  return false;
}

void TrocaTextoSQL(data::Query& query, const std::string& oldText, const std::string& newText) {
  // The lines are replaced together: the statement's parameters are read again once, not once a
  // line (a statement of hundreds of lines would be read as many times).
  std::vector<std::string> linhas;
  linhas.reserve(query.SQL.Count());
  for (int i = 0; i < query.SQL.Count(); ++i) linhas.push_back(SubstituiTexto(query.SQL[i], oldText, newText));
  query.SQL.Assign(linhas);
}

std::string AtivaBlocoSQLTexto(const std::string& text, const std::vector<std::string>& names, bool ativar) {
  std::string result = text;
  for (const std::string& name : names) {
    const std::string inactiveStart = "/*" + name + "(R)", inactiveEnd = name + "(R)*/";
    const std::string activeStart = "/*" + name + "(I)*/", activeEnd = "/*" + name + "(F)*/";
    const std::string& findStart = ativar ? inactiveStart : activeStart;
    const std::string& findEnd = ativar ? inactiveEnd : activeEnd;
    const std::string& newStart = ativar ? activeStart : inactiveStart;
    const std::string& newEnd = ativar ? activeEnd : inactiveEnd;
    // Each block is rewritten once; the search goes on after it, so the loop always ends, also
    // on a text whose end marker stands before its start marker.
    size_t from = 0;
    while (true) {
      size_t start = result.find(findStart, from);
      if (start == std::string::npos) break;
      size_t end = result.find(findEnd, start + findStart.size());
      if (end == std::string::npos) break;
      size_t blockEnd = end + findEnd.size();
      std::string block = result.substr(start, blockEnd - start);
      block = SubstituiTexto(block, findStart, newStart);
      block = SubstituiTexto(block, findEnd, newEnd);
      block = ativar ? SubstituiTexto(block, "::", ":") : SubstituiTexto(block, ":", "::");
      result = result.substr(0, start) + block + result.substr(blockEnd);
      from = start + block.size();
    }
  }
  return result;
}

void AtivaBlocoSQL(data::Query& query, const std::vector<std::string>& names, bool ativar) {
  query.SQL.SetText(AtivaBlocoSQLTexto(query.SQL.Text(), names, ativar));
}

}  // namespace korva

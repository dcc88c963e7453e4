#include "platform/data/update_sql.h"

#include "platform/base/exceptions.h"
#include "platform/data/creation_watch.h"
#include "platform/data/database.h"
#include "platform/data/names.h"
#include "platform/data/query.h"
#include "platform/sql/connection.h"

namespace korva::data {

UpdateSql::UpdateSql() { CreationWatch::Created(this); }

UpdateSql::~UpdateSql() {
  CreationWatch::Destroyed(this);
  if (dataSet_) dataSet_->updateObject_ = nullptr;
}

SqlLines& UpdateSql::SQL(UpdateKind kind) {
  switch (kind) {
    case ukModify: return ModifySQL;
    case ukInsert: return InsertSQL;
    case ukDelete: break;
  }
  return DeleteSQL;
}

int64_t UpdateSql::Apply(UpdateKind kind) {
  if (!dataSet_) throw EDatabaseError((Name.empty() ? std::string("Update object") : Name) + ": no data set to write for");
  std::string text = SQL(kind).Text();
  if (IsEmptyStatement(text)) return 0;
  std::unique_ptr<sql::Statement> statement = dataSet_->GetDatabase().Connection().Prepare(text);
  const std::vector<std::string>& names = statement->ParamNames();
  for (size_t i = 0; i < names.size(); ++i) {
    bool old = names[i].size() > 4 && SameName(std::string_view(names[i]).substr(0, 4), "OLD_");
    std::string fieldName = old ? names[i].substr(4) : names[i];
    Field& field = dataSet_->FieldByName(fieldName);
    statement->Bind(i, old ? field.OldValue() : field.NewValue());
  }
  statement->Execute();
  int64_t rows = statement->RowsAffected();
  if (!statement->IsBlock() && rows != 1) throw EDatabaseError(kRegistroAlteradoPorOutroUsuario);
  return rows;
}

bool IsEmptyStatement(const std::string& sql) {
  size_t i = 0, n = sql.size();
  while (i < n) {
    char c = sql[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
      ++i;
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      size_t eol = sql.find('\n', i);
      i = eol == std::string::npos ? n : eol + 1;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      size_t close = sql.find("*/", i + 2);
      i = close == std::string::npos ? n : close + 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace korva::data

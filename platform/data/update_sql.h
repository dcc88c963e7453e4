#pragma once
// The statements that write a query's rows back, after the original's TUpdateSQL. Parameters
// named like a field take the row's new value, OLD_<field> the value as read. A statement that
// is empty or holds only comments writes nothing: the row stays in memory only.
#include <string>

#include "platform/data/sql_lines.h"

namespace korva::data {

class Query;
enum class UpdateKind { ukModify, ukInsert, ukDelete };
using enum UpdateKind;

class UpdateSql {
 public:
  UpdateSql();
  ~UpdateSql();
  UpdateSql(const UpdateSql&) = delete;
  UpdateSql& operator=(const UpdateSql&) = delete;

  std::string Name;
  // May be replaced at run time; the next write uses the current text.
  SqlLines ModifySQL;
  SqlLines InsertSQL;
  SqlLines DeleteSQL;
  SqlLines& SQL(UpdateKind kind);

  // Runs the statement of `kind` for the data set's row being written (inside ApplyUpdates or
  // a Post), with :FIELD and :OLD_FIELD bound from it. Returns the rows the statement
  // affected, 0 when the statement is empty. A parameter naming no field raises, and so does
  // a plain DML statement that does not write exactly one row (kRegistroAlteradoPorOutroUsuario):
  // the row was changed or removed by someone else since it was read.
  int64_t Apply(UpdateKind kind);

  // The query this object writes for (set by Query::SetUpdateObject).
  Query* GetDataSet() const { return dataSet_; }

 private:
  friend class Query;
  Query* dataSet_ = nullptr;
};

// What the clerk reads when a row could not be written as it was read: another clerk changed or
// removed it meanwhile, or the data set's own update handler refused it.
inline constexpr const char* kRegistroAlteradoPorOutroUsuario =
    "O registro foi alterado ou excluído por outro usuário desde que foi lido: nada foi gravado. Feche e abra "
    "novamente.";

// True when the text holds nothing but blanks and comments.
bool IsEmptyStatement(const std::string& sql);

}  // namespace korva::data

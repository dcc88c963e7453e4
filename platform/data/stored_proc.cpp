#include "platform/data/stored_proc.h"

#include "platform/base/exceptions.h"
#include "platform/data/creation_watch.h"
#include "platform/data/database.h"
#include "platform/sql/connection.h"

namespace korva::data {

namespace {

bool IsOutput(ParamType type) { return type == ptOutput || type == ptInputOutput || type == ptResult; }

}  // namespace

StoredProc::StoredProc(std::string databaseName) : DatabaseName(std::move(databaseName)) {
  CreationWatch::Created(this);
}

StoredProc::~StoredProc() { CreationWatch::Destroyed(this); }

std::string StoredProc::CallText() const {
  std::string call = "BEGIN ";
  std::string arguments;
  for (const auto& param : params_) {
    if (param->GetParamType() == ptResult) {
      call += ":" + param->Name() + " := ";
      continue;
    }
    if (!arguments.empty()) arguments += ", ";
    arguments += ":" + param->Name();
  }
  call += StoredProcName;
  if (!arguments.empty()) call += "(" + arguments + ")";
  return call + "; END;";
}

void StoredProc::ExecProc() {
  if (StoredProcName.empty()) throw EDatabaseError((Name.empty() ? std::string("StoredProc") : Name) + ": no procedure name");
  Database& database = database_ ? *database_ : DatabaseByName(DatabaseName);
  std::unique_ptr<sql::Statement> statement = database.Connection().Prepare(CallText());
  for (const auto& param : params_) {
    ParamType type = param->GetParamType();
    bool outOnly = type == ptOutput || type == ptResult;
    statement->Bind(param->Name(), outOnly ? Variant::Null() : param->BindValue());
    if (IsOutput(type))
      statement->SetDirection(param->Name(), type == ptInputOutput ? sql::ParamDirection::InOut : sql::ParamDirection::Out);
  }
  statement->Execute();
  for (const auto& param : params_)
    if (IsOutput(param->GetParamType())) param->StoreResult(statement->ParamValue(param->Name()));
}

}  // namespace korva::data

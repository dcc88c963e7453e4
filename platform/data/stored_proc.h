#pragma once
// A stored procedure or function of the server, after the original's TStoredProc: its name
// ("KORVA.PKG_KORVA.SET_EMPRESA"), parameters declared in call order with their directions,
// ExecProc, and the OUT values read back through the parameters.
#include <string>
#include <string_view>

#include "platform/data/params.h"

namespace korva::data {

class Database;

class StoredProc {
 public:
  explicit StoredProc(std::string databaseName = "Data_Base");
  ~StoredProc();
  StoredProc(const StoredProc&) = delete;
  StoredProc& operator=(const StoredProc&) = delete;

  std::string Name;
  std::string DatabaseName;
  void SetDatabase(Database* database) { database_ = database; }
  std::string StoredProcName;

  // Declared in the order of the procedure's arguments: ptInput, ptOutput, ptInputOutput; a
  // ptResult parameter makes the call a function call whose value it receives.
  Params& GetParams() { return params_; }
  Param& ParamByName(std::string_view name) { return params_.ParamByName(name); }
  Param& CreateParam(FieldType dataType, const std::string& name, ParamType paramType) {
    return params_.CreateParam(dataType, name, paramType);
  }

  // Calls the procedure as a PL/SQL block; OUT and IN OUT parameters receive their values.
  void ExecProc();
  // The block ExecProc runs ("BEGIN NAME(:A, :B); END;").
  std::string CallText() const;

 private:
  Database* database_ = nullptr;
  korva::data::Params params_;
};

}  // namespace korva::data

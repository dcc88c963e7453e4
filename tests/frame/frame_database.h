#pragma once
// A database file built from the server's schema files, with the session "Data_Base" open on it
// (unless another name is given), for the tests of the module frame.
#include <memory>
#include <string>

#include "platform/base/variant.h"
#include "platform/data/database.h"
#include "support/temp_dir.h"

namespace korva::test {

class FrameDatabase {
 public:
  explicit FrameDatabase(bool withDemo = false, const std::string& databaseName = "Data_Base");
  ~FrameDatabase();

  const std::string& Path() const { return path_; }
  data::Database& Database() { return *database_; }
  int64_t Execute(const std::string& sql);
  Variant Scalar(const std::string& sql);
  // The database login name the session reports (USER).
  void SetSessionUser(const std::string& user);

 private:
  TempDir dir_;
  std::string path_;
  std::unique_ptr<data::Database> database_;
};

}  // namespace korva::test

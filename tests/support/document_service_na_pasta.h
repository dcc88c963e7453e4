#pragma once
// A document service stand-in keeping its files in a folder of the test's own, and the posts
// the manager makes to it: a test starts it again on the same folder to see what it knows after
// a restart, and reads the files it kept there.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/edoc/document_service.h"
#include "support/temp_dir.h"

namespace korva::test {

// The session cookie of the demo's operator at the manager.
inline constexpr const char* kCookieDoOperador =
    "ManagerAPIWeb=cnpj=12345678000195&grupo=Grupo1&usuario=operador&senha=segredo;";

class DocumentServiceNaPasta : public testing::Test {
 protected:
  DocumentServiceNaPasta() { Inicia(); }

  // Starts the service (again) on the folder.
  void Inicia();
  // The body of the answer to a form the manager posts, logged in as the demo's operator.
  std::string Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& campos);
  // The names of the folder's files ending so.
  std::vector<std::string> Arquivos(const std::string& fim) const;
  // A file of the folder; "" when there is none.
  std::string Arquivo(const std::string& nome) const;

  TempDir pasta_;
  std::unique_ptr<services::DocumentService> service_;
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace korva::test

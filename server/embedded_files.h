#pragma once
// The server's SQL files as the build found them (server/schema/*.sql, server/demo/*.sql), carried
// inside the programs so that a database can be created from any folder. The source defining
// them is generated at build time (cmake/EmbedServerFiles.cmake).
#include <string_view>
#include <vector>

namespace korva::server {

struct EmbeddedFile {
  std::string_view path;  // "schema/korva_ven.sql", "demo/korva.sql"
  std::string_view text;
};

// In path order.
const std::vector<EmbeddedFile>& EmbeddedServerFiles();

}  // namespace korva::server

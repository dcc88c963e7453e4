#pragma once
// The folder of the XML store's stand-in holding the demo's received notes as they come with the
// project (scripts/servicos-notas), the meat packer's NF-e among them.
#include <filesystem>

#include "support/test_paths.h"

namespace korva::test {

// Copies the demo's notes into the stand-in's folder `pasta` (its "notas" folder, made when
// missing).
inline void CopiaNotasDoDemo(const std::filesystem::path& pasta) {
  std::filesystem::create_directories(pasta / "notas");
  for (const auto& nota : std::filesystem::directory_iterator(SourceDir() + "/scripts/servicos-notas"))
    std::filesystem::copy_file(nota.path(), pasta / "notas" / nota.path().filename());
}

}  // namespace korva::test

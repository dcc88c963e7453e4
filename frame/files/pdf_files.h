#pragma once
// Merging PDF files into one, and checking that a shared library can be loaded.
#include <string>

#include "platform/base/string_list.h"

namespace korva {

// Merges the files of `arquivos` in list order into the temporary folder + `nome` and returns
// that path. `nome` must be a plain file name. A file that cannot be read raises to the caller.
std::string JuntaPDFs(const StringList& arquivos, const std::string& nome);

// True when the library can be loaded (it is unloaded again at once).
bool DLLCarregavel(const std::string& biblioteca);

}  // namespace korva

#pragma once
// Opening and printing a produced file with the program the desktop associates with it.
#include <string>

namespace korva {

// When the file exists, asks the shell to open it; returns whether the file existed. A shell
// that cannot start its program is not reported: the caller only learns about the file.
bool AbreArquivo(const std::string& path);
// When the file exists, asks the shell to print it on the default printer; returns whether the
// file existed.
bool ImprimeArquivo(const std::string& path);

}  // namespace korva

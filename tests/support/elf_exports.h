#pragma once
// The names of the functions a shared library file exports, read from its dynamic symbol table
// (what the host's loader can resolve), so a test can compare a library's whole export list
// with the list the host relies on.
#include <set>
#include <string>

namespace korva::test {

// Defined, globally visible function symbols of the ELF file's .dynsym; throws std::runtime_error
// when the file cannot be read as a 64-bit ELF shared object.
std::set<std::string> ExportedFunctions(const std::string& path);

}  // namespace korva::test

#pragma once
// Where the tests find the source tree and the built artefacts.
#include <string>

namespace korva::test {

inline std::string SourceDir() { return KORVA_SOURCE_DIR; }
inline std::string BinaryDir() { return KORVA_BINARY_DIR; }
inline std::string FaturelLibrary() { return BinaryDir() + "/exports/libfaturel.so"; }
inline std::string NotarelLibrary() { return BinaryDir() + "/exports/libnotarel.so"; }
inline std::string HostProgram() { return BinaryDir() + "/host/korva-host"; }

}  // namespace korva::test

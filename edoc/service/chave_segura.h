#pragma once
// An access key as it goes into a request address or a file name: digits only, so that data can
// change neither the request nor the path.
#include <string>

namespace korva::edoc {

// The trimmed key; raises "Chave de acesso inválida: " + the text for an empty key or one with
// anything but digits.
std::string ChaveSegura(const std::string& chave);

}  // namespace korva::edoc

#pragma once
// The technical responsible's security code (CSRT) and the hash an NF-e carries with it.
//
// The code is a secret: it is stored scrambled in korva_nfe.parametros_emissao.csrt_resp_tecnico
// (never in clear), unscrambled only to compute a note's hash, and never logged or shown.
#include <string>
#include <string_view>

namespace korva::edoc {

// The stored form of a code (for whoever configures it).
std::string codificarCSRT(std::string_view csrt);
// The code from its stored form; "" for an empty stored value.
std::string decodificarCSRT(std::string_view armazenado);

// SHA-1 over the code followed by the 44-digit access key, the 20-byte digest in standard
// Base64 with padding (28 characters).
std::string hashCSRT(std::string_view csrt, std::string_view chaveAcesso);

}  // namespace korva::edoc

#include "edoc/tx2/csrt.h"

#include "frame/utils/digest.h"
#include "frame/utils/text_scrambler.h"
#include "platform/net/base64.h"

namespace korva::edoc {
namespace {

constexpr std::string_view kChaveCSRT = "korva_nfe.csrt_resp_tecnico";

}  // namespace

std::string codificarCSRT(std::string_view csrt) { return CodificaTexto("E", csrt, kChaveCSRT); }

std::string decodificarCSRT(std::string_view armazenado) {
  if (armazenado.empty()) return "";
  return CodificaTexto("D", armazenado, kChaveCSRT);
}

std::string hashCSRT(std::string_view csrt, std::string_view chaveAcesso) {
  TSHA1Digest digest{};
  SHA1Texto(std::string(csrt) + std::string(chaveAcesso), digest);
  return net::Base64Encode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

}  // namespace korva::edoc

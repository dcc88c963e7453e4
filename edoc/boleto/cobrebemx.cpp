#include "edoc/boleto/cobrebemx.h"

#include <cstdlib>

#include "platform/base/exceptions.h"

namespace korva::edoc {
namespace {

std::string Ambiente(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor == nullptr ? "" : valor;
}

}  // namespace

FabricaCobreBemX& CriaCobreBemX() {
  static FabricaCobreBemX fabrica = []() -> std::unique_ptr<ICobreBemX> {
    throw Exception(
        "Não foi possível criar o objeto \"CobreBemX.ContaCorrente\": o componente de boletos CobreBemX não está "
        "disponível nesta plataforma.");
  };
  return fabrica;
}

TPadroesEmailCobreBemX PadroesEmailCobreBemX() {
  return {Ambiente("KORVA_COBREBEMX_SMTP_USUARIO"), Ambiente("KORVA_COBREBEMX_SMTP_SENHA"),
          Ambiente("KORVA_COBREBEMX_URL_IMAGENS"), Ambiente("KORVA_COBREBEMX_URL_LOGOTIPO")};
}

}  // namespace korva::edoc

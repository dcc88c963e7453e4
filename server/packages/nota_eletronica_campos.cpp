#include "server/packages/nota_eletronica_campos.h"

#include "server/packages/nota_eletronica_participantes.h"

namespace korva::server {

std::string SituacaoTributariaNFe(const Variant& valor, size_t digitos) {
  std::string texto = SoDigitos(valor.IsNullOrEmpty() ? std::string() : valor.AsString());
  if (texto.empty()) return {};
  while (texto.size() < digitos) texto = "0" + texto;
  return texto;
}

Variant ModalidadeFreteNFe(const Variant& tipoFrete) {
  const std::string tipo = tipoFrete.IsNullOrEmpty() ? std::string() : tipoFrete.AsString();
  if (tipo == "C") return Variant(0);
  if (tipo == "F") return Variant(1);
  if (tipo.size() == 1 && tipo[0] >= '0' && tipo[0] <= '9') return Variant(tipo[0] - '0');
  return Variant(9);
}

}  // namespace korva::server

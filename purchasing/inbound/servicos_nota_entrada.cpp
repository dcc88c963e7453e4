#include "purchasing/inbound/servicos_nota_entrada.h"

namespace korva::purchasing {

TServicosNotaEntrada& ServicosNotaEntrada() {
  static TServicosNotaEntrada servicos;
  return servicos;
}

}  // namespace korva::purchasing

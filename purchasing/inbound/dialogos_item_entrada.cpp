/*
 * Hands every caller the same registry, built on the first call.
 */
#include "purchasing/inbound/dialogos_item_entrada.h"

namespace korva::purchasing {

DialogosItemEntrada& DialogosDoItemEntrada() {
  static DialogosItemEntrada dialogos;
  return dialogos;
}

}  // namespace korva::purchasing

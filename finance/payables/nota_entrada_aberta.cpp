/*
 * Holds the pointer to the open inbound-invoice detail, initially null.
 */
#include "finance/payables/nota_entrada_aberta.h"

namespace korva::finance {

NotaEntradaDetalhe* F_Nota_Entrada_Detalhe_Novo = nullptr;

}  // namespace korva::finance

#pragma once
// Whether an order category may be used.
namespace korva {

// True for 0 (no category) or a category whose ATIVA is not 0. A deactivated category shows
// "Atenção! Esta categoria está desativada!" (error icon), an unknown one "Categoria não
// cadastrada!" (warning icon), both captioned "Atenção", and gives False.
bool CategoriaPedidoAtiva(double sequencialCategoriaPedido);

}  // namespace korva

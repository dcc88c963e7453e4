#pragma once
// A goods return finished through the wizard, as the goods-return screen asks for it: the host
// writes its open return (korva_ven.devolucao_aberta and the returned products in
// korva_ven.temp_item_pedido), lists its id in IN-list kClausulaDevolucaoAberta of its session and
// calls the library. Everything the wizard's steps write is one transaction: committed when the
// wizard concludes, undone when it is cancelled or closed; the outcome is written back to the
// host's row either way.
namespace korva::sales {

constexpr int kClausulaDevolucaoAberta = 22;

// Runs the wizard on the open return `id`.
void ExecutaDevolucaoMercadoria(double id);
// Runs it on the return the host listed in IN-list kClausulaDevolucaoAberta.
void ExecutaDevolucaoMercadoriaListada();

}  // namespace korva::sales

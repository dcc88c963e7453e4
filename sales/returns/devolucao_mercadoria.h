#pragma once
// A goods return finished through the wizard, as the goods-return screen asks for it: the host
// writes its open return (korva_ven.devolucao_aberta and the returned products in
// korva_ven.temp_item_pedido), lists its id in IN-list kClausulaDevolucaoAberta of its session and
// calls the library.
//
// No transaction is held while the wizard is open: the run takes the return for itself
// (korva_ven.devolucao_aberta_execucao), each step commits what it writes in a short transaction
// that records it as a piece of the return (finance/returns/pecas_devolucao.h), "&Concluir" checks
// the pieces under the lock and keeps them, and a return not concluded has its pieces undone. A
// run that was killed leaves its claim and pieces: the next opening of that return lists them and,
// on the clerk's word, undoes them and starts again. The outcome is written back to the host's row.
#include <string>

namespace korva::finance {
struct DevolucaoAberta;
}

namespace korva::sales {

constexpr int kClausulaDevolucaoAberta = 22;

// Runs the wizard on the open return `id`.
void ExecutaDevolucaoMercadoria(double id);
// Runs it on the return the host listed in IN-list kClausulaDevolucaoAberta.
void ExecutaDevolucaoMercadoriaListada();

// "&Concluir": in one short transaction, the run's claim and pieces checked under the lock, the
// pieces kept and the return written concluded. False, the clerk told why, when it cannot be;
// nothing is written then. A wizard shown without a run (no claim) concludes at once.
bool ConcluiDevolucao(finance::DevolucaoAberta& devolucao);
// A return not concluded: in one short transaction, the run's pieces undone, last first, and its
// claim given back. False, the clerk told which piece another clerk changed, when one is refused:
// nothing is undone then, and the pieces stay recorded for the next opening.
bool DesfazDevolucao(finance::DevolucaoAberta& devolucao);

}  // namespace korva::sales

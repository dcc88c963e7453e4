#pragma once
// What the goods-return wizard does with the pieces its run wrote (finance/returns/pecas_devolucao.h)
// when the return ends: checks them under the lock before "&Concluir" keeps them, and undoes them,
// last first, when the return is not concluded. Both run inside the caller's short transaction;
// a refusal raises an Exception with the Portuguese message naming the piece, and the caller rolls
// back whatever else that transaction did.
#include <string>
#include <vector>

#include "finance/returns/pecas_devolucao.h"

namespace korva::finance {
struct DevolucaoAberta;
}

namespace korva::sales {

// Undoes the pieces, last first. A piece already gone has nothing left to undo; a piece another
// clerk changed since the run left it (a payable paid, an order invoiced, an instruction given after
// the return's) is refused: "Não foi possível desfazer …".
void DesfazPecasDevolucao(const std::vector<finance::PecaDevolucao>& pecas);

// Before the return is concluded: every piece is still there, and, when the return booked its
// products on the returned order, none of them came back beyond what was invoiced.
void VerificaPecasDevolucao(const finance::DevolucaoAberta& devolucao,
                            const std::vector<finance::PecaDevolucao>& pecas);

// The refusal of the first returned product whose quantity (summed over its rows) is more than the
// returned order may take back: what was invoiced less what returns booked; `aindaNaoLancada` when
// this return's own products are not booked yet, else its booking is left out of what was booked.
// Empty when every product fits.
std::string DevolucaoAlemDoFaturado(const finance::DevolucaoAberta& devolucao, bool aindaNaoLancada);

// The pieces as the clerk reads them, one a line.
std::string ListaPecasDevolucao(const std::vector<finance::PecaDevolucao>& pecas);

}  // namespace korva::sales

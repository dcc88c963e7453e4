#pragma once
// What cancelling a settled receipt removes, by its kind, inside the caller's transaction: the
// receipt screen's "Cancelar Baixa" and the goods-return wizard undoing the write-offs of a return
// not concluded. The receivables it settled are reopened by the database side.
#include "platform/base/variant.h"

namespace korva::finance {

// An invoice receipt (korva_fin.recebimento_fatura).
void CancelaBaixaFatura(const Variant& sequencialRecebimentoFatura);
// A bank movement with every title it received.
void CancelaBaixaMovimento(const Variant& sequencialMovimentoBancario);
// A post-dated cheque with its links and the cheque receipts linked to it.
void CancelaBaixaCheque(const Variant& sequencialChequePre);
// A conversion with its items (the converted titles reopen, the created ones go).
void CancelaBaixaConversao(const Variant& sequencialConversao);

}  // namespace korva::finance

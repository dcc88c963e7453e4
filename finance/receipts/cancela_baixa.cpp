/*
 * Deletes the records of a settled receipt by bound key, with one function for each kind of
 * receipt. Nothing here commits, and a key that matches no row makes the plain deletes do nothing
 * without an error.
 */
#include "finance/receipts/cancela_baixa.h"

#include "frame/korva_queries.h"

namespace korva::finance {

void CancelaBaixaFatura(const Variant& sequencialRecebimentoFatura) {
  ExecutaSQL("delete from korva_fin.recebimento_fatura where sequencial_recebimento_fatura = :chave",
             {{"chave", sequencialRecebimentoFatura}});
}

void CancelaBaixaMovimento(const Variant& sequencialMovimentoBancario) {
  // The title receipts carry the movement's key and so go first; in the reverse order they would
  // refer to a deleted movement. If the second delete fails, this one stays pending until the
  // caller rolls back.
  ExecutaSQL("delete from korva_fin.recebimento_titulo where sequencial_movimento_bancario = :movimento",
             {{"movimento", sequencialMovimentoBancario}});
  ExecutaSQL("delete from korva_fin.movimento_bancario where sequencial_movimento_bancario = :movimento",
             {{"movimento", sequencialMovimentoBancario}});
}

void CancelaBaixaCheque(const Variant& sequencialChequePre) {
  ExecutaSQL("BEGIN korva_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre); END;",
             {{"sequencial_cheque_pre", sequencialChequePre}});
}

void CancelaBaixaConversao(const Variant& sequencialConversao) {
  // One block for both deletes, items before their conversion: Oracle undoes the whole block if
  // either fails.
  ExecutaSQL("BEGIN\n"
             "  DELETE FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = :conversao;\n"
             "  DELETE FROM korva_fin.conversao_titulo_receber WHERE sequencial_conversao = :conversao;\n"
             "END;",
             {{"conversao", sequencialConversao}});
}

}  // namespace korva::finance

#pragma once
// Whether a receivable (alias T of korva_fin.titulo_receber) has been received, in whole or in
// part: written off, something received, or any receipt row (cash, bank movement or cheque) that
// names it. Such a receivable is never deleted nor replaced by what voids a note's receivables
// (the undo of an invoicing, a manual note's new total): its receipt would be left for a
// receivable that no longer exists. The screens that refuse it beforehand read the same
// condition.
#include <string>

namespace korva::server {

inline constexpr const char* kTituloReceberRecebido =
    "(T.DATA_BAIXA IS NOT NULL OR NVL(T.VALOR_RECEBIDO, 0) <> 0"
    " OR EXISTS (SELECT 1 FROM korva_fin.RECEBIMENTO_FATURA RF WHERE RF.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
    " OR EXISTS (SELECT 1 FROM korva_fin.RECEBIMENTO_TITULO RT WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
    " OR EXISTS (SELECT 1 FROM korva_fin.RECEBIMENTO_TITULO_CHEQUE RC"
    " WHERE RC.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))";

// The first received receivable (its number, then its key when it has none) among those related
// to the notes whose keys `notas` selects (a subquery), in number order; no row when none is.
inline std::string SqlPrimeiroTituloRecebido(const std::string& notas) {
  return std::string("SELECT NVL(T.NUMERO_TITULO, TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER)) FROM korva_fin.TITULO_RECEBER T "
                     "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM "
                     "korva_fin.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA IN (") +
         notas + ")) AND " + kTituloReceberRecebido + " ORDER BY 1";
}

// What the undo of an invoicing answers about such a receivable.
inline std::string MensagemTituloRecebido(const std::string& titulo) {
  return "O título a receber " + titulo +
         " já possui recebimento: estorne o recebimento antes de desfazer o faturamento.";
}

}  // namespace korva::server

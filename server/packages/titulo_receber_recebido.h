#pragma once
// Whether a receivable (alias T of korva_fin.titulo_receber) has been received, in whole or in
// part: written off, something received, or any receipt row (cash, bank movement or cheque) that
// names it. Such a receivable is never deleted nor replaced by what voids or deletes receivables
// (the undo of an invoicing or of a CT-e's, a note deleted with its receivables, a manual note's
// new total, the receivables list's and the editors' delete): its receipt would be left for a
// receivable that no longer exists. Every such write reads the condition inside its own
// transaction, under the write lock; the screens that refuse it beforehand read the same
// condition.
#include <string>

namespace korva::server {

inline constexpr const char* kTituloReceberRecebido =
    "(T.DATA_BAIXA IS NOT NULL OR NVL(T.VALOR_RECEBIDO, 0) <> 0"
    " OR EXISTS (SELECT 1 FROM korva_fin.RECEBIMENTO_FATURA RF WHERE RF.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
    " OR EXISTS (SELECT 1 FROM korva_fin.RECEBIMENTO_TITULO RT WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
    " OR EXISTS (SELECT 1 FROM korva_fin.RECEBIMENTO_TITULO_CHEQUE RC"
    " WHERE RC.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))";

// How a receivable is named to the clerk: its number, its key when it has none.
inline constexpr const char* kNomeTituloReceber = "NVL(T.NUMERO_TITULO, TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER))";

// The first received receivable (its name) among those whose keys `titulos` selects (a subquery,
// or a bind), in name order; no row when none is.
inline std::string SqlPrimeiroRecebidoEntre(const std::string& titulos) {
  return std::string("SELECT ") + kNomeTituloReceber + " FROM korva_fin.TITULO_RECEBER T "
         "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (" + titulos + ") AND " + kTituloReceberRecebido + " ORDER BY 1";
}

// The same among the receivables related to the notes whose keys `notas` selects.
inline std::string SqlPrimeiroTituloRecebido(const std::string& notas) {
  return SqlPrimeiroRecebidoEntre("SELECT R.SEQUENCIAL_TITULO_RECEBER FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER R "
                                  "WHERE R.SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")");
}

// What the undo of an invoicing answers about such a receivable.
inline std::string MensagemTituloRecebido(const std::string& titulo) {
  return "O título a receber " + titulo +
         " já possui recebimento: estorne o recebimento antes de desfazer o faturamento.";
}

// What the delete of such a receivable answers.
inline std::string MensagemExclusaoTituloRecebido(const std::string& titulo) {
  return "O título a receber " + titulo + " já possui recebimento: estorne o recebimento antes de excluí-lo.";
}

// What the delete of a note with such a receivable answers.
inline std::string MensagemExclusaoNotaTituloRecebido(const std::string& titulo) {
  return "A nota não pode ser excluída, pois o título " + titulo + " desta Nota já possui recebimento";
}

// A block that deletes the receivable whose key the bind `chave` holds unless it has been
// received, then runs `depois` (one statement, empty for none) and, when `confirma`, commits. The
// delete itself asks, so that no receipt comes between a look and the delete; a received
// receivable stays and the block raises ORA-20001 with MensagemExclusaoTituloRecebido. A key of
// no receivable deletes nothing and goes on.
inline std::string SqlExcluiTituloNaoRecebido(const std::string& chave, const std::string& depois = "",
                                              bool confirma = false) {
  return std::string("BEGIN\n"
                     "  DELETE FROM korva_fin.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = ") + chave +
         " AND NOT " + kTituloReceberRecebido + ";\n"
         "  IF SQL%ROWCOUNT = 0 THEN\n"
         "    FOR R IN (SELECT " + kNomeTituloReceber + " TITULO FROM korva_fin.TITULO_RECEBER T "
         "WHERE T.SEQUENCIAL_TITULO_RECEBER = " + chave + ") LOOP\n"
         "      RAISE_APPLICATION_ERROR(-20001, '" + MensagemExclusaoTituloRecebido("' || R.TITULO || '") + "');\n"
         "    END LOOP;\n"
         "  END IF;\n" +
         (depois.empty() ? std::string() : "  " + depois + ";\n") + (confirma ? "  COMMIT;\n" : "") + "END;";
}

}  // namespace korva::server

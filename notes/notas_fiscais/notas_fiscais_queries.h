#pragma once
// The statements of the issued-notes list and of its change history.
#include <string>

namespace korva::notes {

// The companies the user may see: CODIGO_EMPRESA, RAZAO_SOCIAL ("(01) Name", what the combo
// shows), UF, CIDADE ("City - UF") and NOME_EMPRESA, ordered by the shown name.
extern const char* const kSqlEmpresa;

// The notes of one company and period (:EMPRESA, :DATA_INICIAL, :DATA_FINAL) whose situation is
// among the letters of IN-list 0: sales and manual notes, then returns, wrapped so that the
// criteria filter and the title sort add their lines after the markers; newest first.
std::string SqlNotasFiscais();

// Writes one edited list row back to korva_mat.nota_saida, keyed by the old note key.
std::string SqlModificaNotaFiscal();

// Whether a note has a change history (:SEQUENCIAL_NOTA_SAIDA).
extern const char* const kSqlExisteHistorico;

// The change history of one note (:SEQUENCIAL_NOTA_SAIDA), texts cut to 255 characters.
extern const char* const kSqlHistorico;

}  // namespace korva::notes

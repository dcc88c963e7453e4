#pragma once
// The statements of the receivables list and of its receivable record: the companies of the
// company box, the receivables query with its optional search blocks, its insert, update and
// delete statements, and the blocks that link receivables to their notes.
#include <string>

namespace korva::finance {

// The companies the user may use plus the row (0, "<Todas>").
extern const char* const kSqlEmpresaTitulosReceber;

// The receivables. Optional blocks CRITERIO-00 … CRITERIO-17 (search fields, the comparison
// written "==" until the search puts its operator in), CRITERIO-A … CRITERIO-F, CRITERIO-U and
// CRITERIO-E, all written inactive; the text ends with the sort marker.
extern const char* const kSqlTituloReceber;
extern const char* const kSqlInsereTituloReceber;
extern const char* const kSqlAlteraTituloReceber;
// The delete of the receivable :OLD_CHAVE, refused (ORA-20001, naming it) once it has a receipt.
extern const std::string kSqlExcluiTituloReceber;

// Links receivable :TITULO to note :NOTA and order :PEDIDO (null for none), creating the link
// when the receivable has none for that note.
extern const char* const kSqlVinculaNota;
// The same for every receivable of IN-list key 33, with no order.
extern const char* const kSqlVinculaNotaClausula;

// The supplier advance that receivable :CHAVE refunds, with its paid and refunded totals.
extern const char* const kSqlAdiantamentoTitulo;
// The species of a code, the greatest species code, the company's index.
extern const char* const kSqlEspeciePorCodigo;
extern const char* const kSqlMaiorEspecie;

}  // namespace korva::finance

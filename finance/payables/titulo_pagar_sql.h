#pragma once
// The statements of the payables list: the payables query with its optional filter blocks, its
// insert, update and delete statements, and the small look-ups of the list and of the record.
namespace korva::finance {

// The payables a user may see, with their computed columns. Optional blocks (all written
// inactive here; the list switches them before each opening):
//   CRITERIO-A open, -B not yet due, -C overdue, -D paid, -F not yet due or paid, -U created by
//   :USUARIO, -U2 species allowed to :USUARIO, -E company :EMPRESA, -R open with a pending
//   electronic-payment return, -00 … -10 the search fields (each alone on its line with one "=",
//   which the search replaces by its operator).
extern const char* const kSqlTituloPagar;
extern const char* const kSqlTituloPagarInsert;
extern const char* const kSqlTituloPagarUpdate;
extern const char* const kSqlTituloPagarDelete;

extern const char* const kSqlEmpresa;
extern const char* const kSqlBloqueiaAlteracaoTitulo;
extern const char* const kSqlValidaEmpresa;
extern const char* const kSqlOcorrencias;

}  // namespace korva::finance

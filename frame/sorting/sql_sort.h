#pragma once
// The rewriting behind a click on a grid's column title: the grid's query is given an ORDER BY on
// the column's result field and reopened. The query text carries an optional tail
//
//   /* Clausula WHERE */        followed by the lines of the filter condition
//   /* Clausula ORDER BY */     followed by one line ORDER BY "FIELD"
//
// and each rewrite replaces only its own piece. Three ways of cutting the text coexist, one per
// family of screens; the screens call them through the members named after them.
#include <string>

namespace korva::data {
class Query;
class SqlLines;
}

namespace korva {

inline constexpr const char* kMarcadorWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcadorOrderBy = "/* Clausula ORDER BY */";
inline constexpr const char* kSufixoAsc = " ASC /* ORDER ASC */";
inline constexpr const char* kSufixoDesc = " DESC /* ORDER DESC */";

// Index of the last line holding `marker`; -1 when none does.
int LastLineWith(const data::SqlLines& lines, const char* marker);

// The field name between double quotes, a double quote inside it doubled.
std::string CampoOrdenacao(const std::string& fieldName);

// Text cut: everything from the first ORDER BY marker on is replaced (without a marker the old
// statement is wrapped as "SELECT * FROM (" + text + ") X"), then the marker line and the line
// "ORDER BY " + quoted field + the direction's suffix are added and the query opened.
enum class DirecaoTexto {
  Nenhuma,    // ascending by default, no suffix
  Alternada,  // ASC, or DESC when the text already holds this field's ASC suffix
};
// Returns the quoted field written.
std::string OrdenaTextoPorCampo(data::Query& query, const std::string& fieldName, DirecaoTexto direcao);

// Line cut: the lines from the last one holding the ORDER BY marker on are removed (a marker on
// the first line counts as none), the WHERE marker line added as `regraWhere` says, then the
// marker line and "ORDER BY " + quoted field + `sufixo`; the query is opened.
enum class RegraWhere {
  SemMarcadorWhere,     // add it when the text holds no WHERE marker anywhere
  SemMarcadorOrderBy,   // add it when no ORDER BY marker line was found
  Nunca,                // never; and the lines are cut even when no marker was found
};
void OrdenaLinhasPorCampo(data::Query& query, const std::string& fieldName, RegraWhere regraWhere,
                          const std::string& sufixo = "");
// The same rewrite without opening (the query is left closed), for a dialog that reads the query
// through a copy of its rows.
void ReescreveOrdemPorLinhas(data::Query& query, const std::string& fieldName, RegraWhere regraWhere,
                             const std::string& sufixo = "");

// Keyword split for queries without markers: the text is cut at its first "where" and its first
// "order by" (any letter case) and written again as one line with " where " + condition and, unless
// the old order was exactly this field, " order by " + quoted field + an alternating suffix. The
// parameters are copied before and put back after. A failing reopen shows "Erro no filtro!", puts
// the old text back, reopens and abandons silently.
void OrdenaPorPalavrasChave(data::Query& query, const std::string& fieldName);

}  // namespace korva

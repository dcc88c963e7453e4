#pragma once
// Helpers on the module's queries: opening a query on "Data_Base", reopening one in place,
// telling whether a record holds a pending change, and rewriting a query's SQL text (replacing
// a text, switching optional blocks).
//
// Optional blocks of a query text carry a NAME and are either
//   inactive: "/*NAME(R)" ... "NAME(R)*/"  one comment, every colon inside written "::"
//   active:   "/*NAME(I)*/" ... "/*NAME(F)*/"  live SQL with single colons (its parameters)
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/query.h"

namespace korva {

// A new query without owner on "Data_Base", stored in `query` before anything can fail, with
// `sql` as its text, opened. The caller owns it.
data::Query& AbreQuery(std::unique_ptr<data::Query>& query, const std::string& sql);

// Parameters of a one-off statement, bound by name.
using ParametrosSQL = std::vector<std::pair<std::string, Variant>>;

// The first column of the first row of `sql` run on "Data_Base" with `parametros`; Null when it
// returns no row.
Variant ValorSQL(const std::string& sql, const ParametrosSQL& parametros = {});

// A new query without owner on "Data_Base" with `sql` and `parametros`, opened: the rows of a
// one-off statement that reads more than one value.
std::unique_ptr<data::Query> ConsultaSQL(const std::string& sql, const ParametrosSQL& parametros = {});

// Runs a statement or block on "Data_Base" with `parametros`; the number of rows it touched.
int ExecutaSQL(const std::string& sql, const ParametrosSQL& parametros = {});

// Writes a cached-updates query's pending rows at once, in a transaction of their own (or in the
// one already running); on failure the pending rows are cancelled and the error passes on.
void AplicaEmTransacao(data::Query& query);

// Closes `query`, binds `parametros` and opens it again.
void ReabreCom(data::Query& query, const ParametrosSQL& parametros);

// Closes and reopens the data set and returns to the row at the position it was on, when the
// reopened data set still has a row there. The text argument is not used.
void ReabreQuery(data::DataSet& dataSet, const std::string& unused = "");

// True when the open data set's current record holds a pending change: a modified blob field
// (any state); in edit state a field whose value and old value differ as text; in insert state
// a field that is not null. False for no data set, a closed one or an empty one. The field named
// `ignorado` (any case), when given, is left out: a default the screen set on a stored row that
// is no change of the clerk's.
bool RegistroAlterado(const data::DataSet* dataSet, const std::string& ignorado = "");

// Replaces, line by line, every occurrence of `oldText` by `newText` in the query's SQL
// (which closes the query).
void TrocaTextoSQL(data::Query& query, const std::string& oldText, const std::string& newText);

// Switches the named optional blocks of the query's SQL on or off and writes the text back
// (which closes the query). A block already in the wanted form is left alone.
void AtivaBlocoSQL(data::Query& query, const std::vector<std::string>& names, bool ativar);
// The same on a text.
std::string AtivaBlocoSQLTexto(const std::string& text, const std::vector<std::string>& names, bool ativar);

}  // namespace korva

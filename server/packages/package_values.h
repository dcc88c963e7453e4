#pragma once
// Pieces the package stand-ins share: reading an argument the caller may have left out, numbers
// as the packages' arithmetic takes them, the first value of a query and a column as one text,
// and installing the database side's own objects (triggers).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// The argument at `index`; Null when the caller passed fewer.
Variant Arg(const std::vector<Variant>& args, size_t index);

// The value as a number; 0 for Null or empty.
double Number(const Variant& value);

// Rounded to cents.
double Round2(double value);

// The first column of the first row of `sql` with `params` bound by name; Null when there is no row.
Variant FirstValue(sql::Connection& connection, const std::string& sql,
                   const std::vector<std::pair<std::string, Variant>>& params = {});

// What `read` reads of the database, asked as `asked` with `args`: when the connection is a
// stand-in's inside a statement, read once while the data stays as it is (sql::DataAnswers), so
// that the stand-ins a statement calls for one row, from several of its columns, read what they
// share once.
std::vector<Variant> OnceForTheSameData(sql::Connection& connection, const std::string& asked,
                                        const std::vector<Variant>& args,
                                        const std::function<std::vector<Variant>()>& read);

// The first row of `sql` with `params` bound by name, each column's value; empty when there is no
// row; read once while the data stays as it is (OnceForTheSameData).
std::vector<Variant> FirstRowOnce(sql::Connection& connection, const std::string& sql,
                                  const std::vector<std::pair<std::string, Variant>>& params);

// The key of a new electronic note (korva_nfe.nota_fiscal): the next value of its sequence
// korva_nfe.sq_nota_fiscal that no note holds yet (notes written with keys of their own, as the
// demo's branches are, are stepped over).
Variant ProximoIdNotaFiscal(sql::Connection& connection);

// The next NF-e number of a company's series and model that no document holds: 1 + the highest
// number of the series' electronic notes (korva_nfe.nota_fiscal) and of the manual notes of the
// series not closed yet (a manual note is numbered as it is saved, and the NF-e its close makes
// takes its number) and of the inbound notes the company issues itself in the series (a return
// it numbers, origem 'D'; an entry it issues, 'F'). An invoiced note's own number before its NF-e
// is numbered is its key, no fiscal number, and counts for nothing.
Variant ProximoNumeroNFe(sql::Connection& connection, const Variant& empresa, const Variant& serie,
                         const Variant& modelo);

// The first column of every row of `sql` with `params` bound by name, as one text separated by
// ", "; Null when there is no row.
Variant JoinedValues(sql::Connection& connection, const std::string& sql,
                     const std::vector<std::pair<std::string, Variant>>& params);

// Runs the engine's own DDL of the stand-ins' triggers; `what` names what it installs in the
// failure ("cannot install <what>: …").
void InstallNative(sql::Connection& connection, const std::string& ddl, const std::string& what);

// An amount as a clerk types it into a complement: blanks ignored, a comma as the decimal
// separator (points before it are thousands), or a point when there is no comma. False when the
// text holds no number.
bool LeValorDigitado(const std::string& texto, double& valor);

}  // namespace korva::server

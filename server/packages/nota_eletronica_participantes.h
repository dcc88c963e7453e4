#pragma once
// What the ERP's database writes into an electronic note (korva_nfe.nota_fiscal) about the two
// parties of an outbound note, whichever package made the note (the invoicing run, a manual
// invoice): the issuer from the company (korva_fis.empresa, normal tax regime) and the recipient
// from the customer (korva_fin.cliente) or, for a note to a supplier, from the supplier
// (korva_mat.fornecedor, with the street number of its entity); the recipient is a
// taxpayer (indicator 1, with the digits of its state registration) when it has a CNPJ, or a CPF
// (a person registered as a rural producer), and a registration, else 9; the note is to a final consumer when the customer is one. Each party's town goes with
// its IBGE code (korva_fin.cidade: a customer's registered town, else the town of the party's
// name and state), the issuer's being also the town of the taxable event. The NF-e writer, the
// document service and the notes screens read these columns.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

using LinhaNota = std::map<std::string, Variant>;

// The rows of a query with `params` bound by name, each as column name (upper case) → value.
std::vector<LinhaNota> LinhasNota(sql::Connection& connection, const std::string& sql,
                                  const std::vector<std::pair<std::string, Variant>>& params);
// The same on a statement prepared once for many runs (it runs again from the start).
std::vector<LinhaNota> LinhasNota(sql::Statement& statement, const std::vector<std::pair<std::string, Variant>>& params);

// The digits of a text (a CNPJ, CPF or postal code as typed).
std::string SoDigitos(const std::string& text);

// A column of a row; Null when the row has no such column.
Variant CampoNota(const LinhaNota& linha, const char* nome);
// A value as text; empty for Null.
std::string TextoNota(const Variant& valor);

// Fills issuer and recipient of the electronic note `idNota`; `fornecedor` Null (or 0): the
// recipient is the customer `cliente`. Does not commit.
void PreencheParticipantes(sql::Connection& connection, const Variant& idNota, const Variant& empresa,
                           const Variant& cliente, const Variant& fornecedor);

}  // namespace korva::server

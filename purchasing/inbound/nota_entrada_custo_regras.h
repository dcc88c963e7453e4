#pragma once
// Rules shared by the financial distribution of an inbound invoice and its dialog: statements run
// with the parameters they name (others given are left out), and the account filter of the
// invoice's referenced-invoice kind.
#include <memory>
#include <string>

#include "frame/korva_queries.h"
#include "platform/data/query.h"

namespace korva::purchasing {

// `sql` opened on "Data_Base" with those of `parametros` it names.
std::unique_ptr<data::Query> ConsultaCusto(const std::string& sql, const ParametrosSQL& parametros);
Variant ValorCusto(const std::string& sql, const ParametrosSQL& parametros);
// Those of `parametros` that `sql` names.
ParametrosSQL ParametrosUsados(const std::string& sql, const ParametrosSQL& parametros);

// The condition " AND (...)" on the account alias `conta` that the invoice's referenced-invoice
// kind (:REFERENCIADA) puts: kind 1 an account of a related invoice's distribution, kind 2 the
// stock-expense account of an item's material group in the company (with :ESCOPO_FILIAL 1 also
// its head office's), any other kind none — or, when `outrasNada`, nothing at all. Parameters:
// :REFERENCIADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA, :ESCOPO_FILIAL.
std::string FiltroReferenciada(const std::string& conta, bool outrasNada = false);

// " AND (...)": the account alias `conta` belongs to :CODIGO_EMPRESA or to its head office.
std::string EscopoEmpresa(const std::string& conta);

}  // namespace korva::purchasing

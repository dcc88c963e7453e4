#pragma once
// Shared database lookups: single values and rows, the configuration, the session's facts and
// keys from sequences. Each routine runs one statement on a query of its own on "Data_Base",
// freed before it returns, in whatever transaction the session has; database errors pass to
// the caller unchanged unless a routine says otherwise.
#include <memory>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"
#include "platform/data/params.h"

namespace korva::data {
class Query;
}

namespace korva {

// The first column of the first row of "SELECT <columns> FROM <tables> WHERE <keyColumn> = :1"
// (plus "AND (<condition>)" when a condition is given), the key bound as text; Null when there
// is no row. Table and key column names are checked (korva_sql_names.h).
Variant BuscaValor(const std::string& tables, const std::string& columns, const std::string& keyColumn,
                   const std::string& condition, const Variant& keyValue);

// The first row of the same statement (the key bound with its own type) as a new parameter list:
// one input-output text parameter per column, named after it, holding the value as text (empty
// for Null); nullptr when there is no row.
std::unique_ptr<data::Params> BuscaRegistro(const std::string& tables, const std::string& columns,
                                            const std::string& keyColumn, const std::string& condition,
                                            const Variant& keyValue);

// A column of the one-row configuration table korva.config_korva; Null when it has no row.
Variant ValorConfig(const std::string& column);

// The session's current company (0 when the session package has none).
Variant EmpresaAtual();
// The database login name.
std::string UsuarioAtual();
int CodigoUsuarioAtual();
// The database server's clock, which the screens use for business dates.
TDateTime DataServidor();
// RAMO_ATIVIDADE of a company; empty when there is no such company.
std::string RamoAtividadeEmpresa(double codigoEmpresa);
// "<Todas>" for 0 or less; else the company's name in upper case (empty when there is none).
std::string NomeEmpresa(double codigoEmpresa);
std::string RetornaNomeParametros();
// The package's translation of a message; the message itself when that is empty or blank. An
// engine's error is written to the technical log, its translation being what the clerk reads.
std::string MensagemPkg(const std::string& mensagem);

// The next value of a sequence (schema.sq_name). A sequence that does not exist, and a name that
// is no sequence name, give "Sequence <name> não existe!"; any other failure of the database
// (busy, connection lost, disk full) passes unchanged.
double ProximoValorSequencia(const std::string& sequence);

// The next values of one sequence, one per call, for a batch that takes many (a value per item
// of a note): the statement stays prepared between calls. Fails as ProximoValorSequencia does.
class SequenciaPreparada {
 public:
  explicit SequenciaPreparada(std::string sequence);
  ~SequenciaPreparada();
  SequenciaPreparada(const SequenciaPreparada&) = delete;
  SequenciaPreparada& operator=(const SequenciaPreparada&) = delete;
  double Proximo();

 private:
  std::string name_;
  std::unique_ptr<data::Query> query_;
};

}  // namespace korva

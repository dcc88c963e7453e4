#include "server/packages/package_values.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"

namespace korva::server {

Variant Arg(const std::vector<Variant>& args, size_t index) {
  return index < args.size() ? args[index] : Variant::Null();
}

double Number(const Variant& value) { return value.IsNullOrEmpty() ? 0.0 : value.AsDouble(); }

double Round2(double value) { return std::round(value * 100.0) / 100.0; }

Variant FirstValue(sql::Connection& connection, const std::string& sql,
                   const std::vector<std::pair<std::string, Variant>>& params) {
  auto statement = connection.Prepare(sql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  return statement->Step() ? statement->Value(0) : Variant::Null();
}

std::vector<Variant> OnceForTheSameData(sql::Connection& connection, const std::string& asked,
                                        const std::vector<Variant>& args,
                                        const std::function<std::vector<Variant>()>& read) {
  sql::DataAnswers* answers = connection.AnswersForTheSameData();
  if (answers == nullptr) return read();
  const std::string key = sql::DataAnswers::Key(asked, args);
  if (const std::vector<Variant>* answer = answers->Find(key)) return *answer;
  std::vector<Variant> answer = read();
  // Stamped again: what the reading did is part of the state its answer stands for.
  if ((answers = connection.AnswersForTheSameData()) != nullptr) answers->Keep(key, answer);
  return answer;
}

std::vector<Variant> FirstRowOnce(sql::Connection& connection, const std::string& sql,
                                  const std::vector<std::pair<std::string, Variant>>& params) {
  std::vector<Variant> values;
  for (const auto& param : params) values.push_back(param.second);
  return OnceForTheSameData(connection, sql, values, [&] {
    auto statement = connection.Prepare(sql);
    for (const auto& [name, value] : params) statement->Bind(name, value);
    std::vector<Variant> row;
    if (statement->Step())
      for (size_t i = 0; i < statement->ColumnCount(); ++i) row.push_back(statement->Value(i));
    return row;
  });
}

Variant ProximoIdNotaFiscal(sql::Connection& connection) {
  for (;;) {
    const Variant id = FirstValue(connection, "SELECT korva_nfe.sq_nota_fiscal.NEXTVAL FROM dual");
    if (FirstValue(connection, "SELECT 1 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id", {{"ID", id}}).IsNull())
      return id;
  }
}

Variant ProximoNumeroNFe(sql::Connection& connection, const Variant& empresa, const Variant& serie,
                         const Variant& modelo) {
  // The series' NF-e: the largest number of the series and model, a note without series being of
  // series 1 and one without model an NF-e's (55), one look into the company's numbers for each of
  // the four.
  const std::string maior =
      "SELECT MAX(numero_documento) numero FROM korva_nfe.nota_fiscal WHERE codigo_empresa = :empresa ";
  return FirstValue(connection,
                    "SELECT NVL(MAX(numero), 0) + 1 FROM (" + maior +
                        "AND serie = NVL(:serie, 1) AND codigo_modelo_documento = NVL(:modelo, '55') UNION ALL " +
                        maior +
                        "AND serie = NVL(:serie, 1) AND codigo_modelo_documento IS NULL AND NVL(:modelo, '55') = '55' "
                        "UNION ALL " +
                        maior +
                        "AND serie IS NULL AND NVL(:serie, 1) = 1 AND codigo_modelo_documento = NVL(:modelo, '55') "
                        "UNION ALL " +
                        maior +
                        "AND serie IS NULL AND NVL(:serie, 1) = 1 AND codigo_modelo_documento IS NULL "
                        "AND NVL(:modelo, '55') = '55' "
                        "UNION ALL "
                        "SELECT MAX(n.nota_saida) FROM korva_mat.nota_saida n "
                        " WHERE n.id_nota_fiscal IS NULL AND n.codigo_empresa = :empresa AND n.origem = 'M' "
                        "   AND NVL(:modelo, '55') = '55' AND NVL(n.serie, '1') = TO_CHAR(NVL(:serie, 1)) "
                        "UNION ALL "
                        "SELECT MAX(e.nota_entrada) FROM korva_mat.nota_entrada e "
                        " WHERE e.codigo_empresa = :empresa AND e.origem IN ('D', 'F') "
                        "   AND NVL(:modelo, '55') = '55' AND NVL(e.serie, '1') = TO_CHAR(NVL(:serie, 1)))",
                    {{"EMPRESA", empresa}, {"SERIE", serie}, {"MODELO", modelo}});
}

Variant JoinedValues(sql::Connection& connection, const std::string& sql,
                     const std::vector<std::pair<std::string, Variant>>& params) {
  auto statement = connection.Prepare(sql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  std::string joined;
  while (statement->Step()) joined += (joined.empty() ? "" : ", ") + statement->Value(0).AsString();
  return joined.empty() ? Variant::Null() : Variant(joined);
}

void InstallNative(sql::Connection& connection, const std::string& ddl, const std::string& what) {
  try {
    connection.ExecuteNative(ddl);
  } catch (const EDatabaseError& error) {
    throw EDatabaseError("cannot install " + what + ": " + error.what(), error.ErrorCode());
  }
}

bool LeValorDigitado(const std::string& texto, double& valor) {
  std::string limpo;
  for (char c : texto)
    if (!std::isspace(static_cast<unsigned char>(c))) limpo += c;
  if (limpo.find(',') != std::string::npos) {
    std::string semMilhar;
    for (char c : limpo)
      if (c != '.') semMilhar += c == ',' ? '.' : c;
    limpo = semMilhar;
  }
  if (limpo.empty()) return false;
  char* fim = nullptr;
  valor = std::strtod(limpo.c_str(), &fim);
  return fim != nullptr && *fim == '\0';
}

}  // namespace korva::server

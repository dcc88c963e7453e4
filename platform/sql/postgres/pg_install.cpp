#include "platform/sql/postgres/pg_install.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/exceptions.h"
#include "platform/sql/functions/function_library.h"
#include "platform/sql/name_case.h"
#include "platform/sql/postgres/pg_connection.h"
#include "platform/sql/postgres/pg_names.h"
#include "platform/sql/server_objects.h"

namespace korva::sql {

namespace {

std::string Literal(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

std::string ResultType(functions::ResultKind kind) {
  switch (kind) {
    case functions::ResultKind::Text: return "text";
    case functions::ResultKind::Number: return "numeric";
    case functions::ResultKind::Date: return "timestamp";
    case functions::ResultKind::Boolean: return "boolean";
    case functions::ResultKind::Argument: break;
  }
  return "";
}

std::string SchemaArray() {
  std::string array = "ARRAY[";
  bool first = true;
  for (const std::string& schema : ServerObjects::Instance().Schemas()) {
    array += (first ? "" : ", ") + Literal(schema);
    first = false;
  }
  return array + "]::text[]";
}

// A sized type is a domain of the layer's schema named as Oracle writes the type; the view reads
// the type back from it.
constexpr const char* kDeclareType = R"(CREATE FUNCTION korva_ora.declare_type(name text, base text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_type t
                  WHERE t.typnamespace = 'korva_ora'::regnamespace AND t.typname = name) THEN
    EXECUTE pg_catalog.format('CREATE DOMAIN korva_ora.%I AS %s', name, base);
  END IF;
END $$)";

constexpr const char* kAllTabColumns = R"(CREATE VIEW korva_ora.all_tab_columns AS
SELECT upper(CASE WHEN n.oid = pg_catalog.pg_my_temp_schema() THEN split_part(c.relname, '.', 1) ELSE n.nspname END) AS "OWNER",
       upper(CASE WHEN n.oid = pg_catalog.pg_my_temp_schema() THEN substr(c.relname, strpos(c.relname, '.') + 1)
                  ELSE c.relname END) AS "TABLE_NAME",
       upper(a.attname) AS "COLUMN_NAME",
       CASE WHEN d.declared IS NOT NULL THEN split_part(d.declared, '(', 1)
            WHEN t.typname = 'numeric' THEN 'NUMBER' WHEN t.typname = 'text' THEN 'CLOB'
            WHEN t.typname = 'bytea' THEN 'BLOB' WHEN t.typname = 'float8' THEN 'FLOAT'
            WHEN t.typname = 'timestamp' AND a.atttypmod = 0 THEN 'DATE' WHEN t.typname = 'timestamp' THEN 'TIMESTAMP'
            ELSE upper(t.typname) END AS "DATA_TYPE",
       CASE WHEN d.declared LIKE 'NUMBER%' OR t.typname = 'numeric' THEN 22
            WHEN t.typname = 'timestamp' AND a.atttypmod = 0 THEN 7
            WHEN d.declared IS NOT NULL THEN CAST(substring(d.declared FROM '\((\d+)\)') AS integer) END AS "DATA_LENGTH",
       CASE WHEN d.declared LIKE 'NUMBER(%' THEN CAST(substring(d.declared FROM '\((\d+)') AS integer) END AS "DATA_PRECISION",
       CASE WHEN d.declared LIKE 'NUMBER(%' THEN COALESCE(CAST(substring(d.declared FROM ',(\d+)\)') AS integer), 0)
            END AS "DATA_SCALE",
       CASE WHEN a.attnotnull THEN 'N' ELSE 'Y' END AS "NULLABLE",
       a.attnum AS "COLUMN_ID"
FROM pg_catalog.pg_class c
JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
JOIN pg_catalog.pg_type t ON t.oid = a.atttypid
CROSS JOIN LATERAL (SELECT CASE WHEN t.typtype = 'd' AND t.typnamespace = 'korva_ora'::regnamespace
                                THEN CAST(t.typname AS text) END AS declared) d
WHERE c.relkind IN ('r', 'v', 'p')
  AND ((n.nspname NOT IN ('pg_catalog', 'information_schema', 'public', 'korva_ora') AND n.nspname NOT LIKE 'pg\_%')
       OR (n.oid = pg_catalog.pg_my_temp_schema() AND strpos(c.relname, '.') > 0)))";

}  // namespace

std::string ExtensionModulePath() {
  if (const char* path = std::getenv("KORVA_PG_EXTENSION"); path != nullptr && *path) return path;
  return KORVA_PG_MODULE;
}

bool HasDialectSchema(Connection& connection) {
  auto* server = dynamic_cast<PgConnection*>(&connection);
  if (server == nullptr) return false;
  const auto rows = server->Native().CatalogRows("SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = 'korva_ora'", {});
  return !rows.empty();
}

void InstallDialect(Connection& connection, const std::string& modulePath) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(modulePath, error))
    throw EDatabaseError("a extensão do PostgreSQL não foi encontrada: " + modulePath +
                         " (compile korva_pg ou informe KORVA_PG_EXTENSION)");
  const std::string module = Literal(modulePath);
  std::string script =
      "CREATE SCHEMA korva_ora;"
      "CREATE TABLE korva_ora.temporary_tables (name text COLLATE \"C\" PRIMARY KEY, ddl text NOT NULL);";
  for (const functions::ScalarFunction& function : functions::LibraryFunctions()) {
    const std::string result = ResultType(function.result);
    if (result.empty()) continue;  // PostgreSQL's own expressions stand for it
    const std::string volatility = function.deterministic ? "STABLE" : "VOLATILE";
    script += "CREATE FUNCTION korva_ora." + QuotePgIdent(AsciiLower(function.name)) + "(" +
              (function.maxArgs == 0 ? "" : "VARIADIC \"any\"") + ") RETURNS " + result + " AS " + module +
              ", 'korva_library_call' LANGUAGE C " + volatility + ";";
  }
  for (const auto& [name, result] : {std::pair<std::string, std::string>{"call_text", "text"},
                                     {"call_number", "numeric"}, {"call_date", "timestamp"}}) {
    for (const char* params : {"text, VARIADIC \"any\"", "text"})
      script += "CREATE FUNCTION korva_ora." + name + "(" + params + ") RETURNS " + result + " AS " + module + ", 'korva_" +
                name + "' LANGUAGE C VOLATILE;";
  }
  for (const char* params : {"text, VARIADIC \"any\"", "text"}) {
    script += std::string("CREATE FUNCTION korva_ora.table_call(") + params + ") RETURNS SETOF record AS " + module +
              ", 'korva_table_call' LANGUAGE C VOLATILE;";
    script += std::string("CREATE FUNCTION korva_ora.call_procedure(") + params +
              ") RETURNS TABLE (kind text, value text) AS " + module + ", 'korva_call_procedure' LANGUAGE C VOLATILE;";
  }
  script += "CREATE FUNCTION korva_ora.row_trigger() RETURNS trigger AS " + module + ", 'korva_row_trigger' LANGUAGE C;";
  const std::string schemas = SchemaArray();
  script += "CREATE VIEW korva_ora.all_users AS SELECT CAST(s.username AS text) AS \"USERNAME\", "
            "CAST(s.id AS numeric) AS \"USER_ID\", CAST(NULL AS timestamp(0)) AS \"CREATED\" "
            "FROM unnest(" + schemas + ") WITH ORDINALITY AS s(username, id) "
            "UNION ALL SELECT pg_catalog.current_setting('korva.user_name', true), pg_catalog.cardinality(" + schemas +
            ") + 1, NULL WHERE pg_catalog.current_setting('korva.user_name', true) <> ALL (" + schemas + ");";
  script += std::string(kDeclareType) + ";" + kAllTabColumns + ";";
  connection.ExecuteNative(script);
}

void InstallServerTriggers(Connection& connection) {
  std::string script;
  for (const ServerTrigger& trigger : ServerObjects::Instance().Triggers()) {
    std::string event = trigger.event;
    if (!trigger.columns.empty()) {
      event += " OF ";
      for (size_t i = 0; i < trigger.columns.size(); ++i) event += (i ? ", " : "") + QuotePgIdent(trigger.columns[i]);
    }
    const std::string name = AsciiLower(trigger.name);
    script += "CREATE TRIGGER " + QuotePgIdent(PgObjectOf(name)) + (trigger.before ? " BEFORE " : " AFTER ") + event +
              " ON " + PgObjectName(AsciiLower(trigger.table), false) +
              " FOR EACH ROW EXECUTE FUNCTION korva_ora.row_trigger(" + Literal(trigger.name) + ");";
  }
  if (!script.empty()) connection.ExecuteNative(script);
}

}  // namespace korva::sql

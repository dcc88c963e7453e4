#include "platform/sql/postgres/pg_names.h"

#include "platform/sql/name_case.h"

namespace korva::sql {

namespace {

std::string Trimmed(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string QuotePgIdent(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string PgSchemaOf(const std::string& layerName) {
  const size_t dot = layerName.find('.');
  return dot == std::string::npos ? "public" : layerName.substr(0, dot);
}

std::string PgObjectOf(const std::string& layerName) {
  const size_t dot = layerName.find('.');
  return dot == std::string::npos ? layerName : layerName.substr(dot + 1);
}

std::string LayerNameOf(const std::string& schema, const std::string& object) {
  if (schema.empty() || schema == "public" || StartsWith(schema, "pg_temp")) return object;
  return schema + "." + object;
}

std::string PgObjectName(const std::string& layerName, bool temporary) {
  if (temporary) return "pg_temp." + QuotePgIdent(layerName);
  return QuotePgIdent(PgSchemaOf(layerName)) + "." + QuotePgIdent(PgObjectOf(layerName));
}

std::string PgSequenceName(const std::string& key) { return PgObjectName(AsciiLower(key), false); }

std::string SequenceKeyOf(const std::string& schema, const std::string& name) {
  return schema == "public" ? AsciiUpper(name) : AsciiUpper(schema + "." + name);
}

PgType PgColumnType(const std::string& oracleType) {
  std::string type = AsciiUpper(Trimmed(oracleType));
  const size_t open = type.find('(');
  std::string base = Trimmed(type.substr(0, open));
  std::string size = open == std::string::npos ? "" : type.substr(open);
  // Oracle's length semantics (VARCHAR2(40 BYTE), VARCHAR2(40 CHAR)) read as the length.
  for (const char* semantics : {" BYTE", " CHAR"}) {
    const size_t at = size.find(semantics);
    if (at != std::string::npos) size.erase(at, std::string(semantics).size());
  }
  std::string spaceless;
  for (char c : size)
    if (c != ' ') spaceless += c;
  size = spaceless;
  auto domain = [](const std::string& name, const std::string& over) {
    return PgType{"korva_ora." + QuotePgIdent(name), name, over};
  };
  if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL" || base == "DEC") {
    if (size.empty() || size == "(*)") return {"numeric", "", ""};
    const size_t comma = size.find(',');
    const std::string scale = comma == std::string::npos ? "0" : size.substr(comma + 1, size.size() - comma - 2);
    return domain("NUMBER" + size, "numeric(1000," + scale + ")");
  }
  if (base == "INTEGER" || base == "INT" || base == "SMALLINT") return domain("NUMBER(38)", "numeric(1000,0)");
  if (base == "FLOAT" || base == "REAL" || base == "DOUBLE PRECISION" || base == "BINARY_DOUBLE" ||
      base == "BINARY_FLOAT")
    return {"double precision", "", ""};
  if (base == "DATE") return {"timestamp(0)", "", ""};
  if (StartsWith(base, "TIMESTAMP")) return {"timestamp" + size, "", ""};
  if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2") {
    if (size.empty()) return {"text COLLATE \"C\"", "", ""};
    return domain("VARCHAR2" + size, "text COLLATE \"C\"");
  }
  if (base == "CHAR" || base == "NCHAR" || base == "CHARACTER") return domain("CHAR" + (size.empty() ? "(1)" : size), "text COLLATE \"C\"");
  if (base == "CLOB" || base == "NCLOB" || base == "LONG") return {"text COLLATE \"C\"", "", ""};
  if (base == "BLOB" || base == "RAW" || base == "LONG RAW") return {"bytea", "", ""};
  return {AsciiLower(type), "", ""};
}

std::string OracleTypeOf(const std::string& pgType) {
  // A domain of the layer's schema is named as Oracle writes the type.
  // (format_type leaves the schema out when it is on the search path).
  std::string named = StartsWith(pgType, "korva_ora.") ? pgType.substr(10) : pgType;
  if (named.size() > 2 && named.front() == '"' && named.back() == '"') return named.substr(1, named.size() - 2);
  const std::string type = AsciiLower(Trimmed(pgType));
  const size_t open = type.find('(');
  const std::string base = Trimmed(type.substr(0, open));
  std::string size = open == std::string::npos ? "" : type.substr(open, type.find(')') - open + 1);
  if (base == "numeric") return "NUMBER" + size;
  if (base == "integer" || base == "bigint" || base == "smallint") return "INTEGER";
  if (base == "double precision" || base == "real") return "FLOAT";
  // format_type writes the precision after the word: "timestamp(0) without time zone".
  if (base == "timestamp") return size == "(0)" ? "DATE" : "TIMESTAMP" + size;
  if (base == "timestamp without time zone" || base == "timestamp with time zone") return "TIMESTAMP";
  if (base == "date") return "DATE";
  if (base == "character varying") return size.empty() ? "VARCHAR2(4000)" : "VARCHAR2" + size;
  if (base == "character" || base == "bpchar") return "CHAR" + (size.empty() ? "(1)" : size);
  if (base == "text" || base == "name") return "CLOB";
  if (base == "bytea") return "BLOB";
  if (base == "boolean") return "INTEGER";
  return "UNKNOWN " + type;
}

}  // namespace korva::sql

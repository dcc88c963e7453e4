#pragma once
// How the layer's names and Oracle's types stand in PostgreSQL. The layer names an object of a
// schema "schema.object" ("korva_ven.romaneio"): in PostgreSQL that is the object "romaneio" of
// the schema "korva_ven"; a name without a schema is an object of "public". A session's private
// temporary table lives in its own temporary schema (pg_temp) under the layer's whole name, as
// SQLite keeps it in its temp database. Oracle's types become PostgreSQL's: DATE timestamp(0),
// NUMBER numeric, CLOB text, BLOB bytea; a type with a size is a domain of the layer's schema
// named as Oracle writes the type (korva_ora."VARCHAR2(40)", korva_ora."NUMBER(15,2)"), over text
// or over a numeric of the declared scale: a NUMBER(p,s) keeps values rounded to its scale, and,
// as on SQLite, neither a text's length nor a number's precision is enforced. The catalog reads
// the declared type back from the domain's name.
#include <string>

namespace korva::sql {

// "korva_ven" of "korva_ven.romaneio", "public" of a name without a schema.
std::string PgSchemaOf(const std::string& layerName);
// The object's name within its schema.
std::string PgObjectOf(const std::string& layerName);
// The layer's name of the object `object` of the schema `schema` (as PostgreSQL reports them): the
// object's own of "public" and of a session's temporary schema, "schema.object" otherwise.
std::string LayerNameOf(const std::string& schema, const std::string& object);
// The object as PostgreSQL SQL names it, quoted: "korva_ven"."romaneio", pg_temp."korva.korva_session".
std::string PgObjectName(const std::string& layerName, bool temporary);
// The name of a sequence keyed "KORVA_VEN.SEQ_PEDIDO" as nextval() takes it: "korva_ven"."seq_pedido".
std::string PgSequenceName(const std::string& key);
// The key of a PostgreSQL sequence (schema and name as PostgreSQL keeps them), upper case.
std::string SequenceKeyOf(const std::string& schema, const std::string& name);

// The PostgreSQL type of a column Oracle declares so: its SQL, and the domain it is (with the
// domain's base type) when it is one.
struct PgType {
  std::string sql;     // korva_ora."NUMBER(15,2)", timestamp(0), text …
  std::string domain;  // NUMBER(15,2); empty for a plain type
  std::string base;    // numeric(1000,2)
};
PgType PgColumnType(const std::string& oracleType);
// The Oracle type a PostgreSQL column type (format_type's text) stands for ("character
// varying(40)" → "VARCHAR2(40)").
std::string OracleTypeOf(const std::string& pgType);

std::string QuotePgIdent(const std::string& name);

}  // namespace korva::sql

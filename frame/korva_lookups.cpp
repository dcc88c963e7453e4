#include "frame/korva_lookups.h"

#include "frame/korva_sql_names.h"
#include "platform/base/technical_log.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/sql/sql_error.h"

namespace korva {
namespace {

constexpr const char* kDatabase = "Data_Base";

void SetLookupText(data::Query& query, const std::string& tables, const std::string& columns,
                   const std::string& keyColumn, const std::string& condition) {
  CheckTableList(tables);
  CheckColumnName(keyColumn);
  query.SQL.BeginUpdate();
  query.SQL.Add("SELECT " + columns + " FROM " + tables + " WHERE " + keyColumn + " = :1");
  if (!condition.empty()) query.SQL.Add("AND (" + condition + ")");
  query.SQL.EndUpdate();
}

// Opens a statement without parameters on a query of its own.
void OpenText(data::Query& query, const std::string& sql) {
  query.SQL.SetText(sql);
  query.Open();
}

}  // namespace

Variant BuscaValor(const std::string& tables, const std::string& columns, const std::string& keyColumn,
                   const std::string& condition, const Variant& keyValue) {
  data::Query query(kDatabase);
  SetLookupText(query, tables, columns, keyColumn, condition);
  query.ParamByName("1").SetAsString(VarToStr(keyValue));
  query.Open();
  if (query.IsEmpty()) return Variant::Null();
  return query.Fields(0).AsVariant();
}

std::unique_ptr<data::Params> BuscaRegistro(const std::string& tables, const std::string& columns,
                                            const std::string& keyColumn, const std::string& condition,
                                            const Variant& keyValue) {
  data::Query query(kDatabase);
  SetLookupText(query, tables, columns, keyColumn, condition);
  query.ParamByName("1").SetValue(keyValue);
  query.Open();
  if (query.IsEmpty()) return nullptr;
  auto params = std::make_unique<data::Params>();
  for (int i = 0; i < query.FieldCount(); ++i) {
    const data::Field& field = query.Fields(i);
    params->CreateParam(data::ftUnknown, field.FieldName(), data::ptInputOutput).SetAsString(field.AsString());
  }
  return params;
}

Variant ValorConfig(const std::string& column) {
  CheckColumnName(column);
  data::Query query(kDatabase);
  OpenText(query, "SELECT " + column + " FROM KORVA.CONFIG_KORVA");
  if (query.IsEmpty()) return Variant::Null();
  return query.FieldByName(column).AsVariant();
}

Variant EmpresaAtual() {
  data::Query query(kDatabase);
  OpenText(query, "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");
  return Variant(query.FieldByName("EMPRESA").AsInteger());
}

std::string UsuarioAtual() {
  data::Query query(kDatabase);
  OpenText(query, "select user \"USER\" from dual");
  return query.FieldByName("USER").AsString();
}

int CodigoUsuarioAtual() {
  data::Query query(kDatabase);
  OpenText(query, "select uid \"CODIGO_USER\" from dual");
  return query.FieldByName("CODIGO_USER").AsInteger();
}

TDateTime DataServidor() {
  data::Query query(kDatabase);
  OpenText(query, "SELECT SYSDATE \"Data\" FROM DUAL");
  return query.FieldByName("Data").AsDateTime();
}

std::string RamoAtividadeEmpresa(double codigoEmpresa) {
  data::Query query(kDatabase);
  query.SQL.SetText("SELECT RAMO_ATIVIDADE FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  query.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  query.Open();
  return query.IsEmpty() ? std::string() : query.FieldByName("RAMO_ATIVIDADE").AsString();
}

std::string NomeEmpresa(double codigoEmpresa) {
  if (codigoEmpresa <= 0) return "<Todas>";
  data::Query query(kDatabase);
  query.SQL.SetText("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  query.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  query.Open();
  return query.IsEmpty() ? std::string() : AnsiUpperCase(query.FieldByName("RAZAO_SOCIAL").AsString());
}

std::string RetornaNomeParametros() {
  data::Query query(kDatabase);
  OpenText(query, "select UPPER(min(name)) NAME from KORVA.parameters");
  return query.FieldByName("NAME").AsString();
}

std::string MensagemPkg(const std::string& mensagem) {
  if (sql::IsEngineErrorText(mensagem)) LogTechnical("erro do banco de dados", mensagem);
  data::Query query(kDatabase);
  query.SQL.SetText("select korva.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
  query.ParamByName("mensagem").SetAsString(mensagem);
  query.Open();
  std::string translated = query.FieldByName("mensagem").AsString();
  return Trim(translated).empty() ? mensagem : translated;
}

double ProximoValorSequencia(const std::string& sequence) { return SequenciaPreparada(sequence).Proximo(); }

SequenciaPreparada::SequenciaPreparada(std::string sequence) : name_(Trim(sequence)) {}
SequenciaPreparada::~SequenciaPreparada() = default;

double SequenciaPreparada::Proximo() {
  const auto failure = [this] { return Exception("Sequence " + name_ + " não existe!"); };
  if (!IsQualifiedName(name_)) throw failure();
  try {
    if (!query_) {
      query_ = std::make_unique<data::Query>(kDatabase);
      query_->SQL.SetText("SELECT " + name_ + ".NEXTVAL SEQUENCIAL FROM DUAL");
    }
    query_->Open();
    const double value = query_->FieldByName("SEQUENCIAL").AsFloat();
    query_->Close();
    return value;
  } catch (const EDatabaseError& error) {
    query_.reset();
    // A busy database, a lost connection or a full disk is told as the layer tells it.
    if (error.ErrorCode() == sql::kSequenceMissingCode) throw failure();
    throw;
  }
}

}  // namespace korva

#include "invoicing/detalhe_romaneio/consultas.h"

#include "platform/base/exceptions.h"

namespace korva::invoicing {

namespace {

void Liga(data::Query& query, const Parametros& parametros) {
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
}

}  // namespace

void AbreConsulta(data::Query& query, const std::string& sql, const Parametros& parametros) {
  query.Close();
  query.SQL.SetText(sql);
  Liga(query, parametros);
  query.Open();
}

void ReabreConsulta(data::Query& query, const Parametros& parametros) {
  query.Close();
  Liga(query, parametros);
  query.Open();
}

Variant ValorConsulta(const std::string& sql, const Parametros& parametros) {
  data::Query query;
  AbreConsulta(query, sql, parametros);
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

void ExecutaComando(const std::string& sql, const Parametros& parametros) {
  data::Query query;
  query.SQL.SetText(sql);
  Liga(query, parametros);
  query.ExecSQL();
}

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

double Valor(const data::DataSet& dataSet, const std::string& campo) {
  const Variant valor = dataSet.FieldByName(campo).AsVariant();
  return VarIsNull(valor) ? 0 : valor.AsDouble();
}

void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

}  // namespace korva::invoicing

// Stand-ins of korva_mat.pkg_nota_saida.abrir_data_faturamento and fechar_data_faturamento, the
// invoicing-day control of the invoicing screen (korva_fis.controle_data_faturamento).
//
// abrir_data_faturamento(p_codigo_empresa, p_data_faturamento): opens the company's day ('A'),
//   creating its record when there is none and stamping the opening user and time; a closed day
//   is opened again. A day already open raises ORA-20001.
// fechar_data_faturamento(p_codigo_empresa, p_data_faturamento): closes an open day ('F') and
//   stamps the closing user and time; a day that is not open raises ORA-20001.
// Neither commits.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kWhereDia = " WHERE codigo_empresa = :empresa AND TRUNC(data_faturamento) = TRUNC(:dia)";

Variant SituacaoDia(sql::Connection& connection, const Variant& empresa, const Variant& dia, bool& existe) {
  const Variant quantidade = FirstValue(
      connection, std::string("SELECT COUNT(*) FROM korva_fis.controle_data_faturamento") + kWhereDia,
      {{"EMPRESA", empresa}, {"DIA", dia}});
  existe = Number(quantidade) > 0;
  return FirstValue(connection, std::string("SELECT MAX(situacao) FROM korva_fis.controle_data_faturamento") + kWhereDia,
                    {{"EMPRESA", empresa}, {"DIA", dia}});
}

void AbrirDataFaturamento(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant empresa = Arg(args, 0), dia = Arg(args, 1);
  bool existe = false;
  if (SituacaoDia(connection, empresa, dia, existe).AsString() == "A")
    throw EDatabaseError("ORA-20001: A Data de Faturamento já está aberta.", 20001);
  if (!existe) {
    connection.Execute(
        "INSERT INTO korva_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, "
        "data_faturamento, situacao, usuario_abertura, data_abertura) "
        "VALUES (korva_fis.sq_controle_data_faturamento.NEXTVAL, :empresa, TRUNC(:dia), 'A', USER, SYSDATE)",
        {{"EMPRESA", empresa}, {"DIA", dia}});
    return;
  }
  connection.Execute(std::string("UPDATE korva_fis.controle_data_faturamento SET situacao = 'A', usuario_abertura = USER, "
                                 "data_abertura = SYSDATE, usuario_fechamento = NULL, data_fechamento = NULL") +
                         kWhereDia,
                     {{"EMPRESA", empresa}, {"DIA", dia}});
}

void FecharDataFaturamento(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant empresa = Arg(args, 0), dia = Arg(args, 1);
  bool existe = false;
  if (SituacaoDia(connection, empresa, dia, existe).AsString() != "A")
    throw EDatabaseError("ORA-20001: A Data de Faturamento não está aberta.", 20001);
  connection.Execute(std::string("UPDATE korva_fis.controle_data_faturamento SET situacao = 'F', "
                                 "usuario_fechamento = USER, data_fechamento = SYSDATE") +
                         kWhereDia,
                     {{"EMPRESA", empresa}, {"DIA", dia}});
}

}  // namespace

void RegisterControleDataFaturamento() {
  auto& registry = sql::ServerObjects::Instance();
  const std::vector<sql::ProcedureParam> params = {{"P_CODIGO_EMPRESA", sql::ParamDirection::In},
                                                   {"P_DATA_FATURAMENTO", sql::ParamDirection::In}};
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO", params, AbrirDataFaturamento});
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO", params, FecharDataFaturamento});
}

}  // namespace korva::server

#include "finance/write_off/conta_baixa.h"

#include "platform/base/format.h"
#include "platform/data/query.h"

namespace korva::finance {

namespace {

const char* const kSqlChaveConta =
    "SELECT codigo_conta_contabil FROM korva_fis.conta_contabil\n"
    " WHERE conta = :conta\n"
    "   AND (codigo_empresa = :empresa OR codigo_empresa IN\n"
    "        (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = :empresa))\n"
    " ORDER BY codigo_conta_contabil";

}  // namespace

Variant ChaveContaBaixa(const std::string& conta, double empresa) {
  const double numero = StrToFloatDef(conta, 0);
  if (numero == 0) return Variant::Null();
  data::Query query;
  query.SQL.SetText(kSqlChaveConta);
  query.ParamByName("conta").SetAsFloat(numero);
  query.ParamByName("empresa").SetAsFloat(empresa);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).Value();
}

std::string CondicaoEmpresaConta(double empresa) {
  const std::string codigo = FormatFloat("0", empresa);
  return "(codigo_empresa = " + codigo + " OR codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e "
         "WHERE e.codigo_empresa_filial = " + codigo + "))";
}

}  // namespace korva::finance

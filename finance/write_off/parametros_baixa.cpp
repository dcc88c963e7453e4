#include "finance/write_off/parametros_baixa.h"

#include "platform/data/query.h"

namespace korva::finance {

namespace {

const char* const kSqlParametrosBaixa =
    "SELECT CA1.Conta CONTA_CA1, CA2.Conta CONTA_CA2, CD1.Conta CONTA_CD1, CD2.Conta CONTA_CD2,\n"
    "       NVL(P.Rec_Acrescimo1_Multa, 0) ACRESCIMO1_MULTA, NVL(P.Rec_Acrescimo1_Mora, 0) ACRESCIMO1_MORA,\n"
    "       NVL(P.Rec_Acrescimo2_Multa, 0) ACRESCIMO2_MULTA, NVL(P.Rec_Acrescimo2_Mora, 0) ACRESCIMO2_MORA,\n"
    "       NVL(P.Rec_Desconto1_Desconto_Ate, 0) DESCONTO1_DESCONTO_ATE,\n"
    "       NVL(P.Rec_Desconto1_Abatimento, 0) DESCONTO1_ABATIMENTO,\n"
    "       NVL(P.Rec_Desconto2_Desconto_Ate, 0) DESCONTO2_DESCONTO_ATE,\n"
    "       NVL(P.Rec_Desconto2_Abatimento, 0) DESCONTO2_ABATIMENTO\n"
    "  FROM korva_fin.parametros P, korva_fis.conta_contabil CA1, korva_fis.conta_contabil CA2,\n"
    "       korva_fis.conta_contabil CD1, korva_fis.conta_contabil CD2\n"
    " WHERE P.codigo_empresa = :empresa\n"
    "   AND P.Rec_Acrescimo1 = CA1.codigo_conta_contabil (+)\n"
    "   AND P.Rec_Acrescimo2 = CA2.codigo_conta_contabil (+)\n"
    "   AND P.Rec_Desconto1 = CD1.codigo_conta_contabil (+)\n"
    "   AND P.Rec_Desconto2 = CD2.codigo_conta_contabil (+)";

}  // namespace

std::optional<ParametrosBaixa> LerParametrosBaixa(double empresa) {
  data::Query query;
  query.SQL.SetText(kSqlParametrosBaixa);
  query.ParamByName("empresa").SetAsFloat(empresa);
  query.Open();
  if (query.IsEmpty()) return std::nullopt;
  ParametrosBaixa p;
  p.conta_ca1 = query.FieldByName("CONTA_CA1").AsString();
  p.conta_ca2 = query.FieldByName("CONTA_CA2").AsString();
  p.conta_cd1 = query.FieldByName("CONTA_CD1").AsString();
  p.conta_cd2 = query.FieldByName("CONTA_CD2").AsString();
  p.acrescimo1_multa = query.FieldByName("ACRESCIMO1_MULTA").AsInteger();
  p.acrescimo1_mora = query.FieldByName("ACRESCIMO1_MORA").AsInteger();
  p.acrescimo2_multa = query.FieldByName("ACRESCIMO2_MULTA").AsInteger();
  p.acrescimo2_mora = query.FieldByName("ACRESCIMO2_MORA").AsInteger();
  p.desconto1_desconto_ate = query.FieldByName("DESCONTO1_DESCONTO_ATE").AsInteger();
  p.desconto1_abatimento = query.FieldByName("DESCONTO1_ABATIMENTO").AsInteger();
  p.desconto2_desconto_ate = query.FieldByName("DESCONTO2_DESCONTO_ATE").AsInteger();
  p.desconto2_abatimento = query.FieldByName("DESCONTO2_ABATIMENTO").AsInteger();
  return p;
}

}  // namespace korva::finance

/*
 * Runs SQL with only the parameters it names and builds account conditions to be appended to a
 * larger statement. ConsultaCusto does the opening and ValorCusto reduces its result to one value,
 * while ParametrosUsados makes the same selection without running anything. The two condition
 * builders return text beginning with AND, so the statement receiving it must already have a WHERE
 * and must supply the parameters named inside.
 */
#include "purchasing/inbound/nota_entrada_custo_regras.h"

namespace korva::purchasing {

std::unique_ptr<data::Query> ConsultaCusto(const std::string& sql, const ParametrosSQL& parametros) {
  auto query = std::make_unique<data::Query>("Data_Base");
  query->SQL.SetText(sql);
  // Names absent from the statement are skipped, so one parameter list can serve several
  // statements.
  for (const auto& [nome, valor] : parametros)
    if (data::Param* parametro = query->GetParams().FindParam(nome)) parametro->SetValue(valor);
  query->Open();
  return query;
}

// First column of the first row; no rows gives Null, which a caller cannot tell from a stored
// Null.
Variant ValorCusto(const std::string& sql, const ParametrosSQL& parametros) {
  const auto query = ConsultaCusto(sql, parametros);
  return query->IsEmpty() ? Variant::Null() : query->Fields(0).Value();
}

ParametrosSQL ParametrosUsados(const std::string& sql, const ParametrosSQL& parametros) {
  // Never opened: it serves only to get the parameter list out of the text.
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  ParametrosSQL usados;
  for (const auto& parametro : parametros)
    if (query.GetParams().FindParam(parametro.first) != nullptr) usados.push_back(parametro);
  return usados;
}

std::string EscopoEmpresa(const std::string& conta) {
  // The outer parentheses keep the OR from escaping the conditions before it.
  return "\n   AND (" + conta + ".CODIGO_EMPRESA = :CODIGO_EMPRESA\n     OR " + conta +
         ".CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI\n"
         "                           WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))";
}

std::string FiltroReferenciada(const std::string& conta, bool outrasNada) {
  // With :REFERENCIADA 3 or Null, the NOT IN alternative is true and every account passes; with
  // outrasNada it is left out, both remaining alternatives fail and no account passes.
  return std::string("\n   AND (") + (outrasNada ? "" : "NVL(:REFERENCIADA, 0) NOT IN (1, 2) OR ") +
         "(:REFERENCIADA = 1 AND EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_DOCUMENTOS D\n"
         "          INNER JOIN korva_mat.NOTA_ENTRADA_CUSTO R ON R.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
         "         WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
         "           AND R.CODIGO_CONTA_CONTABIL = " + conta + ".CODIGO_CONTA_CONTABIL))\n"
         "     OR (:REFERENCIADA = 2 AND EXISTS (SELECT 1 FROM korva_mat.ITEM_ENTRADA I\n"
         "          INNER JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
         "          INNER JOIN korva_mat.GRUPO_CONTA_CONTABIL G\n"
         "                  ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
         "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
         "           AND G.CONTA_DESPESA_ESTOQUE = " + conta + ".CODIGO_CONTA_CONTABIL\n"
         "           AND (G.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "             OR (NVL(:ESCOPO_FILIAL, 0) = 1 AND G.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI\n"
         "                                   WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))))))";
}

}  // namespace korva::purchasing

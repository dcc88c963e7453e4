// Stand-ins of the database functions of an inbound invoice's taxes, each of the invoice's
// sequencial_nota_entrada, as the return invoices print them. They read the invoice's tax lines
// (korva_mat.tributacao_entrada: tax type 1 ICMS, 2 IPI; taxation type 5 the ICMS tax
// substitution):
//
// korva_mat.F_NATUREZA_OPERACAO and korva_mat.NATUREZA_DEVOLUCAO: the nature of operation of the
//   invoice's first item (its return's nature, the code the nature table is joined by); for an
//   invoice without items yet, the reverse nature of the first outbound item its customer return
//   refers to; null without either.
// korva_mat.F_ALIQUOTA_ICMS: the highest ICMS rate of its own ICMS lines; 0 without any.
// korva_mat.F_BASE_ICMS, korva_mat.F_VALOR_ICMS: the base and the tax of its own ICMS lines.
// korva_mat.F_VALOR_IPI: the tax of its IPI lines.
// korva_fis.BASE_ICMS_SUBSTITUICAO_ENTR, korva_fis.VALOR_ICMS_SUBSTITUICAO_ENTR: the base and the
//   tax of its ICMS substitution lines.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant Natureza(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant item = FirstValue(connection,
                                  "SELECT codigo_natureza_operacao FROM korva_mat.item_entrada "
                                  " WHERE sequencial_nota_entrada = :nota ORDER BY sequencial_item_entrada",
                                  {{"NOTA", Arg(args, 0)}});
  if (!item.IsNull()) return item;
  return FirstValue(connection,
                    "SELECT NA.codigo_natureza_reversa "
                    "  FROM korva_ven.devolucao_cliente DC, korva_ven.devolucao_cliente_nota DCN, "
                    "       korva_ven.item_saida_produto ISP, korva_mat.natureza_operacao NA "
                    " WHERE DC.sequencial_nota_entrada = :nota "
                    "   AND DCN.id_devolucao_cliente = DC.id_devolucao_cliente "
                    "   AND ISP.sequencial_nota_saida = DCN.sequencial_nota_saida "
                    "   AND NA.codigo_natureza_operacao = ISP.codigo_natureza_operacao "
                    " ORDER BY DCN.id_devolucao_cliente_nota, ISP.id_item_saida_produto",
                    {{"NOTA", Arg(args, 0)}});
}

Variant Imposto(sql::Connection& connection, const std::vector<Variant>& args, const char* expression,
                const char* lines) {
  const Variant value = FirstValue(connection,
                                   std::string("SELECT ") + expression +
                                       " FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :nota AND " +
                                       lines,
                                   {{"NOTA", Arg(args, 0)}});
  return Variant(Round2(Number(value)));
}

constexpr const char* kIcmsProprio = "codigo_tipo_imposto = 1 AND NVL(codigo_tipo_tributacao, 0) <> 5";
constexpr const char* kIcmsSubstituicao = "codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 5";
constexpr const char* kIpi = "codigo_tipo_imposto = 2";

}  // namespace

void RegisterNotaEntradaImpostos() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_MAT.F_NATUREZA_OPERACAO", sql::ColumnKind::Float, Natureza});
  registry.RegisterFunction({"KORVA_MAT.NATUREZA_DEVOLUCAO", sql::ColumnKind::Float, Natureza});
  registry.RegisterFunction({"KORVA_MAT.F_ALIQUOTA_ICMS", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Imposto(c, a, "MAX(NVL(aliquota, 0))", kIcmsProprio);
                             }});
  registry.RegisterFunction({"KORVA_MAT.F_BASE_ICMS", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Imposto(c, a, "SUM(NVL(base_calculo, 0))", kIcmsProprio);
                             }});
  registry.RegisterFunction({"KORVA_MAT.F_VALOR_ICMS", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Imposto(c, a, "SUM(NVL(imposto_creditado, 0))", kIcmsProprio);
                             }});
  registry.RegisterFunction({"KORVA_MAT.F_VALOR_IPI", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Imposto(c, a, "SUM(NVL(imposto_creditado, 0))", kIpi);
                             }});
  registry.RegisterFunction({"KORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Imposto(c, a, "SUM(NVL(base_calculo, 0))", kIcmsSubstituicao);
                             }});
  registry.RegisterFunction({"KORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Imposto(c, a, "SUM(NVL(imposto_creditado, 0))", kIcmsSubstituicao);
                             }});
}

}  // namespace korva::server

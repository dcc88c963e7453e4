// Stand-in of the social-security withholding of an inbound item (korva_mat.pkg_item_entrada).
//
// calcular_impostos_previdencia(p_prev_base_calculo, p_prev_aliquota, p_valor_principal (in out),
//   p_prev_base_15_anos, p_prev_aliquota_15_anos, p_prev_base_20_anos, p_prev_aliquota_20_anos,
//   p_prev_base_25_anos, p_prev_aliquota_25_anos, p_valor_adicional (in out)): the principal
//   retention is the base at its rate, the additional one the sum of the 15, 20 and 25-year bases
//   at theirs, each in cents (halves away from zero); nulls count as 0.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

double Retencao(const std::vector<Variant>& args, size_t base) {
  return Number(Arg(args, base)) * Number(Arg(args, base + 1)) / 100;
}

void CalcularImpostosPrevidencia(sql::Connection& /*connection*/, std::vector<Variant>& args) {
  args.resize(10);
  args[2] = Variant(Round2(Retencao(args, 0)));
  args[9] = Variant(Round2(Retencao(args, 3) + Retencao(args, 5) + Retencao(args, 7)));
}

}  // namespace

void RegisterPkgItemEntradaPrevidencia() {
  using D = sql::ParamDirection;
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA",
                                                    {{"P_PREV_BASE_CALCULO", D::In},
                                                     {"P_PREV_ALIQUOTA", D::In},
                                                     {"P_VALOR_PRINCIPAL", D::InOut},
                                                     {"P_PREV_BASE_15_ANOS", D::In},
                                                     {"P_PREV_ALIQUOTA_15_ANOS", D::In},
                                                     {"P_PREV_BASE_20_ANOS", D::In},
                                                     {"P_PREV_ALIQUOTA_20_ANOS", D::In},
                                                     {"P_PREV_BASE_25_ANOS", D::In},
                                                     {"P_PREV_ALIQUOTA_25_ANOS", D::In},
                                                     {"P_VALOR_ADICIONAL", D::InOut}},
                                                    CalcularImpostosPrevidencia});
}

}  // namespace korva::server

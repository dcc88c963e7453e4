// korva_ven.pkg_boletim_pedido_refaturado.quantidaderefaturamento(p_id_boletim_ocorrencia,
//   p_sequencial_produto, p_sequencial_pedido_refatura, p_cliente_destino, OUT p_quantidade_refaturar,
//   OUT p_peso_refaturar, OUT p_qtde_peso_bruto_refatura): what of a product an occurrence bulletin
//   still has to re-invoice for a destination client. The bulletin's returned items of the product
//   whose destination is that client or none (korva_ven.boletim_ocorrencia_dev_item quantidade,
//   peso) less what the bulletin's re-invoice orders (korva_ven.boletim_pedido_refaturado) already
//   hold of it, the order p_sequencial_pedido_refatura left out (0: none left out): an item sold
//   by weight ('P') holds its quantity as weight and its shipped quantity as units, any other item
//   its quantity as units and its weight as weight. The gross weight is
//   korva_ven.peso_bruto_produto of what is left.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void QuantidadeRefaturamento(sql::Connection& c, std::vector<Variant>& a) {
  const std::vector<std::pair<std::string, Variant>> doBoletim{{"B", Arg(a, 0)}, {"P", Arg(a, 1)}, {"C", Arg(a, 3)}};
  const std::vector<std::pair<std::string, Variant>> dosPedidos{
      {"B", Arg(a, 0)}, {"P", Arg(a, 1)}, {"R", Variant(Number(Arg(a, 2)))}};
  const std::string devolvido =
      "  FROM korva_ven.boletim_ocorrencia_dev_item I\n"
      " WHERE I.id_boletim_ocorrencia_dev = :b AND I.sequencial_produto = :p\n"
      "   AND (I.cliente_destino_refaturamento IS NULL OR :c IS NULL OR I.cliente_destino_refaturamento = :c)";
  const std::string refaturado =
      "  FROM korva_ven.item_pedido IT\n"
      " WHERE IT.sequencial_produto = :p AND IT.sequencial_pedido <> :r\n"
      "   AND IT.sequencial_pedido IN (SELECT BR.sequencial_pedido FROM korva_ven.boletim_pedido_refaturado BR\n"
      "                                 WHERE BR.id_boletim_ocorrencia_dev = :b)";
  const double quantidade =
      Number(FirstValue(c, "SELECT NVL(SUM(I.quantidade), 0)\n" + devolvido, doBoletim)) -
      Number(FirstValue(c,
                        "SELECT NVL(SUM(CASE WHEN IT.tipo_unidade_medida = 'P' THEN NVL(IT.quantidade_expedido, 0)\n"
                        "                    ELSE NVL(IT.quantidade, 0) END), 0)\n" + refaturado,
                        dosPedidos));
  const double peso =
      Number(FirstValue(c, "SELECT NVL(SUM(I.peso), 0)\n" + devolvido, doBoletim)) -
      Number(FirstValue(c,
                        "SELECT NVL(SUM(CASE WHEN IT.tipo_unidade_medida = 'P' THEN NVL(IT.quantidade, 0)\n"
                        "                    ELSE NVL(IT.quantidade_peso, 0) END), 0)\n" + refaturado,
                        dosPedidos));
  a[4] = Variant(quantidade);
  a[5] = Variant(peso);
  a[6] = FirstValue(c, "SELECT korva_ven.peso_bruto_produto(:p, :peso, 0, :qtde) FROM DUAL",
                    {{"P", Arg(a, 1)}, {"PESO", Variant(peso)}, {"QTDE", Variant(quantidade)}});
}

}  // namespace

void RegisterPkgBoletimPedidoRefaturado() {
  using D = sql::ParamDirection;
  sql::ServerObjects::Instance().RegisterProcedure(
      {"KORVA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO",
       {{"P_ID_BOLETIM_OCORRENCIA", D::In},
        {"P_SEQUENCIAL_PRODUTO", D::In},
        {"P_SEQUENCIAL_PEDIDO_REFATURA", D::In},
        {"P_CLIENTE_DESTINO", D::In},
        {"P_QUANTIDADE_REFATURAR", D::Out},
        {"P_PESO_REFATURAR", D::Out},
        {"P_QTDE_PESO_BRUTO_REFATURA", D::Out}},
       QuantidadeRefaturamento, /*writesNothingShared=*/true});
}

}  // namespace korva::server

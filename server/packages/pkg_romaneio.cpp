// Stand-ins of korva_ven.pkg_romaneio's freight procedures, as the load-list detail form relies on
// them: each fills every order's VALOR_FRETE (charged to the customer) and VALOR_FRETE_PAGAR
// (paid to the carrier) and the load list's VALOR_FRETE (its freight per kilogram). Neither
// commits.
//
// Weights: an item's gross weight is QUANTIDADE_PESO_BRUTO when weighed, otherwise the quantity
// to invoice plus, except for 'CCO' products, (individual packaging x packaging quantity +
// packaging weight + production tare) per unit. An order takes part in the apportionment unless
// its RATEIO_FRETE is 0; only taking part orders share the freight, by gross weight.
//
// calcular_frete_manual(p_sequencial_romaneio): the typed rate VALOR_FRETE_TABELA (per kg) is the
//   load list's VALOR_FRETE and every taking part order's VALOR_FRETE. When the orders weigh more
//   than the vehicle carries, each pays rate x its own weight; otherwise the vehicle's full load
//   (rate x capacity) is shared by weight. Every order adds its own DESPESA_ADICIONAL.
// calcular_frete_automatico(p_sequencial_romaneio): the trip's freight by the kind of the price
//   item that serves the load list (closed 'F' and combined 'C' values are the trip's; per
//   kilometre 'M'/'FB' values times the delivery sector's distance; any other kind per kg of
//   gross weight) plus toll, insurance, discharge and additional expenses; shared by weight
//   (the last order takes the rounding remainder). The customer is charged the order's share
//   when the order charges freight (COBRAR_FRETE_VENDA 1).
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kPesoPedidos = R"(
SELECT p.sequencial_pedido,
       NVL(p.rateio_frete, 1) rateio_frete,
       NVL(p.despesa_adicional, 0) despesa_adicional,
       NVL(p.cobrar_frete_venda, 0) cobrar_frete_venda,
       NVL((SELECT SUM(NVL(i.quantidade_peso_bruto,
                           NVL(i.quantidade_faturar, 0) +
                           CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                                ELSE (NVL(pr.embalagem_individual, 0) * NVL(pr.quantidade_embalagem, 0) +
                                      NVL(em.peso, 0) + NVL(pr.tara_producao, 0)) * NVL(i.quantidade_faturar, 0)
                           END))
              FROM korva_ven.item_pedido i,
                   korva_ven.produto pr,
                   korva_ven.embalagem em
             WHERE i.sequencial_pedido = p.sequencial_pedido
               AND pr.sequencial_produto(+) = i.sequencial_produto
               AND em.sequencial_embalagem(+) = pr.sequencial_embalagem), 0) peso_bruto
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :r
 ORDER BY p.sequencial_pedido)";

struct PedidoFrete {
  Variant pedido;
  bool rateio = true;
  double despesa = 0;
  bool cobrar = false;
  double peso = 0;
};

std::vector<PedidoFrete> Pedidos(sql::Connection& connection, const Variant& romaneio) {
  std::vector<PedidoFrete> pedidos;
  auto statement = connection.Prepare(kPesoPedidos);
  statement->Bind("R", romaneio);
  while (statement->Step())
    pedidos.push_back({statement->Value(0), Number(statement->Value(1)) != 0, Number(statement->Value(2)),
                       Number(statement->Value(3)) == 1, Number(statement->Value(4))});
  return pedidos;
}

double PesoRateado(const std::vector<PedidoFrete>& pedidos) {
  double total = 0;
  for (const PedidoFrete& p : pedidos)
    if (p.rateio) total += p.peso;
  return total;
}

void GravaPedido(sql::Connection& connection, const PedidoFrete& pedido, double valorFrete, double pagar) {
  connection.Execute(
      "UPDATE korva_ven.pedido SET valor_frete = :frete, valor_frete_pagar = :pagar WHERE sequencial_pedido = :p",
      {{"FRETE", Variant(valorFrete)}, {"PAGAR", Variant(pagar)}, {"P", pedido.pedido}});
}

Variant RomaneioExistente(sql::Connection& connection, const Variant& romaneio) {
  const Variant empresa = FirstValue(
      connection, "SELECT codigo_empresa FROM korva_ven.romaneio WHERE sequencial_romaneio = :r", {{"R", romaneio}});
  if (empresa.IsNull()) throw EDatabaseError("ORA-20001: Romaneio " + romaneio.AsString() + " não encontrado.", 20001);
  return empresa;
}

void CalcularFreteManual(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0);
  RomaneioExistente(connection, romaneio);
  const double taxa = Number(FirstValue(
      connection, "SELECT valor_frete_tabela FROM korva_ven.romaneio WHERE sequencial_romaneio = :r", {{"R", romaneio}}));
  const double capacidade = Number(FirstValue(connection,
                                              "SELECT e.capacidade_carga FROM korva_ven.romaneio r, korva_fro.equipamento e "
                                              "WHERE r.sequencial_romaneio = :r AND e.codigo_equipamento = r.codigo_veiculo",
                                              {{"R", romaneio}}));
  const std::vector<PedidoFrete> pedidos = Pedidos(connection, romaneio);
  const double pesoTotal = PesoRateado(pedidos);
  for (const PedidoFrete& pedido : pedidos) {
    double frete = 0;
    if (pedido.rateio && pedido.peso > 0)
      frete = pesoTotal > capacidade ? taxa * pedido.peso : taxa * capacidade * pedido.peso / pesoTotal;
    GravaPedido(connection, pedido, pedido.rateio ? taxa : 0, Round2(frete + pedido.despesa));
  }
  connection.Execute("UPDATE korva_ven.romaneio SET valor_frete = :taxa WHERE sequencial_romaneio = :r",
                     {{"TAXA", Variant(taxa)}, {"R", romaneio}});
}

// The kind of value of the price item serving the load list: the carrier's calculation for the
// company, the item of the load list's delivery sector before the item of every sector.
std::string TipoValor(sql::Connection& connection, const Variant& romaneio) {
  return FirstValue(connection,
                    "SELECT i.tipo_valor "
                    "FROM korva_ven.romaneio r, korva_ven.transportadora_frete_venda t, "
                    "korva_ven.preco_frete_destino_item i "
                    "WHERE r.sequencial_romaneio = :r AND t.codigo_empresa = r.codigo_empresa "
                    "AND t.sequencial_transportadora = r.sequencial_transportadora "
                    "AND i.id_calculo_frete = t.id_calculo_frete "
                    "AND (i.id_setor_entrega = r.id_setor_entrega OR i.id_setor_entrega IS NULL) "
                    "ORDER BY NVL(i.id_setor_entrega, 0) DESC",
                    {{"R", romaneio}})
      .AsString();
}

void CalcularFreteAutomatico(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0);
  RomaneioExistente(connection, romaneio);
  const double taxa = Number(FirstValue(
      connection, "SELECT valor_frete_tabela FROM korva_ven.romaneio WHERE sequencial_romaneio = :r", {{"R", romaneio}}));
  const double despesas = Number(FirstValue(connection,
                                            "SELECT NVL(valor_pedagio, 0) + NVL(valor_seguro, 0) + NVL(valor_descarga, 0) + "
                                            "NVL(despesa_adicional_frete, 0) FROM korva_ven.romaneio "
                                            "WHERE sequencial_romaneio = :r",
                                            {{"R", romaneio}}));
  const std::vector<PedidoFrete> pedidos = Pedidos(connection, romaneio);
  const double pesoTotal = PesoRateado(pedidos);
  const std::string tipo = TipoValor(connection, romaneio);
  double base = taxa * pesoTotal;
  if (tipo == "F" || tipo == "C") {
    base = taxa;
  } else if (tipo == "M" || tipo == "FB") {
    base = taxa * Number(FirstValue(connection,
                                    "SELECT s.distancia_km FROM korva_ven.romaneio r, korva_ven.setor_entrega s "
                                    "WHERE r.sequencial_romaneio = :r AND s.id_setor_entrega = r.id_setor_entrega",
                                    {{"R", romaneio}}));
  }
  const double total = Round2(base + despesas);

  // The last taking part order with weight takes what rounding left over.
  int ultimo = -1;
  for (int i = 0; i < static_cast<int>(pedidos.size()); ++i)
    if (pedidos[static_cast<size_t>(i)].rateio && pedidos[static_cast<size_t>(i)].peso > 0) ultimo = i;
  double distribuido = 0;
  for (int i = 0; i < static_cast<int>(pedidos.size()); ++i) {
    const PedidoFrete& pedido = pedidos[static_cast<size_t>(i)];
    double pagar = 0;
    if (i == ultimo) {
      pagar = Round2(total - distribuido);
    } else if (pedido.rateio && pedido.peso > 0) {
      pagar = Round2(total * pedido.peso / pesoTotal);
    }
    distribuido += pagar;
    GravaPedido(connection, pedido, pedido.cobrar ? pagar : 0, pagar);
  }
  const double porQuilo = pesoTotal > 0 ? total / pesoTotal : 0;
  connection.Execute("UPDATE korva_ven.romaneio SET valor_frete = ROUND(:frete, 4) WHERE sequencial_romaneio = :r",
                     {{"FRETE", Variant(porQuilo)}, {"R", romaneio}});
}

// korva_fis.pkg_cte_pedido.saldo_pedido_cte(p_id_cte_pedido): what is left of a CT-e order.
Variant SaldoPedidoCte(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT NVL(valor_pedido, 0) - NVL(valor_utilizado, 0) FROM korva_fis.cte_pedido "
                    "WHERE id_cte_pedido = :id",
                    {{"ID", Arg(args, 0)}});
}

}  // namespace

void RegisterPkgRomaneio() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL",
                              {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}},
                              CalcularFreteManual});
  registry.RegisterProcedure({"KORVA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO",
                              {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}},
                              CalcularFreteAutomatico});
  registry.RegisterFunction({"KORVA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE", sql::ColumnKind::Float, SaldoPedidoCte});
}

}  // namespace korva::server

#pragma once
// Adding closed orders to a load list, as the load-list assembly screen TF_AdicionaPedidoRomaneio
// does it: the candidate orders (Q_Pedidos) and the orders of the open load list
// (Q_Pedido_Romaneio), the separation of marchant orders (a marchant order goes alone into its
// load list), the creation of a new list or the choice of an open one, the linking of the orders
// through the order list's overdue-customer validation and their loading order. No transaction
// frames an add: each statement takes effect on its own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "sales/load_lists/lista_pedido_romaneio.h"

namespace korva::sales {

class AdicionaPedidoRomaneio {
 public:
  explicit AdicionaPedidoRomaneio(ListaPedidoRomaneio& lista);
  ~AdicionaPedidoRomaneio();
  AdicionaPedidoRomaneio(const AdicionaPedidoRomaneio&) = delete;
  AdicionaPedidoRomaneio& operator=(const AdicionaPedidoRomaneio&) = delete;

  // Reads the candidates with the order list's company, emission range and region; the range
  // applies only when the order list handed no selection of orders (korva.clausula_in key 2).
  void AbrePedidos();
  // Opens the load list sequencial_romaneio with the order list's company.
  void AbreRomaneio();

  // ">": adds the selected candidate rows.
  void b_AdicionaClick();
  // ">>": adds every candidate row.
  void b_Adiciona_TodosClick();
  // Creates a load list from the current candidate row, or lets the user pick an open one;
  // false when the operation stops.
  bool CriaRomaneio();
  // The cost object of the order's category; Null when it has none.
  Variant ObjetoCustoPedido(int sequencial_pedido);
  // Links the first `count` orders of `pedidos` that pass the overdue-customer validation; `lista`
  // holds the same keys as comma-separated text.
  void IncluiPedidosRomaneio(int count, const std::vector<double>& pedidos, const std::string& lista,
                             const std::string& sequencial_romaneio);
  void GravaOrdemCarregamento(double sequencial_pedido, double ordem);
  // The route-planner lock: false (after its warning) when an order of the list is at the route
  // planner and the user may not change such a list.
  bool ValidaRomaneioIntegrado(double sequencial_romaneio);

  // Screen state.
  std::string sequencial_romaneio;
  int codigo_empresa = 0;
  int ordem = 0;
  int ordem_carregamento = 0;
  int count = 0;
  std::string clausula_in;
  bool existe_romaneio = false;
  // Keys handed to IncluiPedidosRomaneio; grows with the add, so no add overflows it.
  std::vector<double> sequencialPedidosIncluir;
  std::string vFiltro_digitacao_pedido;

  data::Query Q_Pedidos;
  data::Query Q_Pedido_Romaneio;
  // Row numbers (RecNo) of the candidate rows selected in the candidate grid, in any order.
  std::vector<int> Selecionados;
  // The load-list box title, the order-count label, and the Sair and "Enviar Expedição" buttons.
  std::string TituloRomaneio = "Romaneio";
  std::string QuantidadePedidos = "0";
  bool SairHabilitado = true;
  bool EnviarHabilitado = false;
  // The load-list selection dialog: the chosen open load list, nothing when cancelled.
  std::function<std::optional<double>(const std::string& vFiltroDigitacaoPedido)> SelecionaRomaneio;

 private:
  struct Separacao {
    std::vector<double> normais;
    std::vector<double> marchant;
    std::string textoMarchant;
  };
  // Classifies the candidate rows `linhas` (RecNo, ascending).
  Separacao Separa(const std::vector<int>& linhas);
  static bool EhMarchant(const data::Query& pedidos);
  bool AdicionaTodosRomaneioNovo(const Separacao& pedidos);
  bool AdicionaTodosRomaneioAberto(const Separacao& pedidos);
  bool AdicionaRomaneioNovo(const Separacao& pedidos, int linhaAtual);
  bool AdicionaRomaneioAberto(const Separacao& pedidos, int linhaAtual);
  // Gives each order its key place in sequencialPedidosIncluir and clausula_in, and its loading
  // order after the list's highest one when the list was picked in the dialog.
  void PreparaInclusao(const std::vector<double>& pedidos);
  void RelePedidosERomaneio();
  // Every order of the open list gets its place (1..n) in the list's display order.
  void RenumeraRomaneio();
  int MaiorOrdemCarregamento();
  void Totais();

  ListaPedidoRomaneio& lista_;
};

}  // namespace korva::sales

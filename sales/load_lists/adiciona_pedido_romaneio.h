#pragma once
// Adding closed orders to a load list, as the load-list assembly screen TF_AdicionaPedidoRomaneio
// does it: the candidate orders (Q_Pedidos) and the orders of the open load list
// (Q_Pedido_Romaneio), the separation of marchant orders (a marchant order goes alone into its
// load list), the creation of a new list or the choice of an open one, the linking of the orders
// through the order list's overdue-customer validation and their loading order. No transaction
// frames an add: each statement takes effect on its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "sales/load_lists/lista_pedido_romaneio.h"

namespace korva {
class TComponent;
}

namespace korva::sales {

class AdicionaPedidoRomaneio {
 public:
  explicit AdicionaPedidoRomaneio(ListaPedidoRomaneio& lista);
  virtual ~AdicionaPedidoRomaneio();
  AdicionaPedidoRomaneio(const AdicionaPedidoRomaneio&) = delete;
  AdicionaPedidoRomaneio& operator=(const AdicionaPedidoRomaneio&) = delete;

  // Chooses the candidate template by vFiltro_digitacao_pedido (the sales team's or the region's)
  // and sets all its parameters: the emission range applies only when the order list handed no
  // selection of orders (korva.clausula_in key 2). Done once, by the first reading.
  void PreparaPedidos();
  // Re-reads the candidates with the order list's company, emission range and team or region; the
  // other parameters keep their values.
  void AbrePedidos();
  virtual void ParametrosPedidos();
  // Copies the base template of the team or region again (the "own orders" box changed).
  void chkMeusPedidosClick();
  // The delivery-date template with those delivery dates.
  void B_FiltrarClick(TDateTime dataInicial, TDateTime dataFinal);
  // Opens the load list sequencial_romaneio with the order list's company.
  void AbreRomaneio();

  // ">": adds the selected candidate rows.
  virtual void b_AdicionaClick();
  // ">>": adds every candidate row.
  virtual void b_Adiciona_TodosClick();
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

  // --- removing, reordering and sending (the list's rows selected in SelecionadosRomaneio) ---
  // "<": takes the selected orders out of the list; an emptied list of the user is deleted.
  virtual void b_RemoveClick();
  // "<<": takes every order out and closes the list on the screen.
  virtual void b_Remove_TodosClick();
  // Move the focused order one place earlier or later in the loading order.
  void b_SobeClick();
  void b_DesceClick();
  // "Enviar Expedição": the list goes to expedition with the remark; false when a check stopped it.
  bool b_EnviarClick(TComponent* owner, const std::string& observacoes);
  // Closing the screen with an open list asks to send or empty it; false keeps the screen open.
  virtual bool FormCloseQuery(TComponent* owner, const std::string& observacoes);
  // The user's unsent lists exist: the "Romaneio" button is shown.
  void AtualizaBotaoRomaneio();
  // Opens the list `romaneio` picked under the "Romaneio" button; false when the lock refused it.
  virtual bool AbreRomaneioUsuario(double romaneio);
  // The six buttons that change the list's orders, locked for a list at the route planner.
  void HabilitaBotoesRomaneio(double romaneio);
  // After the list opens or scrolls: which remove and move buttons the focused order allows.
  virtual void Q_Pedido_RomaneioAfterScroll();
  // Reopens the list keeping the focused order.
  void ReposicionaRegistro();

  // Row numbers (RecNo) of the rows selected in the load-list grid.
  std::vector<int> SelecionadosRomaneio;
  bool RomaneioHabilitado = false;
  bool AdicionaHabilitado = false;
  bool RemoveHabilitado = false;
  bool SobeHabilitado = false;
  bool DesceHabilitado = false;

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
  // The own-orders box (chkMeusPedidos): only orders typed by the user.
  bool MeusPedidos = false;
  bool FIsRegiao = false;
  bool FIsEquipe = false;
  std::string FSQLRomaneio;
  // The four candidate templates, never opened; the order list writes its selection into the
  // base ones' marker.
  data::Query Q_PedidosEquipe;
  data::Query Q_PedidosRegiao;
  data::Query Q_PedidoEquipeFiltroData;
  data::Query Q_PedidoRegiaoFiltroData;

  data::Query Q_Pedidos;
  data::Query Q_Pedido_Romaneio;
  // Row numbers (RecNo) of the candidate rows selected in the candidate grid, in any order.
  std::vector<int> Selecionados;
  // The load-list box title, the order-count label, and the Sair and "Enviar Expedição" buttons.
  std::string TituloRomaneio = "Romaneio";
  std::string QuantidadePedidos = "0";
  std::string Peso = "0.000";
  bool SairHabilitado = true;
  bool EnviarHabilitado = false;
  // The load-list selection dialog: the chosen open load list, nothing when cancelled.
  std::function<std::optional<double>(const std::string& vFiltroDigitacaoPedido)> SelecionaRomaneio;

 protected:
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
  // The company's loading-order setting inverts the loading order as the list is sent.
  virtual bool InverteOrdemAoEnviar();
  // The list is closed on the screen and its labels and buttons reset.
  void FechaRomaneio();
  // Takes the orders of IN-list key 0 out; false (nothing changed) when one is invoiced.
  bool RetiraPedidos(const std::vector<int>& linhas);
  void ExcluiRomaneioVazio();
  // Shows the weight of the orders of clausula_in; an empty clause leaves it.
  virtual void MostraPeso();
  bool preparado_ = false;

  ListaPedidoRomaneio& lista_;
};

}  // namespace korva::sales

#pragma once
// TF_AdicionaPedidoRomaneioCarregamento: the load-list assembly screen of companies that work
// with a loading order. Its candidates are every order not cancelled of the order list's date
// boxes; every order added in one go gets the same loading order (the list's highest one plus the
// orders added), an order must share the load list's cost object, the lists are not inverted when
// sent, and a list with orders cannot be left by closing the window.
#include "sales/load_lists/f_adiciona_pedido_romaneio.h"

namespace korva::sales {

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
  KORVA_COMPONENT(TF_AdicionaPedidoRomaneioCarregamento, TF_AdicionaPedidoRomaneio)

 public:
  TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner, ListaPedidoRomaneio& lista);

  TSpeedButton* b_Enviar;

  void FormCreate(TObject* Sender) override;
  void b_AdicionaClick() override;
  void b_Adiciona_TodosClick() override;
  void b_RemoveClick() override;
  void b_Remove_TodosClick() override;
  bool FormCloseQuery(TComponent* owner, const std::string& observacoes) override;
  bool AbreRomaneioUsuario(double romaneio) override;
  void Q_Pedido_RomaneioAfterScroll() override;
  void ParametrosPedidos() override;
  void MostraPeso() override;
  bool InverteOrdemAoEnviar() override { return false; }

  // Stops (after its message) when an order of `lista` has a category whose cost object is not
  // the load list's.
  void ValidaObjetoCustoRomaneio(const std::string& lista, int sequencial_romaneio);
  // Links the first `count` orders that pass the overdue-customer check, all with loading order
  // `ordem`.
  void IncluiPedidosRomaneio(int count, int ordem, const std::vector<double>& pedidos, const std::string& lista,
                             const std::string& sequencial_romaneio);

 private:
  // Removes the orders of the rows `linhas`; false (nothing changed) when one is invoiced.
  bool RetiraLinhas(const std::vector<int>& linhas);
  void EsvaziaOuExclui(bool fechaSempre);
};

}  // namespace korva::sales

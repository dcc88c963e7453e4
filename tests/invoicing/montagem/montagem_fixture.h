#pragma once
// The invoicing screen of a company that ships by hand (simplified manual shipping): customers,
// a product, approved orders shipped at order level whose items are shipped or not, the load-list
// tab opened and read back.
#include <string>
#include <utility>
#include <vector>

#include "../faturamento_fixture.h"

namespace korva::test {

struct PedidoTeste {
  int pedido = 0;
  bool itensExpedidos = true;  // every item shipped (the load-list tab lists it)
  int cliente = 50;
  int modalidade = 0;
  int romaneio = 0;  // 0: on no load list
  int ordem = 0;
};

class MontagemFixture : public FaturamentoFixture {
 protected:
  MontagemFixture();

  void Pedido(const PedidoTeste& pedido);
  // Shows the screen (on the shipping tab) and goes to the load-list tab.
  void AbreAbaRomaneio();
  // The candidates and the orders of the load list in memory as the grids show them.
  std::vector<int> Candidatos();
  std::vector<std::pair<int, int>> PedidosDoRomaneio();  // (order, loading order)
  // Checks these candidates / orders of the load list, as the user clicks their boxes.
  void MarcaCandidatos(std::initializer_list<int> pedidos);
  void MarcaNoRomaneio(std::initializer_list<int> pedidos);
  // Chooses a load list (or "Novo") in the combo.
  void EscolheRomaneio(const std::string& romaneio);
  // The columns of an order in the database, joined by '|'.
  std::string PedidoNoBanco(int pedido, const std::string& colunas = "sequencial_romaneio, ordem_carregamento");
};

}  // namespace korva::test

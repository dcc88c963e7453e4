#pragma once
// The manager's CT-e pages on a database of the server's schema with the company of the manager
// tests as a carrier: its own entity issues closed CT-e of a road freight in typing, and the
// document service's stand-in authorises the CT-e whose key is the one their fields give.
#include <string>
#include <vector>

#include "edoc/cte/gerenciador_cte.h"
#include "edoc/lifecycle/manager_fixture.h"

namespace korva::test {

class CTeFixture : public ManagerFixture {
 protected:
  static constexpr int kEmitente = 500;

  CTeFixture();
  ~CTeFixture() override;

  // A closed CT-e of the company in `situacao`, number `numero` of series 1, issued by the
  // company's entity from Birigui/SP to Curitiba/PR, paid by the sender, with one vehicle and
  // one driver. `extras` are further "column = value" settings of the row.
  void CTe(int id, int numero, const std::string& situacao = "D", const std::string& extras = "");
  // The key the database gives CT-e `id` (number `numero`) entering processing in form `forma`.
  static std::string ChaveCTe(int id, int numero, int forma = 1);
  // Hands the CT-e to the manager (IN-list 15).
  void Listar(const std::vector<int>& ctes);
  // Opens the manager on the CT-e page, runs `acao` on the shown form and closes it.
  void NaPaginaCTe(const std::function<void(edoc::TF_eDoc&, edoc::TGerenciadorCTe&)>& acao);
  // Ticks the CT-e page's row of CT-e `id` through the grid.
  void Marcar(edoc::TGerenciadorCTe& cte, int id);
  std::string SituacaoCTe(int id);
  Variant Coluna(int id, const std::string& coluna);
  // The requests to a path of the service.
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const;
};

}  // namespace korva::test

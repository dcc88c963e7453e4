#pragma once
// The manager's MDF-e page on a database of the server's schema with the company of the manager
// tests: a load list with authorised NF-e to Curitiba/PR whose manifest the MDF-e package builds,
// and the document service's stand-in, which authorises the manifests whose key is the one their
// fields give.
#include <functional>
#include <string>
#include <vector>

#include "edoc/lifecycle/manager_fixture.h"
#include "edoc/mdfe/gerenciador_mdfe.h"

namespace korva::test {

class MDFeFixture : public ManagerFixture {
 protected:
  MDFeFixture();
  ~MDFeFixture() override;

  // An authorised NF-e (key of `numero`) on load list `romaneio` to a customer in Curitiba/PR.
  void NotaAutorizada(int id, int numero, int romaneio);
  // The manifest of the load list, as the MDF-e package builds it; its id.
  int Manifesto(int romaneio);
  // A load list with two authorised notes and its manifest; the manifest's id.
  int RomaneioComManifesto(int romaneio = 7);
  // The key the database gives manifest `id` (number `numero`) entering processing in `forma`.
  static std::string ChaveMDFe(int id, int numero, int forma = 1);
  // Hands the manifests to the manager (IN-list 16).
  void Listar(const std::vector<int>& manifestos);
  // Opens the manager on the MDF-e page, runs `acao` on the shown form and closes it.
  void NaPaginaMDFe(const std::function<void(edoc::TF_eDoc&, edoc::TGerenciadorMDFe&)>& acao);
  std::string SituacaoMDFe(int id);
  Variant Coluna(int id, const std::string& coluna);
  // The requests to a path of the service.
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const;
  // Whether a line of the progress log, as the page last closed, contains the text.
  bool NoLog(const std::string& trecho) const;

  // The progress log as the page last closed.
  std::vector<std::string> log_;
};

}  // namespace korva::test

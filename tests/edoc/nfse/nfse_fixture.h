#pragma once
// The manager's NFS-e page on a database of the server's schema with the company of the manager
// tests: manual service notes (RPS) with their services and receivables, handed over as the
// manual-invoice screen does (IN-list 10), and the document service's stand-in, which receives
// each RPS under a handle and authorises it when it is resolved.
#include <functional>
#include <string>
#include <vector>

#include "edoc/lifecycle/manager_fixture.h"
#include "edoc/nfse/gerenciador_nfse.h"

namespace korva::test {

class NFSeFixture : public ManagerFixture {
 protected:
  NFSeFixture();
  ~NFSeFixture() override;

  // A manual service note `id` with RPS number `numero`, series 5, two services, for the
  // customer Frigo Sul (entity 600) in Curitiba; its outbound note is `id` as well.
  void NotaServico(int id, int numero, const std::string& situacao = "D");
  // `quantidade` receivables of 100.00 each on the note, due 10, 20 … days after 15/03/2026.
  void Titulos(int id, int quantidade);
  // The company's city (as the service settings read it).
  void CidadeEmpresa(const std::string& cidade);
  // Hands the notes over under IN-list 10.
  void Listar(const std::vector<int>& notas);
  // Opens the manager on the NFS-e page, runs `acao` on the shown form and closes it. The dialog
  // asking the city hall's key of a received note is closed unanswered, counted in dialogos_.
  void NaPaginaNFSe(const std::function<void(edoc::TF_eDoc&, edoc::TGerenciadorNFSe&)>& acao);
  // Ticks (or unticks) note `id` on the page's grid.
  void Marcar(edoc::TGerenciadorNFSe& nfse, int id);
  // The RPS TX2 lines of note `id` the page writes (in a page opened on it).
  std::vector<std::string> Rps(int id);
  Variant Coluna(int id, const std::string& coluna);
  // The decoded batches the service received, as lines.
  std::vector<std::vector<std::string>> LotesRecebidos() const;
  // Whether a line of the progress log, as the page last closed, contains the text.
  bool NoLog(const std::string& trecho) const;
  // Whether the lines hold "name=value" (the field name in any case, as the database gives it).
  static bool Contem(const std::vector<std::string>& linhas, const std::string& linha);

  std::vector<std::string> log_;
  std::vector<std::string> numerosDialogo_;
};

}  // namespace korva::test

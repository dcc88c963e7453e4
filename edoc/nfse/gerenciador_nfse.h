#pragma once
// The NFS-e page of the electronic-document manager (TF_eDoc): the service notes of manual
// invoices a caller hands over under an IN-list key, issued through the document service as RPS
// (the provisional service receipt). The page writes one RPS TX2 text per note (the generic
// layout, or the layout of the city of BIRIGUI with its invoices and services), sends the ticked
// notes as one batch, resolves and discards them, and sends their e-mail again. The notes live in
// korva_nfe.nota_fiscal; their situations move through the NF-e setters.
//
// One TGerenciadorNFSe lives in each manager, owned by it (named "GerenciadorNFSe"); it builds the
// page's grid and attaches its flows to the manager's NFS-e hooks (AnexarNFSe). Its parts live in
// edoc/nfse/: the page, selection and status (nfse_pagina.cpp), the RPS writer (nfse_tx2.cpp),
// sending, answers, resolve and discard (nfse_envio.cpp) and the e-mail (nfse_email.cpp).
#include <string>

#include "edoc/answers/retorno_manager.h"
#include "edoc/tx2/tnfe.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"
#include "platform/ui/grid_view.h"

namespace korva::edoc {

class TF_eDoc;

// The IN-list key under which the manual-invoice screen hands its service notes over.
inline constexpr int kClausulaNFSe = 10;

class TGerenciadorNFSe : public TComponent {
  KORVA_COMPONENT(TGerenciadorNFSe, TComponent)

 public:
  // `owner` is the manager.
  explicit TGerenciadorNFSe(TComponent* owner);

  // The NFS-e page of a manager; raises "Gerenciamento de NFS-e não disponível." when the manager
  // has none.
  static TGerenciadorNFSe& De(TF_eDoc& gerenciador);
  static void AnexarNFSe(TF_eDoc& gerenciador);
  // Makes every manager created from now on carry the NFS-e page; run once as the library loads.
  static void RegistraGerenciadorNFSe();
  // Managers created from now on are bare again (tests of the bare manager).
  static void RetiraGerenciadorNFSe();

  TF_eDoc& form;

  // --- page ---
  TGridView* cxGridDBTVNFSe;
  TGridColumn* cxGridDBTVNFSeSEL;
  data::DataSource DS_NFSe;
  data::Query Q_TagsNFSe;
  data::Query Q_DadosImpressaoNFSe;
  data::Query Q_TagsNFSeBirigui;
  data::Query Q_FaturaNFSe;
  data::Query Q_ItensNFSeBirigui;

  // --- page, selection, status (nfse_pagina.cpp) ---
  void gerenciarNFSe(int chave);
  data::Query& selecionarNFSe();
  void atualizarStatusNFSe();
  // The company's city (`cidade` of the service settings) is BIRIGUI, which has a layout of its own.
  bool layoutBirigui();
  std::string cidadeServico();

  // --- RPS writer (nfse_tx2.cpp) ---
  void gerarNFSe(TNFe& rNFe);

  // --- send, answers, resolve, discard (nfse_envio.cpp) ---
  void gerenciaEnvioNFSe(data::Query& selecionadas);
  void enviarLoteNFSe(data::Query& selecionadas);
  void atualizarNumeracaoNFSe(data::Query& selecionadas, double id);
  TRetornoManager tratarRetornoNFSe(const std::string& linha);
  void aplicarRetornoNFSe(const TRetornoManager& retorno);
  void gerenciaResolveNFSe(data::Query& selecionadas);
  void descartarNFSe(double id);
  // The consults of a service note: by RPS number and series, by handle, by integration code.
  std::string consultarRpsNFSe(const std::string& numero, const std::string& serie);
  std::string consultarHandleNFSe(const std::string& handle);
  std::string consultarIntegracaoNFSe(double id);
  // The service's handle of a note, by the company's CNPJ and its integration code.
  std::string handleNFSe(double id);

  // --- e-mail (nfse_email.cpp) ---
  void verificaSelecaoReenviarEmailNFSe(data::Query& selecionadas);
  void gerenciaReenvioemailsNFSe(data::Query& selecionadas);
  void gerenciaEnvioemailsNFSe(data::Query& notas);
  void enviarEmailNFSe(double id, const std::string& nomeDestinatario, const std::string& numero,
                       const Variant& idEntidade);

 private:
  void construirPaginaNFSe();
};

}  // namespace korva::edoc

#pragma once
// TF_Solicita_Alteracao_Limite_Credito ("Solicitação de Limite de Crédito"): the requests to
// change a client's credit limit (korva_fin.limite_solicitacao) of a period, of one client or of
// all. A request is created pending ('P') and evaluated, approved or refused outside this module;
// the list shows those results without setting them. The list holds the request data set and
// creates the editor TF_Solicita_Alteracao_Limite_Credito_Detalhe; the order detail creates the
// list without showing it and asks for a request through the editor's DadosCliente:
//
//   Owned<TF_Solicita_Alteracao_Limite_Credito> lista(
//       CreateOwned<TF_Solicita_Alteracao_Limite_Credito>(ApplicationOwner()));
//   lista->Detalhe->DadosCliente("PD", codigoCliente);
#include <string>

#include "frame/bases/entry_grid5.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
  KORVA_COMPONENT(TF_Solicita_Alteracao_Limite_Credito, TF_EntryGrid5)

 public:
  explicit TF_Solicita_Alteracao_Limite_Credito(TComponent* owner);
  ~TF_Solicita_Alteracao_Limite_Credito() override;

  TPanel* pnlFiltro;
  TDateEdit* edtDataInicial;  // "Período"
  TDateEdit* edtDataFinal;    // "a"
  TCurrencyEdit* edtCliente;  // "Cliente", 0 = every client
  TLabel* lblCliente;         // the client's name or "< Todos >"
  TSpeedButton* B_ClienteSolicitaLimite;
  TGridView* gridManutencaoCredito;
  TMenuItem* Localiza1;  // "&Localiza" (F9)

  // ATIVAR_CONTROLE_ANALI_CREDITO of the company with the user's SOLICITAR_CREDITO.
  data::Query Q_ValidaUsuario{"Data_Base"};

  // The editor, created with the list and freed with its components.
  TF_Solicita_Alteracao_Limite_Credito_Detalhe* Detalhe = nullptr;

  void FormShow(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender);
  void edtClienteExit(TObject* Sender);
  void B_ClienteSolicitaLimiteClick(TObject* Sender);
  // Reopens the requests with the client filter and the two dates.
  void AbreLista();

  // "Pendente", "Em Avaliação", "Aprovada", "Recusada" of a situation letter.
  static std::string InfoSituacao(const std::string& situacao);
  // The client search of the filter and of the editor: the chosen client's code, Null on cancel.
  static Variant PesquisaCliente();
  // "Manual", "Pedido Desktop", … of an origin.
  static std::string OrigemSolicitacao(const std::string& origem);

 private:
  void MainTableNewRecord(data::DataSet& DataSet);
  void gridManutencaoCreditoCustomDrawCell(const TGridCell& Cell, TCellStyle& Style);
  // The user may not ask for credit: the message, then the list closes.
  bool DireitosRecusados();
};

extern TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito;

}  // namespace korva

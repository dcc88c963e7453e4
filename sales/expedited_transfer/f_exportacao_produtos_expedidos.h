#pragma once
// TF_ExportacaoProdutosExpedidos ("Exportação de Produtos Expedidos"): the expedited boxes of an
// origin order and of a destination order side by side; ">", ">>", "<" and "<<" move boxes
// between them, re-attaching each to a matching item of the other order and keeping one control
// record per box and pair of orders, so that moving it back erases the record. Orders may live in
// the local database ("LOCAL") or in the master database ("REMOTO"). The electronic-document
// manager's note cancellation drives it through SetarPedidoOrigemDestino and
// DesfazerTransferenciaPedidoOrigemDestino.
#include <string>

#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
  KORVA_COMPONENT(TF_ExportacaoProdutosExpedidos, TF_Single_Form)

 public:
  explicit TF_ExportacaoProdutosExpedidos(TComponent* owner);

  TGroupBox* gbOrigem;
  TCurrencyEdit* nedtPedOrigem;
  TSpeedButton* btnPsqPedOrigem;
  TLabel* lblPedidoOrigem;
  TCurrencyEdit* Edt_ItemOrigem;
  TSpeedButton* b_item_origem;
  TLabel* lb_ItemOrigem;
  TDBGrid* cxGridOrigem;
  TGroupBox* gbDestino;
  TCurrencyEdit* nedtPedDestino;
  TSpeedButton* btnPsqPedDestino;
  TLabel* lblPedidoDestino;
  TCurrencyEdit* Edt_ItemDestino;
  TSpeedButton* b_item_destino;
  TLabel* Lb_ItemDestino;
  TDBGrid* cxGridDestino;
  TPanel* pnlBotoes;
  TSpeedButton* btnOrigemDestino;
  TSpeedButton* btnOrigemDestinoTodos;
  TSpeedButton* btnDestinoOrigem;
  TSpeedButton* btnDestinoOrigemTodos;

  data::Query Q_Origem{"Data_Base"};
  data::DataSource DS_Origem;
  data::Query Q_Destino{"Data_Base"};
  data::DataSource DS_Destino;

  double pedidoOrigemAntigo = 0;
  double pedidoDestinoAntigo = 0;
  double nSeqItemPedidoDestino = 0;
  double nSeqItemPedidoOrigem = 0;
  double nTodos = 0;
  std::string link_PedidoOrigem;
  std::string link_PedidoDestino;
  bool vSimilarComposicao = true;
  bool vDesfazerTransferenciaPedido = false;
  bool executandoDevolucao = false;
  bool executandoCancelamentoNFe = false;
  bool vFinalizadaTransferencia = false;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender);
  void nedtPedOrigemExit(TObject* Sender);
  void nedtPedDestinoExit(TObject* Sender);
  void Edt_ItemOrigemExit(TObject* Sender);
  void Edt_ItemDestinoExit(TObject* Sender);
  void btnPsqPedOrigemClick(TObject* Sender);
  void btnPsqPedDestinoClick(TObject* Sender);
  void b_item_origemClick(TObject* Sender);
  void b_item_destinoClick(TObject* Sender);
  void btnOrigemDestinoClick(TObject* Sender);
  void btnOrigemDestinoTodosClick(TObject* Sender);
  void btnDestinoOrigemClick(TObject* Sender);
  void btnDestinoOrigemTodosClick(TObject* Sender);

  // The move of the selected (or all) boxes of `origem` to `destino`.
  void TransfereEtiquetas(TDBGrid& origem, TDBGrid& destino, bool todos, const std::string& tipoDestino,
                          const std::string& tipoOrigem, double itemDestino, double pedidoDestino,
                          double pedidoOrigem);
  // Erases the box's control record of this pair of orders (either direction); true when erased.
  bool DesfazControleEtiqueta(const std::string& caixa, double pedidoDestino, double pedidoOrigem);
  void AtualizaBotoesTransferencia();

  // The note cancellation's transfer: the origin's boxes to the destination, the screen shown.
  void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
  // Moves the boxes back from the destination; false (after its message) when items with
  // composite or similar products are left on the destination.
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

  // The origin order has composite or similar products (first row of the composite check, or any
  // similar product), on its own database.
  bool PossuiComposto(double pedido, bool remoto);
  bool PossuiSimilar(double pedido, bool remoto);

 private:
  void AbreLista(data::Query& lista, const std::string& tipo, double pedido, double produto);
  // A search on the order list; a chosen value goes to the field and its check runs.
  void Pesquisa(TCurrencyEdit& campo, const std::string& sql, const std::function<void()>& verifica);
  bool mostrando_ = false;
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

}  // namespace korva::sales

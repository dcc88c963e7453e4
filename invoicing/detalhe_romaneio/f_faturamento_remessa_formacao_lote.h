#pragma once
// TF_FaturamentoRemessaFormacaoLote ("Remessa Formação Lote"): the links of an export order's items
// to the NF-e lot note they draw from (korva_ven.item_pedido_exportacao). The user chooses one of
// the load list's lot-export orders and a lot note (authorised, with a lot-forming CFOP and a
// balance left for the order's materials), types how much each item exports and its export
// registration (RE), and confirms: the links are written together, each replacing the link of the
// same order item, note and material.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_FaturamentoRemessaFormacaoLote, TF_Single_Form5)

 public:
  explicit TF_FaturamentoRemessaFormacaoLote(TComponent* owner);

  // The load list; set before the dialog is shown.
  double FSequencialRomaneio = 0;

  TSpeedButton* B_Confirmar;
  TLabel* lblRomaneio;
  TCurrencyEdit* edtPedido;
  TSpeedButton* btnPesquisaPedido;
  TLabel* lblNomeCliente;
  TCurrencyEdit* edtNFeLote;
  TSpeedButton* btnPesquisaNFeLote;
  TLabel* lblNomeDestinatario;
  TEdit* edtNumeroRE;
  TPanel* pnlAguarde;
  TGridView* viewItens;

  // The order's items with the lot note's balance; edited here until confirmed.
  data::Query Q_Itens;
  data::UpdateSql Upd_Itens;  // writes nothing: the confirmation writes the links
  data::DataSource DS_Itens;

  void FormShow(TObject* Sender) override;
  void btnPesquisaPedidoClick(TObject* Sender);
  void edtPedidoExit(TObject* Sender);
  void btnPesquisaNFeLoteClick(TObject* Sender);
  void edtNFeLoteEnter(TObject* Sender);
  void edtNFeLoteExit(TObject* Sender);
  void edtNumeroREExit(TObject* Sender);
  void Q_ItensAfterOpen(data::DataSet& DataSet);
  void Q_ItensBeforePost(data::DataSet& DataSet);
  // "&Ok".
  void B_ConfirmarClick(TObject* Sender);

 private:
  [[noreturn]] void Erro(const std::string& mensagem, TWinControl* foco = nullptr);
  void GravaVinculos();
  void LimpaNFeLote();
  Variant ChaveRomaneio() const;

  double FSequencialPedido = 0;
  double FSequencialPedidoOLD = 0;
  double FIDNotaFiscal = 0;
  double FIDNotaFiscalOld = 0;
  double FNumeroNFe = 0;
  double FNumeroNFeOld = 0;
};

}  // namespace korva::invoicing

#pragma once
// TF_DigitacaoPedidoDetalhesRedeLojas ("Redes Lojas"): the stores of the order customer's network
// (the customers sharing its head-office CNPJ), ticked when they take part in the order's
// distribution (at most 50). "&Confirmar" writes the ticked stores into the slots of the order's
// distribution rows; "&Sair" leaves without writing. The order detail's "Destinos" shows it.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/grid_view.h"

namespace korva::sales {

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalhesRedeLojas, TF_Single_Form5)

 public:
  explicit TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner);
  ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

  // The order whose stores are chosen (the detail's SEQUENCIAL_PEDIDO).
  double SequencialPedido = 0;

  data::Query Q_RedesLojas{"Data_Base"};
  data::DataSource DS_RedesLojas;
  // The slot that holds a store: parameters SEQUENCIAL_PEDIDO and CODIGO_CLIENTE.
  data::Query Q_LocalizaColuna{"Data_Base"};
  TGridView* cxGridRedesLojasDBTV;
  TGridColumn* cxGridRedesLojasDBTVSELECIONADO;
  TSpeedButton* B_Adicionar;

  void FormShow(TObject* Sender) override;
  void cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
  void cxGridRedesLojasDBTVCustomDrawCell(const TGridCell& Cell, TCellStyle& Style);
  void B_AdicionarClick(TObject* Sender);

 private:
  void GravaLojasSelecionadas();
  void Executa(const std::string& bloco, const Variant& cliente = Variant());
  int qtdeAdicionada = 0;
  bool ajustando_ = false;
};

extern TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas;

}  // namespace korva::sales

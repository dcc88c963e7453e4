#pragma once
// TF_DigitacaoPedidoConsultaSaldo ("Consulta Saldo Estoque"): the products still available for
// sale on the order list's date, by the sales region or the sales team typed in the list's
// search, as the company organises its orders ('R' region, 'E' team), and their printed report.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/ui/grid_view.h"

namespace korva::sales {

class TF_DigitacaoPedido;

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoConsultaSaldo, TF_Single_Form5)

 public:
  TF_DigitacaoPedidoConsultaSaldo(TComponent* owner, TF_DigitacaoPedido& lista);

  data::Query Q_ConsultaEstoqueR{"Data_Base"};
  data::Query Q_ConsultaEstoqueE{"Data_Base"};
  data::DataSource DS_ConsultaEstoque;
  TGridView* cxGridConsultaEstoque;
  TSpeedButton* SpeedButton1;  // "&Imprime"
  print::Report RB_RelatorioR;
  print::Report RB_RelatorioE;
  // FILTRO_DIGITACAO_PEDIDO of the list's company: 'R', 'E' or anything else (nothing shown).
  std::string vFiltro_digitacao_pedido;

  void FormShow(TObject* Sender) override;
  void SpeedButton1Click(TObject* Sender);

 private:
  void MontaRelatorio(print::Report& relatorio, data::Query& consulta, const char* titulo, const char* campo);
  TF_DigitacaoPedido& lista_;
  bool linhaEscura_ = false;
};

}  // namespace korva::sales

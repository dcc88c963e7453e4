#pragma once
// TF_DigitacaoPedidoListaCortesProdutos ("Lista de Cortes de Produtos"): the pending and the
// discarded cuts of the order client's orders (or of the current order only, "Meu Pedido"). The
// ticked pending cuts are discarded for good, or recovered into the current order after the
// client's credit checks. The order detail's "Lista de Cortes de Produtos" shows it modally.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"

namespace korva {

class TF_DigitacaoPedidoDetalhe;

namespace sales {

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoListaCortesProdutos, TF_Single_Form5)

 public:
  // The owner is the order detail whose client and order the lists follow.
  explicit TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner);
  ~TF_DigitacaoPedidoListaCortesProdutos() override;

  // Pending cuts: the selection (FLAG) lives in the rows only, never written back.
  data::Query Q_Pendentes{"Data_Base"};
  data::DataSource DS_Pendentes;
  data::Query Q_Descartados{"Data_Base"};
  data::DataSource DS_Descartados;

  TRadioGroup* rdgTipoFiltro;  // 0 "Todos", 1 "Meu Pedido"
  TPageControl* pgcCortes;
  TTabSheet* tsPendentes;
  TTabSheet* tsDescartados;
  TGridView* cxGridPendentesDBBTV;
  TGridView* cxGridDescartadosDBBTV;
  TSpeedButton* btnRecuperar;
  TSpeedButton* btnDescartar;
  TMenuItem *Recuperar1, *Descartar1;
  TSpeedButton* btnSelecionarTodos;
  TSpeedButton* btnDesmarcarTodos;
  TSpeedButton* btnInverterSelecao;

  void FormShow(TObject* Sender) override;
  void Q_PendentesBeforeOpen(data::DataSet& DataSet);
  void Q_PendentesAfterOpen(data::DataSet& DataSet);
  void Q_DescartadosBeforeOpen(data::DataSet& DataSet);
  void Q_DescartadosAfterOpen(data::DataSet& DataSet);
  void rdgTipoFiltroClick(TObject* Sender);
  void btnSelecionarTodosClick(TObject* Sender);
  void btnDesmarcarTodosClick(TObject* Sender);
  void btnInverterSelecaoClick(TObject* Sender);
  void btnDescartarClick(TObject* Sender);
  void btnRecuperarClick(TObject* Sender);

 private:
  void ConstroiGrades();
  void ReabreListas();
  void ParametrosLista(data::DataSet& DataSet);
  // Sets FLAG of every row shown in the pending grid to what `marca` gives for its current value.
  void Marca(const std::function<int(int)>& marca);
  // Clears IN-list 19 and lists there the ticked cuts (with `comEstoque`, only those whose product
  // has stock to give), adding their value to `valor`; the number of ticked cuts. The current row
  // is kept.
  int ListaSelecionados(bool comEstoque, double& valor);
  TF_DigitacaoPedidoDetalhe& detalhe_;
};

extern TF_DigitacaoPedidoListaCortesProdutos* F_DigitacaoPedidoListaCortesProdutos;

}  // namespace sales
}  // namespace korva

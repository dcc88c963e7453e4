#pragma once
// The load-list assembly screen TF_AdicionaPedidoRomaneio ("Adiciona Pedido ao Romaneio"): the
// candidate orders of the company, team or region and period the order list shows on the left,
// the orders of the open load list on the right; ">" and ">>" add, "<" and "<<" remove, the
// arrows move an order in the loading order, "&Enviar Expedição" sends the list. The order list's
// load-list button opens it modally.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"
#include "sales/load_lists/adiciona_pedido_romaneio.h"

namespace korva::sales {

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5, public AdicionaPedidoRomaneio {
  KORVA_COMPONENT(TF_AdicionaPedidoRomaneio, TF_Single_Form5)

 public:
  TF_AdicionaPedidoRomaneio(TComponent* owner, ListaPedidoRomaneio& lista);
  ~TF_AdicionaPedidoRomaneio() override;

  TSpeedButton* b_enviar;
  TSpeedButton* b_Romaneio;
  TLabel* Label1;
  TEdit* Edit1;
  TCheckBox* chkMeusPedidos;
  TLabel* lblIdentificar;
  TRadioGroup* rdgNomeSocialRazaoSocial;
  TCheckBox* CHK_FiltroData;
  TDateEdit* EDT_DataInicial;
  TLabel* LBL_A;
  TDateEdit* EDT_DataFinal;
  TSpeedButton* B_Filtrar;
  TGroupBox* GroupBox1;
  TDBGrid* DBGrid1;
  TPanel* Panel4;
  TSpeedButton* b_Adiciona_Todos;
  TSpeedButton* b_Adiciona;
  TSpeedButton* b_Remove_Todos;
  TSpeedButton* b_Remove;
  TGroupBox* GroupBox2;
  TDBGrid* DBGrid2;
  TPanel* Panel3;
  TSpeedButton* b_Sobe;
  TSpeedButton* b_Desce;
  TLabel* Label2;
  TLabel* Label4;
  TLabel* Label3;
  TLabel* Label5;
  data::DataSource DS_Pedidos;
  data::DataSource DS_Pedido_Romaneio;

  // The operations of the same names, which the loading-order twin redefines.
  using AdicionaPedidoRomaneio::b_AdicionaClick;
  using AdicionaPedidoRomaneio::b_Adiciona_TodosClick;
  using AdicionaPedidoRomaneio::b_RemoveClick;
  using AdicionaPedidoRomaneio::b_Remove_TodosClick;
  using AdicionaPedidoRomaneio::b_SobeClick;
  using AdicionaPedidoRomaneio::b_DesceClick;
  using AdicionaPedidoRomaneio::b_EnviarClick;
  using AdicionaPedidoRomaneio::chkMeusPedidosClick;
  using AdicionaPedidoRomaneio::B_FiltrarClick;
  using AdicionaPedidoRomaneio::FormCloseQuery;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void b_AdicionaClick(TObject* Sender);
  void b_Adiciona_TodosClick(TObject* Sender);
  void b_RemoveClick(TObject* Sender);
  void b_Remove_TodosClick(TObject* Sender);
  void b_SobeClick(TObject* Sender);
  void b_DesceClick(TObject* Sender);
  void b_EnviarClick(TObject* Sender);
  void b_RomaneioClick(TObject* Sender);
  void chkMeusPedidosClick(TObject* Sender);
  void CHK_FiltroDataClick(TObject* Sender);
  void B_FiltrarClick(TObject* Sender);
  void CliqueTitulo(TColumn* Column);
  void rdgNomeSocialRazaoSocialPropertiesChange(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  // The screen's own operations, as the twin of the loading order redefines them.
  AdicionaPedidoRomaneio& Operacoes() { return *this; }
  // The state of the operations shown on the controls: titles, labels and buttons.
  void Mostra();
  // The grid's selected rows as row numbers of its data set.
  static std::vector<int> LinhasSelecionadas(TDBGrid& grid);
  // The load-list selection dialog, modal; nothing when cancelled or closed otherwise.
  std::optional<double> SelecionaRomaneioDialogo(const std::string& filtro);
};

extern TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio;

}  // namespace korva::sales

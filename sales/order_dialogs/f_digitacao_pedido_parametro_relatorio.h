#pragma once
// TF_DigitacaoPedidoParametroRelatorio ("Impressão de Pedidos"): prints the orders the order
// list hands over (IN-list key 2) on a sales page layout, a distribution page layout, the
// company's model-B page layout or the dot-matrix sales layout, one or two orders per page or
// continuously, and marks the orders printed once they went to the printer.
#include <string>

#include "frame/print_forms/print_form5.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/print/rdprint.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoParametroRelatorio, TF_Print_Form5)

 public:
  explicit TF_DigitacaoPedidoParametroRelatorio(TComponent* owner);

  TLabel* Label1;  // "Empresa"
  TLabel* Label2;  // the company's name
  TRadioGroup* RadioGroup1;  // "Layout": "Venda", "Venda (Matricial)", "Distribuição"
  TRadioGroup* RadioGroup2;  // "Formato Página": "Contínuo", "Um por Página", "Dois por Página"
  TCheckBox* CheckBox2;      // "Somente Pedidos não Impressos"

  data::Query Q_Pedidos{"Data_Base"};
  data::Query Q_ItemPedido{"Data_Base"};
  data::Query Q_Pedido_Impresso{"Data_Base"};
  print::Report Report1;
  print::Report Report2;
  print::Report RepModeloB;
  print::TRDprint RDprint1{"RDprint1"};

  int vQtdePedidos = 0;
  std::string Sql_Relatorio, SQL_Impressos;
  std::string codigo_representante = "0";
  // The company's name shown in "Empresa" (set by the order list).
  std::string RazaoSocialEmpresa;

  void FormShow(TObject* Sender) override;
  void RadioGroup1Click(TObject* Sender);
  void RadioGroup2Click(TObject* Sender);
  void B_ImprimeClick(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  // "&Imprime" (after the print dialog) and "&Visualiza" (preview).
  void Imprime(bool visualiza);
  void montaPedidoMatricial(int b);

 private:
  // The page layouts: order header fields, item columns and totals of each.
  void MontaLayouts();
  void ImprimePagina(print::Report& relatorio, bool visualiza);
  void ImprimeMatricial(bool visualiza);
  void ReabreItens();
  // The registration-problem note of the first order's items.
  bool divergencia_ = false;
};

extern TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio;

}  // namespace korva::sales

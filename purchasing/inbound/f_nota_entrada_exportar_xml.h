#pragma once
// TF_Nota_Entrada_ExportarXml ("Exportar XML"): writes the stored XML files of the chosen inbound
// invoices into the company's folder tree: one file per invoice, "NF" + its access key + ".xml",
// in the folder of the company's CNPJ and the year and month of entry, under the base folder of
// the company's fiscal books parameters. It lists only invoices whose XML the received-documents
// import stored; it writes nothing to the database. The inbound-invoice browser opens it with its
// own company and today's date.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Nota_Entrada_ExportarXml, TF_DetailGrid5)

 public:
  explicit TF_Nota_Entrada_ExportarXml(TComponent* owner);

  // The permitted companies with their base folder and CNPJ, and "<Todas>" (0).
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  TDBLookupComboBox* Combo_Empresa;
  TLabel* lbCaminho;
  TLabel* lblPeriodoEntrada;
  TDateEdit* DataInicialEd;
  TDateEdit* DataFinalEd;
  // The invoices of CODIGO_EMPRESA (0: every permitted one) entered between DATA_INICIAL and
  // DATA_FINAL whose XML is stored; cached, the check marks are never written.
  data::Query Q_Nota_Entrada;
  data::UpdateSql Upd_Nota_Entrada;
  data::DataSource DS_Nota_Entrada;
  TGridView* view_NotasEntrada;
  TGridColumn* view_NotasEntradaCHECK;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TLabel* lbLegendaAbertas;
  TLabel* lbLegendaDivergentes;
  TLabel* lbLegendaCanceladas;
  TLabel* lbLegendaFechadas;
  TLabel* lbLegendaAdvertencias;
  TLabel* lbLegendaDenegadas;

  // The browser's company list, whose current company AtualizaDados selects (set by the caller).
  const data::DataSet* EmpresaDaLista = nullptr;
  // The invoice number's display format and edit mask, empty when the number is shown plainly.
  std::string MascaraNumeroDocumento;

  // Reloads the companies, selects the browser's company, shows its folder and lists its
  // invoices of the period.
  void AtualizaDados();
  void Combo_EmpresaCloseUp(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void view_NotasEntradaCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);

 private:
  void AbreNotas(double empresa);
  void Q_Nota_EntradaAfterOpen(data::DataSet& DataSet);
  int QuantidadeSelecionada() const;
  void MarcarSelecao(int valor);
  void InverterSelecao();
  TColor CorSituacao(const std::string& situacao) const;
};

}  // namespace korva::purchasing

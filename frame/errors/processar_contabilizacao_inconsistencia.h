#pragma once
// The list of accounting inconsistencies recorded when a posting could not be accounted, with
// its printed report.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/ui/grid_view.h"

namespace korva {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_ProcessarContabilizacaoInconsistencia, TF_Single_Form5)

 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent* owner);

  TSpeedButton* B_Imprime;
  TGridView* cxGridInconsistencia;
  TGridColumn* cxGridInconsistenciaCODIGO_EMPRESA;
  TGridColumn* cxGridInconsistenciaDATA;
  TGridColumn* cxGridInconsistenciaCHAVE;
  TGridColumn* cxGridInconsistenciaESPECIE;
  TGridColumn* cxGridInconsistenciaDOCUMENTO;
  TGridColumn* cxGridInconsistenciaDESCRICAO;
  TPrintDialog* PrintDialog1;
  data::Query Q_Inconsistencia;
  data::DataSource DS_Inconsistencia;
  print::Report Relatorio;
  std::string sEmpresaContabil;
  std::string sPeriodoContabil;

  // Opens the list and fills the report's company and period (the server's date).
  void FormCreate(TObject* Sender) override;
  // Prints the report on the printer chosen in the print dialog.
  void B_ImprimeClick(TObject* Sender);
  // Puts the company and the period into the report's header.
  void RelatorioBeforePrint();

 private:
  void BuildReport();
};

}  // namespace korva

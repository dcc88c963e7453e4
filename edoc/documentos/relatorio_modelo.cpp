/*
 * Names the data pipelines of a report model and turns its laid-out report into a preview window
 * or print jobs.
 */
#include "edoc/documentos/relatorio_modelo.h"

#include "frame/print_forms/preview.h"
#include "platform/print/document_delivery.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"

namespace korva::edoc {

print::TemplatePipeline PipelineModelo(const std::string& nome, data::DataSet& consulta) {
  return {"RBpp_" + nome, nome, &consulta};
}

void VisualizaRelatorioModelo(TComponent& owner, print::Report& report) {
  print::RenderReport(report);
  PreviewReport(owner, report);
}

void ImprimeRelatorioModelo(print::Report& report, const std::string& impressora, int copias) {
  const std::string pdf = print::ReportToPdf(print::RenderReport(report));
  // The report is rendered once and each copy is a job of its own, so zero copies print nothing.
  for (int copia = 0; copia < copias; ++copia) print::PrintPdf(pdf, report.DocumentName, impressora);
}

}  // namespace korva::edoc

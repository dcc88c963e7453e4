#pragma once
// Document models of TIPO "R": a report template in the report designer's text notation
// (platform/print/report_template.h, LoadReportTemplate), kept in the model's MODELO, whose data
// queries reach it through pipelines "RBpp_" + NOME of user name NOME. Both document forms
// preview and print them through these routines.
#include <string>
#include <vector>

#include "platform/print/band_report.h"
#include "platform/print/report_template.h"

namespace korva {
class TComponent;
}

namespace korva::edoc {

// The pipeline of a model's data query named `nome`, on the form's data set of that query.
print::TemplatePipeline PipelineModelo(const std::string& nome, data::DataSet& consulta);

// Shows the report in the preview window (owned by `owner`) once it has been laid out: a report
// its data cannot fill raises before the window opens.
void VisualizaRelatorioModelo(TComponent& owner, print::Report& report);

// Prints `copias` copies of the report on `impressora` (the current printer when empty).
void ImprimeRelatorioModelo(print::Report& report, const std::string& impressora, int copias);

}  // namespace korva::edoc

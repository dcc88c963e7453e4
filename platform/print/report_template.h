#pragma once
// The report designer's stored templates (template_text.h gives their notation) read into the
// band-report model that RenderReport lays out: the one reader of stored templates.
//
// What is drawn: the report (TppReport: PrinterSetup paper size, orientation and margins; its
// DataPipeline feeds the detail band), its bands (TppTitleBand, TppHeaderBand,
// TppColumnHeaderBand, TppDetailBand, TppColumnFooterBand, TppFooterBand, TppSummaryBand), its
// groups (TppGroup breaking on the field BreakName, with TppGroupHeaderBand and
// TppGroupFooterBand), and in the bands TppLabel, TppDBText, TppMemo, TppDBMemo,
// TppSystemVariable, TppVariable (its value as no code changes it), TppDBCalc (sum, count,
// minimum, maximum or average of a field, reset by its ResetGroup), TppLine, TppShape, TppImage
// (the picture kept in the template: JPEG, PNG or bitmap), TppDBImage, TppRegion (its frame and
// its children) and TppSubReport (its TppChildReport on its own pipeline, printed where the
// sub-report stands). Positions and sizes are mmLeft, mmTop, mmWidth and mmHeight, thousandths
// of a millimetre whatever Units says; fonts (Name, Size or Height, Style, Color), TextAlignment,
// Caption, AutoSize, WordWrap, Stretch and Visible are kept. TppParameterList and
// TppDesignLayers are accepted and draw nothing; the designer's own settings (PDF, e-mail,
// outline, layers …) are passed over.
//
// A pipeline is found by the user name a component's DataPipelineName gives, else by the
// component its DataPipeline names, among those the printing form hands over. What the reader
// cannot print faithfully stops it before anything is laid out, with a message naming the
// template, the component and its class: a class it does not draw, a pipeline not handed over,
// an event that runs code, a group breaking on a component, more than one column, a sub-report
// printed as a section of its own, a sub-report in a band of fixed place. A field missing from
// its data set is found when the report renders (report_page.h), before the first page.
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/band_report.h"

namespace korva::data {
class DataSet;
}

namespace korva::print {

// A data pipeline of the printing form: its component name, its user name and its data set.
struct TemplatePipeline {
  std::string name;
  std::string userName;
  data::DataSet* dataSet = nullptr;
};

// Builds `report`, a report just made, from `text`, the template stored as `templateName` (also
// the report's document name).
void LoadReportTemplate(const std::string& templateName, std::string_view text,
                        const std::vector<TemplatePipeline>& pipelines, Report& report);

}  // namespace korva::print

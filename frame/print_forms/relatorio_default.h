#pragma once
// The page frames of the listings and of a few fixed prints: an A4 band report with 10 mm
// margins, a page header (company logo at the left, the title at the right, a line) and a page
// footer (the maker's line, the print date and time, the page number). Positions are given in
// the report designer's units, screen pixels at 96 per inch: a portrait band is 718 units wide.
#include <string>

#include "platform/print/band_report.h"
#include "platform/ui/component.h"

namespace korva {

// Millimetres of a length in report units.
double UnidadesParaMm(double units);

class ReportPageFrame : public TComponent {
  KORVA_COMPONENT(ReportPageFrame, TComponent)

 public:
  // `generation5`: the newer frame (footer text with a leading blank and a footer line).
  ReportPageFrame(TComponent* owner, bool generation5);

  print::Report QuickRep;
  print::ReportBand& QRBand2;  // page header
  print::ReportBand& QRBand4;  // page footer
  print::ReportElement* QRImage1;
  print::ReportElement* QRLabel1;  // "Título do Relatório"
  print::ReportElement* QRShape1;  // the header's line
  print::ReportElement* QRLabel4;
  print::ReportElement* QRLabel5;    // "Emissão:"
  print::ReportElement* QRSysData1;  // print date and time
  print::ReportElement* QRLabel6;    // "Página:"
  print::ReportElement* QRSysData2;  // page number
  // Loaded flag of the logo (0: not loaded in this report yet).
  intptr_t QRImage1Tag = 0;

  // Width of the bands, in units, for the page's current orientation.
  int LarguraBanda() const;
  // Shows the report in the print preview.
  void Preview();

 protected:
  // Loads the company logo into QRImage1 once per report, when the image is in use; any error
  // while loading leaves the picture as it was.
  void CarregaLogotipo();
  // What runs before the report prints (the report's own before-print handler).
  virtual void AntesDeImprimir() = 0;
};

class TF_Relatorio_Default : public ReportPageFrame {
  KORVA_COMPONENT(TF_Relatorio_Default, ReportPageFrame)

 public:
  explicit TF_Relatorio_Default(TComponent* owner);
  void F_Relatorio_DefaultBeforePrint();

 protected:
  void AntesDeImprimir() override { F_Relatorio_DefaultBeforePrint(); }
};

class TF_Relatorio_Default5 : public ReportPageFrame {
  KORVA_COMPONENT(TF_Relatorio_Default5, ReportPageFrame)

 public:
  explicit TF_Relatorio_Default5(TComponent* owner);

  print::ReportElement* ShapeRodape;

  void QuickRepBeforePrint();
  void QRBand2BeforePrint();

 protected:
  void AntesDeImprimir() override { QuickRepBeforePrint(); }
};

}  // namespace korva

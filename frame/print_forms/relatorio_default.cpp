/*
 * Lays out the page header and footer shared by the reports and loads the company logo when a
 * report is about to print. Positions are written in report units and turned into millimetres on
 * the way to the bands. The logo is requested by two routes, from Preview through AntesDeImprimir
 * and from the header band's BeforePrint, and both end in CarregaLogotipo, where QRImage1Tag lets
 * the first one do the work.
 */
#include "frame/print_forms/relatorio_default.h"

#include <cmath>

#include "frame/korva_session_facts.h"
#include "platform/print/document_delivery.h"

namespace korva {
namespace {

// One unit is about 0.2646 mm, so the 718 units of a full line come to just under 190 mm, the A4
// width less its two margins.
constexpr double kMmPorUnidade = 25.4 / 96.0;

// The bytes the report's PDF writer can draw (JPEG or PNG).
bool ImagemImprimivel(const Bytes& bytes) {
  static const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
  static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto comeca = [&bytes](const unsigned char* marca, size_t tamanho) {
    // Data no longer than the marker is refused, which also keeps the loop below inside the
    // buffer.
    if (bytes.size() <= tamanho) return false;
    for (size_t i = 0; i < tamanho; ++i)
      if (static_cast<unsigned char>(bytes[i]) != marca[i]) return false;
    return true;
  };
  return comeca(kJpeg, sizeof kJpeg) || comeca(kPng, sizeof kPng);
}

print::ReportElement& Texto(print::ReportBand& band, const std::string& name, const std::string& caption,
                            double left, double top, double width) {
  // The height is fixed at 15 units. The returned reference is to the element held by the band,
  // and the constructor keeps its address.
  print::ReportElement& label =
      band.AddLabel(name, caption, UnidadesParaMm(left), UnidadesParaMm(top), UnidadesParaMm(width), UnidadesParaMm(15));
  label.Font.size = 8;
  return label;
}

}  // namespace

double UnidadesParaMm(double units) { return units * kMmPorUnidade; }

// The band references bind to parts of QuickRep, so QuickRep has to stay declared before them in
// the class.
ReportPageFrame::ReportPageFrame(TComponent* owner, bool generation5)
    : TComponent(owner), QRBand2(QuickRep.HeaderBand), QRBand4(QuickRep.FooterBand) {
  QuickRep.DocumentName = "Relatorio";
  print::PageSetup& page = QuickRep.Page;
  page.widthMm = 210;
  page.heightMm = 297;
  page.orientation = print::Orientation::Portrait;
  page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 10;

  QRBand2.Height = UnidadesParaMm(60);
  QRImage1 = &QRBand2.AddImage("QRImage1", 0, UnidadesParaMm(4), UnidadesParaMm(150), UnidadesParaMm(48));
  // Starts right of the logo, which ends at unit 150, and runs to 168 + 550 = 718, so the
  // right-aligned title ends level with the line below it.
  QRLabel1 = &QRBand2.AddLabel("QRLabel1", "Título do Relatório", UnidadesParaMm(168), UnidadesParaMm(18),
                               UnidadesParaMm(550), UnidadesParaMm(22));
  QRLabel1->Font = print::ReportFont{"Arial", 14, true, false};
  QRLabel1->Alignment = print::Alignment::Right;
  QRShape1 = &QRBand2.AddLine("QRShape1", 0, UnidadesParaMm(57), UnidadesParaMm(718), 0);

  QRBand4.Height = UnidadesParaMm(22);
  // The footer items share one row without overlapping: 0 to 260, 420 to 468, 470 to 590, 620 to
  // 665 and 668 to 718. Widening one means moving its neighbours.
  QRLabel4 = &Texto(QRBand4, "QRLabel4", generation5 ? " KORVA - Sistemas Corporativos" : "KORVA - Sistemas Corporativos",
                    0, 5, 260);
  QRLabel5 = &Texto(QRBand4, "QRLabel5", "Emissão:", 420, 5, 48);
  QRSysData1 = &QRBand4.AddSystemVariable("QRSysData1", print::SystemVariableKind::DateTime, UnidadesParaMm(470),
                                          UnidadesParaMm(5), UnidadesParaMm(120), UnidadesParaMm(15));
  QRSysData1->Font.size = 8;
  QRSysData1->DisplayFormat = "dd/mm/yyyy hh:nn:ss";
  QRLabel6 = &Texto(QRBand4, "QRLabel6", "Página:", 620, 5, 45);
  QRSysData2 = &QRBand4.AddSystemVariable("QRSysData2", print::SystemVariableKind::PageNumber, UnidadesParaMm(668),
                                          UnidadesParaMm(5), UnidadesParaMm(50), UnidadesParaMm(15));
  QRSysData2->Font.size = 8;
}

int ReportPageFrame::LarguraBanda() const {
  // Rounded down so that content of this width stays within the page: 190 mm gives 718.1 and so
  // 718. The frame's own elements are placed for 718 and do not follow a change of orientation.
  return static_cast<int>(std::floor(QuickRep.Page.PrintableWidthMm() / kMmPorUnidade));
}

void ReportPageFrame::Preview() {
  // Runs first so that the logo is in place before the report is handed to the preview.
  AntesDeImprimir();
  print::PreviewReport(QuickRep);
}

void ReportPageFrame::CarregaLogotipo() {
  if (!QRImage1->Visible || QRImage1Tag != 0) return;
  // Set before loading, so a missing or unusable logo is not tried again. An image that was hidden
  // leaves the tag at 0 and can still be loaded once it is made visible.
  QRImage1Tag = 1;
  const std::optional<Bytes> logotipo = LogotipoEmpresa();
  // A picture the report cannot draw counts as one that failed to load.
  if (!logotipo || !ImagemImprimivel(*logotipo)) return;
  QRImage1->ImageData = *logotipo;
}

TF_Relatorio_Default::TF_Relatorio_Default(TComponent* owner) : ReportPageFrame(owner, false) {
  QRBand2.BeforePrint = [this](print::ReportBand&) { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(); }

TF_Relatorio_Default5::TF_Relatorio_Default5(TComponent* owner) : ReportPageFrame(owner, true) {
  ShapeRodape = &QRBand4.AddLine("ShapeRodape", 0, 0, UnidadesParaMm(718), 0);
  // Covers a report printed by a way other than Preview, where QuickRepBeforePrint is not called
  // by this class.
  QRBand2.BeforePrint = [this](print::ReportBand&) { QRBand2BeforePrint(); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint() { CarregaLogotipo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint() { CarregaLogotipo(); }

}  // namespace korva

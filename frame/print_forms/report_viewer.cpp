#include "frame/print_forms/report_viewer.h"

#include <algorithm>
#include <cmath>

#include "platform/print/document_delivery.h"
#include "platform/print/report_pdf.h"
#include "platform/ui/driver.h"

namespace korva {
namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;

}  // namespace

TppViewer::TppViewer(TComponent* owner) : TWinControl(owner) {
  Width = 1000;
  Height = 700;
  Align = alClient;
}

void TppViewer::Produce() {
  if (Report == nullptr) throw Exception("Nenhum relatório para visualizar.");
  rendered_ = print::RenderReport(*Report);
  produced_ = true;
  page_ = 0;
  ShowPage(1, false);
}

void TppViewer::FirstPage() { GotoPage(1); }
void TppViewer::PriorPage() { GotoPage(page_ - 1); }
void TppViewer::NextPage() { GotoPage(page_ + 1); }
void TppViewer::LastPage() { GotoPage(PageCount()); }

void TppViewer::GotoPage(int page) {
  if (page < 1 || page > PageCount() || page == page_) return;
  ShowPage(page, false);
}

void TppViewer::PriorPageAtBottom() {
  if (page_ <= 1) return;
  ShowPage(page_ - 1, true);
}

void TppViewer::ShowPage(int page, bool atBottom) {
  page_ = page;
  scrollLeft_ = 0;
  scrollTop_ = atBottom ? MaxScrollTop() : 0;
  if (OnPageChange) OnPageChange(this);
  SetStatus("Página " + std::to_string(page_) + " de " + std::to_string(PageCount()));
}

void TppViewer::SetStatus(std::string status) {
  if (status == status_) return;
  status_ = std::move(status);
  if (OnStatusChange) OnStatusChange(this);
}

void TppViewer::SetZoomSetting(TppZoomSetting setting) {
  zoomSetting_ = setting;
  ClampScroll();
}

void TppViewer::SetZoomPercentage(int percentage) {
  zoomPercentage_ = std::max(percentage, 1);
  ClampScroll();
}

double TppViewer::PagePixelsWide() const {
  const print::PageSetup& page = produced_ ? rendered_.page : (Report != nullptr ? Report->Page : print::PageSetup{});
  return page.PageWidthMm() * kPixelsPerMm;
}

double TppViewer::PagePixelsHigh() const {
  const print::PageSetup& page = produced_ ? rendered_.page : (Report != nullptr ? Report->Page : print::PageSetup{});
  return page.PageHeightMm() * kPixelsPerMm;
}

int TppViewer::ViewWidth() const { return std::max(Width - 2 * DeadSpace, 1); }
int TppViewer::ViewHeight() const { return std::max(Height - 2 * DeadSpace, 1); }

double TppViewer::Scale() const {
  switch (zoomSetting_) {
    case zsPageWidth: return ViewWidth() / PagePixelsWide();
    case zsWholePage: return std::min(ViewWidth() / PagePixelsWide(), ViewHeight() / PagePixelsHigh());
    case zsPercentage: break;
  }
  return zoomPercentage_ / 100.0;
}

int TppViewer::MaxScrollTop() const {
  const int content = static_cast<int>(std::lround(PagePixelsHigh() * Scale())) + 2 * DeadSpace;
  return std::max(content - Height, 0);
}

int TppViewer::MaxScrollLeft() const {
  const int content = static_cast<int>(std::lround(PagePixelsWide() * Scale())) + 2 * DeadSpace;
  return std::max(content - Width, 0);
}

void TppViewer::ClampScroll() {
  scrollTop_ = std::clamp(scrollTop_, 0, MaxScrollTop());
  scrollLeft_ = std::clamp(scrollLeft_, 0, MaxScrollLeft());
}

void TppViewer::ScrollBySteps(int horizontal, int vertical) {
  scrollLeft_ += horizontal * ScrollStep;
  scrollTop_ += vertical * ScrollStep;
  ClampScroll();
}

void TppViewer::ScrollToTop() { scrollTop_ = 0; }

void TppViewer::ScrollToBottom() { scrollTop_ = MaxScrollTop(); }

void TppViewer::Print() {
  if (!produced_) Produce();
  PrintDialogRequest request;
  request.FromPage = 1;
  request.ToPage = PageCount();
  if (!ActiveDriver().PrintDialog(request)) return;
  const int from = std::clamp(request.FromPage, 1, std::max(PageCount(), 1));
  const int to = std::clamp(request.ToPage, from, std::max(PageCount(), 1));
  print::RenderedReport chosen;
  chosen.documentName = rendered_.documentName;
  chosen.page = rendered_.page;
  for (int page = from; page <= to && page <= PageCount(); ++page)
    chosen.pages.push_back(rendered_.pages[static_cast<size_t>(page - 1)]);
  const std::string pdf = print::ReportToPdf(chosen);
  for (int copy = 0; copy < std::max(request.Copies, 1); ++copy) print::PrintPdf(pdf, chosen.documentName);
}

}  // namespace korva

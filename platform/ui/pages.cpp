#include "platform/ui/pages.h"

#include <algorithm>

#include "platform/ui/dispatch.h"

namespace korva {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) { Visible = false; }

TTabSheet::~TTabSheet() {
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == pageControl_) return;
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
  if (pageControl != nullptr) pageControl->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (pageControl_ == nullptr) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetParentComponent(TComponent* parent) {
  if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
    SetPageControl(pageControl);
  } else {
    TWinControl::SetParentComponent(parent);
  }
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) { TabStop = true; }

TPageControl::~TPageControl() {
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->pageControl_ = this;
  page->SetParent(this);
  page->Visible = false;
  if (activePage_ == nullptr) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->pageControl_ = nullptr;
  if (activePage_ == page) {
    activePage_ = nullptr;
    if (!pages_.empty()) SetActivePage(pages_.front());
  }
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && page->pageControl_ != this) return;
  activePage_ = page;
  for (TTabSheet* p : pages_) p->Visible = (p == page);
}

int TPageControl::ActivePageIndex() const { return activePage_ == nullptr ? -1 : activePage_->PageIndex(); }

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

void TPageControl::SelectPage(TTabSheet* page) {
  if (page == nullptr || page->pageControl_ != this) throw EScriptError("Not a page of " + Name());
  if (!CanInteract() || !page->TabVisible || !page->Enabled) {
    throw EScriptError("The tab " + page->Name() + " of " + Name() + " cannot be chosen");
  }
  DispatchUserAction([this, page] {
    if (page == activePage_) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
  });
}

std::string TPageControl::DisplayText() const {
  std::string out;
  for (TTabSheet* page : pages_) {
    if (!page->TabVisible) continue;
    if (!out.empty()) out += " ";
    out += page == activePage_ ? "[" + page->Caption + "]" : page->Caption;
  }
  return out;
}

}  // namespace korva

#pragma once
// Page control and tab sheets. Only the active page is visible; a page whose TabVisible is off
// has no tab (the user cannot choose it) but the program may still make it active.
#include <functional>
#include <vector>

#include "platform/ui/control.h"

namespace korva {

class TPageControl;

class TTabSheet : public TWinControl {
  KORVA_COMPONENT(TTabSheet, TWinControl)

 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  bool TabVisible = true;
  int ImageIndex = -1;
  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;
  // Placed on a page control, the sheet becomes one of its pages.
  void SetParentComponent(TComponent* parent) override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
};

// How a page control draws its tabs: as tabs, buttons or flat buttons (a page control whose tabs
// are all hidden shows its active page's content alone in the flat-buttons style).
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TPageControl : public TWinControl {
  KORVA_COMPONENT(TPageControl, TWinControl)

 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  TTabStyle Style = tsTabs;

  std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
  TTabSheet* ActivePage() const { return activePage_; }
  // A program write: no OnChanging / OnChange.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The user clicks the tab of `page` (OnChanging may refuse, then OnChange).
  void SelectPage(TTabSheet* page);
  std::string DisplayText() const override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

}  // namespace korva

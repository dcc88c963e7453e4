#pragma once
// A data navigator reduced to the buttons the frame shows: insert (a new row before the current
// one) and delete (the current row; asks "Delete record?" only with ConfirmDelete).
#include "platform/data/data_source.h"
#include "platform/ui/control.h"

namespace korva {

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TDBNavigator : public TWinControl {
  KORVA_COMPONENT(TDBNavigator, TWinControl)

 public:
  explicit TDBNavigator(TComponent* owner) : TWinControl(owner) {}
  data::DataSource* DataSource() const { return source_; }
  void SetDataSource(data::DataSource* source) { source_ = source; }
  TSet<TNavigateBtn> VisibleButtons{nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel,
                                    nbRefresh};
  bool ConfirmDelete = true;

  // The user clicks a button (nothing when it is hidden, the navigator disabled or no data set).
  void BtnClick(TNavigateBtn button);

 private:
  data::DataSource* source_ = nullptr;
};

}  // namespace korva

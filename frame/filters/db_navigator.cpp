#include "frame/filters/db_navigator.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"

namespace korva {

void TDBNavigator::BtnClick(TNavigateBtn button) {
  if (!CanInteract()) throw EScriptError("Cannot click " + Name() + ": it is disabled or hidden");
  if (!VisibleButtons.Contains(button)) throw EScriptError("The button is not shown on " + Name());
  data::DataSet* dataSet = source_ != nullptr ? source_->GetDataSet() : nullptr;
  if (dataSet == nullptr || !dataSet->Active()) return;
  DispatchUserAction([this, button, dataSet] {
    switch (button) {
      case nbFirst: dataSet->First(); break;
      case nbPrior: dataSet->Prior(); break;
      case nbNext: dataSet->Next(); break;
      case nbLast: dataSet->Last(); break;
      case nbInsert: dataSet->Insert(); break;
      case nbDelete:
        if (dataSet->IsEmpty()) return;
        if (ConfirmDelete && MessageDlg("Delete record?", mtConfirmation, mbOKCancel) != mrOk) return;
        dataSet->Delete();
        break;
      case nbEdit: dataSet->Edit(); break;
      case nbPost: dataSet->Post(); break;
      case nbCancel: dataSet->Cancel(); break;
      case nbRefresh:
        dataSet->Close();
        dataSet->Open();
        break;
    }
  });
}

}  // namespace korva

#pragma once
// The module's own window for looking at a band report before printing it: the report viewer
// with page navigation, a page-number box, zoom steps and a print button. Callers create it
// into F_Preview, call Execute and release it.
#include "frame/print_forms/report_viewer.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Preview : public TForm {
  KORVA_COMPONENT(TF_Preview, TForm)

 public:
  explicit TF_Preview(TComponent* owner);

  TPanel* Panel1;
  TToolBar* ToolBar1;
  TSpeedButton* B_Sair;
  TSpeedButton* B_Imprime;
  TToolButton* ToolButton1;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton6;
  TLabel* Label1;  // "Paginação"
  TCurrencyEdit* NumEdit1;
  TLabel* Label2;  // "Zoom"
  TComboBox* AdrockComboBox1;
  TppViewer* ppViewer1;
  TPanel* Panel2;
  TLabel* L_Status;
  TPopupMenu* PopupMenu1;
  TMenuItem* Imprime1;
  TMenuItem* Irparapgina1;
  TMenuItem* Zoom1;
  TMenuItem* Sair1;

  // The report has been produced into the viewer during this show.
  bool Executed = false;

  // Binds the report to the viewer and shows the window modally.
  void Execute(print::Report& Report);

  void FormShow(TObject* Sender);
  void NumEdit1Enter(TObject* Sender);
  void NumEdit1Exit(TObject* Sender);
  void NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void B_SairClick(TObject* Sender);
  void AdrockComboBox1Change(TObject* Sender);
  void Irparapgina1Click(TObject* Sender);
  void Zoom1Click(TObject* Sender);
  void ppViewer1PageChange(TObject* Sender);
  void ppViewer1StatusChange(TObject* Sender);

 private:
  void VaiParaPaginaDigitada();
};

extern TF_Preview* F_Preview;

// Shows `report` in a preview window created on `owner`, kept in F_Preview while it is shown.
void PreviewReport(TComponent& owner, print::Report& report);

}  // namespace korva

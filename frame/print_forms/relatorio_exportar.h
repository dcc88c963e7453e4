#pragma once
// The export dialog of the print forms: the user picks a format (Excel or PDF) and a file, and
// "&Salvar" writes the data set's rows or the report there; the dialog stays open until "&Sair".
#include "frame/forms/global_form5.h"
#include "platform/data/dataset.h"
#include "platform/print/band_report.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_RelatorioExportar : public TF_Consult_Form5 {
  KORVA_COMPONENT(TF_RelatorioExportar, TF_Consult_Form5)

 public:
  explicit TF_RelatorioExportar(TComponent* owner);

  TLabel* Label1;  // "Caminho"
  TEdit* caminho;
  TSpeedButton* b_arquivo;
  TSaveDialog* SaveDialog1;
  TLabel* Label2;  // "Formato"
  TComboBox* cxComboFormaExportar;

  // What to export, handed over by the caller.
  data::DataSet* Q_Registro = nullptr;
  print::Report* ppRelatorio = nullptr;
  // Handed over; not used by the dialog.
  int NumeroTotalColunas = 0;

  // Creates the print form the exports run on (F_Print_Form5).
  void FormCreate(TObject* Sender) override;
  // Releases that print form.
  void FormDestroy(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void b_arquivoClick(TObject* Sender);
  // "&Salvar": writes the file in the chosen format.
  void B_LocalizaClick(TObject* Sender) override;
};

extern TF_RelatorioExportar* F_RelatorioExportar;

}  // namespace korva

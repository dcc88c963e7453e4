#pragma once
// The current print form: the guarded "&Visualiza" and "&Imprime" of the older one, hidden
// "E&xportar" and "&Envia" for descendants, the module's preview window, and the frame's
// exports: a data set's rows to a spreadsheet file and a report to a PDF file.
#include <string>

#include "frame/print_forms/print_form.h"
#include "platform/data/dataset.h"
#include "platform/i18n/translator.h"
#include "platform/print/band_report.h"

namespace korva {

class TF_Print_Form5 : public TForm {
  KORVA_COMPONENT(TF_Print_Form5, TForm)

 public:
  explicit TF_Print_Form5(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_Visualiza;
  TSpeedButton* B_Imprime;
  TSpeedButton* B_Exportar;
  TSpeedButton* B_Envia;
  TToolButton* ToolButton1;
  TSpeedButton* B_Sair;
  TPrintDialog* PrintDialog1;
  TsiLang siLang_F_Print_Form5;

  // An action is running.
  bool BotaoClicado = false;
  // The descendant's own click handlers of "&Visualiza" and "&Imprime".
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;

  // Lets pending messages run and puts the guard around the descendant's handlers; descendants
  // that override it call it first.
  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void B_VisualizaClick(TObject* Sender);
  virtual void B_ImprimeClick(TObject* Sender);
  // The printer setup dialog, for descendants with a setup button.
  void B_ConfiguraClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  // Closes the form (for descendants).
  void ToolButton6Click(TObject* Sender);
  // Enter moves to the next control; in a memo it makes a new line.
  virtual void FormKeyPress(TObject* Sender, char& Key);

  // Shows the report in the module's preview window (F_Preview), released afterwards in every case.
  void Preview(TObject* Sender, print::Report& Report);

  // Writes the rows into a new spreadsheet saved as `caminho` after asking before replacing an
  // existing file: the first NumeroTotalColunas fields (0: all), display names in the first row,
  // each value as a number when its text reads as one, else as a date when it reads as one, else
  // as text. Errors reach the caller.
  void exportar_excel(data::DataSet& Q_Registro, const std::string& caminho, int NumeroTotalColunas);
  // Writes the rows into the spreadsheet file `caminho` (sheet "Relatório", display names in the
  // first row, values by field type) and offers to open it; a failure is reported to the user.
  void exportar_excel2(data::DataSet& Q_Registro, const std::string& caminho);
  // Prints the report to the PDF file `caminho`, after asking before replacing an existing file.
  void exportar_pdf(print::Report& ppRelatorio, const std::string& caminho);
  // The export dialog (format and file) for the data set and the report.
  void exportar_relatorio(data::DataSet& Q_Registro, print::Report& ppRelatorio, int NumeroTotalColunas);
};

// The instance the export dialog uses for its exports.
extern TF_Print_Form5* F_Print_Form5;

}  // namespace korva

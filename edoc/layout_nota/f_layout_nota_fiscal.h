#pragma once
// TF_LayoutNotaFiscal ("Layout Nota Fiscal"): the printed note layouts some companies print their
// notes with on pre-printed continuous forms, each a report template kept in
// korva_fis.layout_nota_fiscal under its description; an order category names the layout of its
// notes. The list creates, changes and deletes layouts through its editor
// (TF_LayoutNotaFiscalDetalhe), which opens the template for design.
//
// The same class holds the printer-form routines the document manager uses before it prints
// notes on their layout: SetCustomForm defines (or redefines) a paper form on the current
// printer and selects it for the next print, SetFormToPrinter makes a form the printer's
// default. Both work on the print layer's printer list and spooler (platform/print/printers.h).
#include <string>

#include "frame/bases/entry_grid5.h"
#include "platform/ui/grid_view.h"

namespace korva::edoc {

class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
  KORVA_COMPONENT(TF_LayoutNotaFiscal, TF_EntryGrid5)

 public:
  explicit TF_LayoutNotaFiscal(TComponent* owner);
  ~TF_LayoutNotaFiscal() override;

  TGridView* cxGrid1DBTableView1;
  TGridColumn* cxGrid1DBTableView1ID_LAYOUT_NOTA_FISCAL;
  TGridColumn* cxGrid1DBTableView1DESCRICAO;

  // Defines the paper form FormName of ax × ay centimetres on the current printer (replacing one
  // of that name) and selects it for the next print; nothing on a machine without printers.
  // Raises the spooler's text when the forms cannot be listed or the form cannot be added.
  static void SetCustomForm(const std::string& FormName, int ax, int ay);
  // Makes FormName the default form of the current printer and selects the printer again with
  // its defaults.
  static void SetFormToPrinter(const std::string& FormName);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void MainTableAfterInsert(data::DataSet& DataSet);
};

// The editor of the list, created with it and released with it.
extern TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe;

}  // namespace korva::edoc

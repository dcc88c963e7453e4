/*
 * Lists the stored note layouts and passes each create, change or delete to the editor form
 * F_LayoutNotaFiscalDetalhe, which works on this form's MainTable. The constructor sets the list's
 * statements, then the grid, and creates the editor last, since the editor binds its controls to
 * the list's data source. Apart from the list, two static routines set paper forms: SetCustomForm
 * changes the mode of the current printer selection, SetFormToPrinter the defaults stored at the
 * printer itself.
 */
#include "edoc/layout_nota/f_layout_nota_fiscal.h"

#include "edoc/layout_nota/f_layout_nota_fiscal_detalhe.h"
#include "frame/korva_lookups.h"
#include "platform/print/printers.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

namespace {

// The template column LAYOUT is left out here and in the statements of the constructor: the editor
// reads and saves it through a query of its own, and a new row is inserted without one.
constexpr const char* kSqlLayouts =
    "SELECT l.id_layout_nota_fiscal, l.descricao\n"
    "  FROM korva_fis.layout_nota_fiscal l\n"
    " /* Clausula WHERE */\n"
    " /* Clausula ORDER BY */ ORDER BY l.id_layout_nota_fiscal";

}  // namespace

KORVA_REGISTER_FORM(TF_LayoutNotaFiscal);

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* owner) : TF_EntryGrid5(owner) {
  SetName("F_LayoutNotaFiscal");
  Caption = "Layout Nota Fiscal";
  siLang_F_EntryGrid5.AddCaption("", {"Layout Nota Fiscal", "Diseño Nota Fiscal", "Invoice Layout"});
  B_Localiza->Visible = false;
  B_Print->Visible = false;
  Imprime1->Visible = false;

  MainTable.SQL.SetText(kSqlLayouts);
  UPD_MainTable.InsertSQL.SetText(
      "INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao)\n"
      "VALUES (:id_layout_nota_fiscal, :descricao)");
  UPD_MainTable.ModifySQL.SetText(
      "UPDATE korva_fis.layout_nota_fiscal SET descricao = :descricao\n"
      " WHERE id_layout_nota_fiscal = :OLD_id_layout_nota_fiscal");
  UPD_MainTable.DeleteSQL.SetText(
      "DELETE FROM korva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = :OLD_id_layout_nota_fiscal");
  MainTable.AfterInsert = [this](data::DataSet& dataSet) { MainTableAfterInsert(dataSet); };

  cxGrid1DBTableView1 = Add<TGridView>("cxGrid1DBTableView1");
  cxGrid1DBTableView1->Align = alClient;
  cxGrid1DBTableView1->SetDataSource(&DS_MainTable);
  cxGrid1DBTableView1->Editable = false;
  cxGridTV = cxGrid1DBTableView1;
  const auto coluna = [this](const char* campo, const char* titulo) {
    TGridColumn* c = Add<TGridColumn>(std::string("cxGrid1DBTableView1") + campo, cxGrid1DBTableView1);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Editing = false;
    return c;
  };
  cxGrid1DBTableView1ID_LAYOUT_NOTA_FISCAL = coluna("ID_LAYOUT_NOTA_FISCAL", "Código");
  cxGrid1DBTableView1DESCRICAO = coluna("DESCRICAO", "Descrição");
  cxGrid1DBTableView1->OnDblClick = [this](TObject*) { B_AlteraClick(B_Altera); };

  // Unlike the change and delete handlers, B_NovoClick overrides nothing in the base class, so it
  // is connected here.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };

  F_LayoutNotaFiscalDetalhe = CreateOwned<TF_LayoutNotaFiscalDetalhe>(*this, *this);
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() { F_LayoutNotaFiscalDetalhe = nullptr; }

void TF_LayoutNotaFiscal::FormShow(TObject* Sender) {
  // Closed first so that the base class's FormShow does not start from the rows of an earlier
  // showing.
  MainTable.Close();
  TF_EntryGrid5::FormShow(Sender);
}

void TF_LayoutNotaFiscal::B_NovoClick(TObject* /*Sender*/) { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // A double click on the grid also ends up here, and without a row there is nothing to open.
  if (!MainTable.Active() || MainTable.IsEmpty()) return;
  F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (!MainTable.Active() || MainTable.IsEmpty()) return;
  F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// The code is drawn from the sequence as soon as the row is inserted, so it is there before the
// first post; an abandoned insert uses up its number.
void TF_LayoutNotaFiscal::MainTableAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_LAYOUT_NOTA_FISCAL").SetAsFloat(ProximoValorSequencia("korva_fis.SQ_LAYOUT_NOTA_FISCAL"));
}

// --- the printer forms ---

void TF_LayoutNotaFiscal::SetCustomForm(const std::string& FormName, int ax, int ay) {
  print::PrinterList& impressoras = print::Printer();
  if (impressoras.Printers().empty()) return;
  std::string device, driver, port;
  std::shared_ptr<print::DeviceMode> modo;
  impressoras.GetPrinter(device, driver, port, modo);
  if (modo != nullptr) {
    if (std::unique_ptr<print::PrinterConnection> impressora =
            print::CurrentSpooler().Open(device, print::PrinterAccess::Use)) {
      // The count yields the new form's number: with 120 forms listed and one of this name
      // deleted, 119 remain and PaperSize becomes 120. When no form is deleted, as when the name
      // is new, the count stays and the number is 121.
      int formularios = static_cast<int>(impressora->Forms().size());
      if (impressora->DeleteForm(FormName)) --formularios;
      // Sizes in thousandths of a millimetre; the whole sheet is printable.
      const int largura = ax * 10000;
      // A height of 28 cm becomes 280000.
      const int altura = ay * 10000;
      impressora->AddForm({FormName, largura, altura, 0, 0, largura, altura, true});
      modo->Fields |= print::kDmFormName;
      modo->FormName = FormName;
      modo->Fields |= print::kDmPaperSize;
      modo->PaperSize = formularios + 1;
    }
  }
  impressoras.SetPrinter(device, driver, port, modo);
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const std::string& FormName) {
  print::PrinterList& impressoras = print::Printer();
  std::string device, driver, port;
  std::shared_ptr<print::DeviceMode> modo;
  impressoras.GetPrinter(device, driver, port, modo);
  std::unique_ptr<print::PrinterConnection> impressora =
      print::CurrentSpooler().Open(device, print::PrinterAccess::Administer);
  if (impressora == nullptr) throw Exception("OpenPrinter() failed.");
  std::optional<print::PrinterInformation> informacao = impressora->Information();
  if (!informacao) throw Exception("Falha no GetPrinter!");
  if (!informacao->Defaults) throw Exception("Falha no segundo GetPrinter().");
  print::DeviceMode& padrao = *informacao->Defaults;
  padrao.FormName = FormName;
  padrao.Fields |= print::kDmFormName;
  // The form name alone is to choose the paper; size, length or width flags left set would compete
  // with it.
  padrao.Fields &= ~(print::kDmPaperSize | print::kDmPaperLength | print::kDmPaperWidth);
  if (!impressora->SetInformation(*informacao)) throw Exception("Falha no WinSpool.SetPrinter().");
  // No mode is passed, so settings held from the earlier selection, such as a form chosen by
  // SetCustomForm, are dropped.
  impressoras.SetPrinter(device, driver, port, nullptr);
}

}  // namespace korva::edoc

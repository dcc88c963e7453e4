#include "frame/files/grid_export.h"

#include <filesystem>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/print/spreadsheet.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_view.h"

namespace korva {

namespace {

// A FormatFloat picture (",0.00") as a spreadsheet number format ("#,##0.00").
std::string NumberFormat(const std::string& picture) {
  if (picture.empty()) return "";
  if (picture.find(',') == std::string::npos) return picture;
  const size_t point = picture.find('.');
  return "#,##0" + (point == std::string::npos ? std::string() : picture.substr(point));
}

// A FormatDateTime mask as a spreadsheet date format (minutes are "nn" there, "mm" here).
std::string DateFormat(const std::string& mask) {
  if (mask.empty()) return "dd/mm/yyyy";
  return ReplaceText(mask, "nn", "mm");
}

std::string ComboText(const TGridColumn& column, const Variant& value) {
  for (const auto& [item, description] : column.Properties.Items)
    if (item == value) return description;
  return VarToStr(value);
}

void WriteGrid(const TGridView& grid, const std::string& path) {
  std::vector<TGridColumn*> columns;
  std::vector<std::string> captions;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    if (!grid.Columns(i)->Visible) continue;
    columns.push_back(grid.Columns(i));
    captions.push_back(grid.Columns(i)->Caption);
  }
  print::Spreadsheet sheet(path);
  sheet.AddSheet();
  sheet.WriteHeaderRow(0, captions);
  int row = 1;
  for (int record : grid.DisplayOrder()) {
    for (size_t c = 0; c < columns.size(); ++c) {
      const TGridColumn& column = *columns[c];
      const Variant value = grid.Value(record, column.Index());
      const int col = static_cast<int>(c);
      if (value.IsNullOrEmpty()) continue;
      if (column.Properties.Kind == TGridColumnKind::ImageCombo)
        sheet.WriteText(row, col, ComboText(column, value));
      else if (value.IsDate())
        sheet.WriteDate(row, col, value.AsDateTime(), DateFormat(column.Properties.DisplayFormat));
      else if (value.IsNumeric())
        sheet.WriteNumber(row, col, value.AsDouble(), NumberFormat(column.Properties.DisplayFormat));
      else
        sheet.WriteText(row, col, VarToStr(value));
    }
    ++row;
  }
  sheet.Close();
}

}  // namespace

std::string EscolheArquivoExcel() {
  Owned<TSaveDialog> dialog(new TSaveDialog(nullptr));
  dialog->Title = "Exportar dados do grid";
  dialog->Filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS";
  dialog->DefaultExt = "Null";
  dialog->Options -= ofOverwritePrompt;
  if (!dialog->Execute()) return "";
  std::error_code error;
  if (std::filesystem::exists(dialog->FileName, error) &&
      MessageDlg("Arquivo já existe. Deseja substituí-lo?", mtConfirmation, mbYesNo) != mrYes)
    return "";
  return dialog->FileName;
}

void ExportaGridExcel(TGridView* grid) {
  const std::string arquivo = EscolheArquivoExcel();
  if (arquivo.empty()) return;
  const std::string extensao = UpperCase(std::filesystem::path(arquivo).extension().string());
  if (extensao != ".XLS" && extensao != ".XLSX") throw Exception("Extensão de arquivo não suportada!");
  WriteGrid(*grid, arquivo);
  MessageDlg("Exportação do grid concluída.", mtInformation, {mbOK});
}

}  // namespace korva

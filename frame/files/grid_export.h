#pragma once
// Exporting a grid view to a spreadsheet file the user chooses. The file is always written in the
// open spreadsheet format (.xlsx); a name ending in ".xls" gets that format too.
#include <string>

namespace korva {

class TGridView;

// Asks for the file ("Exportar dados do grid"); an existing file must be confirmed. The chosen
// name, or "" when the user cancels or declines to replace the file.
std::string EscolheArquivoExcel();

// Exports every record of the view in display order (groups expanded), its visible columns with
// their captions, numbers and dates as typed cells. An extension other than .xls or .xlsx raises
// "Extensão de arquivo não suportada!" and writes nothing.
void ExportaGridExcel(TGridView* grid);

}  // namespace korva

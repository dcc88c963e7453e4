#include "platform/print/spreadsheet.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/technical_log.h"

namespace korva::print {

Spreadsheet::Spreadsheet(const std::string& path) : path_(path) {
  workbook_ = workbook_new(path.c_str());
  if (!workbook_) throw Exception("Não foi possível criar a planilha " + path);
}

Spreadsheet::~Spreadsheet() {
  // A workbook never closed is abandoned without writing (Close reports write errors).
  if (workbook_) lxw_workbook_free(workbook_);
}

void Spreadsheet::Check(int error, const std::string& what) {
  if (error != LXW_NO_ERROR) {
    // The library's own words are support's: the clerk reads what failed and what to check.
    LogTechnical("planilha (" + what + ")", lxw_strerror(static_cast<lxw_error>(error)));
    throw Exception("Erro na planilha (" + what + "): verifique se a pasta existe, se há espaço em disco e se o "
                    "arquivo não está aberto em outro programa.");
  }
}

void Spreadsheet::AddSheet(const std::string& name) {
  sheet_ = workbook_add_worksheet(workbook_, name.empty() ? nullptr : name.c_str());
  if (!sheet_) throw Exception("Nome de planilha inválido: " + name);
}

lxw_worksheet* Spreadsheet::Sheet() {
  if (!sheet_) AddSheet();
  return sheet_;
}

lxw_format* Spreadsheet::Format(const std::string& numberFormat, bool bold) {
  if (numberFormat.empty() && !bold) return nullptr;
  const auto key = std::make_pair(numberFormat, bold);
  const auto found = formats_.find(key);
  if (found != formats_.end()) return found->second;
  lxw_format* format = workbook_add_format(workbook_);
  if (!numberFormat.empty()) format_set_num_format(format, numberFormat.c_str());
  if (bold) format_set_bold(format);
  formats_[key] = format;
  return format;
}

void Spreadsheet::SetColumnWidth(int column, double width) {
  Check(worksheet_set_column(Sheet(), static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr),
        "largura da coluna");
}

void Spreadsheet::WriteHeaderRow(int row, const std::vector<std::string>& captions) {
  for (size_t i = 0; i < captions.size(); ++i) {
    Check(worksheet_write_string(Sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(i), captions[i].c_str(),
                                 Format("", true)),
          "cabeçalho");
  }
}

void Spreadsheet::WriteText(int row, int column, const std::string& text) {
  Check(worksheet_write_string(Sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), text.c_str(), nullptr),
        "texto");
}

void Spreadsheet::WriteNumber(int row, int column, double value, const std::string& format) {
  Check(worksheet_write_number(Sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                               Format(format, false)),
        "número");
}

void Spreadsheet::WriteDate(int row, int column, TDateTime value, const std::string& format) {
  const DateParts d = DecodeDate(value);
  const TimeParts t = DecodeTime(value);
  lxw_datetime when{d.year, d.month, d.day, t.hour, t.minute, t.second + t.millisecond / 1000.0};
  Check(worksheet_write_datetime(Sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), &when,
                                 Format(format, false)),
        "data");
}

void Spreadsheet::Close() {
  Sheet();  // a workbook needs at least one sheet
  lxw_workbook* workbook = workbook_;
  workbook_ = nullptr;
  errno = 0;
  const lxw_error error = workbook_close(workbook);
  // A disk with no room (or the file-size limit) leaves half a workbook: it is removed and told
  // as the full disk it amounts to.
  if (error != LXW_NO_ERROR && IsNoRoomError(errno)) {
    std::remove(path_.c_str());
    LogTechnical("planilha " + path_, lxw_strerror(error));
    throw Exception(DiskFullFileMessage(path_));
  }
  Check(error, "gravação de " + path_);
}

}  // namespace korva::print

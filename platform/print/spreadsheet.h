#pragma once
// Spreadsheets (.xlsx) through libxlsxwriter: sheets of typed cells (text, number with a
// number format, date), column widths and a bold header row. Rows and columns count from 0.
#include <map>
#include <string>
#include <vector>

#include "platform/base/datetime.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace korva::print {

class Spreadsheet {
 public:
  // Starts a workbook to be written to `path` on Close.
  explicit Spreadsheet(const std::string& path);
  ~Spreadsheet();
  Spreadsheet(const Spreadsheet&) = delete;
  Spreadsheet& operator=(const Spreadsheet&) = delete;

  // Adds a sheet and makes it the current one; an empty name gives "Sheet1", "Sheet2" …
  void AddSheet(const std::string& name = "");
  // Width in characters, as the spreadsheet program counts it.
  void SetColumnWidth(int column, double width);
  // Bold captions in a row.
  void WriteHeaderRow(int row, const std::vector<std::string>& captions);
  void WriteText(int row, int column, const std::string& text);
  // `format` is a spreadsheet number format ("#,##0.00"); empty for the general format.
  void WriteNumber(int row, int column, double value, const std::string& format = "");
  void WriteDate(int row, int column, TDateTime value, const std::string& format = "dd/mm/yyyy");
  // Writes the file; raises Exception when it cannot.
  void Close();

 private:
  lxw_worksheet* Sheet();
  lxw_format* Format(const std::string& numberFormat, bool bold);
  void Check(int error, const std::string& what);

  std::string path_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::map<std::pair<std::string, bool>, lxw_format*> formats_;
};

}  // namespace korva::print

#pragma once
// The SQL text of a query or an update statement as a list of lines, after the original's
// TStrings SQL property: lines can be added, inserted, replaced and deleted, and Text ends
// every line with CR LF. Every change is reported to the owner (a query closes and re-reads
// its parameters).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::data {

class SqlLines {
 public:
  SqlLines() = default;
  SqlLines(const SqlLines& other) : lines_(other.lines_) {}
  // Copies the lines (and reports the change); the change handler stays.
  SqlLines& operator=(const SqlLines& other);

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  // Raises EStringListError for an index out of range.
  const std::string& operator[](int index) const;
  const std::string& Strings(int index) const { return (*this)[index]; }
  void Put(int index, std::string line);
  int Add(std::string line);
  void Insert(int index, std::string line);
  void Delete(int index);
  void Clear();
  void Assign(const std::vector<std::string>& lines);
  // Every line followed by CR LF.
  std::string Text() const;
  // Splits on CR LF, LF or CR; a final line break does not make an empty last line.
  void SetText(std::string_view text);
  const std::vector<std::string>& Lines() const { return lines_; }

  // Several changes reported once, at the outermost EndUpdate.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();

  // Called after every change (outside BeginUpdate/EndUpdate).
  std::function<void()> OnChange;

 private:
  void Changed();
  std::vector<std::string> lines_;
  int updateCount_ = 0;
  bool pending_ = false;
};

}  // namespace korva::data

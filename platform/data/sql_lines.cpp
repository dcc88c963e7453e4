#include "platform/data/sql_lines.h"

#include "platform/base/string_list.h"

namespace korva::data {

SqlLines& SqlLines::operator=(const SqlLines& other) {
  if (this != &other) {
    lines_ = other.lines_;
    Changed();
  }
  return *this;
}

const std::string& SqlLines::operator[](int index) const {
  if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  return lines_[static_cast<size_t>(index)];
}

void SqlLines::Put(int index, std::string line) {
  (void)(*this)[index];
  lines_[static_cast<size_t>(index)] = std::move(line);
  Changed();
}

int SqlLines::Add(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
  return Count() - 1;
}

void SqlLines::Insert(int index, std::string line) {
  if (index < 0 || index > Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  lines_.insert(lines_.begin() + index, std::move(line));
  Changed();
}

void SqlLines::Delete(int index) {
  (void)(*this)[index];
  lines_.erase(lines_.begin() + index);
  Changed();
}

void SqlLines::Clear() {
  lines_.clear();
  Changed();
}

void SqlLines::Assign(const std::vector<std::string>& lines) {
  lines_ = lines;
  Changed();
}

std::string SqlLines::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void SqlLines::SetText(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  const size_t size = text.size();
  while (start < size) {
    // A plain scan: find_first_of with a two-character set searches the set for every character.
    size_t end = start;
    while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == size) {
      lines_.emplace_back(text.substr(start));
      break;
    }
    lines_.emplace_back(text.substr(start, end - start));
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  Changed();
}

void SqlLines::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0 && pending_) {
    pending_ = false;
    if (OnChange) OnChange();
  }
}

void SqlLines::Changed() {
  if (updateCount_ > 0) {
    pending_ = true;
    return;
  }
  if (OnChange) OnChange();
}

}  // namespace korva::data

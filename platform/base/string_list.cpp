#include "platform/base/string_list.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>

#include "platform/base/file_writes.h"
#include "platform/base/text.h"

namespace korva {
namespace {

bool IsSpaceOrControl(char c) { return c >= 1 && c <= ' '; }

}  // namespace

StringList::StringList(std::initializer_list<std::string> lines) {
  for (const auto& line : lines) Add(line);
}

int StringList::Compare(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? CompareStr(a, b) : AnsiCompareText(a, b);
}

void StringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EStringListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
}

const std::string& StringList::operator[](int index) const {
  CheckIndex(index);
  return items_[index];
}

void StringList::Put(int index, std::string value) {
  if (sorted_) throw EStringListError("Operação não permitida em uma lista ordenada");
  CheckIndex(index);
  items_[index] = std::move(value);
}

void StringList::InsertItem(int index, std::string value, std::any object) {
  items_.insert(items_.begin() + index, std::move(value));
  objects_.insert(objects_.begin() + index, std::move(object));
}

int StringList::Add(std::string value) {
  if (sorted_) return AddObject(std::move(value), std::any());
  items_.push_back(std::move(value));
  objects_.emplace_back();
  return Count() - 1;
}

int StringList::AddObject(std::string value, std::any object) {
  int index = Count();
  if (sorted_) {
    if (Find(value, index)) {
      if (duplicates_ == dupIgnore) return index;
      if (duplicates_ == dupError) throw EStringListError("A lista não permite valores duplicados");
    }
  }
  InsertItem(index, std::move(value), std::move(object));
  return index;
}

void StringList::AddStrings(const StringList& other) {
  for (int i = 0; i < other.Count(); ++i) AddObject(other.items_[i], other.objects_[i]);
}

void StringList::Insert(int index, std::string value) { InsertObject(index, std::move(value), std::any()); }

void StringList::InsertObject(int index, std::string value, std::any object) {
  if (sorted_) throw EStringListError("Operação não permitida em uma lista ordenada");
  if (index < 0 || index > Count())
    throw EStringListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
  InsertItem(index, std::move(value), std::move(object));
}

void StringList::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  objects_.erase(objects_.begin() + index);
}

void StringList::Clear() {
  items_.clear();
  objects_.clear();
}

void StringList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(items_[index1], items_[index2]);
  std::swap(objects_[index1], objects_[index2]);
}

void StringList::Move(int currentIndex, int newIndex) {
  if (currentIndex == newIndex) return;
  CheckIndex(currentIndex);
  CheckIndex(newIndex);
  std::string value = std::move(items_[currentIndex]);
  std::any object = std::move(objects_[currentIndex]);
  items_.erase(items_.begin() + currentIndex);
  objects_.erase(objects_.begin() + currentIndex);
  InsertItem(newIndex, std::move(value), std::move(object));
}

int StringList::IndexOf(std::string_view value) const {
  if (sorted_) {
    int index = 0;
    return Find(value, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Compare(items_[i], value) == 0) return i;
  return -1;
}

// With duplicates accepted the first of equal lines is reported, as the original's search does.
bool StringList::Find(std::string_view value, int& index) const {
  int low = 0, high = Count() - 1;
  bool found = false;
  while (low <= high) {
    int mid = (low + high) / 2;
    int c = Compare(items_[mid], value);
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (c == 0) {
        found = true;
        if (duplicates_ != dupAccept) low = mid;
      }
    }
  }
  index = low;
  return found;
}

const std::any& StringList::Objects(int index) const {
  CheckIndex(index);
  return objects_[index];
}

void StringList::SetObject(int index, std::any object) {
  CheckIndex(index);
  objects_[index] = std::move(object);
}

int StringList::IndexOfObject(const std::function<bool(const std::any&)>& matches) const {
  for (int i = 0; i < Count(); ++i)
    if (matches(objects_[i])) return i;
  return -1;
}

std::string StringList::Text() const {
  size_t size = 0;
  for (const auto& line : items_) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : items_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

void StringList::SetText(std::string_view text) {
  Clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      Add(std::string(text.substr(start)));
      break;
    }
    Add(std::string(text.substr(start, end - start)));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

int StringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = items_[i];
    std::size_t separator = line.find(NameValueSeparator);
    if (separator != std::string::npos && Compare(std::string_view(line).substr(0, separator), name) == 0) return i;
  }
  return -1;
}

std::string StringList::Values(std::string_view name) const {
  int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void StringList::SetValue(std::string_view name, std::string_view value) {
  int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  std::string line = std::string(name) + NameValueSeparator + std::string(value);
  if (index < 0) {
    Add(std::move(line));
  } else {
    Replace(index, std::move(line));
  }
}

std::string StringList::Names(int index) const {
  const std::string& line = (*this)[index];
  std::size_t separator = line.find(NameValueSeparator);
  return separator == std::string::npos ? std::string() : line.substr(0, separator);
}

std::string StringList::ValueFromIndex(int index) const {
  const std::string& line = (*this)[index];
  std::size_t separator = line.find(NameValueSeparator);
  return separator == std::string::npos ? std::string() : line.substr(separator + 1);
}

void StringList::SetValueFromIndex(int index, std::string_view value) {
  CheckIndex(index);
  if (value.empty()) {
    Delete(index);
    return;
  }
  Replace(index, Names(index) + NameValueSeparator + std::string(value));
}

// A changed line of a sorted list moves to its place; the object goes with it.
void StringList::Replace(int index, std::string line) {
  if (!sorted_) {
    items_[index] = std::move(line);
    return;
  }
  std::any object = std::move(objects_[index]);
  Delete(index);
  AddObject(std::move(line), std::move(object));
}

std::string StringList::DelimitedText() const { return JoinDelimited(Delimiter, QuoteChar, StrictDelimiter); }

void StringList::SetDelimitedText(std::string_view text) {
  SplitDelimited(text, Delimiter, QuoteChar, StrictDelimiter);
}

std::string StringList::CommaText() const { return JoinDelimited(',', '"', StrictDelimiter); }

void StringList::SetCommaText(std::string_view text) { SplitDelimited(text, ',', '"', StrictDelimiter); }

std::string StringList::JoinDelimited(char delimiter, char quoteChar, bool strict) const {
  if (Count() == 1 && items_[0].empty()) return std::string(2, quoteChar);
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    const std::string& item = items_[i];
    bool quote = std::any_of(item.begin(), item.end(), [&](char c) {
      return c == '\0' || c == quoteChar || c == delimiter || (!strict && IsSpaceOrControl(c));
    });
    if (i > 0) out.push_back(delimiter);
    out += quote ? AnsiQuotedStr(item, quoteChar) : item;
  }
  return out;
}

void StringList::SplitDelimited(std::string_view text, char delimiter, char quoteChar, bool strict) {
  Clear();
  std::size_t i = 0, n = text.size();
  auto skipBlanks = [&] {
    if (!strict)
      while (i < n && IsSpaceOrControl(text[i])) ++i;
  };
  skipBlanks();
  while (i < n) {
    std::string item;
    if (text[i] == quoteChar) {
      // A quoted item runs to its closing quote; a doubled quote inside stands for one.
      ++i;
      while (i < n) {
        if (text[i] == quoteChar) {
          if (i + 1 < n && text[i + 1] == quoteChar) {
            item.push_back(quoteChar);
            i += 2;
          } else {
            ++i;
            break;
          }
        } else {
          item.push_back(text[i++]);
        }
      }
    } else {
      std::size_t start = i;
      while (i < n && text[i] != delimiter && (strict || !IsSpaceOrControl(text[i]))) ++i;
      item.assign(text.substr(start, i - start));
    }
    Add(std::move(item));
    skipBlanks();
    if (i < n && text[i] == delimiter) {
      ++i;
      if (i == n) Add("");
      skipBlanks();
    }
  }
}

void StringList::SetSorted(bool value) {
  if (value && !sorted_) Sort();
  sorted_ = value;
}

void StringList::SetCaseSensitive(bool value) {
  if (value == caseSensitive_) return;
  caseSensitive_ = value;
  if (sorted_) Sort();
}

void StringList::Sort() {
  SortBy([this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
}

void StringList::CustomSort(const std::function<bool(const std::string&, const std::string&)>& less) {
  SortBy(less);
}

void StringList::SortBy(const std::function<bool(const std::string&, const std::string&)>& less) {
  std::vector<std::size_t> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return less(items_[a], items_[b]); });
  std::vector<std::string> items;
  std::vector<std::any> objects;
  items.reserve(order.size());
  objects.reserve(order.size());
  for (std::size_t i : order) {
    items.push_back(std::move(items_[i]));
    objects.push_back(std::move(objects_[i]));
  }
  items_ = std::move(items);
  objects_ = std::move(objects);
}

void StringList::LoadFromFile(const std::string& path, TextFileEncoding encoding) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Não é possível abrir o arquivo \"" + path + "\"");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("Erro ao ler o arquivo \"" + path + "\"");
  if (encoding == TextFileEncoding::Cp1252) {
    bytes = Cp1252ToUtf8(bytes);
  } else if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    bytes.erase(0, 3);
  }
  SetText(bytes);
}

void StringList::SaveToFile(const std::string& path, TextFileEncoding encoding) const {
  std::string text = Text();
  if (encoding == TextFileEncoding::Cp1252) text = Utf8ToCp1252(text);
  WriteWholeFile(path, text, "Erro ao gravar o arquivo \"" + path + "\"");
}

}  // namespace korva

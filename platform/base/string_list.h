#pragma once
// A list of text lines after the original's TStringList: NAME=VALUE pairs, comma and delimited
// text with the original's quoting rules, optional sorting with a duplicates policy, and an
// optional object per line. Indexes are 0-based, as in the original.
#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/exceptions.h"

namespace korva {

// An index out of range, a duplicate refused by dupError, or a positional change to a sorted list.
class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

enum class Duplicates { dupIgnore, dupAccept, dupError };
using enum Duplicates;

// How LoadFromFile/SaveToFile store the text.
enum class TextFileEncoding { Utf8, Cp1252 };

class StringList {
 public:
  StringList() = default;
  // A list holding `lines`, unsorted.
  StringList(std::initializer_list<std::string> lines);

  // --- lines ---
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Throws EStringListError for an index out of range.
  const std::string& operator[](int index) const;
  const std::string& Strings(int index) const { return (*this)[index]; }
  // Replaces line `index`; refused on a sorted list.
  void Put(int index, std::string value);
  // Appends (or, when sorted, inserts in order) and returns the line's index. When sorted and the
  // line already exists: dupIgnore returns the existing index, dupError throws.
  int Add(std::string value);
  int AddObject(std::string value, std::any object);
  void Append(std::string value) { Add(std::move(value)); }
  void AddStrings(const StringList& other);
  // Inserts before `index` (0..Count); refused on a sorted list.
  void Insert(int index, std::string value);
  void InsertObject(int index, std::string value, std::any object);
  void Delete(int index);
  void Clear();
  void Exchange(int index1, int index2);
  void Move(int currentIndex, int newIndex);
  // -1 when absent; compares as CaseSensitive says.
  int IndexOf(std::string_view value) const;
  // Binary search in a sorted list: true when found; `index` is where the line is or would go.
  bool Find(std::string_view value, int& index) const;

  // --- objects kept alongside the lines (empty std::any when none) ---
  const std::any& Objects(int index) const;
  void SetObject(int index, std::any object);
  int IndexOfObject(const std::function<bool(const std::any&)>& matches) const;

  // --- whole text: every line followed by CR LF. Setting splits on CR LF, LF or CR; a final
  // line break does not make an empty last line. ---
  std::string Text() const;
  void SetText(std::string_view text);

  // --- NAME=VALUE ---
  // Index of the first line whose name matches (CaseSensitive applies), -1 when none.
  int IndexOfName(std::string_view name) const;
  // The text after the separator of the line named `name`; "" when there is none.
  std::string Values(std::string_view name) const;
  // Sets NAME=VALUE (adding the line when absent); an empty value deletes the line.
  void SetValue(std::string_view name, std::string_view value);
  // The part before the first separator; "" for a line without one.
  std::string Names(int index) const;
  // The part after the first separator; "" for a line without one.
  std::string ValueFromIndex(int index) const;
  void SetValueFromIndex(int index, std::string_view value);
  char NameValueSeparator = '=';

  // --- delimited text. Getting: a line holding a blank or control character (unless
  // StrictDelimiter), the delimiter or the quote is quoted with the quote doubled inside; a list
  // of one empty line reads as two quotes. Setting: items are split at the delimiter and (unless
  // StrictDelimiter) at blanks; a quoted item runs to its closing quote, doubled quotes read as one;
  // a trailing delimiter adds an empty item. CommaText is the same with ',' and '"' whatever
  // Delimiter and QuoteChar say (StrictDelimiter still applies).
  std::string DelimitedText() const;
  void SetDelimitedText(std::string_view text);
  std::string CommaText() const;
  void SetCommaText(std::string_view text);
  char Delimiter = ',';
  char QuoteChar = '"';
  bool StrictDelimiter = false;

  // --- ordering ---
  bool Sorted() const { return sorted_; }
  // Turning sorting on sorts the lines now (duplicates already present stay).
  void SetSorted(bool value);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool value);
  Duplicates DuplicatesPolicy() const { return duplicates_; }
  void SetDuplicates(Duplicates value) { duplicates_ = value; }
  void Sort();
  // Sorts with `less` (a strict weak order over the lines); the list is not marked as sorted.
  void CustomSort(const std::function<bool(const std::string&, const std::string&)>& less);

  // --- files ---
  // Throws Exception when the file cannot be read or written. Loading replaces the lines; a
  // UTF-8 byte-order mark is skipped.
  void LoadFromFile(const std::string& path, TextFileEncoding encoding = TextFileEncoding::Utf8);
  void SaveToFile(const std::string& path, TextFileEncoding encoding = TextFileEncoding::Utf8) const;

  // --- iteration over the lines ---
  std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
  std::vector<std::string>::const_iterator end() const { return items_.end(); }
  const std::vector<std::string>& Lines() const { return items_; }

 private:
  int Compare(std::string_view a, std::string_view b) const;
  void CheckIndex(int index) const;
  void InsertItem(int index, std::string value, std::any object);
  void SortBy(const std::function<bool(const std::string&, const std::string&)>& less);
  void Replace(int index, std::string line);
  std::string JoinDelimited(char delimiter, char quoteChar, bool strict) const;
  void SplitDelimited(std::string_view text, char delimiter, char quoteChar, bool strict);

  std::vector<std::string> items_;
  std::vector<std::any> objects_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  Duplicates duplicates_ = dupIgnore;
};

}  // namespace korva

#pragma once
// INI files as the original's preference files and the component localizer use them: sections
// and keys found regardless of case, blanks around keys and values ignored, a value wrapped in
// matching quotes read without them, ";" comment lines kept. A file on disk is read when the
// object is made and, with auto-save (the default), rewritten after every change. Files are
// read as UTF-8, or as Windows-1252 when they are not valid UTF-8, and written back in the
// encoding they were read in.
#include <string>
#include <utility>
#include <vector>

namespace korva::os {

class IniFile {
 public:
  // An INI held in memory only.
  IniFile() = default;
  // The INI in `path`; a missing file reads as empty and is created by the first change.
  explicit IniFile(std::string path);

  const std::string& FileName() const { return path_; }
  void SetAutoSave(bool autoSave) { autoSave_ = autoSave; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback = "") const;
  // The value as a whole number (decimal, or hexadecimal after "$" or "0x"); `fallback` when the
  // key is missing or its value is not a number.
  int ReadInteger(const std::string& section, const std::string& key, int fallback = 0) const;
  // ReadInteger(...) != 0, as the original reads Booleans.
  bool ReadBool(const std::string& section, const std::string& key, bool fallback = false) const;

  // A value is kept on one line: line breaks in it are written as blanks. A section or key that
  // would not read back as itself raises Exception: a key holding "=" or a line break, starting
  // with ";" or "[", or a section holding "]" or a line break, or either with blanks or control
  // characters at an end.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(const std::string& section) const;  // the keys
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string& section) const;
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);

  // The whole INI as text, and replacing it from text.
  std::string Text() const;
  void SetText(const std::string& text);
  // Writes the file now (atomically: a sibling file renamed over it).
  void UpdateFile() const;

 private:
  struct Line {
    std::string key;    // empty for a comment or any line that is not key=value
    std::string value;  // the value, or the whole line of a comment
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };

  const Section* FindSection(const std::string& name) const;
  Section* FindSection(const std::string& name);
  const Line* FindLine(const std::string& section, const std::string& key) const;
  void Changed();

  std::string path_;
  bool autoSave_ = true;
  bool cp1252_ = false;
  std::vector<Line> preamble_;  // lines before the first section
  std::vector<Section> sections_;
};

// Writes `content` to `path` through a sibling file renamed over it, so that a reader never
// sees half a file; the file gets `mode` when it is created. Raises Exception on failure.
void WriteFileAtomically(const std::string& path, const std::string& content, unsigned mode = 0644);

}  // namespace korva::os

#include "platform/os/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/technical_log.h"
#include "platform/base/text.h"

namespace korva::os {

namespace {

std::string Unquoted(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& content, unsigned mode) {
  const std::string partial = path + ".tmp" + std::to_string(getpid());
  // The system's words go to the technical log; a write that finds no room is told as a full disk.
  const auto failed = [&](int error) {
    LogTechnical("gravação de " + path, std::strerror(error));
    return Exception(IsNoRoomError(error) ? DiskFullFileMessage(path) : "Não foi possível gravar o arquivo " + path + ".");
  };
  const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (descriptor < 0) throw failed(errno);
  size_t written = 0;
  int error = 0;
  while (error == 0 && written < content.size()) {
    const ssize_t n = write(descriptor, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n > 0) written += static_cast<size_t>(n);
    else error = n < 0 ? errno : EIO;
  }
  if (fsync(descriptor) != 0 && error == 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && rename(partial.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(partial.c_str());
    throw failed(error);
  }
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::ifstream file(path_, std::ios::binary);
  if (!file) return;
  std::ostringstream content;
  content << file.rdbuf();
  std::string text = content.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  if (!IsValidUtf8(text)) {
    cp1252_ = true;
    text = Cp1252ToUtf8(text);
  }
  SetText(text);
}

void IniFile::SetText(const std::string& text) {
  preamble_.clear();
  sections_.clear();
  std::istringstream lines(text);
  std::string raw;
  while (std::getline(lines, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = Trim(raw);
    std::vector<Line>& target = sections_.empty() ? preamble_ : sections_.back().lines;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      sections_.push_back({Trim(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    const size_t equals = line.find('=');
    if (line.empty() || line.front() == ';' || equals == std::string::npos || equals == 0)
      target.push_back({"", raw});
    else
      target.push_back({Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
  }
}

std::string IniFile::Text() const {
  std::string text;
  auto writeLines = [&text](const std::vector<Line>& lines) {
    for (const Line& line : lines) text += (line.key.empty() ? line.value : line.key + "=" + line.value) + "\r\n";
  };
  writeLines(preamble_);
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\r\n";
    writeLines(section.lines);
  }
  return text;
}

void IniFile::UpdateFile() const {
  if (path_.empty()) return;
  WriteFileAtomically(path_, cp1252_ ? Utf8ToCp1252(Text()) : Text());
}

void IniFile::Changed() {
  if (autoSave_) UpdateFile();
}

const IniFile::Section* IniFile::FindSection(const std::string& name) const {
  for (const Section& section : sections_)
    if (SameText(section.name, name)) return &section;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(const std::string& name) {
  return const_cast<Section*>(static_cast<const IniFile*>(this)->FindSection(name));
}

const IniFile::Line* IniFile::FindLine(const std::string& section, const std::string& key) const {
  const Section* found = FindSection(section);
  if (!found) return nullptr;
  for (const Line& line : found->lines)
    if (!line.key.empty() && SameText(line.key, key)) return &line;
  return nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
  const Line* line = FindLine(section, key);
  return line ? Unquoted(line->value) : fallback;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  const Line* line = FindLine(section, key);
  if (!line) return fallback;
  const std::string value = Trim(Unquoted(line->value));
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
    std::string hex = value.substr(2);
    hex.insert(hex.begin(), '$');
    return StrToIntDef(hex, fallback);
  }
  return StrToIntDef(value, fallback);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  // A section or key that would not read back as itself from the file (a line break or "=" in
  // it, blanks around it, a key the reader takes for a comment or a section) is refused.
  const bool keyReadsBack = !key.empty() && key.find_first_of("=\r\n") == std::string::npos && Trim(key) == key &&
                            key.front() != ';' && key.front() != '[';
  const bool sectionReadsBack = section.find_first_of("]\r\n") == std::string::npos && Trim(section) == section;
  if (!keyReadsBack || !sectionReadsBack)
    throw Exception("Chave de arquivo INI inválida: [" + section + "] " + key);
  // A value is one line: line breaks would start new keys.
  std::string oneLine = value;
  for (char& c : oneLine)
    if (c == '\r' || c == '\n') c = ' ';
  Section* found = FindSection(section);
  if (!found) {
    sections_.push_back({section, {}});
    found = &sections_.back();
  }
  bool replaced = false;
  for (Line& line : found->lines) {
    if (!line.key.empty() && SameText(line.key, key)) {
      line.value = oneLine;
      replaced = true;
      break;
    }
  }
  if (!replaced) {
    // New keys go after the section's last key, before trailing blank lines.
    auto at = found->lines.end();
    while (at != found->lines.begin() && std::prev(at)->key.empty() && Trim(std::prev(at)->value).empty()) --at;
    found->lines.insert(at, {key, oneLine});
  }
  Changed();
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(const std::string& section) const { return FindSection(section) != nullptr; }

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindLine(section, key) != nullptr;
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  if (const Section* found = FindSection(section))
    for (const Line& line : found->lines)
      if (!line.key.empty()) keys.push_back(line.key);
  return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> values;
  if (const Section* found = FindSection(section))
    for (const Line& line : found->lines)
      if (!line.key.empty()) values.emplace_back(line.key, Unquoted(line.value));
  return values;
}

void IniFile::EraseSection(const std::string& section) {
  const size_t before = sections_.size();
  std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, section); });
  if (sections_.size() != before) Changed();
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
  Section* found = FindSection(section);
  if (!found) return;
  const size_t before = found->lines.size();
  std::erase_if(found->lines, [&](const Line& line) { return !line.key.empty() && SameText(line.key, key); });
  if (found->lines.size() != before) Changed();
}

}  // namespace korva::os

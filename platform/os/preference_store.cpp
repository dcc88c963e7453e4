#include "platform/os/preference_store.h"

#include <filesystem>

#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/os/ini_file.h"

namespace korva::os {

namespace {

// Keys are written with "\" between their parts, whichever separator the caller used.
std::string NormalKey(const std::string& key) {
  std::string result;
  for (char c : key) {
    const char part = c == '/' ? '\\' : c;
    if (part == '\\' && (result.empty() || result.back() == '\\')) continue;
    result += part;
  }
  while (!result.empty() && result.back() == '\\') result.pop_back();
  return result;
}

// Characters an INI line would read differently are written as %XX.
std::string Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool edgeBlank = (c == ' ' || c == '\t') && (i == 0 || i + 1 == text.size());
    if (edgeBlank || std::string_view("%\r\n=[];\"'").find(static_cast<char>(c)) != std::string_view::npos) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Section(const std::string& key) { return Escape(NormalKey(key)); }

IniFile Load(const std::string& path) {
  IniFile ini(path);
  ini.SetAutoSave(false);
  return ini;
}

void Save(const std::string& path, const IniFile& ini) {
  ForceDirectories(std::filesystem::path(path).parent_path().string());
  WriteFileAtomically(path, ini.Text(), 0600);
}

}  // namespace

PreferenceStore::PreferenceStore() : path_(DefaultFilePath()) {}

PreferenceStore::PreferenceStore(std::string filePath) : path_(std::move(filePath)) {}

std::string PreferenceStore::DefaultFilePath() {
  return SpecialFolderPath(SpecialFolder::Config) + "korva/preferences.ini";
}

bool PreferenceStore::KeyExists(const std::string& key) const { return Load(path_).SectionExists(Section(key)); }

bool PreferenceStore::ValueExists(const std::string& key, const std::string& name) const {
  return Load(path_).ValueExists(Section(key), Escape(name));
}

std::string PreferenceStore::ReadString(const std::string& key, const std::string& name,
                                        const std::string& fallback) const {
  const IniFile ini = Load(path_);
  if (!ini.ValueExists(Section(key), Escape(name))) return fallback;
  return Unescape(ini.ReadString(Section(key), Escape(name)));
}

void PreferenceStore::WriteString(const std::string& key, const std::string& name, const std::string& value) {
  IniFile ini = Load(path_);
  ini.WriteString(Section(key), Escape(name), Escape(value));
  Save(path_, ini);
}

void PreferenceStore::DeleteValue(const std::string& key, const std::string& name) {
  IniFile ini = Load(path_);
  if (!ini.ValueExists(Section(key), Escape(name))) return;
  ini.DeleteKey(Section(key), Escape(name));
  Save(path_, ini);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  IniFile ini = Load(path_);
  const std::string section = Section(key);
  bool changed = false;
  for (const std::string& name : ini.ReadSections()) {
    if (SameText(name, section) || StartsText(section + "\\", name)) {
      ini.EraseSection(name);
      changed = true;
    }
  }
  if (changed) Save(path_, ini);
}

std::vector<std::string> PreferenceStore::ValueNames(const std::string& key) const {
  std::vector<std::string> names;
  for (const std::string& name : Load(path_).ReadSection(Section(key))) names.push_back(Unescape(name));
  return names;
}

}  // namespace korva::os

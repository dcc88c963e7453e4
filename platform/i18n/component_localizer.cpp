#include "platform/i18n/component_localizer.h"

#include <filesystem>
#include <fstream>

#include "platform/base/exceptions.h"

namespace korva {

void TcxLocalizer::LoadFromFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw Exception("Cannot open the localizer file \"" + path + "\"");
  }
  std::ifstream probe(path, std::ios::binary);
  if (!probe) throw Exception("Cannot read the localizer file \"" + path + "\"");
  probe.close();

  os::IniFile ini(path);
  ini.SetAutoSave(false);
  ini_ = std::move(ini);
  fileName_ = path;
  languages_ = ini_.ReadSections();
  SetLanguageIndex(languageIndex_);
}

void TcxLocalizer::SetLanguageIndex(int index) {
  int last = LanguageCount() - 1;
  if (index > last) index = last;
  if (index < 0) index = 0;
  languageIndex_ = index;
}

std::string TcxLocalizer::Language() const {
  if (languages_.empty()) return "";
  return languages_[static_cast<size_t>(languageIndex_)];
}

void TcxLocalizer::SetActive(bool active) {
  if (active && fileName_.empty()) throw Exception("The localizer has no file loaded");
  active_ = active;
}

std::string TcxLocalizer::Translate(const std::string& id, const std::string& builtIn) const {
  if (!active_ || languages_.empty()) return builtIn;
  const std::string& section = languages_[static_cast<size_t>(languageIndex_)];
  if (!ini_.ValueExists(section, id)) return builtIn;
  return ini_.ReadString(section, id, builtIn);
}

TcxLocalizer& ComponentLocalizer() {
  static TcxLocalizer localizer;
  return localizer;
}

}  // namespace korva

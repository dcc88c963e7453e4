#pragma once
// The component localizer: translated built-in texts of the grid and editor components, read
// from an INI file in which each section is one language (named by its locale number or name, in
// file order) and each key a resource string id:
//
//   [1046]
//   cxSGridNoDataInfo=<Sem dados para exibir>
//   [3082]
//   cxSGridNoDataInfo=<No hay datos para mostrar>
//
// Inactive until a file is loaded and a language chosen; then Translate gives the chosen
// language's text of an id, or the built-in text.
#include <string>
#include <vector>

#include "platform/os/ini_file.h"

namespace korva {

class TcxLocalizer {
 public:
  // Reads the file. A missing or unreadable file raises Exception (the caller checks for the
  // file first when it is optional). Loading does not activate.
  void LoadFromFile(const std::string& path);
  const std::string& FileName() const { return fileName_; }

  // The languages the file defines, in file order.
  const std::vector<std::string>& Languages() const { return languages_; }
  int LanguageCount() const { return static_cast<int>(languages_.size()); }

  // 0-based; an index past the last language selects the last one, below 0 the first.
  int LanguageIndex() const { return languageIndex_; }
  void SetLanguageIndex(int index);
  // The selected language's section name ("" when none is loaded).
  std::string Language() const;

  bool Active() const { return active_; }
  // Activating without a loaded file raises Exception.
  void SetActive(bool active);

  // The active language's text for `id`, else `builtIn`.
  std::string Translate(const std::string& id, const std::string& builtIn) const;

 private:
  std::string fileName_;
  os::IniFile ini_;
  std::vector<std::string> languages_;
  int languageIndex_ = 0;
  bool active_ = false;
};

// The module's localizer (the data module's cxLocalizer); components ask it for their texts.
TcxLocalizer& ComponentLocalizer();

}  // namespace korva

#pragma once
// The user's preference store, in place of the Windows registry of the current user: values
// named under key paths such as "Software\Quorivel\preferencias\NotaEntradaImportacaoXML",
// kept in a file private to the user in the configuration folder
// ($XDG_CONFIG_HOME/korva/preferences.ini, or ~/.config/korva/preferences.ini). Keys and value
// names are found regardless of case, as in the registry. Every call reads the file afresh
// and every change rewrites it at once, so other stores and later processes see it.
#include <string>
#include <vector>

namespace korva::os {

class PreferenceStore {
 public:
  // The store of the user's configuration folder.
  PreferenceStore();
  explicit PreferenceStore(std::string filePath);

  static std::string DefaultFilePath();
  const std::string& FilePath() const { return path_; }

  bool KeyExists(const std::string& key) const;
  bool ValueExists(const std::string& key, const std::string& name) const;
  // The value, or `fallback` when the key or the value is missing.
  std::string ReadString(const std::string& key, const std::string& name, const std::string& fallback = "") const;
  // Creates the key when it is missing.
  void WriteString(const std::string& key, const std::string& name, const std::string& value);
  void DeleteValue(const std::string& key, const std::string& name);
  // The key, its values and every key below it.
  void DeleteKey(const std::string& key);
  std::vector<std::string> ValueNames(const std::string& key) const;

 private:
  std::string path_;
};

}  // namespace korva::os

#pragma once
// The module's translation dispatcher: the languages the translating forms know (1 Portuguese,
// 2 Spanish, 3 English) and the active one. Every translator attached to it switches its form
// when the active language changes.
#include <string>
#include <vector>

namespace korva {

class TsiLang;

constexpr int kLanguagePortuguese = 1;
constexpr int kLanguageSpanish = 2;
constexpr int kLanguageEnglish = 3;

class TsiLangDispatcher {
 public:
  TsiLangDispatcher();
  ~TsiLangDispatcher();
  TsiLangDispatcher(const TsiLangDispatcher&) = delete;
  TsiLangDispatcher& operator=(const TsiLangDispatcher&) = delete;

  // "Portuguese", "Spanish", "English".
  const std::vector<std::string>& LangNames() const { return langNames_; }
  int NumOfLanguages() const { return static_cast<int>(langNames_.size()); }

  // 1-based. A number outside 1..NumOfLanguages is kept; translators then show the first
  // language's texts, as they do for any text a language lacks.
  int ActiveLanguage() const { return activeLanguage_; }
  // Switches every attached translator (and so its form).
  void SetActiveLanguage(int language);

  void Attach(TsiLang* translator);
  void Detach(TsiLang* translator);

 private:
  std::vector<std::string> langNames_;
  int activeLanguage_ = kLanguagePortuguese;
  std::vector<TsiLang*> translators_;
};

// The dispatcher of the module (the data module's siLangDispatcher_Main); translators attach to
// it unless given another.
TsiLangDispatcher& MainLanguageDispatcher();

}  // namespace korva

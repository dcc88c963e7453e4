#pragma once
// A form's translator: per component and property (Caption, Hint, Items …) the text of each
// language, plus string constants by id ("IDS_0" …). Attached to a dispatcher, it follows the
// dispatcher's active language; attached to a form (a TranslationTarget), it writes the texts of
// the active language into the form's components when the language changes and when the form has
// been created.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/i18n/language_dispatcher.h"

namespace korva {

class TsiLang;

// What a translator writes into: a form that finds its components by name.
class TranslationTarget {
 public:
  TranslationTarget() = default;
  virtual ~TranslationTarget();
  TranslationTarget(const TranslationTarget&) = delete;
  TranslationTarget& operator=(const TranslationTarget&) = delete;

  // Sets `property` of the component named `component` ("" or the form's own name: the form) to
  // `text`; false when there is no such component or property.
  virtual bool SetTranslatedText(const std::string& component, const std::string& property,
                                 const std::string& text) = 0;

  // Every translator of this target shows the active language (the form calls it once created).
  void TranslateAll();
  const std::vector<TsiLang*>& Translators() const { return translators_; }

 private:
  friend class TsiLang;
  std::vector<TsiLang*> translators_;
};

class TsiLang {
 public:
  // Texts per language, in the dispatcher's order (Portuguese, Spanish, English).
  using Texts = std::vector<std::string>;

  explicit TsiLang(std::string name, TranslationTarget* target = nullptr,
                   TsiLangDispatcher* dispatcher = &MainLanguageDispatcher());
  ~TsiLang();
  TsiLang(const TsiLang&) = delete;
  TsiLang& operator=(const TsiLang&) = delete;

  const std::string& Name() const { return name_; }
  TsiLangDispatcher* Dispatcher() const { return dispatcher_; }
  void SetDispatcher(TsiLangDispatcher* dispatcher);
  TranslationTarget* Target() const { return target_; }

  // Texts of one property of one component ("" names the form itself). Adding again replaces.
  void Add(const std::string& component, const std::string& property, Texts texts);
  void AddCaption(const std::string& component, Texts texts) { Add(component, "Caption", std::move(texts)); }
  void AddHint(const std::string& component, Texts texts) { Add(component, "Hint", std::move(texts)); }
  // Item lists (combo boxes, radio groups): one list per language, written as lines.
  void AddItems(const std::string& component, const std::vector<std::vector<std::string>>& itemsPerLanguage);
  // A string constant ("IDS_0").
  void AddString(const std::string& id, Texts texts);

  int ActiveLanguage() const { return activeLanguage_; }
  // Shows `language` on the target.
  void SetActiveLanguage(int language);
  // Writes the active language's texts into the target.
  void Translate();

  // The constant in the active language (the first language's text when that language has none;
  // "" for an unknown id).
  std::string GetText(const std::string& id) const;
  std::string GetTextOrDefault(const std::string& id, const std::string& fallback) const;
  // The text of one property in the active language ("" when none is held).
  std::string GetPropertyText(const std::string& component, const std::string& property) const;

 private:
  friend class TsiLangDispatcher;
  friend class TranslationTarget;
  void DispatcherGone() { dispatcher_ = nullptr; }
  void TargetGone() { target_ = nullptr; }
  std::string Pick(const Texts& texts) const;

  std::string name_;
  TranslationTarget* target_ = nullptr;
  TsiLangDispatcher* dispatcher_ = nullptr;
  int activeLanguage_ = kLanguagePortuguese;
  std::vector<std::pair<std::pair<std::string, std::string>, Texts>> properties_;  // in order added
  std::map<std::string, Texts> strings_;
};

}  // namespace korva

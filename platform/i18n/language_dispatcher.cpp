#include "platform/i18n/language_dispatcher.h"

#include <algorithm>

#include "platform/i18n/translator.h"

namespace korva {

TsiLangDispatcher::TsiLangDispatcher() : langNames_{"Portuguese", "Spanish", "English"} {}

TsiLangDispatcher::~TsiLangDispatcher() {
  for (TsiLang* translator : translators_) translator->DispatcherGone();
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
  activeLanguage_ = language;
  // A translator may detach while switching (its form closing): walk a copy.
  std::vector<TsiLang*> translators = translators_;
  for (TsiLang* translator : translators) {
    if (std::find(translators_.begin(), translators_.end(), translator) != translators_.end()) {
      translator->SetActiveLanguage(language);
    }
  }
}

void TsiLangDispatcher::Attach(TsiLang* translator) {
  if (std::find(translators_.begin(), translators_.end(), translator) == translators_.end()) {
    translators_.push_back(translator);
  }
}

void TsiLangDispatcher::Detach(TsiLang* translator) {
  translators_.erase(std::remove(translators_.begin(), translators_.end(), translator), translators_.end());
}

TsiLangDispatcher& MainLanguageDispatcher() {
  static TsiLangDispatcher dispatcher;
  return dispatcher;
}

}  // namespace korva

#include "platform/i18n/translator.h"

#include <algorithm>

#include "platform/base/text.h"

namespace korva {

TranslationTarget::~TranslationTarget() {
  for (TsiLang* translator : translators_) translator->TargetGone();
}

void TranslationTarget::TranslateAll() {
  for (TsiLang* translator : translators_) {
    if (translator->Dispatcher() != nullptr) {
      translator->SetActiveLanguage(translator->Dispatcher()->ActiveLanguage());
    } else {
      translator->Translate();
    }
  }
}

TsiLang::TsiLang(std::string name, TranslationTarget* target, TsiLangDispatcher* dispatcher)
    : name_(std::move(name)), target_(target) {
  if (target_ != nullptr) target_->translators_.push_back(this);
  SetDispatcher(dispatcher);
}

TsiLang::~TsiLang() {
  if (dispatcher_ != nullptr) dispatcher_->Detach(this);
  if (target_ != nullptr) {
    auto& list = target_->translators_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TsiLang::SetDispatcher(TsiLangDispatcher* dispatcher) {
  if (dispatcher_ != nullptr) dispatcher_->Detach(this);
  dispatcher_ = dispatcher;
  if (dispatcher_ != nullptr) {
    dispatcher_->Attach(this);
    activeLanguage_ = dispatcher_->ActiveLanguage();
  }
}

void TsiLang::Add(const std::string& component, const std::string& property, Texts texts) {
  for (auto& [key, held] : properties_) {
    if (SameText(key.first, component) && SameText(key.second, property)) {
      held = std::move(texts);
      return;
    }
  }
  properties_.push_back({{component, property}, std::move(texts)});
}

void TsiLang::AddItems(const std::string& component, const std::vector<std::vector<std::string>>& itemsPerLanguage) {
  Texts texts;
  for (const auto& items : itemsPerLanguage) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) joined += "\n";
      joined += items[i];
    }
    texts.push_back(std::move(joined));
  }
  Add(component, "Items", std::move(texts));
}

void TsiLang::AddString(const std::string& id, Texts texts) { strings_[UpperCase(id)] = std::move(texts); }

void TsiLang::SetActiveLanguage(int language) {
  activeLanguage_ = language;
  Translate();
}

void TsiLang::Translate() {
  if (target_ == nullptr) return;
  for (const auto& [key, texts] : properties_) {
    if (texts.empty()) continue;
    target_->SetTranslatedText(key.first, key.second, Pick(texts));
  }
}

std::string TsiLang::Pick(const Texts& texts) const {
  if (texts.empty()) return "";
  if (activeLanguage_ >= 1 && static_cast<size_t>(activeLanguage_) <= texts.size()) {
    return texts[static_cast<size_t>(activeLanguage_ - 1)];
  }
  return texts.front();
}

std::string TsiLang::GetText(const std::string& id) const { return GetTextOrDefault(id, ""); }

std::string TsiLang::GetTextOrDefault(const std::string& id, const std::string& fallback) const {
  auto it = strings_.find(UpperCase(id));
  if (it == strings_.end() || it->second.empty()) return fallback;
  return Pick(it->second);
}

std::string TsiLang::GetPropertyText(const std::string& component, const std::string& property) const {
  for (const auto& [key, texts] : properties_) {
    if (SameText(key.first, component) && SameText(key.second, property)) return Pick(texts);
  }
  return "";
}

}  // namespace korva

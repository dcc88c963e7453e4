#include "platform/ui/form_classes.h"

#include <cctype>

namespace korva {

namespace {

std::string Key(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

void FormClassRegistry::Add(FormClass formClass) {
  std::string key = Key(formClass.name);
  if (classes_.count(key)) throw EComponentError("A form class named " + formClass.name + " is already registered");
  classes_.emplace(std::move(key), std::move(formClass));
}

const FormClass* FormClassRegistry::Find(std::string_view name) const {
  auto found = classes_.find(Key(name));
  return found == classes_.end() ? nullptr : &found->second;
}

std::vector<const FormClass*> FormClassRegistry::All() const {
  std::vector<const FormClass*> all;
  for (const auto& [key, formClass] : classes_) all.push_back(&formClass);
  return all;
}

FormClassRegistry& FormClasses() {
  static FormClassRegistry registry;
  return registry;
}

}  // namespace korva

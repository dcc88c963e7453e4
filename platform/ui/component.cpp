#include "platform/ui/component.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/form.h"

namespace korva {

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  if (SameText(name, name_)) {
    name_ = name;
    return;
  }
  if (owner_ != nullptr && !name.empty() && owner_->FindComponent(name) != nullptr) {
    throw EComponentError("A component named " + name + " already exists");
  }
  name_ = name;
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : components_) {
    if (SameText(component->name_, name)) return component;
  }
  return nullptr;
}

TComponent* TComponent::FindDeep(std::string_view name) const {
  if (TComponent* found = FindComponent(name)) return found;
  for (TComponent* component : components_) {
    if (TComponent* found = component->FindDeep(name)) return found;
  }
  return nullptr;
}

void TComponent::ThrowNotFound(std::string_view name, const char* className) const {
  std::string owner = name_.empty() ? ClassName() : name_ + ": " + ClassName();
  throw EComponentError("Component " + std::string(name) + " (" + className + ") not found in " + owner);
}

void TComponent::Free() {
  if (destroying_) return;
  destroying_ = true;
  BeforeDestruction();
  DestroyComponents();
  delete this;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    last->Free();
  }
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end()) components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::SetParentComponent(TComponent*) {}

bool TComponent::SetTextProperty(std::string_view, const std::string&) { return false; }

TComponent& ApplicationOwner() {
  // Part of the library's image, so that unloading the library leaves nothing of it behind. The
  // form registries are set up first, so that they are destroyed after it.
  static TComponent owner((PrepareFormRegistries(), nullptr));
  return owner;
}

}  // namespace korva

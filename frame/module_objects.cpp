#include "frame/module_objects.h"

namespace korva {

void ModuleObjects::CreateAll(TComponent& owner) const {
  for (const Slot& slot : slots_) slot.create(owner);
}

void ModuleObjects::FreeAll() const {
  for (const Slot& slot : slots_) slot.free();
}

std::vector<std::string> ModuleObjects::ClassNames() const {
  std::vector<std::string> names;
  for (const Slot& slot : slots_) names.push_back(slot.className);
  return names;
}

bool ModuleObjects::Holds(const TComponent* object) const {
  for (const Slot& slot : slots_)
    if (slot.current() == object) return true;
  return false;
}

}  // namespace korva

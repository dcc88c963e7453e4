#pragma once
// The module-wide objects: created in a fixed order at start-up, each owned by the application
// object and held in one global reference, and freed in the same order at exit (each reference
// is cleared before its object is freed). The order is data: a list of slots.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace korva {

class ModuleObjects {
 public:
  struct Slot {
    std::string className;
    std::function<void(TComponent& owner)> create;
    std::function<void()> free;
    std::function<const TComponent*()> current;
  };

  // Appends a slot for class T held in `reference`.
  template <class T>
  void Add(T*& reference) {
    T** holder = &reference;
    slots_.push_back(Slot{T::StaticClassName(),
                          [holder](TComponent& owner) { *holder = CreateOwned<T>(owner); },
                          [holder] {
                            T* object = *holder;
                            *holder = nullptr;
                            if (object != nullptr) object->Free();
                          },
                          [holder]() -> const TComponent* { return *holder; }});
  }

  // Creates every object in order, owned by `owner`.
  void CreateAll(TComponent& owner) const;
  // Frees every object in order, each reference cleared first.
  void FreeAll() const;
  std::vector<std::string> ClassNames() const;
  // True when `object` is one of the objects the list holds now.
  bool Holds(const TComponent* object) const;

 private:
  std::vector<Slot> slots_;
};

}  // namespace korva

#pragma once
// The form classes a module holds, registered by each form's unit as the library loads (as the
// original's units registered their classes): by class name, with how an instance is constructed
// and, for a form that is built on another one (a detail on its list, an editor on its screen),
// the class of that form. The statement check creates every registered class through it.
//
//   KORVA_REGISTER_FORM(TF_Faturamento);                             // TF_Faturamento(owner)
//   KORVA_REGISTER_FORM_ON(TF_Nota_Avulsa_Detalhe, TF_Nota_Avulsa);  // (owner, TF_Nota_Avulsa&)
//   KORVA_REGISTER_FORM_BUILT(TF_X, TF_Lista, [](TComponent& owner, TF_Lista& lista) {
//     return new TF_X(&owner, lista.Q_Nota);                         // any other constructor
//   });
//   KORVA_REGISTER_FORM_MADE(TF_Y, [](TComponent& owner) { return new TF_Y(&owner, ""); });
//   KORVA_REGISTER_FORM_WITH(TF_Nota_Avulsa_Detalhe_Item, TF_Nota_Avulsa_Detalhe);
//                                       // built only by that form's own creation
//   KORVA_REGISTER_MODULE_OBJECT(TDataModule_Library);  // built only by the module's start-up
//
// Each goes at namespace scope in the form's own .cpp, beside its constructor, so that the
// registration is linked wherever the form is.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/component.h"

namespace korva {

enum class FormCreation {
  Constructed,   // through `construct`
  WithForm,      // by the creation of a builtOn form (its constructor or OnCreate)
  ModuleObject,  // by the module's start-up (module_objects.h)
};

struct FormClass {
  std::string name;
  size_t size = 0;  // of an instance, so that what lies inside one can be told
  FormCreation creation = FormCreation::Constructed;
  // Constructed: the class of the form the constructor is given, empty when it is given only its
  // owner. WithForm: the class whose creation builds this one.
  std::string builtOn;
  // Constructed only. Runs the constructor: the caller completes the creation (AfterConstruction,
  // which fires OnCreate). `on` is an instance of builtOn, nullptr when builtOn is empty.
  std::function<TComponent*(TComponent& owner, TComponent* on)> construct;
};

class FormClassRegistry {
 public:
  // Raises EComponentError for a second class of the same name (ignoring case).
  void Add(FormClass formClass);
  // nullptr when no class of that name (ignoring case) is registered.
  const FormClass* Find(std::string_view name) const;
  // Every class, in name order.
  std::vector<const FormClass*> All() const;

 private:
  std::map<std::string, FormClass> classes_;  // by upper-case name
};

// The module's one registry.
FormClassRegistry& FormClasses();

template <class T>
bool RegisterFormClass() {
  FormClasses().Add({T::StaticClassName(), sizeof(T), FormCreation::Constructed, "",
                     [](TComponent& owner, TComponent*) -> TComponent* { return new T(&owner); }});
  return true;
}

template <class T, class On, class Make>
bool RegisterFormClassBuilt(Make make) {
  FormClasses().Add({T::StaticClassName(), sizeof(T), FormCreation::Constructed, On::StaticClassName(),
                     [make](TComponent& owner, TComponent* on) -> TComponent* {
                       On* typed = dynamic_cast<On*>(on);
                       if (typed == nullptr)
                         throw EComponentError(std::string(T::StaticClassName()) + " is built on a " + On::StaticClassName());
                       return make(owner, *typed);
                     }});
  return true;
}

template <class T, class On>
bool RegisterFormClassOn() {
  return RegisterFormClassBuilt<T, On>([](TComponent& owner, On& on) { return new T(&owner, on); });
}

// A form whose constructor takes something other than a form: `make(owner)` constructs it.
template <class T, class Make>
bool RegisterFormClassMade(Make make) {
  FormClasses().Add({T::StaticClassName(), sizeof(T), FormCreation::Constructed, "",
                     [make](TComponent& owner, TComponent*) -> TComponent* { return make(owner); }});
  return true;
}

template <class T, class With>
bool RegisterFormClassWith() {
  FormClasses().Add({T::StaticClassName(), sizeof(T), FormCreation::WithForm, With::StaticClassName(), nullptr});
  return true;
}

template <class T>
bool RegisterModuleObjectClass() {
  FormClasses().Add({T::StaticClassName(), sizeof(T), FormCreation::ModuleObject, "", nullptr});
  return true;
}

}  // namespace korva

#define KORVA_REGISTER_FORM(T) \
  [[maybe_unused]] static const bool korvaFormClass_##T = ::korva::RegisterFormClass<T>()
#define KORVA_REGISTER_FORM_ON(T, On) \
  [[maybe_unused]] static const bool korvaFormClass_##T = ::korva::RegisterFormClassOn<T, On>()
#define KORVA_REGISTER_FORM_BUILT(T, On, ...) \
  [[maybe_unused]] static const bool korvaFormClass_##T = ::korva::RegisterFormClassBuilt<T, On>(__VA_ARGS__)
#define KORVA_REGISTER_FORM_MADE(T, ...) \
  [[maybe_unused]] static const bool korvaFormClass_##T = ::korva::RegisterFormClassMade<T>(__VA_ARGS__)
#define KORVA_REGISTER_FORM_WITH(T, With) \
  [[maybe_unused]] static const bool korvaFormClass_##T = ::korva::RegisterFormClassWith<T, With>()
#define KORVA_REGISTER_MODULE_OBJECT(T) \
  [[maybe_unused]] static const bool korvaFormClass_##T = ::korva::RegisterModuleObjectClass<T>()

/*
 * Keeps the registered server objects and finds them by name, and stores answers already given so
 * they need not be computed again. Registration passes through Replace, which folds names to upper
 * case; the lookups fold the wanted name the same way, except IsKnownSchema, which expects upper
 * case. CallSiteAnswers and DataAnswers share one way of turning arguments into a key but differ
 * when full: the first stops adding, the second starts over. Pointers returned by the registry's
 * lookups lead into its vectors, so a later registration can invalidate them.
 */
#include "platform/sql/server_objects.h"

#include <algorithm>
#include <cstring>

#include "platform/sql/name_case.h"

namespace korva::sql {
namespace {

// Overwrites an item of the same name in its place, or appends a new one, so each name occurs once
// in a list.
template <typename T>
void Replace(std::vector<T>& list, T item) {
  item.name = AsciiUpper(item.name);
  for (auto& existing : list) {
    if (existing.name == item.name) {
      existing = std::move(item);
      return;
    }
  }
  list.push_back(std::move(item));
}

}  // namespace

// Built on the first call, so code registering objects during static initialization finds it
// ready.
ServerObjects& ServerObjects::Instance() {
  static ServerObjects instance;
  return instance;
}

ServerObjects::ServerObjects()
    : schemas_{"KORVA",     "KORVA_VEN", "KORVA_MAT", "KORVA_FIN", "KORVA_FIS", "KORVA_NFE", "KORVA_GER",
               "KORVA_PEC", "KORVA_PCP", "KORVA_PDV", "KORVA_RH",  "KORVA_FRO", "KORVA_AGR"} {}

void ServerObjects::RegisterFunction(ServerFunction function) {
  Replace(functions_, std::move(function));
  // Rebuilt whole after each registration, so every name in functions_ has its current place.
  functionIndex_.clear();
  for (size_t i = 0; i < functions_.size(); ++i) functionIndex_.emplace(functions_[i].name, i);
}
void ServerObjects::RegisterProcedure(ServerProcedure procedure) { Replace(procedures_, std::move(procedure)); }
void ServerObjects::RegisterTableFunction(ServerTableFunction function) {
  Replace(tableFunctions_, std::move(function));
}

void ServerObjects::RegisterTrigger(ServerTrigger trigger) { Replace(triggers_, std::move(trigger)); }

void ServerObjects::RegisterSchema(const std::string& schema) {
  std::string name = AsciiUpper(schema);
  if (std::find(schemas_.begin(), schemas_.end(), name) == schemas_.end()) schemas_.push_back(name);
}

// An exact name wins at once, even after suffix matches were seen. Otherwise the wanted name must
// follow a dot: "PKG_ERRO.MENSAGEM_ERRO" has 22 characters and "KORVA.PKG_ERRO.MENSAGEM_ERRO" 28,
// so index 5 is checked and holds the '.'. The size test comes first because the subtraction is
// unsigned.
template <typename T>
const T* ServerObjects::Find(const std::vector<T>& list, const std::string& name) {
  std::string wanted = AsciiUpper(name);
  const T* suffixMatch = nullptr;
  int suffixMatches = 0;
  for (const auto& item : list) {
    if (item.name == wanted) return &item;
    if (item.name.size() > wanted.size() && item.name.compare(item.name.size() - wanted.size(), wanted.size(), wanted) == 0 &&
        item.name[item.name.size() - wanted.size() - 1] == '.') {
      suffixMatch = &item;
      ++suffixMatches;
    }
  }
  // A short name found in two schemas is ambiguous and counts as unknown.
  return suffixMatches == 1 ? suffixMatch : nullptr;
}

const ServerFunction* ServerObjects::FindFunction(const std::string& name) const {
  const auto exact = functionIndex_.find(AsciiUpper(name));
  // Full names are answered by the hash index; only shortened or unknown ones pay for the scan.
  if (exact != functionIndex_.end()) return &functions_[exact->second];
  return Find(functions_, name);
}

std::string CallSiteAnswers::Key(const std::vector<Variant>& args) {
  std::string key;
  for (const Variant& arg : args) {
    // The type leads each argument, so an integer 1 and a double 1 get different keys, and a null
    // needs nothing more.
    key += static_cast<char>(arg.Type());
    if (arg.IsNullOrEmpty()) continue;
    if (arg.IsFloat() || arg.IsDate()) {
      const double value = arg.AsDouble();
      // The raw bytes keep every bit, where a decimal text could round two close values to one
      // key.
      char bytes[sizeof value];
      std::memcpy(bytes, &value, sizeof value);
      key.append(bytes, sizeof bytes);
    } else if (arg.IsOrdinal()) {
      const int64_t value = arg.AsInt64();
      char bytes[sizeof value];
      std::memcpy(bytes, &value, sizeof value);
      key.append(bytes, sizeof bytes);
    } else {
      const std::string text = arg.AsString();
      // The length marks where the text ends: ("ab", "c") and ("a", "bc") would otherwise run
      // together alike.
      key += std::to_string(text.size()) + ":" + text;
    }
  }
  return key;
}

const Variant* CallSiteAnswers::Find(const std::vector<Variant>& args) const {
  const auto found = answers_.find(Key(args));
  return found == answers_.end() ? nullptr : &found->second;
}

void CallSiteAnswers::Keep(const std::vector<Variant>& args, const Variant& answer) {
  constexpr size_t kMaximo = 4096;
  // Once full, new arguments are not stored and Find keeps returning null for them, so the caller
  // computes those each time.
  if (answers_.size() < kMaximo) answers_.emplace(Key(args), answer);
}

// Must run before Find whenever the data may have changed, as Find itself does not look at the
// stamp.
void DataAnswers::Stamp(const std::vector<int64_t>& stamp) {
  if (stamp == stamp_) return;
  stamp_ = stamp;
  answers_.clear();
}

std::string DataAnswers::Key(const std::string& asked, const std::vector<Variant>& args) {
  return std::to_string(asked.size()) + ":" + asked + CallSiteAnswers::Key(args);
}

const std::vector<Variant>* DataAnswers::Find(const std::string& key) const {
  const auto found = answers_.find(key);
  return found == answers_.end() ? nullptr : &found->second;
}

void DataAnswers::Keep(const std::string& key, std::vector<Variant> answer) {
  // What a row's calls share is asked again at once: a small store serves them, and a list's
  // thousands of rows do not keep the answers of the rows before.
  constexpr size_t kMaximo = 256;
  // Clearing frees the stored rows, so a pointer from Find must not be used after a Keep.
  if (answers_.size() >= kMaximo) answers_.clear();
  answers_.emplace(key, std::move(answer));
}

const ServerProcedure* ServerObjects::FindProcedure(const std::string& name) const {
  return Find(procedures_, name);
}
const ServerTableFunction* ServerObjects::FindTableFunction(const std::string& name) const {
  return Find(tableFunctions_, name);
}

// Triggers are matched by full name only, with no search by suffix.
const ServerTrigger* ServerObjects::FindTrigger(const std::string& name) const {
  const std::string wanted = AsciiUpper(name);
  for (const ServerTrigger& trigger : triggers_)
    if (trigger.name == wanted) return &trigger;
  return nullptr;
}

bool ServerObjects::IsKnownSchema(const std::string& upperName) const {
  // Compared as given: "korva" is not found, "KORVA" is.
  return std::find(schemas_.begin(), schemas_.end(), upperName) != schemas_.end();
}

std::vector<std::string> ServerObjects::Schemas() const { return schemas_; }

}  // namespace korva::sql

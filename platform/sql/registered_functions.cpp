#include "platform/sql/registered_functions.h"

#include <map>
#include <mutex>

namespace korva::sql {
namespace {

std::mutex registeredMutex;
std::map<sqlite3*, std::vector<RegisteredFunction>>& Registered() {
  static std::map<sqlite3*, std::vector<RegisteredFunction>> registered;
  return registered;
}

}  // namespace

void NoteRegisteredFunction(sqlite3* db, const std::string& name, int argCount) {
  std::lock_guard<std::mutex> lock(registeredMutex);
  Registered()[db].emplace_back(name, argCount);
}

std::vector<RegisteredFunction> TakeRegisteredFunctions(sqlite3* db) {
  std::lock_guard<std::mutex> lock(registeredMutex);
  auto found = Registered().find(db);
  if (found == Registered().end()) return {};
  std::vector<RegisteredFunction> functions = std::move(found->second);
  Registered().erase(found);
  return functions;
}

}  // namespace korva::sql

#pragma once
// The SQL functions this copy of the layer registered on each handle, by name and argument count,
// so they can be taken off again when a module library hands back a handle it does not own: the
// handle outlives the library's code, and a function left behind would call into unloaded code.
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace korva::sql {

using RegisteredFunction = std::pair<std::string, int>;  // name, argument count (-1: any)

void NoteRegisteredFunction(sqlite3* db, const std::string& name, int argCount);
// Returns and forgets what was noted for the handle.
std::vector<RegisteredFunction> TakeRegisteredFunctions(sqlite3* db);

}  // namespace korva::sql

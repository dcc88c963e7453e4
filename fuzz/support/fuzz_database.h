#pragma once
// A database for the targets whose readers go on to write what they read: made once per process
// from the server's schema (copied from the template the program keeps beside itself, built on its
// first run) and the given scripts (Oracle SQL files), in a fresh folder that goes at exit, with
// the session "Data_Base" open on it. Writes are not synced to disk: a fuzz run
// writes many rows nobody keeps.
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace korva::fuzz {

data::Database& FuzzDatabase(const std::vector<std::string>& scripts = {});

// A file of the source tree, by its path from the tree's root.
std::string SourceFile(const std::string& path);

}  // namespace korva::fuzz

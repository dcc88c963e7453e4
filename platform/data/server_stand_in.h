#pragma once
// The database server's stand-in (server/) registers here what a connection needs before use (its
// stored packages and functions); the data layer runs it whenever a database opens or adopts a
// connection. The data layer knows nothing of the stand-in itself.
#include <functional>

namespace korva::data {

// Replaces the installer (nullptr: none).
void SetServerStandIn(std::function<void()> installer);
// Runs the installer when one is registered.
void InstallServerStandIn();

}  // namespace korva::data

#pragma once
// libcurl's process-wide initialisation, done once before the first handle is made.
namespace korva::net {

void EnsureCurlInitialized();

}  // namespace korva::net

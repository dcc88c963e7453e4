#include "platform/data/server_stand_in.h"

#include <mutex>

namespace korva::data {

namespace {

std::mutex& InstallerMutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<void()>& Installer() {
  static std::function<void()> installer;
  return installer;
}

}  // namespace

void SetServerStandIn(std::function<void()> installer) {
  std::lock_guard lock(InstallerMutex());
  Installer() = std::move(installer);
}

void InstallServerStandIn() {
  std::function<void()> installer;
  {
    std::lock_guard lock(InstallerMutex());
    installer = Installer();
  }
  if (installer) installer();
}

}  // namespace korva::data

#include "platform/os/dynamic_library.h"

#include <dlfcn.h>

#include <utility>

#include "platform/base/exceptions.h"

namespace korva {

DynamicLibrary::DynamicLibrary(const std::string& nameOrPath) : path_(nameOrPath) {
  handle_ = dlopen(nameOrPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = dlerror();
    throw Exception("Não foi possível carregar a biblioteca " + nameOrPath + ": " + (reason ? reason : "?"));
  }
}

DynamicLibrary::~DynamicLibrary() { Unload(); }

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    Unload();
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
  }
  return *this;
}

void* DynamicLibrary::Find(const std::string& symbol) const {
  if (!handle_) return nullptr;
  return dlsym(handle_, symbol.c_str());
}

void* DynamicLibrary::Require(const std::string& symbol) const {
  void* address = Find(symbol);
  if (!address) throw Exception("A biblioteca " + path_ + " não exporta " + symbol);
  return address;
}

void DynamicLibrary::Unload() {
  if (handle_) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

bool DynamicLibrary::CanLoad(const std::string& nameOrPath) {
  void* handle = dlopen(nameOrPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

}  // namespace korva

#pragma once
// Loading a shared library by name or path and resolving its symbols (in place of
// LoadLibrary/GetProcAddress).
#include <string>

namespace korva {

class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  // Throws Exception naming the library and the loader's reason when it cannot be loaded.
  explicit DynamicLibrary(const std::string& nameOrPath);
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;
  DynamicLibrary(DynamicLibrary&& other) noexcept;
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;

  bool IsLoaded() const { return handle_ != nullptr; }
  const std::string& Path() const { return path_; }
  // The symbol's address, or nullptr when the library does not export it.
  void* Find(const std::string& symbol) const;
  // The symbol's address; throws Exception naming the missing export.
  void* Require(const std::string& symbol) const;
  template <typename F>
  F RequireFunction(const std::string& symbol) const {
    return reinterpret_cast<F>(Require(symbol));
  }
  void Unload();

  // Whether the library loads at all (it is unloaded again).
  static bool CanLoad(const std::string& nameOrPath);

 private:
  void* handle_ = nullptr;
  std::string path_;
};

}  // namespace korva

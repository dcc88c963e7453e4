#pragma once
// The shell service: "open" a file with the program the desktop associates with it, or "print"
// it on a printer. The system one runs xdg-open and lp with argument vectors (never through a
// shell); tests and headless runs install a recorder instead.
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace korva::os {

class ShellService {
 public:
  virtual ~ShellService() = default;
  // Hands the file to its associated program and returns without waiting for it.
  virtual void Open(const std::string& path) = 0;
  // Prints the file on `printer`, or on the default printer when empty, on the paper `media`
  // names (a print-queue media name: "A4", "Custom.180x180mm"), or on the printer's own when empty.
  virtual void Print(const std::string& path, const std::string& printer = "", const std::string& media = "") = 0;
};

// xdg-open for Open, lp for Print. Raises Exception when the program is missing, or when lp
// refuses the job.
class SystemShell : public ShellService {
 public:
  ~SystemShell() override;
  void Open(const std::string& path) override;
  void Print(const std::string& path, const std::string& printer = "", const std::string& media = "") override;

 private:
  void ReapFinished();
  std::mutex mutex_;
  std::vector<pid_t> running_;
};

// Records what was asked instead of doing it.
class ShellRecorder : public ShellService {
 public:
  struct Call {
    std::string verb;  // "open" or "print"
    std::string path;
    std::string printer;
    std::string media;
  };
  void Open(const std::string& path) override;
  void Print(const std::string& path, const std::string& printer = "", const std::string& media = "") override;
  std::vector<Call> Calls() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

// The service the module uses (a SystemShell until another is installed).
ShellService& Shell();
// Installs `service` (nullptr restores the system shell) and returns the one it replaces.
std::shared_ptr<ShellService> SetShell(std::shared_ptr<ShellService> service);

// Installs a recorder for the lifetime of the object, then restores the previous service.
class ScopedShellRecorder {
 public:
  ScopedShellRecorder();
  ~ScopedShellRecorder();
  ScopedShellRecorder(const ScopedShellRecorder&) = delete;
  ScopedShellRecorder& operator=(const ScopedShellRecorder&) = delete;
  std::vector<ShellRecorder::Call> Calls() const { return recorder_->Calls(); }

 private:
  std::shared_ptr<ShellRecorder> recorder_;
  std::shared_ptr<ShellService> previous_;
};

// Where a program would be found on PATH ("" when it is not there).
std::string FindProgram(const std::string& name);

}  // namespace korva::os

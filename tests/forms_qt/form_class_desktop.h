#pragma once
// Both libraries' forms in the test's own process, each opened by its class as the code registers
// it (platform/ui/form_classes.h): Faturel's start-up on a database of the demo company handed
// over as korva-host hands its session, and the renderer drawing on Qt's offscreen platform, each
// window's screen record written where the desktop tests read theirs.
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/ui/component.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"
#include "platform/ui/form_classes.h"

namespace korva::test {

// The classes a clerk may see as a window: every class the code registers but the module's own
// objects (data modules and search holders built by the start-up).
std::vector<std::string> WindowFormClasses();
// Those of them no clerk's way opens in the desktop tests (support/clerk_paths.h): they are
// opened by their class here.
std::vector<std::string> FormClassesOpenedByClass();

class FormClassDesktop {
 public:
  // The demo database, the library's start-up and the offscreen desktop, once per process.
  static FormClassDesktop& Instance();

  // Creates `className` as its registration builds it (on the form it is built on, created first)
  // and shows it; the messages its creation and show step gave are in Messages(). Returns the
  // form, or nullptr with the reason in Failure().
  TForm* Open(const std::string& className);
  // Writes the window's screen record of `form` into `folder` ("" when it shows no window).
  bool Record(TForm& form, const std::string& folder);
  // Hides and frees what Open made.
  void CloseAll();
  // The library's exit, the desktop closed and the session let go (the program's end).
  static void Shutdown();

  const std::vector<std::string>& Messages() const { return messages_; }
  const std::string& Failure() const { return failure_; }
  const std::string& Database() const { return database_; }

 private:
  FormClassDesktop();
  TComponent* Create(const std::string& className, TComponent& owner);

  std::string database_;
  std::vector<std::string> messages_;
  std::string failure_;
  std::unique_ptr<TComponent> owner_;
  std::unique_ptr<Driver> driver_;
  std::unique_ptr<sql::Connection> host_;
};

}  // namespace korva::test

/*
 * Opens registered form classes one at a time on a demo database, without a real screen, and
 * records how their windows are drawn. One desktop is made on first use and holds the display, the
 * driver that answers prompts, the host's database connection and the owner of the opened forms.
 * Open builds a form with whatever it is built on, shows it and gathers errors; Record then writes
 * its view to a folder, and CloseAll must follow before the next class. Shutdown ends it all in a
 * fixed order.
 */
#include "form_class_desktop.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <set>

#include "frame/library_entry.h"
#include "host/hand_over.h"
#include "platform/base/application.h"
#include "platform/ui/driver.h"
#include "platform/ui/qt/display.h"
#include "platform/ui/qt/form_view.h"
#include "platform/ui/qt/screen_record.h"
#include "server/database_setup.h"
#include "support/clerk_paths.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::test {

namespace {

// The clerk who opens each form and answers what its opening asks with the box's default button;
// a form its opening shows modally is closed at once. Forms shown are drawn.
class OpeningDriver : public Driver {
 public:
  explicit OpeningDriver(std::vector<std::string>& messages) : messages_(messages) {}
  // Keeps the text, then answers with the default button, else the first button offered, else mrOk
  // when the request lists none.
  TModalResult Message(const MessageRequest& request) override {
    messages_.push_back(DescribeMessage(request));
    if (request.DefaultButton != mrNone) return request.DefaultButton;
    return request.Buttons.empty() ? mrOk : request.Buttons.front();
  }
  std::optional<std::string> Input(const InputRequest&) override { return std::nullopt; }
  FileDialogAnswer FileDialog(const FileDialogRequest&) override { return {}; }
  bool PrintDialog(PrintDialogRequest&) override { return false; }
  void RunModal(TForm& form) override { form.ModalResult = mrCancel; }
  void FormShown(TForm& form) override { qt::Display::Current()->FormShown(form); }
  void FormHidden(TForm& form) override { qt::Display::Current()->FormHidden(form); }
  void ControlDestroyed(TControl& control) override {
    // Controls may also be destroyed while no display is running, hence the check.
    if (qt::Display* display = qt::Display::Current()) display->ControlDestroyed(control);
  }

 private:
  std::vector<std::string>& messages_;
};

// Rethrowing is the way to reach the text of an exception caught by catch (...), whatever its
// type.
std::string Described(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "(an exception that is no std::exception)";
  }
}

// The instance of `className` among the components of `owner` and theirs.
TForm* FindInstance(const TComponent& owner, const std::string& className) {
  // Depth first: a component is tested before its own children, and the first match wins. The
  // class name must be equal, so a derived form does not count.
  for (TComponent* component : owner.ComponentList()) {
    if (auto* form = dynamic_cast<TForm*>(component); form != nullptr && form->ClassName() == className) return form;
    if (TForm* found = FindInstance(*component, className)) return found;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> WindowFormClasses() {
  std::vector<std::string> names;
  for (const FormClass* formClass : FormClasses().All())
    if (formClass->creation != FormCreation::ModuleObject) names.push_back(formClass->name);
  return names;
}

// Window classes minus those that a clerk's path opens, either as its main form or along the way.
// Registry order is kept, and no desktop is started for it.
std::vector<std::string> FormClassesOpenedByClass() {
  std::set<std::string> onPaths;
  for (const FormCase& path : ClerkPaths()) {
    onPaths.insert(path.form);
    onPaths.insert(path.also.begin(), path.also.end());
  }
  std::vector<std::string> names;
  for (const std::string& name : WindowFormClasses())
    if (!onPaths.count(name)) names.push_back(name);
  return names;
}

// Holds the pointer in a function so that Instance can fill it and Shutdown can take it out.
std::unique_ptr<FormClassDesktop>& TheDesktop() {
  static std::unique_ptr<FormClassDesktop> desktop;
  return desktop;
}

FormClassDesktop& FormClassDesktop::Instance() {
  if (TheDesktop() == nullptr) TheDesktop().reset(new FormClassDesktop);
  return *TheDesktop();
}

void FormClassDesktop::Shutdown() {
  // Moving the pointer out first makes a second call return at once. The desktop itself lives
  // until the end of this function, so the driver outlasts the steps below.
  std::unique_ptr<FormClassDesktop> desktop = std::move(TheDesktop());
  if (desktop == nullptr) return;
  desktop->CloseAll();
  LibExit();
  qt::Display::Stop();
  SetActiveDriver(nullptr);
  desktop->host_.reset();
}

FormClassDesktop::FormClassDesktop() {
  // Static, so the directory with the database file outlives the desktop that uses it.
  static TempDir dir;
  database_ = dir.File("korva.db");
  CreateSchemaDatabase(database_, true);
  driver_ = std::make_unique<OpeningDriver>(messages_);
  SetActiveDriver(driver_.get());
  // Qt reads this variable when its application object is made, so it has to be set before the
  // display starts.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qt::DisplayOptions options;
  options.timers = false;
  qt::Display::Start(std::move(options));
  InicializaModulo(ModuleWideObjects());
  host_ = server::OpenDatabase(database_);
  // The session company and the hand-over rows are written through the host's connection before
  // DBSync passes that connection's handle to the library.
  host::SetSessionCompany(*host_);
  host::WriteHandOverRows(*host_, database_);
  DBSync(host_->Handle());
  // An error a handler lets escape while a form opens is the opening's failure.
  Application::Instance().SetExceptionHandler([this](const std::exception& error) {
    // Only the first error is kept, as later ones may merely follow from it.
    if (failure_.empty()) failure_ = error.what();
  });
  owner_ = std::make_unique<TComponent>(nullptr);
}

// Builds what the class needs before the class itself, by calling itself for builtOn. A WithForm
// class is not constructed here: its base form is created and the instance that this produced is
// looked up, first under the owner, then under the application's.
TComponent* FormClassDesktop::Create(const std::string& className, TComponent& owner) {
  const FormClass* formClass = FormClasses().Find(className);
  if (formClass == nullptr) throw EComponentError("no form class " + className + " is registered");
  if (formClass->creation == FormCreation::WithForm) {
    Create(formClass->builtOn, owner);
    TForm* built = FindInstance(owner, className);
    if (built == nullptr) built = FindInstance(ApplicationOwner(), className);
    if (built == nullptr) throw EComponentError(className + " is not built by the creation of " + formClass->builtOn);
    return built;
  }
  TComponent* on = formClass->builtOn.empty() ? nullptr : Create(formClass->builtOn, owner);
  TComponent* created = formClass->construct(owner, on);
  // Called by hand once the constructor is done, so it runs on the complete object.
  created->AfterConstruction();
  return created;
}

TForm* FormClassDesktop::Open(const std::string& className) {
  messages_.clear();
  failure_.clear();
  TForm* form = nullptr;
  try {
    form = dynamic_cast<TForm*>(Create(className, *owner_));
    if (form == nullptr) {
      failure_ = className + " is no form";
      return nullptr;
    }
    form->Show();
  } catch (...) {
    // An error already noted by the exception handler came first and is not overwritten.
    if (failure_.empty()) failure_ = Described(std::current_exception());
  }
  if (form != nullptr && !failure_.empty()) return nullptr;
  // A form can hide or close itself while showing without any error; having no view left is how
  // that is noticed.
  if (qt::Display::Current()->ViewOf(*form) == nullptr) {
    failure_ = className + " closed itself as it opened";
    return nullptr;
  }
  qt::Display::Current()->Pump();
  return form;
}

// Returns false and writes nothing when the form has no view; otherwise the view is synchronised
// first so that the record shows the form's present state.
bool FormClassDesktop::Record(TForm& form, const std::string& folder) {
  qt::FormView* view = qt::Display::Current()->ViewOf(form);
  if (view == nullptr) return false;
  view->Sync();
  qt::WriteScreenRecord(*view, folder);
  return true;
}

// Visible forms are hidden before anything is destroyed. Destroying the owner's components then
// removes the forms and the objects they were built on, while the owner stays for the next Open.
void FormClassDesktop::CloseAll() {
  for (TComponent* component : owner_->ComponentList())
    if (auto* form = dynamic_cast<TForm*>(component); form != nullptr && form->Visible) form->Hide();
  owner_->DestroyComponents();
}

}  // namespace korva::test

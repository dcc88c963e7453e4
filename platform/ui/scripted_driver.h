#pragma once
// The scripted driver: stands for the user in tests and korva-host scripts. It installs itself
// as the active driver for its lifetime.
//
// Dialogs are answered in order from the script; a dialog that is not the next one scripted
// fails loudly (EScriptError, and the failure reporter, e.g. a test failure) quoting its text and
// showing the front form. A form shown modally runs the callback registered for its class (the
// newest registration that fits, a base class fitting its descendants); in it the test reads and
// sets controls, clicks and closes. A modal form still open when its callback returns fails too.
//
//   ScriptedDriver driver;
//   driver.ExpectMessage("Confirma a exclusão?", mrYes);
//   driver.OnShowModal<TF_Busca>([](TF_Busca& f) {
//     f.TypeText(f.Find<TEdit>("E_Nome"), "Maria");
//     f.Find<TButton>("B_Ok")->Click();
//   });
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/ui/driver.h"
#include "platform/ui/form.h"

namespace korva {

class ScriptedDriver : public Driver {
 public:
  ScriptedDriver();
  ~ScriptedDriver() override;
  ScriptedDriver(const ScriptedDriver&) = delete;
  ScriptedDriver& operator=(const ScriptedDriver&) = delete;

  // --- the script, in order ---
  // The next dialog is a message box with exactly this text (line breaks compared as "\n").
  ScriptedDriver& ExpectMessage(const std::string& text, TModalResult answer);
  // The next dialog is a message box whose text contains `fragment`.
  ScriptedDriver& ExpectMessageContaining(const std::string& fragment, TModalResult answer);
  // ShowMessage / an OK-only box with this text.
  ScriptedDriver& ExpectShowMessage(const std::string& text) { return ExpectMessage(text, mrOk); }
  // An input box whose prompt contains `prompt`: typed `value`, or cancelled when nullopt.
  ScriptedDriver& ExpectInput(const std::string& prompt, std::optional<std::string> value);
  // File pickers: the chosen files (none: cancelled).
  ScriptedDriver& ExpectOpenFile(const std::string& path);
  ScriptedDriver& ExpectSaveFile(const std::string& path);
  ScriptedDriver& ExpectFolder(const std::string& path);
  ScriptedDriver& ExpectFileDialog(FileDialogKind kind, std::vector<std::string> files);
  ScriptedDriver& ExpectPrintDialog(bool accept = true);

  // --- modal forms ---
  template <class F, class Callback>
  ScriptedDriver& OnShowModal(Callback callback) {
    modalHandlers_.push_back(ModalHandler{F::StaticClassName(), [callback](TForm& form) mutable {
                                            F* typed = dynamic_cast<F*>(&form);
                                            if (typed == nullptr) return false;
                                            callback(*typed);
                                            return true;
                                          }});
    return *this;
  }
  // A modal form of this class name is closed at once with `result` (for text scripts).
  ScriptedDriver& CloseModal(const std::string& className, TModalResult result);

  // A script as text (korva-host), one step per line; blank lines and lines starting with '#'
  // are skipped. Answers: OK, Cancel, Yes, No, Abort, Retry, Ignore.
  //   message Yes Confirma a exclusão?        (the whole text)
  //   message-containing No gravar            (a part of the text)
  //   input Número da nota = 123              (prompt part = typed value)
  //   input-cancel Motivo
  //   open /tmp/a.xml | save /tmp/b.pdf | folder /tmp | cancel-file open|save|folder
  //   print OK | print Cancel
  //   modal TF_Pergunta OK                    (close that form with the result)
  // A line it cannot read raises EScriptError naming the line.
  ScriptedDriver& LoadScript(const std::string& text);

  // --- checking ---
  // Descriptions of the scripted steps not used yet.
  std::vector<std::string> Pending() const;
  // Fails (reporter, then EScriptError) when scripted steps were not used.
  void VerifyDone();
  // Every dialog and modal form met, in order, one line each.
  const std::vector<std::string>& Transcript() const { return transcript_; }
  // Called with the failure text before EScriptError is raised (tests add a test failure here, so
  // a failure is seen even when screen code catches the exception).
  void SetFailureReporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }

  // --- Driver ---
  TModalResult Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const InputRequest& request) override;
  FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
  bool PrintDialog(PrintDialogRequest& request) override;
  void RunModal(TForm& form) override;

  [[noreturn]] void Fail(const std::string& message);

 private:
  enum class StepKind { Message, Input, File, Print };
  struct Step {
    StepKind kind = StepKind::Message;
    std::string text;  // message text, prompt fragment
    bool contains = false;
    TModalResult answer = mrNone;
    std::optional<std::string> value;
    FileDialogKind fileKind = FileDialogKind::Open;
    std::vector<std::string> files;
    bool accept = true;
    std::string Describe() const;
  };
  struct ModalHandler {
    std::string className;
    std::function<bool(TForm&)> run;
  };

  // The next step when it is of `kind`; fails otherwise.
  Step Take(StepKind kind, const std::string& what);

  std::vector<Step> steps_;
  size_t next_ = 0;
  std::vector<ModalHandler> modalHandlers_;
  std::vector<std::string> transcript_;
  std::function<void(const std::string&)> reporter_;
  Driver* previous_ = nullptr;
};

}  // namespace korva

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
//
// A text script (LoadScript) also plays the user on forms: its form steps act on the forms on
// screen, in order with its dialog steps. A modal form no callback drives plays the steps that
// follow until it closes; the steps left once a screen entry returns are played by PlayToEnd.
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/ui/driver.h"
#include "platform/ui/form.h"

namespace korva {

// One step of a script that acts on a form (see LoadScript).
struct FormStep {
  enum class Action { Form, Click, Type, Select, Check, GridRow, GridMark, GridCell, GridButton, Page, Key, Expect, ExpectContains, Close,
                      Timer, Shot };
  Action action = Action::Click;
  std::string name;   // the form class for Form, the record's name for Shot, else the control's name
  std::string value;  // typed text, item, caption, key, expected text, "on"/"off"
  int row = 0;        // grid rows, 1 for the first
  std::string column; // GridCell, GridButton: the grid column's name; GridRow, GridMark: the
                      // column whose text picks the row (row 0), with `value` the text it shows
};

// Performs one form step on `form` (the step's control looked up among the form's components).
// Raises EScriptError when the form has no such control, the control cannot do it (a disabled
// button, an item the list does not hold) or an expectation is not met.
void PerformFormStep(const FormStep& step, TForm& form);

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
  // An input box whose prompt (or, for a box without one, caption) contains `prompt`: typed
  // `value`, or cancelled when nullopt.
  ScriptedDriver& ExpectInput(const std::string& prompt, std::optional<std::string> value);
  // File pickers: the chosen files (none: cancelled).
  ScriptedDriver& ExpectOpenFile(const std::string& path);
  ScriptedDriver& ExpectSaveFile(const std::string& path);
  ScriptedDriver& ExpectFolder(const std::string& path);
  ScriptedDriver& ExpectFileDialog(FileDialogKind kind, std::vector<std::string> files);
  ScriptedDriver& ExpectPrintDialog(bool accept = true);
  // The module's error form shows a message containing `fragment` (see ReportError).
  ScriptedDriver& ExpectError(const std::string& fragment);
  // A step on the forms on screen.
  ScriptedDriver& ExpectFormStep(FormStep step);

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
  // Dialogs:
  //   message Yes Confirma a exclusão?        (the whole text)
  //   message-containing No gravar            (a part of the text)
  //   input Número da nota = 123              (prompt or caption part = typed value)
  //   input-cancel Motivo
  //   open /tmp/a.xml | save /tmp/b.pdf | folder /tmp | cancel-file open|save|folder
  //   print OK | print Cancel
  //   modal TF_Pergunta OK                    (close that form with the result whenever shown)
  //   error Romaneio não encontrado           (the error form shows a message containing it)
  // Forms (each acts on the front form, or on the front form of the class named by `form`):
  //   form TF_Faturamento                     (that class must be on screen; steps act on it)
  //   click B_Localiza                        (a button, any control, or a menu item)
  //   type E_Nome = Maria                     (focus, type, leave: change and exit events)
  //   select ComboPeriodo = Este Mês          (combo, lookup combo, radio group or list item)
  //   check cbFaturados on|off
  //   grid cxGrid1DBTableView1 row 2          (focus the second row; 1 is the first)
  //   grid cxGrid1DBTableView1 mark 1         (toggle the row's check column)
  //   grid cxGrid1DBTableView1 cell 1 cxGrid1DBTableView1QTDE = 4  (type into the row's cell)
  //   page pgcPrincipal = Faturamento         (choose the tab; blanks around captions ignored)
  //   key cxGrid1DBTableView1 F9              (a key on the control; the form's name: the form)
  //   expect LblMensagem = Processamento Concluído!
  //   expect RichProgresso ~ Autorizado       (the shown text contains it)
  //   close                                   (the user closes the front form)
  //   shot TF_Pedido.Cliente                  (a renderer records the front form as it stands now,
  //                                            under that name; nothing happens on the form)
  // A line it cannot read raises EScriptError naming the line.
  ScriptedDriver& LoadScript(const std::string& text);

  // Plays the form steps left, on the forms on screen, until the script ends. Fails at a dialog
  // step that no form action asked for. korva-host runs it once the screen entry has returned.
  void PlayToEnd();

  // The module's error form reports the message it shows: noted in the transcript and matched
  // with the next step, which must be an `error` step containing it (otherwise the script fails).
  void ReportError(const std::string& text);
  // Adds a line to the transcript (korva-host notes the print jobs and files it was handed).
  void Note(const std::string& line);
  // Receives each transcript line as it is written.
  void SetTranscriptSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  // Runs after each form step of the script was played, with the step and the form it acted on
  // (a renderer draws the screen as the step left it, and records it at a shot).
  void SetStepObserver(std::function<void(const FormStep&, TForm&)> observer) { stepObserver_ = std::move(observer); }

  // --- checking ---
  // Descriptions of the scripted steps not used yet.
  std::vector<std::string> Pending() const;
  // Fails (reporter, then EScriptError) when scripted steps were not used.
  void VerifyDone();
  // Every dialog and modal form met, in order, one line each; with a text script also each form
  // opened and closed, each form step played and each error shown.
  const std::vector<std::string>& Transcript() const { return transcript_; }
  // Called with the failure text before EScriptError is raised (tests add a test failure here, so
  // a failure is seen even when screen code catches the exception).
  void SetFailureReporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }
  // A dialog or modal form met while a session holds the database's write lock, when every other
  // clerk's write would wait until the user answered it: allowed (the default), reported (failure
  // reporter and transcript, then answered as scripted: the tests) or refused (the script fails
  // there: the host's runs).
  enum class UnderWriteLock { Allowed, Reported, Refused };
  void SetDialogsUnderWriteLock(UnderWriteLock mode) { underWriteLock_ = mode; }
  // The dialogs reported so, one line each.
  const std::vector<std::string>& DialogsUnderWriteLock() const { return underLock_; }
  // True once the script failed; the first failure's text.
  bool Failed() const { return !failure_.empty(); }
  const std::string& FailureText() const { return failure_; }

  // --- Driver ---
  TModalResult Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const InputRequest& request) override;
  FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
  bool PrintDialog(PrintDialogRequest& request) override;
  void RunModal(TForm& form) override;
  void FormShown(TForm& form) override;
  void FormHidden(TForm& form) override;

  [[noreturn]] void Fail(const std::string& message);

 private:
  enum class StepKind { Message, Input, File, Print, Error, Form };
  struct Step {
    StepKind kind = StepKind::Message;
    std::string text;  // message text, prompt fragment, error fragment
    bool contains = false;
    TModalResult answer = mrNone;
    std::optional<std::string> value;
    FileDialogKind fileKind = FileDialogKind::Open;
    std::vector<std::string> files;
    bool accept = true;
    FormStep form;
    int line = 0;        // the script line, 0 when added by code
    std::string source;  // the script line's text
    std::string Describe() const;
  };
  // The transcript's line for a step; a text typed into a password box is masked.
  std::string TranscriptLine(const Step& step) const;
  struct ModalHandler {
    std::string className;
    std::function<bool(TForm&)> run;
  };

  ScriptedDriver& Add(Step step);
  // Reports `what` when a session holds the write lock as it is shown.
  void CheckWriteLock(const std::string& what);
  // The next step when it is of `kind`; fails otherwise.
  Step Take(StepKind kind, const std::string& what);
  bool NextIs(StepKind kind) const { return next_ < steps_.size() && steps_[next_].kind == kind; }
  // Plays form steps while the next step is one, until `until` (when given) is no longer shown.
  void PlayFormSteps(TForm* until);
  // The form a form step acts on.
  TForm& Target(const Step& step);
  void Write(const std::string& line);

  std::vector<Step> steps_;
  size_t next_ = 0;
  std::vector<ModalHandler> modalHandlers_;
  std::vector<std::string> transcript_;
  std::function<void(const std::string&)> reporter_;
  std::function<void(const std::string&)> sink_;
  std::function<void(const FormStep&, TForm&)> stepObserver_;
  std::string failure_;
  bool textScript_ = false;  // a text script was loaded: forms and steps go to the transcript
  UnderWriteLock underWriteLock_ = UnderWriteLock::Allowed;
  std::vector<std::string> underLock_;
  // The class the last `form` step named, per modal level (the innermost last).
  std::vector<std::string> targetClass_{""};
  Driver* previous_ = nullptr;
};

}  // namespace korva

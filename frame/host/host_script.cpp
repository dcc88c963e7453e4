#include "frame/host/host_script.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frame/errors/f_erro.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/text.h"
#include "platform/os/shell.h"
#include "platform/print/raw_printer.h"
#include "platform/print/rdprint.h"
#include "platform/print/text_job.h"
#include "platform/print/text_job_pdf.h"
#include "platform/ui/scripted_driver.h"

namespace korva {

namespace fs = std::filesystem;

namespace {

// A free name in the output folder for `base` ("name.pdf", then "name-2.pdf" …).
fs::path FreePath(const fs::path& folder, const fs::path& base) {
  fs::path candidate = folder / base.filename();
  for (int n = 2; fs::exists(candidate); ++n)
    candidate = folder / (base.stem().string() + "-" + std::to_string(n) + base.extension().string());
  return candidate;
}

// Text-page jobs become PDF files of their pages, each with the character grid of its pages
// beside it (the same name ending in ".txt"), where a reader checks what stands at a line and
// column of the form; each text the paper could not hold whole is told in the transcript.
class HostTextJobOutput : public print::TextJobOutput {
 public:
  HostTextJobOutput(ScriptedDriver& driver, fs::path folder) : driver_(driver), folder_(std::move(folder)) {}
  void Deliver(const print::FinishedTextJob& job) override {
    ++count_;
    const std::string name = (job.componentName.empty() ? std::string("impressao") : job.componentName) + ".pdf";
    const fs::path path = FreePath(folder_, name);
    print::SaveTextJobPdf(job.job, path.string());
    fs::path grid = path;
    print::WriteRawFile(grid.replace_extension(".txt").string(), print::DumpTextJob(job.job));
    driver_.Note("print job: " + path.string() + " (" + std::to_string(job.job.pages.size()) + " page(s))");
    // What the paper could not hold, so that a reader of the log knows the form is not whole.
    for (const std::string& note : print::OffPaperNotes(job.job))
      driver_.Note("print job " + path.filename().string() + ": off the paper, " + note);
  }

 private:
  ScriptedDriver& driver_;
  fs::path folder_;
  int count_ = 0;
};

// Files handed to the desktop to open or print are copied into the output folder instead; an
// address opened in the browser is only named.
class HostShell : public os::ShellService {
 public:
  HostShell(ScriptedDriver& driver, fs::path folder) : driver_(driver), folder_(std::move(folder)) {}
  void Open(const std::string& path) override {
    if (path.starts_with("http://") || path.starts_with("https://")) {
      driver_.Note("opened: " + path);
      return;
    }
    Keep("opened", path);
  }
  void Print(const std::string& path, const std::string& printer, const std::string& media) override {
    std::string verb = printer.empty() ? std::string("printed") : "printed on " + printer;
    if (!media.empty()) verb += " (" + media + ")";
    Keep(verb, path);
  }

 private:
  void Keep(const std::string& verb, const std::string& path) {
    const fs::path target = FreePath(folder_, path);
    // The copy is written whole or not at all, and a copy that finds no room is told as such.
    std::ifstream source(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << source.rdbuf();
    if (!source) throw Exception("Não foi possível ler o arquivo " + path + ".");
    WriteWholeFile(target.string(), bytes.str(), "Não foi possível copiar o arquivo " + path + " para " + target.string() + ".");
    driver_.Note(verb + ": " + target.string());
  }
  ScriptedDriver& driver_;
  fs::path folder_;
};

struct HostScriptRun {
  ScriptedDriver driver;
  std::shared_ptr<os::ShellService> previousShell;
};

std::unique_ptr<HostScriptRun>& CurrentRun() {
  static std::unique_ptr<HostScriptRun> run;
  return run;
}

}  // namespace

std::string BeginHostScript(const std::string& script, const std::string& outputDir, HostTranscriptSink sink,
                            void* context) {
  if (CurrentRun()) EndHostScript();
  auto run = std::make_unique<HostScriptRun>();
  try {
    run->driver.LoadScript(script);
  } catch (const EScriptError& error) {
    return error.what();
  }
  std::error_code made;
  fs::create_directories(outputDir, made);
  if (made || !fs::is_directory(outputDir)) return "cannot create the output folder " + outputDir;

  ScriptedDriver& driver = run->driver;
  // A run whose screen asks the clerk while it holds the database's write lock fails there.
  driver.SetDialogsUnderWriteLock(ScriptedDriver::UnderWriteLock::Refused);
  driver.SetTranscriptSink([sink, context](const std::string& line) {
    if (sink != nullptr) sink(line.c_str(), context);
  });
  // The error form is closed once its message is in the transcript; an error the script did not
  // expect has already failed the run, which ends at the next step.
  driver.OnShowModal<TF_Erro>([&driver](TF_Erro& form) {
    form.ModalResult = mrOk;
    try {
      driver.ReportError(TrimRight(form.Memo1->Text()));
    } catch (const EScriptError&) {
    }
  });
  print::SetTextJobOutput(std::make_shared<HostTextJobOutput>(driver, outputDir));
  // Raw data sent to a printer port (layouts that compose their own printer text) is kept as a file.
  print::SetPortOutput([&driver, folder = fs::path(outputDir)](const std::string& port, std::string_view bytes) {
    std::string nome = port;
    for (char& c : nome)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const fs::path path = FreePath(folder, nome + ".prn");
    print::WriteRawFile(path.string(), bytes);
    driver.Note("printer port " + port + ": " + path.string());
  });
  run->previousShell = os::SetShell(std::make_shared<HostShell>(driver, outputDir));
  CurrentRun() = std::move(run);
  return "";
}

void NoteHostScript(const std::string& line) {
  if (CurrentRun()) CurrentRun()->driver.Note(line);
}

std::string EndHostScript() {
  std::unique_ptr<HostScriptRun> run = std::move(CurrentRun());
  if (!run) return "no script was begun";
  std::string failure;
  try {
    if (!run->driver.Failed()) {
      run->driver.PlayToEnd();
      run->driver.VerifyDone();
    }
  } catch (const EScriptError&) {
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (run->driver.Failed()) failure = run->driver.FailureText();
  print::SetTextJobOutput(nullptr);
  print::SetPortOutput(nullptr);
  os::SetShell(run->previousShell);
  return failure;
}

}  // namespace korva

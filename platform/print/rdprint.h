#pragma once
// TRDprint: the text-page print component the per-customer layouts drive. It places texts at
// line and column of a continuous-form page, pages with Novapagina, and at Fechar hands the
// finished job to the process's text-job output (raw printer bytes, or a preview PDF).
//
// Rules of the component pack the layouts rely on:
//  - one job is open in the process at a time, whichever component opened it; a text sent
//    through any component lands on that job, and a second Abrir keeps the open job;
//  - a text whose line or column is outside 1 to 999 is dropped without a message (it stays in
//    the page model marked as dropped);
//  - the TamanhoQteColunas of the component a text is sent through is the width of the paper,
//    counted in columns of the printer's pica (10 per inch), whatever the job's standard font,
//    whose pitch only sets the grid the columns are counted on: a text that starts past the
//    paper's edge is dropped (marked in the page model, and told among the job's OffPaperNotes);
//  - once the job is closed no text prints over another: each text ends where the next text to
//    its right on the line starts (SeparateFields), whatever width its layout left it;
//  - a CR/LF (or a lone CR or LF) inside a text continues it on the next line, same column;
//  - a text sent while no job is open goes nowhere (a layout may carry on after its setup
//    dialog was cancelled);
//  - a page takes its lines, columns and line spacing from the opening component when it
//    starts; the line spacing may change between pages (a page keeps the spacing in force when
//    its first text was placed).
// Like the screens that drive it, the component is used from the main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/print/printer_code_page.h"
#include "platform/print/text_job.h"

namespace korva::print {

enum class BotaoImprimir { Ativo, Inativo, Invisivel };

struct TOpcoesPreview {
  bool Preview = false;
  print::BotaoImprimir BotaoImprimir = print::BotaoImprimir::Ativo;
};

// A finished job with what the component said about where it goes.
struct FinishedTextJob {
  TextJob job;
  std::string componentName;
  int tag = 0;
  bool preview = false;
  BotaoImprimir printButton = BotaoImprimir::Ativo;
  bool useSpooler = true;     // UsaGerenciadorImpr: through the print queue `printer`
  std::string printer;        // queue name; empty for the default queue
  std::string port;           // PortaComunicacao, used when the spooler is not
  Acentuacao codePage = Acentuacao::Pc850;
};

// Where finished jobs go. The default prints or previews for real; tests install a recorder.
class TextJobOutput {
 public:
  virtual ~TextJobOutput() = default;
  virtual void Deliver(const FinishedTextJob& job) = 0;
};

// Keeps every delivered job, for tests and for korva-host's text output.
class RecordingTextJobOutput : public TextJobOutput {
 public:
  void Deliver(const FinishedTextJob& job) override { jobs.push_back(job); }
  std::vector<FinishedTextJob> jobs;
};

// Installs the process's output; nullptr restores the default one.
void SetTextJobOutput(std::shared_ptr<TextJobOutput> output);
TextJobOutput& CurrentTextJobOutput();

class TRDprint;

// What the pack's printer dialog returns when confirmed.
struct SetupChoice {
  bool preview = false;
  std::string printer;  // empty keeps the component's printer
};
// The printer dialog of Setup; nullopt means cancelled. The user-interface layer installs one
// that asks through its dialog service. With none installed, Setup confirms the component's
// current settings (nothing to ask in a headless run).
using SetupDialog = std::function<std::optional<SetupChoice>(const TRDprint&)>;
void SetRDprintSetupDialog(SetupDialog dialog);

class TRDprint {
 public:
  explicit TRDprint(std::string name = "RDprint");
  ~TRDprint();
  TRDprint(const TRDprint&) = delete;
  TRDprint& operator=(const TRDprint&) = delete;

  std::string Name;
  int Tag = 0;
  int TamanhoQteLinhas = 66;
  int TamanhoQteColunas = 80;
  TamanhoLPP TamanhoQteLPP = TamanhoLPP::Seis;
  FonteTamanho FonteTamanhoPadrao = FonteTamanho::S10cpp;
  bool UsaGerenciadorImpr = true;
  std::string Impressora;               // print queue; empty for the default one
  std::string PortaComunicacao = "LPT1";
  print::Acentuacao Acentuacao = print::Acentuacao::Pc850;
  TOpcoesPreview OpcoesPreview;
  // The component's cancel event, run when the setup dialog is cancelled (a form's handler
  // typically ends the layout with a silent abort).
  std::function<void()> OnCancel;

  void Abrir();
  bool Setup();
  void Imp(int line, int column, const std::string& text);
  void ImpF(int line, int column, const std::string& text, FontSet fonts);
  void Novapagina();
  void Fechar();
  // Drops this component's open job unprinted (a note abandoned half-way must not go out).
  void Descartar();
  // Drops the pages of the process's open job from `first` (0-based) on, the page being composed
  // included: the job then ends with the page before `first`, and with no page left it is dropped
  // unprinted. A note refused half-way takes its pages with it before the job is closed, the
  // notes before it keep theirs.
  static void DescartarPaginasDesde(int first);
  // The pages of the process's open job, the page being composed included; 0 with none open.
  static int PaginasAbertas();

  // The process's open job, or nullptr; tests and the layouts' failure paths look at it.
  static const TextJob* OpenJob();
  // True when a job is open in the process.
  static bool JobOpen() { return OpenJob() != nullptr; }

 private:
  void Place(int line, int column, const std::string& text, FontSet fonts);
};

}  // namespace korva::print

/*
 * Builds text pages in memory and hands them over when the job closes. The job lives in
 * process-wide state rather than in a component, so calls made on different components act on the
 * same pages. Abrir starts the job with its first page, Place appends to the last page, Novapagina
 * adds one, and Fechar empties the state before delivery. Job and opener are set and cleared
 * together, and Place and Novapagina dereference the opener on that footing.
 */
#include "platform/print/rdprint.h"

#include <utility>

#include <fmt/format.h>

#include "platform/print/text_job_device.h"

namespace korva::print {
namespace {

// The one open job of the process and the component that opened it.
struct OpenJobState {
  std::unique_ptr<TextJob> job;
  const TRDprint* opener = nullptr;
};

OpenJobState& State() {
  static OpenJobState state;
  return state;
}

std::shared_ptr<TextJobOutput>& InstalledOutput() {
  static std::shared_ptr<TextJobOutput> output;
  return output;
}

SetupDialog& InstalledSetupDialog() {
  static SetupDialog dialog;
  return dialog;
}

// Copies the settings at the moment the page starts, so a later change to the component's line or
// column count leaves pages already begun as they are.
TextPage NewPage(const TRDprint& component) {
  TextPage page;
  page.lines = component.TamanhoQteLinhas;
  page.columns = component.TamanhoQteColunas;
  page.paperInches = PaperInches(component.TamanhoQteColunas);
  page.linesPerInch = component.TamanhoQteLPP;
  return page;
}

// A text cut at its line breaks (CR LF, CR or LF).
std::vector<std::string> SplitLines(const std::string& text) {
  // Starts with one segment, so an empty text yields one empty segment and "A\r\nB\n" yields "A",
  // "B" and "".
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

void SetTextJobOutput(std::shared_ptr<TextJobOutput> output) { InstalledOutput() = std::move(output); }

TextJobOutput& CurrentTextJobOutput() {
  static TextJobDevice device;
  auto& installed = InstalledOutput();
  return installed ? *installed : static_cast<TextJobOutput&>(device);
}

void SetRDprintSetupDialog(SetupDialog dialog) { InstalledSetupDialog() = std::move(dialog); }

TRDprint::TRDprint(std::string name) : Name(std::move(name)) {}

TRDprint::~TRDprint() {
  // A job whose component goes away cannot be closed any more: it is discarded.
  if (State().opener == this) {
    State().job.reset();
    State().opener = nullptr;
  }
}

void TRDprint::Descartar() {
  if (State().opener != this) return;
  State().job.reset();
  State().opener = nullptr;
}

void TRDprint::DescartarPaginasDesde(int first) {
  OpenJobState& state = State();
  // An index outside the open pages changes nothing. With five pages, first = 3 keeps pages 0 to
  // 2, and page 2 again receives the texts.
  if (!state.job || first < 0 || first >= static_cast<int>(state.job->pages.size())) return;
  // A job must keep at least one page, since Place writes to pages.back(); dropping from page 0
  // therefore ends the job.
  if (first == 0) {
    state.job.reset();
    state.opener = nullptr;
    return;
  }
  state.job->pages.resize(static_cast<size_t>(first));
}

int TRDprint::PaginasAbertas() { return State().job ? static_cast<int>(State().job->pages.size()) : 0; }

const TextJob* TRDprint::OpenJob() { return State().job.get(); }

void TRDprint::Abrir() {
  OpenJobState& state = State();
  if (state.job) return;
  state.job = std::make_unique<TextJob>();
  // The standard font size is fixed here for the whole job; changing FonteTamanhoPadrao later does
  // not affect it.
  state.job->standardSize = FonteTamanhoPadrao;
  state.job->pages.push_back(NewPage(*this));
  state.opener = this;
}

bool TRDprint::Setup() {
  const SetupDialog& dialog = InstalledSetupDialog();
  const std::optional<SetupChoice> choice =
      dialog ? dialog(*this) : std::optional<SetupChoice>(SetupChoice{OpcoesPreview.Preview, ""});
  if (!choice) {
    // The open job goes before OnCancel runs, whichever component opened it, so a handler that
    // raises leaves no job behind.
    State().job.reset();
    State().opener = nullptr;
    if (OnCancel) OnCancel();
    return false;
  }
  OpcoesPreview.Preview = choice->preview;
  if (!choice->printer.empty()) Impressora = choice->printer;
  return true;
}

void TRDprint::Imp(int line, int column, const std::string& text) { Place(line, column, text, FontSet()); }

void TRDprint::ImpF(int line, int column, const std::string& text, FontSet fonts) { Place(line, column, text, fonts); }

void TRDprint::Place(int line, int column, const std::string& text, FontSet fonts) {
  OpenJobState& state = State();
  if (!state.job) return;
  TextPage& page = state.job->pages.back();
  // The spacing comes from the opener, not from the component sending the text. Dropped texts are
  // stored as placements too, so they also freeze it.
  if (page.placements.empty()) page.linesPerInch = state.opener->TamanhoQteLPP;
  const Pitch pitch = PitchOf(fonts, state.job->standardSize);
  const std::vector<std::string> segments = SplitLines(text);
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].empty() && segments.size() > 1) continue;  // nothing to print on that line
    Placement placement;
    placement.line = line + static_cast<int>(i);
    placement.column = column;
    placement.text = segments[i];
    placement.fonts = fonts;
    placement.pitch = pitch;
    if (placement.line < 1 || placement.line > 999) {
      placement.dropped = true;
      placement.offPaper = true;
      placement.droppedReason = fmt::format("line {} outside 1 to 999", placement.line);
    } else if (column < 1 || column > 999) {
      placement.dropped = true;
      placement.offPaper = true;
      placement.droppedReason = fmt::format("column {} outside 1 to 999", column);
    } else {
      // The paper of the component the text is sent through, whichever opened the job.
      FitOnPaper(*state.job, PaperInches(TamanhoQteColunas), placement);
      if (placement.dropped) placement.droppedReason += " of " + Name;
    }
    page.placements.push_back(std::move(placement));
  }
}

void TRDprint::Novapagina() {
  OpenJobState& state = State();
  if (!state.job) return;
  state.job->pages.push_back(NewPage(*state.opener));
}

void TRDprint::Fechar() {
  OpenJobState& state = State();
  if (!state.job) return;
  FinishedTextJob finished;
  finished.job = std::move(*state.job);
  for (TextPage& page : finished.job.pages) SeparateFields(finished.job, page);
  // The state is cleared before Deliver, so an output that raises or opens another job finds none
  // open. Destination, preview and code page come from the component that closes the job, not from
  // its opener.
  state.job.reset();
  state.opener = nullptr;
  finished.componentName = Name;
  finished.tag = Tag;
  finished.preview = OpcoesPreview.Preview;
  finished.printButton = OpcoesPreview.BotaoImprimir;
  finished.useSpooler = UsaGerenciadorImpr;
  finished.printer = Impressora;
  finished.port = PortaComunicacao;
  finished.codePage = Acentuacao;
  CurrentTextJobOutput().Deliver(finished);
}

}  // namespace korva::print

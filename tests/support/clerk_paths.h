#pragma once
// The ways a clerk reaches the forms of both libraries on the demo company as korva-host init
// makes it, one for each form and state the desktop tests open by korva-host run --show: the
// every-form check opens each (tests/ui_qt/every_screen_test.cpp), and the check of the form
// classes opened by their class leaves these to it (tests/forms_qt).
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korva::test {

// One form of the libraries, reached from the entry point that opens it on the demo company:
// the script plays a clerk's way to it (and back out), and the form's window is what is read.
struct FormCase {
  const char* form;  // the window checked
  const char* library;
  const char* entry;
  std::string script = "close\n";
  std::vector<std::string> arguments = {};
  std::vector<std::string> sql = {};  // what the host's side holds before the call
  const char* state = "";   // the state the script leaves the form in, when not the one it opens in
  // The records its script's shot steps write, each checked (none: the form's own, as it closes).
  std::vector<std::string> shots = {};
  // Pairs of shots between which a description, a name or a panel filled or hid: nothing that both
  // show may stand elsewhere in the second.
  std::vector<std::pair<std::string, std::string>> still = {};
  // The other forms the way passes through, each read as it closes and checked alike.
  std::vector<std::string> also = {};
  bool invoiceFirst = false;  // the day's first load list invoiced, sent and authorised first
  bool documentService = false;  // the screen reaches the electronic-document service
  bool scrolls = false;     // holds more than a window shows at once
  std::vector<std::string> dividers = {};  // the tool bar's dividers
  std::vector<std::pair<std::string, std::string>> texts = {};  // controls and the text each shows
  std::vector<std::vector<std::string>> rows = {};  // controls on one row (support/screen_record_file.h: RowFaults)
};

void PrintTo(const FormCase& form, std::ostream* out);

// Every way, the forms it reaches in the order they were added.
const std::vector<FormCase>& ClerkPaths();

}  // namespace korva::test

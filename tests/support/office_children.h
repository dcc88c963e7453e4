#pragma once
// The LibreOffice processes this test process has running, and those a piece of work started: the
// tests' check that a form starts one LibreOffice, keeps it while it serves the form and lets none
// outlive the form that started it.
#include <cstddef>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace korva::test {

// The children of this process that are LibreOffice (soffice.bin), zombies included.
size_t OfficeChildren();

// The files of the Unix sockets those children have open (LibreOffice's pipes: the one it
// accepts connections on and its single-instance pipe).
std::vector<std::string> OfficeSocketFiles();

// While it lives, the office layer (KORVA_LIBREOFFICE) finds LibreOffice's program folder
// through a copy of its own: links to every file of the real one but soffice.bin, which notes
// the profile it is started with and then runs the real one. Each office process the layer
// starts has a profile of its own.
class OfficeStarts {
 public:
  OfficeStarts();
  ~OfficeStarts();
  OfficeStarts(const OfficeStarts&) = delete;
  OfficeStarts& operator=(const OfficeStarts&) = delete;

  // How many office processes were started (a process LibreOffice asks to start again on its new
  // profile counts once).
  size_t Count() const;

 private:
  TempDir dir_;
  std::string log_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace korva::test

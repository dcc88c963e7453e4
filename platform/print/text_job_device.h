#pragma once
// The real destination of finished text-page jobs: the preview PDF shown to the user, or the
// ESC/P bytes sent to the print queue (UsaGerenciadorImpr) or straight to the port.
#include "platform/print/rdprint.h"

namespace korva::print {

class TextJobDevice : public TextJobOutput {
 public:
  void Deliver(const FinishedTextJob& job) override;
};

}  // namespace korva::print

/*
 * Connects the print layer's setup hook to the printer dialog of the active driver, which is
 * looked up at each request and not when the hook is installed.
 */
#include "frame/text_print_setup.h"

#include <optional>

#include "platform/print/rdprint.h"
#include "platform/ui/driver.h"

namespace korva {

void InstalaDialogoImpressoraTexto() {
  print::SetRDprintSetupDialog([](const print::TRDprint& component) -> std::optional<print::SetupChoice> {
    PrintDialogRequest request{PrintDialogKind::PrinterSetup, 1, 0, 0};
    if (!ActiveDriver().PrintDialog(request)) return std::nullopt;
    return print::SetupChoice{component.OpcoesPreview.Preview, ""};
  });
}

}  // namespace korva

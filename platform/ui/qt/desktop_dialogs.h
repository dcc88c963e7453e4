#pragma once
// The dialog service's dialogs on the desktop: message boxes with the model's buttons, input
// boxes, the open, save and folder pickers and the print dialog, each a real dialog the person
// answers.
#include <optional>
#include <string>

#include "platform/ui/driver.h"

namespace korva::qt {

// `recordFolder`: where a message box writes its record once shown ("" for none).
TModalResult AskMessage(const MessageRequest& request, const std::string& recordFolder);
std::optional<std::string> AskInput(const InputRequest& request);
FileDialogAnswer AskFile(const FileDialogRequest& request);
bool AskPrint(PrintDialogRequest& request);

// "Arquivos PDF|*.pdf|Todos|*.*" as Qt writes a filter ("Arquivos PDF (*.pdf);;Todos (*.*)").
std::string QtFilter(const std::string& filter);
// A message box button's caption for a modal result, in Portuguese ("&Sim", "&Não", "OK",
// "&Cancelar" …).
std::string ButtonCaption(TModalResult result);

}  // namespace korva::qt

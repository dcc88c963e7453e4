#pragma once
// The printer dialog that text-page jobs (pre-printed forms) ask before they print: the print
// layer cannot reach the user itself, so the frame installs one that goes through the dialog
// service.
namespace korva {

// Installs the printer dialog of TRDprint::Setup: the printer-setup dialog of the active driver;
// cancelling it cancels the job, confirming keeps the component's preview choice.
void InstalaDialogoImpressoraTexto();

}  // namespace korva

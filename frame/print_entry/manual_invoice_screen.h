#pragma once
// What the manual-invoice layouts use of the manual-invoice screen (TF_Nota_Avulsa): the
// published print dialog of its one global instance F_Nota_Avulsa, where several layouts ask for
// the printer before they print, and its rural-property key, whose property some forms print in
// place of the customer's address. The screen registers itself while it lives, through
// ManualInvoiceScreenScope; the header needs nothing linked, so the screen can use it from its
// own library.
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva {

class ManualInvoiceScreen {
 public:
  virtual ~ManualInvoiceScreen() = default;
  // The screen's PrintDialog1.
  virtual TPrintDialog& PrintDialog1() = 0;
  // The screen's public field id_propriedade (a rural property's key; 0 names none).
  virtual double IdPropriedade() const = 0;
};

// The open manual-invoice screen (F_Nota_Avulsa), nullptr while none is open.
inline ManualInvoiceScreen*& CurrentManualInvoiceScreen() {
  static ManualInvoiceScreen* screen = nullptr;
  return screen;
}

// Registers a screen as F_Nota_Avulsa for the scope's life and puts the previous one back.
class ManualInvoiceScreenScope {
 public:
  explicit ManualInvoiceScreenScope(ManualInvoiceScreen& screen) : previous_(CurrentManualInvoiceScreen()) {
    CurrentManualInvoiceScreen() = &screen;
  }
  ~ManualInvoiceScreenScope() { CurrentManualInvoiceScreen() = previous_; }
  ManualInvoiceScreenScope(const ManualInvoiceScreenScope&) = delete;
  ManualInvoiceScreenScope& operator=(const ManualInvoiceScreenScope&) = delete;

 private:
  ManualInvoiceScreen* previous_;
};

// A screen that publishes its own print dialog and property key as F_Nota_Avulsa's for the
// publisher's life: the manual-invoice list holds one from its construction to its destruction.
class ManualInvoiceScreenPublisher final : public ManualInvoiceScreen {
 public:
  ManualInvoiceScreenPublisher(TPrintDialog& dialog, const double& idPropriedade)
      : dialog_(dialog), idPropriedade_(idPropriedade), scope_(*this) {}
  TPrintDialog& PrintDialog1() override { return dialog_; }
  double IdPropriedade() const override { return idPropriedade_; }

 private:
  TPrintDialog& dialog_;
  const double& idPropriedade_;
  ManualInvoiceScreenScope scope_;
};

// Executes the open screen's print dialog: true when the user confirms. A layout that asks for
// the printer there cannot run without the screen: Exception when none is open.
inline bool ExecutaPrintDialogNotaAvulsa() {
  ManualInvoiceScreen* screen = CurrentManualInvoiceScreen();
  if (screen == nullptr)
    throw Exception("A tela de notas avulsas precisa estar aberta para imprimir a nota.");
  return screen->PrintDialog1().Execute();
}

// The open screen's rural-property key; Exception when none is open, as for the dialog.
inline double IdPropriedadeNotaAvulsa() {
  ManualInvoiceScreen* screen = CurrentManualInvoiceScreen();
  if (screen == nullptr)
    throw Exception("A tela de notas avulsas precisa estar aberta para imprimir a nota.");
  return screen->IdPropriedade();
}

}  // namespace korva

#pragma once
// The error form: where every exception that a screen's handler does not catch ends. Translate
// turns the raw message (mostly a database error text) into the user's message through the
// database function korva.pkg_erro.mensagem_erro and shows it, keeping the raw text for support.
// A message naming the accounting hook CTB_ONLINE shows the list of accounting inconsistencies
// instead.
#include <exception>
#include <string>

#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Erro : public TForm {
  KORVA_COMPONENT(TF_Erro, TForm)

 public:
  explicit TF_Erro(TComponent* owner);

  TImage* Image1;
  TSpeedButton* SpeedButton1;
  TImage* Image2;
  TMemo* Memo1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Copiarinformaestcnicas1;
  TMenuItem* Fechar1;
  // The raw message of the last translated exception.
  std::string sMensagemTecnica;

  // The module's exception handler. Never raises: when the translation or the accounting blocks
  // fail themselves, the form shows the message untranslated (an engine's error as the general
  // line that the database could not complete the operation) and keeps the failure in the
  // technical text. An engine's error is written to the technical log.
  void Translate(TObject* Sender, const std::exception& E);

  // Closes the form with the OK result ("&OK" and "Fechar").
  void SpeedButton1Click(TObject* Sender);
  // Copies the shown and the technical message to the clipboard.
  void Copiarinformaestcnicas1Click(TObject* Sender);

 private:
  void ShowTranslated(const std::string& mensagem);
  void ProcessaInconsistenciasContabeis(const std::string& mensagem);
  // Shows `mensagem` untranslated, after `failure` kept the handler from doing its work.
  void ShowRaw(const std::string& mensagem, const std::string& failure);
};

// The module's error form, set while it exists.
extern TF_Erro* F_Erro;

}  // namespace korva

/*
 * Builds the older print form and puts its two action buttons behind a shared guard. The
 * constructor binds each button to a virtual click method; FormCreate, run from OnCreate, then
 * moves whatever handlers are bound by that time into the form's event fields and puts guarded
 * ones in their place. A click therefore goes through CliqueProtegido to the kept handler, with
 * BotaoClicado as the one flag for both buttons. Each show sets the buttons from the user's print
 * permission.
 */
#include "frame/print_forms/print_form.h"

#include "frame/forms/enter_key.h"
#include "frame/korva_audit.h"
#include "platform/ui/dispatch.h"

namespace korva {

namespace {

// Posts the field being edited, then runs the kept handler unless an action is still running.
void CliqueProtegido(TForm& form, bool& botaoClicado, TNotifyEvent handler, TObject* sender) {
  // Comes before the flag test, so even a click that is then ignored takes the focus off the
  // field.
  form.SetActiveControl(nullptr);
  if (botaoClicado) return;
  // The flag belongs to the form, not to one button: while "&Visualiza" runs, a click on
  // "&Imprime" is dropped too.
  botaoClicado = true;
  try {
    if (handler) handler(sender);
  } catch (...) {
    // Without this reset a handler that throws would leave both buttons ignoring clicks from then
    // on.
    botaoClicado = false;
    throw;
  }
  botaoClicado = false;
}

}  // namespace

// Must run once per form. A second call would keep the guarded handler as the descendant's own; a
// click would then enter the guard twice, find the flag set the second time and do nothing.
void GuardaBotoesImpressao::Protege(TControl* visualiza, TControl* imprime) const {
  EventoVisualizaFilho = visualiza->OnClick;
  EventoImprimeFilho = imprime->OnClick;
  // The handlers capture pointers to the form and its fields rather than this object, which is a
  // temporary in FormCreate and is gone before the first click. As the events are reached by
  // pointer, a handler stored in them later is the one that runs.
  TForm* f = &form;
  bool* clicado = &BotaoClicado;
  const TNotifyEvent* eventoVisualiza = &EventoVisualizaFilho;
  const TNotifyEvent* eventoImprime = &EventoImprimeFilho;
  visualiza->OnClick = [f, clicado, eventoVisualiza](TObject* sender) {
    CliqueProtegido(*f, *clicado, *eventoVisualiza, sender);
  };
  imprime->OnClick = [f, clicado, eventoImprime](TObject* sender) {
    CliqueProtegido(*f, *clicado, *eventoImprime, sender);
  };
  BotaoClicado = false;
}

TF_Print_Form::TF_Print_Form(TComponent* owner) : TForm(owner) {
  Caption = "Relatorio";
  BorderStyle = bsSingle;
  KeyPreview = true;
  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Visualiza1 = AddMenuItem(*this, "Visualiza1", PopupMenu1, "&Visualiza", "Ctrl+L");
  Imprime1 = AddMenuItem(*this, "Imprime1", PopupMenu1, "&Imprime", "Ctrl+P");
  N1 = AddMenuItem(*this, "N1", PopupMenu1, "-");
  Sair1 = AddMenuItem(*this, "Sair1", PopupMenu1, "&Sair", "Esc");
  PopupMenu = PopupMenu1;
  BuildToolbarStripInto(*this);
  B_Visualiza = AddToolbarButton(*this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo");
  B_Imprime = AddToolbarButton(*this, ToolBar1, "B_Imprime", "&Imprime", "Imprime o relatório");
  ToolButton7 = AddToolbarDivider(*this, ToolBar1, "ToolButton7");
  B_Sair = AddToolbarButton(*this, ToolBar1, "B_Sair", "&Sair", "Fecha a tela");
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");

  // The calls are virtual and resolved at click time, so a descendant may simply override
  // B_VisualizaClick or B_ImprimeClick instead of binding OnClick.
  B_Visualiza->OnClick = [this](TObject* sender) { B_VisualizaClick(sender); };
  B_Imprime->OnClick = [this](TObject* sender) { B_ImprimeClick(sender); };
  B_Sair->OnClick = [this](TObject* sender) { B_SairClick(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TF_Print_Form::FormCreate(TObject* /*Sender*/) {
  ProcessMessages();
  GuardaBotoesImpressao{*this, BotaoClicado, EventoVisualizaFilho, EventoImprimeFilho}.Protege(B_Visualiza, B_Imprime);
}

void TF_Print_Form::FormShow(TObject* /*Sender*/) {
  // The form's Name() is the key of the permission, so renaming a form changes which permission is
  // looked up.
  const bool permitido = VerificaPermissao("print", Name());
  B_Imprime->Enabled = permitido;
  B_Visualiza->Enabled = permitido;
}

void TF_Print_Form::B_VisualizaClick(TObject* /*Sender*/) {}

void TF_Print_Form::B_ImprimeClick(TObject* /*Sender*/) {}

void TF_Print_Form::B_ConfiguraClick(TObject* /*Sender*/) { PrintDialog1->Execute(); }

void TF_Print_Form::B_SairClick(TObject* /*Sender*/) { Close(); }

void TF_Print_Form::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::A, Key); }

}  // namespace korva

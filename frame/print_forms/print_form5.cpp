/*
 * Builds the current print form, with captions and hints in three languages, and opens the two
 * windows that work for it: the report preview and the export dialog. Clicks on "&Visualiza" and
 * "&Imprime" take the same guarded path as in the older form, set up in FormCreate. Both windows
 * are modal, owned by the method that opens them, and published in a global pointer just while
 * that method runs.
 */
#include "frame/print_forms/print_form5.h"

#include "frame/forms/enter_key.h"
#include "frame/print_forms/preview.h"
#include "frame/print_forms/relatorio_exportar.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form_classes.h"

namespace korva {

// Set by the export dialog, which creates its own instance for the time it exists; it is not the
// form on which the user pressed a button.
TF_Print_Form5* F_Print_Form5 = nullptr;

KORVA_REGISTER_FORM(TF_Print_Form5);

TF_Print_Form5::TF_Print_Form5(TComponent* owner)
    : TForm(owner), siLang_F_Print_Form5("siLang_F_Print_Form5", this) {
  Caption = "Relatorio";
  KeyPreview = true;
  BuildToolbarStripInto(*this);
  B_Visualiza = AddToolbarButton(*this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo");
  B_Imprime = AddToolbarButton(*this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Exportar = AddToolbarButton(*this, ToolBar1, "B_Exportar", "E&xportar");
  // This constructor binds no click handler to "E&xportar" or "&Envia", and the guard in
  // FormCreate does not cover them. A descendant that shows one binds its handler and deals with
  // repeated clicks itself.
  B_Exportar->Visible = false;
  B_Envia = AddToolbarButton(*this, ToolBar1, "B_Envia", "&Envia", "Enviar E-mail");
  B_Envia->Visible = false;
  ToolButton1 = AddToolbarDivider(*this, ToolBar1, "ToolButton1");
  B_Sair = AddToolbarButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");

  TsiLang& lang = siLang_F_Print_Form5;
  // The texts stand in the order Portuguese, Spanish, English; a new entry has to keep it.
  lang.AddCaption("", {"Relatorio", "Reporte", "Report"});
  lang.AddCaption("B_Visualiza", {"&Visualiza", "&Ver", "&View"});
  lang.AddCaption("B_Imprime", {"&Imprime", "&Imprime", "&Print"});
  lang.AddCaption("B_Envia", {"&Envia", "&Envia", "&Send"});
  lang.AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
  lang.AddHint("B_Visualiza", {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"});
  lang.AddHint("B_Imprime", {"Imprimir o relatório", "Imprimir el informe", "Print the report"});
  lang.AddHint("B_Envia", {"Enviar E-mail", "Enviar E-mail", "Send E-mail"});
  lang.AddHint("B_Sair", {"Fechar a janela", "Cerrar la ventana", "Close the window"});

  B_Visualiza->OnClick = [this](TObject* sender) { B_VisualizaClick(sender); };
  B_Imprime->OnClick = [this](TObject* sender) { B_ImprimeClick(sender); };
  B_Sair->OnClick = [this](TObject* sender) { B_SairClick(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TF_Print_Form5::FormCreate(TObject* /*Sender*/) {
  ProcessMessages();
  GuardaBotoesImpressao{*this, BotaoClicado, EventoVisualizaFilho, EventoImprimeFilho}.Protege(B_Visualiza, B_Imprime);
}

// Leaves the enabled state of the buttons alone, where TF_Print_Form sets it from the print
// permission.
void TF_Print_Form5::FormShow(TObject* /*Sender*/) {}

void TF_Print_Form5::B_VisualizaClick(TObject* /*Sender*/) {}

void TF_Print_Form5::B_ImprimeClick(TObject* /*Sender*/) {}

void TF_Print_Form5::B_ConfiguraClick(TObject* /*Sender*/) { PrintDialog1->Execute(); }

void TF_Print_Form5::B_SairClick(TObject* /*Sender*/) { Close(); }

// Closes directly rather than through B_SairClick, so a descendant's override of that method does
// not run here.
void TF_Print_Form5::ToolButton6Click(TObject* /*Sender*/) { Close(); }

void TF_Print_Form5::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::B, Key); }

void TF_Print_Form5::Preview(TObject* /*Sender*/, print::Report& Report) {
  Owned<TF_Preview> preview = CreateForm<TF_Preview>();
  // Published before Execute, so that code running while the window is shown can reach it. Both
  // ways out clear the pointer before `preview` goes out of scope and releases the form, so it is
  // not left pointing at a destroyed window.
  F_Preview = preview.get();
  try {
    preview->Execute(Report);
  } catch (...) {
    F_Preview = nullptr;
    throw;
  }
  F_Preview = nullptr;
}

void TF_Print_Form5::exportar_relatorio(data::DataSet& Q_Registro, print::Report& ppRelatorio,
                                        int NumeroTotalColunas) {
  Owned<TF_RelatorioExportar> dialogo = CreateForm<TF_RelatorioExportar>();
  F_RelatorioExportar = dialogo.get();
  // Filled in before ShowModal, because the dialog reads these when the user saves. It keeps plain
  // pointers to the caller's objects, which is enough as this method does not return until the
  // dialog has closed.
  dialogo->Q_Registro = &Q_Registro;
  dialogo->ppRelatorio = &ppRelatorio;
  dialogo->NumeroTotalColunas = NumeroTotalColunas;
  try {
    dialogo->ShowModal();
  } catch (...) {
    F_RelatorioExportar = nullptr;
    throw;
  }
  F_RelatorioExportar = nullptr;
}

}  // namespace korva

/*
 * Builds a read-only grid of an invoice's open divergences and a prompt for the text that settles
 * them. The list's constructor only sets the query text; rows appear once :SEQUENCIAL_NOTA_ENTRADA
 * is bound and Q_Compra is opened. The prompt reports through ModalResult, and its text stays in
 * Memo1 for the caller to read.
 */
#include "purchasing/inbound/f_consulta_divergencia.h"

#include "platform/ui/standard_controls.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "frame/forms/toolbar_strip.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::purchasing {

TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;

namespace {

constexpr int kLargura = 895;
constexpr int kAltura = 360;
constexpr int kLarguraTipo = 60;
constexpr int kLarguraJustificativa = 397;
constexpr int kMaximoJustificativa = 250;
// In hex 0x6A240A, which as 0x00BBGGRR is blue 6A, green 24, red 0A: a dark blue.
constexpr TColor kAzulSelecao = static_cast<TColor>(6956042);

// A divergence drops out once its SITUACAO is 'R' or a NOTA_ENTRADA_OCORR_ITEM row refers to it. A
// null SITUACAO does not satisfy the <> test either, so such a row is not listed. The aliases and
// field names here must match the grid's columns and the drawing handler.
inline constexpr const char* kSqlDivergenciasAbertas = R"(SELECT D.DESCRICAO OCORRENCIA,
       D.VALOR_A,
       D.VALOR_B,
       D.TIPO
  FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.SITUACAO <> 'R'
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_OCORR_ITEM O
                    WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)";

}  // namespace

KORVA_REGISTER_FORM(TF_Consulta_Divergencia_Detalhe_Novo);

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Detalhes Divergências";
  Width = kLargura;
  Height = kAltura;
  Q_Compra.Name = "Q_Compra";
  Q_Compra.SQL.SetText(kSqlDivergenciasAbertas);
  DS_Compra.SetDataSet(&Q_Compra);
  view_Divergencia = Add<TGridView>("view_Divergencia");
  view_Divergencia->SetDataSource(&DS_Compra);
  view_Divergencia->Editable = false;
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"TIPO", "Tipo"}, {"OCORRENCIA", "Ocorrência"}, {"VALOR_A", "Valor A"}, {"VALOR_B", "Valor B"}};
  // Each column is named after the grid plus its field, as in view_DivergenciaTIPO.
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_Divergencia") + coluna.campo, view_Divergencia);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
    // Wrapped in std::string to compare the characters; two plain char pointers would compare
    // addresses. The other columns keep their default width.
    if (std::string(coluna.campo) == "TIPO") column->Width = kLarguraTipo;
  }
  view_Divergencia->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    view_DivergenciaCustomDrawCell(sender, cell, style);
  };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  if (view_Divergencia->CanFocus()) view_Divergencia->SetFocus();
}

// Selection is tested first and returns, so a selected obligatory row shows white text, not red.
// For other cells the type is read from the record being drawn, not from the current one, and only
// "O" gives red.
void TF_Consulta_Divergencia_Detalhe_Novo::view_DivergenciaCustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                                        TCellStyle& Style) {
  if (Cell.Selected || Cell.Focused) {
    Style.Color = kAzulSelecao;
    Style.Font.Color = clWhite;
    return;
  }
  Style.Font.Color = VarToStr(Sender->RecordValue(Cell.RecordIndex, "TIPO")) == "O" ? clRed : clBlack;
}

KORVA_REGISTER_FORM(TF_Consulta_Divergencia_Baixar);

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* owner) : TFilter(owner) {
  Caption = "Informe uma Justificativa...";
  Width = kLarguraJustificativa;
  Add<TLabel>("lblJustificativa")->Caption = "Justificativa";
  Memo1 = Add<TMemo>("Memo1");
  Memo1->MaxLength = kMaximoJustificativa;
  Memo1->TabStop = true;
  PopupCancela = Add<TPopupMenu>("PopupCancela");
  // The hidden item carries the Esc shortcut and ends in the same handler as B_Cancela.
  Cancela1 = AddMenuItem(*this, "Cancela1", PopupCancela, "&Cancela", "Esc");
  Cancela1->Visible = false;
  Cancela1->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
  PopupMenu = PopupCancela;
  B_OK->OnClick = [this](TObject* sender) { B_OKClick(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
}

// On an empty text ModalResult is left alone, so the dialog stays open with the focus back in the
// memo.
void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject* /*Sender*/) {
  if (Memo1->Text().empty()) {
    MessageDlg("Justificativa inválida !", mtError, {mbOK});
    if (Memo1->CanFocus()) Memo1->SetFocus();
    return;
  }
  ModalResult = mrOk;
}

// Cancels without looking at the memo, so text already typed does not hold the dialog open.
void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

}  // namespace korva::purchasing

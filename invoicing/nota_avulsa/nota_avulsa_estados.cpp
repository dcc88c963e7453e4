// The manual-invoice list's states: the captions and colours of the state boxes, what each stored
// state lets the user do with the current note, and the colour of each row.
#include "invoicing/nota_avulsa/f_nota_avulsa.h"

namespace korva::invoicing {

// Ties a note's state to what the list shows and allows. A server procedure supplies the caption
// and colour of each state box, and those boxes then serve as the colour table for the grid rows,
// so the legends must be read before rows are painted. Buttons go by SITUACAO and row colours by
// SITUACAO_NOTA, whose letters differ: "I" captions CkbDivergentes in the first and takes the
// colour of CkbEmitidas in the second.
void TF_Nota_Avulsa::LeLegendasEstados() {
  const std::pair<TCheckBox*, const char*> caixas[] = {{CkbAbertas, "D"},   {CkbDivergentes, "I"},
                                                       {CkbEmEmissao, "E"}, {CkbEmitidas, "A"},
                                                       {CkbCanceladas, "C"}, {CkbDenegadas, "R"}};
  for (const auto& [caixa, codigo] : caixas) {
    // SITUACAO carries the code in and the caption out, so it has to be set again on each pass.
    SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").SetAsString(codigo);
    SP_DESCRICAO_SITUACAO_TELAS.ParamByName("COR_LABEL").SetValue(Variant::Null());
    SP_DESCRICAO_SITUACAO_TELAS.ExecProc();
    caixa->Caption = SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").AsString();
    caixa->Font.Color = StringToColor(SP_DESCRICAO_SITUACAO_TELAS.ParamByName("COR_LABEL").AsString());
  }
}

// A note in state "I" can be changed, but deleted only when NOTA_MANUAL is 1. NO_Delete vetoes
// deletion in whatever state.
void TF_Nota_Avulsa::AplicaEstadoBotoes() {
  // An empty list has no note to change or delete.
  const bool temNota = Q_Nota_Saida.Active() && !Q_Nota_Saida.IsEmpty();
  const std::string situacao = temNota ? Q_Nota_Saida.FieldByName("SITUACAO").AsString() : std::string();
  bool altera = temNota;
  bool exclui = temNota;
  if (situacao == "C" || situacao == "R") {
    altera = false;
    exclui = false;
  } else if (situacao == "I") {
    exclui = Q_Nota_Saida.FieldByName("NOTA_MANUAL").AsInteger() == 1;
  }
  B_Altera->Enabled = altera;
  Altera1->Enabled = altera;
  B_Exclui->Enabled = exclui && !NO_Delete;
  Exclui1->Enabled = B_Exclui->Enabled;
}

// A code not listed here, an empty one included, takes the colour of CkbCanceladas.
TColor TF_Nota_Avulsa::CorDoEstado(const std::string& situacaoNota) const {
  if (situacaoNota == "I") return CkbEmitidas->Font.Color;
  if (situacaoNota == "P") return CkbAbertas->Font.Color;
  if (situacaoNota == "D") return CkbDivergentes->Font.Color;
  if (situacaoNota == "G") return CkbEmEmissao->Font.Color;
  if (situacaoNota == "R") return CkbDenegadas->Font.Color;
  return CkbCanceladas->Font.Color;
}

void TF_Nota_Avulsa::DBGrid1DrawColumnCell(TObject* /*Sender*/, const TRect& Rect, int DataCol, TColumn* Column,
                                           TGridDrawState State) {
  // The font colour must be set before the default drawing, which uses it. Without focus a
  // selected row keeps its state colour.
  if (State.Contains(gdSelected) && DBGrid1->Focused())
    DBGrid1->Canvas.Font.Color = clWhite;
  else
    DBGrid1->Canvas.Font.Color = CorDoEstado(Q_Nota_Saida.FieldByName("SITUACAO_NOTA").AsString());
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

}  // namespace korva::invoicing

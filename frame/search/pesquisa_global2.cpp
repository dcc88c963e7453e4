#include "frame/search/pesquisa_global2.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

KORVA_REGISTER_FORM(TF_PesquisaGlobal2);

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* owner)
    : WrappedSearchDialog(owner, {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) {
  B_Pesquisa = Add<TButton>("B_Pesquisa", Panel1);
  B_Pesquisa->Caption = "&Pesquisar";
  B_Pesquisa->OnClick = [this](TObject* sender) { B_PesquisaClick(sender); };
  DBGrid1->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { DBGrid1KeyDown(sender, key, shift); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style) {
  Prepare(SQL, DefaultField, DefaultOperator, Style, "");
  return Choose(ResultField);
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, const ValoresPesquisa& Valores, int ResultField,
                                 int DefaultField, int DefaultOperator, pgStyle Style) {
  Prepare(SQL, DefaultField, DefaultOperator, Style, "", Valores);
  return Choose(ResultField);
}

void TF_PesquisaGlobal2::FormShow(TObject* /*Sender*/) {
  if (Word_Search->CanFocus()) SetActiveControl(Word_Search);
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject* /*Sender*/) { Search(); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN) ClickHandler(B_OK);
}

}  // namespace korva

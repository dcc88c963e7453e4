#include "frame/search/pesquisa_global.h"

#include "frame/filters/filter_values.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

KORVA_REGISTER_FORM(TF_PesquisaGlobal);

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* owner) : SearchDialogFrame(owner) {
  Add<TLabel>("lblConteudo", Panel1)->Caption = "Conteúdo";
  Word_Search = Add<TEdit>("Word_Search", Panel1);
  B_Pesquisa = Add<TButton>("B_Pesquisa", Panel1);
  B_Pesquisa->Caption = "&Pesquisar";
  Label1 = Add<TLabel>("Label1", Panel1);
  Label1->Caption = "Modo de Pesquisa:";
  RadioButton1 = Add<TRadioButton>("RadioButton1", Panel1);
  RadioButton1->Caption = "Conteúdo";
  RadioButton2 = Add<TRadioButton>("RadioButton2", Panel1);
  RadioButton2->Caption = "Iniciado por";
  RadioButton3 = Add<TRadioButton>("RadioButton3", Panel1);
  RadioButton3->Caption = "Finalizado por";
  RadioButton1->SetChecked(true);
  Pesquisar2 = AddMenuItem(*this, "Pesquisar2", PopupMenu2, "&Localizar");
  BindPanelMenuItem(Pesquisar2);

  B_Pesquisa->OnClick = [this](TObject* sender) { B_PesquisaClick(sender); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { OrdenaGridTitulo(DBGrid1, column); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_PesquisaGlobal::Search() {
  // The text typed is the text searched: its wildcards are escaped for the statement's
  // "LIKE :WordSearch ESCAPE '\'".
  const std::string texto = TextoLiteralLike(AnsiUpperCase(Trim(Word_Search->Text())));
  std::string padrao = "%" + texto + "%";
  if (RadioButton2->Checked()) padrao = texto + "%";
  if (RadioButton3->Checked()) padrao = "%" + texto;
  Query.Close();
  Query.ParamByName("WordSearch").SetAsString(padrao);
  Query.Open();
}

void TF_PesquisaGlobal::FormShow(TObject* /*Sender*/) {
  Pesquisar1->Enabled = WordSearch;
  Word_Search->SetText("");
  Panel1->Visible = WordSearch;
  if (WordSearch) {
    SetActiveControl(Word_Search);
    Search();
  } else {
    Query.Close();
    Query.Open();
  }
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject* /*Sender*/) { Search(); }

Variant TF_PesquisaGlobal::Open() {
  Variant resultado = Variant::Null();
  try {
    if (ShowModal() == mrOk) {
      Results.clear();
      for (int i = 0; i < Query.FieldCount(); ++i) Results.push_back(Query.Fields(i).Value());
      resultado = Query.Fields(ResultField - 1).Value();
    }
  } catch (...) {
    Query.Close();
    throw;
  }
  Query.Close();
  return resultado;
}

Variant TF_PesquisaGlobal::GetResults(int index) const {
  if (index < 1 || index > static_cast<int>(Results.size())) return Variant::Null();
  return Results[static_cast<size_t>(index - 1)];
}

}  // namespace korva

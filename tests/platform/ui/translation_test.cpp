/*
 * Switches a live form between languages and reads back its captions, hint and radio items. The
 * form takes most of its controls from TF_Entrada and registers its texts with its own translator,
 * which holds the link to the dispatcher. The test changes the language only on the dispatcher.
 */
#include <gtest/gtest.h>

#include "platform/i18n/translator.h"
#include "test_forms.h"

namespace korva::test {
namespace {

// A translating form: its translator holds the texts of its toolbar, menu and radio group.
class TF_Traduzida : public TF_Entrada {
  KORVA_COMPONENT(TF_Traduzida, TF_Entrada)

 public:
  TF_Traduzida(TComponent* owner, TsiLangDispatcher& dispatcher)
      : TF_Entrada(owner), siLang_F_Traduzida("siLang_F_Traduzida", this, &dispatcher) {
    RG_Tipo = Add<TRadioGroup>("RG_Tipo", Panel1);
    // Texts go in the order Portuguese, Spanish, English, so with Spanish active B_Sair shows the
    // second, "&Salir".
    siLang_F_Traduzida.AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
    siLang_F_Traduzida.AddHint("B_Sair", {"Fechar a tela", "Cerrar la pantalla", "Close the screen"});
    siLang_F_Traduzida.AddCaption("Sair1", {"&Sair", "&Salir", "E&xit"});
    siLang_F_Traduzida.AddCaption("", {"Entrada", "Entrada", "Entry"});
    siLang_F_Traduzida.AddItems("RG_Tipo", {{"Física", "Jurídica"}, {"Física", "Jurídica"}, {"Person", "Company"}});
    siLang_F_Traduzida.AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
  }
  TRadioGroup* RG_Tipo;
  TsiLang siLang_F_Traduzida;
};

TEST(Translation, FormSwitchesCaptionsHintsAndItemsWithTheDispatcher) {
  // Declared before the form so that it is destroyed after it: the form's translator is given its
  // address.
  TsiLangDispatcher dispatcher;
  dispatcher.SetActiveLanguage(kLanguageSpanish);
  auto form = CreateForm<TF_Traduzida>(dispatcher);  // created: shows the active language
  EXPECT_EQ(form->B_Sair->Caption, "&Salir");
  EXPECT_EQ(form->B_Sair->Hint, "Cerrar la pantalla");
  EXPECT_EQ(form->Sair1->Caption, "&Salir");
  // Index 1 is "Jurídica" here; the switch to English must replace the item's text yet keep it
  // chosen.
  form->RG_Tipo->SetItemIndex(1);

  dispatcher.SetActiveLanguage(kLanguageEnglish);
  EXPECT_EQ(form->B_Sair->Caption, "E&xit");
  EXPECT_EQ(form->B_Sair->Hint, "Close the screen");
  EXPECT_EQ(form->Caption, "Entry");
  EXPECT_EQ(form->RG_Tipo->Items[1], "Company");
  EXPECT_EQ(form->RG_Tipo->ItemIndex(), 1);  // the choice survives the switch
  EXPECT_EQ(form->siLang_F_Traduzida.GetText("IDS_0"), "Do you delete record?");

  dispatcher.SetActiveLanguage(kLanguagePortuguese);
  EXPECT_EQ(form->B_Sair->Caption, "&Sair");
  EXPECT_EQ(form->Caption, "Entrada");
}

}  // namespace
}  // namespace korva::test

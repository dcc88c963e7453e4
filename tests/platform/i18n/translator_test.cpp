#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/i18n/translator.h"

namespace korva::test {
namespace {

// A form stand-in: texts by component and property.
class FakeForm : public TranslationTarget {
 public:
  std::map<std::pair<std::string, std::string>, std::string> texts;
  bool SetTranslatedText(const std::string& component, const std::string& property, const std::string& text) override {
    if (component == "Ausente") return false;
    texts[{component, property}] = text;
    return true;
  }
  std::string Text(const std::string& component, const std::string& property) { return texts[{component, property}]; }
};

TEST(Translator, FollowsTheDispatcherAmongTheThreeLanguages) {
  TsiLangDispatcher dispatcher;
  EXPECT_EQ(dispatcher.LangNames(), (std::vector<std::string>{"Portuguese", "Spanish", "English"}));
  FakeForm form;
  TsiLang lang("siLang_F_EntryGrid5", &form, &dispatcher);
  lang.AddCaption("B_Novo", {"&Novo", "&Nuevo", "&New"});
  lang.AddHint("B_Sair", {"Fechar a janela", "Cerrar la ventana", "Close the window"});
  lang.AddItems("RG_Tipo", {{"Física", "Jurídica"}, {"Física", "Jurídica"}, {"Person", "Company"}});
  lang.AddString("IDS_0", {"Listagem ", "Listado", "Report"});
  lang.AddCaption("Ausente", {"a", "b", "c"});

  form.TranslateAll();  // the form was created
  EXPECT_EQ(form.Text("B_Novo", "Caption"), "&Novo");
  EXPECT_EQ(lang.GetText("IDS_0"), "Listagem ");

  struct Case {
    int language;
    const char* caption;
    const char* hint;
    const char* items;
    const char* ids0;
  } cases[] = {{2, "&Nuevo", "Cerrar la ventana", "Física\nJurídica", "Listado"},
               {3, "&New", "Close the window", "Person\nCompany", "Report"},
               {1, "&Novo", "Fechar a janela", "Física\nJurídica", "Listagem "}};
  for (const Case& c : cases) {
    dispatcher.SetActiveLanguage(c.language);
    EXPECT_EQ(lang.ActiveLanguage(), c.language);
    EXPECT_EQ(form.Text("B_Novo", "Caption"), c.caption) << c.language;
    EXPECT_EQ(form.Text("B_Sair", "Hint"), c.hint) << c.language;
    EXPECT_EQ(form.Text("RG_Tipo", "Items"), c.items) << c.language;
    EXPECT_EQ(lang.GetText("ids_0"), c.ids0) << c.language;
  }
}

TEST(Translator, MissingLanguageFallsBackToTheFirstAndUnknownIdsAreEmpty) {
  TsiLangDispatcher dispatcher;
  FakeForm form;
  TsiLang lang("siLang", &form, &dispatcher);
  lang.AddCaption("B_X", {"Só português"});
  lang.AddString("IDS_1", {"Deseja gravar?", "Desea grabar?"});
  dispatcher.SetActiveLanguage(3);
  EXPECT_EQ(form.Text("B_X", "Caption"), "Só português");
  EXPECT_EQ(lang.GetText("IDS_1"), "Deseja gravar?");
  EXPECT_EQ(lang.GetText("IDS_9"), "");
  EXPECT_EQ(lang.GetTextOrDefault("IDS_9", "padrão"), "padrão");
}

TEST(Translator, TranslatorCreatedAfterTheLanguageChangeStartsInIt) {
  TsiLangDispatcher dispatcher;
  dispatcher.SetActiveLanguage(2);
  FakeForm form;
  TsiLang lang("siLang", &form, &dispatcher);
  lang.AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
  form.TranslateAll();
  EXPECT_EQ(form.Text("B_Sair", "Caption"), "&Salir");
}

TEST(Translator, DestroyedTranslatorOrDispatcherIsForgotten) {
  auto dispatcher = std::make_unique<TsiLangDispatcher>();
  FakeForm form;
  {
    TsiLang lang("siLang", &form, dispatcher.get());
    lang.AddCaption("B", {"a", "b", "c"});
  }
  dispatcher->SetActiveLanguage(2);  // no translator left: nothing happens
  EXPECT_TRUE(form.texts.empty());
  TsiLang lang("siLang", &form, dispatcher.get());
  dispatcher.reset();
  EXPECT_EQ(lang.Dispatcher(), nullptr);
}

}  // namespace
}  // namespace korva::test

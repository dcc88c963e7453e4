#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/forms/enter_key.h"
#include "frame/forms/global_form.h"
#include "frame/forms/global_form5.h"
#include "frame/forms/global_form7.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// An edit, a memo, a three-column grid over two rows and a last edit, in that tab order.
struct Controls {
  explicit Controls(TForm& form) {
    table.AddField("CODIGO", data::ftInteger);
    table.AddField("NOME", data::ftString, 40);
    table.AddField("CIDADE", data::ftString, 40);
    table.CreateDataSet();
    table.AppendRecord({1, "Ana", "Lages"});
    table.AppendRecord({2, "Bia", "Tubarão"});
    table.First();
    source.SetDataSet(&table);
    E1 = form.Add<TEdit>("E1");
    M1 = form.Add<TMemo>("M1");
    G1 = form.Add<TDBGrid>("G1");
    G1->SetDataSource(&source);
    G1->AddColumn("CODIGO");
    G1->AddColumn("NOME");
    G1->AddColumn("CIDADE");
    E2 = form.Add<TEdit>("E2");
  }
  data::MemoryDataSet table;
  data::DataSource source;
  TEdit* E1;
  TMemo* M1;
  TDBGrid* G1;
  TEdit* E2;
};

enum class Focus { Edit, Memo, GridMiddle, GridLast };

struct EnterCase {
  const char* base;
  Focus focus;
  // Expected afterwards.
  const char* activeControl;
  int memoLines;
  int gridColumn;
};

template <class F>
void RunEnterCase(const EnterCase& c) {
  auto form = CreateForm<F>();
  Controls controls(*form);
  form->Show();
  controls.M1->Lines.Add("linha");
  controls.table.Last();
  switch (c.focus) {
    case Focus::Edit: form->SetActiveControl(controls.E1); break;
    case Focus::Memo: form->SetActiveControl(controls.M1); break;
    case Focus::GridMiddle:
      form->SetActiveControl(controls.G1);
      controls.G1->SetSelectedIndex(1);
      break;
    case Focus::GridLast:
      form->SetActiveControl(controls.G1);
      controls.G1->SetSelectedIndex(2);
      break;
  }
  form->PressKey(VK_RETURN);
  ASSERT_NE(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->ActiveControl()->Name(), c.activeControl);
  EXPECT_EQ(controls.M1->Lines.Count(), c.memoLines);
  EXPECT_EQ(controls.G1->SelectedIndex(), c.gridColumn);
  EXPECT_EQ(controls.table.RecNo(), 2) << "Enter never changes the grid's row";
}

TEST(EnterKeyTest, EachBaseAppliesItsRule) {
  const EnterCase cases[] = {
      // base                focus              active  memo grid column
      {"TF_Single_Form", Focus::Edit, "M1", 1, 0},
      {"TF_Single_Form", Focus::Memo, "G1", 1, 0},
      {"TF_Single_Form", Focus::GridMiddle, "G1", 1, 2},
      {"TF_Single_Form", Focus::GridLast, "G1", 1, 0},
      {"TF_Single_Form5", Focus::Edit, "M1", 1, 0},
      {"TF_Single_Form5", Focus::Memo, "M1", 2, 0},
      {"TF_Single_Form5", Focus::GridLast, "G1", 1, 0},
      {"TCF_Global_Form7", Focus::Memo, "G1", 1, 0},
      {"TCF_Global_Form7", Focus::GridLast, "G1", 1, 0},
      {"TCF_Global_Form7", Focus::GridMiddle, "G1", 1, 2},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " focus " + std::to_string(static_cast<int>(c.focus)));
    const std::string base = c.base;
    if (base == "TF_Single_Form") RunEnterCase<TF_Single_Form>(c);
    if (base == "TF_Single_Form5") RunEnterCase<TF_Single_Form5>(c);
    if (base == "TCF_Global_Form7") RunEnterCase<TCF_Global_Form7>(c);
  }
}

// A plain form applying a given rule, for the rules of the bases built elsewhere.
class RuleForm : public TForm {
  KORVA_COMPONENT(RuleForm, TForm)

 public:
  RuleForm(TComponent* owner, RegraEnter regra) : TForm(owner) {
    KeyPreview = true;
    OnKeyPress = [this, regra](TObject*, char& key) { NavegaComEnter(*this, regra, key); };
  }
};

TEST(EnterKeyTest, RuleDMovesOnEvenFromGridAndMemo) {
  auto form = CreateForm<RuleForm>(RegraEnter::D);
  Controls controls(*form);
  form->Show();
  form->SetActiveControl(controls.G1);
  form->PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), controls.E2);
  EXPECT_EQ(controls.G1->SelectedIndex(), 0);
  form->SetActiveControl(controls.M1);
  form->PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), controls.G1);
  EXPECT_EQ(controls.M1->Lines.Count(), 0);
}

TEST(EnterKeyTest, RuleCIgnoresAFocusThatCannotMove) {
  auto form = CreateForm<RuleForm>(RegraEnter::C);
  Controls controls(*form);
  form->Show();
  form->SetActiveControl(controls.E1);
  controls.E1->OnExit = [](TObject*) { throw Exception("valor inválido"); };
  test::ExceptionRecorder errors;
  form->PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), controls.E1);
  EXPECT_TRUE(errors.messages.empty());

  // Without a focused control nothing happens (rule A would focus the first control).
  controls.E1->OnExit = nullptr;
  form->SetActiveControl(nullptr);
  char key = 13;
  NavegaComEnter(*form, RegraEnter::C, key);
  EXPECT_EQ(key, 13);
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST(EnterKeyTest, OtherKeysPassUnchanged) {
  auto form = CreateForm<TF_Single_Form5>();
  Controls controls(*form);
  form->Show();
  form->SetActiveControl(controls.E1);
  form->PressKey('A', {ssShift});
  EXPECT_EQ(controls.E1->Text(), "A");
  EXPECT_EQ(form->ActiveControl(), controls.E1);
}

// A descendant that asks before leaving, as screens do.
template <class Base>
class AskingForm : public Base {
 public:
  using Base::Base;
  int asked = 0;
  void B_SairClick(TObject* Sender) override {
    ++asked;
    Base::B_SairClick(Sender);
  }
};

class AskingForm1 : public AskingForm<TF_Single_Form> {
  KORVA_COMPONENT(AskingForm1, TF_Single_Form)
 public:
  using AskingForm<TF_Single_Form>::AskingForm;
};
class AskingForm5 : public AskingForm<TF_Single_Form5> {
  KORVA_COMPONENT(AskingForm5, TF_Single_Form5)
 public:
  using AskingForm<TF_Single_Form5>::AskingForm;
};

template <class F>
void ExpectEscReachesReplacement() {
  test::TestDriver driver;
  auto form = CreateForm<F>();
  driver.OnShowModal<F>([](F& f) { f.PressKey(VK_ESCAPE); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(form->asked, 1);
}

TEST(SingleFormTest, EscRunsTheReplacedExitClick) {
  ExpectEscReachesReplacement<AskingForm1>();
  ExpectEscReachesReplacement<AskingForm5>();
}

TEST(SingleFormTest, EscRunsAReassignedExitHandler) {
  auto form = CreateForm<TF_Single_Form5>();
  int clicks = 0;
  form->B_Sair->OnClick = [&clicks](TObject*) { ++clicks; };
  form->Show();
  form->PressKey(VK_ESCAPE);
  EXPECT_EQ(clicks, 1);
}

TEST(SingleFormTest, TextsOfTheTwoGenerations) {
  auto old = CreateForm<TF_Single_Form>();
  EXPECT_EQ(old->Caption, "<Inserir um Título>");
  EXPECT_EQ(old->B_Sair->Caption, "&Sair");
  EXPECT_EQ(old->B_Sair->Hint, "Cerra la pantalla");
  EXPECT_EQ(old->Sair1->Caption, "&Salir");
  auto current = CreateForm<TF_Single_Form5>();
  EXPECT_EQ(current->B_Sair->Hint, "Fechar a tela");
  EXPECT_EQ(current->Sair1->Caption, "&Sair");
  EXPECT_EQ(current->Sair1->ShortCut, TextToShortCut("Esc"));
  auto consult = CreateForm<TF_Consult_Form>();
  EXPECT_FALSE(consult->b_legenda->Visible);
  EXPECT_TRUE(consult->b_detalhe->Visible);
}

TEST(ConsultForm5Test, LocalizaTakesTheFocusAwaySoTheEditPosts) {
  auto form = CreateForm<TF_Consult_Form5>();
  TEdit* edit = form->Add<TEdit>("E_Busca");
  bool exited = false;
  edit->OnExit = [&exited](TObject*) { exited = true; };
  form->Show();
  form->SetActiveControl(edit);
  form->B_Localiza->Click();
  EXPECT_TRUE(exited);
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

// Three fields; CIDADE hidden from the provider.
struct FlagTable {
  FlagTable() {
    table.AddField("CODIGO", data::ftInteger);
    table.AddField("NOME", data::ftString, 40);
    table.AddField("CIDADE", data::ftString, 40);
    table.CreateDataSet();
    table.FieldByName("CIDADE").Flags |= data::pfHidden;
  }
  data::ProviderFlags Flags(const char* name) { return table.FieldByName(name).Flags; }
  data::MemoryDataSet table;
};

TEST(GlobalForm7Test, SetFlagKey) {
  using namespace data;
  const ProviderFlags key = pfInUpdate | pfInWhere | pfInKey;
  struct Case {
    std::vector<std::string> keys;
    ProviderFlags codigo, nome, cidade;
  } cases[] = {
      {{"CODIGO"}, key, pfInUpdate, pfInUpdate | pfHidden},
      {{"CIDADE"}, pfInUpdate, pfInUpdate, key},
      {{"CODIGO", "NOME"}, key, key, pfInUpdate | pfHidden},
      {{}, pfInUpdate | pfInWhere, pfInUpdate | pfInWhere, pfInUpdate | pfInWhere | pfHidden},
      {{"codigo"}, pfInUpdate, pfInUpdate, pfInUpdate | pfHidden},
  };
  auto form = CreateForm<TCF_Global_Form7>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    FlagTable t;
    form->SetFlagKey(t.table, c.keys);
    EXPECT_EQ(t.Flags("CODIGO"), c.codigo);
    EXPECT_EQ(t.Flags("NOME"), c.nome);
    EXPECT_EQ(t.Flags("CIDADE"), c.cidade);
  }
}

TEST(GlobalForm7Test, SetFlagField) {
  auto form = CreateForm<TCF_Global_Form7>();
  FlagTable t;
  t.table.FieldByName("NOME").Required = true;
  form->SetFlagField(t.table, {"NOME", "CIDADE"}, data::pfInUpdate);
  EXPECT_EQ(t.Flags("NOME"), data::pfInUpdate);
  EXPECT_EQ(t.Flags("CIDADE"), data::pfInUpdate);
  EXPECT_FALSE(t.table.FieldByName("NOME").Required);
  EXPECT_EQ(t.Flags("CODIGO"), data::pfInUpdate | data::pfInWhere);
  EXPECT_THROW(form->SetFlagField(t.table, {"NAO_EXISTE"}, data::pfInUpdate), EDatabaseError);
}

TEST(DetailGrid7Test, NovoRunsTheShowHandlerAgainWhenThereIsOne) {
  auto form = CreateForm<TCF_DetailGrid7>();
  form->Show();
  form->B_Novo->Click();  // no show handler: nothing happens

  int shows = 0;
  int saves = 0;
  form->OnShow = [&shows](TObject*) { ++shows; };
  form->B_Grava->OnClick = [&saves](TObject*) { ++saves; };
  form->B_Novo->Click();
  form->PressKey(VK_INSERT);
  form->PressKey('S', {ssCtrl});
  form->PressKey(VK_F4, {ssCtrl});  // "&Sair" of the menu has no handler
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(form->Visible);
}

}  // namespace
}  // namespace korva

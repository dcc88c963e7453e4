/*
 * Checks how components are owned, named, classified and nested, on forms built by CreateForm. Add
 * creates a component owned by the form and keeps it in creation order, which Components,
 * ComponentIndex and the class-name walk rely on. Parenthood is a separate relation, followed by
 * Parent and AllControls. The destruction test reports through a shared pointer that must be set
 * while its logged buttons are being destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"
#include "test_forms.h"

namespace korva::test {
namespace {

// Null except while a test has a log in place. The destructor below dereferences it unchecked, so
// a TLoggedButton may be destroyed only while this points at a live vector.
std::vector<std::string>* destroyedLog = nullptr;

class TLoggedButton : public TButton {
  KORVA_COMPONENT(TLoggedButton, TButton)

 public:
  using TButton::TButton;
  ~TLoggedButton() override { destroyedLog->push_back(Name()); }
};

TEST(Component, OwnedComponentsKeepCreationOrderAndAreFreedLastFirst) {
  std::vector<std::string> destroyed;
  destroyedLog = &destroyed;
  {
    auto form = CreateForm<TForm>();
    form->Add<TLoggedButton>("B1");
    form->Add<TLoggedButton>("B2");
    form->Add<TLoggedButton>("B3");
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(1)->Name(), "B2");
    EXPECT_EQ(form->Components(2)->ComponentIndex(), 2);
    form->Components(1)->Free();
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->ControlCount(), 2);
  }
  // B2 comes first because it was freed by hand. The form then frees what it still owns, last
  // created first, giving B3 and B1, and does not free B2 again.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"B2", "B3", "B1"}));
  destroyedLog = nullptr;
}

TEST(Component, FindComponentIgnoresCaseAndFindNamesTheMissingOne) {
  auto form = CreateForm<TF_Entrada>();
  EXPECT_EQ(form->FindComponent("e_nome"), form->E_Nome);
  EXPECT_EQ(form->FindComponent("Nada"), nullptr);
  EXPECT_EQ(form->Find<TEdit>("E_NOME"), form->E_Nome);
  try {
    form->Find<TButton>("E_Nome");  // wrong class
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_NE(std::string(e.what()).find("E_Nome (TButton) not found in TF_Entrada"), std::string::npos) << e.what();
  }
  EXPECT_THROW(form->Add<TEdit>("e_nome"), EComponentError);  // duplicate name
  // The eight controls listed in the depth-first walk plus PopupMenu3 and Sair1 make ten, so the
  // refused duplicate left nothing behind.
  EXPECT_EQ(form->ComponentCount(), 10);
}

TEST(Component, ClassNamesAndIsATests) {
  auto form = CreateForm<TF_Entrada>();
  EXPECT_EQ(form->ClassName(), "TF_Entrada");
  EXPECT_TRUE(form->InheritsFrom("TForm"));
  EXPECT_TRUE(form->M_Obs->InheritsFrom("TCustomMemo"));
  EXPECT_TRUE(form->M_Obs->InheritsFrom("TWinControl"));
  EXPECT_FALSE(form->E_Nome->InheritsFrom("TCustomMemo"));
  EXPECT_TRUE(form->B_Sair->ClassNameIs("TSpeedButton"));
  EXPECT_TRUE(form->Sair1->ClassNameIs("TMenuItem"));
  // The frame walks components by exact class name.
  std::vector<std::string> walked;
  for (TComponent* c : form->ComponentList()) {
    if (c->ClassNameIs("TSpeedButton") || c->ClassNameIs("TMenuItem")) walked.push_back(c->Name());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"B_Grava", "B_Sair", "Sair1"}));
}

TEST(Component, ParentsAndDepthFirstWalk) {
  auto form = CreateForm<TF_Entrada>();
  EXPECT_EQ(form->E_Nome->Parent(), form->Panel1);
  EXPECT_EQ(form->E_Nome->GetParentForm(), form.get());
  std::vector<std::string> names;
  for (TControl* c : form->AllControls()) names.push_back(c->Name());
  // Panel1 comes before its child E_Nome. PopupMenu3 and Sair1 are components but not controls, so
  // they do not appear.
  EXPECT_EQ(names, (std::vector<std::string>{"ToolBar1", "B_Grava", "B_Sair", "Panel1", "E_Codigo", "E_Nome", "M_Obs",
                                             "CB_Ativo"}));
  EXPECT_EQ(form->Sair1->GetParentComponent(), form->PopupMenu3);
  EXPECT_EQ(form->PopupMenu3->FindItem("sair1"), form->Sair1);
}

}  // namespace
}  // namespace korva::test

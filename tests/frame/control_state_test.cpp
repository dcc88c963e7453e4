// Switching regions between editable and read-only, tool-bar order and bringing a field into view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/control_state.h"
#include "frame/forms/habilita_controles.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva {
namespace {

class ControlStateTest : public ::testing::Test {
 protected:
  Owned<TForm> form = CreateForm<TForm>();
};

TEST_F(ControlStateTest, HabilitaControlesMakesEditsReadOnlyButKeepsThemEnabled) {
  auto* panel = form->Add<TPanel>("Panel1");
  auto* inner = form->Add<TPanel>("Panel2", panel);
  auto* edit = form->Add<TEdit>("E1", inner);
  auto* button = form->Add<TButton>("B1", panel);
  auto* memo = form->Add<TMemo>("M1", panel);
  auto* label = form->Add<TLabel>("L1", panel);

  HabilitaControles(*panel, false);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_TRUE(edit->Enabled);
  EXPECT_FALSE(button->Enabled);
  EXPECT_FALSE(memo->Enabled);
  EXPECT_TRUE(label->Enabled);
  EXPECT_TRUE(inner->Enabled);

  HabilitaControles(*panel, true);
  EXPECT_FALSE(edit->ReadOnly);
  EXPECT_TRUE(button->Enabled);
  EXPECT_TRUE(memo->Enabled);
}

// A grid given as the region is locked itself: a click on a row no longer moves its focus, and
// enabling it again lets the click through.
TEST_F(ControlStateTest, HabilitaControlesLocksAGridViewGivenAsTheRegion) {
  auto* grid = form->Add<TGridView>("Grid1");
  form->Add<TGridColumn>("Grid1Coluna", grid);
  grid->SetRecordCount(2);
  int mudancas = 0;
  grid->OnFocusedRecordChanged = [&](TGridView*, int, int) { ++mudancas; };

  HabilitaControles(*grid, false);
  EXPECT_FALSE(grid->Enabled);
  grid->ClickRow(1);
  EXPECT_EQ(mudancas, 0);

  HabilitaControles(*grid, true);
  EXPECT_TRUE(grid->Enabled);
  grid->ClickRow(1);
  EXPECT_EQ(mudancas, 1);
}

TEST_F(ControlStateTest, HabilitaControlesTagRestoresOnlyWhatItDisabled) {
  auto* panel = form->Add<TPanel>("Panel1");
  auto* inner = form->Add<TGroupBox>("Group1", panel);
  auto* ligado = form->Add<TButton>("B1", inner);
  auto* desligado = form->Add<TButton>("B2", panel);
  auto* check = form->Add<TCheckBox>("C1", panel);
  auto* edit = form->Add<TEdit>("E1", panel);
  desligado->Enabled = false;

  HabilitaControlesTag(*panel, false, 7);
  EXPECT_FALSE(ligado->Enabled);
  EXPECT_FALSE(check->Enabled);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_EQ(ligado->Tag, 7);
  EXPECT_EQ(edit->Tag, 7);
  EXPECT_EQ(desligado->Tag, 0);

  // Another tag restores nothing; the same tag restores what was found enabled.
  HabilitaControlesTag(*panel, true, 8);
  EXPECT_FALSE(ligado->Enabled);
  EXPECT_TRUE(edit->ReadOnly);
  HabilitaControlesTag(*panel, true, 7);
  EXPECT_TRUE(ligado->Enabled);
  EXPECT_TRUE(check->Enabled);
  EXPECT_FALSE(edit->ReadOnly);
  EXPECT_FALSE(desligado->Enabled);
}

TEST_F(ControlStateTest, ModoEdicaoControlesSkipsTheOnlyChildOfAContainer) {
  auto* panel = form->Add<TPanel>("Panel1");
  auto* sozinho = form->Add<TGroupBox>("Group1", panel);
  auto* unico = form->Add<TEdit>("E1", sozinho);
  auto* dupla = form->Add<TGroupBox>("Group2", panel);
  auto* primeiro = form->Add<TEdit>("E2", dupla);
  auto* segundo = form->Add<TDBEdit>("E3", dupla);
  auto* button = form->Add<TButton>("B1", panel);

  ModoEdicaoControles(*panel, 0);
  EXPECT_FALSE(unico->ReadOnly);
  EXPECT_TRUE(primeiro->ReadOnly);
  EXPECT_TRUE(segundo->ReadOnly);
  EXPECT_FALSE(primeiro->TabStop);
  EXPECT_EQ(primeiro->Color, clMenu);
  EXPECT_FALSE(button->Enabled);

  ModoEdicaoControles(*panel, 1);
  EXPECT_FALSE(primeiro->ReadOnly);
  EXPECT_TRUE(primeiro->TabStop);
  EXPECT_EQ(segundo->Color, clWhite);
  EXPECT_TRUE(button->Enabled);
}

TEST_F(ControlStateTest, ModoEdicaoCampoActsOnExactEntryClassesOnly) {
  auto* edit = form->Add<TEdit>("E1");
  auto* memo = form->Add<TMemo>("M1");
  auto* mask = form->Add<TMaskEdit>("ME1");
  edit->Enabled = false;
  edit->TabStop = true;

  ModoEdicaoCampo(*edit, false);
  ModoEdicaoCampo(*memo, false);
  AlteraModoCampo(*mask, false);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_FALSE(edit->Enabled);  // not-editable leaves Enabled alone
  EXPECT_FALSE(edit->TabStop);
  EXPECT_TRUE(memo->ReadOnly);
  EXPECT_TRUE(memo->TabStop);  // a long text stays reachable
  EXPECT_FALSE(mask->ReadOnly);
  EXPECT_NE(mask->Color, clMenu);

  ModoEdicaoCampo(*edit, true);
  EXPECT_TRUE(edit->Enabled);
  EXPECT_FALSE(edit->ReadOnly);
  EXPECT_TRUE(edit->TabStop);
  EXPECT_EQ(edit->Color, clWhite);
}

TEST_F(ControlStateTest, OrganizaToolBarOrdersByTagAndSkipsHiddenAndStrayControls) {
  struct Caso {
    std::vector<int> tags;
    std::vector<bool> visiveis;
    std::vector<int> lefts;  // expected; -1 = not moved (kept at 500)
  };
  const std::vector<Caso> casos = {
      {{0, 2, 1}, {true, true, true}, {0, 30, 10}},
      {{0, 2, 1}, {true, true, false}, {0, 10, 500}},
      {{0, 5, -1, 0}, {true, true, true, true}, {0, 500, 500, 500}},
  };
  for (const Caso& caso : casos) {
    auto bar = CreateForm<TForm>();
    auto* toolBar = bar->Add<TToolBar>("ToolBar1");
    std::vector<TToolButton*> botoes;
    for (size_t i = 0; i < caso.tags.size(); ++i) {
      auto* b = bar->Add<TToolButton>("TB" + std::to_string(i), toolBar);
      b->Tag = caso.tags[i];
      b->Visible = caso.visiveis[i];
      b->Width = caso.tags[i] == 1 ? 20 : 10;
      b->Left = 500;
      botoes.push_back(b);
    }
    OrganizaToolBar(*toolBar);
    for (size_t i = 0; i < botoes.size(); ++i)
      EXPECT_EQ(botoes[i]->Left, caso.lefts[i]) << "control " << i << " of case with " << caso.tags.size();
  }
}

TEST_F(ControlStateTest, FocaCampoActivatesNestedPagesThenFocusesTheEdit) {
  auto* externo = form->Add<TPageControl>("PC1");
  auto* ext1 = form->Add<TTabSheet>("Ext1", externo);
  auto* ext2 = form->Add<TTabSheet>("Ext2", externo);
  auto* interno = form->Add<TPageControl>("PC2", ext1);
  auto* int1 = form->Add<TTabSheet>("Int1", interno);
  auto* int2 = form->Add<TTabSheet>("Int2", interno);
  auto* edit = form->Add<TDBEdit>("DBE1", int2);
  externo->SetActivePage(ext2);
  interno->SetActivePage(int1);

  FocaCampo(*edit);
  EXPECT_EQ(externo->ActivePage(), ext1);
  EXPECT_EQ(interno->ActivePage(), int2);
  EXPECT_TRUE(edit->Focused());
}

}  // namespace
}  // namespace korva

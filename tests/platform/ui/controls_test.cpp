/*
 * Drives single controls on a bare form and checks what they store, show and announce. Calls that
 * act as the user, such as TypeText, SelectText and SelectPage, raise EScriptError when the
 * control does not allow the action; property setters act as the program and may go further.
 * Several tests use both on one control to pin which events fire. An error raised on leaving a
 * control reaches the ExceptionRecorder instead of coming out of SetFocus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

TEST(Types, ShortcutsAndColoursReadAndWriteAsTheOriginal) {
  struct Case {
    const char* text;
    TShortCut value;
  } cases[] = {{"Ins", VK_INSERT},         {"Ctrl+Del", scCtrl | VK_DELETE}, {"Alt+Enter", scAlt | VK_RETURN},
               {"F3", VK_F3},              {"Esc", VK_ESCAPE},               {"Ctrl+S", scCtrl | 'S'},
               {"Ctrl+F4", scCtrl | VK_F4}, {"Ctrl+Ins", scCtrl | VK_INSERT}, {"Alt+F4", scAlt | VK_F4}};
  // Each pair is checked in both directions, so the text in the table must be the exact spelling
  // ShortCutToText produces, not merely one that TextToShortCut accepts.
  for (const Case& c : cases) {
    EXPECT_EQ(TextToShortCut(c.text), c.value) << c.text;
    EXPECT_EQ(ShortCutToText(c.value), c.text);
  }
  EXPECT_THROW(TextToShortCut("Ctrl+Nada"), EConvertError);
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(StringToColor("clWindow"), clWindow);
  EXPECT_EQ(StringToColor("6956042"), 6956042);
  // A colour with no name is written as hexadecimal padded to eight digits: 6956042 is 6A240A.
  // Reading accepts decimal as well, so decimal text does not come back in the form it was given.
  EXPECT_EQ(ColorToString(6956042), "$006A240A");
  EXPECT_EQ(StringToColor("$006A240A"), 6956042);
  TFont font;
  font.Style = {fsBold};
  font.Style += fsStrikeOut;
  EXPECT_EQ(FontStyleText(font.Style), "bold strikeout");
}

TEST(MaskEdit, MasksAsTheScreensGiveThem) {
  // Typed text may hold the separators or leave them out: 01022024 and 01/02/2024 give the same
  // result. With 0102 the four year places stay blank, so the value is incomplete. In the mask
  // ending in ;0;_ the separators are left out of the text, so fourteen typed digits come back as
  // fourteen digits.
  struct Case {
    const char* mask;
    const char* typed;
    const char* text;
    bool complete;
  } cases[] = {
      {"99/99/0000", "01022024", "01/02/2024", true},
      {"99/99/0000", "01/02/2024", "01/02/2024", true},
      {"99/99/0000", "0102", "01/02/    ", false},
      {"lll 9a99", "abc1d23", "abc 1d23", true},
      {">LLL-0000", "abc1234", "ABC-1234", true},
      {"00.000.000/0000-00;0;_", "12345678000195", "12345678000195", true},
      {"(00) 0000-0000", "4733221100", "(47) 3322-1100", true},
  };
  for (const Case& c : cases) {
    EditMask mask(c.mask);
    std::string text = mask.Apply(c.typed);
    EXPECT_EQ(text, c.text) << c.mask << " " << c.typed;
    // Complete judges the text returned by Apply, blanks included, not the raw typing.
    EXPECT_EQ(mask.Complete(text), c.complete) << c.mask << " " << c.typed;
  }
}

TEST(MaskEdit, LeavingAnIncompleteValueRaises) {
  auto form = CreateForm<TForm>();
  auto* date = form->Add<TMaskEdit>("E_Data");
  auto* other = form->Add<TEdit>("E_Outro");
  date->SetEditMask("99/99/0000");
  date->SetFocus();
  ExceptionRecorder recorder;
  form->TypeText(date, "0102");
  // The move is refused: date keeps the focus and the recorder receives one message. SetFocus
  // itself returns normally, so a caller has to look at ActiveControl to learn that the focus
  // stayed.
  other->SetFocus();
  EXPECT_EQ(form->ActiveControl(), date);
  ASSERT_EQ(recorder.messages.size(), 1u);
  form->TypeText(date, "01022024");
  other->SetFocus();
  EXPECT_EQ(form->ActiveControl(), other);
}

TEST(Edits, ReadOnlyCaseAndLengthAndNumbers) {
  auto form = CreateForm<TForm>();
  auto* edit = form->Add<TEdit>("E_Nome");
  edit->CharCase = ecUpperCase;
  edit->MaxLength = 5;
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  form->TypeText(edit, "joão silva");
  // The limit of five counts characters: J, O, Ã, O and the space, although Ã takes two bytes in
  // UTF-8. The whole typing raises one OnChange, not one for each letter.
  EXPECT_EQ(edit->Text(), "JOÃO ");
  EXPECT_EQ(changes, 1);
  edit->ReadOnly = true;
  EXPECT_THROW(form->TypeText(edit, "x"), EScriptError);

  auto* value = form->Add<TCurrencyEdit>("E_Valor");
  form->TypeText(value, "1.234,5");
  EXPECT_DOUBLE_EQ(value->Value(), 1234.5);
  // The point groups thousands and the comma marks decimals. The typed 1.234,5 is parsed to 1234.5
  // and then shown again with two decimals.
  EXPECT_EQ(value->Text(), "1.234,50");
  EXPECT_THROW(form->TypeText(value, "abc"), EScriptError);

  auto* date = form->Add<TDateEdit>("E_Data");
  form->TypeText(date, "31/12/2023");
  EXPECT_DOUBLE_EQ(date->Date(), EncodeDate(2023, 12, 31));
  // A date of zero stands for no date and shows as empty text.
  date->SetDate(0);
  EXPECT_EQ(date->Text(), "");
}

TEST(Memo, LinesAreWrappedAtTheControlsWidth) {
  auto form = CreateForm<TForm>();
  auto* memo = form->Add<TMemo>("M_Obs");
  memo->WrapWidth = 10;
  memo->Lines.Add("uma observação longa demais");
  memo->Lines.Add("");
  memo->Lines.Add("abcdefghijklmno");
  // Width is counted in characters, so the ten of "observação" just fit. "uma observação" would
  // need 14 and breaks at the space; the 15-letter word has no space and is cut into 10 and 5. An
  // empty line keeps its place.
  EXPECT_EQ(memo->Lines.ToVector(),
            (std::vector<std::string>{"uma", "observação", "longa", "demais", "", "abcdefghij", "klmno"}));
  memo->WordWrap = false;
  // Wrapping changes how the lines are read, not what is kept: with it off, the three lines added
  // come back whole. In Text each of them ends with CR LF, the last one too.
  EXPECT_EQ(memo->Lines.Count(), 3);
  EXPECT_EQ(memo->Text(), "uma observação longa demais\r\n\r\nabcdefghijklmno\r\n");
}

TEST(RichEdit, LinesKeepColourAndStyle) {
  auto form = CreateForm<TForm>();
  auto* log = form->Add<TRichEdit>("Log");
  log->Lines.Add("início");
  // SelAttributes affects lines added from here on; the line already present keeps its default
  // colour. AddLine takes its own colour instead.
  log->SelAttributes.Color = clRed;
  log->SelAttributes.Style = {fsBold};
  log->Lines.Add("erro");
  log->AddLine("ok", clGreen);
  EXPECT_EQ(log->ParagraphAttributes(0).Color, clWindowText);
  EXPECT_EQ(log->ParagraphAttributes(1).Color, clRed);
  EXPECT_TRUE(log->ParagraphAttributes(1).Style.Contains(fsBold));
  EXPECT_EQ(log->ParagraphAttributes(2).Color, clGreen);
  log->Lines.Delete(0);
  EXPECT_EQ(log->ParagraphAttributes(0).Color, clRed);
}

TEST(Lists, ComboRadioAndListChoices) {
  auto form = CreateForm<TForm>();
  auto* combo = form->Add<TComboBox>("CB_Tipo");
  combo->Style = csDropDownList;
  combo->Items.SetText("Entrada\nSaída");
  combo->OnDrawItem = [](TObject*, int index, std::string& text) { text = std::to_string(index + 1) + " - " + text; };
  std::vector<std::string> events;
  combo->OnChange = [&](TObject*) { events.push_back("change"); };
  combo->SetItemIndex(0);  // a program write: no event
  EXPECT_TRUE(events.empty());
  combo->SelectText("Saída");
  EXPECT_EQ(events, std::vector<std::string>{"change"});
  EXPECT_EQ(combo->Text(), "Saída");
  // OnDrawItem alters what is displayed only. Index 1 gives the prefix 2, while Text keeps the
  // plain item.
  EXPECT_EQ(combo->DisplayText(), "2 - Saída");
  EXPECT_THROW(combo->SelectText("Outro"), EScriptError);

  auto* group = form->Add<TRadioGroup>("RG_Modo");
  group->Items.SetText("Normal\nContingência");
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  group->SetItemIndex(1);  // the original runs OnClick here too
  group->SelectIndex(0);
  EXPECT_EQ(group->ItemIndex(), 0);
  // One click comes from the program's SetItemIndex and one from the user's SelectIndex, unlike
  // the combo box, where the program's write is silent.
  EXPECT_EQ(clicks, 2);

  auto* list = form->Add<TListBox>("LB_Itens");
  list->MultiSelect = true;
  list->Items.SetText("a\nb\nc");
  list->SetSelected(2, true);
  list->SetSelected(0, true);
  EXPECT_EQ(list->SelCount(), 2);
  EXPECT_TRUE(list->Selected(0));
  EXPECT_FALSE(list->Selected(1));
}

TEST(Pages, ActivePageTabVisibilityAndUserChoice) {
  auto form = CreateForm<TForm>();
  auto* pages = form->Add<TPageControl>("PC");
  auto* nfe = form->Add<TTabSheet>("TabSheetNFe", pages);
  auto* cte = form->Add<TTabSheet>("TabSheetCTe", pages);
  nfe->Caption = "NF-e";
  cte->Caption = "CTe";
  auto* button = form->Add<TButton>("B_CTe", cte);
  // The first sheet added becomes the active page without being asked for.
  EXPECT_EQ(pages->ActivePage(), nfe);
  EXPECT_FALSE(button->CanInteract());  // on a page not shown
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  pages->SelectPage(cte);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_TRUE(button->CanInteract());
  EXPECT_EQ(changes, 1);
  nfe->TabVisible = false;
  EXPECT_THROW(pages->SelectPage(nfe), EScriptError);
  pages->SetActivePage(nfe);  // the program may
  EXPECT_EQ(pages->ActivePage(), nfe);
  // The display text covers visible tabs, so the page with the hidden tab is missing from it even
  // while active.
  EXPECT_EQ(pages->DisplayText(), "CTe");
}

TEST(Timer, FiredByTheDriverWhenEnabled) {
  auto form = CreateForm<TForm>();
  auto* timer = form->Add<TTimer>("Timer1");
  auto* idle = form->Add<TTimer>("Timer2");
  idle->Enabled = false;
  int ticks = 0;
  timer->OnTimer = [&](TObject* sender) {
    ++ticks;
    static_cast<TTimer*>(sender)->Enabled = false;  // one-shot, as screens write it
  };
  // Adding 100 makes a wrong firing of the disabled timer stand out in the total.
  idle->OnTimer = [&](TObject*) { ticks += 100; };
  EXPECT_EQ(FireTimers(*form), 1);
  // The handler switched its timer off during the first pass, so the second finds none enabled.
  // FireTimers returns how many it fired.
  EXPECT_EQ(FireTimers(*form), 0);
  EXPECT_EQ(ticks, 1);
}

TEST(ProgressAndStatus, Values) {
  auto form = CreateForm<TForm>();
  auto* bar = form->Add<TProgressBar>("PB");
  bar->Max = 3;
  bar->Step = 1;
  bar->StepIt();
  bar->StepIt();
  EXPECT_EQ(bar->Position, 2);
  auto* status = form->Add<TStatusBar>("SB");
  status->AddPanel("Usuário: ana");
  status->AddPanel("Empresa 1");
  EXPECT_EQ(status->DisplayText(), "Usuário: ana | Empresa 1");
}

}  // namespace
}  // namespace korva::test

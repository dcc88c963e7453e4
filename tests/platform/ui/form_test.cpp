#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/ui/text_render.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

TEST(Form, ClickOnDisabledOrHiddenControlDoesNothing) {
  auto form = CreateForm<TF_Entrada>();
  int clicks = 0;
  form->B_Grava->OnClick = [&](TObject*) { ++clicks; };
  form->B_Grava->Enabled = false;
  form->B_Grava->Click();
  form->B_Grava->Enabled = true;
  form->ToolBar1->Enabled = false;  // a disabled container disables what it holds
  form->B_Grava->Click();
  form->ToolBar1->Enabled = true;
  form->B_Grava->Visible = false;
  form->B_Grava->Click();
  EXPECT_EQ(clicks, 0);
  form->B_Grava->Visible = true;
  form->B_Grava->Click();
  EXPECT_EQ(clicks, 1);
}

TEST(Form, ExceptionInClickReachesTheHandlerAndAbortIsDropped) {
  ExceptionRecorder recorder;
  auto form = CreateForm<TF_Entrada>();
  form->B_Grava->OnClick = [](TObject*) { throw EDatabaseError("ORA-20001: falhou", 20001); };
  form->B_Grava->Click();
  form->B_Sair->OnClick = [](TObject*) { Abort(); };
  form->B_Sair->Click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"ORA-20001: falhou"});
}

TEST(Form, NestedClickPropagatesToTheOuterHandler) {
  ExceptionRecorder recorder;
  auto form = CreateForm<TF_Entrada>();
  std::string seen;
  form->B_Grava->OnClick = [](TObject*) { throw Exception("interno"); };
  form->B_Sair->OnClick = [&](TObject*) {
    try {
      form->B_Grava->Click();
    } catch (const Exception& e) {
      seen = e.Message();
    }
  };
  form->B_Sair->Click();
  EXPECT_EQ(seen, "interno");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(Form, EscShortcutRunsTheMenuItemWhichClicksTheButton) {
  auto form = CreateForm<TF_Entrada>();
  form->Show();
  std::vector<std::string> calls;
  form->B_Sair->OnClick = [&](TObject*) { calls.push_back("B_SairClick"); };
  form->PressKey(VK_ESCAPE);
  EXPECT_EQ(calls, std::vector<std::string>{"B_SairClick"});
  form->Sair1->Enabled = false;  // a disabled item does not take its shortcut
  form->PressKey(VK_ESCAPE);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(Form, EnterWithKeyPreviewMovesToTheNextControlInTabOrder) {
  auto form = CreateForm<TF_Entrada>();
  form->KeyPreview = true;
  form->OnKeyPress = [&](TObject*, char& key) {
    if (key == '\r' && dynamic_cast<TCustomMemo*>(form->ActiveControl()) == nullptr) {
      key = 0;
      form->NextControl();
    }
  };
  form->Show();
  EXPECT_EQ(form->ActiveControl(), form->E_Codigo);
  form->PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
  form->PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->M_Obs);
  form->TypeText(form->M_Obs, "linha 1");
  form->PressKey(VK_RETURN);  // the memo takes Enter as a line break
  form->PressChar('x');
  EXPECT_EQ(form->M_Obs->Lines.Count(), 2);
  EXPECT_EQ(form->M_Obs->Lines[1], "x");
  EXPECT_EQ(form->ActiveControl(), form->M_Obs);
  form->E_Nome->SetTabOrder(0);  // tab order, not creation order, decides
  form->NextControl();
  EXPECT_EQ(form->ActiveControl(), form->CB_Ativo);
  form->NextControl();
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
}

// A read-only box shows a figure the clerk does not type (a total, a description): Tab passes it
// by, forward and back, and the form opens on the first box that takes typing; a form whose only
// stops are read-only (a message in a memo) still opens on the first of them.
TEST(Form, TabPassesReadOnlyBoxesByAndTheFormOpensOnTheFirstTypedOne) {
  auto form = CreateForm<TF_Entrada>();
  form->E_Codigo->ReadOnly = true;
  form->Show();
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
  form->M_Obs->ReadOnly = true;
  form->NextControl();
  EXPECT_EQ(form->ActiveControl(), form->CB_Ativo) << "the read-only memo is passed by";
  form->NextControl();
  EXPECT_EQ(form->ActiveControl(), form->E_Nome) << "and the read-only code, coming round";
  form->NextControl(false);
  EXPECT_EQ(form->ActiveControl(), form->CB_Ativo) << "backwards alike";
  // A click still focuses a read-only box: its text can be selected and copied.
  form->E_Codigo->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->E_Codigo);

  auto aviso = CreateForm<TF_Entrada>();
  for (TWinControl* box : {static_cast<TWinControl*>(aviso->E_Codigo), static_cast<TWinControl*>(aviso->E_Nome)})
    box->TabStop = false;
  aviso->CB_Ativo->TabStop = false;
  aviso->M_Obs->ReadOnly = true;
  aviso->Show();
  EXPECT_EQ(aviso->ActiveControl(), aviso->M_Obs);
}

TEST(Form, ExitHandlerThatRaisesKeepsTheFocus) {
  auto form = CreateForm<TF_Entrada>();
  ExceptionRecorder recorder;
  form->E_Codigo->OnExit = [&](TObject*) {
    if (form->E_Codigo->Text().empty()) throw Exception("Informe o código");
  };
  form->Show();
  form->E_Nome->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->E_Codigo);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Informe o código"});
  form->TypeText(form->E_Codigo, "12");
  form->E_Nome->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
}

TEST(Form, ExitHandlerThatMovesTheFocusDecidesWhereItGoes) {
  auto form = CreateForm<TF_Entrada>();
  std::vector<std::string> passos;
  form->E_Codigo->OnExit = [&](TObject*) {
    passos.push_back("exit codigo");
    if (form->E_Codigo->Text() == "obs") form->M_Obs->SetFocus();
    if (form->E_Codigo->Text() == "fica") form->E_Codigo->SetFocus();
  };
  form->E_Nome->OnEnter = [&](TObject*) { passos.push_back("enter nome"); };
  form->M_Obs->OnEnter = [&](TObject*) { passos.push_back("enter obs"); };
  form->Show();

  form->TypeText(form->E_Codigo, "obs");
  form->E_Nome->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->M_Obs);
  EXPECT_EQ(passos, (std::vector<std::string>{"exit codigo", "enter obs"})) << "the exit runs once";

  passos.clear();
  form->TypeText(form->E_Codigo, "fica");
  form->E_Nome->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->E_Codigo) << "the focus was given back to the control left";
  EXPECT_EQ(passos, std::vector<std::string>{"exit codigo"});

  passos.clear();
  form->TypeText(form->E_Codigo, "segue");
  form->E_Nome->SetFocus();
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
  EXPECT_EQ(passos, (std::vector<std::string>{"exit codigo", "enter nome"}));
}

TEST(Form, ModalChildIsDrivenByItsCallbackAndReturnsItsResult) {
  TestDriver driver;
  auto parent = CreateForm<TF_Entrada>();
  std::string typed;
  driver.OnShowModal<TF_Pergunta>([](TF_Pergunta& f) {
    EXPECT_TRUE(f.IsModal());
    f.TypeText(f.E_Valor, "42");
    f.B_Ok->Click();
    EXPECT_FALSE(f.Visible);  // the modal result closed it
  });
  parent->B_Grava->OnClick = [&](TObject*) {
    TF_Pergunta* dialog = CreateOwned<TF_Pergunta>(*parent);
    if (dialog->ShowModal() == mrOk) typed = dialog->E_Valor->Text();
    dialog->Free();
  };
  parent->B_Grava->Click();
  EXPECT_EQ(typed, "42");
  EXPECT_EQ(driver.Transcript(), std::vector<std::string>{"modal form TF_Pergunta \"Pergunta\""});
}

TEST(Form, CloseQueryCanRefuseAndCloseActionFreeReleasesTheForm) {
  TestDriver driver;
  bool destroyed = false;
  auto* form = CreateOwned<TF_Pergunta>(ApplicationOwner());
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  bool allow = false;
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  driver.OnShowModal<TF_Pergunta>([&](TF_Pergunta& f) {
    f.B_Cancela->Click();
    EXPECT_TRUE(f.Visible);  // refused
    EXPECT_EQ(f.ModalResult, mrNone);
    allow = true;
    f.B_Cancela->Click();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(destroyed);  // freed once the modal loop ended
}

TEST(Form, ModalFormLeftOpenFailsTheScript) {
  ScriptedDriver driver;
  auto form = CreateForm<TF_Pergunta>();
  driver.OnShowModal<TF_Pergunta>([](TF_Pergunta&) {});
  try {
    form->ShowModal();
    FAIL() << "expected a script failure";
  } catch (const EScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("still open"), std::string::npos) << e.what();
    EXPECT_FALSE(form->IsModal());
  }
}

TEST(Form, CreationAndDestructionEventsRunOnce) {
  std::vector<std::string> events;
  struct TF_Eventos : public TForm {
    std::vector<std::string>& log;
    TF_Eventos(TComponent* owner, std::vector<std::string>& l) : TForm(owner), log(l) {
      OnCreate = [this](TObject*) { log.push_back("create"); };
      OnShow = [this](TObject*) { log.push_back("show"); };
      OnActivate = [this](TObject*) { log.push_back("activate"); };
      OnDestroy = [this](TObject*) { log.push_back("destroy"); };
    }
  };
  {
    auto form = CreateForm<TF_Eventos>(events);
    form->Show();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"create", "show", "activate", "destroy"}));
}

// A form is shown only once its creation is complete: built with `new` alone it would show
// without what OnCreate sets up and never fire OnDestroy, so showing it is refused; completed
// afterwards (a dialog whose constructor takes the form it serves) it runs every event.
TEST(Form, AFormWhoseCreationWasNotCompletedIsNotShown) {
  std::vector<std::string> events;
  struct TF_Eventos : public TForm {
    std::vector<std::string>& log;
    TF_Eventos(TComponent* owner, std::vector<std::string>& l) : TForm(owner), log(l) {
      OnCreate = [this](TObject*) { log.push_back("create"); };
      OnDestroy = [this](TObject*) { log.push_back("destroy"); };
    }
  };
  TestDriver driver;
  Owned<TF_Eventos> incompleta(new TF_Eventos(nullptr, events));
  EXPECT_THROW(incompleta->Show(), EComponentError);
  EXPECT_THROW(incompleta->ShowModal(), EComponentError);
  EXPECT_FALSE(incompleta->Visible);
  EXPECT_FALSE(incompleta->IsModal());
  incompleta.reset();
  EXPECT_TRUE(events.empty());

  Owned<TF_Eventos> completa(CompleteCreation(new TF_Eventos(nullptr, events)));
  driver.OnShowModal<TF_Eventos>([](TF_Eventos& f) { f.Close(); });
  completa->ShowModal();
  completa.reset();
  EXPECT_EQ(events, (std::vector<std::string>{"create", "destroy"}));
}

TEST(Form, ModalResultButtonAndDefaultButtonClose) {
  TestDriver driver;
  auto form = CreateForm<TF_Pergunta>();
  form->B_Ok->Default = true;
  driver.OnShowModal<TF_Pergunta>([](TF_Pergunta& f) { f.PressKey(VK_RETURN); });
  EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST(Form, RenderingShowsVisibleControlsWithValuesAndStates) {
  auto form = CreateForm<TF_Entrada>();
  form->Show();
  form->TypeText(form->E_Nome, "Maria");
  form->B_Grava->Enabled = false;
  form->CB_Ativo->SetChecked(true);
  form->E_Codigo->Visible = false;
  std::string text = RenderForm(*form);
  EXPECT_NE(text.find("TF_Entrada \"Entrada\" [shown]"), std::string::npos) << text;
  EXPECT_NE(text.find("B_Grava: TSpeedButton \"&Grava\" [disabled]"), std::string::npos) << text;
  EXPECT_NE(text.find("E_Nome: TEdit \"Maria\" [focused]"), std::string::npos) << text;
  EXPECT_NE(text.find("CB_Ativo: TCheckBox \"[x] Ativo\""), std::string::npos) << text;
  EXPECT_EQ(text.find("E_Codigo"), std::string::npos) << text;
}

}  // namespace
}  // namespace korva::test

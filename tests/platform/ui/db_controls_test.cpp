/*
 * Checks the link between data-aware controls and a dataset in both directions. Moving the cursor
 * refreshes the controls; typing puts the dataset in edit state but holds the text in the control
 * until the focus leaves or the dataset posts, while check boxes, radio groups and lookups write
 * their field at once. The fixture builds two in-memory tables, binds the controls through data
 * sources and shows the form. Each test starts on the first customer with the name edit focused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/memory_dataset.h"
#include "platform/ui/db_controls.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

using data::DataSource;
using data::MemoryDataSet;

// A form with data-aware controls over an in-memory table of customers.
class DbControls : public ::testing::Test {
 protected:
  void SetUp() override {
    table.Name = "T_Cliente";
    table.AddField("CODIGO", data::ftInteger);
    table.AddField("NOME", data::ftString, 40);
    table.AddField("ATIVO", data::ftString, 1);
    table.AddField("TIPO", data::ftString, 1);
    table.AddField("CIDADE", data::ftInteger);
    table.CreateDataSet();
    table.AppendRecord({1, "Ana", "S", "F", 10});
    // Back to Ana, the record the tests start from; Next then leads to Bruno.
    table.AppendRecord({2, "Bruno", "N", "J", 20});
    table.First();
    cities.AddField("ID", data::ftInteger);
    cities.AddField("NOME", data::ftString, 40);
    cities.CreateDataSet();
    cities.AppendRecord({10, "Blumenau"});
    cities.AppendRecord({20, "Joinville"});

    form = CreateForm<TForm>();
    nome = form->Add<TDBEdit>("DBE_Nome");
    nome->SetDataSource(&source);
    nome->SetDataField("NOME");
    codigo = form->Add<TDBEdit>("DBE_Codigo");
    codigo->SetDataSource(&source);
    codigo->SetDataField("CODIGO");
    ativo = form->Add<TDBCheckBox>("DBC_Ativo");
    ativo->SetDataSource(&source);
    ativo->SetDataField("ATIVO");
    ativo->SetValueChecked("S");
    ativo->SetValueUnchecked("N");
    tipo = form->Add<TDBRadioGroup>("DBRG_Tipo");
    // Items and Values are parallel lists: the position of the field's value in Values picks the
    // caption shown, so F shows "Física" and choosing "Jurídica" writes J. Both must keep the same
    // order.
    tipo->Items.SetText("Física\nJurídica");
    tipo->Values.SetText("F\nJ");
    tipo->SetDataSource(&source);
    tipo->SetDataField("TIPO");
    cidade = form->Add<TDBLookupComboBox>("DBL_Cidade");
    // The lookup joins two tables: CIDADE holds a key, which is sought in ID of the city table,
    // and NOME of the row found is shown. Thus 10 shows Blumenau, and choosing Joinville stores
    // 20.
    cidade->ListSource = &citySource;
    cidade->KeyField = "ID";
    cidade->ListField = "NOME";
    cidade->SetDataSource(&source);
    cidade->SetDataField("CIDADE");
    label = form->Add<TDBText>("DBT_Nome");
    label->SetDataSource(&source);
    label->SetDataField("NOME");
    // Showing the form places the focus on the name edit, the first control added, and the typing
    // tests depend on that.
    form->Show();
  }

  // Members are destroyed in reverse order, so the form and its controls go before the data
  // sources and tables they are bound to. Each table must also be declared before the source that
  // takes its address. The raw control pointers below belong to the form.
  MemoryDataSet table;
  DataSource source{&table};
  MemoryDataSet cities;
  DataSource citySource{&cities};
  Owned<TForm> form;
  TDBEdit* nome = nullptr;
  TDBEdit* codigo = nullptr;
  TDBCheckBox* ativo = nullptr;
  TDBRadioGroup* tipo = nullptr;
  TDBLookupComboBox* cidade = nullptr;
  TDBText* label = nullptr;
};

TEST_F(DbControls, ControlsShowTheCurrentRecordAndFollowScrolling) {
  EXPECT_EQ(nome->Text(), "Ana");
  EXPECT_EQ(ativo->State(), cbChecked);
  EXPECT_EQ(tipo->ItemIndex(), 0);
  EXPECT_EQ(cidade->Text(), "Blumenau");
  EXPECT_EQ(label->DisplayText(), "Ana");
  table.Next();
  EXPECT_EQ(nome->Text(), "Bruno");
  EXPECT_EQ(ativo->State(), cbUnchecked);
  EXPECT_EQ(tipo->Value(), "J");
  EXPECT_EQ(cidade->Text(), "Joinville");
}

TEST_F(DbControls, TypedTextIsPostedToTheFieldOnExit) {
  ASSERT_EQ(form->ActiveControl(), nome);
  form->TypeText(nome, "Ana Maria");
  EXPECT_EQ(table.State(), data::dsEdit);
  EXPECT_EQ(table.FieldByName("NOME").AsString(), "Ana");  // not yet
  std::vector<std::string> order;
  table.FieldByName("NOME").OnChange = [&](data::Field&) { order.push_back("field"); };
  nome->OnExit = [&](TObject*) { order.push_back("exit"); };
  // Leaving the edit writes its text to the field before OnExit runs, so an exit handler already
  // reads the new value and the field's OnChange comes first.
  codigo->SetFocus();
  EXPECT_EQ(table.FieldByName("NOME").AsString(), "Ana Maria");
  EXPECT_EQ(order, (std::vector<std::string>{"field", "exit"}));
}

TEST_F(DbControls, ActiveControlNoneFiresTheExitAndPostsTheText) {
  int exits = 0;
  nome->OnExit = [&](TObject*) { ++exits; };
  form->TypeText(nome, "Outra");
  // Clearing the active control counts as leaving it: the exit runs once and the text reaches the
  // field, yet the record stays unposted until Post below.
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(table.FieldByName("NOME").AsString(), "Outra");
  table.Post();
  EXPECT_EQ(table.State(), data::dsBrowse);
}

// Focus placed by the program on a form the user is not on: the new control's enter runs, the
// old control's exit (its checks) does not.
TEST_F(DbControls, ReturnFocusToEntersWithoutTheOldControlsExit) {
  codigo->SetFocus();
  // The handlers are attached after the focus has moved to the code edit, so the counters see
  // ReturnFocusTo alone.
  int exits = 0;
  int enters = 0;
  codigo->OnExit = [&](TObject*) { ++exits; };
  nome->OnEnter = [&](TObject*) { ++enters; };
  form->ReturnFocusTo(nome);
  EXPECT_EQ(form->ActiveControl(), nome);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(enters, 1);
  nome->Enabled = false;
  EXPECT_THROW(form->ReturnFocusTo(nome), EInvalidOperation);
}

TEST_F(DbControls, PostWritesTheTextStillPending) {
  form->TypeText(nome, "Pendente");
  // The focus never leaves the edit here. Post itself collects the pending text first; without
  // that the record would be saved with the old name.
  table.Post();
  EXPECT_EQ(table.FieldByName("NOME").AsString(), "Pendente");
}

TEST_F(DbControls, BadNumberKeepsTheFocusAndTheText) {
  ExceptionRecorder recorder;
  form->TypeText(codigo, "abc");
  // "abc" cannot become the integer CODIGO holds, so the exit fails and the focus stays. The error
  // goes to the recorder, and the bad text is kept for the user to correct.
  nome->SetFocus();
  EXPECT_EQ(form->ActiveControl(), codigo);
  EXPECT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(codigo->Text(), "abc");
}

TEST_F(DbControls, ChoicesWriteTheFieldAtOnce) {
  // A click turns the checked S into N. Neither this choice nor the next two need a focus change
  // or a Post before the field can be read.
  ativo->Click();
  EXPECT_EQ(table.FieldByName("ATIVO").AsString(), "N");
  tipo->SelectText("Jurídica");
  EXPECT_EQ(table.FieldByName("TIPO").AsString(), "J");
  cidade->SelectText("Joinville");
  EXPECT_EQ(table.FieldByName("CIDADE").AsInteger(), 20);
  EXPECT_EQ(cidade->Text(), "Joinville");
  EXPECT_THROW(cidade->SelectText("Curitiba"), EScriptError);
}

TEST_F(DbControls, ClosedDataSetRefusesTyping) {
  table.Close();
  // Closing empties the bound controls at once, and typing is then refused because there is no
  // record to edit.
  EXPECT_EQ(nome->Text(), "");
  EXPECT_THROW(form->TypeText(nome, "x"), EScriptError);
}

}  // namespace
}  // namespace korva::test

/*
 * Builds and runs the dialog that adjusts one title of the receipt screen's work rows. Its edits
 * are bound straight to the screen's data source, so what the clerk types lands in the current
 * work row. The checked radio button says which of the gross and net values is typed, and
 * Atualiza_Valor derives the other as value fields are left and again before a save or an exit.
 * FormShow sets the field states from the radio choice and the company's permissions at each show.
 * Grava checks the accounts and saves, and the caller reads the outcome in Tag.
 */
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/write_off/conta_baixa.h"
#include "frame/forms/disposicao_campos.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// A null or empty lookup result becomes an empty string, so an account that is not found shows a
// blank description.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// Guards the Edit() calls of this file: a row already being edited or inserted goes on as it is.
bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Recebimento_Titulo_Banco_Detalhe, TF_Recebimento_Titulo);

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner, TF_Recebimento_Titulo& tela)
    : TF_DetailGrid2(owner), tela_(tela) {
  Caption = "Detalhes Recebimento Título";
  DBEdit2 = Campo("DBEdit2", "CODIGO_ESPECIE");
  DBEdit3 = Campo("DBEdit3", "NUMERO_TITULO");
  DBEdit4 = Campo("DBEdit4", "DATA_VENCIMENTO");
  DBEdit5 = Campo("DBEdit5", "VALOR");
  DBEdit15 = Campo("DBEdit15", "VALOR_ABERTO");
  for (TDBEdit* somenteLeitura : {DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit15}) {
    somenteLeitura->ReadOnly = true;
    somenteLeitura->Color = clBtnFace;
  }
  Radio_Bruto = Add<TRadioButton>("Radio_Bruto");
  Radio_Bruto->Caption = "&Bruto";
  // Set before OnClick is assigned further down, so no handler runs here; the read-only state that
  // goes with the choice is applied by FormShow.
  Radio_Bruto->SetChecked(true);
  DBEdit1 = Campo("DBEdit1", "VALOR_BRUTO");
  Radio_Liquido = Add<TRadioButton>("Radio_Liquido");
  Radio_Liquido->Caption = "&Líquido";
  DBEdit6 = Campo("DBEdit6", "VALOR_LIQUIDO");
  DBEdit7 = Campo("DBEdit7", "ACRESCIMO1");
  DBEdit8 = Campo("DBEdit8", "ACRESCIMO2");
  DBEdit9 = Campo("DBEdit9", "DESCONTO1");
  DBEdit10 = Campo("DBEdit10", "DESCONTO2");
  Conta(DBEdit11, b_ca1, Label_CA1, "DBEdit11", "b_ca1", "Label_CA1", "CONTA_CA1");
  Conta(DBEdit12, b_ca2, Label_CA2, "DBEdit12", "b_ca2", "Label_CA2", "CONTA_CA2");
  Conta(DBEdit13, b_cd1, Label_CD1, "DBEdit13", "b_cd1", "Label_CD1", "CONTA_CD1");
  Conta(DBEdit14, b_cd2, Label_CD2, "DBEdit14", "b_cd2", "Label_CD2", "CONTA_CD2");
  AdrockDBDateTimeEdit1 = Campo("AdrockDBDateTimeEdit1", "DATA");
  // A caller that wants the date typed enables this field before showing the dialog; FormShow
  // reads the flag to choose where the focus starts.
  AdrockDBDateTimeEdit1->Enabled = false;
  // The title's figures; each radio button before the value it says the clerk types; each
  // surcharge and discount on a row with the account it goes to; the date; the remark's caption
  // over its memo.
  LinhaDeCampos(*this, *this, "pnlTitulo",
                {{"Espécie", {DBEdit2}}, {"Título", {DBEdit3}}, {"Vencimento", {DBEdit4}}});
  LinhaDeCampos(*this, *this, "pnlValoresTitulo", {{"Valor", {DBEdit5}}, {"Valor em Aberto", {DBEdit15}}});
  LinhaDeCampos(*this, *this, "pnlValorRecebido", {{"", {Radio_Bruto, DBEdit1}}, {"", {Radio_Liquido, DBEdit6}}});
  const std::pair<const char*, std::pair<TDBEdit*, std::vector<TControl*>>> lancamentos[] = {
      {"Acréscimo 1", {DBEdit7, {DBEdit11, b_ca1, Label_CA1}}},
      {"Acréscimo 2", {DBEdit8, {DBEdit12, b_ca2, Label_CA2}}},
      {"Desconto 1", {DBEdit9, {DBEdit13, b_cd1, Label_CD1}}},
      {"Desconto 2", {DBEdit10, {DBEdit14, b_cd2, Label_CD2}}}};
  // Each panel takes its name from its value field, which keeps the names distinct: DBEdit7 gives
  // pnlDBEdit7.
  for (const auto& [legenda, campos] : lancamentos)
    LinhaDeCampos(*this, *this, "pnl" + campos.first->Name(), {{legenda, {campos.first}}, {"Conta", campos.second}});
  LinhaDeCampos(*this, *this, "pnlData", {{"Data", {AdrockDBDateTimeEdit1}}});
  auto* observacao = Add<TPanel>("pnlObservacao");
  Add<TLabel>("LabelObservacao", observacao)->Caption = "Observação";
  DBMemo1 = Add<TDBMemo>("DBMemo1", observacao);
  DBMemo1->MaxLength = 512;
  DBMemo1->SetDataSource(&tela_.DS_Recebimento_Titulo);
  DBMemo1->SetDataField("OBSERVACAO");

  Radio_Bruto->OnClick = [this](TObject* s) { Radio_BrutoClick(s); };
  Radio_Liquido->OnClick = [this](TObject* s) { Radio_LiquidoClick(s); };
  // Leaving the gross, the net, an addition or a discount recomputes the derived value at once, so
  // the figures on screen agree before the clerk saves.
  for (TDBEdit* valor : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
    valor->OnExit = [this](TObject*) { Atualiza_Valor(); };
  // Only a starting value; FormShow chooses the field again at each show.
  FirstTabField = DBEdit1;
}

TDBEdit* TF_Recebimento_Titulo_Banco_Detalhe::Campo(const std::string& name, const std::string& field) {
  TDBEdit* edit = Add<TDBEdit>(name);
  edit->SetDataSource(&tela_.DS_Recebimento_Titulo);
  edit->SetDataField(field);
  return edit;
}

// Creates an account field with its picker button and description label, and stores them in the
// members passed by reference. The lambdas capture copies of the pointers, since the reference
// parameters end with this call.
void TF_Recebimento_Titulo_Banco_Detalhe::Conta(TDBEdit*& edit, TSpeedButton*& botao, TLabel*& descricao,
                                               const std::string& editName, const std::string& buttonName,
                                               const std::string& labelName, const std::string& field) {
  edit = Campo(editName, field);
  botao = Add<TSpeedButton>(buttonName);
  descricao = Add<TLabel>(labelName);
  TDBEdit* campo = edit;
  TLabel* rotulo = descricao;
  TSpeedButton* picker = botao;
  botao->OnClick = [this, campo](TObject*) { PesquisaConta(campo); };
  edit->OnExit = [this, campo, rotulo](TObject*) { ContaExit(campo, rotulo); };
  edit->OnKeyDown = [picker](TObject*, Word& key, TShiftState) {
    // F3 works only while the picker is enabled, so the key cannot get past a company permission
    // that turned the button off.
    if (key == VK_F3 && picker->Enabled) picker->Click();
  };
}

data::DataSet& TF_Recebimento_Titulo_Banco_Detalhe::Linha() const { return tela_.Q_Recebimento_Titulo; }

// Changes Enabled and the colour but not ReadOnly. FormShow recognises a caller's values-only mode
// by ReadOnly, so a refused permission is not mistaken for that mode.
void TF_Recebimento_Titulo_Banco_Detalhe::Permite(TWinControl* campo, bool permitido) {
  campo->Enabled = permitido;
  campo->Color = permitido ? clWindow : clBtnFace;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TObject* Sender) {
  DBEdit6->Enabled = true;
  // The focus starts on the date if the caller enabled it, otherwise on whichever of gross and net
  // is being typed.
  if (AdrockDBDateTimeEdit1->Enabled)
    FirstTabField = AdrockDBDateTimeEdit1;
  else
    FirstTabField = Radio_Bruto->Checked() ? DBEdit1 : DBEdit6;
  B_Novo->Enabled = false;
  Novo1->Enabled = false;
  // A caller that made the values read-only shows them only: the radio buttons change nothing.
  const bool somenteValores = DBEdit1->ReadOnly && DBEdit6->ReadOnly && DBEdit7->ReadOnly;
  Radio_Bruto->Enabled = !somenteValores;
  Radio_Liquido->Enabled = !somenteValores;
  // The radio handlers clear ReadOnly on one of the two values, so running them in values-only
  // mode would open a field the caller had closed. Otherwise they bring both fields into line with
  // the radio button still checked from the last show.
  if (!somenteValores) {
    if (Radio_Bruto->Checked())
      Radio_BrutoClick(Radio_Bruto);
    else
      Radio_LiquidoClick(Radio_Liquido);
  }

  // The company's permissions: 1 lets the clerk type that value or account.
  auto permitido = [&](const char* coluna) {
    const Variant valor = BuscaValor("korva_fin.parametros", "NVL(" + std::string(coluna) + ", 0)", "codigo_empresa",
                                     "", Variant(tela_.EmpresaBaixa()));
    // Anything but 1 refuses, and so does a company with no parameter row.
    return !valor.IsNullOrEmpty() && valor.AsInteger() == 1;
  };
  const std::pair<const char*, TDBEdit*> valores[] = {{"Rec_Acrescimo1_Permite_Valor", DBEdit7},
                                                       {"Rec_Acrescimo2_Permite_Valor", DBEdit8},
                                                       {"Rec_Desconto1_Permite_Valor", DBEdit9},
                                                       {"Rec_Desconto2_Permite_Valor", DBEdit10}};
  for (const auto& [coluna, campo] : valores) Permite(campo, permitido(coluna));
  // Value and account have separate permissions: a company may open an addition's value and keep
  // its account closed, and the account already in the row then stands.
  const std::tuple<const char*, TDBEdit*, TSpeedButton*> contas[] = {
      {"Rec_Acrescimo1_Permite_Conta", DBEdit11, b_ca1},
      {"Rec_Acrescimo2_Permite_Conta", DBEdit12, b_ca2},
      {"Rec_Desconto1_Permite_Conta", DBEdit13, b_cd1},
      {"Rec_Desconto2_Permite_Conta", DBEdit14, b_cd2}};
  for (const auto& [coluna, campo, botao] : contas) {
    const bool pode = permitido(coluna);
    Permite(campo, pode);
    // The picker follows its field, which also stops F3, because the key handler tests this flag.
    botao->Enabled = pode;
  }
  // Refreshes the four descriptions for the current row; without this the labels would still show
  // the accounts of the title opened before.
  ContaExit(DBEdit11, Label_CA1);
  ContaExit(DBEdit12, Label_CA2);
  ContaExit(DBEdit13, Label_CD1);
  ContaExit(DBEdit14, Label_CD2);
  TF_DetailGrid2::FormShow(Sender);
}

// Swaps which side can be typed and touches no figure. The next Atualiza_Valor reads the checked
// button to know which value to derive.
void TF_Recebimento_Titulo_Banco_Detalhe::Radio_BrutoClick(TObject* /*Sender*/) {
  DBEdit1->ReadOnly = false;
  DBEdit1->Enabled = true;
  DBEdit1->Color = clWindow;
  DBEdit6->ReadOnly = true;
  DBEdit6->Color = clBtnFace;
}

// The mirror of Radio_BrutoClick: the net value is typed and the gross becomes read-only.
void TF_Recebimento_Titulo_Banco_Detalhe::Radio_LiquidoClick(TObject* /*Sender*/) {
  DBEdit6->ReadOnly = false;
  DBEdit6->Enabled = true;
  DBEdit6->Color = clWindow;
  DBEdit1->ReadOnly = true;
  DBEdit1->Color = clBtnFace;
}

// Net is gross plus additions minus discounts, and gross is the same sum reversed. With gross 100,
// additions 5 and 3 and a discount of 2, the net is 100 + 8 - 2 = 106; with 106 typed as net, the
// gross is 106 - 8 + 2 = 100. A closed or empty work query is left alone.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
  data::DataSet& linha = Linha();
  if (!linha.Active() || linha.IsEmpty()) return;
  const double acrescimos = linha.FieldByName("ACRESCIMO1").AsFloat() + linha.FieldByName("ACRESCIMO2").AsFloat();
  const double descontos = linha.FieldByName("DESCONTO1").AsFloat() + linha.FieldByName("DESCONTO2").AsFloat();
  const bool bruto = Radio_Bruto->Checked();
  const char* derivado = bruto ? "VALOR_LIQUIDO" : "VALOR_BRUTO";
  const double valor = bruto ? linha.FieldByName("VALOR_BRUTO").AsFloat() + acrescimos - descontos
                             : linha.FieldByName("VALOR_LIQUIDO").AsFloat() - acrescimos + descontos;
  // An unchanged value leaves the row as it is, so that leaving asks nothing.
  if (!linha.FieldByName(derivado).IsNull() && linha.FieldByName(derivado).AsFloat() == valor) return;
  // A derived field that is still null also gets here, even when the result is 0, so it is filled
  // the first time.
  if (!EmEdicao(linha)) linha.Edit();
  linha.FieldByName(derivado).SetAsFloat(valor);
}

// Only shows the description. An unknown account gives a blank label, with no message and no bar
// to leaving the field.
void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(TDBEdit* edit, TLabel* descricao) {
  const std::string conta = Trim(edit->Text());
  if (conta.empty()) {
    descricao->Caption = "";
    return;
  }
  descricao->Caption = Texto(BuscaValor("korva_fis.conta_contabil", "Descricao", "Conta",
                                        CondicaoEmpresaConta(tela_.EmpresaBaixa()), Variant(conta)));
}

void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(TDBEdit* edit) {
  if (edit->CanFocus()) edit->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT Descricao \"Descrição\", Conta \"Conta Contábil\" FROM korva_fis.conta_contabil\n"
      "WHERE Descricao LIKE :wordsearch ESCAPE '\\' AND " + CondicaoEmpresaConta(tela_.EmpresaBaixa()));
  // Column 2 of the search is the account number, the value stored in the row; the description in
  // column 1 is what the clerk searches by.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  // A search closed without a choice leaves the row and its account untouched.
  if (escolhido.IsNull()) return;
  data::DataSet& linha = Linha();
  if (!EmEdicao(linha)) linha.Edit();
  linha.FieldByName(edit->DataField()).SetValue(escolhido);
  // The value was set by code, so the exit handler is called by hand to bring the description up
  // to date.
  if (edit->OnExit) edit->OnExit(edit);
}

// The pending exits and the recalculation come first, so the totals and checks below work on what
// the clerk last typed. Tag becomes 1 only at the end: a missing account or a failed save leaves
// before it.
void TF_Recebimento_Titulo_Banco_Detalhe::Grava() {
  ExecutaOnExit();
  Atualiza_Valor();
  data::DataSet& linha = Linha();
  if (!EmEdicao(linha)) linha.Edit();
  // The work row also carries the totals, which the cheque dialog's grid shows as columns:
  // additions of 5 and 3 give ACRESCIMOS 8.
  linha.FieldByName("ACRESCIMOS")
      .SetAsFloat(linha.FieldByName("ACRESCIMO1").AsFloat() + linha.FieldByName("ACRESCIMO2").AsFloat());
  linha.FieldByName("DESCONTOS")
      .SetAsFloat(linha.FieldByName("DESCONTO1").AsFloat() + linha.FieldByName("DESCONTO2").AsFloat());
  const std::tuple<const char*, const char*, const char*> exigidas[] = {
      {"ACRESCIMO1", "CONTA_CA1", "Falta Conta Acréscimo 1 !"},
      {"ACRESCIMO2", "CONTA_CA2", "Falta Conta Acréscimo 2 !"},
      {"DESCONTO1", "CONTA_CD1", "Falta Conta Desconto 1 !"},
      {"DESCONTO2", "CONTA_CD2", "Falta Conta Desconto 2 !"}};
  for (const auto& [valor, conta, mensagem] : exigidas) {
    // An addition or discount above 0 must name its account; one of 0 needs none. The first one
    // missing is told, and Abort ends the save with the row still in edit.
    if (linha.FieldByName(valor).AsFloat() > 0 && Trim(linha.FieldByName(conta).AsString()).empty()) {
      MessageDlg(mensagem, mtError, {mbOK});
      Abort();
    }
  }
  if (tela_.devolucao) {
    // The goods-return flow writes the row in its own transaction: the confirmed values are kept
    // in the work rows' cache (the posting hook turns the account numbers into keys).
    linha.Post();
    Tag = 1;
    return;
  }
  GravaRegistro();
  Tag = 1;
}

// Recomputes as Grava does, so the base class closes on a row whose values agree. Tag is cleared
// before the base call, so a Grava that runs during the close still ends with 1.
void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TObject* Sender) {
  ExecutaOnExit();
  Atualiza_Valor();
  Tag = 0;
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  // In return mode the dialog closes without asking to save.
  if (tela_.devolucao) return;
  TF_DetailGrid2::FormClose(Sender, Action);
}

}  // namespace korva::finance

/*
 * Edits one other-tax line of an inbound invoice through controls bound to the detail's data
 * source. FormShow loads the rules of the line's tax type, settles which fields may be typed and
 * remembers the base and rate. After that the exits and clicks do the work: the tax type can fix
 * the rate and decides whether a withholding code is asked for, while base and rate lead through
 * SaidaValor to CalculaValor, which writes the value unless the user released it. The searches
 * store the chosen code and then call the exit of its field, so typed and searched codes pass the
 * same checks.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_outra_tributacao_novo.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/nota_entrada_outra_tributacao_queries.h"

namespace korva::purchasing {

namespace {

// Light yellow: the value released for typing.
constexpr TColor kValorLiberado = static_cast<TColor>(0x0080FFFF);

// The colour follows the state, so a field that cannot be typed in takes the button-face colour.
void Habilita(TControl* controle, bool habilitado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : clBtnFace;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, TF_Nota_Entrada_Detalhe_Novo);

// The form keeps a reference to the detail and the controls point at its data source, so the
// detail must outlive this form.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Imposto";
  data::DataSource* fonte = &detalhe_.DS_Outra_Tributacao;
  const auto campo = [this, fonte](TWinControl* pai, const char* name, const char* field, const char* caption) {
    Add<TLabel>(std::string("Label") + name, pai)->Caption = caption;
    TDBEdit* edit = Add<TDBEdit>(name, pai);
    edit->SetDataSource(fonte);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  const auto texto = [this, fonte](TWinControl* pai, const char* name, const char* field) {
    TDBText* rotulo = Add<TDBText>(name, pai);
    rotulo->SetDataSource(fonte);
    rotulo->SetDataField(field);
    return rotulo;
  };
  DBEdit4 = campo(this, "DBEdit4", "CODIGO_TIPO_IMPOSTO", "Imposto");
  b_imposto = Add<TSpeedButton>("b_imposto");
  DBTextImposto = texto(this, "DBTextImposto", "NOME_IMPOSTO");
  // The code, its search button and its description share this panel, so one switch of Visible in
  // AplicaTipoImposto hides or shows them together.
  PanelCodigoRetencao = Add<TPanel>("PanelCodigoRetencao");
  DBEdit5 = campo(PanelCodigoRetencao, "DBEdit5", "CODIGO_RETENCAO", "Código Retenção");
  b_CodigoRetencao = Add<TSpeedButton>("b_CodigoRetencao", PanelCodigoRetencao);
  DBTextCodigoRetencao = texto(PanelCodigoRetencao, "DBTextCodigoRetencao", "DESCRICAO_CODIGO_RETENCAO");
  DBEdit1 = campo(this, "DBEdit1", "BASE_CALCULO", "Base Cálculo");
  DBEdit2 = campo(this, "DBEdit2", "ALIQUOTA", "Alíquota");
  Add<TLabel>("LabelPercentual")->Caption = "%";
  DBEdit3 = campo(this, "DBEdit3", "IMPOSTO_CREDITADO", "Valor");
  chkLiberadoImposto = Add<TDBCheckBox>("chkLiberadoImposto");
  chkLiberadoImposto->Hint = "Alterar o valor do imposto";
  chkLiberadoImposto->SetDataSource(fonte);
  chkLiberadoImposto->SetDataField("LIBERADO_IMPOSTO_CREDITADO");
  // The same 1 and 0 that chkLiberadoImpostoClick writes; the two places must agree or the tick
  // and the field drift apart.
  chkLiberadoImposto->SetValueChecked("1");
  chkLiberadoImposto->SetValueUnchecked("0");
  FirstTabField = DBEdit4;

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  // F3 does what the search button does, and only while the button is enabled, so a closed invoice
  // or an existing line cannot be changed from the keyboard either.
  DBEdit4->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_imposto->Enabled) b_imposto->Click();
  };
  b_imposto->OnClick = [this](TObject* s) { b_impostoClick(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit5->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_CodigoRetencao->Enabled) b_CodigoRetencao->Click();
  };
  b_CodigoRetencao->OnClick = [this](TObject* s) { b_CodigoRetencaoClick(s); };
  chkLiberadoImposto->OnClick = [this](TObject* s) { chkLiberadoImpostoClick(s); };
}

// Read from the detail at each call, so a change of the invoice's status counts from the next
// check on.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Fechada() const {
  const std::string situacao = detalhe_.Situacao();
  return situacao == "F" || situacao == "C";
}

// Guards the automatic writes: a line that is only being looked at must not be changed by an exit
// or by the showing.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::EmEdicao() const {
  return MainTable != nullptr && (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TObject* Sender) {
  FirstTabField = DBEdit4;
  // The field focused when the dialog last closed was not left by the user: its exit does not run.
  FocaAoMostrar();
  TF_DetailGrid2::FormShow(Sender);
  // The result of AplicaTipoImposto is ignored here: a type that is no longer allowed gives its
  // warning, but the dialog still opens. It runs before the fields' states are set because it may
  // enable or disable the rate itself.
  data::DataSet& linha = *MainTable;
  // The focus is placed below, once the fields' states are known: moving it here would run the
  // exit of a field the showing is about to disable.
  if (linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat() > 0) AplicaTipoImposto(false);
  const bool fechada = Fechada();
  for (TMenuItem* item : {Adiciona1, Novo1, Grava1, Modifica1}) item->Enabled = !fechada;
  for (TSpeedButton* botao : {B_Novo, B_Grava}) botao->Enabled = !fechada;
  if (fechada) {
    for (TControl* controle : std::initializer_list<TControl*>{DBEdit4, DBEdit5, DBEdit1, DBEdit2, DBEdit3})
      Habilita(controle, false);
    b_imposto->Enabled = false;
    b_CodigoRetencao->Enabled = false;
    chkLiberadoImposto->Enabled = false;
  } else {
    // This enables the rate again even if AplicaTipoImposto has just disabled it, hence the
    // separate test for a fixed rate below.
    for (TControl* controle : std::initializer_list<TControl*>{DBEdit1, DBEdit2, DBEdit3}) Habilita(controle, true);
    chkLiberadoImposto->Enabled = true;
    // The tax type and the withholding code are open only on a new line; an existing one keeps
    // both.
    const bool inserindo = linha.State() == data::dsInsert;
    Habilita(DBEdit4, inserindo);
    Habilita(DBEdit5, inserindo);
    b_imposto->Enabled = inserindo;
    b_CodigoRetencao->Enabled = inserindo;
    // An existing line of a fixed-rate type ("F") gets its rate locked again. On a new line the
    // exit of the tax type does this.
    if (!inserindo && linha.FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == "F") Habilita(DBEdit2, false);
  }
  // Now that the states are known, a new line starts on the tax type and an existing one on the
  // base. On a closed invoice both fields are disabled and the focus is not moved.
  FocaAoMostrar();
  // The reference for SaidaValor: leaving the base unchanged after the showing must not cancel a
  // released value.
  baseCalculo_Old = linha.FieldByName("BASE_CALCULO").AsFloat();
  aliquota_Old = linha.FieldByName("ALIQUOTA").AsFloat();
  baseCalculo_New = 0;
  aliquota_New = 0;
  // Runs last because it replaces the colour Habilita gave the value field and, for a released
  // value, moves the focus placed above to that field.
  chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FocaAoMostrar() {
  for (TWinControl* campo : {static_cast<TWinControl*>(DBEdit4), static_cast<TWinControl*>(DBEdit1)}) {
    if (campo->CanFocus()) {
      ReturnFocusTo(campo);
      return;
    }
  }
}

// Looks up the type together with the invoice's category and freight flag, then applies its name,
// rate rule and withholding panel. A refused type returns before the rate and the panel are
// touched. When the query finds no type, the panel is hidden and the result is still true.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::AplicaTipoImposto(bool focar) {
  data::DataSet& linha = *MainTable;
  data::DataSet& nota = *detalhe_.MainTable;
  const auto tipo = ConsultaSQL(kSqlTipoImpostoEntrada,
                                {{"TIPO", linha.FieldByName("CODIGO_TIPO_IMPOSTO").Value()},
                                 {"CATEGORIA", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
                                 {"FRETE", nota.FieldByName("EH_FRETE").Value()}});
  if (!tipo->IsEmpty()) {
    // Written only when the name differs, so that showing a line being edited does not assign the
    // same name again.
    if (EmEdicao() && linha.FieldByName("NOME_IMPOSTO").AsString() != tipo->FieldByName("DESCRICAO").AsString())
      linha.FieldByName("NOME_IMPOSTO").SetValue(tipo->FieldByName("DESCRICAO").Value());
    // A type passes when it is open to all categories or has a link to this one: flags 0 and 0 are
    // refused, 0 and 1 pass.
    if (tipo->FieldByName("PERMITIR_TODAS_CATEGORIAS").AsInteger() == 0 &&
        tipo->FieldByName("POSSUI_CATEGORIA").AsInteger() <= 0) {
      MessageDlg("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
                 "Tipo Imposto!",
                 mtWarning, {mbOK});
      return false;
    }
    // "F" means that the type dictates the rate: the field is locked and the type's own rate goes
    // into the line. For other types the user enters the rate.
    if (tipo->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == "F") {
      Habilita(DBEdit2, false);
      if (EmEdicao()) linha.FieldByName("ALIQUOTA").SetValue(tipo->FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO").Value());
    } else {
      Habilita(DBEdit2, !Fechada());
    }
  }
  const bool dirf = !tipo->IsEmpty() && tipo->FieldByName("INCLUIR_DIRF").AsInteger() == 1;
  PanelCodigoRetencao->Visible = dirf;
  // A code left from an earlier type must not stay in the line once its panel is hidden.
  if (!dirf && EmEdicao() && !linha.FieldByName("CODIGO_RETENCAO").IsNull()) linha.FieldByName("CODIGO_RETENCAO").Clear();
  TWinControl* proximo = dirf ? static_cast<TWinControl*>(DBEdit5) : DBEdit1;
  // If the user is on the release checkbox, the focus stays there instead of being pulled to the
  // next field.
  if (focar && proximo->CanFocus() && ActiveControl() != chkLiberadoImposto) proximo->SetFocus();
  return true;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(TObject* /*Sender*/) {
  // A type not allowed for the category keeps the focus on the field.
  if (!AplicaTipoImposto(true)) Abort();
}

// The search form is shared, so its query is closed and given new text and parameters at each use.
// The country comes from the parameter the detail's own tax query was opened with.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(TObject* /*Sender*/) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  data::DataSet& nota = *detalhe_.MainTable;
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaTipoImpostoEntrada);
  F_PesquisaGlobal->Query.ParamByName("CODIGO_PAIS").SetValue(detalhe_.Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").Value());
  F_PesquisaGlobal->Query.ParamByName("CATEGORIA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  F_PesquisaGlobal->Query.ParamByName("FRETE").SetValue(nota.FieldByName("EH_FRETE").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolhido = F_PesquisaGlobal->Open();
  // Nothing chosen: the line keeps the type it had.
  if (escolhido.IsNullOrEmpty()) return;
  MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(escolhido);
  // Setting the field from code does not pass through the control's exit, so the checks are called
  // here.
  DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(TObject* /*Sender*/) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaRetencao);
  // The list is limited to the codes of the line's tax type, which therefore has to be chosen
  // first.
  F_PesquisaGlobal->Query.ParamByName("TIPO").SetValue(MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  MainTable->FieldByName("CODIGO_RETENCAO").SetValue(escolhido);
  DBEdit5Exit(DBEdit5);
}

// A null, zero or negative code is refused before the database is asked; any other must be allowed
// for the line's tax type. Both refusals abort, so the description is written only for an accepted
// code.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(TObject* /*Sender*/) {
  data::DataSet& linha = *MainTable;
  const data::Field& codigo = linha.FieldByName("CODIGO_RETENCAO");
  if (codigo.IsNull() || codigo.AsFloat() <= 0) {
    MessageDlg("Atenção! Código Retenção não localizado. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  const auto retencao = ConsultaSQL(kSqlRetencaoPermitida, {{"TIPO", linha.FieldByName("CODIGO_TIPO_IMPOSTO").Value()},
                                                           {"CODIGO", codigo.Value()}});
  if (retencao->IsEmpty()) {
    MessageDlg("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
               mtWarning, {mbOK});
    Abort();
  }
  linha.FieldByName("DESCRICAO_CODIGO_RETENCAO").SetValue(retencao->FieldByName("DESCRICAO").Value());
}

// A base of 1000 and a rate of 1.5 give 1.5 / 100 * 1000 = 15. A zero rate or a ticked release
// leaves the present value as it is.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::CalculaValor() {
  data::DataSet& linha = *MainTable;
  if (!EmEdicao()) return;
  const double aliquota = linha.FieldByName("ALIQUOTA").AsFloat();
  if (aliquota != 0 && !chkLiberadoImposto->Checked())
    linha.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(aliquota / 100 * linha.FieldByName("BASE_CALCULO").AsFloat());
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::SaidaValor(const char* campo, double& anterior) {
  const double atual = MainTable->FieldByName(campo).AsFloat();
  // The tick must go before CalculaValor, which skips a released value. With a remembered base of
  // 1000, leaving at 1000 keeps the release, while leaving at 1200 removes it and the value is
  // computed anew.
  if (atual != anterior && chkLiberadoImposto->Checked()) chkLiberadoImposto->SetChecked(false);
  CalculaValor();
  // The next exit compares with this value, so one change cancels a release only once.
  anterior = atual;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  baseCalculo_New = MainTable->FieldByName("BASE_CALCULO").AsFloat();
  SaidaValor("BASE_CALCULO", baseCalculo_Old);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(TObject* /*Sender*/) {
  aliquota_New = MainTable->FieldByName("ALIQUOTA").AsFloat();
  SaidaValor("ALIQUOTA", aliquota_Old);
}

// Also called by FormShow, to bring the value field in line with the row. It does nothing unless
// the row is being edited or inserted.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TObject* /*Sender*/) {
  if (!EmEdicao()) return;
  const bool liberado = chkLiberadoImposto->Checked();
  data::Field& campo = MainTable->FieldByName("LIBERADO_IMPOSTO_CREDITADO");
  // Only a real difference is written, so a call that changes nothing does not touch the field.
  if (campo.AsInteger() != (liberado ? 1 : 0)) campo.SetAsInteger(liberado ? 1 : 0);
  DBEdit3->ReadOnly = !liberado;
  DBEdit3->Color = liberado ? kValorLiberado : clBtnFace;
  if (liberado) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  } else {
    // Taking the release back drops the typed value in favour of the computed one, provided the
    // rate is not zero.
    CalculaValor();
  }
}

}  // namespace korva::purchasing

// The print-parameter dialog of the invoicing screen: the load-list range and the boleto choices,
// checked on OK.
#include "invoicing/nota_faturada/f_faturamento_impressao_parametros.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/nota_faturada/f_nota_faturada_detalhe_impressao.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

// Set by the constructor and cleared by the destructor, so it is null while no dialog exists.
TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros = nullptr;

namespace {

// Some order of a load list in the range is priced on a table whose index is not 1.
constexpr const char* kSqlIndiceRomaneios = R"(
SELECT COUNT(*) FROM korva_ven.PEDIDO P, korva_ven.TABELA_PRECO T
 WHERE P.SEQUENCIAL_ROMANEIO BETWEEN :INICIAL AND :FINAL
   AND T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CODIGO_INDICE, 1) <> 1)";

TLabel* Rotulo(TForm& form, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name);
  label->Caption = caption;
  return label;
}

// The default format "0" shows whole numbers without separators; the boleto edits pass "#,#",
// which groups thousands.
TCurrencyEdit* Numero(TForm& form, const std::string& name, const std::string& formato = "0") {
  TCurrencyEdit* edit = form.Add<TCurrencyEdit>(name);
  edit->DisplayFormat = formato;
  return edit;
}

// A hidden or disabled control cannot take the focus, so it is asked first.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Impressao_Parametros);

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TComponent* owner) : TFilter(owner) {
  Caption = "Impressão";
  Label1 = Rotulo(*this, "Label1", "Romaneio Inicial");
  Romaneio_Inicial = Numero(*this, "Romaneio_Inicial");
  Label2 = Rotulo(*this, "Label2", "Romaneio Final");
  Romaneio_Final = Numero(*this, "Romaneio_Final");
  rgTipoImpressao = Add<TRadioGroup>("rgTipoImpressao");
  rgTipoImpressao->Caption = "Tipo de Impressão";
  rgTipoImpressao->Items.Add("&Matricial");
  rgTipoImpressao->Items.Add("&Laser");
  // Item 0 is dot-matrix and item 1 laser; rgTipoImpressaoClick tests for index 1, so the order of
  // the two Add calls matters.
  rgTipoImpressao->SetItemIndex(0);
  Label4 = Rotulo(*this, "Label4", "Banco");
  CurrencyEdit1 = Numero(*this, "CurrencyEdit1");
  b_banco = Add<TSpeedButton>("b_banco");
  b_banco->Hint = "Pesquisa Bancos";
  b_banco->ShowHint = true;
  Label5 = Rotulo(*this, "Label5", "<Todos>");
  Label7 = Rotulo(*this, "Label7", "Data Base");
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1");
  Label6 = Rotulo(*this, "Label6", "Nro. 1º Boleto");
  boleto_1 = Numero(*this, "boleto_1", "#,#");
  Label3 = Rotulo(*this, "Label3", "Confirma Nro. 1º Boleto");
  boleto_2 = Numero(*this, "boleto_2", "#,#");

  OnShow = [this](TObject* sender) { FormShow(sender); };
  rgTipoImpressao->OnClick = [this](TObject* sender) { rgTipoImpressaoClick(sender); };
  Romaneio_Final->OnExit = [this](TObject* sender) { Romaneio_FinalExit(sender); };
  CurrencyEdit1->OnExit = [this](TObject* sender) { CurrencyEdit1Exit(sender); };
  CurrencyEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_banco->Click();
  };
  b_banco->OnClick = [this](TObject*) { PesquisaBanco(CurrencyEdit1); };
  B_OK->OnClick = [this](TObject* sender) { B_OKClick(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
  F_Faturamento_Impressao_Parametros = this;
}

TF_Faturamento_Impressao_Parametros::~TF_Faturamento_Impressao_Parametros() {
  // A newer dialog may already have taken the pointer; only the one it names may clear it.
  if (F_Faturamento_Impressao_Parametros == this) F_Faturamento_Impressao_Parametros = nullptr;
}

void TF_Faturamento_Impressao_Parametros::FormShow(TObject* /*Sender*/) {
  // The kept instance still holds the last run's numbers, so they are zeroed at every show; zero
  // is also what B_OKClick takes as not filled in.
  for (TCurrencyEdit* edit : {Romaneio_Inicial, Romaneio_Final, boleto_1, boleto_2, CurrencyEdit1}) edit->SetValue(0);
  Label5->Caption = "<Todos>";
  Foca(Romaneio_Inicial);
  // The kind of print stays as the previous use left it.
  rgTipoImpressaoClick(rgTipoImpressao);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(TObject* /*Sender*/) {
  const bool laser = rgTipoImpressao->ItemIndex() == 1;
  // B_OKClick reads this letter and not the radio group, so FormShow runs this handler too, to
  // bring the letter and the boleto edits in line with the kept choice.
  Metodo_Impressao = laser ? "L" : "M";
  for (TCurrencyEdit* edit : {boleto_1, boleto_2}) {
    edit->Enabled = !laser;
    edit->Color = laser ? clMenu : clWindow;
  }
}

void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(TObject* /*Sender*/) {
  // Counts over both ends of the range. A price table with a null index counts as 1 through the
  // NVL, so one order on index 2 is enough to open the base date.
  const double indices = ValorSQL(kSqlIndiceRomaneios, {{"INICIAL", Variant(Romaneio_Inicial->Value())},
                                                        {"FINAL", Variant(Romaneio_Final->Value())}})
                             .AsDouble();
  AdrockDateTimeEdit1->Enabled = indices > 0;
  // Trunc drops the server's time of day, leaving the plain date. With a count of zero the date
  // shown before stays, disabled.
  if (indices > 0) AdrockDateTimeEdit1->SetDate(static_cast<double>(Trunc(DataServidor())));
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(TObject* /*Sender*/) {
  Label5->Caption = NomeBanco(CurrencyEdit1->Value());
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(TObject* /*Sender*/) {
  // 1 and 2.
  if (Romaneio_Inicial->Value() == 0 || Romaneio_Final->Value() == 0) {
    MessageDlg("Romaneio inicial e/ou final deve ser maior que ZERO !", mtError, {mbOK});
    Foca(Romaneio_Inicial);
    Abort();
  }
  // Equal ends pass, so 15 to 15 selects a single load list.
  if (Romaneio_Inicial->Value() > Romaneio_Final->Value()) {
    MessageDlg("Romaneio inicial não pode ser maior que o final !", mtError, {mbOK});
    Foca(Romaneio_Inicial);
    Abort();
  }
  // 3 and 4.
  if (boleto_1->Visible && boleto_1->Value() == 0 && Metodo_Impressao == "M") {
    // Reached only for dot-matrix with the boleto edits showing; for laser they are disabled and a
    // zero is accepted.
    MessageDlg("Digite o número do primeiro boleto!", mtError, {mbOK});
    Abort();
  }
  if (boleto_1->Visible && boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    // Both entries are cleared so that the number must be typed twice again: 1001 against 1010
    // leaves 0 and 0.
    boleto_1->SetValue(0);
    boleto_2->SetValue(0);
    Foca(boleto_1);
    Abort();
  }
  // 5.
  if (CurrencyEdit1->Visible && CurrencyEdit1->Value() == 0 && Metodo_Impressao == "L") {
    MessageDlg("Na Impressão a Laser não é permitido o banco 0!", mtError, {mbOK});
    Abort();
  }
  // 6.
  Banco = CurrencyEdit1->Value();
  // Set only after every check has passed; a failed one leaves through Abort before this, so the
  // dialog stays open.
  ModalResult = mrOk;
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

}  // namespace korva

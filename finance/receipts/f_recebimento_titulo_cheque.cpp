/*
 * Receives the screen's titles against cheques. The titles and the cheques live in two queries of
 * the receipt screen, which this dialog shares with its two editors, one for a title and one for a
 * cheque. OK compares the two sums, checks again that titles and cheques are still free, then
 * writes one receipt per title and links it to each cheque in a single transaction. FormShow
 * clears the flags recebido_ and desfeito_, OK sets the first after its commit, and FormClose
 * reads both to decide whether the title rows and the cheques must be deleted.
 */
#include "finance/receipts/f_recebimento_titulo_cheque.h"

#include "finance/receipts/conta_recebimento.h"
#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"
#include "finance/receipts/f_recebimento_titulo_cheque_detalhe.h"
#include "finance/returns/pecas_devolucao.h"
#include "finance/write_off/titulos_abertos.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The key comes in as a parameter instead of being drawn inside the statement, because the links
// written next need the same value.
const char* const kSqlInsereRecebimentoCheque =
    "INSERT INTO korva_fin.recebimento_titulo_cheque (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER,\n"
    "  CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
    "  CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
    "VALUES (:ID, :SEQUENCIAL_TITULO_RECEBER, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1,\n"
    "  :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO1, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1,\n"
    "  :CONTA_DESCONTO2)";

// The link draws its own key; :ID is the receipt's.
const char* const kSqlInsereLink =
    "INSERT INTO korva_fin.link_recebimento_cheque (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE,\n"
    "  SEQUENCIAL_CHEQUE_PRE)\n"
    "VALUES (korva_fin.sq_link_recebimento_cheque.nextval, :ID, :SEQUENCIAL_CHEQUE_PRE)";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Recebimento_Titulo_Cheque, TF_Recebimento_Titulo);

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent* owner, TF_Recebimento_Titulo& tela)
    : TFilter(owner), tela_(tela) {
  Caption = "Detalhes Recebimento";
  // With no border icons the title bar offers no close button, so the clerk leaves through the
  // dialog's own buttons.
  BorderIcons = {};
  // F4 is swallowed by the form.
  KeyPreview = true;
  // KeyPreview lets the form see the key before the focused control, and setting it to 0 stops it
  // there. The shift state is not looked at, so Alt+F4 is swallowed too.
  OnKeyDown = [](TObject*, Word& key, TShiftState) {
    if (key == VK_F4) key = 0;
  };
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  // Titles are changed through the editor dialog, which recomputes the values and checks the
  // accounts; typing in the grid would pass both by.
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(&tela_.DS_Recebimento_Titulo);
  DBGrid1->AddColumn("CODIGO_ESPECIE", "Espécie", 45);
  DBGrid1->AddColumn("NUMERO_TITULO", "Título", 80);
  DBGrid1->AddColumn("VALOR_BRUTO", "Valor", 75);
  DBGrid1->AddColumn("ACRESCIMOS", "Acréscimos", 75);
  DBGrid1->AddColumn("DESCONTOS", "Descontos", 75);
  DBGrid1->AddColumn("VALOR_LIQUIDO", "Líquido", 75);
  b_modifica = Add<TButton>("b_modifica");
  b_modifica->Caption = "Modifica";
  b_exclui = Add<TButton>("b_exclui");
  b_exclui->Caption = "Exclui";
  PopupTitulos = Add<TPopupMenu>("PopupTitulos");
  Modifica1 = AddMenuItem(*this, "Modifica1", PopupTitulos, "Modifica", "Enter");
  Exclui1 = AddMenuItem(*this, "Exclui1", PopupTitulos, "Exclui", "Ctrl+Del");
  DBGrid1->PopupMenu = PopupTitulos;
  Q_Total.Name = "Q_Total";
  // The sum is read from the work table and not from the grid's rows, so the query has to be
  // closed and opened again after each change of a title.
  Q_Total.SQL.SetText("SELECT SUM(VALOR_LIQUIDO) VALOR FROM WORK_RECEBIMENTO");
  // The format is set after each open, when the field is there to take it.
  Q_Total.AfterOpen = [](data::DataSet& ds) { ds.FieldByName("VALOR").DisplayFormat = ",0.00"; };
  DS_Total.SetDataSet(&Q_Total);
  DBText1 = Add<TDBText>("DBText1");
  DBText1->SetDataSource(&DS_Total);
  DBText1->SetDataField("VALOR");

  Add<TLabel>("Label1")->Caption = "Conta";
  Edit3 = Add<TEdit>("Edit3");
  b_conta = Add<TSpeedButton>("b_conta");
  LabelNomeConta = Add<TLabel>("LabelNomeConta");
  LabelCodigoBanco = Add<TLabel>("LabelCodigoBanco");
  LabelNomeBanco = Add<TLabel>("LabelNomeBanco");
  LabelCodigoAgencia = Add<TLabel>("LabelCodigoAgencia");
  LabelNomeAgencia = Add<TLabel>("LabelNomeAgencia");

  Add<TLabel>("Label2")->Caption = "Cheques";
  DBGrid2 = Add<TDBGrid>("DBGrid2");
  DBGrid2->ReadOnly = true;
  DBGrid2->SetDataSource(&tela_.DS_Cheque_Pre);
  DBGrid2->AddColumn("CODIGO_BANCO", "Banco", 45);
  DBGrid2->AddColumn("CODIGO_AGENCIA", "Agência", 55);
  DBGrid2->AddColumn("NUMERO_CONTA", "Conta", 70);
  DBGrid2->AddColumn("NUMERO_CHEQUE", "Cheque", 60);
  DBGrid2->AddColumn("CLIENTE", "Sacado", 180);
  DBGrid2->AddColumn("VALOR", "Valor", 75);
  SpeedButton1 = Add<TButton>("SpeedButton1");
  SpeedButton1->Caption = "Adiciona";
  SpeedButton2 = Add<TButton>("SpeedButton2");
  SpeedButton2->Caption = "Modifica";
  SpeedButton3 = Add<TButton>("SpeedButton3");
  SpeedButton3->Caption = "Exclui";
  PopupCheques = Add<TPopupMenu>("PopupCheques");
  Adiciona2 = AddMenuItem(*this, "Adiciona2", PopupCheques, "Adiciona", "Ins");
  Modifica2 = AddMenuItem(*this, "Modifica2", PopupCheques, "Modifica", "Enter");
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupCheques, "Exclui", "Ctrl+Del");
  DBGrid2->PopupMenu = PopupCheques;
  Add<TLabel>("lblTotalCheque")->Caption = "Total";
  lbTotalCheque = Add<TLabel>("lbTotalCheque");
  lbTotalCheque->Caption = "0.00";

  Q_Sequence.Name = "Q_Sequence";
  // Each opening draws a new key, so B_OKClick closes and opens this query once per title.
  Q_Sequence.SQL.SetText("select korva_fin.sq_recebimento_titulo_cheque.nextval sequence from dual");

  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Edit3->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && b_conta->Enabled) b_conta->Click();
  };
  b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  Modifica1->OnClick = [this](TObject* s) { b_modificaClick(s); };
  // The menu item has a shortcut of its own, so it tests the button and does nothing while
  // deleting is switched off. Adiciona2 and Exclui2 do the same; the modify items need no test, as
  // their handlers only check for an empty list.
  Exclui1->OnClick = [this](TObject* s) { if (b_exclui->Enabled) b_excluiClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Adiciona2->OnClick = [this](TObject* s) { if (SpeedButton1->Enabled) SpeedButton1Click(s); };
  Modifica2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  Exclui2->OnClick = [this](TObject* s) { if (SpeedButton3->Enabled) SpeedButton3Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  // The title editor is the same class the bank deposit dialog uses. The cheque editor also
  // receives this dialog, besides the screen.
  detalhe_titulo_ = CreateOwned<TF_Recebimento_Titulo_Banco_Detalhe>(*this, tela_);
  detalhe_ = CreateOwned<TF_Recebimento_Titulo_Cheque_Detalhe>(*this, tela_, *this);
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() = default;

// Walks the whole set and leaves the cursor on the first row, so a caller loses the row that was
// selected. A closed set sums to 0.
double TF_Recebimento_Titulo_Cheque::Soma(data::DataSet& dataSet, const char* campo) {
  double soma = 0;
  if (!dataSet.Active()) return soma;
  for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) soma += dataSet.FieldByName(campo).AsFloat();
  dataSet.First();
  return soma;
}

void TF_Recebimento_Titulo_Cheque::FormShow(TObject* /*Sender*/) {
  SpeedButton1->Enabled = true;
  SpeedButton3->Enabled = true;
  b_exclui->Enabled = true;
  // Both flags are cleared at each show; a value left from an earlier receipt would make FormClose
  // skip the clean-up of this one.
  recebido_ = false;
  desfeito_ = false;
  // No transaction is begun while the dialog is open: a transaction takes the whole database's
  // write lock, and every other clerk's write would wait while this clerk types cheques. Each
  // cheque is written and committed by its editor's save, the receipts by OK, each in a short
  // transaction of its own; a close without the receipt written deletes the cheques saved.
  Q_Total.Close();
  Q_Total.Open();
  // The list starts with the customers' cheques that a receipt not concluded left without one.
  if (tela_.Q_Cheque_Pre.Active() && !tela_.Q_Cheque_Pre.IsEmpty())
    MessageDlg("Há cheque(s) deste cliente gravado(s) sem recebimento, de um recebimento que não foi concluído: "
               "estão na lista de cheques. Use-os neste recebimento ou exclua-os.",
               mtInformation, {mbOK});
  data::Query tipo("Data_Base");
  // Reads the account tied to the write-off type and whether the clerk may change it. The outer
  // join keeps the type's row when it has no account, so the permission is still read and the
  // account field starts empty.
  tipo.SQL.SetText(
      "SELECT C.NUMERO_CONTA, NVL(T.PERMITE_ALTERAR_CONTA, 0) PERMITE_ALTERAR_CONTA\n"
      "FROM korva_fin.tipo_baixa T, korva_fin.conta_corrente C\n"
      "WHERE C.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQUENCIAL_CONTA_CORRENTE AND T.CODIGO_TIPO_BAIXA = :tipo");
  // The screen's Edit3 holds the write-off type, while this dialog's Edit3 holds the account
  // number. Text that is not a number counts as type 0.
  tipo.ParamByName("tipo").SetAsInteger(StrToIntDef(Trim(tela_.Edit3->Text()), 0));
  tipo.Open();
  Edit3->SetText(tipo.IsEmpty() ? "" : tipo.FieldByName("NUMERO_CONTA").AsString());
  // A null sender fills the labels without complaint, so a type with no valid account does not
  // stop the dialog from opening.
  Edit3Exit(nullptr);
  const bool alteraConta = !tipo.IsEmpty() && tipo.FieldByName("PERMITE_ALTERAR_CONTA").AsInteger() == 1;
  // The account stays locked unless the type was found and its permission is 1.
  Edit3->ReadOnly = !alteraConta;
  Edit3->Color = alteraConta ? clWindow : clBtnFace;
  b_conta->Enabled = alteraConta;
  TotalCheques();
}

// Looks the account up under the write-off type and the company, and fills or blanks the five
// labels. For an invalid number with a real sender it also shows a message, puts the focus back
// and aborts; with a null sender it stays quiet.
void TF_Recebimento_Titulo_Cheque::Edit3Exit(TObject* Sender) {
  const std::optional<ContaRecebimento> conta = BuscaContaRecebimento(
      Trim(Edit3->Text()), StrToIntDef(Trim(tela_.Edit3->Text()), 0), tela_.EmpresaBaixa());
  LabelNomeConta->Caption = conta ? conta->nome : "";
  LabelCodigoBanco->Caption = conta ? conta->codigo_banco : "";
  LabelNomeBanco->Caption = conta ? conta->nome_banco : "";
  LabelCodigoAgencia->Caption = conta ? conta->codigo_agencia : "";
  LabelNomeAgencia->Caption = conta ? conta->nome_agencia : "";
  if (conta || Sender == nullptr) return;
  MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
  if (Edit3->CanFocus()) Edit3->SetFocus();
  Abort();
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TObject* /*Sender*/) {
  if (Edit3->CanFocus()) Edit3->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.CODIGO_AGENCIA \"Agência\", B.NOME \"Banco\"\n"
      "FROM korva_fin.conta_corrente C, korva_fin.agencia A, korva_fin.banco B\n"
      "WHERE A.SEQUENCIAL_AGENCIA (+) = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO (+) = A.CODIGO_BANCO\n"
      "  AND C.NOME LIKE :wordsearch ESCAPE '\\' AND " +
      CondicaoContaRecebimento(StrToIntDef(Trim(tela_.Edit3->Text()), 0), tela_.EmpresaBaixa()));
  // Column 1 is the account number, which is what Edit3 takes.
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull()) return;
  Edit3->SetText(escolhido.AsString());
  // The choice goes through the same check as a typed number, this time with a sender, so a
  // refusal is told.
  Edit3Exit(Edit3);
}

// Several titles may share one cheque, and one title may take several cheques, but not several of
// both. With 2 titles and no cheque, adding is open; after the first cheque it closes. With 1
// title and 3 cheques it stays open. It is worked out again after a cheque is added or deleted and
// after a title is deleted.
void TF_Recebimento_Titulo_Cheque::RegraUmLado() {
  const int titulos = tela_.Q_Recebimento_Titulo.Active() ? tela_.Q_Recebimento_Titulo.RecordCount() : 0;
  const int cheques = tela_.Q_Cheque_Pre.Active() ? tela_.Q_Cheque_Pre.RecordCount() : 0;
  SpeedButton1->Enabled = !(titulos > 1 && cheques >= 1);
  Adiciona2->Enabled = SpeedButton1->Enabled;
}

// Uses Soma, so the cheque list goes back to its first row after each refresh.
void TF_Recebimento_Titulo_Cheque::TotalCheques() {
  lbTotalCheque->Caption = FormatFloat(",0.00", Soma(tela_.Q_Cheque_Pre, "VALOR"));
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TObject* /*Sender*/) {
  if (!tela_.Q_Recebimento_Titulo.Active() || tela_.Q_Recebimento_Titulo.IsEmpty()) return;
  detalhe_titulo_->AlteraRegistro(tela_.Q_Recebimento_Titulo);
  Q_Total.Close();
  Q_Total.Open();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(TObject* /*Sender*/) {
  if (!tela_.Q_Recebimento_Titulo.Active() || tela_.Q_Recebimento_Titulo.IsEmpty()) return;
  detalhe_titulo_->ExcluiRegistro(tela_.Q_Recebimento_Titulo);
  Q_Total.Close();
  Q_Total.Open();
  // Going from 2 titles to 1 may allow more cheques again.
  RegraUmLado();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TObject* /*Sender*/) {
  operacao = "N";
  // Must be read before NovoRegistro puts a new row in the list: it is true only for the first
  // cheque.
  detalhe_->mostra_valor = !tela_.Q_Cheque_Pre.Active() || tela_.Q_Cheque_Pre.IsEmpty();
  detalhe_->NovoRegistro(tela_.Q_Cheque_Pre);
  RegraUmLado();
  TotalCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TObject* /*Sender*/) {
  if (!tela_.Q_Cheque_Pre.Active() || tela_.Q_Cheque_Pre.IsEmpty()) return;
  operacao = "A";
  detalhe_->mostra_valor = false;
  // Set before the editor opens: its New button is available only while operacao_cheque is "N".
  detalhe_->B_Novo->Enabled = operacao_cheque == "N";
  detalhe_->AlteraRegistro(tela_.Q_Cheque_Pre);
  TotalCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TObject* /*Sender*/) {
  if (!tela_.Q_Cheque_Pre.Active() || tela_.Q_Cheque_Pre.IsEmpty()) return;
  detalhe_->ExcluiRegistro(tela_.Q_Cheque_Pre);
  RegraUmLado();
  TotalCheques();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TObject* Sender) {
  data::Query& titulos = tela_.Q_Recebimento_Titulo;
  data::Query& cheques = tela_.Q_Cheque_Pre;
  const double recebido = Soma(titulos, "VALOR_LIQUIDO");
  const double emCheques = Soma(cheques, "VALOR");
  // The sums are compared as text with two decimals, so the binary remainders of adding doubles do
  // not count: 0.1 + 0.2 and 0.3 both give 0.30. A difference of one cent is refused, and the
  // dialog stays open because ModalResult is not set.
  if (FormatFloat(",##0.00", recebido) != FormatFloat(",##0.00", emCheques)) {
    MessageDlg("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.",
               mtWarning, {mbOK});
    return;
  }
  data::Database& database = titulos.GetDatabase();
  // Started before the checks below, since a transaction holds the database's write lock: no other
  // clerk can take a title or a cheque between the check and the insert. One already open is
  // joined, and the Commit further down ends it.
  if (!database.InTransaction()) database.StartTransaction();
  titulos.CancelUpdates();
  try {
    // Written only while every title is still as it was read: another clerk may have received one.
    VerificaTitulosAbertos(titulos);
    // And every cheque still stands in the register with no receipt of its own: one shown from an
    // interrupted receipt may have been taken or deleted by another clerk meanwhile.
    for (cheques.First(); !cheques.Eof(); cheques.Next()) {
      const Variant livre = ValorSQL(std::string("SELECT COUNT(*) FROM korva_fin.cheque_pre C WHERE "
                                                 "C.SEQUENCIAL_CHEQUE_PRE = :cheque AND ") +
                                         kChequeSemRecebimento,
                                     {{"cheque", cheques.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value()}});
      // A count of 0 covers both cases: the cheque is gone, or it already has a receipt. The
      // exception goes to the catch below, so nothing is written.
      if (livre.AsInteger() == 0)
        throw Exception("O cheque " + cheques.FieldByName("NUMERO_CHEQUE").AsString() +
                        " foi usado ou excluído por outro usuário.\rProcessamento Cancelado.");
    }
    // Each title gets a receipt, and each receipt a link to every cheque: 1 title with 3 cheques
    // writes 1 receipt and 3 links, 3 titles with 1 cheque write 3 receipts and 3 links.
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
      // Without the reopening, the second title would get the first one's key.
      Q_Sequence.Close();
      Q_Sequence.Open();
      const Variant id = Q_Sequence.Fields(0).Value();
      data::Query recebimento("Data_Base");
      recebimento.SQL.SetText(kSqlInsereRecebimentoCheque);
      recebimento.ParamByName("ID").SetValue(id);
      // The parameters carry the names of the work row's fields, so one name serves both sides.
      for (const char* coluna : {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO",
                                 "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        recebimento.ParamByName(coluna).SetAsFloat(titulos.FieldByName(coluna).AsFloat());
      recebimento.ParamByName("DATA").SetAsDateTime(titulos.FieldByName("DATA").AsDateTime());
      // An empty account is written as 0.
      for (const char* conta : {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
        recebimento.ParamByName(conta).SetAsFloat(titulos.FieldByName(conta).AsFloat());
      recebimento.ExecSQL();
      // The cheques are walked again from the first for each title; otherwise the second receipt
      // would start at the end of the list and get no link.
      for (cheques.First(); !cheques.Eof(); cheques.Next()) {
        data::Query link("Data_Base");
        link.SQL.SetText(kSqlInsereLink);
        link.ParamByName("ID").SetValue(id);
        link.ParamByName("SEQUENCIAL_CHEQUE_PRE").SetValue(cheques.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value());
        link.ExecSQL();
      }
    }
    // Runs once per cheque, however many titles there are, and before the Commit, so a failure
    // here also undoes the receipts and links.
    for (cheques.First(); !cheques.Eof(); cheques.Next())
      RegistraPecaDevolucao(TipoPeca::BaixaCheque, cheques.FieldByName("SEQUENCIAL_CHEQUE_PRE").AsFloat());
    database.Commit();
  } catch (...) {
    // The transaction is tested first because the failure may come from the Commit itself. After
    // the rethrow recebido_ is still false, so the clerk can try again or cancel.
    if (database.InTransaction()) database.Rollback();
    throw;
  }
  // Set right after the commit and ahead of the calls below: if one of them fails or closes the
  // dialog, FormClose must not delete cheques that now belong to a receipt.
  recebido_ = true;
  tela_.b_executaClick(tela_.b_executa);
  ModalResult = mrOk;
  TFilter::B_OKClick(Sender);
}

// Deletes nothing itself; FormClose does the undoing as the dialog closes.
void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TObject* Sender) {
  ModalResult = mrCancel;
  TFilter::B_CancelaClick(Sender);
}

// After a receipt is written there is nothing to undo.
void TF_Recebimento_Titulo_Cheque::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  if (recebido_ || desfeito_) return;
  // Tried once: a deletion that fails is told, and the dialog still closes at the next attempt.
  desfeito_ = true;
  DesfazRecebimento();
}

// Empties the titles' work rows, then deletes every cheque in the list, including those that were
// already there when the dialog opened.
void TF_Recebimento_Titulo_Cheque::DesfazRecebimento() {
  data::Query& titulos = tela_.Q_Recebimento_Titulo;
  if (titulos.Active())
    while (!titulos.IsEmpty()) titulos.Delete();
  data::Query& cheques = tela_.Q_Cheque_Pre;
  if (!cheques.Active()) return;
  try {
    while (!cheques.IsEmpty()) cheques.Delete();
    // ApplyUpdates sends the deletions to the database, and CommitUpdates clears them from the
    // cache only once that has worked. If either fails, CancelUpdates brings the cheques back to
    // the list and the error goes on to the caller.
    cheques.ApplyUpdates();
    cheques.CommitUpdates();
  } catch (...) {
    cheques.CancelUpdates();
    throw;
  }
}

}  // namespace korva::finance

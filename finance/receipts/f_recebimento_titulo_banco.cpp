/*
 * Runs the dialog that settles the chosen titles through one bank movement. FormShow fills
 * account, history and species from the write-off type of the owning screen, and the exit handlers
 * turn typed codes into labels, locks and the account key. The grid shows the screen's own work
 * rows, which the detail dialog changes or removes while the total is summed again. B_OKClick then
 * writes the movement, one receipt per work row and the goods-return record in a single
 * transaction. The dialog keeps a reference to the screen and reads its write-off type and company
 * throughout, so the screen must outlive it.
 */
#include "finance/receipts/f_recebimento_titulo_banco.h"

#include "finance/receipts/conta_recebimento.h"
#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"
#include "finance/returns/pecas_devolucao.h"
#include "finance/write_off/titulos_abertos.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Read back in B_OKClick after the rows have been given the movement key and date, so the receipts
// are copied from the work table itself and not from the grid's dataset.
const char* const kSqlWorkRecebimento =
    "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,\n"
    "  VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
    "  CONTA_DESCONTO1, CONTA_DESCONTO2\n"
    "FROM WORK_RECEBIMENTO";

// Each placeholder has the name of its column, and the same name exists in the work-row query. The
// copying loops in B_OKClick rely on this, so a column added here must be added to that query and
// to one of the loops.
const char* const kSqlInsereRecebimento =
    "INSERT INTO korva_fin.recebimento_titulo (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,\n"
    "  CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
    "  CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
    "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_RECEBER, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,\n"
    "  :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO1,\n"
    "  :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2)";

// The description comes first and the code second, so the caller asks for result column 2.
const char* const kSqlHistorico =
    "SELECT Descricao \"Descrição\", Codigo_Historico_Bancario \"Código\" FROM korva_fin.historico_bancario\n"
    "WHERE Descricao LIKE :wordsearch ESCAPE '\\'";

const char* const kSqlEspecie =
    "SELECT Codigo_Especie_Movimento \"Espécie\", Tipo \"Tipo\" FROM korva_fin.especie_movimento WHERE tipo = 'C'";

// Parameters are bound by name, so their order in the list does not matter, but each name must
// occur in the statement.
void Executa(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Recebimento_Titulo_Banco, TF_Recebimento_Titulo);

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent* owner, TF_Recebimento_Titulo& tela)
    : TFilter(owner), tela_(tela) {
  Caption = "Recebimento Título";
  // Without border icons the title bar offers no close box; the dialog is meant to be left through
  // its OK and cancel buttons.
  BorderIcons = {};
  Add<TLabel>("Label1")->Caption = "Conta";
  Edit3 = Add<TEdit>("Edit3");
  b_conta = Add<TSpeedButton>("b_conta");
  LabelNomeConta = Add<TLabel>("LabelNomeConta");
  LabelCodigoBanco = Add<TLabel>("LabelCodigoBanco");
  LabelNomeBanco = Add<TLabel>("LabelNomeBanco");
  LabelCodigoAgencia = Add<TLabel>("LabelCodigoAgencia");
  LabelNomeAgencia = Add<TLabel>("LabelNomeAgencia");
  Add<TLabel>("Label5")->Caption = "Histórico";
  Edit5 = Add<TEdit>("Edit5");
  b_historico = Add<TSpeedButton>("b_historico");
  LabelHistorico = Add<TLabel>("LabelHistorico");
  Add<TLabel>("Label6")->Caption = "Espécie";
  Edit6 = Add<TEdit>("Edit6");
  b_especie = Add<TSpeedButton>("b_especie");
  Add<TLabel>("Label7")->Caption = "Documento";
  Edit7 = Add<TEdit>("Edit7");
  Edit7->SetText("-");
  Add<TLabel>("Label8")->Caption = "Data";
  DateEdit1 = Add<TDateEdit>("DateEdit1");
  Label9 = Add<TLabel>("Label9");
  Label9->Font.Color = clBlue;
  Label9->Font.Style = {fsBold};
  Label14 = Add<TLabel>("Label14");
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->ReadOnly = true;
  // The grid is bound to the screen's work rows, not to a copy, so a change made here is a change
  // to the set that B_OKClick totals and checks.
  DBGrid1->SetDataSource(&tela_.DS_Recebimento_Titulo);
  DBGrid1->AddColumn("CODIGO_ESPECIE", "Espécie", 45);
  DBGrid1->AddColumn("NUMERO_TITULO", "Título", 80);
  DBGrid1->AddColumn("VALOR_BRUTO", "Bruto", 75);
  DBGrid1->AddColumn("ACRESCIMOS", "Acréscimos", 75);
  DBGrid1->AddColumn("DESCONTOS", "Descontos", 75);
  DBGrid1->AddColumn("VALOR_LIQUIDO", "Líquido", 75);
  b_modifica = Add<TButton>("b_modifica");
  b_modifica->Caption = "Modifica";
  b_exclui = Add<TButton>("b_exclui");
  b_exclui->Caption = "Exclui";
  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Modifica1 = AddMenuItem(*this, "Modifica1", PopupMenu1, "&Modifica", "Enter");
  Exclui1 = AddMenuItem(*this, "Exclui1", PopupMenu1, "&Exclui", "Ctrl+Del");
  DBGrid1->PopupMenu = PopupMenu1;

  Q_Work_Recebimento.Name = "Q_Work_Recebimento";
  Q_Work_Recebimento.SQL.SetText(kSqlWorkRecebimento);

  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Edit5->OnExit = [this](TObject* s) { Edit5Exit(s); };
  Edit7->OnExit = [this](TObject* s) { Edit7Exit(s); };
  b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
  b_historico->OnClick = [this](TObject* s) { b_historicoClick(s); };
  b_especie->OnClick = [this](TObject* s) { b_especieClick(s); };
  // Builds one key handler per search button. The button pointer is captured by value because the
  // handler lives on after this lambda's own parameter is gone.
  auto f3 = [](TSpeedButton* botao) {
    return [botao](TObject*, Word& key, TShiftState) {
      // The Enabled test keeps F3 in step with the locks: when the write-off type or history
      // forbids a change, the key does not open the search either.
      if (key == VK_F3 && botao->Enabled) botao->Click();
    };
  };
  Edit3->OnKeyDown = f3(b_conta);
  Edit5->OnKeyDown = f3(b_historico);
  Edit6->OnKeyDown = f3(b_especie);
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  Modifica1->OnClick = [this](TObject* s) { b_modificaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { b_excluiClick(s); };
  DBGrid1->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  detalhe_ = CreateOwned<TF_Recebimento_Titulo_Banco_Detalhe>(*this, tela_);
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() = default;

// A locked field is made read-only and grey rather than disabled, so its text can still be focused
// and copied.
void TF_Recebimento_Titulo_Banco::Escreve(TWinControl* campo, bool editavel) {
  campo->ReadOnly = !editavel;
  campo->Color = editavel ? clWindow : clBtnFace;
}

// Limits the account search to the same write-off type and company that Edit3Exit passes when it
// validates a typed account. A type that is not a number counts as 0.
std::string TF_Recebimento_Titulo_Banco::CondicaoConta() const {
  return CondicaoContaRecebimento(StrToIntDef(Trim(tela_.Edit3->Text()), 0), tela_.EmpresaBaixa());
}

// Prepares the dialog each time it is shown. The order matters: the history is looked up before
// its field is locked, and the account last, once its number is in Edit3.
void TF_Recebimento_Titulo_Banco::FormShow(TObject* /*Sender*/) {
  const Variant gera = ValorConfig("gera_doc_sequencial_bancario");
  // A missing or empty setting counts as 0, which leaves the document number to the user and
  // switches off the duplicate check in Edit7Exit.
  gera_doc_sequencial_bancario_ = gera.IsNullOrEmpty() ? 0 : gera.AsInteger();
  if (gera_doc_sequencial_bancario_ == 1) {
    // The document number is the movement's key.
    seq_movimento_bancario = ProximoValorSequencia("korva_fin.sq_movimento_bancario");
    Edit7->SetText(FormatFloat("0", seq_movimento_bancario));
  }
  // The dialog can be shown again, so the controls are first enabled; the locks that depend on the
  // write-off type and history are set afterwards.
  for (TWinControl* campo : std::initializer_list<TWinControl*>{Edit3, Edit6, DateEdit1}) campo->Enabled = true;
  b_especie->Enabled = true;
  b_exclui->Enabled = true;
  Exclui1->Enabled = true;

  data::Query tipo("Data_Base");
  // The outer join keeps the write-off type in the result even when it has no account, so its
  // permissions and history are still read.
  tipo.SQL.SetText(
      "SELECT C.NUMERO_CONTA, NVL(T.PERMITE_ALTERAR_CONTA, 0) PERMITE_ALTERAR_CONTA, T.CODIGO_HISTORICO_BANCARIO,\n"
      "  NVL(T.PERMITE_ALTERAR_HISTORICO, 0) PERMITE_ALTERAR_HISTORICO\n"
      "FROM korva_fin.tipo_baixa T, korva_fin.conta_corrente C\n"
      "WHERE C.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQUENCIAL_CONTA_CORRENTE AND T.CODIGO_TIPO_BAIXA = :tipo");
  tipo.ParamByName("tipo").SetAsInteger(StrToIntDef(Trim(tela_.Edit3->Text()), 0));
  tipo.Open();
  // Both permissions need a type that was found and a flag of exactly 1; an unknown type locks
  // account and history.
  const bool alteraConta = !tipo.IsEmpty() && tipo.FieldByName("PERMITE_ALTERAR_CONTA").AsInteger() == 1;
  const bool alteraHistorico = !tipo.IsEmpty() && tipo.FieldByName("PERMITE_ALTERAR_HISTORICO").AsInteger() == 1;
  Edit3->SetText(tipo.IsEmpty() ? "" : tipo.FieldByName("NUMERO_CONTA").AsString());
  Escreve(Edit3, alteraConta);
  // When the type has no history of its own, whatever Edit5 already holds stays and is what the
  // next lookup uses.
  if (!tipo.IsEmpty() && !tipo.FieldByName("CODIGO_HISTORICO_BANCARIO").IsNull())
    Edit5->SetText(FormatFloat("0", tipo.FieldByName("CODIGO_HISTORICO_BANCARIO").AsFloat()));
  // A null sender means the call comes from the code and not from the user: labels and species are
  // filled, but no message appears and the focus stays put.
  Edit5Exit(nullptr);
  Escreve(Edit5, alteraHistorico);
  b_historico->Enabled = alteraHistorico;
  // The search needs both the operation "N" and the type's permission, while the field's own lock
  // depends on the permission alone.
  b_conta->Enabled = operacao == "N" && alteraConta;
  Edit3Exit(nullptr);
}

// Rolls back a transaction still open when the dialog closes. After a successful B_OKClick the
// commit has already ended it, so there is nothing left to undo.
void TF_Recebimento_Titulo_Banco::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  data::Database& database = tela_.Q_Recebimento_Titulo.GetDatabase();
  if (database.InTransaction()) database.Rollback();
}

// Looks the account up under the current write-off type and company and refreshes seq_conta and
// the labels. With a null sender an invalid account only blanks them; otherwise it shows a message
// and aborts, which also stops B_OKClick before it writes anything.
void TF_Recebimento_Titulo_Banco::Edit3Exit(TObject* Sender) {
  const std::optional<ContaRecebimento> conta = BuscaContaRecebimento(
      Trim(Edit3->Text()), StrToIntDef(Trim(tela_.Edit3->Text()), 0), tela_.EmpresaBaixa());
  // 0 stands for no valid account. The duplicate check and the movement both use this key, so it
  // has to be refreshed whenever Edit3 changes.
  seq_conta = conta ? conta->sequencial_conta_corrente : 0;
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

// Shows the history's description and takes over its species. Unlike Edit3Exit it does not abort.
// An empty code leaves the species as it was, and B_OKClick tests for that case itself; an unknown
// code clears and locks the species, which B_OKClick then reports as missing data.
void TF_Recebimento_Titulo_Banco::Edit5Exit(TObject* Sender) {
  if (Trim(Edit5->Text()).empty()) {
    if (Sender != nullptr) MessageDlg("Histórico Inexistente !", mtError, {mbOK});
    LabelHistorico->Caption = "-";
    if (Sender != nullptr && Edit5->CanFocus()) Edit5->SetFocus();
    return;
  }
  data::Query historico("Data_Base");
  historico.SQL.SetText(
      "SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, NVL(PERMITE_ALTERAR_ESPECIE, 0) PERMITE_ALTERAR_ESPECIE\n"
      "FROM korva_fin.historico_bancario WHERE CODIGO_HISTORICO_BANCARIO = :codigo");
  // Text that is not a number is searched as -1 instead of raising a conversion error.
  historico.ParamByName("codigo").SetAsInteger(StrToIntDef(Trim(Edit5->Text()), -1));
  historico.Open();
  LabelHistorico->Caption = historico.IsEmpty() ? "" : historico.FieldByName("DESCRICAO").AsString();
  Edit6->SetText(historico.IsEmpty() ? "" : historico.FieldByName("CODIGO_ESPECIE_MOVIMENTO").AsString());
  const bool alteraEspecie = !historico.IsEmpty() && historico.FieldByName("PERMITE_ALTERAR_ESPECIE").AsInteger() == 1;
  Escreve(Edit6, alteraEspecie);
  b_especie->Enabled = alteraEspecie;
}

// Checks that the document number is new for this account and species, only when numbers are
// generated. It depends on seq_conta and Edit6, which may change after the user leaves Edit7, so
// B_OKClick runs it again.
void TF_Recebimento_Titulo_Banco::Edit7Exit(TObject* /*Sender*/) {
  if (gera_doc_sequencial_bancario_ != 1) return;
  data::Query existe("Data_Base");
  existe.SQL.SetText(
      "SELECT COUNT(*) FROM korva_fin.movimento_bancario WHERE SEQUENCIAL_CONTA_CORRENTE = :conta\n"
      "  AND TRIM(DOCUMENTO) = :documento AND TRIM(CODIGO_ESPECIE_MOVIMENTO) = :especie");
  existe.ParamByName("conta").SetAsFloat(seq_conta);
  existe.ParamByName("documento").SetAsString(Trim(Edit7->Text()));
  existe.ParamByName("especie").SetAsString(Trim(Edit6->Text()));
  existe.Open();
  if (existe.Fields(0).AsInteger() == 0) return;
  MessageDlg("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !", mtError, {mbOK});
  if (Edit7->CanFocus()) Edit7->SetFocus();
  Abort();
}

// Opens the global search for a field. A null result, meaning nothing was chosen, leaves the field
// untouched. The result column counts from 1.
void TF_Recebimento_Titulo_Banco::Pesquisa(TEdit* edit, const std::string& sql, int resultado, bool palavra) {
  if (edit->CanFocus()) edit->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull()) return;
  edit->SetText(escolhido.AsString());
  // Setting the text from code does not count as leaving the field, so its exit handler is run by
  // hand to refresh labels and keys. Edit6 has none, hence the test.
  if (edit->OnExit) edit->OnExit(edit);
}

void TF_Recebimento_Titulo_Banco::b_contaClick(TObject* /*Sender*/) {
  Pesquisa(Edit3,
           "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.CODIGO_AGENCIA \"Agência\"\n"
           "FROM korva_fin.conta_corrente C, korva_fin.agencia A\n"
           "WHERE A.SEQUENCIAL_AGENCIA (+) = C.SEQUENCIAL_AGENCIA AND C.NOME LIKE :wordsearch ESCAPE '\\' AND " +
               CondicaoConta(),
           1, true);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(TObject* /*Sender*/) { Pesquisa(Edit5, kSqlHistorico, 2, true); }

void TF_Recebimento_Titulo_Banco::b_especieClick(TObject* /*Sender*/) { Pesquisa(Edit6, kSqlEspecie, 1, false); }

// Sums the net values of the work rows for the label; a closed query gives 0.
void TF_Recebimento_Titulo_Banco::Total() {
  data::Query& titulos = tela_.Q_Recebimento_Titulo;
  double total = 0;
  if (titulos.Active()) {
    // The loop moves the cursor of the dataset the grid shows, so the bookmark returns the user to
    // the selected row.
    const data::Bookmark atual = titulos.GetBookmark();
    for (titulos.First(); !titulos.Eof(); titulos.Next()) total += titulos.FieldByName("VALOR_LIQUIDO").AsFloat();
    titulos.GotoBookmark(atual);
  }
  Label9->Caption = FormatFloat("#,###,###,##0.00", total);
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(TObject* /*Sender*/) {
  if (!tela_.Q_Recebimento_Titulo.Active() || tela_.Q_Recebimento_Titulo.IsEmpty()) return;
  detalhe_->AlteraRegistro(tela_.Q_Recebimento_Titulo);
  Total();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(TObject* /*Sender*/) {
  if (!tela_.Q_Recebimento_Titulo.Active() || tela_.Q_Recebimento_Titulo.IsEmpty()) return;
  detalhe_->ExcluiRegistro(tela_.Q_Recebimento_Titulo);
  Total();
}

// Validates, then writes everything or nothing. The account is checked first because the document
// check uses the seq_conta it sets; either one aborts on failure.
void TF_Recebimento_Titulo_Banco::B_OKClick(TObject* Sender) {
  Edit3Exit(B_OK);
  Edit7Exit(B_OK);
  if (Trim(Edit3->Text()).empty() || Trim(Edit6->Text()).empty() || Trim(DateEdit1->Text()).empty() ||
      Trim(Edit5->Text()).empty()) {
    MessageDlg("Falta Dados !", mtError, {mbOK});
    return;
  }
  data::Query& titulos = tela_.Q_Recebimento_Titulo;
  double total = 0;
  // The total is taken from the rows again, not from the label. Two titles with net values 100.00
  // and 50.00 give one movement of 150.00.
  for (titulos.First(); !titulos.Eof(); titulos.Next()) total += titulos.FieldByName("VALOR_LIQUIDO").AsFloat();
  const TDateTime data = DateEdit1->Date();

  // The movement and the receipt of every title are one transaction, written only while every
  // title is still as it was read (another clerk may have received one since).
  data::Database& database = titulos.GetDatabase();
  // A transaction that is already open is joined rather than started anew, and the commit or
  // rollback below ends it as a whole.
  if (!database.InTransaction()) database.StartTransaction();
  data::Query& movimento = tela_.Q_Movimento;
  double chave = 0;
  try {
    VerificaTitulosAbertos(titulos);
    // With generated numbers, the key drawn in FormShow is used, the one offered as the document
    // number. Otherwise a key is drawn only now, so a cancelled dialog uses none up.
    chave = gera_doc_sequencial_bancario_ == 1 ? seq_movimento_bancario
                                               : ProximoValorSequencia("korva_fin.sq_movimento_bancario");
    movimento.Insert();
    movimento.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsFloat(chave);
    movimento.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(seq_conta);
    movimento.FieldByName("DATA").SetAsDateTime(data);
    movimento.FieldByName("CODIGO_HISTORICO").SetAsInteger(StrToIntDef(Trim(Edit5->Text()), 0));
    movimento.FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetAsString(Edit6->Text());
    movimento.FieldByName("DOCUMENTO").SetAsString(Edit7->Text());
    movimento.FieldByName("ORIGEM").SetAsString("R");
    movimento.FieldByName("VALOR").SetAsFloat(total);
    movimento.Post();
    // The movement is held as a cached update: ApplyUpdates sends it to the database inside the
    // transaction, and CommitUpdates then clears the cache without ending the transaction.
    movimento.ApplyUpdates();
    movimento.CommitUpdates();
  } catch (...) {
    // Drops the pending row from the cache as well, since the rollback only undoes what reached
    // the database.
    movimento.CancelUpdates();
    if (database.InTransaction()) database.Rollback();
    throw;
  }
  try {
    // There is no WHERE: all work rows get the same movement key and date. TRUNC removes the time
    // of day, so 14:30 becomes midnight of that day.
    Executa("UPDATE WORK_RECEBIMENTO SET sequencial_movimento_bancario = :movimento, data = TRUNC(:data)",
            {{"movimento", Variant(chave)}, {"data", Variant::FromDate(data)}});
    // Closing and opening again makes the query read the values just written, and leaves it on the
    // first row for the loop.
    Q_Work_Recebimento.Close();
    Q_Work_Recebimento.Open();
    for (; !Q_Work_Recebimento.Eof(); Q_Work_Recebimento.Next()) {
      data::Query insere("Data_Base");
      insere.SQL.SetText(kSqlInsereRecebimento);
      for (const char* coluna : {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA",
                                 "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        insere.ParamByName(coluna).SetAsFloat(Q_Work_Recebimento.FieldByName(coluna).AsFloat());
      // Bound apart from the loop above because it is a date and not a number.
      insere.ParamByName("DATA").SetAsDateTime(Q_Work_Recebimento.FieldByName("DATA").AsDateTime());
      // An empty account is written as 0.
      for (const char* conta : {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
        insere.ParamByName(conta).SetAsFloat(Q_Work_Recebimento.FieldByName(conta).AsFloat());
      insere.ExecSQL();
    }
    // Done before the commit, so that a failure here also takes back the movement and its
    // receipts.
    RegistraPecaDevolucao(TipoPeca::BaixaMovimento, chave);
    database.Commit();
  } catch (...) {
    if (database.InTransaction()) database.Rollback();
    throw;
  }
  // The open-title list is refreshed only after the commit, when the receipts are final.
  tela_.Reativa_Sql();
  ModalResult = mrOk;
  TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TObject* Sender) {
  ModalResult = mrCancel;
  TFilter::B_CancelaClick(Sender);
  // Discards changes still cached in the work rows, so edits made in this dialog do not stay
  // behind in the screen's dataset.
  tela_.Q_Recebimento_Titulo.CancelUpdates();
}

}  // namespace korva::finance

/*
 * Edits one collection instruction directly in the detail's Q_Instrucao, and shows its observation
 * in a second window that holds just a memo. FormShow decides which controls are open from two
 * states, that of the instruction row and that of the receivable. Leaving the code field looks the
 * code up and fills the description, approval and modification fields and the complement. The
 * search button ends in that same exit handler, so typed and chosen codes pass the same checks.
 * Both forms keep a reference to the detail, which must outlive them.
 */
#include "finance/receivables/f_titulo_receber_novo_detalhe_instrucao.h"

#include <cmath>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// A code that exists but is not visible to receivables returns no row, so it is treated like an
// unknown one. Permission is selected rather than filtered, which lets DBEdit1Exit tell a
// forbidden instruction from an invalid one. A null POSSUI_COMPLEMENTO counts as 0, no complement.
const char* const kSqlInstrucao =
    "SELECT /*PRG #4049*/ DESCRICAO, NECESSITA_APROVACAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, "
    "NVL(POSSUI_COMPLEMENTO, 0) POSSUI_COMPLEMENTO, korva_fin.pkg_instrucao_cobranca.permissao_usuario(CODIGO_INSTRUCAO) "
    "PERMISSAO FROM korva_fin.instrucao_cobranca WHERE CODIGO_INSTRUCAO = :CODIGO AND VISIVEL_TITULO_RECEBER = 1";

// Here permission is a filter, so the list offers only instructions the user may give. The column
// order matters: b_instrucaoClick takes the result from column 2, the code.
const char* const kSqlPesquisaInstrucao =
    "SELECT /*PRG #4049*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO \"Código\" FROM korva_fin.instrucao_cobranca "
    "WHERE VISIVEL_TITULO_RECEBER = 1 AND korva_fin.pkg_instrucao_cobranca.permissao_usuario(CODIGO_INSTRUCAO) = 1 "
    "AND DESCRICAO LIKE :wordsearch ESCAPE '\\' ORDER BY 2";

// Instructions whose observation is longer than this get a vertical scroll bar.
constexpr int kObservacaoSemRolagem = 500;

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_Titulo_Receber_Novo_Detalhe);

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(
    TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Instrução";
  data::DataSource* fonte = &detalhe_.DS_Instrucao;
  const auto campo = [&](const char* nome, const char* coluna, const char* rotulo) {
    Add<TLabel>(std::string("Label") + coluna)->Caption = rotulo;
    TDBEdit* edit = Add<TDBEdit>(nome);
    edit->SetDataSource(fonte);
    edit->SetDataField(coluna);
    return edit;
  };
  AdrockDBDateTimeEdit1 = campo("AdrockDBDateTimeEdit1", "DATA", "Data");
  DBEdit1 = campo("DBEdit1", "CODIGO_INSTRUCAO_COBRANCA", "Instrução");
  DBEdit1->OnExit = [this](TObject* sender) { DBEdit1Exit(sender); };
  b_instrucao = Add<TSpeedButton>("b_instrucao");
  b_instrucao->OnClick = [this](TObject* sender) { b_instrucaoClick(sender); };
  // The Enabled test keeps F3 from opening the search on an existing instruction, whose button
  // FormShow disables.
  DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && b_instrucao->Enabled) b_instrucao->Click();
  };
  DBText3 = Add<TDBText>("DBText3");
  DBText3->SetDataSource(fonte);
  DBText3->SetDataField("DESCRICAO");
  DBEdit2 = campo("DBEdit2", "COMPLEMENTO", "Complemento");
  Add<TLabel>("LabelOBSERVACAO")->Caption = "Observação";
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->SetDataSource(fonte);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->MaxLength = 1024;
  FirstTabField = AdrockDBDateTimeEdit1;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject* Sender) {
  data::DataSet& instrucao = detalhe_.Q_Instrucao;
  // Taken on entry, before the base's FormShow runs, and used again below for the date.
  const bool nova = instrucao.State() == data::dsInsert;
  // A new instruction is typed whole; of an existing one only the remark changes.
  for (TWinControl* controle : {static_cast<TWinControl*>(AdrockDBDateTimeEdit1), static_cast<TWinControl*>(DBEdit1),
                                static_cast<TWinControl*>(DBEdit2)}) {
    controle->Enabled = nova;
    AlteraModoEdicao(controle, nova);
  }
  DBText3->Enabled = nova;
  b_instrucao->Enabled = nova;
  // The mask belongs to the dataset field, not to this form, so a date mask set for an earlier
  // instruction would otherwise still apply to this row.
  instrucao.FieldByName("COMPLEMENTO").EditMask.clear();
  TF_DetailGrid2::FormShow(Sender);
  // The date is the receivable's business: dated on the server's day while the receivable is
  // being inserted, and not typed while it is being inserted or edited.
  const data::DataSetState titulo = detalhe_.MainTable != nullptr ? detalhe_.MainTable->State() : data::dsBrowse;
  // The floor drops the time of day: a server value of 45000.75 is stored as 45000. The value goes
  // through the field, so it does not matter that the edit is closed just below. Without a
  // MainTable the receivable counts as being browsed and no date is filled in.
  if (titulo == data::dsInsert && nova)
    instrucao.FieldByName("DATA").SetValue(Variant::FromDate(std::floor(DataServidor())));
  // Overrides the loop above: a new instruction has its date opened there and closed again here,
  // unless the receivable is only being browsed.
  if (titulo == data::dsInsert || titulo == data::dsEdit) {
    AdrockDBDateTimeEdit1->Enabled = false;
    AlteraModoEdicao(AdrockDBDateTimeEdit1, false);
  }
  // For an existing instruction this edit is disabled and cannot take the focus, hence the test.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->Append(); }

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TObject* Sender) {
  // The code's exit runs before the row is saved and the next one begins.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& instrucao = detalhe_.Q_Instrucao;
  // Leaving the field while the row is merely browsed must change nothing, since its fields can be
  // assigned only in insert or edit state.
  if (instrucao.State() != data::dsInsert && instrucao.State() != data::dsEdit) return;
  // Without an instruction there is no complement either.
  if (Trim(instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsString()).empty()) {
    instrucao.FieldByName("COMPLEMENTO").Clear();
    return;
  }
  data::Query cobranca;
  cobranca.SQL.SetText(kSqlInstrucao);
  cobranca.ParamByName("CODIGO").SetValue(instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value());
  cobranca.Open();
  // An unknown instruction is only reported: the row keeps the code, and the detail's checks
  // before saving refuse it.
  if (cobranca.IsEmpty()) {
    // Keeps the previous instruction's description from standing beside a code it does not belong
    // to.
    instrucao.FieldByName("DESCRICAO").Clear();
    MessageDlg("A instrução de cobrança informada não é válida.", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  const std::string descricao = cobranca.FieldByName("DESCRICAO").AsString();
  if (cobranca.FieldByName("PERMISSAO").AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: \"" + UsuarioAtual() +
                   "\", não tem permissão na instrução de cobrança: \"" + descricao + "\".  Por favor, verifique",
               mtInformation, {mbOK});
    // Abort raises a silent exception, the message having been shown already. None of the
    // assignments below run, so the row keeps its former description and flags.
    Abort();
  }
  // The lookup query is local and ends with this method, so what the row needs is copied into it.
  instrucao.FieldByName("DESCRICAO").SetValue(cobranca.FieldByName("DESCRICAO").Value());
  instrucao.FieldByName("NECESSITA_APROVACAO").SetValue(cobranca.FieldByName("NECESSITA_APROVACAO").Value());
  instrucao.FieldByName("CAMPO_MODIFICACAO").SetValue(cobranca.FieldByName("CAMPO_MODIFICACAO").Value());
  // The complement is typed as the instruction's kind says: a date, free text, or a fixed "."
  // for an instruction that takes a value or no complement at all.
  data::Field& complemento = instrucao.FieldByName("COMPLEMENTO");
  complemento.EditMask.clear();
  // For example, kind "D" opens the edit with a date mask, "V" stores "." and closes it to typing,
  // and another kind opens it without a mask. With POSSUI_COMPLEMENTO at 0 the kind is not read:
  // "." is stored and the edit is disabled as well.
  if (cobranca.FieldByName("POSSUI_COMPLEMENTO").AsInteger() == 1) {
    DBEdit2->Enabled = true;
    const std::string tipo = UpperCase(cobranca.FieldByName("TIPO_COMPLEMENTO").AsString());
    if (tipo == "V") {
      complemento.SetAsString(".");
      AlteraModoEdicao(DBEdit2, false);
    } else {
      if (tipo == "D") complemento.EditMask = "99/99/0000";
      AlteraModoEdicao(DBEdit2, true);
    }
  } else {
    complemento.SetAsString(".");
    DBEdit2->Enabled = false;
    AlteraModoEdicao(DBEdit2, false);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  // The search form is a shared global, so its SQL, result column and search mode are set on each
  // use instead of relying on what another screen left there.
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaInstrucao);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolha = F_PesquisaGlobal->Open();
  // Leaving before Edit is called means a cancelled search does not put the row into edit state.
  if (escolha.IsNullOrEmpty()) return;
  data::DataSet& instrucao = detalhe_.Q_Instrucao;
  // The row must be in edit state before the assignment, and DBEdit1Exit would also return early
  // without it.
  if (instrucao.State() != data::dsInsert && instrucao.State() != data::dsEdit) instrucao.Edit();
  instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetValue(escolha);
  // Setting the field from code does not fire the edit's exit event, so the checks are run
  // explicitly.
  DBEdit1Exit(DBEdit1);
}

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Novo_Observacao_Instrucao, TF_Titulo_Receber_Novo_Detalhe);

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(
    TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TFilter(owner), detalhe_(detalhe) {
  Caption = "Observação Instrução";
  B_OK->Caption = "&Sair";
  B_Cancela->Visible = false;
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->Align = alClient;
  DBMemo1->MaxLength = 1024;
  // Same data source as the instruction editor, so the memo shows whichever instruction is current
  // in the detail.
  DBMemo1->SetDataSource(&detalhe.DS_Instrucao);
  DBMemo1->SetDataField("OBSERVACAO");
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TObject* /*Sender*/) {
  // The remark as stored (the memo's text ends its last line with a line break).
  const int caracteres = Length(detalhe_.Q_Instrucao.FieldByName("OBSERVACAO").AsString());
  // Decided at each showing, as the current row may have changed. The limit itself still fits: 500
  // characters show no bar, 501 show the vertical one.
  DBMemo1->ScrollBars = caracteres > kObservacaoSemRolagem ? ssVertical : ssNone;
}

}  // namespace korva::finance

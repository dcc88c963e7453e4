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

const char* const kSqlInstrucao =
    "SELECT /*PRG #4049*/ DESCRICAO, NECESSITA_APROVACAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, "
    "NVL(POSSUI_COMPLEMENTO, 0) POSSUI_COMPLEMENTO, korva_fin.pkg_instrucao_cobranca.permissao_usuario(CODIGO_INSTRUCAO) "
    "PERMISSAO FROM korva_fin.instrucao_cobranca WHERE CODIGO_INSTRUCAO = :CODIGO AND VISIVEL_TITULO_RECEBER = 1";

const char* const kSqlPesquisaInstrucao =
    "SELECT /*PRG #4049*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO \"Código\" FROM korva_fin.instrucao_cobranca "
    "WHERE VISIVEL_TITULO_RECEBER = 1 AND korva_fin.pkg_instrucao_cobranca.permissao_usuario(CODIGO_INSTRUCAO) = 1 "
    "AND DESCRICAO LIKE :wordsearch ORDER BY 2";

// Instructions whose observation is longer than this get a vertical scroll bar.
constexpr size_t kObservacaoSemRolagem = 500;

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_Titulo_Receber_Novo_Detalhe);

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(
    TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Instrução";
  data::DataSource* fonte = &detalhe_.DS_Instrucao;
  const auto campo = [&](const char* nome, const char* coluna, const char* rotulo) {
    Add<TLabel>(std::string("Label") + nome)->Caption = rotulo;
    TDBEdit* edit = Add<TDBEdit>(std::string("DBEdit") + nome);
    edit->SetDataSource(fonte);
    edit->SetDataField(coluna);
    return edit;
  };
  DBEditData = campo("Data", "DATA", "Data");
  DBEditInstrucao = campo("Instrucao", "CODIGO_INSTRUCAO_COBRANCA", "Instrução");
  DBEditInstrucao->OnExit = [this](TObject* sender) { DBEditInstrucaoExit(sender); };
  B_PesquisaInstrucao = Add<TSpeedButton>("B_PesquisaInstrucao");
  B_PesquisaInstrucao->OnClick = [this](TObject* sender) { B_PesquisaInstrucaoClick(sender); };
  DBEditInstrucao->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && B_PesquisaInstrucao->Enabled) B_PesquisaInstrucao->Click();
  };
  DBTextDescricao = Add<TDBText>("DBTextDescricao");
  DBTextDescricao->SetDataSource(fonte);
  DBTextDescricao->SetDataField("DESCRICAO");
  DBEditComplemento = campo("Complemento", "COMPLEMENTO", "Complemento");
  Add<TLabel>("LabelObservacao")->Caption = "Observação";
  DBMemoObservacao = Add<TDBMemo>("DBMemoObservacao");
  DBMemoObservacao->SetDataSource(fonte);
  DBMemoObservacao->SetDataField("OBSERVACAO");
  FirstTabField = DBEditInstrucao;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject* Sender) {
  data::DataSet& instrucao = detalhe_.Q_Instrucao;
  const bool nova = instrucao.State() == data::dsInsert;
  for (TWinControl* controle : {static_cast<TWinControl*>(DBEditData), static_cast<TWinControl*>(DBEditInstrucao),
                                static_cast<TWinControl*>(DBEditComplemento)}) {
    controle->Enabled = nova;
    AlteraModoEdicao(controle, nova);
  }
  B_PesquisaInstrucao->Enabled = nova;
  instrucao.FieldByName("COMPLEMENTO").EditMask.clear();
  // An instruction of a receivable still being inserted is dated on the server's day.
  if (nova && detalhe_.MainTable != nullptr && detalhe_.MainTable->State() == data::dsInsert)
    instrucao.FieldByName("DATA").SetValue(Variant::FromDate(std::floor(DataServidor())));
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->Append(); }

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEditInstrucaoExit(TObject* /*Sender*/) {
  data::DataSet& instrucao = detalhe_.Q_Instrucao;
  if (instrucao.State() != data::dsInsert || instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA").IsNull()) return;
  data::Query cobranca;
  cobranca.SQL.SetText(kSqlInstrucao);
  cobranca.ParamByName("CODIGO").SetValue(instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value());
  cobranca.Open();
  const auto recusa = [this](const std::string& mensagem, TMsgDlgType tipo) {
    MessageDlg(mensagem, tipo, {mbOK});
    if (DBEditInstrucao->CanFocus()) DBEditInstrucao->SetFocus();
    Abort();
  };
  if (cobranca.IsEmpty()) {
    instrucao.FieldByName("DESCRICAO").Clear();
    recusa("A instrução de cobrança informada não é válida.", mtError);
  }
  const std::string descricao = cobranca.FieldByName("DESCRICAO").AsString();
  if (cobranca.FieldByName("PERMISSAO").AsInteger() == 0)
    recusa("Operação não permitida! Usuário: \"" + UsuarioAtual() +
               "\", não tem permissão na instrução de cobrança: \"" + descricao + "\".  Por favor, verifique",
           mtInformation);
  instrucao.FieldByName("DESCRICAO").SetValue(cobranca.FieldByName("DESCRICAO").Value());
  instrucao.FieldByName("NECESSITA_APROVACAO").SetValue(cobranca.FieldByName("NECESSITA_APROVACAO").Value());
  instrucao.FieldByName("CAMPO_MODIFICACAO").SetValue(cobranca.FieldByName("CAMPO_MODIFICACAO").Value());
  // The complement is typed as the instruction's kind says: a date, free text, or a fixed "."
  // for an instruction that takes a value or no complement at all.
  data::Field& complemento = instrucao.FieldByName("COMPLEMENTO");
  complemento.EditMask.clear();
  if (cobranca.FieldByName("POSSUI_COMPLEMENTO").AsInteger() == 1) {
    DBEditComplemento->Enabled = true;
    const std::string tipo = UpperCase(cobranca.FieldByName("TIPO_COMPLEMENTO").AsString());
    if (tipo == "V") {
      complemento.SetAsString(".");
      AlteraModoEdicao(DBEditComplemento, false);
    } else {
      if (tipo == "D") complemento.EditMask = "99/99/0000";
      AlteraModoEdicao(DBEditComplemento, true);
    }
  } else {
    complemento.SetAsString(".");
    DBEditComplemento->Enabled = false;
    AlteraModoEdicao(DBEditComplemento, false);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_PesquisaInstrucaoClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaInstrucao);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNullOrEmpty()) return;
  data::DataSet& instrucao = detalhe_.Q_Instrucao;
  if (instrucao.State() != data::dsInsert && instrucao.State() != data::dsEdit) instrucao.Edit();
  instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetValue(escolha);
  DBEditInstrucaoExit(DBEditInstrucao);
}

KORVA_REGISTER_FORM_MADE(TF_Titulo_Receber_Novo_Observacao_Instrucao,
                         [](TComponent& owner) { return new TF_Titulo_Receber_Novo_Observacao_Instrucao(&owner, ""); });

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(
    TComponent* owner, const std::string& observacao)
    : TForm(owner) {
  Caption = "Observação Instrução";
  MemoObservacao = Add<TMemo>("MemoObservacao");
  MemoObservacao->Align = alClient;
  MemoObservacao->ReadOnly = true;
  MemoObservacao->SetText(observacao);
  MemoObservacao->ScrollBars = observacao.size() > kObservacaoSemRolagem ? ssVertical : ssNone;
}

}  // namespace korva::finance

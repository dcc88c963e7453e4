// The receivable detail's accounting item (empenho, or accounting account with the unified chart
// of accounts) and cost object: their searches, exits and checks.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// The accounting accounts of the company or of a company that has it as a branch.
const char* const kContasDaEmpresa =
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

const char* const kSqlPesquisaEmpenho =
    "SELECT /*PRG #4049*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" "
    "FROM korva_ger.empenho E, korva_ger.grupo_empenho G "
    "WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1 "
    "AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.DESCRICAO LIKE :wordsearch ";

const char* const kSqlContaEmpenho =
    "SELECT /*PRG #4049*/ korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) FILHOS, E.ATIVO, "
    "E.TIPO_EMPENHO_FINANCEIRO FROM korva_fis.conta_contabil CC, korva_ger.empenho E "
    "WHERE E.CODIGO_EMPENHO = CC.CONTA AND CC.CONTA = :CODIGO AND ";

const char* const kSqlEmpenho =
    "SELECT /*PRG #4049*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM korva_ger.empenho WHERE CODIGO_EMPENHO = :CODIGO";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsInsert || dataSet.State() == data::dsEdit;
}

// A refusal of a field exit: the warning, the focus back on the field, the exit abandoned.
[[noreturn]] void Recusa(TDBEdit* edit, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

// Writes a search's answer into the edit's column and runs the edit's exit.
void RecebePesquisa(TDBEdit* edit, const Variant& escolha) {
  if (escolha.IsNullOrEmpty() || edit->Field() == nullptr) return;
  data::DataSet& dados = edit->Field()->GetDataSet();
  if (!EmEdicao(dados)) dados.Edit();
  edit->Field()->SetValue(escolha);
  if (edit->OnExit) edit->OnExit(edit);
}

void LigaF3(TDBEdit* edit, TSpeedButton* botao) {
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && botao->Enabled) botao->Click();
  };
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::construirContabil() {
  DBEditEmpenho->OnExit = [this](TObject* sender) { DBEditEmpenhoExit(sender); };
  B_PesquisaEmpenho->OnClick = [this](TObject* sender) { B_PesquisaEmpenhoClick(sender); };
  LigaF3(DBEditEmpenho, B_PesquisaEmpenho);
  DBEditObjetoCusto->OnExit = [this](TObject* sender) { DBEditObjetoCustoExit(sender); };
  B_PesquisaObjetoCusto->OnClick = [this](TObject* sender) { B_PesquisaObjetoCustoClick(sender); };
  LigaF3(DBEditObjetoCusto, B_PesquisaObjetoCusto);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditEmpenhoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo) || Trim(DBEditEmpenho->Text()).empty()) return;
  const Variant codigo = titulo.FieldByName("CODIGO_EMPENHO").Value();
  titulo.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaValor("korva_ger.empenho", "descricao", "codigo_empenho", "", codigo));
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(codigo.AsDouble());
    data::Query conta;
    conta.Name = "Q_ContaEmpenho";
    conta.SQL.SetText(std::string(kSqlContaEmpenho) + kContasDaEmpresa);
    conta.ParamByName("CODIGO").SetValue(codigo);
    conta.ParamByName("EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
    conta.Open();
    if (!conta.IsEmpty() && conta.FieldByName("FILHOS").AsInteger() == 1)
      Recusa(DBEditEmpenho, "Não pode haver lançamentos para conta " + DBEditEmpenho->Text() +
                                " porque ela não é do Ultimo Nível");
    if (conta.IsEmpty() || conta.FieldByName("ATIVO").AsInteger() == 0) Recusa(DBEditEmpenho, "Conta Contábil Desativada!!");
    if (conta.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
      Recusa(DBEditEmpenho, "Conta Contábil não ativada para Financeiro!!");
    return;
  }
  data::Query empenho;
  empenho.Name = "Q_Empenho";
  empenho.SQL.SetText(kSqlEmpenho);
  empenho.ParamByName("CODIGO").SetValue(codigo);
  empenho.Open();
  if (empenho.IsEmpty()) return;
  if (empenho.FieldByName("ATIVO").AsInteger() == 0) Recusa(DBEditEmpenho, "Empenho Desativado!!");
  if (empenho.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
    Recusa(DBEditEmpenho, "Empenho não ativado para Financeiro!!");
}

void TF_Titulo_Receber_Novo_Detalhe::B_PesquisaEmpenhoClick(TObject* /*Sender*/) {
  if (DBEditEmpenho->CanFocus()) DBEditEmpenho->SetFocus();
  std::string sql = kSqlPesquisaEmpenho;
  if (plano_contas_unificado == 1)
    sql += std::string("AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM korva_fis.conta_contabil CC WHERE ") +
           kContasDaEmpresa + " AND korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0) ";
  sql += "ORDER BY 2";
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  if (plano_contas_unificado == 1)
    F_PesquisaGlobal->Query.ParamByName("EMPRESA").SetValue(Titulo().FieldByName("CODIGO_EMPRESA").Value());
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  RecebePesquisa(DBEditEmpenho, F_PesquisaGlobal->Open());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditObjetoCustoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo) || Trim(DBEditObjetoCusto->Text()).empty()) return;
  const Variant codigo = titulo.FieldByName("CODIGO_OBJETO_CUSTO").Value();
  titulo.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(BuscaValor("korva_ger.objeto_custo", "descricao", "codigo_objeto_custo", "", codigo));
  const Variant ativo = BuscaValor("korva_ger.objeto_custo", "ativo", "codigo_objeto_custo", "", codigo);
  if (!ativo.IsNullOrEmpty() && ativo.AsInteger() == 0) Recusa(DBEditObjetoCusto, "Objeto de Custo Desativado!!");
}

void TF_Titulo_Receber_Novo_Detalhe::B_PesquisaObjetoCustoClick(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  std::string sql =
      "SELECT /*PRG #4049*/ DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM korva_ger.objeto_custo "
      "WHERE ATIVO = 1";
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(titulo.FieldByName("CODIGO_EMPENHO").AsFloat());
    // An account with several cost objects offers only its own.
    if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
        Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1)
      sql += " AND CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM korva_fis.conta_contabil_objeto_custo CO "
             "WHERE CO.CODIGO_CONTA_CONTABIL = " +
             FormatFloat("0", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat()) + ")";
  }
  if (!B_PesquisaObjetoCusto->Enabled) return;
  if (DBEditObjetoCusto->CanFocus()) DBEditObjetoCusto->SetFocus();
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  RecebePesquisa(DBEditObjetoCusto, F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch));
}

}  // namespace korva::finance

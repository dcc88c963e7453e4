// The inbound-invoice detail: the invoice's own commitment and cost object on the header tab
// "Contábil" — their searches and exit checks, and the account rule of the unified chart of
// accounts, by which the commitment's account fixes, allows or forbids the cost object.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_custo_queries.h"

namespace korva::purchasing {

namespace {

// Windows virtual-key code of F3: the function keys start at 112 for F1, so the third is 114.
constexpr Word kF3 = 114;

// Fields can be written only in these two states. The exit handlers return when it is false; the
// search buttons and the account rule call Edit() instead.
bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

// Does not return to its caller: Abort() leaves by exception, so the focus has to move before it,
// and no check after a call to Avisa runs.
void Avisa(TWinControl* edit, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  Foca(edit);
  Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirContabil() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  pnlObjetoCusto->SetParent(tbsContabil);
  L_Empenho = Add<TLabel>("L_Empenho", pnlObjetoCusto);
  L_Empenho->Caption = "Empenho";
  L_Empenho->OtherCaptions = {"Empenho", "Conta Contábil"};
  b_empenho = Add<TSpeedButton>("b_empenho", pnlObjetoCusto);
  DBText4 = Add<TDBText>("DBText4", pnlObjetoCusto);
  DBText4->SetDataSource(nota);
  DBText4->SetDataField("DESCRICAO_EMPENHO");
  Add<TLabel>("LabelObjetoCusto", pnlObjetoCusto)->Caption = "Código Objeto Custo";
  b_objeto_custo = Add<TSpeedButton>("b_objeto_custo", pnlObjetoCusto);
  DBText5 = Add<TDBText>("DBText5", pnlObjetoCusto);
  DBText5->SetDataSource(nota);
  DBText5->SetDataField("DESCRICAO_OBJETO_CUSTO");
  // Only the text is set here. verifica_conta_contabil supplies the parameters and opens it, so
  // its rows mean nothing until that method has run for the current commitment.
  Q_ContaContabil.Name = "Q_ContaContabil";
  Q_ContaContabil.SQL.SetText(kSqlContaContabilNota);
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
  DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
  DBEdit24->OnExit = [this](TObject* s) { DBEdit24Exit(s); };
  // F3 follows the button's Enabled flag, so the lock put by verifica_conta_contabil also closes
  // the keyboard route to the search.
  DBEdit23->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3 && b_empenho->Enabled) b_empenho->Click();
  };
  DBEdit24->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3 && b_objeto_custo->Enabled) b_objeto_custo->Click();
  };
}

// Writes the chosen code into the invoice and then runs the exit check by hand, because a value
// set by code does not pass through leaving the edit. A typed code and a searched one thus meet
// the same rules.
void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaEmpenhoNota);
  // Reduced to exactly 0 or 1 because the statement drops the account condition only for 0; any
  // other setting must arrive as 0 to list the commitments unrestricted.
  F_PesquisaGlobal->Query.ParamByName("UNIFICADO").SetAsInteger(plano_contas_unificado == 1 ? 1 : 0);
  F_PesquisaGlobal->Query.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  // The second column of the statement, "Código", is the one handed back; the first is the
  // description. Reordering the SELECT would put the wrong value in the field.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  // Entered only after a choice, so a cancelled search does not itself put the invoice in edit.
  // DBEdit23Exit below also needs this state, or it would return at once.
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_EMPENHO").SetValue(escolhido);
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  const data::Field& empenho = nota.FieldByName("CODIGO_EMPENHO");
  // Refreshed ahead of the blank test, so erasing the code also passes through the lookup instead
  // of skipping it.
  nota.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaValor("korva_ger.empenho", "descricao", "codigo_empenho", "", empenho.Value()));
  if (Trim(empenho.AsString()).empty()) return;
  const bool unificado = plano_contas_unificado == 1;
  // Runs before the active and financial checks, so the cost object and its lock may already have
  // changed when a warning below aborts the exit.
  if (unificado) verifica_conta_contabil(empenho.AsFloat());
  // An unknown commitment passes here; the save's check judges it.
  const auto linha = BuscaRegistro("korva_ger.empenho", "ativo, tipo_empenho_financeiro", "codigo_empenho", "",
                                   empenho.Value());
  if (linha == nullptr) return;
  // Only the text "0" is refused. As Avisa aborts, a commitment failing both tests shows just this
  // first message.
  if (linha->ParamByName("ATIVO").AsString() == "0")
    Avisa(DBEdit23, unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!");
  if (linha->ParamByName("TIPO_EMPENHO_FINANCEIRO").AsString() == "0")
    Avisa(DBEdit23, unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!");
}

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  Variant conta;
  if (plano_contas_unificado == 1) {
    // Reopens Q_ContaContabil for the commitment as it stands now; the result of an earlier exit
    // could belong to another code or company.
    verifica_conta_contabil(nota.FieldByName("CODIGO_EMPENHO").AsFloat());
    // The account narrows the search only with two or more linked cost objects. With 3 links conta
    // is set and the statement lists those of the 3 that are active; with 0 links conta keeps no
    // value and every active cost object is listed.
    if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1)
      conta = Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value();
  }
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaObjetoCustoNota);
  F_PesquisaGlobal->Query.ParamByName("CODIGO_CONTA_CONTABIL").SetValue(conta);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
  // The exit check fills in the description and tests the choice as if it had been typed.
  DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  const data::Field& objeto = nota.FieldByName("CODIGO_OBJETO_CUSTO");
  nota.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(BuscaValor("korva_ger.objeto_custo", "descricao", "codigo_objeto_custo", "", objeto.Value()));
  if (Trim(objeto.AsString()).empty()) return;
  const Variant ativo = BuscaValor("korva_ger.objeto_custo", "ativo", "codigo_objeto_custo", "", objeto.Value());
  // An empty lookup result is refused just like 0, so a code without a usable flag stops here,
  // whereas the commitment's exit lets an unknown code through.
  if (ativo.IsNullOrEmpty() || ativo.AsInteger() == 0) Avisa(DBEdit24, "Objeto de Custo não esta Ativo!!");
}

// Turns the account into one of three outcomes, by whether it takes a cost object and how many it
// is linked to: 1 and 1 fixes the single object, 1 and 3 leaves the choice to the user, 0 and 3
// clears and locks it. It writes to the invoice, so it enters edit state itself when needed.
void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho) {
  data::DataSet& nota = *MainTable;
  ReabreCom(Q_ContaContabil, {{"CODIGO_EMPENHO", Variant(codigo_empenho)},
                              {"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  if (!EmEdicao(nota)) nota.Edit();
  // No account found counts as 0 and 0, which falls into the last branch: the cost object is
  // cleared and locked.
  const int centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
  const int objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
  // Button and edit are switched together; locking only one would leave either the search or
  // typing open.
  const auto trava = [this](bool travado) {
    b_objeto_custo->Enabled = !travado;
    DBEdit24->ReadOnly = travado;
  };
  // The statement returns the cost object and its description only when the link count is exactly
  // 1, so no other branch may read those two columns.
  if (centro == 1 && objetos == 1) {
    nota.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    nota.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    trava(true);
  } else if (centro != 0) {
    // A cost object already on the invoice is kept. In situation "F" the controls stay as they
    // were, so this rule never unlocks them there.
    if (Situacao() != "F") trava(false);
  } else {
    nota.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    nota.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    trava(true);
  }
}

}  // namespace korva::purchasing

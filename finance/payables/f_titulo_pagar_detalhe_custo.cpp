/*
 * Edits one cost line in place: the controls are bound to the data source of the payable editor's
 * grid, so typing, searching and checking all act on the row the grid shows. FormShow reads the
 * chart-of-accounts mode first, because Unificado() decides which SQL conditions, messages and
 * parameters the other methods use. Search buttons write the chosen code to the row and then call
 * the same exit handler that checks a typed code, so both ways in meet one set of rules. Under the
 * unified chart, Q_ContaContabil carries the account's flags from verifica_conta_contabil to the
 * cost object checks. Saving and closing go through the base form unless detalhe_ is in
 * ModoDevolucao(), where this form applies the cached row itself.
 */
#include "finance/payables/f_titulo_pagar_detalhe_custo.h"

#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/forms/disposicao_campos.h"
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Null and empty values count as 0, so an absent setting, flag or count reads as "no" in the
// comparisons with 1 below.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// The account of an empenho code in the payable's company or in a company it is a branch of.
const char* const kSqlContaContabil = R"(SELECT /*PRG #4046*/ e.codigo_empenho CODIGO_EMPENHO,
       NVL(c.possui_centro_custo, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo co
         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo co
                   WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) = 1
            THEN (SELECT MAX(co.codigo_objeto_custo) FROM korva_fis.conta_contabil_objeto_custo co
                   WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) END CODIGO_OBJETO_CUSTO,
       c.codigo_conta_contabil CODIGO_CONTA_CONTABIL, c.conta CONTA,
       (SELECT MAX(oc.descricao) FROM korva_ger.objeto_custo oc, korva_fis.conta_contabil_objeto_custo co
         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil
           AND oc.codigo_objeto_custo = co.codigo_objeto_custo) DESCRICAO
  FROM korva_fis.conta_contabil c
  JOIN korva_ger.empenho e ON e.codigo_empenho = c.conta
 WHERE c.conta = :codigo_empenho
   AND (c.codigo_empresa = :codigo_empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = :codigo_empresa)))";

// The active cost objects the connected user may use.
const char* const kObjetosDoUsuario =
    "oc.ativo = 1 AND oc.codigo_objeto_custo IN (SELECT ocf.codigo_objeto_custo "
    "FROM korva_ger.objeto_custo_funcionario ocf JOIN korva_rh.funcionario f ON f.id_funcionario = ocf.id_funcionario "
    "WHERE f.username = USER)";

// Condition on alias e for the unified chart: an active code with the financial flag, in a group
// of type D or I, that is also the number of an account without children. The account may belong
// to the company or to one it is a branch of. Every statement that embeds this must bind
// :codigo_empresa.
const char* const kEmpenhoUnificado =
    "e.ativo = 1 AND e.tipo_empenho_financeiro = 1 "
    "AND EXISTS (SELECT 1 FROM korva_ger.grupo_empenho g WHERE g.codigo_grupo_empenho = e.codigo_grupo_empenho "
    "AND g.tipo IN ('D', 'I')) "
    "AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil c WHERE c.conta = e.codigo_empenho "
    "AND (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f "
    "WHERE f.codigo_empresa_filial = :codigo_empresa)) "
    "AND korva_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0)";

// Condition on alias e for the separate chart. Instead of an account it asks for an empenho_conta
// row of exactly this company, with no step up to a parent company, whose cost object is assigned
// to the connected database user. It takes the same :codigo_empresa parameter as
// kEmpenhoUnificado, so callers can swap the two texts without changing their bindings.
const char* const kEmpenhoDoUsuario =
    "e.ativo = 1 AND e.tipo_empenho_financeiro = 1 "
    "AND EXISTS (SELECT 1 FROM korva_ger.grupo_empenho g WHERE g.codigo_grupo_empenho = e.codigo_grupo_empenho "
    "AND g.tipo IN ('D', 'I')) "
    "AND EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec WHERE ec.codigo_empenho = e.codigo_empenho "
    "AND ec.codigo_empresa = :codigo_empresa AND ec.codigo_objeto_custo IN (SELECT ocf.codigo_objeto_custo "
    "FROM korva_ger.objeto_custo_funcionario ocf JOIN korva_rh.funcionario f ON f.id_funcionario = ocf.id_funcionario "
    "WHERE f.username = USER))";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Pagar_Detalhe_Custo, TF_Titulo_Pagar_Detalhe);

// Builds the controls, lays them out and wires the events. DBGrid2 of detalhe must already exist
// with its data source set, since that source is read here once and given to each bound control.
// detalhe is kept by reference and must outlive this form.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Custo");
  Caption = "Distribuição Financeira";
  data::DataSource* fonte = detalhe.DBGrid2->DataSource();
  const auto campo = [this, fonte](const std::string& name, TWinControl* parent, const std::string& field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(fonte);
    edit->SetDataField(field);
    edit->Color = clWindow;
    return edit;
  };
  const auto texto = [this, fonte](const std::string& name, TWinControl* parent, const std::string& field) {
    TDBText* t = Add<TDBText>(name, parent);
    t->SetDataSource(fonte);
    t->SetDataField(field);
    return t;
  };
  Label_Distribuido = Add<TLabel>("Label_Distribuido");
  Label_ADistribuir = Add<TLabel>("Label_ADistribuir");
  DBEdit1 = campo("DBEdit1", this, "VALOR");
  GroupBox_Destino = Add<TGroupBox>("GroupBox_Destino");
  GroupBox_Destino->Caption = "Destino";
  DBEdit2 = campo("DBEdit2", GroupBox_Destino, "CODIGO_OBJETO_CUSTO");
  b_objeto = Add<TSpeedButton>("b_objeto", GroupBox_Destino);
  DBText_Objeto = texto("DBText_Objeto", GroupBox_Destino, "DESCRICAO_OBJETO_CUSTO");
  Label_Empenho = Add<TLabel>("Label_Empenho", GroupBox_Destino);
  Label_Empenho->Caption = "Empenho";
  // These are the two captions FormShow switches between, according to the chart mode.
  Label_Empenho->OtherCaptions = {"Empenho", "Conta Contábil"};
  DBEdit3 = campo("DBEdit3", GroupBox_Destino, "CODIGO_EMPENHO");
  b_empenho = Add<TSpeedButton>("b_empenho", GroupBox_Destino);
  DBText_Empenho = texto("DBText_Empenho", GroupBox_Destino, "DESCRICAO_EMPENHO");
  L_Conta_Contabil = Add<TLabel>("L_Conta_Contabil", GroupBox_Destino);
  DBMemo1 = Add<TDBMemo>("DBMemo1", GroupBox_Destino);
  DBMemo1->SetDataSource(fonte);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->MaxLength = 500;
  Panelhistorico = Add<TPanel>("Panelhistorico", GroupBox_Destino);
  DBEdit4 = campo("DBEdit4", Panelhistorico, "CODIGO_HISTORICO");
  btn_historico = Add<TSpeedButton>("btn_historico", Panelhistorico);
  DBText_Historico = texto("DBText_Historico", Panelhistorico, "DESCRICAO_HISTORICO");
  // The value after the figures still to distribute; where it goes (the cost object and the
  // ledger account on a row, the history) and the remark, each after its caption.
  DispoeCampos(*this, *this, {{"", {Label_Distribuido, Label_ADistribuir}}, {"Valor", {DBEdit1}}});
  LinhaDeCampos(*this, *GroupBox_Destino, "pnlDestino",
                {{"Objeto Custo", {DBEdit2, b_objeto, DBText_Objeto}},
                 {"", {Label_Empenho, DBEdit3, b_empenho, DBText_Empenho, L_Conta_Contabil}}});
  DispoeCampos(*this, *Panelhistorico, {{"Histórico", {DBEdit4, btn_historico, DBText_Historico}}});
  // The panel was created before pnlDestino. Taking it out of the group and putting it back adds
  // it again after that row and ahead of pnlObservacao, which is created next, so the history sits
  // between destination and remark.
  Panelhistorico->SetParent(nullptr);
  Panelhistorico->SetParent(GroupBox_Destino);
  LinhaDeCampos(*this, *GroupBox_Destino, "pnlObservacao", {{"Observação", {DBMemo1}}});
  FirstTabField = DBEdit1;

  Q_ContaContabil.Name = "Q_ContaContabil";
  Q_ContaContabil.SQL.SetText(kSqlContaContabil);

  b_objeto->OnClick = [this](TObject* s) { b_objetoClick(s); };
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  btn_historico->OnClick = [this](TObject* s) { btn_historicoClick(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  // F3 in a code field does the same as the search button beside it. The Enabled test keeps the
  // key from opening a cost object search while verifica_conta_contabil has the button locked.
  DBEdit2->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && b_objeto->Enabled) b_objeto->Click();
  };
  DBEdit3->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_empenho->Click();
  };
  DBEdit4->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && btn_historico->Enabled) btn_historico->Click();
  };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() = default;

// Hands out the payable editor's own query, not a copy: an edit, post or cancel through this
// reference changes the state of the row that the payable's grid works with.
data::Query& TF_Titulo_Pagar_Detalhe_Custo::Linha() const { return detalhe_.Q_Custo_Titulo_Pagar; }

// Read from the payable at each call rather than stored, so the checks use the company the payable
// has at that moment.
Variant TF_Titulo_Pagar_Detalhe_Custo::Empresa() const {
  return detalhe_.MainTable->FieldByName("CODIGO_EMPRESA").Value();
}

// The total is reopened first and the captions are copied afterwards; copied earlier, they could
// show the figures from before the last change.
void TF_Titulo_Pagar_Detalhe_Custo::MostraTotais() {
  detalhe_.ReabreTotalCusto();
  Label_Distribuido->Caption = detalhe_.Label_Distribuido->Caption;
  Label_ADistribuir->Caption = detalhe_.Label_ADistribuir->Caption;
}

// Prepares the form for the current row. The order matters: the chart mode comes before the checks
// that depend on it, and the lock for a closed invoice comes after the steps that enable controls.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  B_Grava->Enabled = true;
  Grava1->Enabled = true;
  B_Novo->Enabled = !detalhe_.ModoDevolucao();
  // Must be set before DBEdit2Exit and verifica_conta_contabil run below, as Unificado() compares
  // this field with 1. A null setting gives 0, the separate chart.
  plano_contas_unificado = static_cast<int>(Numero(ValorConfig("PLANO_CONTAS_UNIFICADO")));
  data::Query& linha = Linha();
  const bool travada = linha.FieldByName("ORIGEM").AsString() == "A";
  for (TControl* c : Controles{DBEdit2, DBEdit3,
                      b_objeto, b_empenho})
    c->Enabled = !travada;
  // A new row has no account to show yet. For an existing row the exit handler is called directly,
  // which refreshes the cost object's description and the account caption as if the user had just
  // left the field.
  if (linha.State() == data::dsInsert)
    L_Conta_Contabil->Caption = "";
  else
    DBEdit2Exit(DBEdit2);
  // DBEdit2Exit returns early when the cost object is empty or its field is disabled, so the
  // account flags may not have been loaded by then. This call makes sure an edited row has its
  // cost object derived, opened or cleared to suit its account.
  if (linha.State() == data::dsEdit && Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").Value());
  Label_Empenho->Caption = Unificado() ? "Conta Contábil" : "Empenho";
  L_Conta_Contabil->Visible = !Unificado();
  // The history is shown when the accounting parameter is exactly 1; a null value counts as 0 and
  // hides the panel.
  Panelhistorico->Visible =
      Numero(ValorSQL("SELECT /*PRG #6101*/ valor_n FROM korva_fis.parametro_contabil "
                      "WHERE nome = 'p$_visualiza_historico_titulo_pagar'")) == 1;
  HabilitaControles(*GroupBox_Destino, true);
  DBEdit1->Enabled = true;
  // Comes after the enabling lines above so that the lock wins. DBEdit1 needs a line of its own
  // because it lies outside GroupBox_Destino.
  if (detalhe_.v_nota_entrada_fechado) {
    HabilitaControles(*GroupBox_Destino, false);
    DBEdit1->Enabled = false;
    B_Novo->Enabled = false;
    B_Grava->Enabled = false;
  }
  MostraTotais();
}

// Loads the account behind the code and makes the cost object fit it: filled in and locked, left
// to the user, or cleared and locked. Q_ContaContabil stays open afterwards, since b_objetoClick
// and DBEdit2Exit read the object count and the account code from it.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const Variant& codigo_empenho) {
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("codigo_empenho").SetValue(codigo_empenho);
  Q_ContaContabil.ParamByName("codigo_empresa").SetValue(Empresa());
  Q_ContaContabil.Open();
  data::Query& linha = Linha();
  // The assignments below need a row in edit or insert state. The row is put into edit even when
  // the branch taken changes nothing but the controls.
  if (linha.State() != data::dsEdit && linha.State() != data::dsInsert) linha.Edit();
  const double centro = Numero(Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").Value());
  const double objetos = Numero(Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").Value());
  // With one linked object there is nothing to choose: flag 1 and count 1 copy that object's code
  // and description and lock the field. Flag 1 with count 3 goes to the next branch, where the
  // user chooses; the query returns a null CODIGO_OBJETO_CUSTO for any count other than 1.
  if (centro == 1 && objetos == 1) {
    linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    b_objeto->Enabled = false;
    DBEdit2->ReadOnly = true;
  } else if (centro != 0) {
    // A row whose ORIGEM is "A" does not get its cost object opened for change here; its controls
    // stay as they were.
    if (linha.FieldByName("ORIGEM").AsString() != "A") {
      b_objeto->Enabled = true;
      DBEdit2->ReadOnly = false;
    }
  } else {
    // The account takes no cost center, so an object left from a previously chosen account is
    // removed together with its description.
    linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    b_objeto->Enabled = false;
    DBEdit2->ReadOnly = true;
  }
}

namespace {

// Builds the cost object query shared by the search and the exit check. Column 0 is the
// description and column 1 the code. The parameters depend on the case: :conta_contabil for a
// unified account with several objects, :codigo_empenho and :codigo_empresa for the separate
// chart, and none for a unified account with zero or one object. Callers must bind by the same
// test.
std::string CondicaoObjeto(bool unificado, bool variosObjetos) {
  std::string sql = std::string("SELECT /*PRG #4046*/ oc.descricao \"Descrição\", oc.codigo_objeto_custo \"Código\" "
                                "FROM korva_ger.objeto_custo oc WHERE ") +
                    kObjetosDoUsuario;
  if (unificado && variosObjetos)
    sql += " AND oc.codigo_objeto_custo IN (SELECT co.codigo_objeto_custo FROM korva_fis.conta_contabil_objeto_custo co "
           "WHERE co.codigo_conta_contabil = :conta_contabil)";
  else if (!unificado)
    sql += " AND oc.codigo_objeto_custo IN (SELECT ec.codigo_objeto_custo FROM korva_ger.empenho_conta ec "
           "WHERE ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa)";
  // The text ends inside the WHERE clause, with no ORDER BY, which lets DBEdit2Exit append one
  // more AND condition.
  return sql;
}

}  // namespace

// Offers the cost objects allowed for the row's code and the user, then stores the choice and runs
// the exit check on it.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TObject* /*Sender*/) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  data::Query& linha = Linha();
  // Loaded again for the code now on the row, because the list and its parameter below come from
  // Q_ContaContabil.
  if (Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").Value());
  // Under the separate chart this form does not open Q_ContaContabil; the null then stands for a
  // count of 0 and varios is false.
  const bool varios = Numero(Q_ContaContabil.Active() ? Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").Value()
                                                       : Variant::Null()) > 1;
  TF_PesquisaGlobal2::ValoresPesquisa valores;
  if (Unificado() && varios)
    valores.emplace_back("conta_contabil", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value());
  else if (!Unificado()) {
    valores.emplace_back("codigo_empenho", linha.FieldByName("CODIGO_EMPENHO").Value());
    valores.emplace_back("codigo_empresa", Empresa());
  }
  const Variant escolha = F_PesquisaGlobal2->Open(CondicaoObjeto(Unificado(), varios), valores, 2, 1, 1, pgWordSearch);
  if (escolha.IsNullOrEmpty()) return;
  if (linha.State() != data::dsEdit && linha.State() != data::dsInsert) linha.Edit();
  linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolha);
  // Called directly so that a chosen code gets the same check, description and account caption as
  // a typed one.
  DBEdit2Exit(DBEdit2);
}

// Asks the database function which account the row's empenho, company and cost object lead to, and
// shows it as number and description. Without a match the caption is emptied, so no account from
// an earlier choice stays on screen. The query is local and leaves Q_ContaContabil untouched.
void TF_Titulo_Pagar_Detalhe_Custo::MostraContaContabil() {
  data::Query& linha = Linha();
  data::Query conta;
  conta.SQL.SetText(
      "SELECT /*PRG #4046*/ c.conta || ' - ' || c.descricao FROM korva_fis.conta_contabil c "
      "WHERE c.conta = korva_fin.PROCURA_CONTA_EMPENHO(:codigo_empenho, :codigo_empresa, :objeto_custo)");
  conta.ParamByName("codigo_empenho").SetValue(linha.FieldByName("CODIGO_EMPENHO").Value());
  conta.ParamByName("codigo_empresa").SetValue(Empresa());
  conta.ParamByName("objeto_custo").SetValue(linha.FieldByName("CODIGO_OBJETO_CUSTO").Value());
  conta.Open();
  L_Conta_Contabil->Caption = conta.IsEmpty() ? std::string() : conta.Fields(0).AsString();
}

// Checks the row's cost object against the list the search would offer, then fills its description
// and the account caption. FormShow and b_objetoClick call it too, so it must not depend on the
// sender or on a real change of focus.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  // A disabled field cannot be corrected by the user, so its value is not checked; the account is
  // still shown.
  if (!DBEdit2->Enabled) {
    MostraContaContabil();
    return;
  }
  if (Trim(DBEdit2->Text()).empty()) return;
  if (Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").Value());
  const bool varios = Q_ContaContabil.Active() && Numero(Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").Value()) > 1;
  data::Query objeto;
  // The same condition as in the search, narrowed to one code: an object the search would not list
  // finds no row here and is refused.
  objeto.SQL.SetText(CondicaoObjeto(Unificado(), varios) + " AND oc.codigo_objeto_custo = :objeto_custo");
  if (Unificado() && varios)
    objeto.ParamByName("conta_contabil").SetValue(Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value());
  else if (!Unificado()) {
    objeto.ParamByName("codigo_empenho").SetValue(linha.FieldByName("CODIGO_EMPENHO").Value());
    objeto.ParamByName("codigo_empresa").SetValue(Empresa());
  }
  objeto.ParamByName("objeto_custo").SetValue(linha.FieldByName("CODIGO_OBJETO_CUSTO").Value());
  objeto.Open();
  if (objeto.IsEmpty()) {
    MessageDlg(Unificado() ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode "
                             "não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta "
                             "Contábil!"
                           : "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode "
                             "não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!",
               mtWarning, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // Abort ends the whole operation by exception, so a caller such as b_objetoClick does not
    // carry on after a refused code.
    Abort();
  }
  // Code first, then name: a code of 12 with the description "Frete" becomes "(12) Frete".
  // DBEdit3Exit builds the empenho's description in the same form, but inside its SQL.
  linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Variant("(" + Trim(objeto.Fields(1).AsString()) + ") " +
                                                               Trim(objeto.Fields(0).AsString())));
  MostraContaContabil();
}

// Searches the codes allowed under the current chart mode. Both conditions use :codigo_empresa, so
// one binding serves either text. The choice is stored and passed to DBEdit3Exit, which also
// adjusts the cost object under the unified chart.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TObject* /*Sender*/) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const std::string sql =
      Unificado() ? std::string("SELECT /*PRG #4046*/ e.descricao \"Descrição\", e.codigo_empenho \"Conta Contábil\" "
                                "FROM korva_ger.empenho e WHERE ") +
                        kEmpenhoUnificado
                  : std::string("SELECT /*PRG #4046*/ e.descricao \"Descrição\", e.codigo_empenho \"Código Empenho\" "
                                "FROM korva_ger.empenho e WHERE ") +
                        kEmpenhoDoUsuario;
  const Variant escolha = F_PesquisaGlobal2->Open(sql, {{"codigo_empresa", Empresa()}}, 2, 1, 1, pgWordSearch);
  if (escolha.IsNullOrEmpty()) return;
  data::Query& linha = Linha();
  if (linha.State() != data::dsEdit && linha.State() != data::dsInsert) linha.Edit();
  linha.FieldByName("CODIGO_EMPENHO").SetValue(escolha);
  DBEdit3Exit(DBEdit3);
}

// Checks the code with the same condition as the search and fills its description. An empty code
// passes here, so the user can move through the field; B_GravaClick is where a missing one is
// stopped.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject* /*Sender*/) {
  if (!DBEdit3->Enabled || Trim(DBEdit3->Text()).empty()) return;
  data::Query& linha = Linha();
  const Variant empenho = linha.FieldByName("CODIGO_EMPENHO").Value();
  if (Unificado()) verifica_conta_contabil(empenho);
  // One query both checks and describes. The parentheses are part of the selected text, so a
  // matching row gives a non-empty result even if its description is null, and an empty result
  // means the code was not accepted.
  const Variant descricao = ValorSQL(std::string("SELECT /*PRG #4046*/ '(' || TRIM(TO_CHAR(e.codigo_empenho)) || ') ' "
                                                 "|| TRIM(e.descricao) FROM korva_ger.empenho e "
                                                 "WHERE e.codigo_empenho = :codigo_empenho AND ") +
                                         (Unificado() ? kEmpenhoUnificado : kEmpenhoDoUsuario),
                                     {{"codigo_empenho", empenho}, {"codigo_empresa", Empresa()}});
  if (descricao.IsNullOrEmpty()) {
    MessageDlg(Unificado() ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
                             "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                           : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                             "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
               mtWarning, {mbOK});
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    Abort();
  }
  linha.FieldByName("DESCRICAO_EMPENHO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TObject* /*Sender*/) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\" FROM korva_fis.historico "
      "ORDER BY descricao",
      1, 2, 3, pgWordSearch);
  if (escolha.IsNullOrEmpty()) return;
  data::Query& linha = Linha();
  if (linha.State() != data::dsEdit && linha.State() != data::dsInsert) linha.Edit();
  linha.FieldByName("CODIGO_HISTORICO").SetValue(escolha);
  // The row holds the history's code and also its id. The search result is the code, so the id is
  // looked up from it.
  linha.FieldByName("ID_HISTORICO")
      .SetValue(BuscaValor("korva_fis.historico", "id_historico", "codigo_historico", "", escolha));
  DBEdit4Exit(DBEdit4);
}

// Refreshes the description from the code on the row. Unlike the other two exit handlers it shows
// no message and does not abort.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  // Outside edit and insert there is nothing to refresh, and assigning the field needs one of
  // those states; passing through the field therefore does not start an edit.
  if (linha.State() != data::dsEdit && linha.State() != data::dsInsert) return;
  linha.FieldByName("DESCRICAO_HISTORICO")
      .SetValue(BuscaValor("korva_fis.historico", "descricao", "codigo_historico", "",
                           linha.FieldByName("CODIGO_HISTORICO").Value()));
}

// Refuses a line without an empenho, then saves. The base form does the saving except in
// ModoDevolucao(), where the row is posted, applied and the form closed here, without reaching the
// base method.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  // Both the text and the stored field must be empty for the refusal; a blank text over a row that
  // still holds a code passes.
  if (Trim(DBEdit3->Text()).empty() && Linha().FieldByName("CODIGO_EMPENHO").IsNull()) {
    MessageDlg("Cadastre um empenho válido!", mtInformation, {mbOK});
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    Abort();
  }
  if (detalhe_.ModoDevolucao()) {
    data::Query& linha = Linha();
    try {
      if (linha.State() == data::dsEdit || linha.State() == data::dsInsert) linha.Post();
      linha.ApplyUpdates();
      // Clears the applied changes from the cache. Without it the Close below could reach
      // FormClose with updates still pending and ask again about a row just saved.
      linha.CommitUpdates();
    } catch (...) {
      // If ApplyUpdates fails, the row has already been posted and is back in browse state, so it
      // is put into edit again for the user to correct and retry. If Post itself failed, the row
      // is still being edited and is left alone. The error goes on to the caller in both cases.
      if (linha.State() == data::dsBrowse && !linha.IsEmpty()) linha.Edit();
      throw;
    }
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// In ModoDevolucao() the base close is skipped and the question about unsaved changes is asked
// here, covering both posted rows waiting in the cache and a row still being edited.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!detalhe_.ModoDevolucao()) {
    TF_DetailGrid2::FormClose(Sender, Action);
  } else {
    data::Query& linha = Linha();
    if ((linha.UpdatesPending() || RegistroAlterado(&linha)) &&
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      if (linha.State() == data::dsEdit || linha.State() == data::dsInsert) linha.Post();
      linha.ApplyUpdates();
    }
  }
  // Runs in both modes, after any save above, so the payable editor shows totals that match its
  // lines once this form closes.
  detalhe_.ReabreTotalCusto();
}

}  // namespace korva::finance

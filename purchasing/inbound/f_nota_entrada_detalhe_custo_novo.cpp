/*
 * Binds its controls to the detail's current distribution line and, as a code field is left, looks
 * the code up and writes its description, or warns and stops. Leaving the commitment settles the
 * account first and then checks the commitment: verifica_conta_contabil does this in the unified
 * chart, DerivaConta followed by DBEdit3Exit otherwise. The search buttons store the chosen code
 * and call the same exit handler, so picked and typed codes meet the same checks. FormShow has to
 * come first, since it reads plano_contas_unificado, levels old_conta with new_conta and sets
 * vchecaFormShow, which the exit handlers test.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_custo_novo.h"

#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_custo_queries.h"
#include "purchasing/inbound/nota_entrada_custo_regras.h"

namespace korva::purchasing {

namespace {

// Virtual key code of F3, compared with the key the edits receive in OnKeyDown.
constexpr Word kF3 = 114;

// The account a commitment gives, in this order: the commitment's own account; without one, the
// account the company gives the commitment with the line's cost object; the account whose number
// is the commitment.
constexpr const char* kSqlConsultaConta = R"(/*PRG# 7093*/
SELECT X.CONTA
  FROM (SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, 1 ORDEM
          FROM korva_ger.EMPENHO E
               INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL
         WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
        UNION ALL
        SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, 2 ORDEM
          FROM korva_ger.EMPENHO_CONTA EC
               INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL
         WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO
           AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
           AND NOT EXISTS (SELECT 1 FROM korva_ger.EMPENHO E2
                            WHERE E2.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E2.CODIGO_CONTA_CONTABIL IS NOT NULL)
        UNION ALL
        SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, 3 ORDEM
          FROM korva_fis.CONTA_CONTABIL CC
         WHERE CC.CONTA = :CODIGO_EMPENHO
           AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
             OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI
                                       WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) X
 WHERE 1 = 1)";

// The user's employee row.
constexpr const char* kUsuario = "SELECT 1 FROM korva_ger.OBJETO_CUSTO_FUNCIONARIO OCF "
                                 "INNER JOIN korva_rh.FUNCIONARIO F ON F.ID_FUNCIONARIO = OCF.ID_FUNCIONARIO "
                                 "WHERE F.USERNAME = USER";

// Commitments that may be distributed: active, financial, of a group of expenses or non-operating
// items; in the unified chart the number of a leaf account of the company standing for the group,
// otherwise configured for the company with a cost object granted to the user.
std::string Empenhos(bool unificado, const std::string& colunas) {
  // The caller picks the columns, so the exit check and the search share one set of conditions and
  // cannot drift apart.
  std::string sql = "SELECT " + colunas +
                    "\n  FROM korva_ger.EMPENHO E"
                    "\n       INNER JOIN korva_ger.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO";
  // The inner join drops a commitment that has no account with its number, and also one whose
  // account belongs to another group.
  if (unificado)
    sql += "\n       INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
           " AND CC.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO";
  // A null flag counts as 0, so a commitment with no ATIVO or no TIPO_EMPENHO_FINANCEIRO is left
  // out rather than let in.
  sql += "\n WHERE NVL(E.ATIVO, 0) = 1\n   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1\n   AND G.TIPO IN ('D', 'I')";
  if (unificado)
    sql += "\n   AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" + EscopoEmpresa("CC") +
           FiltroReferenciada("CC");
  else
    sql += std::string("\n   AND EXISTS (SELECT 1 FROM korva_ger.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO"
                       " AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EXISTS (") +
           kUsuario + " AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO))";
  // The text ends inside the WHERE clause because DBEdit2Exit appends one more AND condition; an
  // ORDER BY added here would break that statement.
  return sql;
}

// Cost objects the line may take: granted to the user; not unified also configured with the
// commitment for the company; unified with several allowed, one the account allows.
std::string ObjetosCusto(bool unificado, bool daConta, const std::string& colunas) {
  // Activity is not tested here: the search adds its own ATIVO condition, while DBEdit1Exit reads
  // the column to tell an inactive cost object from an unknown one. Both append to the WHERE
  // clause, so the text must end in it.
  std::string sql = "SELECT " + colunas + "\n  FROM korva_ger.OBJETO_CUSTO O\n WHERE EXISTS (" + kUsuario +
                    " AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
  // In the unified chart with daConta false neither condition is added and the user's grant alone
  // decides.
  if (!unificado)
    sql += "\n   AND EXISTS (SELECT 1 FROM korva_ger.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
           " AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
  else if (daConta)
    sql += "\n   AND EXISTS (SELECT 1 FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO"
           " WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
  return sql;
}

// Active accounts without children, in the scope EscopoEmpresa gives. DBEdit3Exit appends the
// typed number, the account search its reference filter and order, so the text has to end in the
// WHERE clause.
std::string ContasFolha(const std::string& colunas) {
  return "SELECT " + colunas +
         "\n  FROM korva_fis.CONTA_CONTABIL CC\n WHERE NVL(CC.ATIVA, 0) = 1"
         "\n   AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" +
         EscopoEmpresa("CC");
}

// A control that cannot take the focus, for example one disabled by FormShow, is left alone.
void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

// Does not return to its caller: Abort leaves the handler by an exception that shows no message of
// its own. The callers count on this, as they read fields of the lookup right after the IsEmpty
// test. The focus is moved before Abort, or it would not be moved at all.
void Avisa(TWinControl* edit, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  Foca(edit);
  Abort();
}

// Situations in which verifica_conta_contabil leaves the line and its locks untouched and FormShow
// does not enable the controls. The comparison is exact, so an empty situation is not fixed.
bool Fixa(const std::string& situacao) { return situacao == "C" || situacao == "F" || situacao == "R"; }

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Custo_Novo, TF_Nota_Entrada_Detalhe_Novo);

// Builds the controls and wires their events. The detail is kept by reference and its data sources
// by address, so it must outlive this editor.
TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner,
                                                                       TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Distribuição Financeira";
  data::DataSource* linha = &detalhe_.DS_DistribuicaoCusto;
  // Makes an edit bound to the distribution line; the parent is passed because FormShow enables
  // and disables the fields by container.
  const auto campo = [this, linha](TWinControl* pai, const char* nome, const char* coluna) {
    TDBEdit* edit = Add<TDBEdit>(nome, pai);
    edit->SetDataSource(linha);
    edit->SetDataField(coluna);
    edit->TabStop = true;
    return edit;
  };
  // The data source is a parameter here because the two totals come from DS_Total_Custo, while the
  // descriptions come from the line.
  const auto texto = [this](TWinControl* pai, const char* nome, data::DataSource* fonte, const char* coluna) {
    TDBText* rotulo = Add<TDBText>(nome, pai);
    rotulo->SetDataSource(fonte);
    rotulo->SetDataField(coluna);
    return rotulo;
  };
  Panel2 = Add<TPanel>("Panel2");
  Add<TLabel>("LabelValor", Panel2)->Caption = "Valor";
  DBEdit4 = campo(Panel2, "DBEdit4", "VALOR");
  Add<TLabel>("LabelDistribuido", Panel2)->Caption = "Distribuído R$ ";
  DBTextDistribuido = texto(Panel2, "DBTextDistribuido", &detalhe_.DS_Total_Custo, "VALOR_DISTRIBUIDO");
  Add<TLabel>("LabelADistribuir", Panel2)->Caption = "A Distribuir R$ ";
  DBTextADistribuir = texto(Panel2, "DBTextADistribuir", &detalhe_.DS_Total_Custo, "A_DISTRIBUIR");
  GroupBox1 = Add<TGroupBox>("GroupBox1");
  GroupBox1->Caption = "Destino";
  Label2 = Add<TLabel>("Label2", GroupBox1);
  Label2->Caption = "Empenho";
  Label2->OtherCaptions = {"Empenho", "Conta Contábil"};
  DBEdit2 = campo(GroupBox1, "DBEdit2", "CODIGO_EMPENHO");
  b_empenho = Add<TSpeedButton>("b_empenho", GroupBox1);
  DBTextEmpenho = texto(GroupBox1, "DBTextEmpenho", linha, "DESCRICAO_EMPENHO");
  Add<TLabel>("LabelObjetoCusto", GroupBox1)->Caption = "Objeto Custo";
  DBEdit1 = campo(GroupBox1, "DBEdit1", "CODIGO_OBJETO_CUSTO");
  b_ObjetoCusto = Add<TSpeedButton>("b_ObjetoCusto", GroupBox1);
  DBTextObjetoCusto = texto(GroupBox1, "DBTextObjetoCusto", linha, "DESCRICAO_OBJETO_CUSTO");
  Panel1 = Add<TPanel>("Panel1", GroupBox1);
  Add<TLabel>("LabelConta", Panel1)->Caption = "Conta Contábil";
  DBEdit3 = campo(Panel1, "DBEdit3", "CONTA");
  b_ContaContabil = Add<TSpeedButton>("b_ContaContabil", Panel1);
  DBTextConta = texto(Panel1, "DBTextConta", linha, "DESCRICAO_CONTA_CONTABIL");
  FirstTabField = DBEdit4;
  Q_ContaContabil.Name = "Q_ContaContabil";
  // Only the text is set; the query is opened by verifica_conta_contabil, which supplies the
  // commitment and the company.
  Q_ContaContabil.SQL.SetText(kSqlContaContabilNota);

  DBEdit2->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  b_ObjetoCusto->OnClick = [this](TObject* s) { b_ObjetoCustoClick(s); };
  b_ContaContabil->OnClick = [this](TObject* s) { b_ContaContabilClick(s); };
  // Ties F3 in an edit to its search button. The Enabled test matters when verifica_conta_contabil
  // has locked the cost object: the key must not open a search that the button refuses.
  const auto f3 = [](TDBEdit* edit, TSpeedButton* botao) {
    edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == kF3 && botao->Enabled) botao->Click();
    };
  };
  f3(DBEdit2, b_empenho);
  f3(DBEdit1, b_ObjetoCusto);
  f3(DBEdit3, b_ContaContabil);
}

// Hands out a writable query even from const methods, since the query belongs to the detail and
// not to this editor.
data::Query& TF_Nota_Entrada_Detalhe_Custo_Novo::Linha() const { return detalhe_.Q_DistribuicaoCusto; }

// Takes the values as they stand at the call, so a field has to be written, and Q_ContaContabil
// reopened, before this is called. With that query closed or empty, CODIGO_CONTA_CONTABIL goes out
// as null, and a condition comparing a column with it matches no row.
ParametrosSQL TF_Nota_Entrada_Detalhe_Custo_Novo::Parametros(bool escopoFilial) const {
  const data::DataSet& nota = *detalhe_.MainTable;
  const data::Query& linha = Linha();
  return {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
          {"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
          {"REFERENCIADA", Variant(detalhe_.NotaReferenciada())},
          {"ESCOPO_FILIAL", Variant(escopoFilial ? 1 : 0)},
          {"CODIGO_EMPENHO", linha.FieldByName("CODIGO_EMPENHO").Value()},
          {"CODIGO_OBJETO_CUSTO", linha.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
          {"CONTA", linha.FieldByName("CONTA").Value()},
          {"CODIGO_CONTA_CONTABIL", Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
                                        ? Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()
                                        : Variant()}};
}

// Tells whether the account rule may overwrite the line. A new line may always be filled; an
// existing one only after its commitment changed. For example, a line opened with 4101 has
// old_conta and new_conta both 4101 and keeps its values; once 4202 is typed and the field left,
// new_conta is 4202 and the account and cost object are set anew.
bool TF_Nota_Entrada_Detalhe_Custo_Novo::AlteraEmpenho() const {
  return Linha().State() == data::dsInsert || (Linha().State() == data::dsEdit && old_conta != new_conta);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(TObject* Sender) {
  data::Query& linha = Linha();
  FirstTabField = DBEdit4;
  // Equal values mean no change yet, so the rule run further down for an existing line sets the
  // locks without rewriting its data.
  old_conta = new_conta = linha.FieldByName("CODIGO_EMPENHO").AsFloat();
  v_ConsultaConta = kSqlConsultaConta;
  const std::string situacao = detalhe_.Situacao();
  // Undoes the disabling that an earlier show of a closed invoice left behind, as the editor is
  // reused.
  if (!Fixa(situacao)) {
    HabilitaControles(*Panel2, true);
    HabilitaControles(*GroupBox1, true);
  }
  // The flag is raised after the focus moves, so an exit event caused by this very move finds it
  // still false and checks nothing.
  if (!vchecaFormShow) {
    Foca(DBEdit4);
    vchecaFormShow = true;
  }
  TF_DetailGrid2::FormShow(Sender);
  // Unificado() answers from this value, so it has to be read before the account rule, the caption
  // and the panel below.
  plano_contas_unificado = ValorConfig("PLANO_CONTAS_UNIFICADO").AsInteger();
  // Opens Q_ContaContabil and sets the cost object's lock for the stored commitment. A line being
  // inserted has to wait until its commitment is left.
  if (linha.State() == data::dsEdit && Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  Label2->Caption = Unificado() ? "Conta Contábil" : "Empenho";
  Panel1->Visible = !Unificado();
  const bool fechada = situacao == "F";
  // Comes after the account rule, so that nothing later in this method enables a control again.
  if (fechada) {
    HabilitaControles(*Panel2, false);
    HabilitaControles(*GroupBox1, false);
  }
  B_Novo->Enabled = !fechada;
  B_Grava->Enabled = !fechada;
}

// Remembers the commitment as it was before typing. b_empenhoClick focuses this edit before it
// searches, so a picked code is compared with the earlier one too.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(TObject* /*Sender*/) {
  old_conta = Linha().FieldByName("CODIGO_EMPENHO").AsFloat();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(TObject* /*Sender*/) {
  // Before the first show has finished, an exit comes from the form opening and not from the user.
  if (!vchecaFormShow) return;
  data::Query& linha = Linha();
  // Has to be set before verifica_conta_contabil runs, because AlteraEmpenho compares it with
  // old_conta.
  new_conta = linha.FieldByName("CODIGO_EMPENHO").AsFloat();
  // An empty commitment may be left without a warning, and nothing is looked up while the cost
  // object edit is disabled, as on a closed invoice.
  if (Trim(linha.FieldByName("CODIGO_EMPENHO").AsString()).empty() || !DBEdit1->Enabled) return;
  // DerivaConta may itself end in a warning from DBEdit3Exit; the commitment check below is then
  // not reached.
  if (Unificado())
    verifica_conta_contabil(new_conta);
  else
    DerivaConta();
  const auto empenho = ConsultaCusto(Empenhos(Unificado(), "E.DESCRICAO") + "\n   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
                                     Parametros());
  if (empenho->IsEmpty())
    Avisa(DBEdit2, Unificado() ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                 "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                               : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                 "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!");
  linha.FieldByName("DESCRICAO_EMPENHO").SetValue(empenho->FieldByName("DESCRICAO").Value());
}

// Looks for an account with the line's present commitment and cost object, so it runs again
// whenever one of the two is left.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DerivaConta() {
  std::string sql = v_ConsultaConta;
  // With related documents listed, the account must also pass the reference filter. The base text
  // ends in WHERE 1 = 1 so that this condition can simply be appended, which also means the ORDER
  // BY has to come last.
  if (detalhe_.tsDocumentosRelacionados->TabVisible && detalhe_.q_DocumentosRelacionados.Active() &&
      !detalhe_.q_DocumentosRelacionados.IsEmpty())
    sql += FiltroReferenciada("X", true);
  // Puts the commitment's own account (1) ahead of one configured with the cost object (2) and of
  // one whose number is the commitment (3).
  sql += "\n ORDER BY X.ORDEM";
  const Variant conta = ValorCusto(sql, Parametros());
  // Finding nothing leaves CONTA as it was, including an account typed by hand.
  if (conta.IsNullOrEmpty()) return;
  Linha().FieldByName("CONTA").SetValue(conta);
  // Setting the field does not fire the edit's exit event, so the handler is called directly to
  // fill the account's code and description.
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(double codigo_empenho) {
  data::Query& linha = Linha();
  // Reopened even for a fixed situation, since Parametros and the cost object handlers read this
  // query whatever the situation.
  ReabreCom(Q_ContaContabil, {{"CODIGO_EMPENHO", Variant(codigo_empenho)},
                              {"CODIGO_EMPRESA", detalhe_.MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
  if (Fixa(detalhe_.Situacao())) return;
  const bool altera = AlteraEmpenho();
  // In the unified chart the commitment's number is the account's number, so it is copied as it
  // is.
  if (altera) linha.FieldByName("CONTA").SetValue(Variant(codigo_empenho));
  // An account that is not found counts as 0 and 0, and so takes the last branch: no cost object,
  // and the edit locked.
  const int centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
  const int objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
  // Makes the edit read-only rather than disabled, because DBEdit2Exit and DBEdit1Exit skip their
  // checks when DBEdit1 is disabled.
  const auto trava = [this](bool travado) {
    b_ObjetoCusto->Enabled = !travado;
    DBEdit1->ReadOnly = travado;
  };
  // Three outcomes: 1 and 1 fills in the account's single cost object and locks it; a cost centre
  // with another count, say 1 and 3, leaves the choice to the user; cost centre 0 clears the cost
  // object and locks it. The locks are set in each case, the values only when altera is true.
  if (centro == 1 && objetos == 1) {
    if (altera) {
      linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
      linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    }
    trava(true);
  } else if (centro != 0) {
    trava(false);
  } else {
    if (altera) {
      linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
      linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    }
    trava(true);
  }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (!vchecaFormShow || Trim(linha.FieldByName("CODIGO_OBJETO_CUSTO").AsString()).empty() || !DBEdit1->Enabled)
    return;
  // Refreshes Q_ContaContabil first, because both daConta and the parameters of the lookup below
  // are taken from it.
  if (Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  // The account's own list restricts the choice only from two cost objects up: a count of 3 adds
  // the condition, a count of 1 or 0 does not.
  const bool daConta = Unificado() && !Q_ContaContabil.IsEmpty() &&
                       Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1;
  const auto objeto = ConsultaCusto(ObjetosCusto(Unificado(), daConta, "O.DESCRICAO, NVL(O.ATIVO, 0) ATIVO") +
                                        "\n   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO",
                                    Parametros());
  // The empty result is tested first, as there is no row to read ATIVO from.
  if (objeto->IsEmpty()) Avisa(DBEdit1, "Objeto Custo não cadastrado ou não permitido para o usuário!");
  if (objeto->FieldByName("ATIVO").AsInteger() != 1) Avisa(DBEdit1, "Objeto de Custo não esta Ativo!!");
  linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(objeto->FieldByName("DESCRICAO").Value());
  // The cost object takes part in the second source of the account, so a change there can give
  // another account. In the unified chart the account follows the commitment alone.
  if (!Unificado()) DerivaConta();
}

// Turns the number in CONTA into the account's code and description. It also runs from DerivaConta
// and after a search, so a derived account must be an active leaf just like a typed one.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (!vchecaFormShow || Trim(linha.FieldByName("CONTA").AsString()).empty()) return;
  const auto conta = ConsultaCusto(ContasFolha("CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO") + "\n   AND CC.CONTA = :CONTA",
                                   Parametros());
  if (conta->IsEmpty()) Avisa(DBEdit3, "Conta contábil não cadastrada ou inativa!");
  linha.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(conta->FieldByName("CODIGO_CONTA_CONTABIL").Value());
  linha.FieldByName("DESCRICAO_CONTA_CONTABIL").SetValue(conta->FieldByName("DESCRICAO").Value());
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick(TObject* /*Sender*/) {
  // Moving the focus first lets the field being left run its exit check, and DBEdit2Enter record
  // the old commitment, before the search opens.
  Foca(DBEdit2);
  const std::string colunas =
      Unificado() ? "E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\""
                  : "E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"";
  // The parameters are picked for the very text that is searched, because the unified and the
  // other form name different ones.
  const Variant escolhido = F_PesquisaGlobal2->Open(Empenhos(Unificado(), colunas), ParametrosUsados(Empenhos(Unificado(), colunas), Parametros()), 2, 1, 1, pgWordSearch);
  // Closing the search without a choice leaves the line as it was.
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("CODIGO_EMPENHO").SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick(TObject* /*Sender*/) {
  Foca(DBEdit1);
  // Brings the account up to date, so that the search offers the cost objects of the commitment
  // now in the line.
  if (Unificado()) verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").AsFloat());
  const bool daConta = Unificado() && !Q_ContaContabil.IsEmpty() &&
                       Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1;
  // Inactive cost objects are not offered, while one typed by hand gets its own warning in
  // DBEdit1Exit.
  const std::string sql = ObjetosCusto(Unificado(), daConta, "O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"") +
                          "\n   AND NVL(O.ATIVO, 0) = 1";
  const Variant escolhido = F_PesquisaGlobal2->Open(sql, ParametrosUsados(sql, Parametros()), 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick(TObject* /*Sender*/) {
  Foca(DBEdit3);
  const std::string sql =
      ContasFolha("CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\"") +
      FiltroReferenciada("CC") + "\n ORDER BY CC.CLASSIFICACAO";
  // The account search asks for ESCOPO_FILIAL 1, where the other statements of this editor run
  // with 0.
  const Variant escolhido = F_PesquisaGlobal2->Open(sql, ParametrosUsados(sql, Parametros(true)), 1, 3, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("CONTA").SetValue(escolhido);
  DBEdit3Exit(DBEdit3);
}

}  // namespace korva::purchasing

/*
 * Fills and checks one price release on screen. The controls are bound to the list's main table,
 * so the form keeps no copy and each handler writes straight into the current record. Exit
 * handlers turn a typed code into its internal key and description, and later ones read the keys
 * that earlier ones stored: representative, client, price table, condition, product, then prices.
 * A search button puts the picked code in the field and calls the same exit handler. When
 * vLiberacaoTelaPedido holds an entry, FormShow replays an order item through those handlers in
 * that sequence.
 */
#include "sales/price_release/f_liberacao_preco_detalhe.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"
#include "sales/price_release/f_liberacao_preco.h"

namespace korva {

TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

KORVA_REGISTER_FORM_ON(TF_LiberacaoPrecoDetalhe, TF_LiberacaoPreco);

namespace {

// `coluna` is the position of the code in the SELECT list. Most searches list the code first and
// use the default 1; SpeedButton4Click lists the description first and passes 2.
Variant Pesquisa(const std::string& sql, const WrappedSearchDialog::ValoresPesquisa& valores, int coluna = 1) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal5->Open(sql, coluna, 2, 3, pgWordSearch, "", valores);
}

// A code of 0 is not empty here, so handlers that treat 0 as "nothing typed" test for it
// separately.
bool Vazio(const data::Field& f) { return f.IsNull() || f.AsString().empty(); }

// Null counts as 0, so prices can be compared before the user has filled them in.
double Numero(const data::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

}  // namespace

// The form keeps a reference to the list and binds its controls to the list's data source, so the
// list must outlive it.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent* owner, TF_LiberacaoPreco& lista)
    : TF_DetailGrid5(owner), Lista(lista) {
  Caption = "Detalhes da Liberação de Preço";
  SetName("F_LiberacaoPrecoDetalhe");
  data::DataSource* fonte = &Lista.DS_MainTable;
  Panel1 = Add<TPanel>("Panel1");
  Panel2 = Add<TPanel>("Panel2");
  Panel3 = Add<TPanel>("Panel3");
  const auto edicao = [&](const char* nome, TPanel* painel, const char* campo) {
    auto* e = Add<TDBEdit>(nome, painel);
    e->SetDataSource(fonte);
    e->SetDataField(campo);
    return e;
  };
  const auto texto = [&](const char* nome, TPanel* painel, const char* campo) {
    auto* t = Add<TDBText>(nome, painel);
    t->SetDataSource(fonte);
    t->SetDataField(campo);
    return t;
  };
  // Ties a search button to its edit: F3 in the edit clicks the button. The Enabled test matters
  // because TravaIdentificacao and AtivaCondicaoPagamento lock a search by disabling its button,
  // and F3 has to respect that too. The stored handlers capture the button and the method pointer
  // by value because they run long after this constructor's locals are gone.
  const auto botao = [&](const char* nome, const char* dica, TDBEdit* e, void (TF_LiberacaoPrecoDetalhe::*clique)(TObject*)) {
    auto* b = Add<TSpeedButton>(nome, Panel1);
    b->Hint = dica;
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled) b->Click();
    };
    return b;
  };
  // The boxes store 1 and 0 in the record, not a boolean.
  const auto caixa = [&](const char* nome, TPanel* painel, const char* campo, const char* legenda) {
    auto* c = Add<TDBCheckBox>(nome, painel);
    c->SetDataSource(fonte);
    c->SetDataField(campo);
    c->SetValueChecked("1");
    c->SetValueUnchecked("0");
    c->Caption = legenda;
    return c;
  };
  // The edits for representative and client hold the entity code the user knows. The keys
  // CODIGO_REPRESENTANTE and CODIGO_CLIENTE have no control and are filled by the exit handlers.
  DBEdit3 = edicao("DBEdit3", Panel1, "CODIGO_ENTIDADE_REPRESENTANTE");
  SpeedButton2 = botao("SpeedButton2", "Pesquisa Representantes", DBEdit3, &TF_LiberacaoPrecoDetalhe::SpeedButton2Click);
  DBText3 = texto("DBText3", Panel1, "Representante");
  DBEdit1 = edicao("DBEdit1", Panel1, "CODIGO_ENTIDADE_CLIENTE");
  SpeedButton8 = botao("SpeedButton8", "Pesquisa Clientes", DBEdit1, &TF_LiberacaoPrecoDetalhe::SpeedButton8Click);
  DBText1 = texto("DBText1", Panel1, "Cliente");
  DBEdit5 = edicao("DBEdit5", Panel1, "Número Tabela");
  SpeedButton3 = botao("SpeedButton3", "Pesquisa Tabela de Preços", DBEdit5, &TF_LiberacaoPrecoDetalhe::SpeedButton3Click);
  DBText5 = texto("DBText5", Panel1, "Tabela Preço");
  DBEdit6 = edicao("DBEdit6", Panel1, "CODIGO_CONDICAO_PAGAMENTO");
  SpeedButton4 =
      botao("SpeedButton4", "Pesquisa Condições de Pagamento", DBEdit6, &TF_LiberacaoPrecoDetalhe::SpeedButton4Click);
  DBText6 = texto("DBText6", Panel1, "Condição Pagamento");
  DBEdit2 = edicao("DBEdit2", Panel1, "CODIGO_PRODUTO");
  SpeedButton1 = botao("SpeedButton1", "Pesquisa Produtos", DBEdit2, &TF_LiberacaoPrecoDetalhe::SpeedButton1Click);
  DBText2 = texto("DBText2", Panel1, "Produto");
  AdrockDBDateTimeEdit1 = edicao("AdrockDBDateTimeEdit1", Panel1, "Data");
  ckhLiberarRede = caixa("ckhLiberarRede", Panel1, "REDE", "Liberar Rede");
  DBEdit9 = edicao("DBEdit9", Panel2, "PESO_MINIMO_LIBERACAO");
  DBText4 = texto("DBText4", Panel3, "Preço Anterior");
  Label_PrecoLiberado = Add<TLabel>("Label_PrecoLiberado", Panel3);
  Label_PrecoLiberado->Caption = "Preço Liberado";
  DBEdit4 = edicao("DBEdit4", Panel3, "Preço Liberado");
  AdrockDBCheckBox1 = caixa("AdrockDBCheckBox1", Panel3, "ALTERA_COMISSAO", "Altera Comissão");
  DBEdit7 = edicao("DBEdit7", Panel3, "COMISSAO");
  DBText8 = texto("DBText8", Panel3, "PRECO_CUSTO_ANTERIOR");
  cxDBCheckBox1 = caixa("cxDBCheckBox1", Panel3, "ALTERA_PRECO_CUSTO", "Altera Preço Custo");
  DBEdit8 = edicao("DBEdit8", Panel3, "PRECO_CUSTO_LIBERADO");
  DBChk_VendaLiberada = caixa("DBChk_VendaLiberada", Panel3, "VENDA_LIBERADA", "Forçar Venda Liberada");
  DBChk_VendaLiberada->Hint =
      "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços";
  DBText7 = texto("DBText7", Panel3, "Usuário Liberação");

  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  AdrockDBDateTimeEdit1->OnExit = [this](TObject* s) { AdrockDBDateTimeEdit1Exit(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  AdrockDBCheckBox1->OnClick = [this](TObject* s) { AdrockDBCheckBox1Click(s); };
  cxDBCheckBox1->OnClick = [this](TObject* s) { cxDBCheckBox1Click(s); };
  FirstTabField = DBEdit3;
}

// The method is const but hands out a writable field: it leaves the form unchanged, not the
// record.
data::Field& TF_LiberacaoPrecoDetalhe::Campo(const char* nome) const { return Lista.MainTable.FieldByName(nome); }

bool TF_LiberacaoPrecoDetalhe::EmEdicao() const {
  const data::DataSetState estado = Lista.MainTable.State();
  return estado == data::dsInsert || estado == data::dsEdit;
}

// Couples a checkbox to the edit it governs. Ticked, the edit opens for typing; cleared, it is
// greyed and its field goes to 0, so a commission of 5 typed earlier does not stay in the record
// once "Altera Comissão" is off.
void TF_LiberacaoPrecoDetalhe::AplicaAlteracao(TDBCheckBox* caixa, TDBEdit* edicao, const char* campo, bool foca) {
  if (caixa->Checked()) {
    edicao->Enabled = true;
    edicao->Color = clWindow;
    if (foca) sales::TentaFocar(edicao);
    return;
  }
  edicao->Enabled = false;
  edicao->Color = clBtnFace;
  // The zero is written only while the record is being inserted or edited; a record that is merely
  // shown keeps its value.
  if (EmEdicao()) Campo(campo).SetValue(Variant(0));
}

// Locks what identifies a release and leaves the released price, commission and cost open. DBEdit6
// and SpeedButton4 use the same ReadOnly and Enabled flags as AtivaCondicaoPagamento, so whichever
// of the two methods runs last decides their state.
void TF_LiberacaoPrecoDetalhe::TravaIdentificacao(bool travada) {
  for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, AdrockDBDateTimeEdit1}) e->ReadOnly = travada;
  for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->Enabled = !travada;
}

void TF_LiberacaoPrecoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // A previous hand-over from the order greyed the identification; a new show starts clean.
  for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, AdrockDBDateTimeEdit1, DBEdit4}) {
    e->Enabled = true;
    e->Color = clWindow;
  }
  // An existing release may change its prices but not its client, table, condition, product,
  // quantity or date; a new one starts with all of them open.
  TravaIdentificacao(Lista.MainTable.State() == data::dsEdit);
  // From here on the checkbox handlers react; until now they ignored clicks raised while the form
  // was being prepared.
  Ativo = true;
  AplicaAlteracao(AdrockDBCheckBox1, DBEdit7, "COMISSAO", true);
  AplicaAlteracao(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO", true);
  AtivaQuantidadePrevista(Numero(Campo("VARIACAO_UNIDADE_VENDIDA")) == 1);
  // This has to come after the resets above, because it greys the same edits that they enable.
  if (!vLiberacaoTelaPedido.empty()) CarregaLiberacaoPedido();
  // A release that came from an order item can only be looked at when opened from the visible
  // list. With the list hidden, as when the order drives it, the panels stay usable.
  const bool somenteVisualiza = Lista.Visible && !Campo("SEQUENCIAL_ITEM_PEDIDO").IsNull();
  for (TPanel* p : {Panel1, Panel2, Panel3}) p->Enabled = !somenteVisualiza;
  sales::TentaFocar(DBEdit3);
}

void TF_LiberacaoPrecoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // Silences both checkbox handlers until the next FormShow, so they cannot write to the list's
  // record while the form is closed.
  Ativo = false;
}

void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click(TObject* /*Sender*/) {
  if (Ativo) AplicaAlteracao(AdrockDBCheckBox1, DBEdit7, "COMISSAO", true);
}

void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click(TObject* /*Sender*/) {
  if (Ativo) AplicaAlteracao(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO", true);
}

// Resolves the typed code in two steps, from entity code to ID_ENTIDADE and from there to
// CODIGO_REPRESENTANTE. An empty code, a code of 0 or an unchanged record skips the lookup.
void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(TObject* /*Sender*/) {
  const data::Field& codigo = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
  if (!Vazio(codigo) && codigo.AsFloat() != 0 && RegistroAlterado(&Lista.MainTable)) {
    auto entidade = sales::AbreConsulta(
        "SELECT /*PRG# 295*/ ID_ENTIDADE, FANTASIA FROM korva_ven.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE",
        {{"CODIGO_ENTIDADE", codigo.AsVariant()}});
    const Variant id = entidade->IsEmpty() ? Variant() : entidade->FieldByName("ID_ENTIDADE").AsVariant();
    const Variant agente =
        id.IsNullOrEmpty() ? Variant()
                           : BuscaValor("korva_fin.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", "", id);
    // Covers both an unknown code and an entity that exists but is not a representative, since
    // either way no key is found. Abort ends the handler before the key and name are written, and
    // also stops a caller such as CarregaLiberacaoPedido.
    if (agente.IsNullOrEmpty()) {
      MessageDlg("Representante não cadastrado!", mtWarning, TMsgDlgButtons{mbOK});
      sales::TentaFocar(DBEdit3);
      Abort();
    }
    Campo("CODIGO_REPRESENTANTE").SetValue(agente);
    Campo("Representante").SetValue(entidade->FieldByName("FANTASIA").AsVariant());
    if (EntidadeAtiva(id.AsDouble()) == 0)
      sales::Recusa("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                    mtError);
  }
  SugereTabelaCondicao();
}

// Works like DBEdit3Exit for the client, except that a code of 0 is looked up like any other.
void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(TObject* /*Sender*/) {
  const data::Field& codigo = Campo("CODIGO_ENTIDADE_CLIENTE");
  if (!Vazio(codigo) && RegistroAlterado(&Lista.MainTable)) {
    auto entidade = sales::AbreConsulta(
        "SELECT /*PRG# 295*/ ID_ENTIDADE, FANTASIA FROM korva_ven.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE",
        {{"CODIGO_ENTIDADE", codigo.AsVariant()}});
    const Variant id = entidade->IsEmpty() ? Variant() : entidade->FieldByName("ID_ENTIDADE").AsVariant();
    const Variant cliente =
        id.IsNullOrEmpty() ? Variant() : BuscaValor("korva_fin.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", "", id);
    if (cliente.IsNullOrEmpty()) {
      MessageDlg("Cliente não cadastrado!", mtWarning, TMsgDlgButtons{mbOK});
      sales::TentaFocar(DBEdit1);
      Abort();
    }
    Campo("CODIGO_CLIENTE").SetValue(cliente);
    Campo("Cliente").SetValue(Variant(entidade->FieldByName("FANTASIA").AsString()));
    // Code 0 is exempt from the inactive check only; it must still belong to a registered client.
    if (codigo.AsFloat() != 0 && EntidadeAtiva(id.AsDouble()) == 0)
      sales::Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                    mtError);
  }
  SugereTabelaCondicao();
}

// Does nothing until both codes are present, so whichever of the two edits is filled second
// triggers the suggestion. The table goes first because the condition query reads the table key it
// stores.
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
  if (Vazio(Campo("CODIGO_ENTIDADE_REPRESENTANTE")) || Vazio(Campo("CODIGO_ENTIDADE_CLIENTE"))) return;
  SugereTabelaPreco();
  SugereCondicaoPagamento();
}

// Proposes a price table, first from the client's own tables and then from the representative's.
// Cancelled tables are left out, and a null CANCELADO counts as not cancelled.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
  const bool porEmpresa = Lista.TabelaDescentralizada();
  const std::string filtroEmpresa = porEmpresa ? " AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA" : "";
  const auto aplica = [this](data::Query& tabela) {
    Campo("SEQUENCIAL_TABELA_PRECO").SetValue(tabela.FieldByName("SEQUENCIAL_TABELA_PRECO").AsVariant());
    Campo("Número Tabela").SetValue(tabela.FieldByName("NUMERO_TABELA").AsVariant());
    Campo("Tabela Preço").SetValue(tabela.FieldByName("DESCRICAO").AsVariant());
  };
  sales::ParametrosSql cliente{{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()}};
  // The company parameter is added only when the SQL contains its placeholder; the two must stay
  // in step.
  if (porEmpresa) cliente.push_back({"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").AsVariant()});
  auto doCliente = sales::AbreConsulta(
      "SELECT /*PRG# 295*/ T.SEQUENCIAL_TABELA_PRECO, T.Numero_Tabela, T.Descricao\n"
      "  FROM korva_fin.CLIENTE_TABELA_PRECO CT, korva_ven.TABELA_PRECO T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND NVL(T.CANCELADO, 0) <> 1" + filtroEmpresa + "\n ORDER BY NVL(CT.PADRAO, 0) DESC",
      cliente);
  // The sort puts the client's default table first and the first row is taken. With table 10
  // (PADRAO null) and table 20 (PADRAO 1), table 20 is proposed; without a default, one of the
  // client's tables is still used.
  if (!doCliente->IsEmpty()) aplica(*doCliente);
  // The representative's tables are a fallback, consulted only while no table number is set.
  if (!Vazio(Campo("Número Tabela")) || Vazio(Campo("CODIGO_REPRESENTANTE"))) return;
  sales::ParametrosSql agente{{"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").AsVariant()}};
  if (porEmpresa) agente.push_back({"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").AsVariant()});
  auto doAgente = sales::AbreConsulta(
      "SELECT /*PRG# 295*/ T.SEQUENCIAL_TABELA_PRECO, T.Numero_Tabela, T.Descricao\n"
      "  FROM korva_ven.TABELA_PRECO_REPRESENTANTE TR, korva_ven.TABELA_PRECO T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO\n"
      "   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1" + filtroEmpresa,
      agente);
  // A table is proposed only when there is no choice to make: with two or more the field stays
  // empty for the user.
  if (doAgente->RecordCount() == 1) aplica(*doAgente);
}

// Proposes the single condition valid for client and table or, when there are several, the one
// marked as principal. If neither exists, the condition fields stay as they are.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
  const sales::ParametrosSql parametros{{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()},
                                        {"SEQUENCIAL_TABELA_PRECO", Campo("SEQUENCIAL_TABELA_PRECO").AsVariant()}};
  const auto aplica = [this](data::Query& condicao) {
    Campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(condicao.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsVariant());
    Campo("Condição Pagamento").SetValue(condicao.FieldByName("DESCRICAO").AsVariant());
    Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(BuscaValor("korva_ven.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                             "CODIGO_CONDICAO_PAGAMENTO", "",
                             condicao.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsVariant()));
  };
  auto todas = sales::AbreConsulta(TF_LiberacaoPreco::SqlCondicoesValidasDaSituacao(), parametros);
  if (todas->RecordCount() == 1) {
    aplica(*todas);
    return;
  }
  // The extra filter is appended to the shared SQL text, so that text must end inside its WHERE
  // clause and keep the alias S. An ORDER BY added there would break this query.
  auto principal = sales::AbreConsulta(std::string(TF_LiberacaoPreco::SqlCondicoesValidasDaSituacao()) + "\n   AND S.PRINCIPAL = 1", parametros);
  if (!principal->IsEmpty()) aplica(*principal);
}

// Resolves the table number and adapts the form to the table: whether a payment condition applies
// and whether an expected quantity is asked for.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(TObject* /*Sender*/) {
  // The number is read from the control, not the field. Code that calls this handler sets the
  // field first and relies on the bound edit showing it.
  const std::string numero = DBEdit5->Text();
  if (numero.empty() || numero == "0" || !RegistroAlterado(&Lista.MainTable)) return;
  std::string sql =
      "SELECT /*PRG# 295*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,\n"
      "       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
      "  FROM korva_ven.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO_TABELA";
  sales::ParametrosSql parametros{{"NUMERO_TABELA", Variant(numero)}};
  // When tables belong to a company, the number alone is not enough: without this filter another
  // company's table with the same number could be picked.
  if (Lista.TabelaDescentralizada()) {
    sql += " AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
    parametros.push_back({"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").AsVariant()});
  }
  auto tabela = sales::AbreConsulta(sql, parametros);
  if (tabela->IsEmpty()) {
    MessageDlg("Tabela de preço não cadastrada!", mtWarning, TMsgDlgButtons{mbOK});
    sales::TentaFocar(DBEdit5);
    Abort();
  }
  Campo("SEQUENCIAL_TABELA_PRECO").SetValue(tabela->FieldByName("SEQUENCIAL_TABELA_PRECO").AsVariant());
  Campo("Tabela Preço").SetValue(tabela->FieldByName("DESCRICAO").AsVariant());
  // A table with TIPO_PRECO "UN" takes no payment condition; any other type does.
  AtivaCondicaoPagamento(tabela->FieldByName("TIPO_PRECO").AsString() != "UN");
  AtivaQuantidadePrevista(tabela->FieldByName("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1);
}

// Switching the condition off also empties its code, description and key, so one chosen for a
// previous table does not remain. Switching it on only unlocks the edit and its search.
void TF_LiberacaoPrecoDetalhe::AtivaCondicaoPagamento(bool enabled) {
  if (!enabled) {
    // The dataset must be in insert or edit state before its fields can be cleared.
    if (!EmEdicao()) Lista.MainTable.Edit();
    for (const char* campo : {"CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      Campo(campo).Clear();
  }
  DBEdit6->ReadOnly = !enabled;
  DBEdit6->Color = enabled ? clWindow : clMenu;
  SpeedButton4->Enabled = enabled;
  CondicaoAtiva = enabled;
}

// Panel2's visibility is also the form's flag for "this table varies with the units sold": the
// price lookup and the order hand-over both test it.
void TF_LiberacaoPrecoDetalhe::AtivaQuantidadePrevista(bool visible) {
  Panel2->Visible = visible;
  if (!EmEdicao()) return;
  // A hidden quantity must not stay in the record, where the user could no longer see it.
  if (!visible) Campo("PESO_MINIMO_LIBERACAO").Clear();
  Campo("VARIACAO_UNIDADE_VENDIDA").SetValue(Variant(visible ? 1 : 0));
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(TObject* /*Sender*/) {
  // An empty condition is accepted here and stored as null, without the check against the table.
  if (Vazio(Campo("CODIGO_CONDICAO_PAGAMENTO"))) {
    Campo("CODIGO_CONDICAO_PAGAMENTO").Clear();
    return;
  }
  const std::string codigo = DBEdit6->Text();
  if (!codigo.empty() && codigo != "0" && RegistroAlterado(&Lista.MainTable)) {
    auto condicao = sales::AbreConsulta(
        "SELECT /*PRG# 295*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM korva_ven.CONDICAO_PAGAMENTO\n"
        " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO",
        {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
    Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(condicao->IsEmpty() ? Variant() : condicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant());
    // An unknown code leaves key and description null. The check below refuses a null condition,
    // so it needs no message of its own.
    Campo("Condição Pagamento").SetValue(condicao->IsEmpty() ? Variant() : condicao->FieldByName("DESCRICAO").AsVariant());
  }
  // Runs even when the code was not changed, because the client or the table may have changed
  // since the condition was chosen.
  if (!TF_LiberacaoPreco::CondicaoValidaTabela(Campo("CODIGO_CLIENTE").AsVariant(),
                                               Campo("SEQUENCIAL_TABELA_PRECO").AsVariant(),
                                               Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant())) {
    MessageDlg("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning,
               TMsgDlgButtons{mbOK});
    // The refused condition is removed before Abort, so it cannot stay in the record and be
    // posted.
    for (const char* campo : {"SEQUENCIAL_CONDICAO_PAGAMENTO", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
      Campo(campo).Clear();
    Abort();
  }
}

// Looks the product up on every exit with a code, changed or not, and then refreshes the table
// price, which depends on the product key stored here.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(TObject* Sender) {
  if (!DBEdit2->Text().empty()) {
    auto produto = sales::AbreConsulta(
        "SELECT /*PRG# 295*/ SEQUENCIAL_PRODUTO, DESCRICAO FROM korva_ven.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO",
        {{"CODIGO_PRODUTO", Variant(DBEdit2->Text())}});
    if (produto->IsEmpty()) {
      MessageDlg("Produto não cadastrado!", mtWarning, TMsgDlgButtons{mbOK});
      sales::TentaFocar(DBEdit2);
      Abort();
    }
    Campo("SEQUENCIAL_PRODUTO").SetValue(produto->FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
    Campo("Produto").SetValue(produto->FieldByName("DESCRICAO").AsVariant());
  }
  AdrockDBDateTimeEdit1Exit(Sender);
}

// Despite its name this is the common refresh of the table price; the product and quantity
// handlers call it too. It works only on a new release, so an existing one keeps the previous
// price it was recorded with.
void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit(TObject* /*Sender*/) {
  if (Lista.MainTable.State() != data::dsInsert) return;
  // The quantity selects the price band only when the table varies by quantity; otherwise 0 is
  // passed, whatever the field holds.
  const auto preco = TF_LiberacaoPreco::PrecoTabelaLiberacao(
      Campo("SEQUENCIAL_TABELA_PRECO").AsVariant(), Campo("SEQUENCIAL_PRODUTO").AsVariant(),
      Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant(),
      Panel2->Visible ? Numero(Campo("PESO_MINIMO_LIBERACAO")) : 0);
  // When no price is found, the previous price, cost and sale flag keep their current values.
  if (!preco) return;
  Campo("Preço Anterior").SetValue(Variant(preco->PRECO));
  Campo("PRECO_CUSTO_ANTERIOR").SetValue(Variant(preco->PRECO_CUSTO));
  Campo("VENDA_LIBERADA").SetValue(Variant(preco->VENDA_LIBERADA));
}

void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(TObject* Sender) { AdrockDBDateTimeEdit1Exit(Sender); }

void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(TObject* /*Sender*/) {
  const double anterior = Numero(Campo("Preço Anterior"));
  const double liberado = Numero(Campo("Preço Liberado"));
  if (anterior > liberado) Lista.VerificarFaixaLiberacao(anterior, liberado, TF_LiberacaoPreco::ModoFaixa::Avisa);
}

// Copies the first entry of vLiberacaoTelaPedido into the record; the caller must have checked
// that there is one. An existing release receives only the new price. For a new one, each code is
// followed by its exit handler, because the next handler needs the keys and panel state it leaves
// behind.
void TF_LiberacaoPrecoDetalhe::CarregaLiberacaoPedido() {
  const TLiberacaoTelaPedido& pedido = vLiberacaoTelaPedido.front();
  if (Lista.MainTable.State() == data::dsEdit) {
    Campo("Preço Liberado").SetValue(Variant(pedido.PRECO_LIBERADO));
  } else if (Lista.MainTable.State() == data::dsInsert) {
    // The company comes first because the table lookups below filter by it when tables belong to a
    // company.
    Campo("CODIGO_EMPRESA").SetValue(Variant(pedido.CODIGO_EMPRESA));
    Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(Variant(pedido.CODIGO_REPRESENTANTE));
    DBEdit3Exit(DBEdit3);
    Campo("CODIGO_ENTIDADE_CLIENTE").SetValue(Variant(pedido.CODIGO_CLIENTE));
    DBEdit1Exit(DBEdit1);
    // Replaces the table that DBEdit1Exit may have suggested a moment ago with the one used on the
    // order.
    Campo("Número Tabela").SetValue(Variant(pedido.NUMERO_TABELA));
    DBEdit5Exit(DBEdit5);
    Campo("CODIGO_PRODUTO").SetValue(Variant(pedido.CODIGO_PRODUTO));
    DBEdit2Exit(DBEdit2);
    Campo("Preço Anterior").SetValue(Variant(pedido.PRECO_ANTERIOR));
    Campo("Preço Liberado").SetValue(Variant(pedido.PRECO_LIBERADO));
    Campo("Data").SetValue(Variant::FromDate(pedido.DATA));
    Campo("COMISSAO").SetValue(Variant(pedido.COMISSAO));
    Campo("ALTERA_COMISSAO").SetValue(Variant(pedido.ALTERA_COMISSAO));
    Campo("PRECO_CUSTO_ANTERIOR").SetValue(Variant(pedido.PRECO_CUSTO_ANTERIOR));
    Campo("PRECO_CUSTO_LIBERADO").SetValue(Variant(pedido.PRECO_CUSTO_LIBERADO));
    Campo("ALTERA_PRECO_CUSTO").SetValue(Variant(pedido.ALTERA_PRECO_CUSTO));
    Campo("VENDA_LIBERADA").SetValue(Variant(pedido.VENDA_LIBERADA));
    Campo("LIBERADO_PRECO_FORA_ALCADA").SetValue(Variant(pedido.LIBERADO_PRECO_FORA_ALCADA));
    Campo("SEQUENCIAL_ITEM_PEDIDO").SetValue(Variant(pedido.SEQUENCIAL_ITEM_PEDIDO));
    // DBEdit5Exit has just made this edit read-only if the table takes no condition; in that case
    // the order's condition is not copied.
    if (!DBEdit6->ReadOnly) {
      Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(Variant(pedido.SEQUENCIAL_CONDICAO_PAGAMENTO));
      Campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(Variant(pedido.CODIGO_CONDICAO_PAGAMENTO));
      DBEdit6Exit(DBEdit6);
    }
    // The price is read again now that the condition, which affects it, is known. If one is found,
    // it replaces the previous price, previous cost and sale flag copied above.
    AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
    if (Panel2->Visible) Campo("PESO_MINIMO_LIBERACAO").SetValue(Variant(pedido.PESO_MINIMO_LIBERACAO));
    // Another refresh, this time with the order's quantity, so that the band matching it gives the
    // previous price.
    DBEdit9Exit(DBEdit9);
    DBEdit4Exit(DBEdit4);
    B_Novo->Enabled = false;
  }
  // Applies to new and existing releases alike: what the order determined is greyed, then the
  // released price is opened again below. DBEdit4 is in this list too, so the lines that re-enable
  // it must stay after the loop. The next FormShow undoes the greying.
  for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4, AdrockDBDateTimeEdit1}) {
    e->Enabled = false;
    e->Color = clBtnFace;
  }
  for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->Enabled = false;
  Label_PrecoLiberado->Enabled = true;
  DBEdit4->Enabled = true;
  DBEdit4->Color = clWindow;
  DBChk_VendaLiberada->Enabled = true;
}

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit3);
  const Variant codigo = Pesquisa(
      "SELECT /*PRG# 295*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n"
      "  FROM korva_ven.V_ENTIDADE VE, korva_ven.ENTIDADE E, korva_fin.REPRESENTANTE R\n"
      " WHERE E.ID_ENTIDADE = VE.ID_ENTIDADE AND R.ID_ENTIDADE = E.ID_ENTIDADE",
      {});
  if (codigo.IsNullOrEmpty()) return;
  Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(codigo);
  // Setting the field does not fire the edit's exit event, so the handler is called directly to
  // resolve and check the code as if it had been typed.
  DBEdit3Exit(DBEdit3);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit1);
  // Without an agent chosen every client with an agent is offered.
  const bool semAgente = Vazio(Campo("CODIGO_REPRESENTANTE"));
  // DISTINCT keeps a client with several representatives from appearing once for each. The
  // parameter is passed only when the SQL names it.
  const Variant codigo = Pesquisa(
      std::string("SELECT /*PRG# 295*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\",\n"
                  "       E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
                  "  FROM korva_fin.CLIENTE_REPRESENTANTE CR, korva_fin.CLIENTE C, korva_ven.ENTIDADE E\n"
                  " WHERE C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE") +
          (semAgente ? "" : " AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE") + "\n ORDER BY 2",
      semAgente ? WrappedSearchDialog::ValoresPesquisa{}
                : WrappedSearchDialog::ValoresPesquisa{{"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").AsVariant()}});
  if (codigo.IsNullOrEmpty()) return;
  Campo("CODIGO_ENTIDADE_CLIENTE").SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit5);
  // Only tables linked to the representative are offered; without one the null parameter matches
  // no row and the search comes up empty.
  WrappedSearchDialog::ValoresPesquisa valores{{"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").AsVariant()}};
  std::string sql =
      "SELECT /*PRG# 295*/ T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\"\n"
      "  FROM korva_ven.TABELA_PRECO_REPRESENTANTE TR, korva_ven.TABELA_PRECO T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO\n"
      "   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1";
  if (Lista.TabelaDescentralizada()) {
    sql += " AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA";
    valores.push_back({"CODIGO_EMPRESA", Lista.EmpresaSelecionada()});
  }
  const Variant numero = Pesquisa(sql, valores);
  if (numero.IsNullOrEmpty()) return;
  Campo("Número Tabela").SetValue(numero);
  DBEdit5Exit(DBEdit5);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit6);
  // The shared condition SQL is used as a subquery, so the search offers the same conditions that
  // SugereCondicaoPagamento chooses from.
  const Variant codigo = Pesquisa(
      "SELECT DISTINCT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM (" +
          std::string(TF_LiberacaoPreco::SqlCondicoesValidasDaSituacao()) + ")",
      {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()},
       {"SEQUENCIAL_TABELA_PRECO", Campo("SEQUENCIAL_TABELA_PRECO").AsVariant()}},
      2);
  if (codigo.IsNullOrEmpty()) return;
  Campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(codigo);
  DBEdit6Exit(DBEdit6);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit2);
  // Offers only products that have a price in the chosen table. A typed code is checked less
  // strictly: DBEdit2Exit requires only that the product exists.
  const Variant codigo = Pesquisa(
      "SELECT /*PRG# 295*/ DISTINCT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
      "  FROM korva_ven.PRODUTO P, korva_ven.ITEM_PRECO IP\n"
      " WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO",
      {{"SEQUENCIAL_TABELA_PRECO", Campo("SEQUENCIAL_TABELA_PRECO").AsVariant()}});
  if (codigo.IsNullOrEmpty()) return;
  Campo("CODIGO_PRODUTO").SetValue(codigo);
  DBEdit2Exit(DBEdit2);
}

}  // namespace korva

/*
 * Shows an editable sheet of released prices for one combination of company, agent, client, price
 * table, payment condition and period, and stores each row as it is posted. Leaving an edit of the
 * heading turns the typed code into an internal key kept in a v_ member, where 0 means not known;
 * the client's exit suggests the agent, then the table, then the condition. Opening Q_Produtos
 * copies these keys into its parameters and afterwards enables the grid and buttons to suit. A
 * posted row is checked against the user's reduction bands and written by Q_Atualiza in the
 * BeforePost handler, not through the dataset's cached updates. The heading must therefore be
 * resolved before the sheet is opened, and a pending row settled with GravaPendente before it is
 * reopened.
 */
#include "sales/price_release/f_liberacao_preco_produto.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global5.h"
#include "frame/utils/number_utils.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"
#include "sales/price_release/f_liberacao_preco.h"
#include "sales/price_release/f_liberacao_preco_produto_padrao.h"

namespace korva {

KORVA_REGISTER_FORM(TF_LiberacaoPrecoProduto);

namespace {

// The union adds a row with key 0, which is also the value FormShow selects when the session has
// no current company. The key is then compared like any other company code in the release filter.
constexpr const char* kSqlEmpresa =
    "SELECT /*PRG# 6575*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
    "  FROM korva_fis.EMPRESA WHERE korva.permissao_empresa(CODIGO_EMPRESA) = 1\n"
    "UNION\n"
    "SELECT 0, '<Todas>' FROM DUAL\n"
    " ORDER BY 2";

// A release of the sheet's combination whose validity holds both dates of the period (the
// dates are days: a release stamped with a time of day still holds its own day). Releases
// without payment condition (tables of one price, 'UN') count as condition 0, as the sheet's
// condition is then 0.
constexpr const char* kFiltroLiberacao =
    "L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE\n"
    "   AND L.CODIGO_CLIENTE = :CLIENTE AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO\n"
    "   AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO\n"
    "   AND TRUNC(:DATA_INICIAL) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))\n"
    "   AND TRUNC(:DATA_FINAL) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))";

// Builds one branch of the sheet's union; padrao switches both the EXISTS test and the PADRAO
// constant, so the two always agree. Releases of a product are merged per condition and per
// VENDA_LIBERADA: two with the same flag at 10.00 and 9.50 show as one row with PRECO_LIBERADO
// 9.50, while different flags give two rows.
std::string SqlLiberacoes(bool padrao) {
  // The column order here must match the middle SELECT of SqlProdutos, since UNION ALL pairs
  // columns by position and not by name.
  return std::string(
             "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,\n"
             "       TO_NUMBER(SUBSTR(korva.so_numero(P.CODIGO_PRODUTO), 1, 50)) ORDEM, P.DESCRICAO,\n"
             "       MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,\n"
             "       MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO,\n"
             "       MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO, L.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
             "       NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA, ") +
         (padrao ? "1" : "0") +
         " PADRAO\n"
         "  FROM korva_ven.LIBERACAO_PRECO L, korva_ven.PRODUTO P\n"
         " WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
         "   AND " +
         (padrao ? "" : "NOT ") +
         "EXISTS (SELECT 1 FROM korva_ven.LIBERACAO_PRECO_PRODUTO LP WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
         "   AND " +
         kFiltroLiberacao +
         "\n GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
         "          NVL(L.VENDA_LIBERADA, 0)\n";
}

// The default products with a release of the combination, those without one (at the table's
// minimum price), then the other products released for it, by the number in their codes.
std::string SqlProdutos() {
  // The three branches exclude each other: default with a release, default without one, not
  // default with a release. That is why UNION ALL is enough and no product comes from two
  // branches. The same parameter names recur in all the branches and are set by name in
  // Q_ProdutosBeforeOpen.
  return "SELECT /*PRG# 6575*/ * FROM (\n" + SqlLiberacoes(true) +
         "UNION ALL\n"
         "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,\n"
         "       TO_NUMBER(SUBSTR(korva.so_numero(P.CODIGO_PRODUTO), 1, 50)) ORDEM, P.DESCRICAO,\n"
         "       korva_ven.pkg_tabela_preco.preco_minimo(:TABELA_PRECO, P.SEQUENCIAL_PRODUTO, :EMPRESA, :CLIENTE,\n"
         "           :CONDICAO_PAGAMENTO, :DATA_INICIAL, P.SEQUENCIAL_LINHA,\n"
         "           (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM korva_fin.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE),\n"
         "           :REPRESENTANTE) PRECO_ANTERIOR,\n"
         "       0 PRECO_LIBERADO, 0 ALTERA_COMISSAO, 0 COMISSAO, 0 PESO_MINIMO_LIBERACAO,\n"
         "       0 SEQUENCIAL_CONDICAO_PAGAMENTO, 0 VENDA_LIBERADA, 1 PADRAO\n"
         "  FROM korva_ven.LIBERACAO_PRECO_PRODUTO LP, korva_ven.PRODUTO P\n"
         " WHERE P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO\n"
         "   AND NOT EXISTS (SELECT 1 FROM korva_ven.LIBERACAO_PRECO L\n"
         "                    WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND " +
         kFiltroLiberacao +
         ")\n"
         "UNION ALL\n" +
         SqlLiberacoes(false) + ")\n ORDER BY ORDEM";
}

// The setting belongs to a company, so AbreParametros reads it again for the chosen one.
constexpr const char* kSqlParametros =
    "SELECT /*PRG# 6575*/ LIBERAR_PRECO_ACORDO_QTDE_NEG FROM korva_ven.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// USER is the Oracle session user, so the permission follows the database login. The bands in
// kSqlFaixasAgrupadas are selected the same way.
constexpr const char* kSqlPermissao =
    "SELECT /*PRG# 6575*/ PERMITE_PREC_FORA_FX_LIBERACAO FROM korva_rh.FUNCIONARIO WHERE USERNAME = TRIM(USER)";

// The user's bands grouped by kind: the widest range of each kind.
constexpr const char* kSqlFaixasAgrupadas =
    "SELECT /*PRG# 6575*/ F.TIPO_FAIXA, MIN(F.PERCENTUAL_MINIMO) PERCENTUAL_MINIMO, MAX(F.PERCENTUAL_MAXIMO) PERCENTUAL_MAXIMO\n"
    "  FROM korva_ven.FAIXA_LIBERACAO_PRECO F, korva_ven.FAIXA_LIBERACAO_PRECO_USER U\n"
    " WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO AND TRIM(U.USUARIO) = TRIM(USER)\n"
    " GROUP BY F.TIPO_FAIXA\n"
    " ORDER BY 2";

// One row of the sheet: the releases of the product for the combination that hold the period
// are updated, or a new one is written; a released price of 0 writes nothing. Without payment
// condition (condition 0) the releases stored without one are the ones updated.
constexpr const char* kSqlAtualiza =
    "BEGIN /*PRG# 6575*/\n"
    "  IF :PRECO_LIBERADO <> 0 THEN\n"
    "    UPDATE korva_ven.LIBERACAO_PRECO L\n"
    "       SET PRECO_ANTERIOR = :PRECO_ANTERIOR, PRECO_LIBERADO = :PRECO_LIBERADO,\n"
    "           PESO_MINIMO_LIBERACAO = DECODE(:REDE, 1, NULL, :PESO_MINIMO_LIBERACAO),\n"
    "           DATA_VENCIMENTO = :DATA_INICIAL, DATA_VENCIMENTO_FINAL = :DATA_FINAL,\n"
    "           COMISSAO = :COMISSAO, ALTERA_COMISSAO = :ALTERA_COMISSAO, REDE = :REDE,\n"
    "           VENDA_LIBERADA = :VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA\n"
    "     WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND L.CODIGO_EMPRESA = :EMPRESA\n"
    "       AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE AND L.CODIGO_CLIENTE = :CLIENTE\n"
    "       AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO\n"
    "       AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO\n"
    "       AND TRUNC(:DATA_INICIAL) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))\n"
    "       AND TRUNC(:DATA_FINAL) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO));\n"
    "    IF SQL%ROWCOUNT = 0 THEN\n"
    "      INSERT INTO korva_ven.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA,\n"
    "             CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,\n"
    "             PRECO_ANTERIOR, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL,\n"
    "             COMISSAO, ALTERA_COMISSAO, REDE, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA)\n"
    "      VALUES (:ID_LIBERACAO_PRECO, :CLIENTE, :EMPRESA, :REPRESENTANTE, :TABELA_PRECO,\n"
    "             DECODE(:CONDICAO_PAGAMENTO, 0, NULL, :CONDICAO_PAGAMENTO), :SEQUENCIAL_PRODUTO,\n"
    "             :PRECO_ANTERIOR, :PRECO_LIBERADO, DECODE(:REDE, 1, NULL, :PESO_MINIMO_LIBERACAO),\n"
    "             :DATA_INICIAL, :DATA_FINAL, :COMISSAO, :ALTERA_COMISSAO, :REDE, :VENDA_LIBERADA,\n"
    "             :LIBERADO_PRECO_FORA_ALCADA);\n"
    "    END IF;\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";

constexpr const char* kNotaVendaLiberada =
    "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada na "
    "tabela de preço";

// Default products are left out because SqlProdutos already lists them, with a release or without.
constexpr const char* kSqlProdutosNaoPadrao =
    "SELECT /*PRG# 6575*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
    "  FROM korva_ven.PRODUTO P\n"
    " WHERE NOT EXISTS (SELECT 1 FROM korva_ven.LIBERACAO_PRECO_PRODUTO LP WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)";

// Runs the search dialog and returns the value of the chosen row in the column coluna, counted
// from 1. Callers whose code is not the first column of their SELECT must pass its position, as
// SpeedButton4Click does with 2, and all of them treat a null or empty result as nothing chosen.
Variant Pesquisa(const std::string& sql, const WrappedSearchDialog::ValoresPesquisa& valores, int coluna = 1) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal5->Open(sql, coluna, 2, 3, pgWordSearch, "", valores);
}

// Reads null as 0, the value this form uses for a missing key, price or flag.
double Numero(const data::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

// Trimmed, so an edit holding only blanks counts as empty in the exit handlers.
std::string Codigo(const TEdit* edit) { return Trim(edit->Text()); }

}  // namespace

// Builds the controls, then the queries, then the grid bound to them. The handlers of Q_Produtos
// are attached here, before anything opens it, because the first opening already depends on
// Q_ProdutosBeforeOpen for its parameters.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Planilha de Liberação";
  SetName("F_LiberacaoPrecoProduto");
  Panel2 = Add<TPanel>("Panel2");
  const auto rotulo = [this](const char* nome, const char* legenda) {
    auto* l = Add<TLabel>(nome, Panel2);
    l->Caption = legenda;
    return l;
  };
  rotulo("Label1", "Empresa");
  dblEmpresa = Add<TDBLookupComboBox>("dblEmpresa", Panel2);
  QEmpresa.Name = "QEmpresa";
  QEmpresa.SQL.SetText(kSqlEmpresa);
  DS_Empresa.SetDataSet(&QEmpresa);
  dblEmpresa->ListSource = &DS_Empresa;
  dblEmpresa->KeyField = "CODIGO_EMPRESA";
  dblEmpresa->ListField = "RAZAO_SOCIAL";
  dblEmpresa->OnClick = [this](TObject* s) { dblEmpresaClick(s); };

  // Makes one heading field: code edit, search button and description label. The button and label
  // are handed back through references to members, while the member function pointers are captured
  // by value because the handlers outlive this constructor.
  const auto codigo = [this](const char* nome, const char* botao, const char* dica, const char* texto,
                             void (TF_LiberacaoPrecoProduto::*saida)(TObject*),
                             void (TF_LiberacaoPrecoProduto::*clique)(TObject*), TSpeedButton*& b, TLabel*& l) {
    auto* e = Add<TEdit>(nome, Panel2);
    b = Add<TSpeedButton>(botao, Panel2);
    b->Hint = dica;
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    e->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
    // Captures a copy of the button pointer, so b must be assigned before this line. F3 respects
    // Enabled, which keeps the condition search closed while NumEdit3Exit has it disabled for a
    // table of type 'UN'.
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled) b->Click();
    };
    l = Add<TLabel>(texto, Panel2);
    l->Caption = "";
    return e;
  };
  rotulo("Label3", "Representante");
  NumEdit1 = codigo("NumEdit1", "SpeedButton2", "Pesquisa Representantes", "Label2",
                    &TF_LiberacaoPrecoProduto::NumEdit1Exit, &TF_LiberacaoPrecoProduto::SpeedButton2Click,
                    SpeedButton2, Label2);
  rotulo("Label4", "Cliente");
  NumEdit2 = codigo("NumEdit2", "SpeedButton8", "Pesquisa Clientes", "Label5", &TF_LiberacaoPrecoProduto::NumEdit2Exit,
                    &TF_LiberacaoPrecoProduto::SpeedButton8Click, SpeedButton8, Label5);
  rotulo("Label7", "Tabela de Preço");
  NumEdit3 = codigo("NumEdit3", "SpeedButton3", "Pesquisa Tabela de Preços", "Label6",
                    &TF_LiberacaoPrecoProduto::NumEdit3Exit, &TF_LiberacaoPrecoProduto::SpeedButton3Click,
                    SpeedButton3, Label6);
  rotulo("Label8", "Condição");
  NumEdit4 = codigo("NumEdit4", "SpeedButton4", "Pesquisa Condições de Pagamento", "Label9",
                    &TF_LiberacaoPrecoProduto::NumEdit4Exit, &TF_LiberacaoPrecoProduto::SpeedButton4Click,
                    SpeedButton4, Label9);
  rotulo("Label10", "Período");
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1", Panel2);
  Add<TLabel>("lblAte", Panel2)->Caption = "a";
  AdrockDateTimeEdit2 = Add<TDateEdit>("AdrockDateTimeEdit2", Panel2);
  AdrockDateTimeEdit2->OnExit = [this](TObject* s) { AdrockDateTimeEdit2Exit(s); };
  CheckBox1 = Add<TCheckBox>("CheckBox1", Panel2);
  CheckBox1->Caption = "Rede";
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  b_execute = AddToolbarButton(*this, ToolBar1, "b_execute", "&Executar", "Execute");
  B_Adiciona = AddToolbarButton(*this, ToolBar1, "B_Adiciona", "&Incluir", "Incluir");
  B_Exclui = AddToolbarButton(*this, ToolBar1, "B_Exclui", "&Excluir", "Excluir");
  b_produtos = AddToolbarButton(*this, ToolBar1, "b_produtos", "&Produtos Padrão", "Produtos Padrão");
  b_execute->OnClick = [this](TObject* s) { b_executeClick(s); };
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  b_produtos->OnClick = [this](TObject* s) { b_produtosClick(s); };
  Execute1 = AddMenuItem(*this, "Execute1", PopupMenu3, "Execute", "F9");
  Incluir1 = AddMenuItem(*this, "Incluir1", PopupMenu3, "&Incluir", "Ctrl+Ins");
  Excluir1 = AddMenuItem(*this, "Excluir1", PopupMenu3, "&Excluir", "Ctrl+Del");
  ProdutosPadrao1 = AddMenuItem(*this, "ProdutosPadrao1", PopupMenu3, "&Produtos Padrão");
  Execute1->OnClick = [this](TObject*) { ClickHandler(b_execute); };
  Incluir1->OnClick = [this](TObject*) { ClickHandler(B_Adiciona); };
  Excluir1->OnClick = [this](TObject*) { ClickHandler(B_Exclui); };
  ProdutosPadrao1->OnClick = [this](TObject*) { ClickHandler(b_produtos); };

  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_PermissaoUsuario.Name = "Q_PermissaoUsuario";
  Q_PermissaoUsuario.SQL.SetText(kSqlPermissao);
  Q_Entidade.Name = "Q_Entidade";
  Q_Entidade.SQL.SetText(
      "SELECT /*PRG# 6575*/ ID_ENTIDADE, FANTASIA FROM korva_ven.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  Q_Atualiza.Name = "Q_Atualiza";
  Q_Atualiza.SQL.SetText(kSqlAtualiza);

  Q_Produtos.Name = "Q_Produtos";
  Q_Produtos.SQL.SetText(SqlProdutos());
  // The columns the union cannot type from its first part.
  for (const char* campo : {"SEQUENCIAL_PRODUTO", "ORDEM", "PRECO_ANTERIOR", "PRECO_LIBERADO", "ALTERA_COMISSAO",
                            "COMISSAO", "PESO_MINIMO_LIBERACAO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "VENDA_LIBERADA",
                            "PADRAO"})
    Q_Produtos.AddField(campo, data::ftFloat);
  Q_Produtos.AddField("CODIGO_PRODUTO", data::ftString, 20);
  Q_Produtos.AddField("DESCRICAO", data::ftString, 100);
  // With cached updates a Post changes only the local rows. The database write is done by
  // Q_Atualiza in Q_ProdutosBeforePost, and reopening the query replaces the local rows with what
  // is stored.
  Q_Produtos.SetCachedUpdates(true);
  Q_Produtos.SetUpdateObject(&UPD_Produtos);
  Q_Produtos.BeforeOpen = [this](data::DataSet& d) { Q_ProdutosBeforeOpen(d); };
  Q_Produtos.AfterOpen = [this](data::DataSet& d) { Q_ProdutosAfterOpen(d); };
  Q_Produtos.AfterScroll = [this](data::DataSet& d) { Q_ProdutosAfterScroll(d); };
  Q_Produtos.AfterInsert = [this](data::DataSet& d) { Q_ProdutosAfterInsert(d); };
  Q_Produtos.BeforePost = [this](data::DataSet& d) { Q_ProdutosBeforePost(d); };
  DS_Produtos.SetDataSet(&Q_Produtos);

  DTVProduto = Add<TGridView>("DTVProduto");
  DTVProduto->SetDataSource(&DS_Produtos);
  // The grid can start an insert by itself through this row, without B_AdicionaClick. Defaults for
  // a new row therefore belong in Q_ProdutosAfterInsert, which both ways reach.
  DTVProduto->NewItemRow = true;
  DTVProduto->NewItemRowText = "Clique aqui para incluir um novo registro";
  // Keeps the rows in the ORDEM sequence that the query gives them.
  DTVProduto->ColumnSorting = false;
  const auto coluna = [this](const char* nome, const char* campo, const char* legenda) {
    auto* c = Add<TGridColumn>(nome, DTVProduto);
    c->FieldName = campo;
    c->Caption = legenda;
    return c;
  };
  // The checked and unchecked values are doubles because the flag columns were declared as ftFloat
  // above.
  const auto caixa = [](TGridColumn* c) {
    c->Properties.Kind = TGridColumnKind::CheckBox;
    c->Properties.ValueChecked = Variant(1.0);
    c->Properties.ValueUnchecked = Variant(0.0);
    c->Properties.ImmediatePost = false;
  };
  DTVProdutoCODIGO_PRODUTO = coluna("DTVProdutoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Código");
  DTVProdutoCODIGO_PRODUTO->Properties.OnButtonClick = [this](TObject* s, int i) { DTVProdutoCODIGO_PRODUTOButtonClick(s, i); };
  // A code typed in the cell loads the product from here; a code picked in the search is set on
  // the field directly, so DTVProdutoCODIGO_PRODUTOButtonClick makes the same call itself.
  DTVProdutoCODIGO_PRODUTO->Properties.OnEditValueChanged = [this](TObject*) { CarregaProdutoPlanilha(); };
  DTVProdutoDESCRICAO = coluna("DTVProdutoDESCRICAO", "DESCRICAO", "Descrição");
  DTVProdutoDESCRICAO->Properties.ReadOnly = true;
  DTVProdutoPESO_MINIMO_LIBERACAO = coluna("DTVProdutoPESO_MINIMO_LIBERACAO", "PESO_MINIMO_LIBERACAO", "Peso Mínimo");
  DTVProdutoPESO_MINIMO_LIBERACAO->Properties.DisplayFormat = "###,##0.000";
  // The quantity can change the table price, so the price is looked up again as soon as the cell
  // changes.
  DTVProdutoPESO_MINIMO_LIBERACAO->Properties.OnEditValueChanged = [this](TObject*) { QuantidadeAlterada(); };
  DTVProdutoPRECO_ANTERIOR = coluna("DTVProdutoPRECO_ANTERIOR", "PRECO_ANTERIOR", "Preço Tabela");
  DTVProdutoPRECO_ANTERIOR->Properties.ReadOnly = true;
  DTVProdutoPRECO_LIBERADO = coluna("DTVProdutoPRECO_LIBERADO", "PRECO_LIBERADO", "Preço Liberado");
  DTVProdutoVENDA_LIBERADA = coluna("DTVProdutoVENDA_LIBERADA", "VENDA_LIBERADA", "Forçar Venda Liberada");
  caixa(DTVProdutoVENDA_LIBERADA);
  DTVProdutoALTERA_COMISSAO = coluna("DTVProdutoALTERA_COMISSAO", "ALTERA_COMISSAO", "");
  caixa(DTVProdutoALTERA_COMISSAO);
  DTVProdutoCOMISSAO = coluna("DTVProdutoCOMISSAO", "COMISSAO", "Comissão");
  // The bottom panel explains the forced sale flag while its column has the focus and is cleared
  // when the focus moves to another column.
  DTVProduto->OnFocusedItemChanged = [this](TGridView*, TGridColumn*, TGridColumn* focado) {
    Panel1->Caption = focado == DTVProdutoVENDA_LIBERADA ? kNotaVendaLiberada : "";
  };
  DTVProduto->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) { DTVProdutoKeyDown(s, Key, Shift); };

  Panel1 = Add<TPanel>("Panel1");
  Panel1->Caption = "";
  OnKeyUp = [this](TObject* s, Word& Key, TShiftState Shift) { FormKeyUp(s, Key, Shift); };
}

void TF_LiberacaoPrecoProduto::FormCreate(TObject* Sender) { TF_Single_Form5::FormCreate(Sender); }

// Prepares the heading before the first query: company, period and combo must be set before
// ReabreGrade, because Q_ProdutosBeforeOpen reads them. The sheet opened here for a still unknown
// combination lists products, but Q_ProdutosAfterOpen leaves the grid disabled.
void TF_LiberacaoPrecoProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  v_codigo_empresa = EmpresaAtual().IsNullOrEmpty() ? 0 : EmpresaAtual().AsDouble();
  // Both ends of the period start on the same day, without a time of day.
  const TDateTime hoje = DateOf(DataServidor());
  AdrockDateTimeEdit1->SetDate(hoje);
  AdrockDateTimeEdit2->SetDate(hoje);
  QEmpresa.Close();
  QEmpresa.Open();
  dblEmpresa->SetKeyValue(Variant(v_codigo_empresa));
  QEmpresa.Locate("CODIGO_EMPRESA", Variant(v_codigo_empresa));
  ReabreGrade();
  sales::TentaFocar(dblEmpresa);
  AbreParametros();
  Panel1->Caption = "";
}

// Gives the company of the combo. Without a chosen key it falls back to the current row of
// QEmpresa, and to 0 when that query is closed or empty, so callers always get a value they can
// bind.
Variant TF_LiberacaoPrecoProduto::EmpresaCombo() const {
  const Variant chave = dblEmpresa->KeyValue();
  if (!chave.IsNullOrEmpty()) return chave;
  return QEmpresa.Active() && !QEmpresa.IsEmpty() ? QEmpresa.FieldByName("CODIGO_EMPRESA").AsVariant() : Variant(0);
}

// Q_ProdutosBeforeOpen calls this before the sheet opens, so AjustaColunaQuantidade, which runs
// after the opening, already sees the setting of the company being shown.
void TF_LiberacaoPrecoProduto::AbreParametros() {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaCombo());
  Q_Parametros.Open();
}

// A closed query, a company without a parameter row and a null setting all count as not allowed;
// the value must be exactly 1.
bool TF_LiberacaoPrecoProduto::LiberaQuantidadeNegociada() const {
  return Q_Parametros.Active() && !Q_Parametros.IsEmpty() && Numero(Q_Parametros.Fields(0)) == 1;
}

bool TF_LiberacaoPrecoProduto::Editando() const {
  return Q_Produtos.State() == data::dsInsert || Q_Produtos.State() == data::dsEdit;
}

// Settles the row being typed before the sheet is reopened or left. An untouched row or one
// without a product code is dropped; any other is posted and thereby stored. An exception coming
// out of Post also ends the caller, so the sheet is not reopened or closed over a refused row.
void TF_LiberacaoPrecoProduto::GravaPendente() {
  if (!Editando()) return;
  // Q_ProdutosAfterInsert writes flags into a row the user has not touched yet, so the code is
  // tested as well as Modified.
  if (!Q_Produtos.Modified() || Q_Produtos.FieldByName("CODIGO_PRODUTO").IsNull()) {
    Q_Produtos.Cancel();
    return;
  }
  Q_Produtos.Post();
}

// Closing and opening runs the whole cycle again: parameters from the heading, rows from the
// database, then the state of buttons and columns. A row still being edited would be lost, which
// is why b_executeClick and b_produtosClick call GravaPendente first.
void TF_LiberacaoPrecoProduto::ReabreGrade() {
  Q_Produtos.Close();
  Q_Produtos.Open();
}

// The target of the Executar button, of the company combo, of the end date and of an accepted
// payment condition; all of them store the pending row before reading the sheet again.
void TF_LiberacaoPrecoProduto::b_executeClick(TObject* /*Sender*/) {
  GravaPendente();
  ReabreGrade();
}

void TF_LiberacaoPrecoProduto::dblEmpresaClick(TObject* Sender) { b_executeClick(Sender); }

// The end date is the last part of the period to be typed, so the sheet is read again here and not
// on leaving the start date.
void TF_LiberacaoPrecoProduto::AdrockDateTimeEdit2Exit(TObject* Sender) { b_executeClick(Sender); }

// The pending row is settled before the base class leaves the form.
void TF_LiberacaoPrecoProduto::B_SairClick(TObject* Sender) {
  GravaPendente();
  TF_Single_Form5::B_SairClick(Sender);
}

// Each parameter is set once by name although the union repeats it. Keys that are still 0 are
// bound as 0 and not as null, which matches the NVL of the condition in the filter.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_Produtos.ParamByName("EMPRESA").SetValue(EmpresaCombo());
  Q_Produtos.ParamByName("REPRESENTANTE").SetValue(Variant(v_codigo_representante));
  Q_Produtos.ParamByName("CLIENTE").SetValue(Variant(v_codigo_cliente));
  Q_Produtos.ParamByName("TABELA_PRECO").SetValue(Variant(v_sequencial_tabela_preco));
  Q_Produtos.ParamByName("CONDICAO_PAGAMENTO").SetValue(Variant(v_sequencial_condicao_pagamento));
  Q_Produtos.ParamByName("DATA_INICIAL").SetValue(Variant::FromDate(AdrockDateTimeEdit1->Date()));
  Q_Produtos.ParamByName("DATA_FINAL").SetValue(Variant::FromDate(AdrockDateTimeEdit2->Date()));
  AbreParametros();
}

// Deleting needs a known agent, client and table, and a row that is not a default product. The
// condition is not required, since tables of type 'UN' work with condition 0. The answer depends
// on the current row, so it is worked out after each opening and each scroll.
void TF_LiberacaoPrecoProduto::AjustaExclusao() {
  const bool combinacao = v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
  // The order of the tests matters: PADRAO is read only after the dataset is known to have a row.
  B_Exclui->Enabled = combinacao && !Q_Produtos.IsEmpty() && Numero(Q_Produtos.FieldByName("PADRAO")) == 0;
}

// Decides whether the quantity column can be typed and how it looks. With variation 1 it holds a
// whole expected quantity; otherwise, when the company allows negotiated quantities, a minimum
// weight with three decimals. With variation 0, the setting at 1 and Rede unticked, for example,
// the column is editable as "Peso Mínimo".
void TF_LiberacaoPrecoProduto::AjustaColunaQuantidade() {
  const bool variaQuantidade = v_variacao_unidade_vendida != 0;
  // Rede excludes the negotiated weight because kSqlAtualiza stores PESO_MINIMO_LIBERACAO as NULL
  // when REDE is 1; a weight typed then would be lost.
  const bool negociada = !CheckBox1->Checked() && LiberaQuantidadeNegociada();
  DTVProdutoPESO_MINIMO_LIBERACAO->Properties.ReadOnly = !(variaQuantidade || negociada);
  // Tested first, so a table with variation 1 shows whole quantities even where negotiated weights
  // are allowed too.
  if (v_variacao_unidade_vendida == 1) {
    DTVProdutoPESO_MINIMO_LIBERACAO->Caption = "Qtde Prevista";
    DTVProdutoPESO_MINIMO_LIBERACAO->Properties.DisplayFormat = ",0";
  } else if (negociada) {
    DTVProdutoPESO_MINIMO_LIBERACAO->Caption = "Peso Mínimo";
    DTVProdutoPESO_MINIMO_LIBERACAO->Properties.DisplayFormat = ",0.000";
  }
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(data::DataSet& /*DataSet*/) {
  // Without all three keys a row would be stored under agent, client or table 0, so adding and
  // typing stay closed until the heading is resolved and the sheet opened again.
  const bool combinacao = v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
  B_Adiciona->Enabled = combinacao;
  Incluir1->Enabled = combinacao;
  DTVProduto->Enabled = combinacao;
  AjustaExclusao();
  for (const char* campo : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
    Q_Produtos.FieldByName(campo).DisplayFormat = ",0.00";
  Q_Produtos.FieldByName("PESO_MINIMO_LIBERACAO").DisplayFormat = ",0.000";
  AjustaColunaQuantidade();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(data::DataSet& /*DataSet*/) { AjustaExclusao(); }

void TF_LiberacaoPrecoProduto::CheckBox1Click(TObject* /*Sender*/) {
  DTVProdutoPESO_MINIMO_LIBERACAO->Properties.ReadOnly = CheckBox1->Checked() || !LiberaQuantidadeNegociada();
}

// Gives a new row definite flags in place of nulls, matching the unchecked value of the check box
// columns. PADRAO 0 marks it as not default, which is what AjustaExclusao looks at.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(data::DataSet& /*DataSet*/) {
  for (const char* campo : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"})
    Q_Produtos.FieldByName(campo).SetValue(Variant(0));
}

// The previous row is stored or dropped before the new one is appended; if storing it throws, no
// new row is started. The focus goes to the code cell because the other values are loaded from the
// product.
void TF_LiberacaoPrecoProduto::B_AdicionaClick(TObject* /*Sender*/) {
  GravaPendente();
  Q_Produtos.Append();
  DTVProduto->SetFocusedColumn(DTVProdutoCODIGO_PRODUTO);
  sales::TentaFocar(DTVProduto);
}

// Deletes the releases behind the current row directly in the table and reads the sheet again. A
// release matches when its validity holds both dates of the period and is then removed whole: with
// the period 10 to 15, a release valid from 1 to 31 goes completely. Several matching releases
// merged into the row go together.
void TF_LiberacaoPrecoProduto::B_ExcluiClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes) return;
  // A row being typed is not stored yet: dropping it is the whole deletion, and the row the
  // cursor then rests on is not the one the user meant.
  if (Q_Produtos.State() == data::dsInsert) {
    Q_Produtos.Cancel();
    ReabreGrade();
    return;
  }
  // Ends the edit before the deletion. The Post runs the checks of Q_ProdutosBeforePost, so an
  // exception raised there stops the deletion as well.
  if (Q_Produtos.State() == data::dsEdit) Q_Produtos.Post();
  data::Query excluir("Data_Base");
  excluir.SQL.SetText(
      "DELETE /*PRG# 6575*/ FROM korva_ven.LIBERACAO_PRECO L\n"
      " WHERE L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_CLIENTE = :CLIENTE AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE\n"
      "   AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO\n"
      "   AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
      "   AND TRUNC(:DATA_INICIAL) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))\n"
      "   AND TRUNC(:DATA_FINAL) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))");
  excluir.ParamByName("EMPRESA").SetValue(Variant(v_codigo_empresa));
  excluir.ParamByName("CLIENTE").SetValue(Variant(v_codigo_cliente));
  excluir.ParamByName("REPRESENTANTE").SetValue(Variant(v_codigo_representante));
  excluir.ParamByName("TABELA_PRECO").SetValue(Variant(v_sequencial_tabela_preco));
  // Condition 0 also finds the releases stored without a condition, through the NVL in the
  // statement.
  excluir.ParamByName("CONDICAO_PAGAMENTO").SetValue(Variant(v_sequencial_condicao_pagamento));
  excluir.ParamByName("SEQUENCIAL_PRODUTO").SetValue(Q_Produtos.FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
  excluir.ParamByName("DATA_INICIAL").SetValue(Variant::FromDate(AdrockDateTimeEdit1->Date()));
  excluir.ParamByName("DATA_FINAL").SetValue(Variant::FromDate(AdrockDateTimeEdit2->Date()));
  excluir.ExecSQL();
  ReabreGrade();
}

// The dialog may change which products are default ones, and that decides the branch of
// SqlProdutos a product falls in, so the sheet is read again afterwards.
void TF_LiberacaoPrecoProduto::b_produtosClick(TObject* /*Sender*/) {
  GravaPendente();
  Owned<TF_LiberacaoPrecoProdutoPadrao> padrao(CreateOwned<TF_LiberacaoPrecoProdutoPadrao>(*this));
  padrao->ShowModal();
  // Frees the dialog before the sheet is reopened instead of at the end of the method.
  padrao.reset();
  ReabreGrade();
}

// Lets rows be typed one after another: Tab or Enter in the commission column stores the new row
// and starts the next one.
void TF_LiberacaoPrecoProduto::FormKeyUp(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key != VK_TAB && Key != VK_RETURN) return;
  // Limited to an insert, so going through the commission of an existing row does not append an
  // empty one.
  if (DTVProduto->FocusedColumn() != DTVProdutoCOMISSAO || Q_Produtos.State() != data::dsInsert) return;
  // If the row is refused by an exception, the Append below is not reached and the user stays on
  // that row.
  Q_Produtos.Post();
  Q_Produtos.Append();
  DTVProduto->SetFocusedColumn(DTVProdutoCODIGO_PRODUTO);
  sales::TentaFocar(DTVProduto);
}

// --- the combination ---------------------------------------------------------------------------

void TF_LiberacaoPrecoProduto::NumEdit1Exit(TObject* /*Sender*/) {
  // Resolves the typed entity code in two steps, first to ID_ENTIDADE and then to
  // CODIGO_REPRESENTANTE, the key the releases are stored under. An empty or unknown code leaves
  // the key at 0.
  Q_Entidade.Close();
  Q_Entidade.ParamByName("CODIGO_ENTIDADE").SetValue(Variant(Codigo(NumEdit1)));
  Q_Entidade.Open();
  const double id = Q_Entidade.IsEmpty() ? 0 : Numero(Q_Entidade.FieldByName("ID_ENTIDADE"));
  // Cleared before the lookup, so a code that cannot be resolved does not leave the former agent
  // in force.
  v_codigo_representante = 0;
  if (id != 0) {
    const Variant agente = BuscaValor("korva_fin.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", "", Variant(id));
    if (!agente.IsNullOrEmpty()) v_codigo_representante = agente.AsDouble();
    if (EntidadeAtiva(id) == 0) {
      // Cleared before the refusal, so the inactive agent is not used even if Recusa leaves the
      // method.
      v_codigo_representante = 0;
      sales::Recusa("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                    mtError);
    }
  }
  Label2->Caption = Q_Entidade.IsEmpty() ? "" : Q_Entidade.FieldByName("FANTASIA").AsString();
}

void TF_LiberacaoPrecoProduto::NumEdit2Exit(TObject* /*Sender*/) {
  // Starts the chain that fills the heading from the client: client, agent, table and condition,
  // each step calling the exit handler of the next edit. With a valid condition the chain ends in
  // b_executeClick, so typing the client alone can bring up the finished sheet.
  Q_Entidade.Close();
  Q_Entidade.ParamByName("CODIGO_ENTIDADE").SetValue(Variant(Codigo(NumEdit2)));
  Q_Entidade.Open();
  const double id = Q_Entidade.IsEmpty() ? 0 : Numero(Q_Entidade.FieldByName("ID_ENTIDADE"));
  v_codigo_cliente = 0;
  if (id != 0) {
    const Variant cliente = BuscaValor("korva_fin.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", "", Variant(id));
    if (!cliente.IsNullOrEmpty()) v_codigo_cliente = cliente.AsDouble();
  }
  Label5->Caption = Q_Entidade.IsEmpty() ? "" : Q_Entidade.FieldByName("FANTASIA").AsString();
  // The label is already set at this point, so the user sees which client was refused.
  if (id != 0 && EntidadeAtiva(id) == 0) {
    v_codigo_cliente = 0;
    sales::Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                  mtError);
  }
  // Leaving the client empty asks nothing of it.
  if (Codigo(NumEdit2).empty()) return;
  // Takes the agents whose link to the client has not been excluded, highest code first: of the
  // agents 15 and 40, 40 is suggested. An unknown client code arrives here with key 0, finds no
  // agent and ends in the refusal below.
  auto agentes = sales::AbreConsulta(
      "SELECT /*PRG# 6575*/ DISTINCT E.CODIGO_ENTIDADE\n"
      "  FROM korva_fin.CLIENTE_REPRESENTANTE CR, korva_fin.REPRESENTANTE R, korva_ven.ENTIDADE E\n"
      " WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
      "   AND E.ID_ENTIDADE = R.ID_ENTIDADE AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
      " ORDER BY 1 DESC",
      {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
  if (agentes->IsEmpty())
    sales::Recusa("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!",
                  mtError);
  // Replaces an agent typed earlier. The first row is read without a further test, so the refusal
  // of an empty result has to come before this line.
  NumEdit1->SetText(sales::TextoNumero(agentes->Fields(0).AsVariant()));
  NumEdit1Exit(NumEdit1);
  auto tabelas = sales::AbreConsulta(
      "SELECT /*PRG# 6575*/ T.NUMERO_TABELA\n"
      "  FROM korva_ven.TABELA_PRECO_REPRESENTANTE TR, korva_ven.TABELA_PRECO T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
      "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(T.CANCELADO, 0) <> 1",
      {{"CODIGO_REPRESENTANTE", Variant(v_codigo_representante)}, {"CODIGO_EMPRESA", EmpresaCombo()}});
  // With no table for the agent the edit is emptied on purpose: NumEdit3Exit then finds nothing by
  // number and falls back to the table recorded on the client.
  NumEdit3->SetText(tabelas->IsEmpty() ? "" : tabelas->Fields(0).AsString());
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit(TObject* /*Sender*/) {
  // Resolves the table number within the chosen company and decides from its type whether a
  // payment condition applies. The same number can mean another table in another company, hence
  // the two search values.
  v_sequencial_tabela_preco = 0;
  auto tabela = sales::AbreConsulta(
      "SELECT /*PRG# 6575*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,\n"
      "       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
      "  FROM korva_ven.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO_TABELA AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"NUMERO_TABELA", Variant(Codigo(NumEdit3))}, {"CODIGO_EMPRESA", EmpresaCombo()}});
  if (!tabela->IsEmpty()) {
    v_sequencial_tabela_preco = Numero(tabela->FieldByName("SEQUENCIAL_TABELA_PRECO"));
    Label6->Caption = tabela->FieldByName("DESCRICAO").AsString();
    v_variacao_unidade_vendida = Numero(tabela->FieldByName("VARIACAO_UNIDADE_VENDIDA"));
    // Tables of other types need a condition, so the edit and its search are opened and the
    // condition tied to the client's situation is suggested. The exit handler is then called
    // directly to resolve it and refresh the sheet.
    if (tabela->FieldByName("TIPO_PRECO").AsString() != "UN") {
      NumEdit4->Enabled = true;
      SpeedButton4->Enabled = true;
      auto condicao = sales::AbreConsulta(
          "SELECT /*PRG# 6575*/ P.CODIGO_CONDICAO_PAGAMENTO\n"
          "  FROM korva_fin.CONDICAO_SITUACAO S, korva_ven.CONDICAO_PAGAMENTO P, korva_fin.CLIENTE C\n"
          " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
          "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO",
          {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
      NumEdit4->SetText(condicao->IsEmpty() ? "" : condicao->Fields(0).AsString());
      NumEdit4Exit(NumEdit4);
    } else {
      // One price for every condition: the releases are stored without one.
      NumEdit4->SetText("");
      NumEdit4->Enabled = false;
      SpeedButton4->Enabled = false;
      // Cleared along with the text; a condition left over from the previous table would make the
      // filter miss the releases stored without one.
      v_sequencial_condicao_pagamento = 0;
      Label9->Caption = "";
    }
  }
  // From here on the typed number has not given a table, and the client's own table is taken if it
  // has one that is not cancelled.
  if (v_sequencial_tabela_preco != 0) return;
  auto doCliente = sales::AbreConsulta(
      "SELECT /*PRG# 6575*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO\n"
      "  FROM korva_fin.CLIENTE C, korva_ven.TABELA_PRECO T\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO\n"
      "   AND NVL(T.CANCELADO, 0) <> 1",
      {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
  if (doCliente->IsEmpty()) return;
  v_sequencial_tabela_preco = Numero(doCliente->FieldByName("SEQUENCIAL_TABELA_PRECO"));
  NumEdit3->SetText(doCliente->FieldByName("NUMERO_TABELA").AsString());
  Label6->Caption = doCliente->FieldByName("DESCRICAO").AsString();
}

void TF_LiberacaoPrecoProduto::NumEdit4Exit(TObject* /*Sender*/) {
  // An empty code is accepted and leaves condition 0. An unknown code, or one that is not valid
  // for the client and table, is refused, and a valid one refreshes the sheet.
  v_sequencial_condicao_pagamento = 0;
  const std::string codigo = Codigo(NumEdit4);
  if (codigo.empty()) return;
  auto condicao = sales::AbreConsulta(
      "SELECT /*PRG# 6575*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM korva_ven.CONDICAO_PAGAMENTO\n"
      " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO",
      {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
  if (condicao->IsEmpty()) {
    // The focus is moved before the refusal, since nothing after it can be relied on to run.
    sales::TentaFocar(NumEdit4);
    sales::RecusaCaixa("Condição não informada ou não cadastrada!", "Atenção");
  }
  v_sequencial_condicao_pagamento = Numero(condicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO"));
  // The same test is repeated in Q_ProdutosBeforePost, because client and table can change after
  // the condition was accepted here.
  if (!TF_LiberacaoPreco::CondicaoValidaTabela(Variant(v_codigo_cliente), Variant(v_sequencial_tabela_preco),
                                               Variant(v_sequencial_condicao_pagamento))) {
    v_sequencial_tabela_preco = 0;
    Label9->Caption = "";
    sales::TentaFocar(NumEdit4);
    sales::Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
  }
  Label9->Caption = condicao->FieldByName("DESCRICAO").AsString();
  // The condition is the last part of the combination, so the sheet is read as soon as it is
  // accepted.
  b_executeClick(NumEdit4);
}

// --- searches ----------------------------------------------------------------------------------

void TF_LiberacaoPrecoProduto::SpeedButton2Click(TObject* /*Sender*/) {
  // Focusing the edit first gives the edit being left its exit event, so a client just typed is
  // resolved before its key is read below.
  sales::TentaFocar(NumEdit1);
  // The agents of the chosen client; before a client every agent with a client.
  const bool semCliente = v_codigo_cliente == 0;
  // The extra condition in the SQL and the value for its parameter depend on the same flag and
  // must be changed together; a parameter without a value, or a value without its parameter, would
  // not fit the statement.
  const Variant codigo = Pesquisa(
      std::string("SELECT /*PRG# 6575*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\",\n"
                  "       E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
                  "  FROM korva_fin.CLIENTE_REPRESENTANTE CR, korva_fin.REPRESENTANTE R, korva_ven.ENTIDADE E\n"
                  " WHERE R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE AND E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                  "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL") +
          (semCliente ? "" : " AND CR.CODIGO_CLIENTE = :CODIGO_CLIENTE") + "\n ORDER BY 2",
      semCliente ? WrappedSearchDialog::ValoresPesquisa{}
                 : WrappedSearchDialog::ValoresPesquisa{{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
  if (codigo.IsNullOrEmpty()) return;
  NumEdit1->SetText(sales::TextoNumero(codigo));
  // Called directly because setting the text does not mean that the edit is left; without it the
  // key would still belong to the former code.
  NumEdit1Exit(NumEdit1);
}

void TF_LiberacaoPrecoProduto::SpeedButton8Click(TObject* /*Sender*/) {
  sales::TentaFocar(NumEdit2);
  // Offers clients that have at least one agent link not excluded, the same link NumEdit2Exit
  // looks for when it suggests the agent.
  const Variant codigo = Pesquisa(
      "SELECT /*PRG# 6575*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\",\n"
      "       E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
      "  FROM korva_fin.CLIENTE_REPRESENTANTE CR, korva_fin.CLIENTE C, korva_ven.ENTIDADE E\n"
      " WHERE C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
      " ORDER BY 2",
      {});
  if (codigo.IsNullOrEmpty()) return;
  NumEdit2->SetText(sales::TextoNumero(codigo));
  NumEdit2Exit(NumEdit2);
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click(TObject* /*Sender*/) {
  sales::TentaFocar(NumEdit3);
  // The list depends on the agent and the company, so an agent should be resolved first; with
  // agent 0 the search is made for key 0.
  const Variant numero = Pesquisa(
      "SELECT /*PRG# 6575*/ T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\"\n"
      "  FROM korva_ven.TABELA_PRECO_REPRESENTANTE TR, korva_ven.TABELA_PRECO T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
      "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(T.CANCELADO, 0) <> 1",
      {{"CODIGO_REPRESENTANTE", Variant(v_codigo_representante)}, {"CODIGO_EMPRESA", EmpresaCombo()}});
  if (numero.IsNullOrEmpty()) return;
  NumEdit3->SetText(numero.AsString());
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click(TObject* /*Sender*/) {
  sales::TentaFocar(NumEdit4);
  // The inner query needs both the client and the table. The description comes first in the list,
  // so column 2 is asked for to get the code.
  const Variant codigo = Pesquisa(
      "SELECT DISTINCT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM (" +
          std::string(TF_LiberacaoPreco::SqlCondicoesValidasDaSituacao()) + ")",
      {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}, {"SEQUENCIAL_TABELA_PRECO", Variant(v_sequencial_tabela_preco)}},
      2);
  if (codigo.IsNullOrEmpty()) return;
  NumEdit4->SetText(codigo.AsString());
  NumEdit4Exit(NumEdit4);
}

void TF_LiberacaoPrecoProduto::DTVProdutoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // Gives the code cell the same F3 shortcut as the search edits in the heading.
  if (Key == VK_F3 && DTVProduto->FocusedColumn() == DTVProdutoCODIGO_PRODUTO)
    DTVProdutoCODIGO_PRODUTOButtonClick(DTVProdutoCODIGO_PRODUTO, 0);
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOButtonClick(TObject* /*Sender*/, int /*AButtonIndex*/) {
  const Variant codigo = Pesquisa(kSqlProdutosNaoPadrao, {});
  if (codigo.IsNullOrEmpty()) return;
  // CarregaProdutoPlanilha does nothing unless the dataset is inserting or editing, so the row is
  // put in edit state before the code is set.
  Q_Produtos.Edit();
  Q_Produtos.FieldByName("CODIGO_PRODUTO").SetValue(codigo);
  CarregaProdutoPlanilha();
}

// --- the rows ----------------------------------------------------------------------------------

void TF_LiberacaoPrecoProduto::CarregaProdutoPlanilha() {
  // Loads description and table price for the code in the current row. The price is asked for the
  // current table, client, condition and start date, so those must be resolved before products are
  // typed.
  if (!Editando()) return;
  auto produto = sales::AbreConsulta(
      "SELECT /*PRG# 6575*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO,\n"
      "       korva_ven.pkg_tabela_preco.preco_minimo(:TABELA_PRECO, P.SEQUENCIAL_PRODUTO, :EMPRESA, :CLIENTE,\n"
      "           :CONDICAO_PAGAMENTO, :DATA_INICIAL, P.SEQUENCIAL_LINHA,\n"
      "           (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM korva_fin.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE)) PRECO_MINIMO\n"
      "  FROM korva_ven.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"TABELA_PRECO", Variant(v_sequencial_tabela_preco)},
       {"EMPRESA", Variant(v_codigo_empresa)},
       {"CLIENTE", Variant(v_codigo_cliente)},
       {"CONDICAO_PAGAMENTO", Variant(v_sequencial_condicao_pagamento)},
       {"DATA_INICIAL", Variant::FromDate(AdrockDateTimeEdit1->Date())},
       {"CODIGO_PRODUTO", Variant(Q_Produtos.FieldByName("CODIGO_PRODUTO").AsString())}});
  if (produto->IsEmpty()) {
    MessageDlg("Produto não encontrado!", mtError, TMsgDlgButtons{mbOK});
    // Emptying the code makes the Post below end in Q_ProdutosBeforePost, which cancels the row
    // and aborts; nothing is stored for an unknown product.
    Q_Produtos.FieldByName("CODIGO_PRODUTO").Clear();
    Q_Produtos.Post();
    return;
  }
  Q_Produtos.FieldByName("SEQUENCIAL_PRODUTO").SetValue(produto->FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
  Q_Produtos.FieldByName("DESCRICAO").SetValue(produto->FieldByName("DESCRICAO").AsVariant());
  // The table's minimum price is the base from which the reduction is measured later. A missing
  // price becomes 0, and then a released price above 0 does not count as a reduction. For a
  // minimum of 12.50 the row starts with 12.50 and a released price of 0.
  Q_Produtos.FieldByName("PRECO_ANTERIOR").SetValue(Variant(Numero(produto->FieldByName("PRECO_MINIMO"))));
  // Values typed for a former product must not carry over to the new one.
  for (const char* campo : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
    Q_Produtos.FieldByName(campo).SetValue(Variant(0));
}

void TF_LiberacaoPrecoProduto::QuantidadeAlterada() {
  // Applies just to tables whose price varies with the quantity; for the others the minimum price
  // loaded with the product stays.
  if (v_variacao_unidade_vendida == 0 || !Editando()) return;
  const double quantidade = Numero(Q_Produtos.FieldByName("PESO_MINIMO_LIBERACAO"));
  const auto preco = TF_LiberacaoPreco::PrecoTabelaLiberacao(
      Variant(v_sequencial_tabela_preco), Q_Produtos.FieldByName("SEQUENCIAL_PRODUTO").AsVariant(),
      Variant(v_sequencial_condicao_pagamento), quantidade);
  // Without a price for this quantity the former table price is kept.
  if (!preco) return;
  Q_Produtos.FieldByName("PRECO_ANTERIOR").SetValue(Variant(preco->PRECO));
  // Writes back the number used for the lookup, so an emptied cell becomes 0 and agrees with the
  // price shown.
  Q_Produtos.FieldByName("PESO_MINIMO_LIBERACAO").SetValue(Variant(quantidade));
}

bool TF_LiberacaoPrecoProduto::PermiteForaDaFaixa() {
  // Reopened on each call, so a permission changed meanwhile takes effect at the next post. A user
  // without an employee row has no permission.
  Q_PermissaoUsuario.Close();
  Q_PermissaoUsuario.Open();
  return !Q_PermissaoUsuario.IsEmpty() && Numero(Q_PermissaoUsuario.Fields(0)) != 0;
}

// Tells whether a reduction lies outside the user's bands but is allowed by permission; the result
// is stored as LIBERADO_PRECO_FORA_ALCADA. False means that a band holds it, and a forbidden
// reduction ends in Recusa. From 50.00 to 45.50 pct is 9 and diff is 4.50: with bands of 0 to 5
// percent and 0 to 4.00 in value neither holds it, and the permission decides.
bool TF_LiberacaoPrecoProduto::ForaDaAlcada(double anterior, double liberado) {
  // The former price is the divisor. The caller comes here only when it is above the released one,
  // so it is above 0 for any released price of 0 or more. Rounding keeps tiny remainders from
  // crossing a limit: from 30.00 to 28.499 is 5.0033 percent and counts as 5.00.
  const double pct = Arredondar(2, (anterior - liberado) / anterior * 100);
  const double diff = Arredondar(2, anterior - liberado);
  auto grupos = sales::AbreConsulta(kSqlFaixasAgrupadas, {});
  // A user without any band depends on the permission alone.
  if (grupos->IsEmpty()) {
    if (PermiteForaDaFaixa()) return true;
    sales::Recusa("Usuário não tem permissão para liberação de preço.", mtWarning);
  }
  const int total = grupos->RecordCount();
  int numero = 0;
  for (grupos->First(); !grupos->Eof(); grupos->Next()) {
    ++numero;
    // Bands of kind "V" limit the reduction as an amount; the other kinds are compared with the
    // percentage.
    const bool emValor = grupos->FieldByName("TIPO_FAIXA").AsString() == "V";
    const double x = emValor ? diff : pct;
    // Both limits belong to the band, and one band that holds the reduction is enough, whatever
    // the others say.
    if (Numero(grupos->FieldByName("PERCENTUAL_MINIMO")) <= x && x <= Numero(grupos->FieldByName("PERCENTUAL_MAXIMO")))
      return false;
    // Missing a band decides nothing until the last one has been tried. The message below
    // therefore words the refusal by the kind of the last band: the released price for "V", the
    // percentage otherwise.
    if (numero != total) continue;
    if (PermiteForaDaFaixa()) return true;
    sales::Recusa("Usuário não tem permissão de liberação de preço de " +
                      (emValor ? FormatFloat("R$ ##,###,##0.0000", liberado) : FloatToStr(pct) + "%"),
                  mtWarning);
  }
  return false;
}

// Checks the row and writes it to the database before the dataset accepts it, so an exception here
// leaves the Post undone. This is the single place where rows of the sheet are stored.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(data::DataSet& /*DataSet*/) {
  const auto campo = [this](const char* nome) -> data::Field& { return Q_Produtos.FieldByName(nome); };
  if (campo("CODIGO_PRODUTO").IsNull() || campo("CODIGO_PRODUTO").AsString().empty()) {
    // Abort ends the Post without a message once the row has been dropped; otherwise the Post
    // would go on with a cancelled row.
    Q_Produtos.Cancel();
    Abort();
  }
  // A row without a released price carries no commission change. Q_Atualiza writes nothing for it
  // either, so setting the price back to 0 leaves an already stored release as it was.
  if (Numero(campo("PRECO_LIBERADO")) == 0) {
    campo("COMISSAO").SetValue(Variant(0));
    campo("ALTERA_COMISSAO").SetValue(Variant(0));
  }
  // Condition 0 is exempt, because tables of type 'UN' have none to validate.
  if (v_sequencial_condicao_pagamento != 0 &&
      !TF_LiberacaoPreco::CondicaoValidaTabela(Variant(v_codigo_cliente), Variant(v_sequencial_tabela_preco),
                                               Variant(v_sequencial_condicao_pagamento)))
    sales::Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
  const double anterior = Numero(campo("PRECO_ANTERIOR"));
  const double liberado = Numero(campo("PRECO_LIBERADO"));
  // Only a reduction is measured against the bands: from 10.00 to 10.50 the check is skipped and
  // the flag is 0.
  const bool fora = anterior > liberado && ForaDaAlcada(anterior, liberado);

  const auto parametro = [this](const char* nome, const Variant& valor) { Q_Atualiza.ParamByName(nome).SetValue(valor); };
  // A sequence number is taken for each post although only the INSERT branch uses it, so updates
  // leave gaps in the identifiers.
  parametro("ID_LIBERACAO_PRECO", Variant(ProximoValorSequencia("korva_ven.SQ_LIBERACAO_PRECO")));
  parametro("CLIENTE", Variant(v_codigo_cliente));
  parametro("EMPRESA", Variant(v_codigo_empresa));
  parametro("REPRESENTANTE", Variant(v_codigo_representante));
  parametro("TABELA_PRECO", Variant(v_sequencial_tabela_preco));
  parametro("CONDICAO_PAGAMENTO", Variant(v_sequencial_condicao_pagamento));
  parametro("SEQUENCIAL_PRODUTO", campo("SEQUENCIAL_PRODUTO").AsVariant());
  parametro("PRECO_ANTERIOR", Variant(anterior));
  parametro("PRECO_LIBERADO", Variant(liberado));
  // Passed as it is and not through Numero, so an empty weight is stored as null and not as 0.
  parametro("PESO_MINIMO_LIBERACAO", campo("PESO_MINIMO_LIBERACAO").AsVariant());
  parametro("COMISSAO", Variant(Numero(campo("COMISSAO"))));
  parametro("ALTERA_COMISSAO", Variant(Numero(campo("ALTERA_COMISSAO"))));
  // An update also moves the release to the sheet's period: one valid from 1 to 31, found with the
  // period 10 to 15, is valid from 10 to 15 afterwards.
  parametro("DATA_INICIAL", Variant::FromDate(AdrockDateTimeEdit1->Date()));
  parametro("DATA_FINAL", Variant::FromDate(AdrockDateTimeEdit2->Date()));
  parametro("REDE", Variant(CheckBox1->Checked() ? 1 : 0));
  parametro("VENDA_LIBERADA", Variant(Numero(campo("VENDA_LIBERADA"))));
  parametro("LIBERADO_PRECO_FORA_ALCADA", Variant(fora ? 1 : 0));
  // The block commits itself, so each posted row is final at once and leaving the form later does
  // not take it back.
  Q_Atualiza.ExecSQL();
}

}  // namespace korva

/*
 * Lists a company's price releases and guards the saving of them; a release gives one client
 * another price for one product under one price table. The company combo feeds EmpresaSelecionada,
 * which the list, the parameters and the defaults of a new release bind. Adding, changing and
 * deleting go through the Detalhe form, which is handed MainTable, so MainTableAfterInsert fills a
 * new record and MainTableBeforePost judges it before it is written. The judging compares previous
 * and released price with the user's bands, then checks the price table and the payment condition.
 * Q_Parametros belongs to one company and has to be reopened when the company changes.
 */
#include "sales/price_release/f_liberacao_preco.h"

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/datetime.h"
#include "frame/utils/number_utils.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"
#include "sales/price_release/f_liberacao_preco_detalhe.h"
#include "sales/price_release/f_liberacao_preco_produto.h"

namespace korva {

KORVA_REGISTER_FORM(TF_LiberacaoPreco);

namespace {

// The releases of a company with their table, client, agent, product and condition; the joins
// are shared by the list and by the defaults of a new release.
constexpr const char* kSqlJuncoes =
    "SELECT L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,\n"
    "       EC.FANTASIA \"Cliente\", EC.NOME RAZAO_SOCIAL_CLIENTE, L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,\n"
    "       P.DESCRICAO \"Produto\", L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"
    "       ER.NOME RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA \"Representante\", L.DATA_VENCIMENTO \"Data\",\n"
    "       L.PRECO_ANTERIOR \"Preço Anterior\", L.PRECO_LIBERADO \"Preço Liberado\", L.ID_LIBERACAO_PRECO,\n"
    "       L.CODIGO_EMPRESA, L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, T.NUMERO_TABELA \"Número Tabela\",\n"
    "       T.DESCRICAO \"Tabela Preço\", L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO,\n"
    "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO \"Condição Pagamento\", L.USUARIO \"Usuário Liberação\",\n"
    "       L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, L.VENDA_LIBERADA,\n"
    "       L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO,\n"
    "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO\n"
    "  FROM korva_ven.LIBERACAO_PRECO L, korva_ven.TABELA_PRECO T, korva_fin.CLIENTE C, korva_ven.ENTIDADE EC,\n"
    "       korva_fin.REPRESENTANTE R, korva_ven.ENTIDADE ER, korva_ven.PRODUTO P, korva_ven.CONDICAO_PAGAMENTO CP\n"
    " WHERE T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO\n"
    "   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE AND EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE AND ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
    "   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA\n";

// The label starts with the code, so ORDER BY 2 sorts by code: TO_CHAR with '09' pads to two
// digits and keeps a place for the sign, so company 7 reads "( 07) " before its name. The mask
// holds codes up to 99. Only companies that permissao_empresa grants are offered.
constexpr const char* kSqlEmpresa =
    "SELECT /*PRG# 295*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
    "  FROM korva_fis.EMPRESA WHERE korva.permissao_empresa(CODIGO_EMPRESA) = 1\n"
    " ORDER BY 2";

constexpr const char* kSqlParametros =
    "SELECT /*PRG# 295*/ utiliza_ordem_carregamento, consulta_sintegra, consulta_sintegra_marchant,\n"
    "       utiliza_frete_pedido, dias_maximo_entrega, tabela_preco_descentralizada, filtro_digitacao_pedido\n"
    "  FROM korva_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// USER is the Oracle session's user, so the right follows the database login and the statement
// needs no parameter.
constexpr const char* kSqlPermissao =
    "SELECT /*PRG# 295*/ PERMITE_PREC_FORA_FX_LIBERACAO FROM korva_rh.FUNCIONARIO WHERE USERNAME = TRIM(USER)";

// The product's price under the table: its quantity band (the first band whose limit the
// quantity does not pass, or that is the last one given) when the table varies with the units
// sold, else the plain price; then the condition's surcharge and discount limit.
constexpr const char* kSqlPrecoTabela =
    "SELECT /*PRG# 295*/ X.PRECO_BASE + DECODE(NVL(X.ACRESCIMO, 0), 0, 0, ROUND(X.PRECO_BASE * X.ACRESCIMO / 100, X.PRECISAO))\n"
    "       - DECODE(NVL(X.LIMITE_DESCONTO, 0), 0, 0, ROUND(X.PRECO_BASE * X.LIMITE_DESCONTO / 100, X.PRECISAO)) PRECO,\n"
    "       X.PRECO_CUSTO, X.VENDA_LIBERADA\n"
    "  FROM (SELECT CASE WHEN NVL(V.VARIACAO_UNIDADE_VENDIDA, 0) = 1 THEN\n"
    "                 CASE WHEN :QUANTIDADE <= V.FAIXA1 OR V.FAIXA2 IS NULL THEN B.BASE + V.VLR_DESCONTO_FAIXA\n"
    "                      WHEN :QUANTIDADE <= V.FAIXA2 OR V.FAIXA3 IS NULL THEN B.BASE + V.VLR_DESCONTO_FAIXA2\n"
    "                      WHEN :QUANTIDADE <= V.FAIXA3 OR V.FAIXA4 IS NULL THEN B.BASE + V.VLR_DESCONTO_FAIXA3\n"
    "                      WHEN :QUANTIDADE <= V.FAIXA4 OR V.FAIXA5 IS NULL THEN B.BASE + V.VLR_DESCONTO_FAIXA4\n"
    "                      WHEN :QUANTIDADE <= V.FAIXA5 OR V.FAIXA6 IS NULL THEN B.BASE + V.VLR_DESCONTO_FAIXA5\n"
    "                      ELSE B.BASE + V.VLR_DESCONTO_FAIXA6 END\n"
    "               ELSE NVL(V.PRECO, 0) END PRECO_BASE,\n"
    "               NVL(V.PRECO_CUSTO, 0) PRECO_CUSTO, V.VENDA_LIBERADA,\n"
    "               NVL(TC.ACRESCIMO, 0) ACRESCIMO, NVL(TC.PRECISAO, 0) PRECISAO,\n"
    "               NVL(TC.LIMITE_DESCONTO, 0) LIMITE_DESCONTO\n"
    "          FROM korva_ven.V_TABELA_PRECO_VARIACAO V, korva_ven.TABELA_PRECO_CONDICAO TC,\n"
    "               (SELECT V2.SEQUENCIAL_TABELA_PRECO, V2.SEQUENCIAL_PRODUTO,\n"
    "                       CASE WHEN NVL(V2.PERMITE_DESCONTO, 0) = 1 THEN V2.PRECO - V2.PRECO * (V2.DESCONTO / 100)\n"
    "                            ELSE V2.PRECO END BASE\n"
    "                  FROM korva_ven.V_TABELA_PRECO_VARIACAO V2) B\n"
    "         WHERE V.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "           AND B.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO AND B.SEQUENCIAL_PRODUTO = V.SEQUENCIAL_PRODUTO\n"
    "           AND TC.SEQUENCIAL_TABELA_PRECO(+) = V.SEQUENCIAL_TABELA_PRECO\n"
    "           AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = :SEQUENCIAL_CONDICAO_PAGAMENTO) X";

// The limits of a band are percentages or money amounts depending on TIPO_FAIXA, although both
// kinds sit in the PERCENTUAL columns. The order matters to VerificarFaixaLiberacao, which settles
// a refusal on the last row and words its message by that row's type.
constexpr const char* kSqlFaixas =
    "SELECT /*PRG# 295*/ F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA\n"
    "  FROM korva_ven.FAIXA_LIBERACAO_PRECO F, korva_ven.FAIXA_LIBERACAO_PRECO_USER U\n"
    " WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO AND TRIM(U.USUARIO) = TRIM(USER)\n"
    " ORDER BY F.PERCENTUAL_MINIMO";

// The conditions of the client's situation that the table admits: registered for a 'CA' table,
// priced for a 'CO' table, or any condition of a 'UN' table.
constexpr const char* kSqlCondicoesDaSituacao =
    "SELECT /*PRG# 295*/ DISTINCT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO, P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  FROM korva_ven.Condicao_Pagamento P, korva_fin.Condicao_Situacao S, korva_fin.Cliente C\n"
    " WHERE C.Codigo_Cliente = :CODIGO_CLIENTE\n"
    "   AND C.Sequencial_Situacao_Cliente = S.Sequencial_Situacao_Cliente\n"
    "   AND S.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento\n"
    "   AND ((EXISTS (SELECT 1 FROM korva_ven.TABELA_PRECO_CONDICAO TC, korva_ven.TABELA_PRECO TP\n"
    "                  WHERE TC.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
    "                    AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "                    AND TP.SEQUENCIAL_TABELA_PRECO = TC.SEQUENCIAL_TABELA_PRECO AND TP.TIPO_PRECO = 'CA'))\n"
    "     OR (EXISTS (SELECT 1 FROM korva_ven.ITEM_PRECO IP, korva_ven.TABELA_PRECO TP\n"
    "                  WHERE IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
    "                    AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "                    AND TP.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO AND TP.TIPO_PRECO = 'CO'))\n"
    "     OR (EXISTS (SELECT 1 FROM korva_ven.TABELA_PRECO TP\n"
    "                  WHERE TP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND TP.TIPO_PRECO = 'UN')))";

bool Preenchido(const data::Field& f) { return !f.IsNull() && !f.AsString().empty(); }

// Reads null as zero, so a caller that must tell "not given" from 0 has to test IsNull first, as
// MainTableBeforePost does for the released price.
double Numero(const data::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

}  // namespace

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Liberação de Preço";
  SetName("F_LiberacaoPreco");
  Panel1 = Add<TPanel>("Panel1");
  Add<TLabel>("LabelEmpresa", Panel1)->Caption = "Empresa";
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", Panel1);
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  DS_Empresa.SetDataSet(&Q_Empresa);
  DBLookupComboBox1->ListSource = &DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->OnClick = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  SpeedButton1 = Add<TSpeedButton>("SpeedButton1", Panel1);
  SpeedButton1->Caption = "Planilha de Liberação";
  SpeedButton1->Hint = "Planilha de Liberação";
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_PermissaoUsuario.Name = "Q_PermissaoUsuario";
  Q_PermissaoUsuario.SQL.SetText(kSqlPermissao);

  // kSqlJuncoes ends inside its WHERE clause, so further AND conditions or an ORDER BY can be
  // appended directly. The inner order puts the newest date first and, within one date, the
  // highest id.
  MainTable.SQL.SetText(std::string("SELECT /*PRG# 295*/ * FROM (") + kSqlJuncoes +
                        " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC)");
  // The quoted parameters such as :"Preço Liberado" take their values from the columns of the same
  // alias in kSqlJuncoes. Renaming an alias there means changing it here, in the update, in the
  // grid columns and in each FieldByName that uses it.
  UPD_MainTable.InsertSQL.SetText(
      "INSERT /*PRG# 295*/ INTO korva_ven.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA,\n"
      "       CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,\n"
      "       PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR,\n"
      "       PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA,\n"
      "       PESO_MINIMO_LIBERACAO, REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
      "VALUES (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE,\n"
      "        :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :\"Preço Anterior\",\n"
      "        :\"Preço Liberado\", :\"Data\", :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR,\n"
      "        :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA,\n"
      "        :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO)");
  // This statement writes only the released prices, the commission, the flags, the minimum weight
  // and REDE. Client, agent, product, table, condition, previous prices and date stay as the
  // insert stored them. The row is found by the OLD_ value of its id.
  UPD_MainTable.ModifySQL.SetText(
      "UPDATE /*PRG# 295*/ korva_ven.LIBERACAO_PRECO\n"
      "   SET PRECO_LIBERADO = :\"Preço Liberado\", PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO,\n"
      "       ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO, ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO,\n"
      "       VENDA_LIBERADA = :VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA,\n"
      "       PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE\n"
      " WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO");
  UPD_MainTable.DeleteSQL.SetText(
      "DELETE /*PRG# 295*/ FROM korva_ven.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO");
  MainTable.AfterInsert = [this](data::DataSet& d) { MainTableAfterInsert(d); };
  MainTable.BeforePost = [this](data::DataSet& d) { MainTableBeforePost(d); };

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_MainTable);
  DBGrid1->AddColumn("Data", "Data");
  DBGrid1->AddColumn("Cliente", "Cliente");
  DBGrid1->AddColumn("Produto", "Produto");
  DBGrid1->AddColumn("Preço Anterior", "Anterior");
  DBGrid1->AddColumn("Preço Liberado", "Liberado");
  DBGrid1->AddColumn("Representante", "Representante");
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TObject* s) { B_NovoClick(s); };
  Grid = DBGrid1;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_NovoClick(s); };
}

void TF_LiberacaoPreco::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  Detalhe = CreateOwned<TF_LiberacaoPrecoDetalhe>(*this, *this);
  F_LiberacaoPrecoDetalhe = Detalhe;
  Q_Empresa.Open();
  // Has to follow the opening of Q_Empresa: while the combo has no key, EmpresaSelecionada falls
  // back to the current row of that query, and with the query closed it would yield a null
  // company.
  AbreParametros();
}

void TF_LiberacaoPreco::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  // The key is set before the search is triggered, because B_LocalizaClick takes the company from
  // the combo through EmpresaSelecionada.
  DBLookupComboBox1->SetKeyValue(EmpresaAtual());
  Q_Empresa.Locate("CODIGO_EMPRESA", EmpresaAtual());
  B_Localiza->Click();
}

void TF_LiberacaoPreco::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  // The global pointer is cleared only while it still points to this form's own detail, so a
  // detail registered since by another instance is left in place. Detalhe itself is set to null
  // after the release because MainTableBeforePost tests it before moving the focus.
  if (F_LiberacaoPrecoDetalhe == Detalhe) F_LiberacaoPrecoDetalhe = nullptr;
  if (Detalhe != nullptr) Detalhe->Free();
  Detalhe = nullptr;
}

// The combo's key wins; without one the current row of Q_Empresa is used, and without that a null
// Variant is returned. A null company matches no row in the SQL comparisons, so the list then
// comes up empty rather than showing every company.
Variant TF_LiberacaoPreco::EmpresaSelecionada() const {
  const Variant chave = DBLookupComboBox1->KeyValue();
  if (!chave.IsNullOrEmpty()) return chave;
  return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant() : Variant();
}

void TF_LiberacaoPreco::AbreParametros() {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  Q_Parametros.Open();
}

// A company without a parameters row counts as not decentralised, and MainTableBeforePost then
// looks the price table up by its number alone.
bool TF_LiberacaoPreco::TabelaDescentralizada() const {
  return Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
         Q_Parametros.FieldByName("TABELA_PRECO_DESCENTRALIZADA").AsInteger() == 1;
}

void TF_LiberacaoPreco::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable.Close();
  MainTable.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  MainTable.Open();
}

// One handler serves the three buttons and the grid's double click, and tells them apart by
// comparing Sender with the controls. A double click on the grid counts as a change of the current
// row; a sender that is none of these does nothing.
void TF_LiberacaoPreco::B_NovoClick(TObject* Sender) {
  if (Sender == B_Novo) {
    Detalhe->NovoRegistro(MainTable);
  } else if (Sender == B_Altera || Sender == DBGrid1) {
    Detalhe->AlteraRegistro(MainTable);
  } else if (Sender == B_Exclui && B_Exclui->Enabled) {
    Detalhe->ExcluiRegistro(MainTable, true, 0);
  }
}

// Runs on the combo's OnClick. Both the list and Q_Parametros depend on the company, so both are
// reloaded; leaving out the second would make TabelaDescentralizada answer for the company chosen
// before.
void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TObject* Sender) {
  B_LocalizaClick(Sender);
  AbreParametros();
}

// The statement is local to this file, and this is the way for other code to get at it. It expects
// :CODIGO_CLIENTE and :SEQUENCIAL_TABELA_PRECO and ends inside its WHERE clause, so a caller can
// narrow it with another AND, as CondicaoValidaTabela does.
const char* TF_LiberacaoPreco::SqlCondicoesValidasDaSituacao() { return kSqlCondicoesDaSituacao; }

void TF_LiberacaoPreco::SpeedButton1Click(TObject* /*Sender*/) {
  {
    // The inner block destroys the sheet before the list is read again.
    Owned<TF_LiberacaoPrecoProduto> planilha(CreateOwned<TF_LiberacaoPrecoProduto>(*this));
    planilha->ShowModal();
  }
  // The sheet wrote its releases: the list shows them.
  MainTable.Close();
  // No parameter is set here: the list relies on the company bound by the last B_LocalizaClick.
  MainTable.Open();
}

void TF_LiberacaoPreco::B_PrintClick(TObject* Sender) {
  Grid = DBGrid1;
  TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_LiberacaoPreco::MainTableAfterOpen(data::DataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  for (const char* campo : {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
    MainTable.FieldByName(campo).DisplayFormat = "##,###,##0.0000";
  MainTable.FieldByName("COMISSAO").DisplayFormat = "##,###,##0.00";
}

void TF_LiberacaoPreco::MainTableAfterInsert(data::DataSet& /*DataSet*/) {
  MainTable.FieldByName("ID_LIBERACAO_PRECO").SetValue(ProximoValorSequencia("korva_ven.SQ_LIBERACAO_PRECO"));
  MainTable.FieldByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  // The server's date is used, so a wrong clock on the workstation has no effect. The time is cut
  // off, so releases of one day tie on the date and their id decides which is the newest.
  MainTable.FieldByName("Data").SetValue(Variant::FromDate(DateOf(DataServidor())));
  for (const char* campo : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
    MainTable.FieldByName(campo).SetValue(Variant(0));
  MainTable.FieldByName("Usuário Liberação").SetValue(Variant(UsuarioAtual()));
  // Only under this setting does a new release start from an earlier one; otherwise the user
  // begins with the key, company, date, user and zeroed flags set above.
  if (ValorConfig("calculo_faturamento").AsString() != "METODO_C") return;
  // The newest release of the company (of a table still in use) lends its combination.
  auto ultima = sales::AbreConsulta(std::string("SELECT /*PRG# 295*/ * FROM (") + kSqlJuncoes +
                                        "   AND NVL(T.CANCELADO, 0) <> 1\n"
                                        " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC)",
                                    {{"CODIGO_EMPRESA", EmpresaSelecionada()}});
  if (ultima->IsEmpty()) return;
  // Both queries are built on kSqlJuncoes, so the field names match one to one. The codes are
  // copied together with the names shown for them, to keep the screen and the keys in step.
  // Product and prices are left out and remain to be given for the new release.
  for (const char* campo : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                            "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_ENTIDADE_REPRESENTANTE", "Representante",
                            "CODIGO_ENTIDADE_CLIENTE", "Cliente", "Número Tabela", "Tabela Preço",
                            "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
    MainTable.FieldByName(campo).SetValue(ultima->FieldByName(campo).AsVariant());
}

// Example with a table that varies by quantity, limits FAIXA1 10 and FAIXA2 50, and FAIXA3 null:
// 30 units take the second band's amount, and so do 80, since no third limit exists. The amount is
// added to the base, so it has to be negative to lower the price. With a resulting base of 10.00,
// a surcharge of 5 %, a discount limit of 2 % and a precision of 2, PRECO is 10.00 + 0.50 - 0.20 =
// 10.30. A condition not registered for the table adds and takes off nothing.
std::optional<TF_LiberacaoPreco::PrecoLiberacao> TF_LiberacaoPreco::PrecoTabelaLiberacao(const Variant& tabela,
                                                                                         const Variant& produto,
                                                                                         const Variant& condicao,
                                                                                         double quantidade) {
  auto preco = sales::AbreConsulta(kSqlPrecoTabela, {{"SEQUENCIAL_TABELA_PRECO", tabela},
                                                     {"SEQUENCIAL_PRODUTO", produto},
                                                     {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
                                                     {"QUANTIDADE", Variant(quantidade)}});
  // No row means the product has no price under this table, which the caller can thus tell apart
  // from a price of zero.
  if (preco->IsEmpty()) return std::nullopt;
  PrecoLiberacao linha;
  linha.PRECO = Numero(preco->FieldByName("PRECO"));
  linha.PRECO_CUSTO = Numero(preco->FieldByName("PRECO_CUSTO"));
  linha.VENDA_LIBERADA = preco->FieldByName("VENDA_LIBERADA").IsNull() ? 0 : preco->FieldByName("VENDA_LIBERADA").AsInteger();
  return linha;
}

// The condition has to belong to the client's situation and also be admitted by the table. An
// empty condition is bound as 0, which matches only a condition with that key, so tables that need
// a condition refuse a record without one.
bool TF_LiberacaoPreco::CondicaoValidaTabela(const Variant& cliente, const Variant& tabela, const Variant& condicao) {
  return sales::ExisteRegistro(std::string(kSqlCondicoesDaSituacao) +
                                   "\n   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO",
                               {{"CODIGO_CLIENTE", cliente},
                                {"SEQUENCIAL_TABELA_PRECO", tabela},
                                {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao.IsNullOrEmpty() ? Variant(0) : condicao}});
}

// The query is reopened on each call, so a right granted or withdrawn while the form is open
// counts at the next check. No employee row, or a null right, means no permission.
bool TF_LiberacaoPreco::PermiteForaDaFaixa() {
  Q_PermissaoUsuario.Close();
  Q_PermissaoUsuario.Open();
  return !Q_PermissaoUsuario.IsEmpty() && Numero(Q_PermissaoUsuario.Fields(0)) != 0;
}

// True means only that the reduction falls inside one of the user's bands. False covers three
// cases: no reduction at all, a reduction outside the bands that the user's special right allows,
// and, in a mode other than Exige, a refusal already shown in a message. In Exige mode a refusal
// does not return but leaves through Abort, which stops the post.
bool TF_LiberacaoPreco::VerificarFaixaLiberacao(double anterior, double liberado, ModoFaixa modo) {
  if (!(anterior > liberado)) return false;
  // From 10.00 down to 9.25 gives pct 7.5 and diff 0.75. Rounding to two decimals lets a band
  // ending at 5 and the next starting at 5.01 meet without a gap: 5.004 % becomes 5.00 and falls
  // into the first. The division relies on a previous price above zero, which holds here whenever
  // the released price is not negative.
  const double pct = Arredondar(2, (anterior - liberado) / anterior * 100);
  const double diff = Arredondar(2, anterior - liberado);
  const bool exige = modo == ModoFaixa::Exige;
  // Marks the record as released beyond the user's bands. In the other modes the record is left
  // untouched, so the check can be run merely to inform the user.
  const auto foraDaFaixa = [&] {
    if (!exige) return;
    MainTable.FieldByName("Usuário Liberação").SetValue(Variant(UsuarioAtual()));
    MainTable.FieldByName("LIBERADO_PRECO_FORA_ALCADA").SetValue(Variant(1));
  };
  auto faixas = sales::AbreConsulta(kSqlFaixas, {});
  // A user without any band is judged by the special right alone.
  if (faixas->IsEmpty()) {
    if (PermiteForaDaFaixa()) {
      foraDaFaixa();
      return false;
    }
    MessageDlg("Usuário não tem permissão para liberação de preço.", mtWarning, TMsgDlgButtons{mbOK});
    if (exige) Abort();
    return false;
  }
  const int total = faixas->RecordCount();
  int numero = 0;
  for (faixas->First(); !faixas->Eof(); faixas->Next()) {
    ++numero;
    const bool emValor = faixas->FieldByName("TIPO_FAIXA").AsString() == "V";
    // Each band picks its own measure, so the two kinds can be mixed for one user. With the
    // reduction from 10.00 to 9.25, a 'V' band from 0 to 1 matches on 0.75, while a percentage
    // band from 0 to 5 misses on 7.5. Both limits are inclusive.
    const double x = emValor ? diff : pct;
    if (Numero(faixas->FieldByName("PERCENTUAL_MINIMO")) <= x && x <= Numero(faixas->FieldByName("PERCENTUAL_MAXIMO"))) {
      if (exige) MainTable.FieldByName("Usuário Liberação").SetValue(Variant(UsuarioAtual()));
      return true;
    }
    // Missing one band proves nothing while others remain; the special right is asked for only
    // after the last one has missed too.
    if (numero != total) continue;
    if (PermiteForaDaFaixa()) {
      foraDaFaixa();
      return false;
    }
    MessageDlg("Usuário não tem permissão de liberação de preço de " +
                   (emValor ? FormatFloat("R$ ##,###,##0.0000", liberado) : FloatToStr(pct) + "%"),
               mtWarning, TMsgDlgButtons{mbOK});
    if (exige) Abort();
    return false;
  }
  return false;
}

// The order of the checks counts: inactive parties and missing fields are refused first, then the
// reduction is judged, and a reduction inside the bands ends the method there. Table, condition
// and quantity are checked for the remaining records: no reduction, or one allowed by the special
// right.
void TF_LiberacaoPreco::MainTableBeforePost(data::DataSet& /*DataSet*/) {
  const auto campo = [this](const char* nome) -> data::Field& { return MainTable.FieldByName(nome); };
  // An empty or zero code counts as not inactive, so this test does not refuse a record merely
  // because the client or agent is missing. The visible code is first turned into id_entidade,
  // since EntidadeAtiva works on that id.
  const auto entidadeInativa = [&](const char* nome) {
    const data::Field& codigo = campo(nome);
    if (!Preenchido(codigo) || codigo.AsFloat() == 0) return false;
    const Variant id = BuscaValor("korva_ven.entidade", "id_entidade", "codigo_entidade", "", codigo.AsVariant());
    return EntidadeAtiva(id.IsNullOrEmpty() ? 0 : id.AsDouble()) == 0;
  };
  if (entidadeInativa("CODIGO_ENTIDADE_CLIENTE"))
    sales::Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                  mtError);
  if (entidadeInativa("CODIGO_ENTIDADE_REPRESENTANTE"))
    sales::Recusa("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                  mtError);
  if (campo("SEQUENCIAL_PRODUTO").IsNull()) {
    MessageDlg("Não foi informado o produto. Por favor, verifique!", mtError, TMsgDlgButtons{mbOK});
    // The focus has to move before Abort leaves the method, so the user lands on the field to fill
    // in.
    if (Detalhe != nullptr) sales::TentaFocar(Detalhe->DBEdit2);
    Abort();
  }
  // Only a null price is refused here. A typed 0 passes and is then judged as a reduction: from a
  // previous price of 10.00 it counts as 100 %.
  if (campo("Preço Liberado").IsNull()) {
    MessageDlg("Não foi informado o Preço Liberado. Por favor, verifique!", mtError, TMsgDlgButtons{mbOK});
    if (Detalhe != nullptr) sales::TentaFocar(Detalhe->DBEdit4);
    Abort();
  }
  // Cleared before the band check, which sets it to 1 when the special right is used. Without
  // this, a release once marked would keep the mark after its price is changed to one inside the
  // bands.
  campo("LIBERADO_PRECO_FORA_ALCADA").SetValue(Variant(0));
  const double anterior = Numero(campo("Preço Anterior"));
  const double liberado = Numero(campo("Preço Liberado"));
  // A reduction inside the user's bands is stored as typed.
  if (anterior > liberado && VerificarFaixaLiberacao(anterior, liberado, ModoFaixa::Exige)) return;

  std::string sqlTabela =
      "SELECT /*PRG# 295*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO FROM korva_ven.TABELA_PRECO\n"
      " WHERE NUMERO_TABELA = :NUMERO_TABELA";
  sales::ParametrosSql parametros{{"NUMERO_TABELA", Variant(campo("Número Tabela").AsString())}};
  // With decentralised tables the number is looked up within the company of the record itself, not
  // the one currently chosen in the combo.
  if (TabelaDescentralizada()) {
    sqlTabela += " AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
    parametros.push_back({"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").AsVariant()});
  }
  auto tabela = sales::AbreConsulta(sqlTabela, parametros);
  if (tabela->IsEmpty())
    sales::Recusa("Tabela de Preço não existente ou não permitida para a empresa selecionada! ", mtError);

  const bool variaQuantidade = Numero(campo("VARIACAO_UNIDADE_VENDIDA")) == 1;
  // The previous price is read again only for a new record or when product or table changes;
  // changing the condition or the quantity alone keeps the one already there.
  const bool mudou = MainTable.State() == data::dsInsert ||
                     campo("SEQUENCIAL_PRODUTO").AsVariant() != campo("SEQUENCIAL_PRODUTO").OldValue() ||
                     campo("SEQUENCIAL_TABELA_PRECO").AsVariant() != campo("SEQUENCIAL_TABELA_PRECO").OldValue();
  if (mudou) {
    const auto preco = PrecoTabelaLiberacao(campo("SEQUENCIAL_TABELA_PRECO").AsVariant(),
                                            campo("SEQUENCIAL_PRODUTO").AsVariant(),
                                            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant(),
                                            variaQuantidade ? Numero(campo("PESO_MINIMO_LIBERACAO")) : 0);
    // Without a price row the previous prices stay as they are in the record.
    if (preco) {
      campo("Preço Anterior").SetValue(Variant(preco->PRECO));
      campo("PRECO_CUSTO_ANTERIOR").SetValue(Variant(preco->PRECO_CUSTO));
    }
  }
  if (tabela->FieldByName("TIPO_PRECO").AsString() == "UN") {
    // A 'UN' table admits any condition, so the release is kept without one. The list still shows
    // it, because kSqlJuncoes outer-joins the payment condition.
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Clear();
  } else if (!CondicaoValidaTabela(campo("CODIGO_CLIENTE").AsVariant(), campo("SEQUENCIAL_TABELA_PRECO").AsVariant(),
                                   campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant())) {
    sales::Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
  }
  // A table that varies by quantity needs one to choose its band. A null quantity reads as 0 and
  // is refused like a zero or negative one.
  if (variaQuantidade && Numero(campo("PESO_MINIMO_LIBERACAO")) <= 0)
    sales::Recusa("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.",
                  mtError);
}

}  // namespace korva

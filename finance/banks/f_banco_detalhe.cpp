/*
 * Edits one bank through the list's own dataset: the header and payment controls bind to the
 * list's DS_Banco, so typing here changes the list's current row and no copy is held. The
 * constructor builds the controls once, and FormShow reloads what depends on the current bank and
 * decides whether its identifying fields are locked. Product links live in a separate cached
 * query. Adding one first saves the bank, then posts the link to the cache and applies it in a
 * transaction, so links do not wait for the bank's next save.
 */
#include "finance/banks/f_banco_detalhe.h"

#include "finance/banks/banco_controles.h"
#include "finance/banks/f_banco.h"
#include "finance/banks/f_banco_detalhe_extrato_bancario.h"
#include "finance/banks/f_tipo_codbar.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The choices are five fixed rows built from dual, so a new layout is added here and not in a
// table. The text is both key and caption of the lookup, which means that a string such as 'CNAB
// 240' is itself what goes into LEIAUTE_PAGFOR.
const char* const kSqlLeiaute =
    "SELECT 'CNAB 240' LEIAUTE FROM dual UNION ALL SELECT 'CNAB 320' FROM dual UNION ALL "
    "SELECT 'CNAB 400' FROM dual UNION ALL SELECT 'CNAB 500' FROM dual UNION ALL SELECT 'CNAB 600' FROM dual";

// The (+) makes this an outer join: a link whose product row is missing still appears, with an
// empty DESCRICAO, and can still be deleted. DESCRICAO belongs to the joined table, so the update
// statements of this query leave it out.
const char* const kSqlProdutoFinanceiro =
    "SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO\n"
    "FROM korva_fin.banco_produto_financeiro BP, korva_fin.produto_financeiro P\n"
    "WHERE P.ID_PRODUTO_FINANCEIRO (+) = BP.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = :CODIGO_BANCO\n"
    "ORDER BY BP.ID_PRODUTO_FINANCEIRO";

// A bank is homologated for boletos when one of its agencies' accounts is, or when an account of
// its agencies is the correspondent a homologated account names.
const char* const kSqlHomologacao =
    "SELECT COUNT(*) FROM dual WHERE EXISTS (\n"
    "  SELECT 1 FROM korva_fin.homologacao_boleto H, korva_fin.conta_corrente C, korva_fin.agencia A\n"
    "   WHERE C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE\n"
    "     AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :banco)\n"
    " OR EXISTS (\n"
    "  SELECT 1 FROM korva_fin.homologacao_boleto H, korva_fin.conta_corrente CH, korva_fin.conta_corrente C,\n"
    "         korva_fin.agencia A\n"
    "   WHERE CH.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE\n"
    "     AND C.SEQUENCIAL_CONTA_CORRENTE = CH.SEQ_CONTA_CORRESPONDENTE\n"
    "     AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :banco)";

TSpeedButton* Botao(TForm& form, TWinControl* pai, const std::string& nome, const char* caption,
                    std::function<void(TObject*)> clique) {
  TSpeedButton* botao = form.Add<TSpeedButton>(nome, pai);
  botao->Caption = caption;
  botao->OnClick = std::move(clique);
  return botao;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Banco_Detalhe, TF_Banco);

// PageControl1 has to exist before the page builders run, because they parent their tab sheets on
// it, and DBEdit1 before it is named as first tab field. The form keeps a reference to the list
// and binds to its data source, so the list must outlive it. The two editors receive this form and
// work on its datasets instead of opening their own.
TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* owner, TF_Banco& lista) : TF_DetailGrid2(owner), lista_(lista) {
  Caption = "Detalhes do Banco";
  CriaCabecalho();
  PageControl1 = Add<TPageControl>("PageControl1");
  PageControl1->Align = alClient;
  CriaPaginaPagamento();
  CriaPaginaTiposCodBar();
  CriaPaginaCheque();
  CriaPaginaExtrato();
  CriaPaginaProdutos();
  FirstTabField = DBEdit1;
  tipo_ = CreateOwned<TF_TipoCodBar>(*this, *this);
  extrato_ = CreateOwned<TF_Banco_Detalhe_Extrato_Bancario>(*this, *this);
}

// The type and statement editors, owned by this form, go with its components.
TF_Banco_Detalhe::~TF_Banco_Detalhe() = default;

// Binds the header to the list's current bank. The check box stores the strings "1" and "0", so
// code that reads BANCO_CORRESPONDENTE must expect those values.
void TF_Banco_Detalhe::CriaCabecalho() {
  data::DataSource* fonte = &lista_.DS_Banco;
  DBEdit1 = CampoRotulado(*this, nullptr, "DBEdit1", "Banco", fonte, "CODIGO_BANCO");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2 = CampoRotulado(*this, nullptr, "DBEdit2", "Nome", fonte, "NOME");
  DBEdit3 = CampoRotulado(*this, nullptr, "DBEdit3", "Página Web", fonte, "HOME_PAGE");
  DBCheckBox1 = Add<TDBCheckBox>("DBCheckBox1");
  DBCheckBox1->Caption = "Banco Correspondente";
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetDataSource(fonte);
  DBCheckBox1->SetDataField("BANCO_CORRESPONDENTE");
}

void TF_Banco_Detalhe::CriaPaginaPagamento() {
  data::DataSource* fonte = &lista_.DS_Banco;
  TabPagamentoEletronico = Add<TTabSheet>("TabPagamentoEletronico", PageControl1);
  TabPagamentoEletronico->Caption = "Pagamento Eletrônico";
  TTabSheet* aba = TabPagamentoEletronico;
  DBEditRemessa = CampoRotulado(*this, aba, "DBEditRemessa", "Gera Remessa", fonte, "REMESSA_PAGAMENTO_ELETRONICO");
  DBEditRemessa->CharCase = ecLowerCase;
  DBEditRetorno = CampoRotulado(*this, aba, "DBEditRetorno", "Processa Retorno", fonte, "RETORNO_PAGAMENTO_ELETRONICO");
  DBEditRetorno->CharCase = ecLowerCase;
  // Q_Leiaute is only prepared here; FormShow opens it, and until then the lookup has no rows to
  // offer.
  Q_Leiaute.Name = "Q_Leiaute";
  Q_Leiaute.SQL.SetText(kSqlLeiaute);
  DS_Leiaute.SetDataSet(&Q_Leiaute);
  Add<TLabel>("LabelLeiaute", aba)->Caption = "Leiaute";
  cbLeiaute = Add<TDBLookupComboBox>("cbLeiaute", aba);
  cbLeiaute->ListSource = &DS_Leiaute;
  cbLeiaute->KeyField = "LEIAUTE";
  cbLeiaute->ListField = "LEIAUTE";
  cbLeiaute->SetDataSource(fonte);
  cbLeiaute->SetDataField("LEIAUTE_PAGFOR");
  DBEditISPB = CampoRotulado(*this, aba, "DBEditISPB", "Codigo ISPB", fonte, "CODIGO_ISPB");
  DBEditISPB->OnKeyPress = [this](TObject* s, char& k) { DBEditISPBKeyPress(s, k); };
  // Text that arrives whole (pasted) keeps its digits only, as typing would.
  DBEditISPB->OnChange = [this](TObject*) {
    // OnKeyPress sees single keys, so text set in one piece is filtered here instead.
    const std::string texto = DBEditISPB->Text();
    std::string digitos;
    for (char c : texto)
      if (c >= '0' && c <= '9') digitos += c;
    // The text is rewritten only when something was removed. If that fires OnChange again, the
    // second pass finds digits only and stops, so there is no endless loop. For example
    // "12.345.678" becomes "12345678"; of a longer mixed text the first eight digits stay.
    if (digitos != texto) DBEditISPB->SetText(digitos.substr(0, 8));
  };
  DBEditVersaoLayout =
      CampoRotulado(*this, aba, "DBEditVersaoLayout", "Versão Layout Arquivo", fonte, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
  DBEditVersaoLayout->MaxLength = 3;
  DBEditDensidade =
      CampoRotulado(*this, aba, "DBEditDensidade", "Densidade Gravação Remessa", fonte, "DENSIDADE_GRAVACAO_PAGFOR");
  DBEditDensidade->MaxLength = 5;
  DBEditNumeroInicial =
      CampoRotulado(*this, aba, "DBEditNumeroInicial", "Número Inícial Remessa", fonte, "NUMERO_INICIAL_REMESSA_PAGFOR");
  DBEditNumeroInicial->MaxLength = 5;
}

// Builds the page around a cached query with hand-written update statements. The grid is
// read-only, so links change only through the two buttons, which also take care of the key, the
// bank code and the writing to the database.
void TF_Banco_Detalhe::CriaPaginaProdutos() {
  TabProdutosFinanceiros = Add<TTabSheet>("TabProdutosFinanceiros", PageControl1);
  TabProdutosFinanceiros->Caption = "Produtos Financeiros";
  TTabSheet* aba = TabProdutosFinanceiros;
  Q_ProdutoFinanceiro.Name = "Q_ProdutoFinanceiro";
  Q_ProdutoFinanceiro.SQL.SetText(kSqlProdutoFinanceiro);
  UpdQ_ProdutoFinanceiro.Name = "UpdQ_ProdutoFinanceiro";
  UpdQ_ProdutoFinanceiro.InsertSQL.SetText(
      "INSERT INTO korva_fin.banco_produto_financeiro (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, "
      "CODIGO_BANCO) VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)");
  // The OLD_ parameter carries the key as it was read, so the row is found even if the field was
  // changed in the cache. The delete statement below relies on the same rule.
  UpdQ_ProdutoFinanceiro.ModifySQL.SetText(
      "UPDATE korva_fin.banco_produto_financeiro SET ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO, "
      "CODIGO_BANCO = :CODIGO_BANCO WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO");
  UpdQ_ProdutoFinanceiro.DeleteSQL.SetText(
      "DELETE FROM korva_fin.banco_produto_financeiro WHERE ID_BANCO_PRODUTO_FINANCEIRO = "
      ":OLD_ID_BANCO_PRODUTO_FINANCEIRO");
  Q_ProdutoFinanceiro.SetUpdateObject(&UpdQ_ProdutoFinanceiro);
  // With cached updates on, Post and Delete touch only the local cache. Nothing reaches the table
  // until AplicaEmTransacao is called, so any new code that changes this query must end with that
  // call.
  Q_ProdutoFinanceiro.SetCachedUpdates(true);
  DS_ProdutoFinanceiro.SetDataSet(&Q_ProdutoFinanceiro);
  DBGridProdutos = Add<TDBGrid>("DBGridProdutos", aba);
  DBGridProdutos->SetDataSource(&DS_ProdutoFinanceiro);
  DBGridProdutos->ReadOnly = true;
  DBGridProdutos->AddColumn("ID_PRODUTO_FINANCEIRO", "Código", 60);
  DBGridProdutos->AddColumn("DESCRICAO", "Descrição", 300);
  B_AdicionaProduto = Botao(*this, aba, "B_AdicionaProduto", "Adiciona", [this](TObject* s) { B_AdicionaProdutoClick(s); });
  B_ExcluiProduto = Botao(*this, aba, "B_ExcluiProduto", "Exclui", [this](TObject* s) { B_ExcluiProdutoClick(s); });
}

// Reads the current row on each call, so the answer follows the list's cursor, and it can be null
// while a new bank has no code yet.
Variant TF_Banco_Detalhe::CodigoBanco() const { return lista_.Q_Banco.FieldByName("CODIGO_BANCO").Value(); }

// The query is closed first so that the new parameter value takes effect: an open dataset would go
// on showing the links of the bank it was opened for.
void TF_Banco_Detalhe::AbreProdutos() {
  Q_ProdutoFinanceiro.Close();
  Q_ProdutoFinanceiro.ParamByName("CODIGO_BANCO").SetValue(CodigoBanco());
  Q_ProdutoFinanceiro.Open();
}

// A null or empty code answers false without running the query. Otherwise the count taken from
// dual is 1 when either EXISTS holds and 0 when neither does. The parameter :banco appears twice
// in the text and is bound once, by name.
bool TF_Banco_Detalhe::PossuiHomologacao(const Variant& codigoBanco) const {
  return !codigoBanco.IsNullOrEmpty() && ValorSQL(kSqlHomologacao, {{"banco", codigoBanco}}).AsInteger() > 0;
}

// Runs the inherited part first, then reloads the detail queries, since the list may stand on
// another bank than at the previous showing.
void TF_Banco_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  AbreTiposCodBar();
  AbreProdutos();
  AbreHistoricos();
  Q_Leiaute.Close();
  Q_Leiaute.Open();
  // A bank whose boletos a bank homologated keeps its code, name and correspondent flag: the
  // homologation was made for them.
  const bool trava = lista_.Q_Banco.State() != data::dsInsert && PossuiHomologacao(CodigoBanco());
  // Sets both states and not just the locked one; otherwise the lock of one bank would remain when
  // the form is next shown for another that has none.
  for (TWinControl* campo : std::initializer_list<TWinControl*>{DBEdit1, DBEdit2, DBCheckBox1}) {
    campo->ReadOnly = trava;
    campo->Color = trava ? clBtnFace : clWindow;
  }
  DBEditISPB->MaxLength = Trim(DBEditISPB->Text()).empty() ? 0 : 8;
}

// Fills name and web page from the bank already stored under the typed code. Outside insert or
// edit it does nothing, because the fields could not be written. An empty code clears both without
// a lookup.
void TF_Banco_Detalhe::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& banco = lista_.Q_Banco;
  if (!EmEdicao(banco)) return;
  const Variant codigo = banco.FieldByName("CODIGO_BANCO").Value();
  const Variant nome = codigo.IsNullOrEmpty() ? Variant() : BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", "", codigo);
  const Variant pagina =
      codigo.IsNullOrEmpty() ? Variant() : BuscaValor("korva_fin.banco", "HOME_PAGE", "CODIGO_BANCO", "", codigo);
  banco.FieldByName("NOME").SetValue(nome);
  banco.FieldByName("HOME_PAGE").SetValue(pagina);
}

// Lets through digits and backspace and swallows other keys by zeroing them. The text read for the
// limit is the one before this key goes in: at the first digit it is still empty and the limit is
// 0, from the second digit on it is 8.
void TF_Banco_Detalhe::DBEditISPBKeyPress(TObject* /*Sender*/, char& Key) {
  if ((Key < '0' || Key > '9') && Key != '\b') {
    Key = 0;
    return;
  }
  DBEditISPB->MaxLength = Trim(DBEditISPB->Text()).empty() ? 0 : 8;
}

// Both tests are needed: the first saves pending changes, the second puts the bank back into edit
// after that save, or straight away if it was only being browsed. If Grava throws, the caller
// stops too and writes no row for an unsaved bank.
void TF_Banco_Detalhe::GravaEmEdicao() {
  data::Query& banco = lista_.Q_Banco;
  if (EmEdicao(banco)) Grava();
  if (banco.State() == data::dsBrowse) banco.Edit();
}

void TF_Banco_Detalhe::B_AdicionaProdutoClick(TObject* /*Sender*/) {
  // Must come before the search and the insert, which both use CodigoBanco(): the link needs a
  // bank that is already stored.
  GravaEmEdicao();
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de produtos financeiros não disponível.");
  // Products already linked to this bank are left out of the search, so the same one cannot be
  // picked twice from it.
  const Variant produto = F_PesquisaGlobal5->Open(
      "SELECT P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\" FROM korva_fin.produto_financeiro P\n"
      "WHERE NOT EXISTS (SELECT 1 FROM korva_fin.banco_produto_financeiro BP\n"
      "                   WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = :CODIGO_BANCO)",
      1, 2, 3, pgWordSearch, "", {{"CODIGO_BANCO", CodigoBanco()}});
  // No choice was made. The bank stays saved and in edit, and no link row has been started yet.
  if (produto.IsNull()) return;
  Q_ProdutoFinanceiro.Append();
  try {
    Q_ProdutoFinanceiro.FieldByName("ID_BANCO_PRODUTO_FINANCEIRO")
        .SetValue(Variant(ProximoValorSequencia("korva_fin.sq_banco_produto_financeiro")));
    Q_ProdutoFinanceiro.FieldByName("CODIGO_BANCO").SetValue(CodigoBanco());
    Q_ProdutoFinanceiro.FieldByName("ID_PRODUTO_FINANCEIRO").SetValue(produto);
    // The join is not run again for an appended row, so the description is looked up and set by
    // hand for the grid. It is not written, as InsertSQL does not name it.
    Q_ProdutoFinanceiro.FieldByName("DESCRICAO")
        .SetValue(BuscaValor("korva_fin.produto_financeiro", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", "", produto));
    Q_ProdutoFinanceiro.Post();
  } catch (...) {
    // Drops the half-filled row so that it neither stays in the grid nor goes out with a later
    // apply. The state is tested because Append itself may have failed, leaving nothing to cancel.
    if (EmEdicao(Q_ProdutoFinanceiro)) Q_ProdutoFinanceiro.Cancel();
    throw;
  }
  AplicaEmTransacao(Q_ProdutoFinanceiro);
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(TObject* /*Sender*/) {
  if (lista_.Q_Banco.State() == data::dsBrowse) lista_.Q_Banco.Edit();
  // Without this guard Delete would be called on a closed or empty query.
  if (!Q_ProdutoFinanceiro.Active() || Q_ProdutoFinanceiro.IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_ProdutoFinanceiro.Delete();
  // The deletion goes to the database now, so cancelling the bank's own edit afterwards does not
  // bring the link back.
  AplicaEmTransacao(Q_ProdutoFinanceiro);
}

}  // namespace korva::finance

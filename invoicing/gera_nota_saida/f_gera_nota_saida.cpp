// The hand-built outbound notes: building the screen, showing it on the invoicing screen's load
// list, the customer and category lookups, a new note, the invoiced-notes screen and closing.
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/gera_nota_saida/gera_nota_saida_queries.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/menus.h"

namespace korva::invoicing {

// Points to the first screen created. A second instance leaves it alone, and the destructor clears
// it only when it points to the screen being destroyed.
TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;

namespace {

using namespace gera_nota_saida;

TLabel* Rotulo(TForm& form, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name);
  label->Caption = caption;
  return label;
}

// The text shows a column of the data source's current row, so a total displayed this way has to
// be delivered by the query itself.
TDBText* Total(TForm& form, const std::string& name, data::DataSource& fonte, const std::string& campo) {
  TDBText* texto = form.Add<TDBText>(name);
  texto->SetDataSource(&fonte);
  texto->SetDataField(campo);
  return texto;
}

// Sets only the name and the text. The query stays closed until something opens it with its
// parameters.
void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

// The code in this file reaches the invoicing screen through here, so a missing screen gives a
// readable error instead of a null pointer access.
TF_Faturamento& Faturamento() {
  if (F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  return *F_Faturamento;
}

// Focusing a hidden or disabled control would raise an error, so such a control is passed over.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

}  // namespace

KORVA_REGISTER_FORM(TF_Gera_Nota_Saida);

// Nothing is opened here; the data is read in FormShow. The grids are bound to data sources that
// are members of the form and already exist, and construirConsultas attaches their queries
// afterwards.
TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Gera Nota Fiscal";
  construirControles();
  construirConsultas();
  if (F_Gera_Nota_Saida == nullptr) F_Gera_Nota_Saida = this;
}

TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida() {
  if (F_Gera_Nota_Saida == this) F_Gera_Nota_Saida = nullptr;
}

// Creates the controls first and attaches the handlers at the end, because the handlers use
// several controls at once.
void TF_Gera_Nota_Saida::construirControles() {
  b_nova_nota = AddToolbarButton(*this, ToolBar1, "b_nova_nota", "&Nova Nota");
  b_detalhes = AddToolbarButton(*this, ToolBar1, "b_detalhes", "&Detalhes");
  Label1 = Rotulo(*this, "Label1", "Romaneio");
  lbRomaneio = Rotulo(*this, "lbRomaneio", "");
  Label2 = Rotulo(*this, "Label2", "Emissão");
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1");
  Label3 = Rotulo(*this, "Label3", "Saída");
  AdrockDateTimeEdit2 = Add<TDateEdit>("AdrockDateTimeEdit2");
  Label4 = Rotulo(*this, "Label4", "Cliente");
  Edit2 = Add<TEdit>("Edit2");
  b_cliente = Add<TSpeedButton>("b_cliente");
  lbCliente = Rotulo(*this, "lbCliente", "");
  Label5 = Rotulo(*this, "Label5", "Categoria Nota");
  Edit3 = Add<TEdit>("Edit3");
  b_categoria = Add<TSpeedButton>("b_categoria");
  lbCategoria = Rotulo(*this, "lbCategoria", "");
  Label6 = Rotulo(*this, "Label6", "Número");
  lbNumero = Rotulo(*this, "lbNumero", "");
  CheckBox1 = Add<TCheckBox>("CheckBox1");
  CheckBox1->Caption = "Utiliza Pauta";
  // The product form reads this box when it chooses between the price of the table and that of the
  // order.
  CheckBox1->SetChecked(true);
  b_gerar_nota = Add<TButton>("b_gerar_nota");
  b_gerar_nota->Caption = "&Gerar Nota";
  b_gerar_nota->Hint = "Gerar Nota [F9]";
  b_gerar_nota->ShowHint = true;
  GerarNota1 = AddMenuItem(*this, "GerarNota1", PopupMenu3, "Gerar Nota", "F9");
  // The entry exists for its F9 shortcut and is not meant to be seen in the menu.
  GerarNota1->Visible = false;

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_Item_Pedido);
  // The order items are for reading only; what goes into the note is entered through the product
  // form.
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Produto", 60);
  DBGrid1->AddColumn("NOME", "Descrição", 220);
  DBGrid1->AddColumn("TIPO_UNIDADE_MEDIDA", "Unidade", 50);
  DBGrid1->AddColumn("QUANTIDADE", "Quantidade", 70);
  DBGrid1->AddColumn("PESO", "Peso", 70);
  b_adiciona = Add<TButton>("b_adiciona");
  b_adiciona->Caption = "&Adiciona";
  b_remove = Add<TButton>("b_remove");
  b_remove->Caption = "&Remove";
  DBGrid2 = Add<TDBGrid>("DBGrid2");
  DBGrid2->SetDataSource(&DS_Item_Saida);
  // Items are entered through the item form only (their lots are chosen there).
  DBGrid2->ReadOnly = true;
  DBGrid2->AddColumn("CODIGO_PRODUTO", "Produto", 60);
  DBGrid2->AddColumn("DESCRICAO_PRODUTO", "Descrição", 200);
  DBGrid2->AddColumn("CODIGO_UNIDADE_MEDIDA", "Unidade", 50);
  DBGrid2->AddColumn("QUANTIDADE", "Quantidade", 70);
  DBGrid2->AddColumn("PESO", "Peso", 70);
  DBGrid2->AddColumn("VALOR_UNITARIO", "Valor Unitário", 80);
  DBGrid2->AddColumn("DESCONTO", "Desc (%)", 55);
  DBGrid2->AddColumn("VALOR_TOTAL", "Valor Total", 80);
  Label7 = Rotulo(*this, "Label7", "Total Peças");
  // Both item totals come from columns of the note's item query, while the distributed weight
  // below has a query of its own covering the whole load list.
  DBText1 = Total(*this, "DBText1", DS_Item_Saida, "TOTAL_PECAS");
  Label8 = Rotulo(*this, "Label8", "Total Quilos");
  DBText2 = Total(*this, "DBText2", DS_Item_Saida, "PESO_TOTAL_GERAL");
  Label9 = Rotulo(*this, "Label9", "Peso Total Distribuído");
  DBText3 = Total(*this, "DBText3", DS_Peso_Romaneio, "PESO");

  b_nova_nota->OnClick = [this](TObject* sender) { b_nova_notaClick(sender); };
  b_detalhes->OnClick = [this](TObject* sender) { b_detalhesClick(sender); };
  b_cliente->OnClick = [this](TObject* sender) { b_clienteClick(sender); };
  b_categoria->OnClick = [this](TObject* sender) { b_categoriaClick(sender); };
  // Leaving a code edit looks up its description. Text set from code does not pass through here,
  // so those places call the exit handler themselves or fill the label directly.
  Edit2->OnExit = [this](TObject* sender) { Edit2Exit(sender); };
  Edit3->OnExit = [this](TObject* sender) { Edit3Exit(sender); };
  Edit2->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    // F3 goes through the button's click, so keyboard and mouse run the same search.
    if (key == VK_F3) b_cliente->Click();
  };
  Edit3->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_categoria->Click();
  };
  b_gerar_nota->OnClick = [this](TObject* sender) { b_gerar_notaClick(sender); };
  GerarNota1->OnClick = [this](TObject*) {
    // The shortcut must respect the button's state, otherwise F9 could generate a note while the
    // screen has generation switched off.
    if (b_gerar_nota->Enabled) b_gerar_nota->Click();
  };
  b_adiciona->OnClick = [this](TObject* sender) { b_adicionaClick(sender); };
  b_remove->OnClick = [this](TObject* sender) { b_removeClick(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// Gives each query its text and wires the item query's events. The formats are set in AfterOpen
// because the fields are looked up by name in the opened result.
void TF_Gera_Nota_Saida::construirConsultas() {
  Consulta(Q_Pedido, "Q_Pedido", kSqlPedido);
  Consulta(Q_Item_Pedido, "Q_Item_Pedido", kSqlItemPedido);
  Consulta(Q_ItemPedidoDistribuir, "Q_ItemPedidoDistribuir", kSqlItemPedidoDistribuir);
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);
  Q_Item_Pedido.AfterOpen = [](data::DataSet& ds) {
    // The leading comma asks for thousands grouping, so 1234.5 is shown grouped and with two
    // decimals.
    ds.FieldByName("PESO").DisplayFormat = ",0.00";
    ds.FieldByName("TOTAL_PECAS").DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE").DisplayFormat = "0";
  };
  Consulta(Q_Item_Saida, "Q_Item_Saida", kSqlItemSaida);
  Upd_Item_Saida.Name = "Upd_Item_Saida";
  // Only an insert and a delete statement are given, as an item is added or removed whole. There
  // is no statement for changing a saved item.
  Upd_Item_Saida.InsertSQL.SetText(kSqlInsereItemSaida);
  Upd_Item_Saida.DeleteSQL.SetText(kSqlExcluiItemSaida);
  Q_Item_Saida.SetUpdateObject(&Upd_Item_Saida);
  // A posted row stays in memory until the updates are applied, which lets the row and the marking
  // of its lots go into one transaction.
  Q_Item_Saida.SetCachedUpdates(true);
  Q_Item_Saida.AfterOpen = [](data::DataSet& ds) {
    for (const char* campo : {"QUANTIDADE", "TOTAL_PECAS"}) ds.FieldByName(campo).DisplayFormat = "0";
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "PESO_TOTAL_GERAL"})
      ds.FieldByName(campo).DisplayFormat = ",0.00";
    ds.FieldByName("DESCONTO").DisplayFormat = ",0.000";
  };
  // These three handlers hook the item's life: one runs when a row is started, one before it is
  // posted and one after.
  Q_Item_Saida.AfterInsert = [this](data::DataSet& ds) { Q_Item_SaidaAfterInsert(ds); };
  Q_Item_Saida.BeforePost = [this](data::DataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  Q_Item_Saida.AfterPost = [this](data::DataSet& ds) { Q_Item_SaidaAfterPost(ds); };
  DS_Item_Saida.SetDataSet(&Q_Item_Saida);
  // This query and the next share one text but keep separate parameters and rows, so opening one
  // does not disturb the other. The product form's check uses the second.
  Consulta(Q_Item_Pedido_Lote, "Q_Item_Pedido_Lote", kSqlBkpItemPedidoLote);
  Consulta(Q_BkpItemPedidoLote, "Q_BkpItemPedidoLote", kSqlBkpItemPedidoLote);
  Consulta(Q_ItemLoteDistribuir, "Q_ItemLoteDistribuir", kSqlItemLoteDistribuir);
  Consulta(Q_Composicao, "Q_Composicao", kSqlComposicao);
  Consulta(Q_ExisteComposicao, "Q_ExisteComposicao", kSqlExisteComposicao);
  Consulta(Q_ExisteSimilar, "Q_ExisteSimilar", kSqlExisteSimilar);
  Consulta(Q_GrupoIcms, "Q_GrupoIcms", kSqlGrupoIcms);
  Consulta(Q_Totais, "Q_Totais", kSqlTotais);
  Consulta(Q_Peso_Romaneio, "Q_Peso_Romaneio", kSqlPesoRomaneio);
  Q_Peso_Romaneio.AfterOpen = [](data::DataSet& ds) { ds.FieldByName("PESO").DisplayFormat = ",0.00"; };
  DS_Peso_Romaneio.SetDataSet(&Q_Peso_Romaneio);
  Consulta(Q_Parametros, "Q_Parametros", kSqlParametros);
  Consulta(Q_CategoriaPedido, "Q_CategoriaPedido", kSqlCategoriaPedido);
  Consulta(Q_NumeroNFe, "Q_NumeroNFe", kSqlNumeroNFe);
}

// --- the invoicing screen ---

double TF_Gera_Nota_Saida::Romaneio() const {
  // Read afresh on each call, so it follows the current row of the invoicing screen's list. A
  // double holds whole numbers of this kind exactly.
  return Faturamento().Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
}

// The value "C" marks a load list for distribution. It decides the price box and customer search
// here, and the product query and lot choice in the product form.
std::string TF_Gera_Nota_Saida::Distribuir() const {
  return Faturamento().Q_Romaneio.FieldByName("DISTRIBUIR").AsString();
}

// --- show ---

void TF_Gera_Nota_Saida::FormShow(TObject* Sender) {
  // 1.
  TF_Single_Form::FormShow(Sender);
  {
    // The query lives only in this block, as just two flags are kept. A company without a
    // parameter row gets 0 for both.
    data::Query parametros;
    parametros.SQL.SetText("SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM korva_ven.parametros "
                           "WHERE codigo_empresa = :empresa");
    ReabreCom(parametros, {{"empresa", EmpresaAtual()}});
    utiliza_nfe = parametros.IsEmpty() ? 0 : parametros.FieldByName("UTILIZA_NFE").AsInteger();
    tipo_ambiente = parametros.IsEmpty() ? 0 : parametros.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger();
  }
  const double romaneio = Romaneio();
  lbRomaneio->Caption = FormatFloat("0", romaneio);
  // 2.
  ReabreCom(Q_Pedido, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // A load list without orders has nothing to invoice, so no note can be generated.
  b_gerar_nota->Enabled = !Q_Pedido.IsEmpty();
  // 3. The representatives of every order, for the customer search; the current order is the last.
  const bool distribuicao = Distribuir() == "C";
  // In distribution the product query returns a price of 0, so the table price is switched on and
  // locked.
  if (distribuicao) {
    CheckBox1->SetChecked(true);
    CheckBox1->Enabled = false;
    // List 0 is emptied first, or representatives from an earlier showing would still widen the
    // customer search.
    LimpaClausulaIn(0);
    for (Q_Pedido.First(); !Q_Pedido.Eof(); Q_Pedido.Next())
      InsereClausulaIn(0, Q_Pedido.FieldByName("CODIGO_REPRESENTANTE").Value());
    // The loop has run past the end, so the cursor is put back on a row. ClienteCategoriaDoPedido
    // then reads its customer and category from this order.
    Q_Pedido.Last();
  } else {
    Q_Pedido.First();
  }
  // 4.
  nota_saida = 0;
  // The product form adds the weight of each accepted item to these two, so they must start at
  // zero.
  peso_bruto = 0;
  peso_liquido = 0;
  const TDateTime dataFaturamento = Faturamento().AdrockDateTimeEdit3->Date();
  AdrockDateTimeEdit1->SetDate(dataFaturamento);
  AdrockDateTimeEdit2->SetDate(dataFaturamento);
  // With nota_saida at 0 there is no note to hold items, nor a finished one to leave for a new
  // one.
  b_adiciona->Enabled = false;
  b_remove->Enabled = false;
  b_nova_nota->Enabled = false;
  // 5, 6.
  ClienteCategoriaDoPedido();
  Foca(Edit2);
  AtualizaListas();
  ReabreCom(Q_Peso_Romaneio, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
}

// Fills both edits from the current order, or blanks them when the load list has none.
void TF_Gera_Nota_Saida::ClienteCategoriaDoPedido() {
  const Variant cliente = Q_Pedido.IsEmpty() ? Variant::Null() : Q_Pedido.FieldByName("CODIGO_CLIENTE").Value();
  Edit2->SetText(VarToStr(cliente));
  // Called by hand because setting the text does not fire the exit event. The category needs no
  // lookup, as the order row already brings its description.
  Edit2Exit(Edit2);
  Edit3->SetText(Q_Pedido.IsEmpty() ? "" : Q_Pedido.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsString());
  lbCategoria->Caption = Q_Pedido.IsEmpty() ? "" : Q_Pedido.FieldByName("DESCRICAO_CATEGORIA").AsString();
}

// --- lookups ---

void TF_Gera_Nota_Saida::Edit2Exit(TObject* /*Sender*/) {
  // A blank or 0 means no customer and clears the name without a query. Text that is not a number
  // is searched as code 0.
  const std::string codigo = Trim(Edit2->Text());
  lbCliente->Caption = codigo.empty() || codigo == "0"
                           ? ""
                           : VarToStr(BuscaValor("korva_ven.entidade", "fantasia", "codigo_entidade", "",
                                                 Variant(StrToFloatDef(codigo, 0))));
}

void TF_Gera_Nota_Saida::Edit3Exit(TObject* /*Sender*/) {
  // Unlike the customer, only a blank skips the search here; a 0 is looked up as a code.
  const std::string codigo = Trim(Edit3->Text());
  lbCategoria->Caption = codigo.empty() ? ""
                                        : VarToStr(BuscaValor("korva_ven.categoria_pedido", "descricao",
                                                              "sequencial_categoria_pedido", "",
                                                              Variant(StrToFloatDef(codigo, 0))));
}

void TF_Gera_Nota_Saida::b_clienteClick(TObject* /*Sender*/) {
  Foca(Edit2);
  // The customers the current order's representative serves; on a load list marked for
  // distribution, those of any of its orders' representatives.
  const std::string representantes =
      Distribuir() == "C" ? "(SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"
                          : "(" + FormatFloat("0", Q_Pedido.FieldByName("CODIGO_REPRESENTANTE").AsFloat()) + ")";
  // The representatives enter the text either as the subquery on list 0 or as one number, for
  // example "(152)". EXISTS is used and not a join, so a customer served by several of them is
  // listed once.
  const std::string sql =
      "SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\", "
      "E.CPF_CNPJ \"CNPJ\" FROM korva_fin.CLIENTE C, korva_ven.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE "
      "AND EXISTS (SELECT 1 FROM korva_fin.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
      "AND CR.CODIGO_REPRESENTANTE IN " + representantes + ") ORDER BY E.FANTASIA";
  const Variant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  // Null means nothing was chosen, and the customer already in the edit stays.
  if (codigo.IsNull()) return;
  Edit2->SetText(VarToStr(codigo));
  Edit2Exit(Edit2);
}

void TF_Gera_Nota_Saida::b_categoriaClick(TObject* /*Sender*/) {
  Foca(Edit3);
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM korva_ven.CATEGORIA_PEDIDO "
      "ORDER BY DESCRICAO",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  Edit3->SetText(VarToStr(codigo));
  Edit3Exit(Edit3);
}

// --- new note, details, closing ---

void TF_Gera_Nota_Saida::Tributacao(double nota) {
  // The callers pass nota_saida, which is the note being worked on, or 0 when none has been
  // generated since the screen was shown.
  ExecutaSQL(kSqlTributacao, {{"sequencial_nota_saida", Variant(nota)}});
}

void TF_Gera_Nota_Saida::b_nova_notaClick(TObject* /*Sender*/) {
  // The note just finished gets its taxes first, before the screen is prepared for the next one.
  Tributacao(nota_saida);
  // Weights belong to one note. Without the reset the next note would also carry the goods of this
  // one.
  peso_liquido = 0;
  peso_bruto = 0;
  const TDateTime dataFaturamento = Faturamento().AdrockDateTimeEdit3->Date();
  AdrockDateTimeEdit1->SetDate(dataFaturamento);
  AdrockDateTimeEdit2->SetDate(dataFaturamento);
  // Each note has its own customer, so it is cleared, while the category is proposed again from
  // the current order.
  Edit2->SetText("");
  lbCliente->Caption = "";
  Edit3->SetText(Q_Pedido.IsEmpty() ? "" : Q_Pedido.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsString());
  lbCategoria->Caption = Q_Pedido.IsEmpty() ? "" : Q_Pedido.FieldByName("DESCRICAO_CATEGORIA").AsString();
  // Closing the query empties the grid, so the finished note's items are not taken for those of
  // the new one.
  Q_Item_Saida.Close();
  b_adiciona->Enabled = false;
  b_remove->Enabled = false;
  Foca(Edit2);
  b_gerar_nota->Enabled = !Q_Pedido.IsEmpty();
}

void TF_Gera_Nota_Saida::b_detalhesClick(TObject* /*Sender*/) {
  Faturamento().distribuido = true;
  // Taxes are computed before the invoiced notes are shown, so the current note has been through
  // that step when the user sees it.
  Tributacao(nota_saida);
  if (F_Nota_Faturada == nullptr) throw Exception("A tela de notas faturadas não está aberta.");
  F_Nota_Faturada->ShowModal();
  // ShowModal returns only when that screen is closed. The lists are read again because the notes
  // may have changed there.
  AtualizaListas();
}

// Works in a fixed order: the user confirms, the last note is taxed, notes without items are
// deleted, and what remains is counted against the orders.
void TF_Gera_Nota_Saida::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  // 1.
  if (MessageBox("Deseja Sair?", "Confirmação", MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2) != IDYES) {
    CanClose = false;
    return;
  }
  // 2, 3.
  const double romaneio = Romaneio();
  Tributacao(nota_saida);
  // Must come before the count, or an empty header would pass for a note. With 3 orders and 3
  // notes, one of them without items, the count is 2 and closing is refused.
  ExecutaSQL(kSqlExcluiNotasSemItens, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // 4.
  const double notas = ValorSQL("SELECT korva_ven.quantidade_notas_romaneio(:r) FROM DUAL", {{"r", Variant(romaneio)}})
                           .AsDouble();
  const double pedidos =
      ValorSQL("SELECT korva_ven.quantidade_pedidos_romaneio(:r) FROM DUAL", {{"r", Variant(romaneio)}}).AsDouble();
  // With no note left, the load list's invoicing is undone and the screen may close, without
  // comparing against the orders.
  if (notas == 0) {
    ExecutaSQL(kSqlDesfazerFaturamento, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
    return;
  }
  // An equal or larger number of notes lets the screen close. With fewer it stays open, though the
  // taxes and deletions above have already been done.
  if (notas < pedidos) {
    MessageDlg("Quantidade de Notas inferior à Quantidade de Pedidos! ", mtError, {mbOK});
    CanClose = false;
  }
}

}  // namespace korva::invoicing

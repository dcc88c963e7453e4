/*
 * Lists trip expenses in a grid, lets the user search and mark them, and turns the marked ones
 * into cost-object lines. Marks and typed values are posted into the cached updates of
 * Q_ViagemDespesa, so they stay in memory until btnGravarClick applies them. A post normally leads
 * to ds_ViagemDespesaUpdateData, which adds up the marked rows again. Marca and btnGravarClick
 * post many rows in a loop and set marcando_ meanwhile to hold that total back. A search reads the
 * list from the database again, so it has to come before the marking.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_item_despesa_novo.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::purchasing {

namespace {

// SELECIONADO is the constant 0 and no table column, so every read starts with nothing marked. The
// plain condition on C.CODIGO_EMPRESA also drops expenses without an account, although the account
// is outer-joined; a missing BEM or OBJETO_CUSTO leaves the expense in the list with an empty
// description.
constexpr const char* kSqlViagemDespesa = R"(SELECT D.ID_CTE_VIAGEM_DESPESA, D.ID_CTE_VIAGEM, D.ID_OBJETO_CUSTO_ITEM_ENTRADA,
       D.QUANTIDADE, D.DESPESA_VALOR, D.ID_BEM, B.DESCRICAO DESCRICAO_BEM, D.CODIGO_CONTA_CONTABIL,
       C.CONTA CONTA_CONTABIL, C.DESCRICAO DESCRICAO_CONTA, D.CODIGO_OBJETO_CUSTO,
       O.DESCRICAO DESCRICAO_OBJ_CUSTO, D.CODIGO_FORNECEDOR, 0 SELECIONADO
  FROM korva_fis.CTE_VIAGEM_DESPESA D, korva_fis.BEM B, korva_fis.CONTA_CONTABIL C, korva_ger.OBJETO_CUSTO O
 WHERE D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL
   AND D.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND B.ID_BEM (+) = D.ID_BEM
   AND C.CODIGO_CONTA_CONTABIL (+) = D.CODIGO_CONTA_CONTABIL
   AND O.CODIGO_OBJETO_CUSTO (+) = D.CODIGO_OBJETO_CUSTO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Writes the link column alone. A DESPESA_VALOR changed in the grid therefore goes into the new
// line's VALOR, while the trip expense keeps its own amount.
constexpr const char* kSqlGravaDespesa = R"(UPDATE korva_fis.CTE_VIAGEM_DESPESA
   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
 WHERE ID_CTE_VIAGEM_DESPESA = :OLD_ID_CTE_VIAGEM_DESPESA)";

constexpr const char* kSqlInsereLinha = R"(INSERT INTO korva_mat.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO,
   CODIGO_EMPENHO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL)
VALUES
  (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,
   :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL))";

constexpr const char* kFormatoTotal = ",00000000.00";

int Marcado(int) { return 1; }
int Desmarcado(int) { return 0; }
// Takes the old mark, unlike the two above, which ignore it: 0 becomes 1 and anything else becomes
// 0.
int Invertido(int marca) { return marca == 0 ? 1 : 0; }

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo);

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner)
    : TF_EntryGrid2(owner) {
  Caption = "Distribuição Financiera de Despesa";
  Q_ViagemDespesa.Name = "Q_ViagemDespesa";
  Q_ViagemDespesa.SQL.SetText(kSqlViagemDespesa);
  UpdateSQL1.Name = "UpdateSQL1";
  UpdateSQL1.ModifySQL.SetText(kSqlGravaDespesa);
  Q_ViagemDespesa.SetUpdateObject(&UpdateSQL1);
  // With cached updates a Post changes the local row and sends no SQL; UpdateSQL1 runs at
  // ApplyUpdates. Without this, each click on a mark would try to update the database.
  Q_ViagemDespesa.SetCachedUpdates(true);
  Q_ViagemDespesa.AfterOpen = [this](data::DataSet& d) { Q_ViagemDespesaAfterOpen(d); };
  // Covers a mark or a value the user changes in the grid: the total follows once the row is
  // posted, not while it is still being edited.
  Q_ViagemDespesa.AfterPost = [this](data::DataSet&) { ds_ViagemDespesaUpdateData(); };
  ds_ViagemDespesa.SetDataSet(&Q_ViagemDespesa);

  for (TControl* oculto : std::initializer_list<TControl*>{B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
    oculto->Visible = false;
  btnGravar = AddToolbarButton(*this, ToolBar1, "btnGravar", "&Grava", "Grava a distribuição das despesas marcadas");
  btnLocalizar = AddToolbarButton(*this, ToolBar1, "btnLocalizar", "&Localizar", "Localiza as despesas");
  btnGravar->OnClick = [this](TObject* sender) { btnGravarClick(sender); };
  btnLocalizar->OnClick = [this](TObject* sender) { btnLocalizarClick(sender); };

  pnlPesquisa = Add<TPanel>("pnlPesquisa");
  Add<TLabel>("lblCampo", pnlPesquisa)->Caption = "&Campo";
  ComboCampo = Add<TComboBox>("ComboCampo", pnlPesquisa);
  ComboCampo->Style = csDropDownList;
  Add<TLabel>("lblOperador", pnlPesquisa)->Caption = "&Operador";
  ComboBox2 = Add<TComboBox>("ComboBox2", pnlPesquisa);
  ComboBox2->Style = csDropDownList;
  for (const char* operador : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    ComboBox2->Items.Add(operador);
  Add<TLabel>("lblConteudo", pnlPesquisa)->Caption = "Co&nteúdo";
  edPesquisa = Add<TEdit>("edPesquisa", pnlPesquisa);
  edPesquisa->TabStop = true;
  edPesquisa->OnExit = [this](TObject* sender) { edPesquisaExit(sender); };

  grdClientesDBBandedTableView1 = Add<TGridView>("grdClientesDBBandedTableView1");
  TGridView& grade = *grdClientesDBBandedTableView1;
  grade.SetDataSource(&ds_ViagemDespesa);
  grade.AddBand("");
  grade.AddBand("Veículo");
  grade.AddBand("Conta contábil");
  grade.AddBand("Objeto de Custo");
  grade.AddBand("");
  // FieldName serves two purposes: it binds the column and it is the name btnLocalizarClick puts
  // into the search condition. Captions must stay unique, because the search finds the column by
  // its caption.
  const auto coluna = [this, &grade](const char* campo, const char* titulo, int banda, bool editavel) {
    TGridColumn* column = Add<TGridColumn>(std::string("grdClientesDBBandedTableView1") + campo, &grade);
    column->FieldName = campo;
    column->Caption = titulo;
    column->BandIndex = banda;
    column->Editing = editavel;
    return column;
  };
  coluna("SELECIONADO", "Selecionado", 0, true)->Properties.Kind = TGridColumnKind::CheckBox;
  coluna("ID_CTE_VIAGEM", "Viagem", 0, false);
  coluna("ID_BEM", "Cód. Veiculo", 1, false);
  coluna("DESCRICAO_BEM", "Descrição Veiculo", 1, false);
  coluna("CONTA_CONTABIL", "Conta", 2, false);
  coluna("DESCRICAO_CONTA", "Descrição Conta", 2, false);
  coluna("CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo", 3, false);
  coluna("DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", 3, false);
  coluna("DESPESA_VALOR", "Valor Despesa", 4, true);
  cxGridBandTV = &grade;

  btnMarcarTodosImportar = Add<TSpeedButton>("btnMarcarTodosImportar");
  btnMarcarTodosImportar->Caption = "Selecionar Todos";
  btnMarcarTodosImportar->OnClick = [this](TObject* sender) { btnMarcarTodosImportarClick(sender); };
  btnDesmarcarTodosImportar = Add<TSpeedButton>("btnDesmarcarTodosImportar");
  btnDesmarcarTodosImportar->Caption = "Desmarcar Todos";
  btnDesmarcarTodosImportar->OnClick = [this](TObject* sender) { btnDesmarcarTodosImportarClick(sender); };
  btnInverterTodosImportar = Add<TSpeedButton>("btnInverterTodosImportar");
  btnInverterTodosImportar->Caption = "Inverter Seleção";
  btnInverterTodosImportar->OnClick = [this](TObject* sender) { btnInverterTodosImportarClick(sender); };
  lblTotalSelecionado = Add<TLabel>("lblTotalSelecionado");
  lblTotalSelecionado->Caption = "Total Selecionado:";
  lblTotal = Add<TLabel>("lblTotal");
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = &Q_ViagemDespesa;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TObject* Sender) {
  // The base FormShow runs with MainTable already set, even if it was cleared after FormCreate.
  if (MainTable == nullptr) MainTable = &Q_ViagemDespesa;
  TF_EntryGrid2::FormShow(Sender);
  // Filled again at each show, so the captions do not pile up when the form is shown twice.
  ComboCampo->Items.Clear();
  for (int i = 0; i < grdClientesDBBandedTableView1->ColumnCount(); ++i)
    ComboCampo->Items.Add(grdClientesDBBandedTableView1->Columns(i)->Caption);
  // Index 2 is the third column added in the constructor, "Cód. Veiculo", and operator 0 is
  // "Contendo". Adding or moving columns changes this default.
  ComboCampo->SetItemIndex(2);
  ComboBox2->SetItemIndex(0);
  lblTotal->Caption = FormatFloat(",0000000000.00", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Q_ViagemDespesaAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("DESPESA_VALOR").DisplayFormat = "0.00";
}

// Chooses by the column's data type, so the field must be known to the query. Text is only
// upper-cased; for any other type " 12 " is trimmed, parsed and written back as "12", while "abc"
// shows the message and Abort leaves the whole search before the list is touched.
std::string TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::NormalizaValorPesquisa(const data::Field& campo,
                                                                              const std::string& texto) const {
  if (campo.DataType() == data::ftString || campo.DataType() == data::ftMemo) return UpperCase(texto);
  try {
    return FloatToStr(StrToFloat(Trim(texto)));
  } catch (const EConvertError&) {
    MessageDlg("Valor Inválido!", mtError, {mbOK});
    Abort();
  }
}

TPredicado TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const std::string& operador,
                                                                const std::string& valor) const {
  // The parameter name must be the one btnLocalizarClick binds in `valores`.
  return korva::Predicado(operador, valor, "VALOR_PESQUISA");
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(TObject* /*Sender*/) {
  // 1. The column whose caption was chosen.
  TGridColumn* coluna = nullptr;
  for (int i = 0; i < grdClientesDBBandedTableView1->ColumnCount(); ++i)
    if (grdClientesDBBandedTableView1->Columns(i)->Caption == ComboCampo->Text())
      coluna = grdClientesDBBandedTableView1->Columns(i);
  if (coluna == nullptr) return;
  // 2-4.
  std::string condicao;
  std::vector<std::pair<std::string, Variant>> valores;
  const std::string texto = edPesquisa->Text();
  // Blank text leaves the condition and the values empty, so the list is read without a search
  // condition. Otherwise "Cód. Veiculo" gives "UPPER(ID_BEM) " followed by the operator's
  // comparison.
  if (!Trim(texto).empty()) {
    const std::string valor = UpperCase(NormalizaValorPesquisa(Q_ViagemDespesa.FieldByName(coluna->FieldName), texto));
    const TPredicado predicado = Predicado(ComboBox2->Text(), valor);
    condicao = "UPPER(" + coluna->FieldName + ") " + predicado.Texto;
    valores.emplace_back("VALOR_PESQUISA", Variant(predicado.Valor));
  }
  // 5. The list is read again: the marks go.
  AplicaFiltro(condicao, valores);
  // Reading the list posts no row, so AfterPost does not fire and the total has to be refreshed
  // here.
  ds_ViagemDespesaUpdateData();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::edPesquisaExit(TObject* Sender) {
  // An empty box does not search, so clearing the text keeps the present list until "&Localizar"
  // is pressed. Spaces do pass this test and read the list without a condition.
  if (!edPesquisa->Text().empty()) btnLocalizarClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(int (*novo)(int)) {
  TGridView& grade = *grdClientesDBBandedTableView1;
  // Holds back the total that AfterPost would compute for each row; it walks the whole data set,
  // so marking n rows would cost n walks.
  marcando_ = true;
  try {
    for (int linha = 0; linha < grade.RowCount(); ++linha) {
      // Group rows and the like have no record behind them.
      if (grade.RowKind(linha) != TGridRowKind::Data) continue;
      // Focusing the grid row moves the data set to its record, which the field access below
      // depends on.
      grade.SetFocusedRowIndex(linha);
      data::Field& marca = Q_ViagemDespesa.FieldByName("SELECIONADO");
      const int atual = marca.IsNull() ? 0 : marca.AsInteger();
      // Rows that already have the wanted mark are not posted, which keeps them out of the cached
      // updates.
      if (novo(atual) == atual) continue;
      // A row the user is still editing is already in edit state and is taken as it stands.
      if (Q_ViagemDespesa.State() == data::dsBrowse) Q_ViagemDespesa.Edit();
      marca.SetAsInteger(novo(atual));
      Q_ViagemDespesa.Post();
    }
  } catch (...) {
    // If the flag stayed set after an error, the total would no longer follow the marks.
    marcando_ = false;
    throw;
  }
  marcando_ = false;
  ds_ViagemDespesaUpdateData();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnMarcarTodosImportarClick(TObject* /*Sender*/) { Marca(Marcado); }

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosImportarClick(TObject* /*Sender*/) {
  Marca(Desmarcado);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterTodosImportarClick(TObject* /*Sender*/) { Marca(Invertido); }

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ds_ViagemDespesaUpdateData() {
  // marcando_ means a loop is posting rows and the total comes later or is not needed.
  if (marcando_ || !Q_ViagemDespesa.Active()) return;
  double total = 0;
  // The walk moves the current record, so the position is saved first, and the controls are
  // disabled to keep the grid from following. With 100.00 and 25.50 marked and 50.00 unmarked the
  // total is 125.50.
  const data::Bookmark atual = Q_ViagemDespesa.GetBookmark();
  Q_ViagemDespesa.DisableControls();
  for (Q_ViagemDespesa.First(); !Q_ViagemDespesa.Eof(); Q_ViagemDespesa.Next())
    if (Q_ViagemDespesa.FieldByName("SELECIONADO").AsInteger() == 1)
      total += Q_ViagemDespesa.FieldByName("DESPESA_VALOR").AsFloat();
  // An empty list has no record to return to.
  if (!Q_ViagemDespesa.IsEmpty()) Q_ViagemDespesa.GotoBookmark(atual);
  Q_ViagemDespesa.EnableControls();
  lblTotal->Caption = FormatFloat(kFormatoTotal, total);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(TObject* /*Sender*/) {
  data::Query& despesas = Q_ViagemDespesa;
  // Whatever happens, the dialog closes; what was written before an error stays written.
  const auto fecha = [this, &despesas] {
    despesas.EnableControls();
    marcando_ = false;
    Close();
  };
  try {
    // 1.
    if (despesas.State() == data::dsEdit || despesas.State() == data::dsInsert) despesas.Post();
    // 2.
    marcando_ = true;
    despesas.DisableControls();
    for (despesas.First(); !despesas.Eof(); despesas.Next()) {
      if (despesas.FieldByName("SELECIONADO").AsInteger() != 1) continue;
      // The number is fetched before the insert because it is used twice: as the key of the new
      // line and as the link stored in the expense.
      const double linha = ProximoValorSequencia("korva_mat.Sq_Objeto_Custo_Item_Entrada");
      // The empenho is looked up by the expense's account; when none is found the line is written
      // with a null CODIGO_EMPENHO.
      const Variant empenho = BuscaValor("korva_ger.empenho", "codigo_empenho", "codigo_conta_contabil", "",
                                         despesas.FieldByName("CODIGO_CONTA_CONTABIL").Value());
      // This insert reaches the database at once, while the link set below waits in the cache. The
      // line thus exists before any expense refers to it.
      ExecutaSQL(kSqlInsereLinha, {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(linha)},
                                   {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNotaEntrada)},
                                   {"CODIGO_MATERIAL", Variant(CodigoMaterial)},
                                   {"CODIGO_ALMOXARIFADO", Variant(CodigoAlmoxarifado)},
                                   {"CODIGO_OBJETO_CUSTO", despesas.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
                                   {"CODIGO_EMPENHO", empenho.IsNullOrEmpty() ? Variant() : empenho},
                                   {"VALOR", despesas.FieldByName("DESPESA_VALOR").Value()},
                                   {"ID_BEM", despesas.FieldByName("ID_BEM").Value()},
                                   {"QUANTIDADE_COMBUSTIVEL", despesas.FieldByName("QUANTIDADE").Value()}});
      despesas.Edit();
      despesas.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").SetAsFloat(linha);
      despesas.Post();
    }
    // 3.
    despesas.ApplyUpdates();
    despesas.CommitUpdates();
  } catch (...) {
    // Closes first and then passes the error on, so the caller still sees it.
    fecha();
    throw;
  }
  fecha();
}

}  // namespace korva::purchasing

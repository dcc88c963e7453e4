// The fixed assets an inbound item brings in (tab "Patrimônio"): the asset definition the item
// carries (initial code or existing asset, description, category, brand, model, depreciation,
// cost object, location, responsible person, aggregate), its panels per the category's asset
// operation, the units' series and plate numbers, and the split of the units over cost objects.
#include <string>

#include "frame/control_state.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Counts the assets of this company that hold the code and belong to a different item. NVL turns
// an asset tied to no item into -1, which differs from a real item key, so that asset counts as
// well; a plain comparison with null would leave it out and let its code be used again.
constexpr const char* kSqlCodigoBemExistente = R"(SELECT COUNT(*) FROM korva_fis.BEM
 WHERE CODIGO_BEM = :CODIGO_BEM
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA)";

// The item's units, numbered in key order, with their asset's code.
constexpr const char* kSqlSeriePlaca = R"(SELECT IEB.ID_ITEM_ENTRADA_BEM, IEB.SEQUENCIAL_ITEM_ENTRADA, IEB.ID_BEM,
       IEB.NUMERO_SERIE, IEB.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM,
       (SELECT COUNT(*) FROM korva_mat.ITEM_ENTRADA_BEM X
         WHERE X.SEQUENCIAL_ITEM_ENTRADA = IEB.SEQUENCIAL_ITEM_ENTRADA
           AND X.ID_ITEM_ENTRADA_BEM <= IEB.ID_ITEM_ENTRADA_BEM) SEQ
  FROM korva_mat.ITEM_ENTRADA_BEM IEB
       LEFT JOIN korva_fis.BEM B ON B.ID_BEM = IEB.ID_BEM
 WHERE IEB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY IEB.ID_ITEM_ENTRADA_BEM)";

// The :OLD_ parameter carries the key as it was read, so the row is still found if the key field
// changes. CODIGO_BEM and SEQ come from the join and the subquery of kSqlSeriePlaca and are
// therefore not written back.
constexpr const char* kSqlAlteraSeriePlaca = R"(UPDATE korva_mat.ITEM_ENTRADA_BEM
   SET ID_ITEM_ENTRADA_BEM = :ID_ITEM_ENTRADA_BEM,
       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,
       ID_BEM = :ID_BEM,
       NUMERO_SERIE = :NUMERO_SERIE,
       NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO
 WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM)";

// The item's location rows whose cost object exists.
constexpr const char* kSqlLocalizacaoBem = R"(SELECT LB.ID_LOCALIZACAO_BEM, LB.SEQUENCIAL_ITEM_ENTRADA, LB.CODIGO_OBJETO_CUSTO,
       LB.QUANTIDADE, OC.DESCRICAO
  FROM korva_fis.LOCALIZACAO_BEM LB
       INNER JOIN korva_ger.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = LB.CODIGO_OBJETO_CUSTO
 WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY LB.ID_LOCALIZACAO_BEM)";

// DESCRICAO is absent because it belongs to the joined OBJETO_CUSTO. The key is a parameter that
// the AfterInsert handler in construirBens fills from a sequence.
constexpr const char* kSqlInsereLocalizacao = R"(INSERT INTO korva_fis.LOCALIZACAO_BEM
  (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE)
VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE))";

// SEQUENCIAL_ITEM_ENTRADA stays out, so editing a row can change its cost object and quantity but
// cannot move it to another item.
constexpr const char* kSqlAlteraLocalizacao = R"(UPDATE korva_fis.LOCALIZACAO_BEM
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
       QUANTIDADE = :QUANTIDADE
 WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM)";

constexpr const char* kSqlExcluiLocalizacao =
    "DELETE FROM korva_fis.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM";

// The order matters: FechaLocalizacaoBem walks this list once and hands the assets out to the
// location rows, so with a fixed order the same rows and assets give the same split each time.
constexpr const char* kSqlBens =
    "SELECT ID_BEM FROM korva_fis.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY ID_BEM";

// Column order is part of the agreement with the callers: they pass 2 to the search and store what
// comes back as an asset code. Swapping the columns here means changing that number in
// SpeedButton8Click and SpeedButton9Click.
constexpr const char* kSqlPesquisaBemAtivo =
    "SELECT DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM korva_fis.BEM WHERE DATA_BAIXA IS NULL";
// The key is the first column here, so the caller passes 1 as its first number, unlike the
// searches that list the description first.
constexpr const char* kSqlPesquisaCategoria =
    "SELECT ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\" FROM korva_fis.CATEGORIA";
constexpr const char* kSqlPesquisaMarca =
    "SELECT CODIGO_MARCA_BEM \"Código\", DESCRICAO \"Marca\" FROM korva_fis.MARCA_BEM";
// The parameter is the internal ID_MARCA_BEM, not the CODIGO_MARCA_BEM the user types.
// DBEdit25Exit has to resolve the brand first; with a null id the comparison matches no model and
// the search has nothing to offer.
constexpr const char* kSqlPesquisaModelo = R"(SELECT CODIGO_MODELO_BEM "Código", DESCRICAO "Modelo"
  FROM korva_fis.MODELO_BEM
 WHERE ID_MARCA_BEM = :ID_MARCA_BEM)";
constexpr const char* kSqlPesquisaObjetoCusto =
    "SELECT DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\" FROM korva_ger.OBJETO_CUSTO WHERE ATIVO = 1";
// The name is the second column, and it is the name, not the code, that SpeedButton6Click stores
// in the item.
constexpr const char* kSqlPesquisaFuncionario =
    "SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM korva_rh.FUNCIONARIO";

constexpr const char* kSqlCategoriaBem = R"(SELECT CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO, VIDA_UTIL, DESCRICAO
  FROM korva_fis.CATEGORIA
 WHERE ID_CATEGORIA = :ID_CATEGORIA)";

// An inactive cost object finds no row here, so typing its code brings no description.
// kSqlLocalizacaoBem joins without testing ATIVO, so a location row saved earlier still shows the
// description after its cost object is made inactive.
constexpr const char* kSqlObjetoCustoAtivo =
    "SELECT DESCRICAO FROM korva_ger.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO AND ATIVO = 1";

// The exit handlers ask this before they write to the item, so that tabbing through a row that is
// only being viewed changes nothing. The search buttons call Edit() instead, because picking a
// value is a wish to change the row.
bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

// Null reads as 0, so a missing quantity and a quantity of zero look alike to the caller. Where
// the difference counts, test IsNull on the field, as FechaLocalizacaoBem does for
// QUANTIDADE_CONVERSAO.
double Numero(const data::DataSet& linha, const char* campo) {
  const data::Field& f = linha.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

bool Vazio(const data::DataSet& linha, const char* campo) { return linha.FieldByName(campo).AsString().empty(); }

// A control on a hidden page or one that is disabled cannot take the focus, and asking for it
// anyway is an error in this kind of UI library, hence the test.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

// Shown grey and closed, or white and open.
void Trava(TDBEdit* edit, bool travado) {
  edit->Enabled = !travado;
  edit->Color = travado ? clBtnFace : clWindow;
}

// A value with thousands separators and two decimals, as the CIAP check shows it.
std::string Valor8(double valor) { return FormatFloat("#,##0.00", valor); }

}  // namespace

// Builds the pages once and wires their handlers and datasets. tsPatrimonio, DBEditCodigoBem and
// b_CodigoBem must exist before this runs, as they are used here without being created. Which
// pages and fields are visible is not decided here but by PreparaAbaPatrimonio.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirBens() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  // The edit is bound to the item row, so typed text goes into Q_Item_Entrada and the handlers
  // change what is shown by writing the field, not the control.
  const auto campo = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  // A description beside a code: the user cannot type in it and Tab skips it; its field is written
  // by the exit handler of the code next to it.
  const auto descricao = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = campo(name, parent, field);
    edit->ReadOnly = true;
    edit->TabStop = false;
    return edit;
  };
  const auto aba = [&](const char* name, TPageControl* pages, const char* caption) {
    TTabSheet* sheet = Add<TTabSheet>(name, pages);
    sheet->Caption = caption;
    return sheet;
  };
  // The click handler is passed as a member pointer and bound to this form in a lambda. The key
  // handler copies the button pointer, because the local variable is gone by the time a key is
  // pressed.
  const auto botao = [&](const char* name, TWinControl* parent, TDBEdit* edit, void (TF_Nota_Entrada_Detalhe_Item_Novo::*clique)(TObject*)) {
    TSpeedButton* b = Add<TSpeedButton>(name, parent);
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    // F3 in the field runs its search while the search is enabled.
    edit->OnKeyDown = [b](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && b->Enabled) b->Click();
    };
    return b;
  };
  // The exit handler resolves a typed code into its id and description. The search buttons call
  // the same handler after writing the picked code, so both ways of entering a code end in the
  // same fields.
  const auto saida = [this](TDBEdit* edit, void (TF_Nota_Entrada_Detalhe_Item_Novo::*handler)(TObject*)) {
    edit->OnExit = [this, handler](TObject* s) { (this->*handler)(s); };
  };

  pcPatrimonio = Add<TPageControl>("pcPatrimonio", tsPatrimonio);
  // The order of these calls fixes the page indexes: Geral is 0 and Localização is 3.
  // PreparaAbaPatrimonio selects a page by the number 3, so inserting or moving a page before
  // Localização requires changing that number.
  tsGeralBem = aba("tsGeralBem", pcPatrimonio, "Geral");
  tsDepreciacao = aba("tsDepreciacao", pcPatrimonio, "Depreciação");
  tsAgregado = aba("tsAgregado", pcPatrimonio, "Agregado");
  tsLocalizacao = aba("tsLocalizacao", pcPatrimonio, "Localização");
  tsSeriePlaca = aba("tsSeriePlaca", pcPatrimonio, "Série e Placa (Registro)");
  tsCiap = aba("tsCiap", pcPatrimonio, "CIAP");
  pcPatrimonio->OnChange = [this](TObject* s) { pcPatrimonioChange(s); };

  // Geral.
  lblCodigoBemInicial = Add<TLabel>("lblCodigoBemInicial", tsGeralBem);
  lblCodigoBemInicial->Caption = "Código Bem Inicial";
  DBEdit34 = campo("DBEdit34", tsGeralBem, "CODIGO_BEM_INICIAL");
  DBEdit34->OnEnter = [this](TObject* s) { DBEdit34Enter(s); };
  saida(DBEdit34, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit);
  lblCodigoBem = Add<TLabel>("lblCodigoBem", tsGeralBem);
  lblCodigoBem->Caption = "Código Bem";
  // The existing code field and its button are moved onto this page and get their handlers here,
  // so their F3 key is wired by hand instead of through botao.
  DBEditCodigoBem->SetParent(tsGeralBem);
  b_CodigoBem->SetParent(tsGeralBem);
  b_CodigoBem->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  DBEditCodigoBem->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && b_CodigoBem->Enabled) b_CodigoBem->Click();
  };
  saida(DBEditCodigoBem, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit);
  DBEditDescricaoBem = campo("DBEditDescricaoBem", tsGeralBem, "DESCRICAO_BEM");
  DBEditDescricaoBem->CharCase = ecUpperCase;
  DBMemoComplementoBem = Add<TDBMemo>("DBMemoComplementoBem", tsGeralBem);
  DBMemoComplementoBem->SetDataSource(item);
  DBMemoComplementoBem->SetDataField("COMPLEMENTO_BEM");
  pnlCategoriaBem = Add<TPanel>("pnlCategoriaBem", tsGeralBem);
  DBEdit22 = campo("DBEdit22", pnlCategoriaBem, "ID_CATEGORIA_BEM");
  SpeedButton3 = botao("SpeedButton3", pnlCategoriaBem, DBEdit22, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click);
  saida(DBEdit22, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit);
  DBEditDescCategoria = descricao("DBEditDescCategoria", pnlCategoriaBem, "DESC_CATEGORIA");
  DBEdit25 = campo("DBEdit25", pnlCategoriaBem, "CODIGO_MARCA_BEM");
  B_Marca = botao("B_Marca", pnlCategoriaBem, DBEdit25, &TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick);
  saida(DBEdit25, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit);
  DBEditDescMarca = descricao("DBEditDescMarca", pnlCategoriaBem, "DESC_MARCA_BEM");
  DBEdit24 = campo("DBEdit24", pnlCategoriaBem, "CODIGO_MODELO_BEM");
  SpeedButton4 = botao("SpeedButton4", pnlCategoriaBem, DBEdit24, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click);
  saida(DBEdit24, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit);
  DBEditDescModelo = descricao("DBEditDescModelo", pnlCategoriaBem, "DESC_MODELO_BEM");
  DBEdit23 = campo("DBEdit23", tsGeralBem, "CODIGO_OBJETO_CUSTO_BEM");
  SpeedButton7 = botao("SpeedButton7", tsGeralBem, DBEdit23, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click);
  saida(DBEdit23, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit);
  DBEditDescObjetoCusto = descricao("DBEditDescObjetoCusto", tsGeralBem, "DESC_OBJETO_CUSTO");

  // Depreciação.
  pnlDepreciacao = Add<TPanel>("pnlDepreciacao", tsDepreciacao);
  DBEdit31 = campo("DBEdit31", pnlDepreciacao, "TAXA_DEPRECIACAO_BEM");
  saida(DBEdit31, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit);
  // No exit handler is attached: the useful life follows from the rate, but a life typed by hand
  // leaves the rate as it is.
  DBEditVidaUtil = campo("DBEditVidaUtil", pnlDepreciacao, "VIDA_UTIL_BEM");
  DBEditBaseDepreciacao = campo("DBEditBaseDepreciacao", pnlDepreciacao, "VALOR_BASE_DEPRECIACAO_BEM");
  lblAcumulada = Add<TLabel>("lblAcumulada", pnlDepreciacao);
  lblAcumulada->Caption = "Acumulada";
  DBEditAcumulada = campo("DBEditAcumulada", pnlDepreciacao, "VALOR_DEPRECIACAO_ACUMULADA");

  // Agregado.
  DBEdit35 = campo("DBEdit35", tsAgregado, "CODIGO_AGREGADO");
  SpeedButton9 = botao("SpeedButton9", tsAgregado, DBEdit35, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click);
  saida(DBEdit35, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit);
  DBEditDescAgregado = descricao("DBEditDescAgregado", tsAgregado, "DESC_AGREGADO");

  // Localização: the asset's place and, per cost object, how many units go there.
  pcLocalizacao = Add<TPageControl>("pcLocalizacao", tsLocalizacao);
  tsLocalBem = aba("tsLocalBem", pcLocalizacao, "Local");
  tsObjetoCusto = aba("tsObjetoCusto", pcLocalizacao, "Objeto Custo");
  // The location grid's footer is drawn whenever its page comes into view.
  pcLocalizacao->OnChange = [this](TObject*) {
    if (ObjetoCustoNaTela()) TotalLocalizacaoBem();
  };
  DBEdit28 = campo("DBEdit28", tsLocalBem, "ID_LOCAL_BEM");
  SpeedButton5 = botao("SpeedButton5", tsLocalBem, DBEdit28, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click);
  saida(DBEdit28, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit);
  DBEditDescLocal = descricao("DBEditDescLocal", tsLocalBem, "DESC_LOCAL");
  // The responsible person is kept as text with no exit handler, so a typed name is stored as it
  // stands and is not looked up among the employees.
  DBEdit33 = campo("DBEdit33", tsLocalBem, "RESPONSAVEL_BEM");
  SpeedButton6 = botao("SpeedButton6", tsLocalBem, DBEdit33, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click);
  DBMemoObservacaoLocal = Add<TDBMemo>("DBMemoObservacaoLocal", tsLocalBem);
  DBMemoObservacaoLocal->SetDataSource(item);
  DBMemoObservacaoLocal->SetDataField("OBSERVACAO_LOCAL_BEM");

  Q_Localizacao_Bem.Name = "Q_Localizacao_Bem";
  Q_Localizacao_Bem.SQL.SetText(kSqlLocalizacaoBem);
  // The query joins OBJETO_CUSTO, so edits are held in the cache and written through the three
  // statements of Upd_Localizacao_Bem, which touch LOCALIZACAO_BEM alone.
  Q_Localizacao_Bem.SetCachedUpdates(true);
  Upd_Localizacao_Bem.Name = "Upd_Localizacao_Bem";
  Upd_Localizacao_Bem.InsertSQL.SetText(kSqlInsereLocalizacao);
  Upd_Localizacao_Bem.ModifySQL.SetText(kSqlAlteraLocalizacao);
  Upd_Localizacao_Bem.DeleteSQL.SetText(kSqlExcluiLocalizacao);
  Q_Localizacao_Bem.SetUpdateObject(&Upd_Localizacao_Bem);
  DS_Localizacao_Bem.SetDataSet(&Q_Localizacao_Bem);
  // The key is drawn from the sequence as soon as the row is opened, so an abandoned row leaves a
  // gap in the numbers. The item key is copied from the current item row, which is why
  // b_AdicionaHistoricoClick saves a pending item before it appends.
  Q_Localizacao_Bem.AfterInsert = [this](data::DataSet& linha) {
    linha.FieldByName("ID_LOCALIZACAO_BEM").SetAsFloat(ProximoValorSequencia("korva_fis.sq_localizacao_bem"));
    linha.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  };
  // Each posted or deleted row is written at once instead of waiting for the item's save.
  // CommitUpdates then empties the cache; without it the next ApplyUpdates would send the same
  // change again. The sum is checked last, after the row has been written.
  const auto grava = [this](data::DataSet&) {
    Q_Localizacao_Bem.ApplyUpdates();
    Q_Localizacao_Bem.CommitUpdates();
    TotalLocalizacaoBem();
  };
  Q_Localizacao_Bem.AfterPost = grava;
  Q_Localizacao_Bem.AfterDelete = grava;
  Q_Bens.Name = "Q_Bens";
  Q_Bens.SQL.SetText(kSqlBens);

  cxGrid1DBTableView1 = Add<TGridView>("cxGrid1DBTableView1", tsObjetoCusto);
  cxGrid1DBTableView1->SetDataSource(&DS_Localizacao_Bem);
  cxGrid1DBTableView1->ShowFooter = true;
  cxGrid1DBTableView1CODIGO_OBJETO_CUSTO = Add<TGridColumn>("cxGrid1DBTableView1CODIGO_OBJETO_CUSTO", cxGrid1DBTableView1);
  cxGrid1DBTableView1CODIGO_OBJETO_CUSTO->FieldName = "CODIGO_OBJETO_CUSTO";
  cxGrid1DBTableView1CODIGO_OBJETO_CUSTO->Caption = "Objeto Custo";
  // The cost-object cell: its button (or F3) searches the active cost objects; a typed code takes
  // its description.
  cxGrid1DBTableView1CODIGO_OBJETO_CUSTO->Properties.OnButtonClick = [this](TObject*, int) {
    const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaObjetoCusto, 2, 1, 1, pgWordSearch);
    if (escolhido.IsNullOrEmpty()) return;
    // A picked cost object is a change by the user, so the row is put in edit when it is not
    // already. DESCRICAO is filled for display only, as none of the update statements writes it.
    if (!EmEdicao(Q_Localizacao_Bem)) Q_Localizacao_Bem.Edit();
    Q_Localizacao_Bem.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    Q_Localizacao_Bem.FieldByName("DESCRICAO").SetValue(ValorSQL(kSqlObjetoCustoAtivo, {{"CODIGO", escolhido}}));
  };
  cxGrid1DBTableView1CODIGO_OBJETO_CUSTO->Properties.OnValidate = [this](TObject*, Variant& valor, std::string&, bool&) {
    // Outside edit there is no row to take the value. In edit, the code is written here before the
    // post, so the description beside it changes as soon as the cell is accepted.
    if (!EmEdicao(Q_Localizacao_Bem)) return;
    Q_Localizacao_Bem.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(valor);
    Q_Localizacao_Bem.FieldByName("DESCRICAO").SetValue(ValorSQL(kSqlObjetoCustoAtivo, {{"CODIGO", valor}}));
  };
  TGridColumn* descricaoObjeto = Add<TGridColumn>("cxGrid1DBTableView1DESCRICAO", cxGrid1DBTableView1);
  descricaoObjeto->FieldName = "DESCRICAO";
  descricaoObjeto->Caption = "Descrição";
  descricaoObjeto->Editing = false;
  cxGrid1DBTableView1QUANTIDADE = Add<TGridColumn>("cxGrid1DBTableView1QUANTIDADE", cxGrid1DBTableView1);
  cxGrid1DBTableView1QUANTIDADE->FieldName = "QUANTIDADE";
  cxGrid1DBTableView1QUANTIDADE->Caption = "Quantidade";
  // This footer is more than display: TotalLocalizacaoBem reads its sum from it, and
  // FechaLocalizacaoBem compares that sum with the purchased quantity. Removing the footer or
  // changing its kind would break both checks.
  cxGrid1DBTableView1QUANTIDADE->FooterKind = skSum;
  cxGrid1DBTableView1QUANTIDADE->FooterFormat = "0";
  b_AdicionaHistorico = Add<TButton>("b_AdicionaHistorico", tsObjetoCusto);
  b_AdicionaHistorico->Caption = "Adiciona";
  b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
  b_ExcluiHistorico = Add<TButton>("b_ExcluiHistorico", tsObjetoCusto);
  b_ExcluiHistorico->Caption = "Exclui";
  b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
  PopupLocalizacao = Add<TPopupMenu>("PopupLocalizacao");
  MenuItem1 = AddMenuItem(*this, "MenuItem1", PopupLocalizacao, "Adiciona", "Ins");
  MenuItem1->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
  MenuItem2 = AddMenuItem(*this, "MenuItem2", PopupLocalizacao, "Exclui", "Ctrl+Del");
  MenuItem2->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
  cxGrid1DBTableView1->PopupMenu = PopupLocalizacao;

  // Série e Placa (Registro): one row per unit, only its series and plate change.
  Q_SeriePlaca.Name = "Q_SeriePlaca";
  Q_SeriePlaca.SQL.SetText(kSqlSeriePlaca);
  Q_SeriePlaca.SetCachedUpdates(true);
  UPD_SeriePlaca.Name = "UPD_SeriePlaca";
  UPD_SeriePlaca.ModifySQL.SetText(kSqlAlteraSeriePlaca);
  Q_SeriePlaca.SetUpdateObject(&UPD_SeriePlaca);
  DS_SeriePlaca.SetDataSet(&Q_SeriePlaca);
  // Abort raises a silent exception that cancels the operation, so the grid can neither add nor
  // remove units. Their number follows the item, whose save creates them; UPD_SeriePlaca
  // accordingly has just an update statement.
  Q_SeriePlaca.BeforeInsert = [](data::DataSet&) { Abort(); };
  Q_SeriePlaca.BeforeDelete = [](data::DataSet&) { Abort(); };
  Q_SeriePlaca.BeforePost = [this](data::DataSet& unidade) {
    unidade.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  };
  // Series and plate are written unit by unit as the user leaves each row, independently of the
  // item's own post.
  Q_SeriePlaca.AfterPost = [this](data::DataSet&) {
    Q_SeriePlaca.ApplyUpdates();
    Q_SeriePlaca.CommitUpdates();
  };
  DBGridSeriePlaca = Add<TDBGrid>("DBGridSeriePlaca", tsSeriePlaca);
  DBGridSeriePlaca->SetDataSource(&DS_SeriePlaca);
  DBGridSeriePlaca->AddColumn("SEQ", "Seq").ReadOnly = true;
  DBGridSeriePlaca->AddColumn("CODIGO_BEM", "Código Bem").ReadOnly = true;
  DBGridSeriePlaca->AddColumn("NUMERO_SERIE", "Número de Série");
  DBGridSeriePlaca->AddColumn("NUMERO_PLACA_REGISTRO", "Número Placa (Registro)");
}

// Gives 1 for an empty table and otherwise the highest code plus one: codes 7, 12 and 30 give 31,
// and the gaps stay unused. TO_NUMBER makes the maximum numeric, since as text 9 would rank above
// 30; it also requires that the codes convert to numbers. The maximum runs over all companies, and
// nothing is reserved, so DBEdit34Exit still checks the code.
std::string TF_Nota_Entrada_Detalhe_Item_Novo::ProximoCodigoBem() {
  return ValorSQL("SELECT DECODE(COUNT(CODIGO_BEM),0,1,MAX(TO_NUMBER(CODIGO_BEM))+1) PROXIMO FROM korva_fis.BEM")
      .AsString();
}

// Lays out the tab for the item being shown. controle_patrimonial and vOperacaoControlePatrimonial
// must already hold the values of the item's category, because they choose between the layouts. An
// operation other than A, T or R passes both branches and keeps the page and field settings it
// finds.
void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaAbaPatrimonio() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  // The category of the show (AbreCategoria) decides.
  if (controle_patrimonial != 1) {
    for (TTabSheet* aba : {tsPatrimonio, tsAgregado, tsObjetoCusto}) aba->TabVisible = false;
    return;
  }
  tsPatrimonio->TabVisible = true;
  const char operacao = vOperacaoControlePatrimonial;
  // A and T describe assets by an initial code and a full definition. Their units may go to
  // several cost objects, so the grid in tsObjetoCusto replaces the single field DBEdit23. That
  // field is disabled as well as hidden, because SpeedButton5Click reads its Enabled state to
  // choose the locations it offers.
  if (operacao == 'A' || operacao == 'T') {
    const bool semCodigo = item.FieldByName("CODIGO_BEM_INICIAL").IsNull();
    for (TControl* c : std::initializer_list<TControl*>{lblCodigoBemInicial, DBEdit34}) c->Visible = true;
    // The initial code can be typed only while the row has none; once the item carries a code the
    // field opens closed.
    DBEdit34->Enabled = semCodigo;
    for (TControl* c : std::initializer_list<TControl*>{lblCodigoBem, DBEditCodigoBem, b_CodigoBem}) c->Visible = false;
    DBEditDescricaoBem->ReadOnly = false;
    pnlCategoriaBem->Visible = true;
    tsDepreciacao->TabVisible = true;
    lblAcumulada->Visible = DBEditAcumulada->Visible = operacao == 'T';
    tsObjetoCusto->TabVisible = true;
    for (TControl* c : std::initializer_list<TControl*>{DBEdit23, SpeedButton7, DBEditDescObjetoCusto}) {
      c->Visible = false;
      c->Enabled = false;
    }
    tsSeriePlaca->TabVisible = tsCiap->TabVisible = true;
    pnlCiap->Visible = true;
    MostraAbaAgregado();
    pcPatrimonio->SetActivePage(tsSeriePlaca);
  } else if (operacao == 'R') {
    // R points at an asset that is already registered: the user picks its code and DBEdit29Exit
    // copies the definition, so the description is read-only and the category, brand and model
    // panel is hidden.
    for (TControl* c : std::initializer_list<TControl*>{lblCodigoBemInicial, DBEdit34}) c->Visible = false;
    for (TControl* c : std::initializer_list<TControl*>{lblCodigoBem, DBEditCodigoBem, b_CodigoBem}) c->Visible = true;
    const bool semBem = item.FieldByName("CODIGO_BEM").IsNull();
    DBEditCodigoBem->Enabled = semBem;
    b_CodigoBem->Enabled = semBem;
    DBEditDescricaoBem->ReadOnly = true;
    pnlCategoriaBem->Visible = false;
    tsDepreciacao->TabVisible = false;
    lblAcumulada->Visible = DBEditAcumulada->Visible = true;
    tsAgregado->TabVisible = false;
    tsObjetoCusto->TabVisible = false;
    // There is one asset and one cost object here, so the single field replaces the grid. Enabling
    // it also makes SpeedButton5Click search the locations of this cost object.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit23, SpeedButton7, DBEditDescObjetoCusto}) {
      c->Visible = true;
      c->Enabled = true;
    }
    tsSeriePlaca->TabVisible = tsCiap->TabVisible = false;
    pnlCiap->Visible = false;
    // Counted from 0 in the order in which construirBens adds the pages, 3 is tsLocalizacao.
    pcPatrimonio->SetActivePageIndex(3);
  }
  // The depreciation follows the asset category.
  if (pnlCategoriaBem->Visible) {
    if (Numero(item, "CALCULAR_DEPRECIACAO") == 1) {
      tsDepreciacao->TabVisible = true;
      pnlDepreciacao->Visible = true;
      const Variant taxa = BuscaValor("korva_fis.categoria", "taxa_depreciacao", "id_categoria", "",
                                      item.FieldByName("ID_CATEGORIA_BEM").Value());
      // The same rule as in DBEdit22Exit: a category rate of 20 closes rate and useful life, while
      // a null or zero rate leaves both open for typing. It is repeated here because showing an
      // item does not run that exit handler.
      const bool travado = !taxa.IsNullOrEmpty() && taxa.AsDouble() != 0;
      Trava(DBEditVidaUtil, travado);
      Trava(DBEdit31, travado);
    } else {
      tsDepreciacao->TabVisible = false;
      pnlDepreciacao->Visible = false;
    }
    // The CIAP box as the item holds it, without clearing anything.
    cbGerarCIAP->Tag = 0;
    cbGerarCIAPClick(cbGerarCIAP);
    cbGerarCIAP->Tag = 1;
  }
  if (tsObjetoCusto->TabVisible) pcLocalizacao->SetActivePage(tsObjetoCusto);
  // A row still being inserted has no saved units to read. For such a row pcPatrimonioChange saves
  // the item when the page is opened and then loads them.
  if (item.State() != data::dsInsert) AbreSeriePlaca();
}

// An aggregate is a single asset reference on the item, so the page appears only for operation A
// with a quantity of exactly 1. Operation T, a quantity of 2 or a null quantity hides it.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraAbaAgregado() {
  tsAgregado->TabVisible = vOperacaoControlePatrimonial == 'A' &&
                           Numero(detalhe_.Q_Item_Entrada, "QUANTIDADE_CONVERSAO") == 1;
}

// Saves the item from within the screen so that its units exist or follow a new code, without
// running the handlers attached to the row's post. It may raise: Abort when the CIAP value is
// refused, or the error of the save itself. Callers reopen the units only after it returns.
void TF_Nota_Entrada_Detalhe_Item_Novo::gravaItemSemEventos() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  // 1. The unit CIAP credit is part of the unit value.
  const double ciap = Numero(item, "VALOR_BASE_CIAP_BEM");
  const double unitario = Numero(item, "VALOR_UNITARIO_ITEM");
  // The comparison is strict and nulls count as 0. A CIAP value of 9.99 against a unit value of
  // 10.00 passes; 10.00 against 10.00 is refused, and so is 0 against 0.
  if (!(ciap < unitario)) {
    MessageDlg("ATENÇÃO! O valor ICMS unitário do CIAP " + Valor8(ciap) +
                   " (Aba Patrimônio) deve ser menor que o valor unitário do item " + Valor8(unitario),
               mtError, {mbOK});
    Abort();
  }
  // 2. to 4. The row's own events stay out; whatever happens they come back and the row is in
  // edit again.
  eventoBefore = item.BeforePost;
  eventoAfter = item.AfterPost;
  // The handlers are held in members, not locals, so this method must not be entered again while
  // it runs: the inner call would store the nulls and the row would be left without its events.
  item.BeforePost = nullptr;
  item.AfterPost = nullptr;
  const auto restaura = [&] {
    item.BeforePost = eventoBefore;
    item.AfterPost = eventoAfter;
    // A post that succeeds leaves the row in browse, and the user is still typing in it, so it
    // goes back to edit. After a failed post the row is still in edit or insert and is left alone.
    if (item.State() == data::dsBrowse) item.Edit();
  };
  try {
    // Called directly because the detached BeforePost will not run. It comes before the post so
    // that what it sets on the row is saved with it.
    detalhe_.BeforePostItemEntrada();
    if (EmEdicao(item)) item.Post();
    item.ApplyUpdates();
    item.CommitUpdates();
  } catch (...) {
    // The events must be back before the error leaves, or later saves of this row would skip them
    // without any sign.
    restaura();
    throw;
  }
  restaura();
}

// Loads the units of the current item. The query is closed first because a new parameter value
// takes effect only when it is opened again; this also makes it the way to refresh after a save.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreSeriePlaca() {
  Q_SeriePlaca.Close();
  Q_SeriePlaca.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_SeriePlaca.Open();
}

// Reloads the location rows for the current item and puts the cursor back at the start, which
// discards the position the user had in the grid.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLocalizacaoBem() {
  Q_Localizacao_Bem.Close();
  Q_Localizacao_Bem.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_Localizacao_Bem.Open();
}

// True only when each level of nested pages shows the cost-object grid. Callers ask this before
// reading the footer, since the sum is available once the grid has been drawn.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ObjetoCustoNaTela() const {
  return tsObjetoCusto->TabVisible && PageControl1->ActivePage() == tsPatrimonio &&
         pcPatrimonio->ActivePage() == tsLocalizacao && pcLocalizacao->ActivePage() == tsObjetoCusto;
}

// Reads the footer sum, remembers it for FechaLocalizacaoBem and warns when it exceeds the
// purchased quantity. With 6 purchased, rows of 3 and 4 add up to 7 and bring the message; 5
// passes here without one. It only warns: the row that caused the excess has already been written.
void TF_Nota_Entrada_Detalhe_Item_Novo::TotalLocalizacaoBem() {
  const Variant rodape = cxGrid1DBTableView1->FooterSummaryValue(cxGrid1DBTableView1QUANTIDADE);
  const double soma = rodape.IsNullOrEmpty() ? 0 : rodape.AsDouble();
  // Set even when the sum is 0. A null qtde_objeto therefore means that the sum was never taken,
  // and FechaLocalizacaoBem then skips its comparison.
  qtde_objeto = Variant(soma);
  if (soma > 0 && soma > Numero(detalhe_.Q_Item_Entrada, "QUANTIDADE_CONVERSAO")) {
    MessageDlg("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ", mtError, {mbOK});
    Foca(cxGrid1DBTableView1);
  }
}

// Settles the split of the units when the item is finished. Returns false only when the user
// declines to go on with a sum that differs from the purchased quantity; the assets are then
// untouched. An item without the cost-object page has nothing to split and returns true at once.
bool TF_Nota_Entrada_Detalhe_Item_Novo::FechaLocalizacaoBem() {
  if (!tsPatrimonio->TabVisible || !tsObjetoCusto->TabVisible) return true;
  data::Query& item = detalhe_.Q_Item_Entrada;
  // 1. The sum the page showed, once the user has seen or changed the location rows.
  const data::Field& compra = item.FieldByName("QUANTIDADE_CONVERSAO");
  const double soma = qtde_objeto.IsNullOrEmpty() ? 0 : qtde_objeto.AsDouble();
  // Here a sum below the purchased quantity also counts, unlike in TotalLocalizacaoBem: with 6
  // purchased, both 5 and 7 ask the question. Answering yes goes on with the split as it stands.
  if (!qtde_objeto.IsNullOrEmpty() && !compra.IsNull() && soma != compra.AsFloat() &&
      MessageDlg("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                 "quantidade Compra do Item da Nota! Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    return false;
  // 2. Each location row's cost object goes to its share of the item's assets, in order.
  AbreLocalizacaoBem();
  Q_Bens.Close();
  Q_Bens.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_Bens.Open();
  Q_Bens.First();
  // Q_Bens is not rewound between location rows, so each row goes on where the last one stopped.
  // With assets 11 to 15 and rows of 2 and 3 units, 11 and 12 get the first cost object and 13 to
  // 15 the second. Assets left over after the last row keep the cost object they had; rows left
  // over after the last asset change nothing.
  for (Q_Localizacao_Bem.First(); !Q_Localizacao_Bem.Eof(); Q_Localizacao_Bem.Next()) {
    const double quantidade = Numero(Q_Localizacao_Bem, "QUANTIDADE");
    // A row of quantity 0 or less takes every asset left.
    for (double dados = 0; !Q_Bens.Eof();) {
      ExecutaSQL("UPDATE korva_fis.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO WHERE ID_BEM = :ID_BEM",
                 {{"CODIGO_OBJETO_CUSTO", Q_Localizacao_Bem.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
                  {"ID_BEM", Q_Bens.FieldByName("ID_BEM").Value()}});
      Q_Bens.Next();
      // The counter rises after the update, so a quantity of 2 stops right after the second asset.
      // The cursor has already moved on by then, which gives the next row its starting point.
      if (++dados == quantidade) break;
    }
  }
  return true;
}

// Saves a new item early, but only while none of its asset fields is filled. One filled field
// among the five is enough to leave the row in insert.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet1Enter(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (item.State() != data::dsInsert) return;
  for (const char* campo : {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
    if (!Vazio(item, campo)) return;
  // From here the item is an edited row: its saves update its asset instead of generating it.
  Grava();
  // The save may leave the row in browse; it is reopened so that the user can go on typing.
  if (item.State() == data::dsBrowse) item.Edit();
}

// Prepares the page that has just come to the front: units are loaded or created, parcels are
// opened or closed for editing, and the cost-object sum is taken. SITUACAO is judged by its first
// letter, so any value starting with F counts as closed.
void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const bool fechada = detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1) == "F";
  if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
    // The item's save is what brings its units into being.
    AbreSeriePlaca();
    // No units and a row in edit or insert means the item has not produced them yet, so it is
    // saved and the units are read again. A row that is only being viewed is not saved, and its
    // grid stays empty.
    if (Q_SeriePlaca.IsEmpty() && EmEdicao(item)) {
      gravaItemSemEventos();
      AbreSeriePlaca();
    }
    DBGridSeriePlaca->ReadOnly = fechada;
  } else if (pcPatrimonio->ActivePage() == tsCiap) {
    // Only a transfer's parcels may be changed, and not on a closed invoice.
    cxGridCiapVALOR->Editing = vOperacaoControlePatrimonial == 'T' && !fechada;
  } else if (ObjetoCustoNaTela()) {
    TotalLocalizacaoBem();
  }
}

// Offers the next free code as soon as the field is entered, so the user can accept it by tabbing
// on. A code already present is kept, and a row that is not being edited gets no proposal.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (item.FieldByName("CODIGO_BEM_INICIAL").IsNull()) {
    const std::string proximo = ProximoCodigoBem();
    if (EmEdicao(item)) item.FieldByName("CODIGO_BEM_INICIAL").SetAsString(proximo);
  }
  codBemNew = item.FieldByName("CODIGO_BEM_INICIAL").AsString();
}

// Checks the code on leaving the field and, for an item already saved, writes it through to the
// units. The check comes first so that a code in use is never saved by this path.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  // 1. and 2. A code of this company's asset made by another item is taken.
  codBemNew = item.FieldByName("CODIGO_BEM_INICIAL").AsString();
  // The item's own key is passed so that assets it generated earlier do not count as a clash when
  // the user merely passes through the field again.
  const Variant tomados = ValorSQL(kSqlCodigoBemExistente,
                                   {{"CODIGO_BEM", Variant(codBemNew)},
                                    {"CODIGO_EMPRESA", Variant(Numero(item, "CODIGO_EMPRESA"))},
                                    {"SEQUENCIAL_ITEM_ENTRADA", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()}});
  if (!tomados.IsNullOrEmpty() && tomados.AsInteger() > 0) {
    MessageDlg("O Código do Bem informado já existe! Por favor verifique", mtInformation, {mbOK});
    Foca(DBEdit34);
    // Abort ends the handler silently after the message, so neither the save below nor the reload
    // of the units takes place with the refused code.
    Abort();
  }
  // 3. The units of a saved item follow its new code at once.
  if (codBemOld != codBemNew && item.State() == data::dsEdit) {
    gravaItemSemEventos();
    AbreSeriePlaca();
  }
}

// Writes the picked code and then calls the exit handler itself, because changing the field from
// code does not by itself copy the asset's data.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click(TObject* /*Sender*/) {
  Foca(DBEditCodigoBem);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaBemAtivo, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("CODIGO_BEM").SetValue(escolhido);
  DBEdit29Exit(DBEditCodigoBem);
}

// Looks the asset up by its code and copies its registration into the item. Q_Bem is shared with
// DBEdit35Exit, so its values are used at once and must not be expected to survive a later lookup.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (item.FieldByName("CODIGO_BEM").IsNull()) return;
  Q_Bem.Close();
  Q_Bem.ParamByName("CODIGO_BEM").SetValue(item.FieldByName("CODIGO_BEM").Value());
  Q_Bem.Open();
  // An unknown code, or a row that is not being edited, leaves the item's fields as they are.
  // Otherwise each target field is overwritten, including values typed earlier.
  if (Q_Bem.IsEmpty() || !EmEdicao(item)) return;
  // The asset that comes back from repair, as registered.
  const std::pair<const char*, const char*> copias[] = {
      {"DESCRICAO", "DESCRICAO_BEM"},
      {"ID_BEM", "ID_BEM"},
      {"COMPLEMENTO", "COMPLEMENTO_BEM"},
      {"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
      {"ID_MARCA_BEM", "ID_MARCA_BEM"},
      {"ID_MODELO_BEM", "ID_MODELO_BEM"},
      {"NUMERO_SERIE", "NUMERO_SERIE_BEM"},
      {"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
      {"VIDA_UTIL", "VIDA_UTIL_BEM"},
      {"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
      {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
      {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
      {"ID_LOCAL", "ID_LOCAL_BEM"},
      {"RESPONSAVEL", "RESPONSAVEL_BEM"},
      {"DESC_CATEGORIA", "DESC_CATEGORIA"},
      {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
      {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
      {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"},
      {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
      {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"},
      {"DESC_LOCAL", "DESC_LOCAL"}};
  for (const auto& [origem, destino] : copias) item.FieldByName(destino).SetValue(Q_Bem.FieldByName(origem).Value());
}

// The search returns the category's id, and the exit handler then fills in description and
// depreciation, so a picked category has the same effect as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click(TObject* /*Sender*/) {
  Foca(DBEdit22);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaCategoria, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("ID_CATEGORIA_BEM").SetValue(escolhido);
  DBEdit22Exit(DBEdit22);
}

// Takes the description and the depreciation rule from the category. CALCULAR_DEPRECIACAO is kept
// in the item row as well, because PreparaAbaPatrimonio reads it from there when the item is shown
// again.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  const auto categoria = ConsultaSQL(kSqlCategoriaBem, {{"ID_CATEGORIA", item.FieldByName("ID_CATEGORIA_BEM").Value()}});
  if (categoria->IsEmpty()) {
    // With an unknown category the old description and rule would mislead, so both are cleared and
    // the depreciation page is hidden.
    item.FieldByName("DESC_CATEGORIA").Clear();
    item.FieldByName("CALCULAR_DEPRECIACAO").Clear();
    tsDepreciacao->TabVisible = false;
    return;
  }
  item.FieldByName("DESC_CATEGORIA").SetValue(categoria->FieldByName("DESCRICAO").Value());
  item.FieldByName("CALCULAR_DEPRECIACAO").SetValue(categoria->FieldByName("CALCULAR_DEPRECIACAO").Value());
  if (Numero(*categoria, "CALCULAR_DEPRECIACAO") != 1) {
    tsDepreciacao->TabVisible = false;
    return;
  }
  tsDepreciacao->TabVisible = true;
  pnlDepreciacao->Visible = true;
  // A category with its own rate sets the rate and the useful life, which are then closed.
  const double taxa = Numero(*categoria, "TAXA_DEPRECIACAO");
  if (taxa != 0) {
    // The life is the time the rate takes to reach 100 percent: a rate of 20 gives 5 and a rate of
    // 10 gives 10. The test for zero above also protects this division. With a zero rate the
    // values already in the item stay and can be edited.
    item.FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(taxa);
    item.FieldByName("VIDA_UTIL_BEM").SetAsFloat(100 / taxa);
  }
  Trava(DBEdit31, taxa != 0);
  Trava(DBEditVidaUtil, taxa != 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick(TObject* /*Sender*/) {
  Foca(DBEdit25);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaMarca, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("CODIGO_MARCA_BEM").SetValue(escolhido);
  DBEdit25Exit(DBEdit25);
}

// Turns the typed brand code into the internal id and the description. An unknown code sets both
// to null, and with a null id DBEdit24Exit does not look up any model, so the brand has to be
// settled before the model.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item) || item.FieldByName("CODIGO_MARCA_BEM").IsNull()) return;
  const auto marca = ConsultaSQL("SELECT ID_MARCA_BEM, DESCRICAO FROM korva_fis.MARCA_BEM WHERE CODIGO_MARCA_BEM = :CODIGO",
                                 {{"CODIGO", item.FieldByName("CODIGO_MARCA_BEM").Value()}});
  item.FieldByName("ID_MARCA_BEM").SetValue(marca->IsEmpty() ? Variant() : marca->FieldByName("ID_MARCA_BEM").Value());
  item.FieldByName("DESC_MARCA_BEM").SetValue(marca->IsEmpty() ? Variant() : marca->FieldByName("DESCRICAO").Value());
}

// The search is limited to the brand resolved in the item, which is why the id is read before the
// window opens.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click(TObject* /*Sender*/) {
  Foca(DBEdit24);
  data::Query& item = detalhe_.Q_Item_Entrada;
  const Variant escolhido = F_PesquisaGlobal2->Open(
      kSqlPesquisaModelo, {{"ID_MARCA_BEM", item.FieldByName("ID_MARCA_BEM").Value()}}, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("CODIGO_MODELO_BEM").SetValue(escolhido);
  DBEdit24Exit(DBEdit24);
}

// A model code is looked up together with its brand, so the same code under two brands is told
// apart. Without a brand id there is nothing to look up against, and the model fields stay as they
// are.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item) || item.FieldByName("CODIGO_MODELO_BEM").IsNull() || item.FieldByName("ID_MARCA_BEM").IsNull())
    return;
  const auto modelo = ConsultaSQL("SELECT ID_MODELO_BEM, DESCRICAO FROM korva_fis.MODELO_BEM "
                                  "WHERE CODIGO_MODELO_BEM = :CODIGO AND ID_MARCA_BEM = :ID_MARCA_BEM",
                                  {{"CODIGO", item.FieldByName("CODIGO_MODELO_BEM").Value()},
                                   {"ID_MARCA_BEM", item.FieldByName("ID_MARCA_BEM").Value()}});
  item.FieldByName("ID_MODELO_BEM").SetValue(modelo->IsEmpty() ? Variant() : modelo->FieldByName("ID_MODELO_BEM").Value());
  item.FieldByName("DESC_MODELO_BEM").SetValue(modelo->IsEmpty() ? Variant() : modelo->FieldByName("DESCRICAO").Value());
}

// Recalculates the useful life from a typed rate: 25 gives 4, and 0 or an empty rate gives 0
// instead of a division by zero. The field is reachable only while the category has no rate of its
// own, see Trava.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  const double taxa = Numero(item, "TAXA_DEPRECIACAO_BEM");
  item.FieldByName("VIDA_UTIL_BEM").SetAsFloat(taxa != 0 ? 100 / taxa : 0);
}

// Serves the single cost object of operation R; for A and T the field is closed and the grid cell
// in tsObjetoCusto offers the same search.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click(TObject* /*Sender*/) {
  Foca(DBEdit23);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaObjetoCusto, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("CODIGO_OBJETO_CUSTO_BEM").SetValue(escolhido);
  DBEdit23Exit(DBEdit23);
}

// The lookup runs for an empty code too, so a description from an earlier code does not stay
// beside a field that was cleared.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  item.FieldByName("DESC_OBJETO_CUSTO")
      .SetValue(ValorSQL(kSqlObjetoCustoAtivo, {{"CODIGO", item.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()}}));
}

// Offers locations that fit the cost objects in play. The statement is put together from fixed
// text, and the values travel as parameters, so each added condition needs its matching entry in
// valores.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click(TObject* /*Sender*/) {
  Foca(DBEdit28);
  data::Query& item = detalhe_.Q_Item_Entrada;
  // The locations of the asset's cost object, or of the cost objects its units go to; and those
  // without cost object.
  std::string sql = "SELECT DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM korva_fis.LOCAL WHERE CODIGO_OBJETO_CUSTO IS NULL";
  TF_PesquisaGlobal2::ValoresPesquisa valores;
  // The Enabled state set by PreparaAbaPatrimonio tells the layouts apart. When the field is
  // closed, the cost objects are read from the saved location rows, so a cost object counts here
  // once its row has been posted in the grid.
  if (DBEdit23->Enabled) {
    sql += " OR CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO_BEM";
    valores.emplace_back("CODIGO_OBJETO_CUSTO_BEM", item.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value());
  } else {
    sql += " OR CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO FROM korva_fis.LOCALIZACAO_BEM LB"
           " WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)";
    valores.emplace_back("SEQUENCIAL_ITEM_ENTRADA", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  }
  const Variant escolhido = F_PesquisaGlobal2->Open(sql, valores, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("ID_LOCAL_BEM").SetValue(escolhido);
  DBEdit28Exit(DBEdit28);
}

// The location is identified by its id, so only the description has to be fetched.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  item.FieldByName("DESC_LOCAL")
      .SetValue(BuscaValor("korva_fis.local", "descricao", "id_local", "", item.FieldByName("ID_LOCAL_BEM").Value()));
}

// Stores the name directly in the item. No exit handler follows, because there is no id or
// description to resolve.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click(TObject* /*Sender*/) {
  Foca(DBEdit33);
  const auto nome = F_PesquisaGlobal2->Open(kSqlPesquisaFuncionario, 2, 2, 1, pgWordSearch);
  if (nome.IsNullOrEmpty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("RESPONSAVEL_BEM").SetValue(nome);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click(TObject* /*Sender*/) {
  Foca(DBEdit35);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaBemAtivo, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("CODIGO_AGREGADO").SetValue(escolhido);
  DBEdit35Exit(DBEdit35);
}

// Resolves the aggregate's code into its id and description through Q_Bem, replacing whatever
// DBEdit29Exit had loaded there.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (!EmEdicao(item)) return;
  // Emptying the code also removes the id, so the item does not keep pointing at an aggregate the
  // user has taken away.
  if (item.FieldByName("CODIGO_AGREGADO").IsNull()) {
    item.FieldByName("DESC_AGREGADO").Clear();
    item.FieldByName("ID_AGREGADO").Clear();
    return;
  }
  Q_Bem.Close();
  Q_Bem.ParamByName("CODIGO_BEM").SetValue(item.FieldByName("CODIGO_AGREGADO").Value());
  Q_Bem.Open();
  if (Q_Bem.IsEmpty()) return;
  item.FieldByName("DESC_AGREGADO").SetValue(Q_Bem.FieldByName("DESCRICAO").Value());
  item.FieldByName("ID_AGREGADO").SetValue(Q_Bem.FieldByName("ID_BEM").Value());
}

// Saves the item before adding a location row, because the new row takes its item key from the
// item, and then reopens the item for typing.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (EmEdicao(item)) {
    Grava();
    if (item.State() == data::dsBrowse) item.Edit();
  }
  // The rows are loaded on first use; an open set is kept so that the user's place in the grid is
  // not lost. Append then triggers the AfterInsert handler that fills both keys.
  if (!Q_Localizacao_Bem.Active()) AbreLocalizacaoBem();
  Foca(cxGrid1DBTableView1);
  Q_Localizacao_Bem.Append();
}

// A pending item is saved before the question is asked, so answering no still leaves the item
// saved.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (EmEdicao(item)) {
    Grava();
    if (item.State() == data::dsBrowse) item.Edit();
  }
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // With no rows loaded there is nothing to delete. A deletion is written at once by the
  // AfterDelete handler, which also takes the sum again.
  if (Q_Localizacao_Bem.Active() && !Q_Localizacao_Bem.IsEmpty()) Q_Localizacao_Bem.Delete();
}

}  // namespace korva::purchasing

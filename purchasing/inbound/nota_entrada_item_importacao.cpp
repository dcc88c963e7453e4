// The item's "Importação" tab: the import declaration with its clearance state, place and date,
// the exporter (a supplier, stored by its entity), the customs values, the intermediary of an
// import on account and order or by order with its transport route, and the additions of the
// declaration, each edited in the addition dialog and written row by row.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_adicao_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

// Windows virtual-key code of F3, shared by the search edits of this tab.
constexpr Word kF3 = 114;

// The exit handlers write to the item only when this holds, so moving through the edits of an item
// that is merely being viewed changes nothing.
bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

// CODIGO_FABRICANTE holds an entity, and several suppliers may share one. Grouping the suppliers
// by entity keeps one row per addition: an entity with suppliers 10 and 25 shows once, with code
// 10. The two MINs are taken separately, so name and code may come from different suppliers. The
// left join keeps an addition whose entity has no supplier.
constexpr const char* kSqlAdicao = R"(/*PRG #1757*/
SELECT A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO, A.CODIGO_FABRICANTE, A.DESCONTO,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE, F.CODIGO_FORNECEDOR
  FROM korva_mat.ITEM_ENTRADA_ADICAO A
       LEFT JOIN (SELECT ID_ENTIDADE, MIN(RAZAO_SOCIAL) RAZAO_SOCIAL, MIN(CODIGO_FORNECEDOR) CODIGO_FORNECEDOR
                    FROM korva_mat.FORNECEDOR GROUP BY ID_ENTIDADE) F ON F.ID_ENTIDADE = A.CODIGO_FABRICANTE
 WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY A.ID_ITEM_ENTRADA_ADICAO)";

// The manufacturer's name and supplier code come from the join in kSqlAdicao and are not columns
// of the addition, so neither the insert nor the update writes them.
constexpr const char* kSqlInsereAdicao = R"(INSERT INTO korva_mat.ITEM_ENTRADA_ADICAO
  (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO)
VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO))";

// The OLD_ parameter carries the key as it was read, so the row is still found if the key itself
// is among the changed values.
constexpr const char* kSqlAlteraAdicao = R"(UPDATE korva_mat.ITEM_ENTRADA_ADICAO
   SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO,
       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,
       NUMERO_ADICAO = :NUMERO_ADICAO,
       CODIGO_FABRICANTE = :CODIGO_FABRICANTE,
       DESCONTO = :DESCONTO
 WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO)";

constexpr const char* kSqlExcluiAdicao =
    "DELETE FROM korva_mat.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO";

// Leaves out 'EX' just as DBEdit66Exit does; a state offered here but refused there would be
// chosen and end up without a name.
constexpr const char* kSqlPesquisaUF = R"(SELECT UF "UF", DESCRICAO "Descrição"
  FROM korva_mat.ESTADO
 WHERE UF <> 'EX'
 ORDER BY UF)";

// Lists active suppliers only, the same condition DBEdtExportadorExit checks. If the two drift
// apart, a supplier picked from the list would be emptied again at once.
constexpr const char* kSqlPesquisaExportador = R"(/*PRG #1754*/
SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social", CGC "CGC", NOME_FANTASIA "Fantasia"
  FROM korva_mat.FORNECEDOR
 WHERE SITUACAO = 'A'
 ORDER BY RAZAO_SOCIAL)";

// The first column is the entity itself, which is what the item stores for the intermediary, so no
// translation from a supplier code is needed as it is for the exporter.
constexpr const char* kSqlPesquisaIntermediador = R"(SELECT ID_ENTIDADE "Código", NOME "Nome"
  FROM korva_ven.ENTIDADE
 ORDER BY NOME)";

}  // namespace

// Adds controls to tabs that must already exist, and wires others it does not create, among them
// DBEdit66, DBEdtExportador, DBIntermediador, b_Intermediador and rgTipoIntermediador. All of
// these are dereferenced here, so they have to be built before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirImportacao() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  const auto campo = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  // A name shown beside a code. The user can't type in it or tab to it; the exit handler of the
  // code's edit fills it.
  const auto nome = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = campo(name, parent, field);
    edit->ReadOnly = true;
    edit->TabStop = false;
    return edit;
  };
  // A search button; F3 in its edit clicks it while it is enabled.
  const auto pesquisa = [&](const char* name, TWinControl* parent, TDBEdit* edit,
                            void (TF_Nota_Entrada_Detalhe_Item_Novo::*clique)(TObject*),
                            void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)(TObject*)) {
    TSpeedButton* botao = Add<TSpeedButton>(name, parent);
    // The event handlers outlive this method, so they copy the method pointers and the button
    // pointer instead of referring to locals.
    botao->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == kF3 && botao->Enabled) botao->Click();
    };
    edit->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
    return botao;
  };
  NUMERO_ACDRAW = campo("NUMERO_ACDRAW", tsDeclaracaoImportacao, "NUMERO_ACDRAW");
  DBEdit66->CharCase = ecUpperCase;
  B_UF_Desembaracao = pesquisa("B_UF_Desembaracao", tsDeclaracaoImportacao, DBEdit66,
                               &TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick,
                               &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit);
  UF_DESEMBARACO_DESCRICAO = nome("UF_DESEMBARACO_DESCRICAO", tsDeclaracaoImportacao, "UF_DESEMBARACO_DESCRICAO");
  B_exportador = pesquisa("B_exportador", tsDeclaracaoImportacao, DBEdtExportador,
                          &TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick,
                          &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit);
  DBTxtEsportador = nome("DBTxtEsportador", tsDeclaracaoImportacao, "RAZAO_FORNECEDOR_EXPORTADOR");
  VALOR_IMPOSTO_IMPORTACAO = campo("VALOR_IMPOSTO_IMPORTACAO", tsValoresImportacao, "VALOR_IMPOSTO_IMPORTACAO");

  rgViaTransporteIntermediador = Add<TDBRadioGroup>("rgViaTransporteIntermediador", tsIntermediador);
  rgViaTransporteIntermediador->Caption = "Via Transporte Intermediador";
  rgViaTransporteIntermediador->Columns = 2;
  rgViaTransporteIntermediador->Items.SetText(
      "Marítima\nFluvial\nLacustre\nAérea\nPostar\nFerroviária\nRodoviária\nConduto / Rede Transmissão\nMeios "
      "Próprios\nEntrada / Saída Ficta\nCourier\nEm mãos\nPor reboque");
  // Values run parallel to the captions above, position by position: the fourth caption, "Aérea",
  // has ItemIndex 3 and stores 4. A caption added or moved needs the same change here, and the
  // handlers that test ItemIndex 0 rely on "Marítima" staying first.
  rgViaTransporteIntermediador->Values.SetText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13");
  rgViaTransporteIntermediador->SetDataSource(item);
  rgViaTransporteIntermediador->SetDataField("TPVIA_TRANSPORTE_INTERMEDIARIO");
  rgViaTransporteIntermediador->OnClick = [this](TObject* s) { rgViaTransporteIntermediadorClick(s); };
  lblValorAdicionalRenovacao = Add<TLabel>("lblValorAdicionalRenovacao", tsIntermediador);
  lblValorAdicionalRenovacao->Caption = "Valor Adicional Renovação M. Mercante";
  DBEValorAdicionalRenovacao = campo("DBEValorAdicionalRenovacao", tsIntermediador, "IMPORT_VALOR_ADICIONAL_RENOV");
  rgTipoIntermediador->Caption = "Tipo Intermediador";
  rgTipoIntermediador->OnClick = [this](TObject* s) { rgTipoIntermediadorClick(s); };
  b_Intermediador->OnClick = [this](TObject* s) { b_IntermediadorClick(s); };
  DBIntermediador->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBIntermediadorKeyDown(s, k, sh); };
  DBIntermediador->OnExit = [this](TObject* s) { DBIntermediadorExit(s); };
  DBTxtIntermediador = nome("DBTxtIntermediador", tsIntermediador, "NOME_INTERMEDIADOR");
  // Hidden at first; MostraIntermediador shows it together with the edit and its button.
  DBTxtIntermediador->Visible = false;
  // This and the next assignment take the place of the key handlers that pesquisa gave these two
  // edits, so a change to their F3 behaviour belongs in the named methods.
  DBEdtExportador->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdtExportadorKeyDown(s, k, sh); };
  DBEdit66->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit66KeyDown(s, k, sh); };

  // The additions of the declaration, written row by row by the addition dialog.
  Q_Adicao.Name = "Q_Adicao";
  Q_Adicao.SQL.SetText(kSqlAdicao);
  // With cached updates a posted row stays in the dataset until the updates are applied; the
  // update object then supplies the statement for each inserted, changed or deleted row. It is
  // needed because the query joins a grouped subselect.
  Q_Adicao.SetCachedUpdates(true);
  Upd_Adiciao.Name = "Upd_Adiciao";
  Upd_Adiciao.InsertSQL.SetText(kSqlInsereAdicao);
  Upd_Adiciao.ModifySQL.SetText(kSqlAlteraAdicao);
  Upd_Adiciao.DeleteSQL.SetText(kSqlExcluiAdicao);
  Q_Adicao.SetUpdateObject(&Upd_Adiciao);
  Q_Adicao.AfterOpen = [this](data::DataSet& d) { Q_AdicaoAfterOpen(d); };
  Q_Adicao.AfterInsert = [this](data::DataSet& d) { Q_AdicaoAfterInsert(d); };
  Q_Adicao.BeforePost = [this](data::DataSet& d) { Q_AdicaoBeforePost(d); };
  DS_Adicao.SetDataSet(&Q_Adicao);
  tsAdicao = Add<TTabSheet>("tsAdicao", pgcImportacao);
  tsAdicao->Caption = "Adição";
  cxGrid2DBTableView1 = Add<TGridView>("cxGrid2DBTableView1", tsAdicao);
  cxGrid2DBTableView1->SetDataSource(&DS_Adicao);
  // Rows are changed through the dialog only, so the grid and each of its columns are read-only
  // and a double click opens the dialog.
  cxGrid2DBTableView1->Editable = false;
  for (auto [campoAdicao, titulo] : {std::pair{"NUMERO_ADICAO", "Número Adição"},
                                     std::pair{"CODIGO_FORNECEDOR", "Código Fabricante"},
                                     std::pair{"DESCONTO", "Desconto"}}) {
    TGridColumn* coluna = Add<TGridColumn>(std::string("cxGrid2DBTableView1") + campoAdicao, cxGrid2DBTableView1);
    coluna->FieldName = campoAdicao;
    coluna->Caption = titulo;
    coluna->Editing = false;
  }
  cxGrid2DBTableView1->OnDblClick = [this](TObject* s) { cxGrid2DBTableView1DblClick(s); };
  SpeedButton12 = Add<TSpeedButton>("SpeedButton12", tsAdicao);
  SpeedButton12->Caption = "Adiciona";
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  SpeedButton13 = Add<TSpeedButton>("SpeedButton13", tsAdicao);
  SpeedButton13->Caption = "Modifica";
  SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
  SpeedButton14 = Add<TSpeedButton>("SpeedButton14", tsAdicao);
  SpeedButton14->Caption = "Exclui   ";
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
  PopupMenu6 = Add<TPopupMenu>("PopupMenu6");
  // Inside this lambda, item is the new menu entry and hides the data source of the same name
  // above.
  const auto menu = [&](const char* name, const char* caption, const char* atalho, void (TF_Nota_Entrada_Detalhe_Item_Novo::*clique)(TObject*)) {
    TMenuItem* item = Add<TMenuItem>(name, PopupMenu6);
    item->Caption = caption;
    item->ShortCut = TextToShortCut(atalho);
    item->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    return item;
  };
  Adiciona4 = menu("Adiciona4", "Adiciona", "Ins", &TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona4Click);
  Modifica4 = menu("Modifica4", "Modifica", "Enter", &TF_Nota_Entrada_Detalhe_Item_Novo::Modifica4Click);
  Exclui4 = menu("Exclui4", "Exclui", "Ctrl+Del", &TF_Nota_Entrada_Detalhe_Item_Novo::Exclui4Click);
  cxGrid2DBTableView1->PopupMenu = PopupMenu6;

  // The addition dialog lives as long as the form.
  F_NotaEntradaDetalheItemAdicao_Novo = CreateForm<TF_NotaEntradaDetalheItemAdicao_Novo>(DS_Adicao);
}

// The search result is written to the field, not typed, so the exit handler is called directly to
// bring in the state's name. Cancelling the search leaves the item untouched.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick(TObject* /*Sender*/) {
  if (DBEdit66->CanFocus()) DBEdit66->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaUF, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  // An item that is only being viewed is put into edit mode first; otherwise DBEdit66Exit would
  // return before filling the name.
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("UF_DESEMBARACO").SetValue(escolhido);
  DBEdit66Exit(DBEdit66);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && B_UF_Desembaracao->Enabled) B_UF_Desembaracao->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  const data::Field& uf = item.FieldByName("UF_DESEMBARACO");
  // "EX" and a state not registered leave the name empty; the item's save refuses "EX".
  item.FieldByName("UF_DESEMBARACO_DESCRICAO")
      .SetValue(uf.IsNull() ? Variant() : BuscaValor("korva_mat.ESTADO", "DESCRICAO", "UF", "UF <> 'EX'", uf.Value()));
}

// Works like the state search, but the item keeps two keys for the exporter: the supplier code
// written here and the entity that DBEdtExportadorExit finds from it.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick(TObject* /*Sender*/) {
  if (DBEdtExportador->CanFocus()) DBEdtExportador->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaExportador, 1, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR_EXPORTADOR").SetValue(escolhido);
  DBEdtExportadorExit(DBEdtExportador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && B_exportador->Enabled) B_exportador->Click();
}

// Looks the supplier up by the edit's text, not by the field, and copies its name and entity to
// the item. When nothing is found, those two are cleared while the typed code stays as it is.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  // Only an active supplier exports; another code empties the exporter without a message.
  const auto fornecedor = BuscaRegistro("korva_mat.FORNECEDOR", "CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE",
                                        "CODIGO_FORNECEDOR", "SITUACAO = 'A'", Variant(DBEdtExportador->Text()));
  // The empty text is tested as well as the lookup, so a blank edit clears the exporter whatever
  // the lookup returned.
  if (fornecedor == nullptr || DBEdtExportador->Text().empty()) {
    item.FieldByName("RAZAO_FORNECEDOR_EXPORTADOR").Clear();
    item.FieldByName("ID_ENTIDADE_EXPORTADOR").Clear();
    return;
  }
  item.FieldByName("RAZAO_FORNECEDOR_EXPORTADOR").SetAsString(fornecedor->ParamByName("RAZAO_SOCIAL").AsString());
  item.FieldByName("ID_ENTIDADE_EXPORTADOR").SetAsString(fornecedor->ParamByName("ID_ENTIDADE").AsString());
}

// Same sequence as the other searches: focus, search, edit mode, field, exit handler. The entity's
// name comes from the last step.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick(TObject* /*Sender*/) {
  if (DBIntermediador->CanFocus()) DBIntermediador->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaIntermediador, 1, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER").SetValue(escolhido);
  DBIntermediadorExit(DBIntermediador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && b_Intermediador->Enabled) b_Intermediador->Click();
}

// An empty edit skips the lookup and is treated like an unknown entity. Unlike the exporter, the
// stored key is the typed code itself, so an unknown one is cleared together with the name.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  const auto entidade = DBIntermediador->Text().empty()
                            ? nullptr
                            : BuscaRegistro("korva_ven.ENTIDADE", "ID_ENTIDADE, NOME", "ID_ENTIDADE", "",
                                            Variant(DBIntermediador->Text()));
  if (entidade == nullptr) {
    item.FieldByName("NOME_INTERMEDIADOR").Clear();
    item.FieldByName("IMPORT_ID_ENTIDADE_INTER").Clear();
    return;
  }
  item.FieldByName("NOME_INTERMEDIADOR").SetAsString(entidade->ParamByName("NOME").AsString());
  // The key is written back as the table holds it, not as it was typed.
  item.FieldByName("IMPORT_ID_ENTIDADE_INTER").SetAsString(entidade->ParamByName("ID_ENTIDADE").AsString());
}

// The second and third options involve an intermediary; the first, or no choice at all, hides the
// edit, its label, the button and the name.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraIntermediador() {
  const bool terceiro = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
  for (TControl* controle :
       std::initializer_list<TControl*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
    controle->Visible = terceiro;
}

// Visibility follows the choice in every state of the item, but fields are cleared only while it
// is being edited, so merely viewing an item can't lose its intermediary.
void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TObject* /*Sender*/) {
  MostraIntermediador();
  if (rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2) return;
  // Without an intermediary none is kept.
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  MainTable->FieldByName("NOME_INTERMEDIADOR").Clear();
  MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER").Clear();
}

// Index 0 is "Marítima". With any other route, or none chosen, the additional amount and its label
// are hidden.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraAdicionalRenovacao() {
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  lblValorAdicionalRenovacao->Visible = maritima;
  DBEValorAdicionalRenovacao->Visible = maritima;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TObject* /*Sender*/) {
  // The display is settled before the item's state is looked at, so it is right for a viewed item
  // as well.
  MostraAdicionalRenovacao();
  // The renewal freight of the merchant navy is owed on the maritime route only.
  if (rgViaTransporteIntermediador->ItemIndex() != 0 && MainTable != nullptr && EmEdicao(*MainTable))
    MainTable->FieldByName("IMPORT_VALOR_ADICIONAL_RENOV").SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click(TObject* /*Sender*/) {
  // The addition refers to a stored item.
  if (MainTable != nullptr && EmEdicao(*MainTable)) {
    // Saving comes first so that the addition has a stored item to point to. An exception from
    // Grava leaves this handler before the dialog opens.
    Grava();
    // The save may end the editing; it is resumed so that the user can go on changing the item
    // after the addition.
    if (!EmEdicao(*MainTable)) MainTable->Edit();
  }
  if (SpeedButton12->Enabled) F_NotaEntradaDetalheItemAdicao_Novo->NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click(TObject* /*Sender*/) {
  if (!SpeedButton13->Enabled) return;
  F_NotaEntradaDetalheItemAdicao_Novo->AlteraRegistro(Q_Adicao);
}

// Besides a disabled button, an empty list stops here, since there is no current row to delete.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click(TObject* /*Sender*/) {
  if (!SpeedButton14->Enabled || Q_Adicao.IsEmpty()) return;
  F_NotaEntradaDetalheItemAdicao_Novo->ExcluiRegistro(Q_Adicao, true, 0);
}

// The menu entries and the grid's double click go through the button handlers, so a disabled
// button blocks its shortcut as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona4Click(TObject* Sender) { SpeedButton12Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Modifica4Click(TObject* Sender) { SpeedButton13Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui4Click(TObject* Sender) { SpeedButton14Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid2DBTableView1DblClick(TObject* Sender) { SpeedButton13Click(Sender); }

// Loads the additions of the current item. The query is closed first because a new parameter value
// takes effect only when it opens again; without this call after a change of item, the list would
// still show the previous item's additions.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreAdicoes() {
  Q_Adicao.Close();
  Q_Adicao.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_Adicao.Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterOpen(data::DataSet& DataSet) {
  // Set after each opening and for display only: the discount shows two decimals while the stored
  // value stays unrounded.
  DataSet.FieldByName("DESCONTO").DisplayFormat = "###,###,##0.00";
}

// A new row gets its own key from the sequence and its link to the item before the user types
// anything. Neither is entered by hand, and kSqlInsereAdicao writes both.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_ENTRADA_ADICAO").SetAsFloat(ProximoValorSequencia("KORVA_MAT.SQ_ITEM_ENTRADA_ADICAO"));
  DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
}

// Refuses to post an addition without a number or a manufacturer. The number is tested first and
// only one message is shown, so with both missing the manufacturer is reported at the next
// attempt.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoBeforePost(data::DataSet& DataSet) {
  const char* mensagem = nullptr;
  if (DataSet.FieldByName("NUMERO_ADICAO").AsString().empty())
    mensagem = "O campo número adição deve ser informado!";
  else if (DataSet.FieldByName("CODIGO_FABRICANTE").IsNull())
    mensagem = "Código do Fabricante inválido ou não informado!";
  if (mensagem == nullptr) return;
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (F_NotaEntradaDetalheItemAdicao_Novo->CanFocus()) F_NotaEntradaDetalheItemAdicao_Novo->SetFocus();
  // The exception stops the post and keeps the row in editing. EAbort is the silent one, so the
  // user sees only the message already given.
  throw EAbort();
}

}  // namespace korva::purchasing

// The animal purchase orders ("Ordem Compra Animais") and the fuel orders of CT-e trips ("Ordem
// Abastecimento") an inbound invoice is linked to: searched, linked and unlinked at once.
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/nota_entrada_ordens_queries.h"

namespace korva::purchasing {

namespace {

// Pairs a field with its heading, so that a grid's columns can be written as one list.
struct Coluna {
  const char* campo;
  const char* titulo;
};

// Builds a read-only grid whose columns follow the order of the list. The column names start with
// the grid's name, as in view_OrdCompAnimaisPECUARISTA, so two grids can show the same field
// without a name clash.
TGridView* Grade(TF_Nota_Entrada_Detalhe_Novo& form, TWinControl* parent, const std::string& name,
                 data::DataSource* source, std::initializer_list<Coluna> colunas) {
  TGridView* grid = form.Add<TGridView>(name, parent);
  grid->SetDataSource(source);
  grid->Editable = false;
  for (const Coluna& coluna : colunas) {
    TGridColumn* column = form.Add<TGridColumn>(name + coluna.campo, grid);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
  return grid;
}

// Both the shortcut and the button may be null. Without a button the item gets no action, as with
// ModificaOcAnimais1.
TMenuItem* Item(TF_Nota_Entrada_Detalhe_Novo& form, const std::string& name, TPopupMenu* menu,
                const std::string& caption, const char* atalho, TSpeedButton* botao) {
  TMenuItem* item = AddMenuItem(form, name, menu, caption);
  if (atalho != nullptr) item->ShortCut = TextToShortCut(atalho);
  // The button's pointer is copied into the handler because the parameter is gone when this
  // function returns. The button must therefore exist before the call and live as long as the menu
  // item.
  if (botao != nullptr) item->OnClick = [botao](TObject*) { botao->Click(); };
  return item;
}

}  // namespace

// Runs at the end of construirOrdens and builds two lists that store their links differently.
// Animal orders go through a dataset with cached updates, while fuel orders are linked by direct
// statements and then read again.
void TF_Nota_Entrada_Detalhe_Novo::construirOrdensAnimaisAbastecimento() {
  // Animal purchase orders.
  qryOrdCompAnimais.Name = "qryOrdCompAnimais";
  qryOrdCompAnimais.SQL.SetText(kSqlOrdemCompraAnimais);
  qryOrdCompAnimais.SetCachedUpdates(true);
  updOrdCompAnimais.Name = "updOrdCompAnimais";
  // Only insert and delete statements are given, since an animal link is added or removed but not
  // edited. There is no AfterPost or AfterDelete handler either, so the click handlers must apply
  // the changes themselves.
  updOrdCompAnimais.InsertSQL.SetText(kSqlInsereOrdemCompraAnimais);
  updOrdCompAnimais.DeleteSQL.SetText(kSqlExcluiOrdemCompraAnimais);
  qryOrdCompAnimais.SetUpdateObject(&updOrdCompAnimais);
  qryOrdCompAnimais.AfterOpen = [this](data::DataSet& d) { qryOrdCompAnimaisAfterOpen(d); };
  qryOrdCompAnimais.AfterInsert = [this](data::DataSet& d) { qryOrdCompAnimaisAfterInsert(d); };
  dsOrdCompAnimais.SetDataSet(&qryOrdCompAnimais);
  view_OrdCompAnimais = Grade(*this, gbOrdemAnimais, "view_OrdCompAnimais", &dsOrdCompAnimais,
                              {{"ID_ORDEM_COMPRA_GADO", "Núumero"},
                               {"PECUARISTA", "Pecuarista"},
                               {"PROPRIEDADE", "Propriedade"},
                               {"VALOR_TOTAL", "Valor Total"}});
  btnAdicionaOc->OnClick = [this](TObject* s) { btnAdicionaOcClick(s); };
  btnExcluiOc->OnClick = [this](TObject* s) { btnExcluiOcClick(s); };
  PopupOcAnimais = Add<TPopupMenu>("PopupOcAnimais");
  AdicionaOcAnimais1 = Item(*this, "AdicionaOcAnimais1", PopupOcAnimais, "Adiciona", "Ins", btnAdicionaOc);
  ModificaOcAnimais1 = Item(*this, "ModificaOcAnimais1", PopupOcAnimais, "Modifica", nullptr, nullptr);
  // Kept hidden, in line with the update object, which has no statement for changing a row.
  ModificaOcAnimais1->Visible = false;
  ExcluiOcAnimais1 = Item(*this, "ExcluiOcAnimais1", PopupOcAnimais, "Exclui", "Ctrl+Del", btnExcluiOc);
  view_OrdCompAnimais->PopupMenu = PopupOcAnimais;

  // Fuel orders.
  Q_OrdemAbastecimento.Name = "Q_OrdemAbastecimento";
  // This query has no update object and serves for display only. The link is changed with
  // ExecutaSQL, and the list shows the result only after it is reopened.
  Q_OrdemAbastecimento.SQL.SetText(kSqlOrdemAbastecimento);
  Q_OrdemAbastecimento.AfterOpen = [this](data::DataSet& d) { Q_OrdemAbastecimentoAfterOpen(d); };
  DS_OrdemAbastecimento.SetDataSet(&Q_OrdemAbastecimento);
  view_OrdemAbastecimento = Grade(*this, gbOrdemAbastecimento, "view_OrdemAbastecimento", &DS_OrdemAbastecimento,
                                  {{"CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento"},
                                   {"ID_CTE_VIAGEM", "Viagem"},
                                   {"DATA_EMISSAO", "Data Emissão"}});
  // These two buttons are created here, ahead of the menu, because Item copies their pointers when
  // it is called. Created later, they would leave the menu items without an action.
  btnAdicionaOrdemAbastecimento = Add<TSpeedButton>("btnAdicionaOrdemAbastecimento", gbOrdemAbastecimento);
  btnAdicionaOrdemAbastecimento->Caption = "Adiciona";
  btnAdicionaOrdemAbastecimento->OnClick = [this](TObject* s) { btnAdicionaOrdemAbastecimentoClick(s); };
  btnExcluiOrdemAbastecimento = Add<TSpeedButton>("btnExcluiOrdemAbastecimento", gbOrdemAbastecimento);
  btnExcluiOrdemAbastecimento->Caption = "Exclui";
  btnExcluiOrdemAbastecimento->OnClick = [this](TObject* s) { btnExcluiOrdemAbastecimentoClick(s); };
  PopupOrdemAbastecimento = Add<TPopupMenu>("PopupOrdemAbastecimento");
  AdicionaOrdemAbastecimento1 = Item(*this, "AdicionaOrdemAbastecimento1", PopupOrdemAbastecimento, "Adiciona", "Ins",
                                     btnAdicionaOrdemAbastecimento);
  ExcluiOrdemAbastecimento1 = Item(*this, "ExcluiOrdemAbastecimento1", PopupOrdemAbastecimento, "Exclui", "Ctrl+Del",
                                   btnExcluiOrdemAbastecimento);
  view_OrdemAbastecimento->PopupMenu = PopupOrdemAbastecimento;
}

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterInsert(data::DataSet& DataSet) {
  // The key is drawn from the sequence as soon as the row is inserted, before it is posted. A row
  // given up afterwards leaves a gap in the numbers.
  DataSet.FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")
      .SetAsFloat(ProximoValorSequencia("korva_mat.SQ_NOTA_ENTRADA_ORD_COMP_GADO"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
}

// Saves the whole invoice, lets the user search for an animal order, then stores the link and
// reloads the list.
void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TObject* /*Sender*/) {
  if (!btnAdicionaOc->Enabled) return;
  data::Query& nota = *MainTable;
  // Only a header that is merely displayed needs to be switched to editing. One being inserted or
  // edited is left as it is.
  if (nota.State() == data::dsBrowse) nota.Edit();
  // The header check that asks for an animal order must not stop the save that precedes the first.
  valida_ordem_compra_animais = false;
  // The flag belongs to the form and is restored on both ways out. If a failed save left it false,
  // later saves would skip the check for an animal order. The exception is passed on, so the
  // search does not open after a failed save.
  try {
    Grava();
  } catch (...) {
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  // Repeated because the save may have put the header back into browse state.
  if (nota.State() == data::dsBrowse) nota.Edit();
  if (view_OrdCompAnimais->CanFocus()) view_OrdCompAnimais->SetFocus();
  const Variant ordem = F_PesquisaGlobal5->Open(kSqlPesquisaOrdemCompraAnimais, 1, 1, 1, pgWordSearch, "",
                                                {{"NOTA", Variant(SequencialNota())}});
  // A search closed without a choice gives an empty value. No link is made then, but the list is
  // still reloaded below.
  if (!ordem.IsNullOrEmpty()) {
    // Insert fires the AfterInsert handler, which sets the key and the invoice's number, so only
    // the chosen order remains to be filled in.
    qryOrdCompAnimais.Insert();
    qryOrdCompAnimais.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    qryOrdCompAnimais.Post();
    // The link is stored with the invoice at once.
    qryOrdCompAnimais.ApplyUpdates();
    qryOrdCompAnimais.CommitUpdates();
  }
  // The new row holds nothing but its three numbers. Reopening the list brings in the rancher, the
  // property and the total that the grid shows.
  AbreLista(qryOrdCompAnimais);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TObject* /*Sender*/) {
  if (!btnExcluiOc->Enabled || !qryOrdCompAnimais.Active() || qryOrdCompAnimais.IsEmpty()) return;
  // Asked here because this deletion uses no dialog form, unlike that of the ordinary purchase
  // orders.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  qryOrdCompAnimais.Delete();
  // Without this call the row would vanish from the grid but stay in the database, since the
  // delete is only cached until then.
  qryOrdCompAnimais.ApplyUpdates();
  qryOrdCompAnimais.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_OrdemAbastecimentoAfterOpen(data::DataSet& DataSet) {
  // Pads the code to five digits, so 42 shows as 00042, while longer codes appear in full.
  DataSet.FieldByName("CODIGO_ORDEM_ABASTECIMENTO").DisplayFormat = "#00000";
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TObject* /*Sender*/) {
  if (!btnAdicionaOrdemAbastecimento->Enabled) return;
  if (view_OrdemAbastecimento->CanFocus()) view_OrdemAbastecimento->SetFocus();
  // The header is saved first, so a supplier just changed on screen is settled before the search
  // below filters by it and before an order is tied to this invoice.
  GravaCabecalho();
  const Variant ordem =
      F_PesquisaGlobal5->Open(kSqlPesquisaOrdemAbastecimento, 1, 1, 1, pgWordSearch, "",
                              {{"FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR").Value()}});
  // Leaving the search without a choice ends here. Nothing has been linked, so the list needs no
  // reload.
  if (ordem.IsNullOrEmpty()) return;
  // Takes effect directly in the database and bypasses Q_OrdemAbastecimento, so the list must be
  // reopened to show the new order.
  ExecutaSQL(kSqlVinculaOrdemAbastecimento, {{"NOTA", Variant(SequencialNota())}, {"CODIGO", ordem}});
  AbreLista(Q_OrdemAbastecimento);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TObject* /*Sender*/) {
  if (!btnExcluiOrdemAbastecimento->Enabled || !Q_OrdemAbastecimento.Active() || Q_OrdemAbastecimento.IsEmpty())
    return;
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation, mbYesNo) != mrYes) return;
  // The link is found by the ID_CTE_VIAGEM_ABASTECIMENTO of the selected row, a field the grid
  // does not show, and not by the order code the user sees. It has to be read before the list is
  // reopened, which may change the current row.
  ExecutaSQL(kSqlDesvinculaOrdemAbastecimento,
             {{"ID", Q_OrdemAbastecimento.FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO").Value()}});
  AbreLista(Q_OrdemAbastecimento);
}

}  // namespace korva::purchasing

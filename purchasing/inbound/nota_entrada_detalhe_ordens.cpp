// The purchase orders an inbound invoice delivers: the "Ordem Compra" list with its order dialog,
// the checks before a link is written, and the purchase-order history of an invoice's item (the
// "Histórico OC" button shown for an item whose material a delivered purchase order holds, and
// the invoices that delivered that order item).
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_oc_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_ordem_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_ordens_queries.h"

namespace korva::purchasing {

namespace {

// Lists the order lines behind one invoice item: the lines of the orders linked to the invoice
// that carry the given material. QUANTIDADE_SALDO counts a null quantity as 0, so 100 ordered with
// 30 received gives 70, and 100 with nothing recorded as received gives 100. The left join keeps
// an order line whose code has no row in MATERIAL, only without its name.
constexpr const char* kSqlItensOrdemCompra = R"(SELECT C.ANO_ORDEM_COMPRA, C.NUMERO_ORDEM_COMPRA, C.ID_ITEM_COMPRA,
       C.CODIGO_MATERIAL, M.NOME DESCR_MATERIAL, C.QUANTIDADE, C.QUANTIDADE_RECEBIDA, C.CODIGO_UNIDADE_MEDIDA,
       C.VALOR_UNITARIO, C.FRETE, NVL(C.VALOR_ICMS_ST, 0) + NVL(C.VALOR_IPI, 0) VALOR_IMPOSTOS, C.DESCONTO_VALOR,
       C.ACRESCIMO_VALOR, C.VALOR_TOTAL, C.ANO_ORDEM_COMPRA || '/' || C.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,
       NVL(C.QUANTIDADE, 0) - NVL(C.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,
       C.CODIGO_MATERIAL || ' - ' || M.NOME CODIGO_DESCRICAO_MATERIAL
  FROM korva_mat.ITEM_COMPRA C
       INNER JOIN korva_mat.ORDEM_COMPRA_ENTREGUE E ON E.ANO_ORDEM_COMPRA = C.ANO_ORDEM_COMPRA
                                                  AND E.NUMERO_ORDEM_COMPRA = C.NUMERO_ORDEM_COMPRA
       LEFT JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY C.ANO_ORDEM_COMPRA, C.NUMERO_ORDEM_COMPRA, C.ID_ITEM_COMPRA)";

// Uses the same join and the same two conditions as kSqlItensOrdemCompra, so the history button
// shows exactly when that query would return a line. The material table can be left out here
// because a left join removes no rows. A condition changed in one query has to be changed in the
// other, or the button would open nothing or stay hidden.
constexpr const char* kSqlMaterialNasOrdens = R"(SELECT COUNT(*)
  FROM korva_mat.ITEM_COMPRA C
       INNER JOIN korva_mat.ORDEM_COMPRA_ENTREGUE E ON E.ANO_ORDEM_COMPRA = C.ANO_ORDEM_COMPRA
                                                  AND E.NUMERO_ORDEM_COMPRA = C.NUMERO_ORDEM_COMPRA
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND C.CODIGO_MATERIAL = :MATERIAL)";

// Shared by the test before the dialog opens and the test before a link is posted, so both
// refusals read the same.
constexpr const char* kMensagemVariasOrdens =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
    "para a mesma nota fiscal. Por favor verifique.";

// Covers a record being inserted as well as one being changed, since both can take new values.
bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

// With the company's parameter at 0 an invoice delivers one purchase order only.
bool UmaOrdemPorNota(const TF_Nota_Entrada_Novo& lista) {
  // A parameter query that is not open counts as the stricter setting, and the field is read only
  // once the query is known to be open.
  const data::Query& parametro = lista.Q_NotaEntradaParametro;
  return !parametro.Active() || parametro.FieldByName("PERMITE_VARIAS_ORDENS_COMPRA").AsInteger() == 0;
}

}  // namespace

// Connects the order list, its buttons, its menu and the history query. GroupBox1 and the two
// order buttons must exist before this runs, because they are used here and not created. itemForm_
// is touched only when the item list scrolls.
void TF_Nota_Entrada_Detalhe_Novo::construirOrdens() {
  // Purchase orders.
  Q_Ordem_Compra_Entregue.Name = "Q_Ordem_Compra_Entregue";
  Q_Ordem_Compra_Entregue.SQL.SetText(kSqlOrdemCompraEntregue);
  // With cached updates a posted or deleted row stays in memory until ApplyUpdates runs the
  // matching statement of Upd_Ordem_Compra_Entregue. The AfterPost and AfterDelete handlers make
  // that call, so without them no link would reach the database.
  Q_Ordem_Compra_Entregue.SetCachedUpdates(true);
  Upd_Ordem_Compra_Entregue.Name = "Upd_Ordem_Compra_Entregue";
  Upd_Ordem_Compra_Entregue.InsertSQL.SetText(kSqlInsereOrdemCompraEntregue);
  Upd_Ordem_Compra_Entregue.ModifySQL.SetText(kSqlAlteraOrdemCompraEntregue);
  Upd_Ordem_Compra_Entregue.DeleteSQL.SetText(kSqlExcluiOrdemCompraEntregue);
  Q_Ordem_Compra_Entregue.SetUpdateObject(&Upd_Ordem_Compra_Entregue);
  Q_Ordem_Compra_Entregue.AfterOpen = [this](data::DataSet& d) { Q_Ordem_Compra_EntregueAfterOpen(d); };
  Q_Ordem_Compra_Entregue.AfterInsert = [this](data::DataSet& d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
  // The events of a new link run in a fixed order: AfterInsert sets the invoice, BeforePost finds
  // and checks the order, and AfterPost writes the row.
  Q_Ordem_Compra_Entregue.BeforePost = [this](data::DataSet& d) { Q_Ordem_Compra_EntregueBeforePost(d); };
  Q_Ordem_Compra_Entregue.AfterPost = [this](data::DataSet& d) { Q_Ordem_Compra_EntregueAfterPost(d); };
  Q_Ordem_Compra_Entregue.AfterDelete = [this](data::DataSet& d) { Q_Ordem_Compra_EntregueAfterDelete(d); };
  DS_Ordem_Compra_Entregue.SetDataSet(&Q_Ordem_Compra_Entregue);
  view_OC = Add<TGridView>("view_OC", GroupBox1);
  view_OC->SetDataSource(&DS_Ordem_Compra_Entregue);
  // The grid only shows the links. They are added and removed through ordemForm_, so the checks
  // tied to the dataset's events are met on the way.
  view_OC->Editable = false;
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"ANO_ORDEM_COMPRA", "Ano"},
                 {"NUMERO_ORDEM_COMPRA", "Número"},
                 {"CODIGO_EMPENHO", "Conta Contábil"},
                 {"PRAZO_PAGAMENTO", "Prazo Pagamento"}};
  for (const auto& coluna : colunas) {
    // Component names join the grid's name and the field's, for example view_OCANO_ORDEM_COMPRA,
    // which keeps them distinct from the columns of the form's other grids.
    TGridColumn* column = Add<TGridColumn>(std::string("view_OC") + coluna.campo, view_OC);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
  b_add_ordem->Hint = "Adiciona registro ";
  b_exclui_ordem->Hint = "Exclui registro ";
  b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
  b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
  PopupOC = Add<TPopupMenu>("PopupOC");
  AdicionaOC1 = AddMenuItem(*this, "AdicionaOC1", PopupOC, "Adiciona");
  ExcluiOC1 = AddMenuItem(*this, "ExcluiOC1", PopupOC, "Exclui");
  // The menu presses the button instead of repeating its action, so both ways run through the same
  // handler and its Enabled test.
  AdicionaOC1->OnClick = [this](TObject*) { b_add_ordem->Click(); };
  ExcluiOC1->OnClick = [this](TObject*) { b_exclui_ordem->Click(); };
  view_OC->PopupMenu = PopupOC;
  // Created once here, so the add and delete handlers can use ordemForm_ without testing it first.
  ordemForm_ = CreateOwned<TF_Nota_Entrada_Detalhe_Ordem_Novo>(*this, *this);

  // Purchase-order history of an item.
  Q_ItensOrdemCompra.Name = "Q_ItensOrdemCompra";
  Q_ItensOrdemCompra.SQL.SetText(kSqlItensOrdemCompra);
  DS_ItensOrdemCompra.SetDataSet(&Q_ItensOrdemCompra);
  Q_ItensOrdemCompra.AfterScroll = [this](data::DataSet& d) { Q_ItensOrdemCompraAfterScroll(d); };
  // Moving in the item list shows the item's supplier code in the item form and the history
  // button for the item's material.
  Q_Item_Entrada.AfterScroll = [this](data::DataSet& item) {
    // While vSelecao is set, scrolling neither changes the item form's text nor runs the count
    // queries behind ControlaHistoricoOC, which would otherwise be repeated for each row passed.
    if (vSelecao) return;
    itemForm_->Edit1->SetText(item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").AsString());
    ControlaHistoricoOC();
  };

  construirOrdensAnimaisAbastecimento();
}

// Prefers the head office's number and falls back to the supplier's own when the invoice has none.
// The order lookup before a link is posted searches with this value.
std::string TF_Nota_Entrada_Detalhe_Novo::CnpjFamiliaFornecedor() const {
  const data::DataSet& nota = *MainTable;
  const std::string matriz = nota.FieldByName("CGC_MATRIZ").AsString();
  return matriz.empty() ? nota.FieldByName("CGC_FORNECEDOR").AsString() : matriz;
}

// Counts the links in the database and not the rows of the open list. A row still being posted is
// therefore not counted, which lets BeforePost ask whether another order was linked earlier.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiOrdemEntregue() {
  return ValorSQL(kSqlQuantidadeOrdensEntregues, {{"NOTA", Variant(SequencialNota())}}).AsInteger() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::AbreItensEntrada() { AbreLista(Q_Item_Entrada); }

void TF_Nota_Entrada_Detalhe_Novo::ReabreOrdensCompra() { AbreLista(Q_Ordem_Compra_Entregue); }

// Recalculates the total only while the header is being inserted or edited. On a header that is
// merely displayed it does nothing.
void TF_Nota_Entrada_Detalhe_Novo::SaidaValorServico() {
  if (EmEdicao(*MainTable)) Valor_Total(this);
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TObject* /*Sender*/) {
  if (!b_add_ordem->Enabled) return;
  // The question appears only when the invoice already has items. Any answer but yes raises Abort,
  // so the header is not saved and no dialog opens.
  if (ValorSQL(kSqlQuantidadeItensNota, {{"NOTA", Variant(SequencialNota())}}).AsInteger() > 0 &&
      MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?", mtConfirmation,
                 mbYesNo) != mrYes)
    Abort();
  // The header is saved before the link is made, because the link row carries the invoice's number
  // and goes to its table as soon as it is posted.
  GravaCabecalho();
  // Under the one-order rule the first order passes with a count of 0. With one link stored, the
  // next attempt stops here, before the user has typed anything.
  if (UmaOrdemPorNota(lista_) && PossuiOrdemEntregue()) {
    MessageDlg(kMensagemVariasOrdens, mtError, {mbOK});
    Abort();
  }
  AbreLista(Q_Ordem_Compra_Entregue);
  ordemForm_->NovoRegistro(Q_Ordem_Compra_Entregue);
  // Once the dialog is done, the weight, the exit handler of DBEdit7 and the service total are run
  // by hand, as if the user had passed through those fields. The save comes last so that header
  // values they change are stored in the same click.
  PesoNota();
  DBEdit7Exit(DBEdit7);
  SaidaValorServico();
  GravaCabecalho();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TObject* /*Sender*/) {
  // Active is tested before IsEmpty, so a list that was never opened is not asked for its rows.
  // The deletion itself reaches the table through the AfterDelete handler.
  if (!b_exclui_ordem->Enabled || !Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty()) return;
  ordemForm_->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterOpen(data::DataSet& DataSet) {
  // The format is tied to the fields of the opened result, so it is set after opening. It changes
  // only how the value is shown, not the value.
  DataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(data::DataSet& DataSet) {
  // Only the invoice's number is known at this point. The order's key and terms are filled in by
  // BeforePost, once the user has typed an order number.
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
}

// Turns the typed NUMERO_ORDEM into a full link. Each refusal ends in Abort, which stops the post,
// so AfterPost does not run and nothing is written.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(data::DataSet& DataSet) {
  const std::string numero = DataSet.FieldByName("NUMERO_ORDEM").AsString();
  // The limit is tested again here because b_add_ordemClick tests it only once, before the dialog
  // opens, while this handler runs for each row posted. An empty number skips this test and is
  // stopped just below.
  if (UmaOrdemPorNota(lista_) && PossuiOrdemEntregue() && !numero.empty()) {
    MessageDlg(kMensagemVariasOrdens, mtError, {mbOK});
    Abort();
  }
  // An empty number ends the post without a message.
  if (numero.empty()) Abort();
  data::DataSet& nota = *MainTable;
  // Searching by number and supplier together means that an unknown order and another supplier's
  // order both come back empty, which is why one message covers the two cases.
  const auto ordem =
      ConsultaSQL(kSqlOrdemDoFornecedor, {{"NUMERO_ORDEM", Variant(numero)}, {"CNPJ", Variant(CnpjFamiliaFornecedor())}});
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", mtError, {mbOK});
    Abort();
  }
  // Key, account and payment term are copied from the order found and overwrite what the row held,
  // so a link cannot disagree with its order on these fields.
  for (const char* campo : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
    DataSet.FieldByName(campo).SetValue(ordem->FieldByName(campo).Value());
  const data::Field& emissaoOrdem = ordem->FieldByName("DATA_EMISSAO");
  const data::Field& emissaoNota = nota.FieldByName("DATA_EMISSAO");
  // The dates are compared only when the company asks for it and both are filled. An order issued
  // on the 10th is refused for an invoice issued on the 9th, while equal dates pass.
  if (validar_emissao_compra() && !emissaoOrdem.IsNull() && !emissaoNota.IsNull() &&
      emissaoOrdem.AsDateTime() > emissaoNota.AsDateTime()) {
    MessageDlg("A emissão da ordem compra (" + DateToStr(emissaoOrdem.AsDateTime()) +
                   ") não pode ser maior que a emissão da nota (" + DateToStr(emissaoNota.AsDateTime()) + ") !",
               mtError, {mbOK});
    Abort();
  }
}

// A link reaches its table as soon as it is posted or deleted.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterPost(data::DataSet& /*DataSet*/) {
  // ApplyUpdates sends the pending row to the database, then CommitUpdates clears it from the
  // cache. In the opposite order the change would be dropped from the cache before it was written.
  Q_Ordem_Compra_Entregue.ApplyUpdates();
  Q_Ordem_Compra_Entregue.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterDelete(data::DataSet& /*DataSet*/) {
  // Same pair of calls as after a post, this time running the delete statement for the removed
  // row.
  Q_Ordem_Compra_Entregue.ApplyUpdates();
  Q_Ordem_Compra_Entregue.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ItensOrdemCompraAfterScroll(data::DataSet& /*DataSet*/) { ControlaHistoricoOC(); }

// Decides whether the history button shows. Without a linked order the answer is already no, and
// the query on the item's material is spared.
void TF_Nota_Entrada_Detalhe_Novo::ControlaHistoricoOC() {
  if (!PossuiOrdemEntregue()) {
    b_Historico_OC->Visible = false;
    return;
  }
  // Evaluated first so that the material is read only from an open list with a current row.
  const bool comItem = Q_Item_Entrada.Active() && !Q_Item_Entrada.IsEmpty();
  b_Historico_OC->Visible =
      comItem && ValorSQL(kSqlMaterialNasOrdens, {{"NOTA", Variant(SequencialNota())},
                                                  {"MATERIAL", Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value()}})
                         .AsInteger() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject* /*Sender*/) {
  if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
  // Closed before the parameters change, because opening a query that is already open would keep
  // the previous item's rows.
  Q_ItensOrdemCompra.Close();
  Q_ItensOrdemCompra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  Q_ItensOrdemCompra.ParamByName("CODIGO_MATERIAL").SetValue(Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value());
  Q_ItensOrdemCompra.Open();
  // With no order line for the material there is nothing to show, so the dialog is not created.
  if (Q_ItensOrdemCompra.IsEmpty()) return;
  for (const char* campo : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
    Q_ItensOrdemCompra.FieldByName(campo).DisplayFormat = "#,###,###,##0.00";
  // Quantities show four decimals where the money fields show two.
  for (const char* campo : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
    Q_ItensOrdemCompra.FieldByName(campo).DisplayFormat = "#,###,###,##0.0000 UN";
  // The dialog works on this form's own data source, so moving through its lines also moves
  // Q_ItensOrdemCompra here. AbreNotas comes before ShowModal, since ShowModal returns only when
  // the dialog is closed.
  auto dialogo = CreateForm<TF_Nota_Entrada_Detalhe_OC_Novo>(DS_ItensOrdemCompra);
  dialogo->AbreNotas(Q_ItensOrdemCompra);
  dialogo->ShowModal();
}

}  // namespace korva::purchasing

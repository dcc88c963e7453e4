// The item form's "Exportação": shown for the export categories of the order, with the inbound
// notes an indirect export exports from (written at once through the export dialog), the item's
// quantity in kilos, and the check that the notes export exactly that quantity.
#include <cmath>
#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto_exportacao.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// Decides whether the item's quantity is already a weight. Just the codes "U" and "UN" mean units;
// all other codes, an empty one included, count as kilos, so "KG" gives true and "UN" gives false.
bool EmQuilos(const std::string& unidade) { return unidade != "U" && unidade != "UN"; }

// Reads a column the dataset may not have. A missing column and a null both come back as 0.0, so
// callers treat 0 as "no value", as PesoMedioExportacao and MostraQuantidadeExportacao do with
// PESO_MEDIO.
double Numero(const data::DataSet& ds, const char* nome) {
  const data::Field* campo = ds.FindField(nome);
  return campo == nullptr || campo->IsNull() ? 0.0 : campo->AsFloat();
}

// The item's units as entered, or its quantity before the item was first saved.
double UnidadesDoItem(const data::DataSet& item) {
  // The fallback depends on a missing or null field, not on its amount: a stored 0 in
  // QUANTIDADE_ITEM is returned as 0 and QUANTIDADE is not consulted.
  const data::Field* unidades = item.FindField("QUANTIDADE_ITEM");
  return unidades == nullptr || unidades->IsNull() ? Numero(item, "QUANTIDADE") : unidades->AsFloat();
}

// Rounds to three decimals by way of a whole number of thousandths: 12.3456 becomes 12345.6, then
// 12346, then 12.346. Dividing a whole number by 1000 gives the double nearest to that decimal,
// which is what lets validaQuantidadeExpIndireta compare with ==.
double Arredonda3(double valor) { return std::nearbyint(valor * 1000.0) / 1000.0; }

}  // namespace

// Builds the tab's controls, the notes query and the dialog, without opening any data.
// Tab_Exportacao must already exist, so ConstroiAbas has to run first. What the user gets to see
// is settled later by ConfiguraAbaExportacao.
void TF_DigitacaoPedidoDetalheProduto::ConstroiExportacao() {
  DBText_NomeExportacao = Add<TDBText>("DBText_NomeExportacao", Tab_Exportacao);
  DBText_NomeExportacao->SetDataSource(&DS_Item);
  DBText_NomeExportacao->SetDataField("NOME");
  Add<TLabel>("lbTituloQuantidadeExportacao", Tab_Exportacao)->Caption = "Quantidade";
  lbQuantidadeExportacao = Add<TLabel>("lbQuantidadeExportacao", Tab_Exportacao);
  lbUnidadeExportacao = Add<TLabel>("lbUnidadeExportacao", Tab_Exportacao);
  lbUnidadeExportacao->OtherCaptions = {"Quilos", "Unidade"};
  Add<TLabel>("lbDrawnback", Tab_Exportacao)->Caption = "Drawnback";

  gbNotaReferenciada = Add<TGroupBox>("gbNotaReferenciada", Tab_Exportacao);
  gbNotaReferenciada->Caption = "Nota Entrada Referenciada (Exportação Indireta)";
  gbNotaReferenciada->Visible = false;
  DS_ItemPedidoExportacao.SetDataSet(&Q_ItemPedidoExportacao);
  cxGridExportacaoDBTV = Add<TGridView>("cxGridExportacaoDBTV", gbNotaReferenciada);
  cxGridExportacaoDBTV->SetDataSource(&DS_ItemPedidoExportacao);
  cxGridExportacaoDBTV->Editable = false;
  // The field name serves twice, as the column's binding and as the suffix of its component name,
  // so a field can appear just once in this list and must match a column or alias of the select
  // below.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ESPECIE", "Espécie"}, {"SERIE", "Série"}, {"NOTA_ENTRADA", "Documento"}, {"FORNECEDOR", "Fornecedor"},
           {"DATA_ENTRADA", "Emissão"}, {"QUANTIDADE", "Qtd. Compra"}, {"QUANTIDADE_EXPORTADA", "Qtd. Exportada"},
           {"NUMERO_RE", "Nro. RE"}}) {
    auto* coluna = Add<TGridColumn>(std::string("cxGridExportacaoDBTV") + campo, cxGridExportacaoDBTV);
    coluna->FieldName = campo;
    coluna->Caption = titulo;
    coluna->Editing = false;
  }
  // The handler copies the form pointer and the method pointer, so it stays valid after this local
  // lambda is gone. The method is picked by the caller and runs on this form when the button is
  // clicked.
  auto botao = [this](const char* nome, const char* dica, void (TF_DigitacaoPedidoDetalheProduto::*acao)(TObject*)) {
    TSpeedButton* b = Add<TSpeedButton>(nome, gbNotaReferenciada);
    b->Hint = dica;
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  B_IncluiNotaReferenciada = botao("B_IncluiNotaReferenciada", "Inclui Nota Referenciada",
                                   &TF_DigitacaoPedidoDetalheProduto::B_IncluiNotaReferenciadaClick);
  B_AlteraNotaReferenciada = botao("B_AlteraNotaReferenciada", "Altera Nota Relacionada de exportação",
                                   &TF_DigitacaoPedidoDetalheProduto::B_AlteraNotaReferenciadaClick);
  B_ExcluiNotaReferenciada = botao("B_ExcluiNotaReferenciada", "Exclui Nota Relacionada de Exportação",
                                   &TF_DigitacaoPedidoDetalheProduto::B_ExcluiNotaReferenciadaClick);

  Q_ItemPedidoExportacao.Name = "Q_ItemPedidoExportacao";
  // QUANTIDADE here is not the table's own column: it is the sum of the inbound note's items for
  // the same material, shown as the purchased quantity beside the exported one. The outer joins
  // keep a row in the grid even when its note or supplier is not found.
  Q_ItemPedidoExportacao.SQL.SetText(
      "SELECT /*PRG# 271*/ E.ID_ITEM_PEDIDO_EXPORTACAO, E.SEQUENCIAL_ITEM_PEDIDO, E.SEQUENCIAL_NOTA_ENTRADA,\n"
      "       E.CODIGO_MATERIAL, E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE,\n"
      "       NE.DATA_ENTRADA, F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR,\n"
      "       (SELECT SUM(IE.QUANTIDADE) FROM korva_mat.item_entrada IE\n"
      "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
      "           AND IE.CODIGO_MATERIAL = E.CODIGO_MATERIAL) QUANTIDADE\n"
      "  FROM korva_ven.item_pedido_exportacao E\n"
      "  LEFT JOIN korva_mat.nota_entrada NE ON NE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
      "  LEFT JOIN korva_mat.fornecedor F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
      " WHERE E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
      " ORDER BY E.ID_ITEM_PEDIDO_EXPORTACAO");
  // The load list's invoicing and the manual invoices read the order, the product and the
  // quantity of each row, so the insert keeps them beside the item's own columns.
  Upd_ItemPedidoExportacao.Name = "Upd_ItemPedidoExportacao";
  // The values come through a select on item_pedido, so an item not yet in the database yields no
  // source row and nothing is inserted. That is why the button handlers call GravaItemAntes first.
  // The exported quantity goes into both quantity columns.
  Upd_ItemPedidoExportacao.InsertSQL.SetText(
      "INSERT /*PRG# 271*/ INTO korva_ven.item_pedido_exportacao (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO,\n"
      "       SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_PEDIDO,\n"
      "       SEQUENCIAL_PRODUTO, QUANTIDADE)\n"
      "SELECT :ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,\n"
      "       :QUANTIDADE_EXPORTADA, :NUMERO_RE, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, :QUANTIDADE_EXPORTADA\n"
      "  FROM korva_ven.item_pedido IP WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO");
  // QUANTIDADE is set again from the exported quantity so that the two columns stay equal after a
  // change. The row is found by the key's old value, since the key itself is among the columns
  // written.
  Upd_ItemPedidoExportacao.ModifySQL.SetText(
      "UPDATE /*PRG# 271*/ korva_ven.item_pedido_exportacao\n"
      "   SET ID_ITEM_PEDIDO_EXPORTACAO = :ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO,\n"
      "       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,\n"
      "       QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE, QUANTIDADE = :QUANTIDADE_EXPORTADA\n"
      " WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
  Upd_ItemPedidoExportacao.DeleteSQL.SetText(
      "DELETE /*PRG# 271*/ FROM korva_ven.item_pedido_exportacao\n"
      " WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
  Q_ItemPedidoExportacao.SetUpdateObject(&Upd_ItemPedidoExportacao);
  Q_ItemPedidoExportacao.SetCachedUpdates(true);
  Q_ItemPedidoExportacao.AfterInsert = [this](data::DataSet& ds) { Q_ItemPedidoExportacaoAfterInsert(ds); };
  // Refuses a row before it is posted: the message is shown, the focus goes to the faulty field of
  // the dialog and Abort cancels the post by raising, so the second check is not reached after the
  // first fails. F_Exportacao is created further down, which is enough because it is read when a
  // post happens.
  Q_ItemPedidoExportacao.BeforePost = [this](data::DataSet& ds) {
    const auto recusa = [](const char* mensagem, TWinControl* foco) {
      MessageDlg(mensagem, mtError, {mbOK});
      if (foco->CanFocus()) foco->SetFocus();
      Abort();
    };
    if (ds.FieldByName("NUMERO_RE").AsString().empty())
      recusa("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!",
             F_Exportacao->edtNumeroRE);
    // Numero turns a null quantity into 0, so a blank field is refused here together with zero and
    // negative values; 0.001 passes.
    if (Numero(ds, "QUANTIDADE_EXPORTADA") <= 0)
      recusa("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!",
             F_Exportacao->edtQuantidadeExportada);
  };
  F_Exportacao = CompleteCreation(new TF_DigitacaoPedidoDetalheProdutoExportacao(*this));
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

// Serves as both opening and refresh. The query is closed first so that the new item key takes
// effect on Open. A null key matches no row, which leaves the grid empty for an item without one.
void TF_DigitacaoPedidoDetalheProduto::ReabreExportacao() {
  Q_ItemPedidoExportacao.Close();
  Q_ItemPedidoExportacao.ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
  Q_ItemPedidoExportacao.Open();
}

// Starts from everything hidden and reveals one level at a time, so an early return leaves a
// consistent form. A category with SUB_OPERACAO "EXP" and the indirect flag at 0 shows the tab
// without the notes; with the flag at 1 it shows both and loads the grid.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraAbaExportacao() {
  gbNotaReferenciada->Visible = false;
  Tab_Exportacao->TabVisible = false;
  const Variant utiliza = ValorConfig("UTILIZA_EXPORTACAO");
  if (!utiliza.IsNullOrEmpty() && utiliza.AsDouble() != 0) return;
  auto categoria = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ SUB_OPERACAO, NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA\n"
      "  FROM korva_ven.categoria_pedido WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
      {{"CATEGORIA", Pedido("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant()}});
  if (categoria->IsEmpty() || categoria->FieldByName("SUB_OPERACAO").AsString() != "EXP") return;
  Tab_Exportacao->TabVisible = true;
  if (categoria->FieldByName("VENDA_EXPORTACAO_INDIRETA").AsInteger() != 1) return;
  gbNotaReferenciada->Visible = true;
  ReabreExportacao();
  // Goods bought for export are shipped by hand.
  const data::DataSetState estado = MainTable->State();
  // The field can be written only while the row is being edited or inserted. Comparing first
  // avoids marking the row as changed when it already holds "B".
  if ((estado == data::dsEdit || estado == data::dsInsert) && Item("MODO_EMBARQUE").AsString() != "B")
    Item("MODO_EMBARQUE").SetAsString("B");
  Habilita(AdrockDBRadioGroup2, false);
}

// Looks for a weight in the current row first and then in the database, where the saved item's
// stock average wins over the product's net weight. NVL replaces only a null, so a stored average
// of 0 stays 0. The result is also 0 when the item has not been saved.
double TF_DigitacaoPedidoDetalheProduto::PesoMedioExportacao() {
  const double pesoMedio = Numero(*MainTable, "PESO_MEDIO");
  if (pesoMedio != 0) return pesoMedio;
  auto gravado = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ NVL(IP.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) PESO_MEDIO\n"
      "  FROM korva_ven.item_pedido IP, korva_ven.produto P\n"
      " WHERE P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"ITEM", Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
  return gravado->IsEmpty() ? 0 : Numero(*gravado, "PESO_MEDIO");
}

// An item in kilos shows its quantity as it stands, while one in units is converted: 8 units at
// 2.5 kg show 20.000. The units path can save the item, so calling this is not a mere repaint.
void TF_DigitacaoPedidoDetalheProduto::MostraQuantidadeExportacao() {
  if (EmQuilos(Item("TIPO_UNIDADE_MEDIDA").AsString())) {
    lbUnidadeExportacao->Caption = "Quilos";
    lbQuantidadeExportacao->Caption = FormatFloat("###,###0.000", Numero(*MainTable, "QUANTIDADE"));
    return;
  }
  lbUnidadeExportacao->Caption = "Unidade";
  // Without an average weight in the row the stored one is read, so the item is saved first.
  if (Numero(*MainTable, "PESO_MEDIO") == 0) {
    GravaItemAntes();
    if (Item("TIPO_UNIDADE_MEDIDA").AsString() == "UN") Item("TIPO_UNIDADE_MEDIDA").SetAsString("U");
  }
  // Read after the possible save above, so the multiplication uses the row as the save left it.
  const double unidades = UnidadesDoItem(*MainTable);
  lbQuantidadeExportacao->Caption = FormatFloat("###,###0.000", unidades * PesoMedioExportacao());
}

// The quantity shown on the export tab follows every change of tab while that tab is offered.
void TF_DigitacaoPedidoDetalheProduto::PageControl1Change(TObject* /*Sender*/) {
  // The guard also keeps orders without this tab away from the save inside
  // MostraQuantidadeExportacao. It tests that the tab is offered, not that it is the active page.
  if (Tab_Exportacao->TabVisible) MostraQuantidadeExportacao();
}

// Fills what the user does not type. The key is drawn from the sequence at insertion, so an
// abandoned row leaves a gap in the numbering. The material is looked up from the item's product,
// and the select later uses it to total the inbound note.
void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")
      .SetAsFloat(ProximoValorSequencia("korva_Ven.sq_item_pedido_exportacao"));
  DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
  DataSet.FieldByName("CODIGO_MATERIAL")
      .SetValue(BuscaValor("korva_ven.produto", "codigo_material", "sequencial_produto", "",
                           Item("SEQUENCIAL_PRODUTO").AsVariant()));
}

// The item is saved first because the new row needs its key. The query is opened if necessary
// before the dialog inserts into it, and reopened afterwards so that the joined note and supplier
// columns are read from the database.
void TF_DigitacaoPedidoDetalheProduto::B_IncluiNotaReferenciadaClick(TObject* /*Sender*/) {
  GravaItemAntes();
  if (!Q_ItemPedidoExportacao.Active()) ReabreExportacao();
  F_Exportacao->NovoRegistro(Q_ItemPedidoExportacao);
  ReabreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::B_AlteraNotaReferenciadaClick(TObject* /*Sender*/) {
  GravaItemAntes();
  // With no current row there is nothing to hand to the dialog, so a click on an empty grid ends
  // up as a save of the item and a refresh.
  if (Q_ItemPedidoExportacao.Active() && !Q_ItemPedidoExportacao.IsEmpty())
    F_Exportacao->AlteraRegistro(Q_ItemPedidoExportacao);
  ReabreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::B_ExcluiNotaReferenciadaClick(TObject* /*Sender*/) {
  GravaItemAntes();
  if (Q_ItemPedidoExportacao.Active() && !Q_ItemPedidoExportacao.IsEmpty())
    F_Exportacao->ExcluiRegistro(Q_ItemPedidoExportacao, true, 0);
  ReabreExportacao();
}

// Stops the caller through Abort when the notes do not add up to the item. It passes silently when
// the tab or the notes group is hidden, or when the order's FECHADO is not 0.
void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
  if (!Tab_Exportacao->TabVisible || !gbNotaReferenciada->Visible || PedidoNumero("FECHADO") != 0) return;
  const bool quilos = EmQuilos(Item("TIPO_UNIDADE_MEDIDA").AsString());
  // An item in kilos is compared by its own quantity, so the weight lookup with its possible query
  // is needed for units alone.
  const double pesoMedio = quilos ? Numero(*MainTable, "PESO_MEDIO") : PesoMedioExportacao();
  const double unidades = UnidadesDoItem(*MainTable);
  // Kilos as the grid shows them (3 decimals), so 10 units of 12,5 kg are exactly 125.
  const double quantidade = Arredonda3(quilos ? Numero(*MainTable, "QUANTIDADE") : unidades * pesoMedio);
  // The sum comes from the table, not from the grid, so it covers rows already written. An item
  // without notes totals 0 and is reported as "menor" if it has a quantity.
  auto exportado = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ ROUND(NVL(SUM(QUANTIDADE_EXPORTADA), 0), 3) QUANTIDADE\n"
      "  FROM korva_ven.item_pedido_exportacao WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"ITEM", Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
  const double total = Numero(*exportado, "QUANTIDADE");
  // Exact equality works because both sides carry three decimals. With 3 units of 4.1667 kg the
  // item is 12.5001, rounded to 12.5: notes of 8.25 and 4.25 pass, while 8.25 and 4 give 12.25 and
  // are refused.
  if (total == quantidade) return;
  MessageDlg(std::string("Atenção! Na aba exportação, a quantidade informada que será exportada está ") +
                 (total > quantidade ? "maior" : "menor") +
                 " que a quantidade do item do Pedido! Quantidade exportada:" + FloatToStr(total) +
                 ", Quantidade do pedido:" + FloatToStr(quantidade) + ".  Por Favor verifique!",
             mtError, {mbOK});
  FocaEditAposMensagem();
  Abort();
}

}  // namespace korva

// The item list of the inbound-invoice detail: adding, modifying and deleting items through the
// item form, the defaults of a new item, writing an item the moment it is posted, and what the
// invoice keeps in step with its items (discount, generated tax lines).
#include <string>

#include "frame/korva_lookups.h"
#include "frame/forms/toolbar_strip.h"
#include "platform/base/format.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"
#include "purchasing/inbound/nota_entrada_itens_queries.h"

namespace korva::purchasing {

namespace {

constexpr int kPaisBrasil = 55;
constexpr int kPaisEmpresaIva = 5860;

// Sets a column of the row when the list carries it.
void Atribui(data::DataSet& item, const char* coluna, const Variant& valor) {
  if (data::Field* campo = item.FindField(coluna)) campo->SetValue(valor);
}

// A column of the invoice row; Null when the row does not carry it.
Variant DaNota(const data::Query& nota, const char* coluna) {
  const data::Field* campo = nota.FindField(coluna);
  return campo == nullptr ? Variant() : campo->Value();
}

int PaisEmpresa() { return ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(); }

// The invoice's party is abroad (its country is not 55) and the company is not one of country 5860.
bool IpiEstrangeiro(const data::Query& nota) {
  return DaNota(nota, "CODIGO_PAIS").AsInteger() != kPaisBrasil && PaisEmpresa() != kPaisEmpresaIva;
}

void Executa(const char* sql, double nota) {
  data::Query comando;
  comando.SQL.SetText(sql);
  comando.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  comando.ExecSQL();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirEventosItens() {
  Upd_Item_Entrada.Name = "Upd_Item_Entrada";
  Upd_Item_Entrada.InsertSQL.SetText(kSqlInsereItemEntrada);
  Upd_Item_Entrada.ModifySQL.SetText(kSqlAlteraItemEntrada);
  Upd_Item_Entrada.DeleteSQL.SetText(kSqlExcluiItemEntrada);
  Q_Item_Entrada.SetUpdateObject(&Upd_Item_Entrada);
  Q_ItemPedidoBO.Name = "Q_ItemPedidoBO";
  Q_ItemPedidoBO.SQL.SetText(kSqlItemPedidoBO);
  Q_Item_Entrada.AfterOpen = [this](data::DataSet& d) { Q_Item_EntradaAfterOpen(d); };
  DS_Item_Entrada.OnStateChange = [this](data::DataSource& s) { DS_Item_EntradaStateChange(s); };
  Q_Item_Entrada.BeforeInsert = [this](data::DataSet& d) { Q_Item_EntradaBeforeInsert(d); };
  Q_Item_Entrada.BeforeEdit = [this](data::DataSet& d) { Q_Item_EntradaBeforeEdit(d); };
  Q_Item_Entrada.AfterInsert = [this](data::DataSet& d) { Q_Item_EntradaAfterInsert(d); };
  Q_Item_Entrada.AfterEdit = [this](data::DataSet& d) { Q_Item_EntradaAfterEdit(d); };
  Q_Item_Entrada.BeforePost = [this](data::DataSet& d) { Q_Item_EntradaBeforePost(d); };
  Q_Item_Entrada.AfterPost = [this](data::DataSet& d) { Q_Item_EntradaAfterPost(d); };
  Q_Item_Entrada.BeforeDelete = [this](data::DataSet& d) { Q_Item_EntradaBeforeDelete(d); };
  // Leaving a row closes the purchase-order rows open under the items.
  Q_Item_Entrada.BeforeScroll = [this](data::DataSet&) { view_Itens->FullCollapse(); };
  // Only the selection box of a row is edited in the grid; it posts at once, unchecked.
  view_Itens->Editable = true;
  view_ItensSELECIONADO->Editing = true;
  view_ItensSELECIONADO->Properties.OnEditValueChanged = [this](TObject*) { vSelecao = true; };
  PopupItem = Add<TPopupMenu>("PopupItem");
  Adiciona3 = AddMenuItem(*this, "Adiciona3", PopupItem, "Adiciona", "Ins");
  Modifica3 = AddMenuItem(*this, "Modifica3", PopupItem, "Modifica", "Enter");
  Exclui3 = AddMenuItem(*this, "Exclui3", PopupItem, "Exclui", "Ctrl+Del");
  Seleciona3 = AddMenuItem(*this, "Seleciona3", PopupItem, "Seleciona");
  Adiciona3->OnClick = [this](TObject* s) { Adiciona3Click(s); };
  Modifica3->OnClick = [this](TObject* s) { Modifica3Click(s); };
  Exclui3->OnClick = [this](TObject* s) { Exclui3Click(s); };
  view_Itens->PopupMenu = PopupItem;
  view_Itens->OnDblClick = [this](TObject* s) { view_ItensEntradaDblClick(s); };
  cbCampoItem->OnClick = [this](TObject* s) { cbCampoPesqClick(s); };
  cbCampoItem->OnKeyPress = [this](TObject* s, char& k) { cbCampoPesqKeyPress(s, k); };
  edtPesquisaItem->OnChange = [this](TObject* s) { edtPesqChange(s); };
  b_AdicionaItem->OnClick = [this](TObject* s) { b_add_itemClick(s); };
  b_ModificaItem->OnClick = [this](TObject* s) { b_modifica_itemClick(s); };
  b_ExcluiItem->OnClick = [this](TObject* s) { b_exclui_itemClick(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona3Click(TObject* /*Sender*/) { b_AdicionaItem->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::Modifica3Click(TObject* /*Sender*/) { b_ModificaItem->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::Exclui3Click(TObject* /*Sender*/) { b_ExcluiItem->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaDblClick(TObject* /*Sender*/) { b_ModificaItem->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(TObject* /*Sender*/) {
  if (!b_AdicionaItem->Enabled) return;
  // A new invoice must exist in the database before its first item.
  GravaCabecalho();
  itemForm_->NovoRegistro(Q_Item_Entrada);
  habilitaDesabilitaCampos();
  AbreLista(Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(TObject* /*Sender*/) {
  if (!b_ModificaItem->Enabled || !Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
  // The material of an existing item cannot change; its warehouse can.
  itemForm_->CODIGO_ALMOXARIFADO->Enabled = true;
  itemForm_->b_almoxarifado->Enabled = true;
  Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = true;
  itemForm_->b_fornecedor->Enabled = false;
  vImportacaoXML = false;
  itemForm_->AlteraRegistro(Q_Item_Entrada);
  AbreLista(Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(TObject* /*Sender*/) {
  if (!b_ExcluiItem->Enabled || !Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
  const int selecionados = quantidadeItensSelecionados();
  if (DaNota(*MainTable, "IMPORTADA").AsInteger() == 1 && selecionados != Q_Item_Entrada.RecordCount()) {
    MessageDlg("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\n"
               "Não é permitido excluir itens individuais quando a Nota Fiscal for importada por XML",
               mtWarning, {mbOK});
    return;
  }
  if (selecionados == 0) {
    MessageDlg("Não há ítens selecionados!", mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja excluir todos os registros selecionados?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_Item_Entrada.DisableControls();
  try {
    Q_Item_Entrada.First();
    while (!Q_Item_Entrada.Eof()) {
      if (Q_Item_Entrada.FieldByName("SELECIONADO").AsInteger() == 1) {
        // Each deletion reaches the database at once: a later refusal keeps the earlier ones.
        Q_Item_Entrada.Delete();
        Q_Item_Entrada.ApplyUpdates();
        Q_Item_Entrada.CommitUpdates();
      } else {
        Q_Item_Entrada.Next();
      }
    }
  } catch (...) {
    Q_Item_Entrada.EnableControls();
    throw;
  }
  Q_Item_Entrada.EnableControls();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterOpen(data::DataSet& item) {
  for (const FormatoColunasItem& grupo : kFormatosItemEntrada)
    for (const char* coluna : grupo.colunas)
      if (data::Field* campo = item.FindField(coluna)) campo->DisplayFormat = grupo.formato;
  // The ICMS situation is a code of three digits, the goods' origin first ("090"): it is shown and
  // typed with them all.
  if (data::Field* cst = item.FindField("CODIGO_SITUACAO_TRIBUTARIA")) cst->DisplayFormat = cst->EditFormat = "000";
}

void TF_Nota_Entrada_Detalhe_Novo::DS_Item_EntradaStateChange(data::DataSource& /*Sender*/) {
  // A row being inserted or edited in the item form keeps its selection box as it is.
  const data::DataSetState estado = Q_Item_Entrada.State();
  view_ItensSELECIONADO->Editing = estado != data::dsEdit && estado != data::dsInsert;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeInsert(data::DataSet& /*DataSet*/) { vSelecao = false; }

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeEdit(data::DataSet& /*DataSet*/) { vSelecao = false; }

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(data::DataSet& item) {
  const data::Query& nota = *MainTable;
  const double chave = SequencialNota();
  Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
  item.FieldByName("CODIGO_MATERIAL").ReadOnly = false;
  itemForm_->b_fornecedor->Enabled = true;
  itemForm_->CODIGO_ALMOXARIFADO->Enabled = true;
  itemForm_->b_almoxarifado->Enabled = true;

  // Credits of the entry category; ICMS only when the category is unknown.
  data::Query categoria;
  categoria.SQL.SetText(kSqlCreditosCategoria);
  categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(DaNota(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  categoria.Open();
  const bool semCategoria = categoria.IsEmpty();
  Atribui(item, "CREDITA_ICMS", semCategoria ? Variant(1) : categoria.FieldByName("CREDITA_ICMS").Value());
  Atribui(item, "CREDITA_IPI", semCategoria ? Variant(0) : categoria.FieldByName("CREDITA_IPI").Value());
  Atribui(item, "CREDITA_PIS", Variant(0));
  Atribui(item, "CREDITA_COFINS", Variant(0));

  item.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
  item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ProximoValorSequencia("korva_mat.sq_item_entrada"));
  for (const char* coluna : kColunasZeradasItemNovo) Atribui(item, coluna, Variant(0));
  for (const char* coluna : kColunasUmItemNovo) Atribui(item, coluna, Variant(1));
  if (!semCategoria && categoria.FindField("CREDITA_DIFERENCIAL_ALIQUOTA") != nullptr)
    Atribui(item, "CREDITA_DIFERENCIAL_ALIQUOTA", categoria.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA").Value());

  if (IpiEstrangeiro(nota)) Atribui(item, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
  if (DaNota(nota, "IMPORTACAO").AsInteger() == 1) Atribui(item, "TIPO_DI", Variant(0));

  // A new item starts with the CFOP and ICMS situation of the invoice's latest item.
  data::Query anterior;
  anterior.SQL.SetText(kSqlUltimoItemNota);
  anterior.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
  anterior.Open();
  if (!anterior.IsEmpty()) {
    const Variant cfop = anterior.FieldByName("CODIGO_NATUREZA_OPERACAO").Value();
    if (!cfop.IsNull()) {
      item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(cfop);
      itemForm_->DBEdit18Exit(itemForm_->DBEdit18);
    }
    const Variant cst = anterior.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value();
    if (!cst.IsNull()) item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(cst);
  }
  Atribui(item, "SITUACAO_TRIBUTARIA_PIS", Variant("70"));
  Atribui(item, "SITUACAO_TRIBUTARIA_COFINS", Variant("70"));
  if (PaisEmpresa() == kPaisEmpresaIva) Atribui(item, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
  Atribui(item, "PREV_POSSUI_CONTRIBUICAO", Variant(0));

  itemForm_->CODIGO_MATERIAL->ReadOnly = false;
  itemForm_->CODIGO_MATERIAL->Enabled = true;
  itemForm_->CODIGO_MATERIAL->Color = clWhite;
  itemForm_->b_fornecedor->Enabled = true;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit(data::DataSet& item) {
  data::Field* ipi = item.FindField("SITUACAO_TRIBUTARIA_IPI");
  if (ipi != nullptr && ipi->IsNull() && IpiEstrangeiro(*MainTable)) ipi->SetAsString("003");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(data::DataSet& item) {
  // Ticking the selection box posts the row too; that alone writes nothing.
  const data::Field& selecionado = item.FieldByName("SELECIONADO");
  if (selecionado.NewValue().AsInteger() != selecionado.OldValue().AsInteger()) return;
  if (item.FieldByName("CODIGO_MATERIAL").IsNull() || !(item.FieldByName("VALOR_UNITARIO_ITEM").AsFloat() > 0) ||
      !(item.FieldByName("VALOR_MERCADORIA").AsFloat() > 0))
    return;
  Q_Item_Entrada.ApplyUpdates();
  Q_Item_Entrada.CommitUpdates();

  // Discounts given per item make up the invoice's discount.
  if (!DBEdit8->Enabled) itemForm_->configurarCampoDesconto(0, 0, "S");

  AtualizaValorNota();
  Valor_Total(this);

  const bool grade = ValorConfig("COMPRA_GRADE").AsInteger() == 1;
  itemForm_->CODIGO_MATERIAL->ReadOnly = grade;
  itemForm_->b_fornecedor->Enabled = !grade;

  // Entry-date lock: an invoice entered before the cost system's cut-over keeps its date.
  const Variant corte = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  const Variant entrada = DaNota(*MainTable, "DATA_ENTRADA");
  DBDateEdit1->Enabled = !(!corte.IsNull() && !entrada.IsNull() && corte.AsDouble() > entrada.AsDouble());

  // The generated tax lines follow the items; lines typed by hand stay. An item saved on its own
  // commits them; the items an import re-posts leave the commit to the import's transaction.
  const double chave = SequencialNota();
  Executa(kSqlExcluiTributacaoGerada, chave);
  data::Query bloco;
  bloco.SQL.SetText(gravaNaTransacaoDoChamador_ ? kSqlGeraTributacaoItemSemCommit : kSqlGeraTributacaoItem);
  bloco.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(chave);
  bloco.ExecSQL();
  // The units the item's assets have now.
  itemForm_->AbreSeriePlaca();
  AtualizaValorNota();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(data::DataSet& item) {
  vSelecao = false;
  data::Query Q_VerificaLoteValidade;
  Q_VerificaLoteValidade.SQL.SetText(kSqlVerificaLoteValidade);
  Q_VerificaLoteValidade.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_VerificaLoteValidade.Open();
  if (Q_VerificaLoteValidade.Fields(0).AsInteger() > 0 &&
      MessageDlg("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas "
                 "deverão ser substituídas!Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  data::Query ajuste;
  ajuste.SQL.SetText(kSqlAjusteRecepcao);
  ajuste.ParamByName("CODIGO_MATERIAL").SetValue(item.FieldByName("CODIGO_MATERIAL").Value());
  ajuste.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  ajuste.Open();
  if (ajuste.Fields(0).AsInteger() > 0 &&
      MessageDlg("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído "
                 "também. Deseja Continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // The invoice's discount loses this item's share.
  if (!DBEdit8->Enabled)
    itemForm_->configurarCampoDesconto(0, -item.FieldByName("VALOR_DESCONTO_ITEM").OldValue().AsDouble(), "S");
  // The item's additions, assets and asset locations go with it, each committed on its own, then
  // the CIAP parcels of its asset: once the questions are answered, as the item is deleted.
  item.WhenWritten([this, chave = item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()] {
    for (const char* tabela : {"korva_mat.item_entrada_adicao", "korva_mat.item_entrada_bem", "korva_fis.localizacao_bem"}) {
      data::Query bloco;
      bloco.SQL.SetText(std::string("BEGIN\n  DELETE FROM ") + tabela +
                        " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n  COMMIT;\nEND;");
      bloco.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(chave);
      bloco.ExecSQL();
    }
    itemForm_->excluirCiapItem(chave.AsDouble());
  });
}

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqClick(TObject* /*Sender*/) {
  edtPesquisaItem->Clear();
  if (edtPesquisaItem->CanFocus()) edtPesquisaItem->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqKeyPress(TObject* /*Sender*/, char& Key) { Key = 0; }

void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(TObject* /*Sender*/) {
  const std::string texto = edtPesquisaItem->Text();
  if (texto.empty() || !Q_Item_Entrada.Active()) return;
  const Variant nota(SequencialNota());
  if (cbCampoItem->Text() == "Descrição") {
    Q_Item_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL", {nota, Variant(texto)},
                          data::loCaseInsensitive | data::loPartialKey);
    return;
  }
  double codigo = 0;
  if (!TryStrToFloat(texto, codigo)) {
    edtPesquisaItem->Clear();
    return;
  }
  Q_Item_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL", {nota, Variant(codigo)});
}

}  // namespace korva::purchasing

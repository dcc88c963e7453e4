// The item form's other tabs: "Critério Expedição" (day-production loading, the sales-order
// reference and the slaughter destination), "Critério Faturamento" (product, unit, quantity and
// price to invoice instead), "Observação" and "Exportação" (the drawback number; the indirect-export
// notes are built with the export tab's own code).
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// Makes F3 in the field act as a click on its search button. The button is checked for Enabled
// because Click is called from code, and a locked field's search must not open by keyboard.
// OnClick may be assigned after this call, since it is looked up when the key is pressed.
// Returning the button lets it be created and wired in one expression.
TSpeedButton* BotaoF3(TDBEdit* campo, TSpeedButton* botao) {
  campo->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && botao->Enabled) botao->Click();
  };
  return botao;
}

}  // namespace

// Creates the pages in the order they appear and binds their fields to DS_Item, so they follow the
// current item row. PageControl1 must exist beforehand. Captions and bindings are fixed here,
// while visibility and locking are left to AbreAbas and, for the export page,
// ConfiguraAbaExportacao.
void TF_DigitacaoPedidoDetalheProduto::ConstroiAbas() {
  auto edit = [this](const char* nome, TWinControl* pai, const char* campo) {
    TDBEdit* e = Add<TDBEdit>(nome, pai);
    e->SetDataSource(&DS_Item);
    e->SetDataField(campo);
    return e;
  };
  auto texto = [this](const char* nome, TWinControl* pai, const char* campo) {
    TDBText* t = Add<TDBText>(nome, pai);
    t->SetDataSource(&DS_Item);
    t->SetDataField(campo);
    return t;
  };

  Tab_CriterioExpedicao = Add<TTabSheet>("Tab_CriterioExpedicao", PageControl1);
  Tab_CriterioExpedicao->Caption = "Critério Expedição";
  chkPermiteCarregarProducaoDia = Add<TDBCheckBox>("chkPermiteCarregarProducaoDia", Tab_CriterioExpedicao);
  chkPermiteCarregarProducaoDia->Caption = "Permite Carregar Produção Dia";
  // The field holds 1 or 0 rather than a boolean, so both values are given explicitly;
  // chkDesativarContrato is set up the same way.
  chkPermiteCarregarProducaoDia->SetValueChecked("1");
  chkPermiteCarregarProducaoDia->SetValueUnchecked("0");
  chkPermiteCarregarProducaoDia->SetDataSource(&DS_Item);
  chkPermiteCarregarProducaoDia->SetDataField("PERMITE_CARREGAR_PRODUCAO_DIA");
  chkDesativarContrato = Add<TDBCheckBox>("chkDesativarContrato", Tab_CriterioExpedicao);
  chkDesativarContrato->Caption = "Desativar Validação da Ordem de Venda";
  chkDesativarContrato->SetValueChecked("1");
  chkDesativarContrato->SetValueUnchecked("0");
  chkDesativarContrato->SetDataSource(&DS_Item);
  chkDesativarContrato->SetDataField("DESATIVAR_CONTRATO");
  chkDesativarContrato->Visible = false;
  chkDesativarContrato->OnClick = [this](TObject* s) { chkDesativarContratoClick(s); };
  DBEdit9 = edit("DBEdit9", Tab_CriterioExpedicao, "ID_ORDEM_VENDA");
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  B_OrdemVenda = BotaoF3(DBEdit9, Add<TSpeedButton>("B_OrdemVenda", Tab_CriterioExpedicao));
  B_OrdemVenda->OnClick = [this](TObject* s) { B_OrdemVendaClick(s); };
  DBText_OrdemVenda = texto("DBText_OrdemVenda", Tab_CriterioExpedicao, "DESC_ORDEM_VENDA");
  lbDestinoAbate = Add<TLabel>("lbDestinoAbate", Tab_CriterioExpedicao);
  lbDestinoAbate->Caption = "Mercado Destino";
  dbedtDestinoAbate = edit("dbedtDestinoAbate", Tab_CriterioExpedicao, "ID_DESTINO_ABATE");
  dbedtDestinoAbate->OnExit = [this](TObject* s) { dbedtDestinoAbateExit(s); };
  B_DestinoAbate = BotaoF3(dbedtDestinoAbate, Add<TSpeedButton>("B_DestinoAbate", Tab_CriterioExpedicao));
  B_DestinoAbate->OnClick = [this](TObject* s) { B_DestinoAbateClick(s); };
  DBText_DestinoAbate = texto("DBText_DestinoAbate", Tab_CriterioExpedicao, "DESCRICAO_DESTINO_ABATE");
  // Has to come after the four destination controls are created, because MostraDestinoAbate uses
  // their pointers directly. They stay hidden until AbreAbas has read the item's classification.
  MostraDestinoAbate(false);

  Tab_CriterioFaturamento = Add<TTabSheet>("Tab_CriterioFaturamento", PageControl1);
  Tab_CriterioFaturamento->Caption = "Critério Faturamento";
  DBEdit4 = edit("DBEdit4", Tab_CriterioFaturamento, "CODIGO_PRODUTO_FATURAMENTO");
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  B_ProdutoFaturamento = BotaoF3(DBEdit4, Add<TSpeedButton>("B_ProdutoFaturamento", Tab_CriterioFaturamento));
  B_ProdutoFaturamento->OnClick = [this](TObject* s) { B_ProdutoFaturamentoClick(s); };
  DBText_NomeProdutoFaturamento = texto("DBText_NomeProdutoFaturamento", Tab_CriterioFaturamento, "NOME_PRODUTO_FATURAMENTO");
  DBEdit6 = edit("DBEdit6", Tab_CriterioFaturamento, "UNIDADE_MEDIDA_FATURAMENTO");
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  B_UnidadeFaturamento = BotaoF3(DBEdit6, Add<TSpeedButton>("B_UnidadeFaturamento", Tab_CriterioFaturamento));
  B_UnidadeFaturamento->OnClick = [this](TObject* s) { B_UnidadeFaturamentoClick(s); };
  DBText_DescUnidadeFaturamento = texto("DBText_DescUnidadeFaturamento", Tab_CriterioFaturamento, "DESC_UNIDADE_MEDIDA_FAT");
  DBEdit7 = edit("DBEdit7", Tab_CriterioFaturamento, "QUANTIDADE_FATURAMENTO");
  // Quantity and price share one handler, so leaving either field recalculates the total.
  DBEdit7->OnExit = [this](TObject* s) { ValorTotalFaturamento(s); };
  DBEdit8 = edit("DBEdit8", Tab_CriterioFaturamento, "VALOR_UNITARIO_FATURAMENTO");
  DBEdit8->OnExit = [this](TObject* s) { ValorTotalFaturamento(s); };
  DBText_ValorTotalFaturamento = texto("DBText_ValorTotalFaturamento", Tab_CriterioFaturamento, "VALOR_TOTAL_FATURAMENTO");

  Tab_Observacao = Add<TTabSheet>("Tab_Observacao", PageControl1);
  Tab_Observacao->Caption = "Observação";
  DBMemo_Observacao = Add<TDBMemo>("DBMemo_Observacao", Tab_Observacao);
  DBMemo_Observacao->SetDataSource(&DS_Item);
  DBMemo_Observacao->SetDataField("OBSERVACAO");

  Tab_Exportacao = Add<TTabSheet>("Tab_Exportacao", PageControl1);
  Tab_Exportacao->Caption = "Exportação";
  // Hidden by default, so that the page appears only after the order's category has been checked.
  Tab_Exportacao->TabVisible = false;
  edtNumeroDrawnback = edit("edtNumeroDrawnback", Tab_Exportacao, "NUMERO_DRAWNBACK");
}

// The label, field, button and description are switched together, so the destination is never
// shown in part.
void TF_DigitacaoPedidoDetalheProduto::MostraDestinoAbate(bool visivel) {
  for (TControl* c : std::initializer_list<TControl*>{lbDestinoAbate, dbedtDestinoAbate, B_DestinoAbate, DBText_DestinoAbate})
    c->Visible = visivel;
}

// Locks or releases the loading criteria as one block: the fields, their search buttons and the
// three buttons that add, change and remove criteria. Disabling the buttons matters for the
// keyboard too, since the F3 handler obeys their Enabled state.
void TF_DigitacaoPedidoDetalheProduto::HabilitaCriterioExpedicao(bool habilitado) {
  for (TWinControl* c : std::initializer_list<TWinControl*>{chkPermiteCarregarProducaoDia, DBEdit9, dbedtDestinoAbate})
    c->Enabled = habilitado;
  B_OrdemVenda->Enabled = B_DestinoAbate->Enabled = habilitado;
  B_AdicionaCriterio->Enabled = B_AlteraCriterio->Enabled = B_ExcluiCriterio->Enabled = habilitado;
}

// Opening: which tabs the user and the company show, and what an item with shipped lots locks.
void TF_DigitacaoPedidoDetalheProduto::AbreAbas() {
  // Just the value 1 shows the page; any other parameter value hides it.
  Tab_CriterioExpedicao->TabVisible = ParametroFuncionario("VISUALIZA_CRITERIO_EXPEDICAO") == 1;
  auto parametros = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ NVL(HABILITA_CRITERIO_FATURAMENTO, 0) HABILITA FROM korva_ven.parametros\n"
      " WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()}});
  // A company without a parameters row counts as 0, the same as a null column, so the billing page
  // has to be switched on expressly. The result is kept in a member as well as applied to the
  // page.
  vVisualizaCriterioFat = parametros->IsEmpty() ? 0 : parametros->FieldByName("HABILITA").AsInteger();
  Tab_CriterioFaturamento->TabVisible = vVisualizaCriterioFat == 1;
  const data::Field* classificacao = MainTable->FindField("TIPO_CLASSIFICACAO");
  // The slaughter destination is offered for classification "CCO" alone; a dataset without that
  // column hides it.
  MostraDestinoAbate(classificacao != nullptr && classificacao->AsString() == "CCO");
  const data::Field* expedido = MainTable->FindField("EXPEDIDO");
  // A missing column, a null and a value of 0 or less all mean nothing has been shipped, and the
  // criteria stay open. A shipped amount of 0.5 is enough to lock them.
  HabilitaCriterioExpedicao(expedido == nullptr || expedido->IsNull() || expedido->AsFloat() <= 0);
  AbreCriterioExpedicao();
  AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoFaturamentoClick(TObject* /*Sender*/) {
  // Moving the focus first lets the control being left run its own exit handler before the search
  // opens. The other search buttons of this form do the same.
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 271*/ DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Cod. Produto\" FROM korva_ven.produto\n"
      " ORDER BY DESCRICAO",
      2, 1, 1, pgWordSearch);
  // A null result means nothing was chosen, and the item keeps its current code.
  if (codigo.IsNull()) return;
  Item("CODIGO_PRODUTO_FATURAMENTO").SetValue(codigo);
  // Setting the field from code does not fire the edit's OnExit, so the handler is called by hand
  // to bring the product name up to date.
  DBEdit4Exit(DBEdit4);
}

// Refreshes the name from the code in the row. The result of the lookup is written as it comes,
// with no message and no Abort, unlike the unit and destination fields below.
void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TObject* /*Sender*/) {
  Item("NOME_PRODUTO_FATURAMENTO")
      .SetValue(BuscaValor("korva_ven.produto", "descricao", "codigo_produto", "", Item("CODIGO_PRODUTO_FATURAMENTO").AsVariant()));
}

namespace {

// The units of the product's conversions: the billing product's when set, else the item's.
constexpr const char* kUnidadesConversao =
    "  FROM korva_mat.unidade_medida U, korva_mat.conversao_unidade C, korva_ven.produto P\n"
    " WHERE U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO\n"
    "   AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
    "   AND P.CODIGO_PRODUTO = :PRODUTO\n";

}  // namespace

// Lists the units through the same joins that DBEdit6Exit checks against, so a unit picked here is
// one that the exit handler accepts for the same product.
void TF_DigitacaoPedidoDetalheProduto::B_UnidadeFaturamentoClick(TObject* /*Sender*/) {
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
  // An empty billing code means the item is invoiced under its own product, so CODIGO_PRODUTO
  // supplies the conversions. DBEdit6Exit makes the same choice, and the two must stay alike.
  const std::string faturamento = Item("CODIGO_PRODUTO_FATURAMENTO").AsString();
  const Variant unidade = F_PesquisaGlobal5->Open(
      std::string("SELECT /*PRG# 271*/ U.DESCRICAO \"Descrição\", U.CODIGO_UNIDADE_MEDIDA \"Código\"\n") +
          kUnidadesConversao + " ORDER BY U.DESCRICAO",
      2, 1, 1, pgWordSearch, "",
      {{"PRODUTO", Variant(faturamento.empty() ? Item("CODIGO_PRODUTO").AsString() : faturamento)}});
  if (unidade.IsNull()) return;
  Item("UNIDADE_MEDIDA_FATURAMENTO").SetValue(unidade);
  DBEdit6Exit(DBEdit6);
}

// Accepts a unit only if the product has a conversion to it. An empty unit is valid and just
// clears the description. A refused one loses its description and raises Abort, but the typed code
// stays in the field for correction.
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TObject* /*Sender*/) {
  const std::string unidade = Item("UNIDADE_MEDIDA_FATURAMENTO").AsString();
  if (unidade.empty()) {
    Item("DESC_UNIDADE_MEDIDA_FAT").Clear();
    return;
  }
  const std::string faturamento = Item("CODIGO_PRODUTO_FATURAMENTO").AsString();
  // The shared text already ends inside its WHERE clause, with a line break, so the further
  // condition can be appended with AND. An ORDER BY or a closing bracket in that constant would
  // break this query.
  auto conversao = sales::AbreConsulta(
      std::string("SELECT /*PRG# 271*/ U.DESCRICAO\n") + kUnidadesConversao + "   AND U.CODIGO_UNIDADE_MEDIDA = :UNIDADE",
      {{"PRODUTO", Variant(faturamento.empty() ? Item("CODIGO_PRODUTO").AsString() : faturamento)},
       {"UNIDADE", Variant(unidade)}});
  if (conversao->IsEmpty()) {
    MessageDlg("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade "
               "do cadastro de produto.",
               mtWarning, {mbOK});
    Item("DESC_UNIDADE_MEDIDA_FAT").Clear();
    Abort();
  }
  Item("DESC_UNIDADE_MEDIDA_FAT").SetValue(conversao->FieldByName("DESCRICAO").Value());
}

// Stores the plain product in the item without rounding: a quantity of 8 at 2.5 gives 20.
void TF_DigitacaoPedidoDetalheProduto::ValorTotalFaturamento(TObject* /*Sender*/) {
  Item("VALOR_TOTAL_FATURAMENTO")
      .SetAsFloat(Item("QUANTIDADE_FATURAMENTO").AsFloat() * Item("VALOR_UNITARIO_FATURAMENTO").AsFloat());
}

void TF_DigitacaoPedidoDetalheProduto::B_OrdemVendaClick(TObject* /*Sender*/) {
  if (!B_OrdemVenda->Enabled) return;
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
  // EXISTS limits the list to sales orders with a line for this product, and shows an order once
  // even when several of its lines match. The product comes from the sequencial_produto member,
  // not from the item row.
  const Variant id = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 271*/ OV.ID_ORDEM_VENDA \"Código\", OV.DESCRICAO \"Descrição\" FROM korva_ven.ordem_venda OV\n"
      " WHERE EXISTS (SELECT 1 FROM korva_ven.ordem_venda_item OI\n"
      "                WHERE OI.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA AND OI.SEQUENCIAL_PRODUTO = :PRODUTO)",
      1, 2, 1, pgWordSearch, "", {{"PRODUTO", Variant(sequencial_produto)}});
  if (id.IsNull()) return;
  Item("ID_ORDEM_VENDA").SetValue(id);
  DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TObject* /*Sender*/) {
  // Leaving the field also happens while the row is only being viewed, when writing the
  // description would fail, so the lookup is skipped outside edit and insert.
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) return;
  Item("DESC_ORDEM_VENDA")
      .SetValue(BuscaValor("korva_ven.ordem_venda", "descricao", "id_ordem_venda", "", Item("ID_ORDEM_VENDA").AsVariant()));
}

// Ticking the box switches off the sales-order reference and greys its field; unticking restores
// it. The controls follow the box in any dataset state, but the code and description are erased
// only while the row can be written.
void TF_DigitacaoPedidoDetalheProduto::chkDesativarContratoClick(TObject* /*Sender*/) {
  const data::Field* expedido = MainTable->FindField("EXPEDIDO");
  // An item with a shipped quantity keeps the lock set by HabilitaCriterioExpedicao; without this
  // return, unticking the box would enable the field again.
  if (expedido != nullptr && !expedido->IsNull() && expedido->AsFloat() != 0) return;
  const bool desativado = chkDesativarContrato->Checked();
  DBEdit9->Enabled = B_OrdemVenda->Enabled = !desativado;
  DBText_OrdemVenda->Enabled = !desativado;
  DBEdit9->Color = desativado ? clMenu : clWindow;
  if (desativado && (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert)) {
    Item("ID_ORDEM_VENDA").Clear();
    Item("DESC_ORDEM_VENDA").Clear();
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_DestinoAbateClick(TObject* /*Sender*/) {
  if (!B_DestinoAbate->Enabled) return;
  if (dbedtDestinoAbate->CanFocus()) dbedtDestinoAbate->SetFocus();
  // A null ATIVO counts as active. The exit handler applies the same condition, so a destination
  // chosen from this list is also accepted there.
  const Variant id = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 271*/ ID_DESTINO_ABATE \"Código\", DESCRICAO \"Descrição\", SIGLA \"Sigla\"\n"
      "  FROM korva_pec.destino_abate WHERE NVL(ATIVO, 1) = 1",
      1, 2, 1, pgWordSearch);
  if (id.IsNull()) return;
  Item("ID_DESTINO_ABATE").SetValue(id);
  dbedtDestinoAbateExit(dbedtDestinoAbate);
}

// Checks a typed destination and fills in its description. An empty code is allowed and clears the
// description. A code that is unknown or inactive is erased from the row before Abort, whereas
// DBEdit6Exit leaves the refused unit in place.
void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TObject* /*Sender*/) {
  // A reference to the row's field, not a copy, so the Clear further down erases the code in the
  // item itself.
  data::Field& destino = Item("ID_DESTINO_ABATE");
  if (destino.IsNull() || destino.AsString().empty()) {
    Item("DESCRICAO_DESTINO_ABATE").Clear();
    return;
  }
  const Variant descricao =
      BuscaValor("korva_pec.destino_abate", "descricao", "id_destino_abate", "NVL(ATIVO, 1) = 1", destino.Value());
  if (descricao.IsNull()) {
    MessageDlg("Destino Abate não cadastrado ou inativo!", mtWarning, {mbOK});
    destino.Clear();
    Abort();
  }
  Item("DESCRICAO_DESTINO_ABATE").SetValue(descricao);
}

}  // namespace korva

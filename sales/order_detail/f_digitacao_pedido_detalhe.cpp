/*
 * Builds the sales order editor in code, binds its controls to fields, and applies a few layout,
 * completeness and rounding rules. The constructor runs a fixed chain of building steps and then
 * announces the form to the list's record as its editor; the destructor withdraws that. Order row
 * and observations live in the list's record, so edits in the bound controls go to the list's own
 * data sets, while the items come from a query owned by the form. The acceptance flags of the
 * header fields gate the step from header to first item: once they hold on a new order, the add
 * button is clicked for the user.
 */
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

#include "frame/forms/habilita_controles.h"
#include "platform/base/exceptions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form_classes.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva {

namespace {

// The overloads exist because the edit, the text and the memo are bound through their own classes.
// Naming the source and the field in one call keeps a control from being left with one and not the
// other.
void Liga(TDBEdit* edit, data::DataSource* ds, const char* campo) {
  edit->SetDataSource(ds);
  edit->SetDataField(campo);
}
void Liga(TDBText* texto, data::DataSource* ds, const char* campo) {
  texto->SetDataSource(ds);
  texto->SetDataField(campo);
}
void Liga(TDBMemo* memo, data::DataSource* ds, const char* campo) {
  memo->SetDataSource(ds);
  memo->SetDataField(campo);
}

}  // namespace

// The builder passes the list form's own `lista` by reference, so the editor works on the same
// object as the list that opened it. The new form is returned as a raw pointer, with `owner` given
// to its constructor.
KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoDetalhe, sales::TF_DigitacaoPedido,
                          [](TComponent& owner, sales::TF_DigitacaoPedido& lista) {
                            return new TF_DigitacaoPedidoDetalhe(&owner, lista.lista);
                          });

// `Lista` is kept as a reference and is read again in the destructor, so the list's object has to
// outlive this form.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner, sales::ListaPedido& lista)
    : TF_DetailGrid5(owner), Lista(lista) {
  Caption = "Detalhe Pedido";
  SetName("F_DigitacaoPedidoDetalhe");
  // These two sources look at data sets of the list's record, shared with the list; only the item
  // source below looks at a query that this form owns.
  DS_MainTable.SetDataSet(&Lista.cabecalho.MainTable);
  DS_Observacoes.SetDataSet(&Lista.cabecalho.Q_Observacoes);
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);
  Q_PPL_TABELA_PRECO.Name = "Q_PPL_TABELA_PRECO";
  // The header comes first because later steps hang controls on it: ConstroiPaginas, for one, puts
  // ckbDistribuicaoRede on Panel_Cabecalho. A step moved above the one that creates its parent
  // would use a pointer not yet set.
  ConstroiCabecalho();
  ConstroiPaginas();
  ConstroiObservacoes();
  ConstroiCredito();
  ConstroiPainelCredito();
  ConstroiLocalEntrega();
  ConstroiCamposCategoria();
  ConstroiRepresentante();
  ConstroiCliente();
  ConstroiTermos();
  ConstroiGravacao();
  ConstroiDescontos();
  ConstroiDistribuicaoRede();
  ConstroiFrete();
  ConstroiSituacao();
  ConstroiHistoricos();
  ConstroiLiberacoes();
  ConstroiRefaturamento();
  ConstroiQtdeNegociada();
  // The layout runs after the building steps because it places controls that must already exist.
  DispoeCabecalho();
  // The join is an inner one, so an entity without a client row yields no record at all.
  // RAZAO_SOCIAL falls back to the entity's NOME when null, and the two NVL flags read as 0.
  // TEM_SECAO is a count, not a flag: a client with three sections gives 3, so test it against 0
  // and not for equality with 1.
  Q_Cliente.SQL.SetText(
      "SELECT /*PRG# 270*/ E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,\n"
      "       NVL(C.RAZAO_SOCIAL, E.NOME) NOME, NVL(C.EXIGE_INF_PEDIDO_COMPRA_XML, 0) EXIGE_INF_PEDIDO_COMPRA_XML,\n"
      "       (SELECT COUNT(*) FROM korva_ven.secao_comercial_cliente S\n"
      "         WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,\n"
      "       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ\n"
      "  FROM korva_ven.entidade E, korva_fin.cliente C\n"
      " WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  // DBEdit1 is created in ConstroiCabecalho, so this assignment has to stay below that call.
  FirstTabField = DBEdit1;
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  // Registered last, so that the record gets a pointer to a form whose controls have been built.
  Lista.cabecalho.editor = this;
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
  // The pointer is cleared only while it still names this form. If another editor has registered
  // itself since, clearing it blindly would cut off that one.
  if (Lista.cabecalho.editor == this) Lista.cabecalho.editor = nullptr;
}

// Creation and binding only; the stacking of the panels is left to ajustaAlturaPaineis. The
// heights given here are the very numbers it adds up, so a changed height shifts the panels and
// the total.
void TF_DigitacaoPedidoDetalhe::ConstroiCabecalho() {
  Panel_Cabecalho = Add<TPanel>("Panel_Cabecalho");
  DBText13 = Add<TDBText>("DBText13", Panel_Cabecalho);
  Liga(DBText13, &DS_MainTable, "NUMERO_PEDIDO");
  txtSituacaoPedido = Add<TDBText>("txtSituacaoPedido", Panel_Cabecalho);
  Liga(txtSituacaoPedido, &DS_MainTable, "SITUACAO_PED");
  DBText15 = Add<TDBText>("DBText15", Panel_Cabecalho);
  Liga(DBText15, &DS_MainTable, "DATA_EMISSAO");
  DBText17 = Add<TDBText>("DBText17", Panel_Cabecalho);
  Liga(DBText17, &DS_MainTable, "REGIAO_VENDA");
  dbCriacao = Add<TDBText>("dbCriacao", Panel_Cabecalho);
  Liga(dbCriacao, &DS_MainTable, "CRIACAO");
  DBText14 = Add<TDBText>("DBText14", Panel_Cabecalho);
  // The list may have no company source; the text then stays unbound instead of being tied to a
  // null source.
  if (Lista.DS_Empresa != nullptr) Liga(DBText14, Lista.DS_Empresa, "RAZAO_SOCIAL");

  // The header's edits, in panels that ajustaAlturaPaineis stacks by their visibility, each
  // after its caption.
  Panel_Abaixo_DbEdits = Add<TPanel>("Panel_Abaixo_DbEdits", Panel_Cabecalho);
  Panel_EquipeVenda = Add<TPanel>("Panel_EquipeVenda", Panel_Abaixo_DbEdits);
  Panel_EquipeVenda->Height = 25;
  Add<TLabel>("lblEquipeVenda", Panel_EquipeVenda)->Caption = "Equipe de Venda";
  dbEquipeVenda = Add<TDBEdit>("dbEquipeVenda", Panel_EquipeVenda);
  Liga(dbEquipeVenda, &DS_MainTable, "CODIGO_EQUIPE_VENDA");
  DBText31 = Add<TDBText>("DBText31", Panel_EquipeVenda);
  Liga(DBText31, &DS_MainTable, "DESCRICAO_EQUIPE_VENDA");

  Panel_AgenteCliente = Add<TPanel>("Panel_AgenteCliente", Panel_Abaixo_DbEdits);
  Panel_AgenteCliente->Height = 50;
  Add<TLabel>("lblAgente", Panel_AgenteCliente)->Caption = "Agente";
  DBEdit1 = Add<TDBEdit>("DBEdit1", Panel_AgenteCliente);
  Liga(DBEdit1, &DS_MainTable, "CODIGO_ENTIDADE_REPRESENTANTE");
  b_representante = Add<TSpeedButton>("b_representante", Panel_AgenteCliente);
  DBText16 = Add<TDBText>("DBText16", Panel_AgenteCliente);
  Liga(DBText16, &DS_MainTable, "NOME_FANTASIA_REPRESENTANTE");
  Add<TLabel>("lblCliente", Panel_AgenteCliente)->Caption = "Cliente";
  DBEdit4 = Add<TDBEdit>("DBEdit4", Panel_AgenteCliente);
  Liga(DBEdit4, &DS_MainTable, "CODIGO_ENTIDADE_CLIENTE");
  B_Cliente = Add<TSpeedButton>("B_Cliente", Panel_AgenteCliente);
  DBText2 = Add<TDBText>("DBText2", Panel_AgenteCliente);
  Liga(DBText2, &DS_MainTable, "NOME_CLIENTE");

  Panel_Secao = Add<TPanel>("Panel_Secao", Panel_Abaixo_DbEdits);
  Panel_Secao->Height = 25;
  Panel_Secao->Caption = "Seção";
  DBEdit9 = Add<TDBEdit>("DBEdit9", Panel_Secao);
  Liga(DBEdit9, &DS_MainTable, "ID_SECAO_COMERCIAL");

  // No height is set here, because ajustaAlturaPaineis derives it from whichever of the three
  // inner panels are visible.
  Panel_Categoria_Tabela_Condi_Esp = Add<TPanel>("Panel_Categoria_Tabela_Condi_Esp", Panel_Abaixo_DbEdits);
  Panel4 = Add<TPanel>("Panel4", Panel_Categoria_Tabela_Condi_Esp);
  Panel4->Height = 100;
  Add<TLabel>("lblCategoria", Panel4)->Caption = "Categoria";
  DBEdit3 = Add<TDBEdit>("DBEdit3", Panel4);
  Liga(DBEdit3, &DS_MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO");
  B_Categoria = Add<TSpeedButton>("B_Categoria", Panel4);
  DBText1 = Add<TDBText>("DBText1", Panel4);
  Liga(DBText1, &DS_MainTable, "DESCRICAO_CATEGORIA");
  Add<TLabel>("lblTabelaPreco", Panel4)->Caption = "Tabela Preço";
  DBEdit5 = Add<TDBEdit>("DBEdit5", Panel4);
  Liga(DBEdit5, &DS_MainTable, "NUMERO_TABELA");
  B_TabelaPreco = Add<TSpeedButton>("B_TabelaPreco", Panel4);
  DBText3 = Add<TDBText>("DBText3", Panel4);
  Liga(DBText3, &DS_MainTable, "DESCRICAO_TABELA_PRECO");
  Add<TLabel>("lblCondicaoPagamento", Panel4)->Caption = "Condição Pagamento";
  DBEdit6 = Add<TDBEdit>("DBEdit6", Panel4);
  Liga(DBEdit6, &DS_MainTable, "CODIGO_CONDICAO_PAGAMENTO");
  B_CondicaoPagamento = Add<TSpeedButton>("B_CondicaoPagamento", Panel4);
  DBText4 = Add<TDBText>("DBText4", Panel4);
  Liga(DBText4, &DS_MainTable, "DESCRICAO_CONDICAO_PAGAMENTO");
  Add<TLabel>("lblEspeciePagamento", Panel4)->Caption = "Espécie Pagamento";
  DBEdit11 = Add<TDBEdit>("DBEdit11", Panel4);
  Liga(DBEdit11, &DS_MainTable, "ID_ESPECIE_COBRANCA");
  B_EspeciePagamento = Add<TSpeedButton>("B_EspeciePagamento", Panel4);
  DBText5 = Add<TDBText>("DBText5", Panel4);
  Liga(DBText5, &DS_MainTable, "DESCRICAO_ESPECIE_COBRANCA");
  dbtValorMinimoParcela = Add<TDBText>("dbtValorMinimoParcela", Panel4);
  Liga(dbtValorMinimoParcela, &DS_MainTable, "DESCR_VALOR_MIN_PARCELA");

  pnlNotaDevolucao = Add<TPanel>("pnlNotaDevolucao", Panel_Categoria_Tabela_Condi_Esp);
  pnlNotaDevolucao->Height = 25;
  DBNotaDevolucao = Add<TDBEdit>("DBNotaDevolucao", pnlNotaDevolucao);
  Liga(DBNotaDevolucao, &DS_MainTable, "NOTA_DEVOLUCAO");

  pnlDataEntrega = Add<TPanel>("pnlDataEntrega", Panel_Categoria_Tabela_Condi_Esp);
  pnlDataEntrega->Height = 25;
  CheckBox1 = Add<TCheckBox>("CheckBox1", pnlDataEntrega);
  CheckBox1->Caption = "Data Entrega";
  // The click goes to a handler of the form because the box is not bound to a field: its state has
  // to be carried over to the date edit by code.
  CheckBox1->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };
  AdrockDBDateTimeEdit1 = Add<TDBEdit>("AdrockDBDateTimeEdit1", pnlDataEntrega);
  Liga(AdrockDBDateTimeEdit1, &DS_MainTable, "DATA_ENTREGA");
  Add<TLabel>("lblDataEmbarque", pnlDataEntrega)->Caption = "Embarque";
  cxDBDateEdit1 = Add<TDBEdit>("cxDBDateEdit1", pnlDataEntrega);
  Liga(cxDBDateEdit1, &DS_MainTable, "DATA_EMBARQUE");

  pnlNumeroReservado = Add<TPanel>("pnlNumeroReservado", Panel_Abaixo_DbEdits);
  pnlNumeroReservado->Height = 25;
  Add<TLabel>("lblNumeroReservado", pnlNumeroReservado)->Caption = "Número Nota  Fiscal";
  dbtnumres = Add<TDBEdit>("dbtnumres", pnlNumeroReservado);
  Liga(dbtnumres, &DS_MainTable, "NUMERO_RESERVADO_NOTA");
  Add<TLabel>("lblSerieReservado", pnlNumeroReservado)->Caption = "Série";
  dbEdtSerieRes = Add<TDBEdit>("dbEdtSerieRes", pnlNumeroReservado);
  Liga(dbEdtSerieRes, &DS_MainTable, "SERIE_RESERVADO_NOTA");

  gbConsultaSefaz = Add<TGroupBox>("gbConsultaSefaz", Panel_Cabecalho);
  gbConsultaSefaz->Caption = "Situação Cliente Sefaz";
  txtSituacaoConsultaSefaz = Add<TDBText>("txtSituacaoConsultaSefaz", gbConsultaSefaz);
  Liga(txtSituacaoConsultaSefaz, &DS_MainTable, "DESCRICAO_SITUACAO_SINTEGRA");
  btnHabilitaPedido = Add<TButton>("btnHabilitaPedido", gbConsultaSefaz);
  B_FecharPedido = Add<TSpeedButton>("B_FecharPedido", ToolBar1);
  B_FecharPedido->Caption = "&Fechar";
  B_FecharPedido->OtherCaptions = {"&Fechar", "&Reabrir"};
}

// The category panel holds its visible parts (at least 170 pixels beside the SEFAZ group); the
// panel under the header holds its visible panels.
void TF_DigitacaoPedidoDetalhe::ajustaAlturaPaineis() {
  // With the heights from ConstroiCabecalho and everything visible, Panel4, the return note and
  // the delivery date give 100 + 25 + 25 = 150, raised to 170 by the SEFAZ group. The outer sum is
  // then 25 + 50 + 25 + 170 + 25 = 295. Call this again after changing the visibility of one of
  // these panels or of the group, since nothing here reacts by itself.
  int categoria = 0;
  for (TPanel* p : {Panel4, pnlNotaDevolucao, pnlDataEntrega})
    if (p->Visible) categoria += p->Height;
  // The minimum applies even when the three inner panels are hidden and the sum is 0, because the
  // SEFAZ group needs the room beside them.
  if (gbConsultaSefaz->Visible && categoria < 170) categoria = 170;
  // This height must be stored before the second loop, which reads it back as one of the outer
  // panels; the other way round, the total would use the previous height.
  Panel_Categoria_Tabela_Condi_Esp->Height = categoria;
  int abaixo = 0;
  for (TPanel* p : {Panel_EquipeVenda, Panel_AgenteCliente, Panel_Secao, Panel_Categoria_Tabela_Condi_Esp,
                    pnlNumeroReservado})
    if (p->Visible) abaixo += p->Height;
  Panel_Abaixo_DbEdits->Height = abaixo;
}

// Needs Panel_Cabecalho from ConstroiCabecalho. The delete block prepared at the end carries its
// own COMMIT, so once it has run a rollback cannot bring the items back, and other work pending in
// the same database session is committed with them.
void TF_DigitacaoPedidoDetalhe::ConstroiPaginas() {
  PageControl1 = Add<TPageControl>("PageControl1");
  auto pagina = [this](const char* nome, const char* titulo) {
    TTabSheet* tab = Add<TTabSheet>(nome, PageControl1);
    tab->Caption = titulo;
    return tab;
  };
  Tab_Produtos = pagina("Tab_Produtos", "&Produtos");
  Tab_Descontos = pagina("Tab_Descontos", "&Descontos");
  Tab_Entrega = pagina("Tab_Entrega", "&Entrega");
  Tab_Fretes = pagina("Tab_Fretes", "&Fretes");
  Tab_Exp = pagina("Tab_Exp", "E&xportação");
  Tab_Remessa = pagina("Tab_Remessa", "Remessa por Conta e Ordem");
  Tab_DistribuicaoRede = pagina("Tab_DistribuicaoRede", "Distribuição Rede");

  cxGridItens = Add<TGridView>("cxGridItens", Tab_Produtos);
  cxGridItens->SetDataSource(&DS_Item_Pedido);
  cxGridItens->Editable = false;
  cxGridItens->ShowFooter = true;
  B_Adiciona = Add<TSpeedButton>("B_Adiciona", Tab_Produtos);
  B_Adiciona->Hint = "Inclui Itens Pedido";
  B_Altera = Add<TSpeedButton>("B_Altera", Tab_Produtos);
  B_Exclui = Add<TSpeedButton>("B_Exclui", Tab_Produtos);
  btnListaCortesProdutos = Add<TSpeedButton>("btnListaCortesProdutos", Tab_Produtos);
  btnCortarProdutoPedido = Add<TSpeedButton>("btnCortarProdutoPedido", Tab_Produtos);
  btnLiberarPrecoVenda = Add<TSpeedButton>("btnLiberarPrecoVenda", Tab_Produtos);
  btnLiberarPrecoVenda->Caption = "Liberar Preço de Venda";
  btnListaCortesProdutos->Hint = "Lista de Cortes de Produtos";
  btnListaCortesProdutos->OnClick = [this](TObject* s) { btnListaCortesProdutosClick(s); };
  btnCortarProdutoPedido->Hint = "Cortar Produto do Pedido";
  btnCortarProdutoPedido->OnClick = [this](TObject* s) { btnCortarProdutoPedidoClick(s); };
  btnLiberarPrecoVenda->Hint = "Liberar Preço de Venda";
  btnLiberarPrecoVenda->OnClick = [this](TObject* s) { btnLiberarPrecoVendaClick(s); };
  gbAdicionaItensBO = Add<TGroupBox>("gbAdicionaItensBO", Tab_Produtos);
  // The item grid: nothing is edited in it; the item's own table shows on multi-table orders.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"CODIGO_PRODUTO", "Produto"}, {"NOME", "Descrição"}, {"DATA_VALIDADE", "Validade"},
           {"QUANTIDADE_ITEM_FATOR", "Nº Itens"}, {"QUANTIDADE_ITEM", "Quantidade"}, {"PESO_ITEM", "Peso"},
           {"TIPO_UNIDADE_MEDIDA", "Und"}, {"VALOR_UNITARIO", "Unitário"}, {"PRECO_MINIMO", "Preço Mínimo"},
           {"VALOR_TOTAL", "Total"}, {"QUANTIDADE_ORIGINAL", "Qtde Original"}, {"QUANTIDADE_EXPEDIDO", "Unidade"},
           {"NUMERO_TABELA", "Tabela"}, {"DESCRICAO_TABELA", "Descrição Tabela"}, {"SEQUENCIAL_PRODUTO", ""},
           {"SEQUENCIAL_ITEM_PEDIDO", ""}}) {
    // The field name is part of the component name, which keeps the column names distinct as long
    // as no field is listed twice.
    auto* coluna = Add<TGridColumn>(std::string("cxGridItensDBTV") + campo, cxGridItens);
    coluna->FieldName = campo;
    coluna->Caption = titulo;
    coluna->Editing = false;
    // An empty title marks a key column that is carried but not shown, such as SEQUENCIAL_PRODUTO.
    // QUANTIDADE_ITEM_FATOR and PRECO_MINIMO have titles yet start hidden, so that they can be
    // shown later with a caption in place. The conversion to std::string matters: comparing
    // `campo` directly with a literal would compare addresses, not text.
    coluna->Visible = titulo[0] != '\0' && std::string(campo) != "QUANTIDADE_ITEM_FATOR" && std::string(campo) != "PRECO_MINIMO";
    if (std::string(campo) == "PESO_ITEM") {
      // Only the weight is summed in the footer.
      coluna->FooterKind = skSum;
      coluna->FooterFormat = "###,##0.000";
    }
  }
  ckbDistribuicaoRede = Add<TCheckBox>("ckbDistribuicaoRede", Panel_Cabecalho);
  ckbDistribuicaoRede->Caption = "Distribuição Rede";

  pnlOrdem = Add<TPanel>("pnlOrdem", Tab_Entrega);
  DBEdit10 = Add<TDBEdit>("DBEdit10", pnlOrdem);
  Liga(DBEdit10, &DS_MainTable, "ORDEM_CARREGAMENTO");
  DBEdit12 = Add<TDBEdit>("DBEdit12", Tab_Entrega);
  Liga(DBEdit12, &DS_MainTable, "PEDIDO_CLIENTE");
  DBEdit16 = Add<TDBEdit>("DBEdit16", Tab_Entrega);
  Liga(DBEdit16, &DS_MainTable, "OBS_CONT");

  chkCobrarFrete = Add<TDBCheckBox>("chkCobrarFrete", Tab_Fretes);
  chkCobrarFrete->Caption = "Cobrar Frete do Cliente";
  lblValorFrete = Add<TLabel>("lblValorFrete", Tab_Fretes);
  edtValorFrete = Add<TDBEdit>("edtValorFrete", Tab_Fretes);
  Liga(edtValorFrete, &DS_MainTable, "VALOR_FRETE");

  // Runs after the grid and the item buttons have been created.
  ConstroiItens();
  // Every item of the order deleted at once (the user leaves an order below its minimum).
  Q_ExcluirPedido.SQL.SetText(
      "BEGIN\n"
      "  DELETE /*PRG# 270*/ FROM korva_ven.item_pedido WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
      "  COMMIT;\n"
      "END;");
}

void TF_DigitacaoPedidoDetalhe::ConstroiObservacoes() {
  pnObervacao = Add<TPanel>("pnObervacao");
  // LarguraObservacoes divides this width among the boxes, so it decides how wide each one
  // becomes.
  pnObervacao->Width = 1000;
  // `destino` is a reference to the member pointer, so the lambda fills in the form's memo member
  // while returning the group box around it. Passing the pointer by value would leave the member
  // unset.
  auto grupo = [this](const char* nome, const char* titulo, const char* memo, const char* campo,
                      TDBMemo*& destino) {
    TGroupBox* gb = Add<TGroupBox>(nome, pnObervacao);
    gb->Caption = titulo;
    destino = Add<TDBMemo>(memo, gb);
    Liga(destino, &DS_Observacoes, campo);
    return gb;
  };
  gbObservacaoPedido =
      grupo("gbObservacaoPedido", " Observações do Pedido ", "DBMemo5", "OBSERVACAO_PEDIDO",
            DBMemo5);
  // The field names do not follow the titles closely: the dispatch box edits plain OBSERVACAO, and
  // the invoicing box below edits OBSERVACAO_NOTA, which is not the OBSERVACAO_CORPO_NOTA of the
  // invoice body box.
  gbObservacaoExpedicao = grupo("gbObservacaoExpedicao", " Observações de Expedição ", "mmObservacaoExpedicao",
                                "OBSERVACAO", mmObservacaoExpedicao);
  gbObservacaoCorpoNota = grupo("gbObservacaoCorpoNota", " Observações do Corpo da Nota  ", "DBMemo2",
                                "OBSERVACAO_CORPO_NOTA", DBMemo2);
  gbObservacaoFaturamento = grupo("gbObservacaoFaturamento", " Observações Faturamento", "mmObservacaoFaturamento",
                                  "OBSERVACAO_NOTA", mmObservacaoFaturamento);
}

// State and colour change together, so a locked edit also looks locked; setting Enabled alone
// would leave the old colour behind.
void TF_DigitacaoPedidoDetalhe::Habilita(TWinControl* controle, bool habilitado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : clMenu;
}

// Meant to be called after each accepted header field; it does nothing until the last missing one
// arrives. Six of the flags start false and must be earned, while the return note, the planned
// quantity and the delivery date start true and hold the order back only after something has
// turned them false.
void TF_DigitacaoPedidoDetalhe::VerificaCabecalhoCompleto() {
  // Only a new order goes on to its first item by itself; one opened for change or viewing leaves
  // here. The null test must come first, as the state is read through the pointer.
  if (MainTable == nullptr || MainTable->State() != data::dsInsert) return;
  if (!(Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
        EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK))
    return;
  // Going through the button runs the same path as a user's click. The lines below run only after
  // that click has returned.
  B_Adiciona->Click();
  if (Lista.origem == "BO") {
    gbAdicionaItensBO->Visible = true;
    IncluirProdutoBoletimOcorrencia1->Visible = IncluirProdutoComposicao1->Visible = true;
    // A row without this field counts as not invoiced, so the group stays enabled.
    data::Field* situacao = MainTable->FindField("SITUACAO_PED");
    const bool faturado = situacao != nullptr && situacao->AsString() == "Faturado";
    // The group is shown for an order of origin 'BO' in either case; an invoiced order gets it
    // with its controls disabled.
    HabilitaControles(*gbAdicionaItensBO, !faturado);
  }
}

// Unticking the box discards the date, whereas ticking it only unlocks the edit and fills nothing
// in.
void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
  if (CheckBox1->Checked()) {
    Habilita(AdrockDBDateTimeEdit1, true);
    return;
  }
  // A missing table is treated as inactive, which also keeps Campo from dereferencing a null
  // MainTable. The field is cleared only while the row is in edit or insert, so a row being viewed
  // is not written to.
  data::DataSetState estado = MainTable != nullptr ? MainTable->State() : data::dsInactive;
  if (estado == data::dsEdit || estado == data::dsInsert) Campo("DATA_ENTREGA").Clear();
  Habilita(AdrockDBDateTimeEdit1, false);
}

void TF_DigitacaoPedidoDetalhe::ComitaObservacoes(bool Excluindo) {
  data::Query& obs = Lista.cabecalho.Q_Observacoes;
  // During a deletion the pending edit is left unposted. Otherwise only a row in dsEdit is posted,
  // so calling this with nothing under edit does no harm.
  if (!Excluindo && obs.State() == data::dsEdit) obs.Post();
}

void TF_DigitacaoPedidoDetalhe::LarguraObservacoes(data::Query& par) {
  const int corpo = par.FieldByName("PED_EXIBIR_OBS_CORPO").AsInteger();
  const int faturamento = par.FieldByName("PED_EXIBIR_OBS_FATURAMENTO").AsInteger();
  // Both parameters are expected to be 0 or 1: visibility asks for exactly 1, but the divisor
  // below adds the raw values, so another number would size the boxes for a different count than
  // is shown.
  gbObservacaoCorpoNota->Visible = corpo == 1;
  gbObservacaoFaturamento->Visible = faturamento == 1;
  // The 2 stands for the order and dispatch boxes, whose visibility is not touched here. With a
  // panel of 1000, no optional box gives 1000 / 2 = 500 each, one gives 333 and both give 250;
  // integer division may leave a pixel or so unused.
  const int divisor = corpo + faturamento + 2;
  const int largura = divisor != 0 ? pnObervacao->Width / divisor : pnObervacao->Width;
  for (TGroupBox* gb : {gbObservacaoPedido, gbObservacaoExpedicao, gbObservacaoCorpoNota, gbObservacaoFaturamento})
    gb->Width = largura;
}

// Works on the whole part and the cents separately. For 10.125 the whole part is 10 and h is
// 12.5001, so th is 12 and the next digit 5: 10.12 + 0.01 = 10.13. For 10.124 the digit is 4 and
// the result stays 10.12. The whole part passes through long long, so the value must fit in that
// type.
double TF_DigitacaoPedidoDetalhe::Truncar(double Valor) {
  const double inteiro = static_cast<double>(static_cast<long long>(Valor));
  const double f = Valor - inteiro;
  // The 0.0001 makes up for halves that binary cannot store exactly. 1.005 is held slightly below
  // its written value, so without the guard the next digit would come out as 4 and the result as
  // 1.00 instead of 1.01.
  const double h = f * 100 + 0.0001;
  const double th = static_cast<double>(static_cast<long long>(h));
  double resultado = inteiro + th / 100;
  // The first digit after the cents, and the only one that decides the rounding; later digits are
  // cut off by the cast.
  const int digito = static_cast<int>((h - th) * 10);
  if (digito >= 5) resultado += 0.01;
  return resultado;
}

}  // namespace korva

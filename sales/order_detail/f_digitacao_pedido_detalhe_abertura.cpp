// The opening of the order detail: the state of the form and of its controls read from the list's
// order row, its parameters and the configuration, every time the form is shown.
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "platform/ui/db_grid.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// A column of the order row that the list's statement may leave out: Null when absent.
Variant Coluna(const data::Query& q, const char* nome) {
  // FindField gives nullptr for a missing column instead of raising, so a list statement that
  // selects fewer columns still opens the detail.
  data::Field* f = q.FindField(nome);
  return f != nullptr ? f->AsVariant() : Variant::Null();
}
// An absent column, a Null and an empty value all come back as an empty string, so a comparison
// such as Texto(mt, "SITUACAO") != "F" is true for all three.
std::string Texto(const data::Query& q, const char* nome) {
  Variant v = Coluna(q, nome);
  return v.IsNullOrEmpty() ? std::string() : v.AsString();
}
// Absent, Null and empty become 0, so a flag column that the list leaves out reads as switched
// off. Where "not filled in" must differ from a real 0, FormShow tests Coluna(...).IsNullOrEmpty()
// instead.
double Numero(const data::Query& q, const char* nome) {
  Variant v = Coluna(q, nome);
  return v.IsNullOrEmpty() ? 0.0 : v.AsDouble();
}
std::string ConfigTexto(const char* coluna) {
  Variant v = ValorConfig(coluna);
  return v.IsNullOrEmpty() ? std::string() : v.AsString();
}
double ConfigNumero(const char* coluna) {
  Variant v = ValorConfig(coluna);
  return v.IsNullOrEmpty() ? 0.0 : v.AsDouble();
}

}  // namespace

// The steps depend on their order. General defaults come first, then the record's data, then rules
// that overwrite earlier enabling, so moving a block can change which rule has the last word. It
// runs on every show, so state left by the previous order has to be set again here.
void TF_DigitacaoPedidoDetalhe::FormShow(TObject* Sender) {
  data::Query& mt = *MainTable;
  sales::PedidoCabecalho& cab = Lista.cabecalho;
  // The order company's sales parameters the opening reads (a new row not yet given a company:
  // the list's company).
  auto parametros = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ NVL(FILTRO_CATEGORIA_PEDIDO, 0) FILTRO_CATEGORIA_PEDIDO, FILTRO_DIGITACAO_PEDIDO,\n"
      "       COTA_ESTOQUE_SEGMENTAR, NVL(LAYOUT_EXPORTACAO_DADOS, 0) LAYOUT_EXPORTACAO_DADOS,\n"
      "       NVL(PED_EXIBIR_OBS_CORPO, 0) PED_EXIBIR_OBS_CORPO,\n"
      "       NVL(PED_EXIBIR_OBS_FATURAMENTO, 0) PED_EXIBIR_OBS_FATURAMENTO,\n"
      "       NVL(UTILIZA_FRETE_PEDIDO, 0) UTILIZA_FRETE_PEDIDO,\n"
      "       NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0) BUSCA_ESPECIE_COBRANCA_VENDA,\n"
      "       NVL(CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO, UTILIZA_LIMITE_CREDITO_RPL,\n"
      "       NVL(ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO\n"
      "  FROM korva_ven.parametros WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", Coluna(mt, "CODIGO_EMPRESA").IsNullOrEmpty() ? Variant(cab.EmpresaSelecionada())
                                                                        : Coluna(mt, "CODIGO_EMPRESA")}});
  data::Query& par = *parametros;
  // Inserting and editing are not opposites: a row that is only being browsed makes both false. It
  // then gets the client lookup under !inserindo, but takes the else branch wherever editando is
  // tested.
  const bool inserindo = mt.State() == data::dsInsert;
  const bool editando = mt.State() == data::dsEdit;

  // Set-up: the base's show, the observations written with the order.
  DS_MainTable.SetDataSet(&mt);
  TF_DetailGrid5::FormShow(Sender);
  OnCommit = [this](bool Excluindo) { ComitaObservacoes(Excluindo); };

  // An order without a number passes 0 here. The query is put in edit state right after opening,
  // so the observations can be typed at once; the OnCommit handler set above writes them with the
  // order.
  cab.AbreObservacoes(Numero(mt, "SEQUENCIAL_PEDIDO"));
  cab.Q_Observacoes.Edit();

  ValidaIndiceDolar();
  vExigeInfPedidoCompraXML = 0;
  vExigeInfQtdeAuxiliar = 0;
  GravandoPedido = false;
  permiteFechar = true;
  exibeMensagem = true;

  // Both flags need VARIACAO_UNIDADE_VENDIDA equal to 1, and the type picks at most one. With
  // variation 1 and type "P" only the product-mix flag is true, with "I" only the per-item flag,
  // and with variation 0 neither.
  const bool variacao = Numero(mt, "VARIACAO_UNIDADE_VENDIDA") == 1;
  Lista.vExibirQtdeNegociadaMixProduto = Texto(mt, "TIPO_QTDE_NEGOCIADA") == "P" && variacao;
  Lista.vQtdeNegociadaPorItem = Texto(mt, "TIPO_QTDE_NEGOCIADA") == "I" && variacao;

  if (!inserindo) {
    auto cliente = sales::AbreConsulta(
        "SELECT /*PRG# 270*/ UF FROM korva_fin.cliente WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
        {{"CODIGO_CLIENTE", Variant(Numero(mt, "CODIGO_ENTIDADE_CLIENTE"))}});
    // A client that is not found leaves the state empty, which hides the export tab; the tab needs
    // the state code "EX".
    vUf_Cliente = cliente->Eof() ? std::string() : cliente->FieldByName("UF").AsString();
    Tab_Exp->TabVisible = vUf_Cliente == "EX";
  }
  ConfiguraAbasCategoria();

  // The items' modify statement is put aside while the opening runs and given back below.
  if (vUpdateItemPedido.empty()) vUpdateItemPedido = UpdQ_Item_Pedido.ModifySQL.Text();
  UpdQ_Item_Pedido.ModifySQL.Clear();

  // Product cuts are offered only when the company cuts orders automatically.
  const bool cortes = par.FieldByName("CORTE_AUTOMATICO_PEDIDO").AsInteger() != 0;
  for (TSpeedButton* b : {btnListaCortesProdutos, btnCortarProdutoPedido}) b->Enabled = b->Visible = cortes;
  ListadeCortesdeProdutos1->Visible = CortarProduto1->Visible = cortes;

  LarguraObservacoes(par);

  // The choice is made again on each show from the order company's parameter, so opening an order
  // of another company switches back to the saved statement when item commission may not be
  // changed.
  UpdQ_Item_Pedido.ModifySQL.SetText(par.FieldByName("ALTERA_COMISSAO_ITEM_PEDIDO").AsInteger() != 0
                                         ? Q_UpdateItemPedido.SQL.Text()
                                         : vUpdateItemPedido);

  vFiltroCategoriaVenda = par.FieldByName("FILTRO_CATEGORIA_PEDIDO").AsInteger();
  vFiltro_digitacao_pedido = par.FieldByName("FILTRO_DIGITACAO_PEDIDO").AsString();
  vCota_Estoque_Segmentar = par.FieldByName("COTA_ESTOQUE_SEGMENTAR").AsString();
  Panel_EquipeVenda->Visible = vFiltro_digitacao_pedido == "E";
  // With filter "E" the sales team panel has just been made visible, and typing starts there;
  // otherwise it starts in DBEdit1. The panel's visibility is set first, since a hidden control
  // cannot take the focus.
  SetActiveControl(vFiltro_digitacao_pedido == "E" ? static_cast<TWinControl*>(dbEquipeVenda) : DBEdit1);

  limite_itens_pedido = static_cast<int>(ConfigNumero("limite_itens_pedido"));
  vUtilizaReplicacaoDados = ConfigNumero("utiliza_replicacao_dados");
  vUtilizaLimiteCreditoRpl = par.FieldByName("UTILIZA_LIMITE_CREDITO_RPL").AsVariant();
  pnlNumeroReservado->Visible = false;
  // Keeps the client the order had on opening, or 0 when it has none yet.
  vcodClienteAntigo = Numero(mt, "CODIGO_ENTIDADE_CLIENTE");
  pnlOrdem->Visible = !Lista.vGerarRomaneioPedido;

  modifica_item = inseriu = false;
  // Fields that must still be checked start as false, those that need no check start as true.
  // NotaDevolucao_Ok is set again further down, once the return note is known.
  Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = false;
  CondicaoPagamento_OK = EspeciePagamento_OK = Secao_OK = false;
  NotaDevolucao_Ok = QuantidadePrevista_OK = true;
  // Layout 3 is the one case in which the delivery date starts as not yet accepted.
  DataEntrega_OK = par.FieldByName("LAYOUT_EXPORTACAO_DADOS").AsInteger() != 3;

  // The category is locked as soon as one condition fails: an order with SITUACAO "F", or one that
  // carries an origin order, cannot change it.
  const bool categoriaLivre = Texto(mt, "SITUACAO") != "F" && Coluna(mt, "SEQUENCIAL_PEDIDO_ORIGEM").IsNullOrEmpty();
  Habilita(DBEdit3, categoriaLivre);
  B_Categoria->Enabled = categoriaLivre;
  Panel_Secao->Visible = false;

  // Record-dependent data.
  if (editando) {
    Visualiza_Descontos();
    vExigeInfQtdeAuxiliar = static_cast<int>(Numero(mt, "INFORMAR_QTDE_AUX_MOV_ESTOQUE"));
    ExibeNumeroReservado();
    AbreCliente();
    // Read after AbreCliente, since the caption depends on the client row. No client, or a limit
    // type other than "D", gives the per-order caption.
    Label20->Caption = !Q_Cliente.Eof() && Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString() == "D"
                           ? "Limite p/ Dia"
                           : "Limite p/ Pedido";
    ExibeLimitesRede();
  } else {
    Tab_Descontos->TabVisible = false;
    Tab_Remessa->TabVisible = false;
  }

  // Delivery place: the main address unless the order names another place.
  const bool outroLocal = !Coluna(mt, "SEQUENCIAL_LOCAL_ENTREGA").IsNullOrEmpty();
  // LOCAL_ENTREGA is 1 for another place and 0 for the main address. The list of places is opened
  // before Locate, which can only position on rows already loaded.
  LOCAL_ENTREGA = outroLocal ? 1 : 0;
  AbreLocalEntrega(Variant(0));
  if (outroLocal) {
    check_outro->SetChecked(true);
    Q_LocalEntrega.Locate("SEQUENCIAL_LOCAL_ENTREGA", Coluna(mt, "SEQUENCIAL_LOCAL_ENTREGA"));
  } else {
    check_enderecoprincipal->SetChecked(true);
  }
  B_Local_Entrega->Enabled = outroLocal;
  DBLookupComboBox2->Enabled = outroLocal;
  PreencheLabelsLocalEntrega(false);

  vExecutouAtualizacaoLimiteCredCliente = false;
  AbreCreditoCliente();

  // The query is closed before its parameter changes, so that Open fetches the items of this order
  // and not those of the one shown before. The weight is worked out again afterwards from the new
  // items.
  Q_Item_Pedido.Close();
  Q_Item_Pedido.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(Numero(mt, "SEQUENCIAL_PEDIDO"));
  Q_Item_Pedido.Open();
  ReabrePeso();
  sair = false;

  if (editando) {
    // Becomes 1 when at least one of the client's payment kinds is permitted for the order's
    // payment condition, otherwise 0. It is worked out only when editing.
    especie_pagamento_cliente_ =
        sales::ExisteRegistro(
            "SELECT /*PRG# 270*/ 1 FROM korva_fin.especie_cobranca_cliente ECC\n"
            " WHERE ECC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
            "   AND korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(ECC.ID_ESPECIE_COBRANCA,\n"
            "                                                                :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1",
            {{"CODIGO_CLIENTE", Coluna(mt, "CODIGO_CLIENTE")},
             {"SEQUENCIAL_CONDICAO_PAGAMENTO", Coluna(mt, "SEQUENCIAL_CONDICAO_PAGAMENTO")}})
            ? 1
            : 0;
  }

  // The check box mirrors whether the order has a delivery date, and HabilitaDataEntrega runs
  // after it is set.
  CheckBox1->SetChecked(!Coluna(mt, "DATA_ENTREGA").IsNullOrEmpty());
  HabilitaDataEntrega();

  btnHabilitaPedido->Enabled = Texto(mt, "SITUACAO_SINTEGRA") == "N";

  // The freight controls are hidden first and come back only if both the company uses freight on
  // orders and the connected user may see it. The employee query is not run when the company
  // parameter is not 1.
  chkCobrarFrete->Visible = lblValorFrete->Visible = edtValorFrete->Visible = false;
  if (par.FieldByName("UTILIZA_FRETE_PEDIDO").AsInteger() == 1 &&
      sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_rh.funcionario\n"
                            " WHERE USERNAME = USER AND VISUALIZA_FRETE_PEDIDO = 1",
                            {})) {
    chkCobrarFrete->Visible = lblValorFrete->Visible = edtValorFrete->Visible = true;
  }

  AplicaBotoesItens();
  // A closed order, or one copied from another, only opens its items to look at them.
  if (Numero(mt, "FECHADO") == 1 || !Coluna(mt, "SEQUENCIAL_PEDIDO_ORIGEM").IsNullOrEmpty())
    Q_Item_PedidoAfterScroll(Q_Item_Pedido);

  AplicaAgenteConectado();

  // Agent and client cannot change on an existing order.
  Tab_Fretes->TabVisible = true;
  Habilita(DBEdit1, !editando);
  Habilita(DBEdit4, !editando);
  B_Cliente->Enabled = !editando;
  // On an order not being edited the agent button is off only when all four conditions meet:
  // filter "E", an agent typing, and a type that is neither "S" nor "G". An agent of type "S"
  // under filter "E" therefore keeps the button.
  b_representante->Enabled =
      !editando && !(vFiltro_digitacao_pedido == "E" && vRepresentanteDigitando && vTipoRepresentante != "S" &&
                     vTipoRepresentante != "G");

  B_Altera->Enabled = true;
  const bool reinvoice = Lista.origem == "BO";
  gbAdicionaItensBO->Visible = reinvoice;
  IncluirProdutoBoletimOcorrencia1->Visible = IncluirProdutoComposicao1->Visible = reinvoice;
  // Being visible is not enough: the group is usable only when the origin is "BO", the row is in
  // insert or edit state, and the order is not "Faturado".
  HabilitaControles(*gbAdicionaItensBO,
                    reinvoice && (inserindo || editando) && Texto(mt, "SITUACAO_PED") != "Faturado");

  // The client's SEFAZ situation is shown for categories that check it.
  try {
    // A database error while checking the category only hides the group and the opening goes on;
    // an exception of another kind still leaves FormShow.
    gbConsultaSefaz->Visible = ativaConsultaSEFAZ(Numero(mt, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  } catch (const EDatabaseError&) {
    gbConsultaSefaz->Visible = false;
  }
  AjustaPainelSituacaoCliente();
  Q_Item_Pedido.First();

  const bool devolucao = editando && !Coluna(mt, "NOTA_DEVOLUCAO").IsNullOrEmpty();
  pnlNotaDevolucao->Visible = devolucao;
  // An edited order that has a return note starts with the note unconfirmed; without one there is
  // nothing to confirm.
  NotaDevolucao_Ok = !devolucao;

  AplicaModoVisualizacao();
  // Sets the flag that bloqueiaPedidoTransferencia tests, so the two calls must stay in this
  // order.
  verificaOrdemTransferencia(Numero(mt, "SEQUENCIAL_PEDIDO"));
  bloqueiaPedidoTransferencia();
  atualizaQtdeNegociada();

  v_codigo_pais_empresa = ConfigNumero("codigo_pais_empresa");
  v_total_itens_nota = ConfigNumero("total_itens_nota");

  vPERMITE_LIBERAR_PRECO_VENDA =
      sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_rh.funcionario\n"
                            " WHERE USERNAME = USER AND NVL(PERMITE_LIBERAR_PRECO_VENDA, 0) = 1",
                            {});
  AplicaColunasItens();
  // The button caption serves as the state here: "&Fechar" stands for an order that can still be
  // closed. Changing that text, even its ampersand, would disable the price release button.
  btnLiberarPrecoVenda->Enabled =
      B_FecharPedido->Caption == "&Fechar" && Coluna(mt, "SEQUENCIAL_PEDIDO_ORIGEM").IsNullOrEmpty();
  btnLiberarPrecoVenda->Visible = vPERMITE_LIBERAR_PRECO_VENDA;
  AtualizaPrecoMinimoItens();

  // Chain distribution: the tab only for an order distributed over the stores of a chain.
  ckbDistribuicaoRede->SetChecked(Numero(mt, "DISTRIBUICAO_REDE") == 1);
  Tab_DistribuicaoRede->TabVisible = Numero(mt, "DISTRIBUICAO_REDE") == 1;
  if (Tab_DistribuicaoRede->TabVisible) AbreItemDistribuicaoRede();

  // abrindo_ is true only during this call, which lets code run by atualizaSituacao tell the
  // opening apart from a change made by the user.
  abrindo_ = true;
  atualizaSituacao();
  abrindo_ = false;
  aplicaModalidadeFretePadrao();
  // The freight handlers are called directly, after the default freight mode is applied, so that
  // the controls follow the values just set without any user action.
  chkCobrarFrete->DataChange();
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  ajustaAlturaPaineis();

  // Credit request button: visible with the company's credit-analysis control (not for a client
  // analysed by an outside supplier), enabled with the user's permission for the company.
  AplicaBotaoSolicitaCredito();
  // The hint is derived from Enabled, so it has to follow AplicaBotaoSolicitaCredito.
  B_SolicitaCredito->Hint = B_SolicitaCredito->Enabled ? "Criar Solicitação de Crédito"
                                                       : "Você não possui permissão para Solicitar Crédito!";

  if (par.FieldByName("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 1) {
    Habilita(DBEdit11, false);
    B_EspeciePagamento->Enabled = false;
  }

  // Runs after the general enabling so that it wins: DBEdit12 becomes editable for this kind of
  // reinvoicing whatever the steps above left.
  if (refaturamentoSemNotaAutorizada()) {
    DBEdit12->Enabled = true;
    DBEdit12->ReadOnly = false;
    DBEdit12->Color = clWindow;
  }

  if (Tab_Entrega->TabVisible) PageControl1->SetActivePage(Tab_Entrega);
  // The products page is the one left active, whether or not the delivery page was activated just
  // before.
  PageControl1->SetActivePage(Tab_Produtos);
  pnlSituacaoPagamento->Visible = Texto(mt, "TIPO_ESPECIE_COBRANCA") == "CT";
  AjustaPainelSituacaoCliente();
  vValidarCotaEstoqueComercial = Numero(mt, "UTILIZA_COTA_ESTOQUE") == 1;

  AbreHistoricoReentrega();
}

// The item buttons follow the order's state and where it came from; the billing method
// METODO_C leaves them as they are.
void TF_DigitacaoPedidoDetalhe::AplicaBotoesItens() {
  if (ConfigTexto("calculo_faturamento") == "METODO_C") return;
  data::Query& mt = *MainTable;
  const std::string origem = Lista.origem;
  const bool faturado = Texto(mt, "SITUACAO_PED") == "Faturado";
  // Moves the item cursor to the first row, whose EXPEDIDO is the one used. An order without items
  // counts as 0, which leaves deleting allowed under Aberto.
  Q_Item_Pedido.First();
  const double expedido = Q_Item_Pedido.Eof() ? 0 : Numero(Q_Item_Pedido, "EXPEDIDO");

  enum class Regra { Fechado, Aberto, Reinvoice };
  // Fechado is also the result when no test below matches, for instance an origin that is neither
  // "CA" nor "BO" when the billing form is not "R".
  Regra regra = Regra::Fechado;
  if (ConfigTexto("forma_faturamento") != "R") {
    // The first match decides. An order in condition "FATURADO" is closed even from "BO"; a
    // reinvoiced one (PEDIDO_REFATURADO 1) is closed from "CA" but reaches Reinvoice from "BO".
    if (Texto(mt, "CONDICAO_PEDIDO") == "FATURADO") regra = Regra::Fechado;
    else if (Numero(mt, "PEDIDO_REFATURADO") == 1 && origem != "BO") regra = Regra::Fechado;
    else if (origem == "CA") regra = Regra::Aberto;
    else if (origem == "BO") regra = Regra::Reinvoice;
  } else {
    // From "CA" an empty NUMERO_LACRE is enough to open the items. With a seal number filled in,
    // MODO_EMBARQUE 2, not "Faturado" and not reinvoiced, the last test still opens them. A
    // "Faturado" order from "BO" fails all three and stays closed.
    if (origem == "BO" && !faturado) regra = Regra::Reinvoice;
    else if (Coluna(mt, "NUMERO_LACRE").IsNullOrEmpty() && origem == "CA") regra = Regra::Aberto;
    else if (Numero(mt, "MODO_EMBARQUE") > 0 && !faturado && Numero(mt, "PEDIDO_REFATURADO") != 1)
      regra = Regra::Aberto;
  }
  switch (regra) {
    // B_Altera is not touched here, so the items can still be opened; FormShow enables it later in
    // any case.
    case Regra::Fechado:
      B_Adiciona->Enabled = false;
      B_Exclui->Enabled = false;
      break;
    case Regra::Aberto:
      B_Adiciona->Enabled = true;
      B_Altera->Enabled = true;
      // Deleting stops as soon as something was shipped: EXPEDIDO 0 allows it, 5 does not. The
      // Reinvoice rule makes no such check.
      B_Exclui->Enabled = expedido <= 0;
      break;
    case Regra::Reinvoice:
      B_Adiciona->Enabled = false;
      B_Altera->Enabled = true;
      B_Exclui->Enabled = true;
      break;
  }
}

void TF_DigitacaoPedidoDetalhe::verificaOrdemTransferencia(double sequencial_pedido) {
  v_gerado_automatico_ordem_transferencia =
      sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_pcp.ordem_transferencia\n"
                            " WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                            {{"SEQUENCIAL_PEDIDO", Variant(sequencial_pedido)}});
}

// An order generated by a stock-transfer order is only looked at.
void TF_DigitacaoPedidoDetalhe::bloqueiaPedidoTransferencia() {
  if (!v_gerado_automatico_ordem_transferencia) return;
  // Disables the whole form, so the exit button has to be enabled after it; in the reverse order
  // it would be switched off with the rest.
  HabilitaControles(*this, false);
  B_Sair->Enabled = true;
  MessageDlg(
      "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar "
      "os dados",
      mtInformation, TMsgDlgButtons{mbOK});
}

// Item columns shown by the configuration, the order's origin and its price table.
void TF_DigitacaoPedidoDetalhe::AplicaColunasItens() {
  const bool multiTabela = ConfigNumero("multi_tabela_app_pedido") == 1;
  // Automatic width is given up when the price table columns are shown, and is in force when they
  // are hidden.
  cxGridItens->ColumnAutoWidth = !multiTabela;
  const bool variacao = Numero(*MainTable, "VARIACAO_UNIDADE_VENDIDA") > 0;
  for (int i = 0; i < cxGridItens->ColumnCount(); ++i) {
    TGridColumn& coluna = *cxGridItens->Columns(i);
    // Columns are found by field name, not by position, so reordering the grid does no harm. Those
    // not named here keep their visibility.
    if (coluna.FieldName == "NUMERO_TABELA" || coluna.FieldName == "DESCRICAO_TABELA") coluna.Visible = multiTabela;
    if (coluna.FieldName == "QUANTIDADE_EXPEDIDO") coluna.Visible = Lista.origem == "BO";
    if (coluna.FieldName == "QUANTIDADE_ITEM_FATOR" || coluna.FieldName == "PRECO_MINIMO") coluna.Visible = variacao;
  }
}

// A view-only opening keeps only "&Sair" and switches off new, save and the item entries.
void TF_DigitacaoPedidoDetalhe::AplicaModoVisualizacao() {
  // Origin "CO" is treated as view-only even when somenteVisualizar is false.
  if (!Lista.somenteVisualizar && Lista.origem != "CO") return;
  B_Sair->Enabled = true;
  Novo1->Enabled = false;
  Grava1->Enabled = false;
  Adiciona1->Enabled = Adiciona2->Enabled = false;
  Exclui1->Enabled = Exclui2->Enabled = false;
}

}  // namespace korva

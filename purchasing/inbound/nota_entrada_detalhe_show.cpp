// The inbound-invoice detail: showing an invoice.
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/text.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"

namespace korva::purchasing {

namespace {

// Compared with CODIGO_PAIS_EMPRESA in step 24 of FormShow; a match turns the tax captions into
// "IVA".
constexpr int kPaisIva = 5860;
// The two left positions are shared by DBEditNumeroComplemento and DBEditDocumento, which swap
// places by configuration; see AplicaConfiguracaoNumeros.
constexpr int kLeftPrimeiroNumero = 240;
constexpr int kLeftSegundoNumero = 316;

int Config(const char* coluna) { return ValorConfig(coluna).AsInteger(); }

// Returns true when the control took the focus request, so a caller can walk a list of candidates
// and stop at the first usable one. A disabled or hidden control is passed over without an
// attempt.
bool TentaFocar(TWinControl* control) {
  if (!control->Enabled || !control->Visible || !control->CanFocus()) return false;
  control->SetFocus();
  return true;
}

}  // namespace

// MainTable must be set here: unlike Inserindo and Situacao, this one reads the field with no null
// check.
double TF_Nota_Entrada_Detalhe_Novo::SequencialNota() const {
  return MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
}

// Without a table the answer is false, so callers then take the path of an existing invoice.
bool TF_Nota_Entrada_Detalhe_Novo::Inserindo() const {
  return MainTable != nullptr && MainTable->State() == data::dsInsert;
}

// Without a table the result is an empty string, which matches none of the status letters the
// callers compare with.
std::string TF_Nota_Entrada_Detalhe_Novo::Situacao() const {
  return MainTable == nullptr ? std::string() : MainTable->FieldByName("SITUACAO").AsString();
}

// Reloads a list for the current invoice. The query must have a SEQUENCIAL_NOTA_ENTRADA parameter,
// and a query with further parameters, such as FRETE, needs those filled before this call, because
// the list opens here.
void TF_Nota_Entrada_Detalhe_Novo::AbreLista(data::Query& lista) {
  lista.Close();
  lista.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  lista.Open();
}

// The numbered steps depend on their order. Flags are reset before the base form's show, the lists
// open before the steps that test them, and the category flags of step 18 feed steps 19, 20, 22
// and 33. The locks of steps 27 and 32 come late so that they override what earlier steps enabled.
void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender) {
  data::DataSet& nota = *MainTable;
  // 1. Fresh state; the frame focuses the supplier code.
  V_Carrega_CPF_CNPJ = false;
  WindowState = wsMaximized;
  v_credito_icms_ativo_permanente = 0;
  v_larguracoluna = 193;
  utiliza_registroc100 = 0;
  vObrigatorioTituloPagar = 0;
  vRealizaApontamentoRetornoNotaRemessa = 0;
  FirstTabField = DBEdit1;
  vCGCFornecedorold = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
  // 2.
  TF_DetailGrid2::FormShow(Sender);
  // 3.
  quebraPeso = 0;
  utilizaQuantidadeCaixa = 0;
  vNFE_Produtor_Rural = 0;
  vNF_Frete = 0;
  // 0 for an invoice being inserted, 1 for one that already exists.
  auxT = Inserindo() ? 0 : 1;
  v_codigo_cliente_old = nota.FieldByName("CODIGO_CLIENTE").AsFloat();
  v_codigo_fornecedor_old = nota.FieldByName("CODIGO_FORNECEDOR").AsFloat();
  // The category's transport values are written only when category or model change after the
  // show: the show's own run of the category exit must find them unchanged.
  v_codigo_modelo_documento_old = nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  v_sequencial_categoria_entrada_old = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
  GERAR_ITEM_ENTRADA = Config("GERAR_ITEM_ENTRADA");

  // 4. The lists of the invoice.
  Q_Parametros.Close();
  // Opened ahead of step 6, where the freight column of the related documents depends on a
  // parameter of this company.
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
  AbreLista(Q_NotaEntradaAnexos);
  AbreLista(Q_Ordem_Compra_Entregue);
  AbreLista(Q_Titulo_Pagar);
  AbreItensComSelecao();
  AbreLista(Q_Frete_Nota);
  Q_Grid_Tributacao.Close();
  // FRETE is set while the query is closed; AbreLista then adds the invoice key and opens it with
  // both values.
  Q_Grid_Tributacao.ParamByName("FRETE").SetValue(nota.FieldByName("EH_FRETE").Value());
  AbreLista(Q_Grid_Tributacao);
  // Amounts show two decimals and the rate four: a base of 1234.5 appears grouped by thousands
  // with two decimals, and a rate of 18 with four zeros after the decimal mark.
  Q_Grid_Tributacao.FieldByName("BASE_CALCULO").DisplayFormat = "#,###,###,##0.00";
  Q_Grid_Tributacao.FieldByName("IMPOSTO_CREDITADO").DisplayFormat = "#,###,###,##0.00";
  Q_Grid_Tributacao.FieldByName("ALIQUOTA").DisplayFormat = "#,###,###,##0.0000";
  // The first tax row supplies the nature shown in Edit1. With no rows Edit1 keeps its text, and
  // step 8 decides by whatever is there.
  if (!Q_Grid_Tributacao.IsEmpty()) {
    Q_Grid_Tributacao.First();
    Edit1->SetText(Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  }

  // 5.
  data::Query pais;
  // The other-taxes list is filtered by the company's country as well as by freight and invoice,
  // so the country has to be looked up before that list opens.
  pais.SQL.SetText(kSqlPaisEmpresa);
  pais.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  pais.Open();
  Q_Outra_Tributacao.Close();
  Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").SetValue(pais.FieldByName("CODIGO_PAIS").Value());
  Q_Outra_Tributacao.ParamByName("FRETE").SetValue(nota.FieldByName("EH_FRETE").Value());
  AbreLista(Q_Outra_Tributacao);
  AbreLista(Q_DistribuicaoCusto);
  AbreLista(q_DocumentosRelacionados);
  Q_TipoDocRelacionados.Close();
  Q_TipoDocRelacionados.Open();

  // 6. Related documents.
  AplicaDocumentosRelacionados();
  view_DocRelacionadosVALOR_RATEIO->Visible = nota.FieldByName("RATEIO_MANUAL").AsInteger() != 0;

  // 7.
  const bool custoGerado = !Q_DistribuicaoCusto.IsEmpty() && Q_DistribuicaoCusto.FieldByName("ORIGEM").AsString() == "A";
  // The first row's origin decides for the whole distribution: "A" there blocks exclusion through
  // both the button and the menu item. An empty distribution leaves both enabled.
  b_ExcluiCusto->Enabled = !custoGerado;
  MenuItem5->Enabled = !custoGerado;
  AbreLista(Q_NotaEntradaInvoice);

  // 8. The nature check of an existing invoice runs through the field's exit.
  if (!Trim(Edit1->Text()).empty() && !Inserindo() && Edit1->CanFocus()) {
    // The exit handler is called directly because filling the text from code does not make the
    // user leave the field.
    if (Edit1->OnExit) Edit1->OnExit(Edit1);
  } else {
    Label32->Caption.clear();
  }

  // 9.
  PageControl1->SetActivePage(TabSheetItens);
  pgcConferencia->SetActivePageIndex(0);
  // 10.
  AplicaConfiguracaoNumeros();
  // 11.
  AplicaOrigem();
  // 12. The category rules run through the category field's exit.
  if (DBEdit28->OnExit) DBEdit28->OnExit(DBEdit28);
  // 13.
  AplicaCamposCategoriaIndice();
  // 14.
  AplicaBotoesDivergencia(true);
  // 15.
  if (nota.State() == data::dsEdit) numero_antigo = nota.FieldByName("NOTA_ENTRADA").AsFloat();
  // 16.
  AplicaGrupoCusto();
  // 17.
  AplicaPlanoContas();
  // 18.
  LeFlagsCategoria();
  // 19.
  const bool boletim = !Inserindo() && solicita_boletim_ocorrencia == 1;
  // Both buttons need an existing invoice and the category flag that LeFlagsCategoria read in the
  // step before. While inserting they stay off whatever the category says.
  SpeedButton8->Enabled = boletim;
  SpeedButton9->Enabled = boletim;
  // 20.
  {
    data::Query workflow;
    workflow.SQL.SetText(kSqlUtilizaWorkflow);
    workflow.Open();
    // No row means the workflow is not in use, the same as ATIVO 0.
    utiliza_workflow = workflow.IsEmpty() ? 0 : workflow.FieldByName("ATIVO").AsInteger();
  }
  // Uses two flags from LeFlagsCategoria. An unknown category sets obriga_ordem_compra to 1, so
  // the panel stays hidden for it even with the workflow active.
  panel_Solicitante->Visible = utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0;
  // 21.
  if (tbsTransporte->TabVisible) exibePlacaVeiculo(nota.FieldByName("UTILIZA_PLACA").AsInteger() == 1);
  // 22.
  AplicaPaineisComissao();
  // 23.
  AbreLista(Q_BO);
  AbreLista(qryOrdCompAnimais);
  AbreLista(Q_OrdemAbastecimento);
  valida_ordem_compra_animais = true;
  // Each old and new pair starts equal, so a comparison finds no difference until one of the
  // values is changed after the show.
  old_despesas_acessorias = new_despesas_acessorias = nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  old_total_produtos = new_total_produtos = nota.FieldByName("TOTAL_PRODUTOS").AsFloat();
  old_descontos = new_descontos = nota.FieldByName("DESCONTOS").AsFloat();
  itemForm_->configurarCampoDesconto(0, 0, "N");
  // 24.
  if (lista_.Q_ConfigKorva.Active() && lista_.Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == kPaisIva) {
    GrIcmsIpi->Caption = "IVA";
    view_ItensVALOR_TOTAL->Caption = "IVA";
  } else {
    GrIcmsIpi->Caption = " ICMS/IPI/PIS/COFINS/ISS ";
  }
  // 25.
  if (nota.FieldByName("TIPO_ENTIDADE").AsString() == "E") {
    // For entity type "E" the invoice number loses both its display format and its edit mask, so
    // it is shown and typed without them.
    data::Field& numero = nota.FieldByName("NOTA_ENTRADA");
    numero.DisplayFormat.clear();
    numero.EditMask.clear();
  }
  // 26. Freight letter: only an invoice that names one shows the group.
  AbreCartaFrete();
  // 27.
  habilitaDesabilitaCampos();
  // Statuses F, C, R and O close the screen for editing; any other, including an empty one, opens
  // it. For example "V" passes true and "F" passes false.
  const std::string situacao = Situacao();
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R" && situacao != "O");
  exibePageControlInferior();
  // The financial rule of a return whose bulletin's order was paid by card is fixed.
  if (GRB_RegraFinanceira->Visible && possuiBoletimPedidoCartao(SequencialNota())) cxDB_RegraFinanceira->Enabled = false;
  // 29.
  v_codigo_modelo_documento_old = nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  // Taken a second time, after the field exits above have run, so that later comparisons start
  // from the values the invoice holds at the end of the show.
  v_sequencial_categoria_entrada_old = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
  ReiniciaEstadoSefaz();
  ControlaHistoricoOC();
  // 30.
  if (encontrouDivergencia) {
    // Replaces the items page chosen in step 9. The change handler is called directly so that its
    // work is done for the page selected here.
    PageControl1->SetActivePage(TabSheetConferencia);
    PageControl1Change(PageControl1);
  }
  // 31.
  V_Carrega_CPF_CNPJ = true;
  // The approval state of the warnings, and the hand-over to the purchasing console where the
  // company uses it.
  b_EnviarAnalise->Visible =
      lista_.Q_NotaEntradaParametro.Active() &&
      lista_.Q_NotaEntradaParametro.FieldByName("UTILIZA_CONSOLE_DIVERGENCIA").AsInteger() == 1;
  // SITUACAO_NOTA is a different field from the SITUACAO that Situacao() returns; "O" here means
  // the button offers to undo the sending.
  b_EnviarAnalise->Caption = nota.FieldByName("SITUACAO_NOTA").AsString() == "O" ? "Desfazer Envio" : "Enviar para Análise";
  AbreCompra();
  verificaWorkflow();
  // 32. An invoice sent to analysis stays locked.
  if (nota.FieldByName("SITUACAO_NOTA").AsString() == "O") {
    // Must come after step 27, which decides by SITUACAO and may have opened the screen; the last
    // call wins.
    habilitaTelaAnalise(false);
    ativaDesativaTela(false);
    b_conferir_nota->Caption = "&Fechar Nota";
    FecharNota1->Caption = "Fechar Nota";
  } else {
    // ativaDesativaTela is not called on this path, so the result of step 27 stands.
    habilitaTelaAnalise(true);
  }
  // 33. An imported expense-contract invoice takes the instalment the import chose.
  if (vImportacaoXML && contrato_despesa == 1) {
    // A field can be assigned only while the record is in edit or insert state. An invoice that is
    // already being inserted or edited keeps its state.
    if (nota.State() == data::dsBrowse) nota.Edit();
    nota.FieldByName("NUMERO_TITULO").SetAsString(lista_.v_numero_titulo);
    // The exit handler is run directly so that the imported instalment is handled like one the
    // user typed.
    edtParcelaExit(edtParcela);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaDocumentosRelacionados() {
  const bool comDocumentos = !q_DocumentosRelacionados.IsEmpty();
  // Everything on the tab is enabled first and then narrowed. Reversing the order would undo the
  // restrictions set below.
  HabilitaControles(*tsDocumentosRelacionados, true);
  if (comDocumentos) {
    // Once documents are linked, their type and the manual-apportionment choice are fixed. Without
    // any, the choice is offered just for type "NE".
    dbcomboTipo->Enabled = false;
    checkRateioManual->Enabled = false;
  } else {
    const bool notaEntrada = VarToStr(dbcomboTipo->KeyValue()) == "NE";
    checkRateioManual->Visible = notaEntrada;
    checkRateioManual->Enabled = notaEntrada;
  }
  // The Active test stands before the parameter is read, so a closed Q_Parametros hides the column
  // instead of being asked for a field.
  view_DocRelacionadosVALOR_FRETE->Visible = MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == "NS" &&
                                             MainTable->FieldByName("EH_FRETE").AsInteger() == 1 &&
                                             Q_Parametros.Active() &&
                                             Q_Parametros.FieldByName("FECHAMENTO_FRETE_FATURAMENTO").AsInteger() == 1;
  // Comes last because a status of F or C disables the whole tab, whatever was enabled above.
  const std::string situacao = Situacao();
  if (situacao == "F" || situacao == "C") HabilitaControles(*tsDocumentosRelacionados, false);
}

// Places the document and complement numbers side by side. With DOCUMENTO_NOTA_ENTRADA at 1 the
// document stands at 240 with tab order 3 and the complement at 316 with 4; otherwise the
// complement takes 240 and 3, and the document is hidden.
void TF_Nota_Entrada_Detalhe_Novo::AplicaConfiguracaoNumeros() {
  const bool complemento = Config("VISUALIZA_NUMERO_COMPLEMENTO") == 1;
  DBEditNumeroComplemento->Visible = complemento;
  LabelA->Visible = complemento;
  if (Config("DOCUMENTO_NOTA_ENTRADA") != 1) {
    DBEditDocumento->Visible = false;
    // Overrides the visibility set from the complement setting: LabelA shows when both settings
    // are 1.
    LabelA->Visible = false;
    DBEditNumeroComplemento->Left = kLeftPrimeiroNumero;
    DBEditDocumento->Left = kLeftSegundoNumero;
    DBEditNumeroComplemento->SetTabOrder(3);
    DBEditDocumento->SetTabOrder(4);
  } else {
    DBEditDocumento->Visible = true;
    DBEditNumeroComplemento->Left = kLeftSegundoNumero;
    DBEditDocumento->Left = kLeftPrimeiroNumero;
    DBEditNumeroComplemento->SetTabOrder(4);
    DBEditDocumento->SetTabOrder(3);
  }
  // This hides the tab but does not show it again; with the setting at 1 its visibility is left as
  // it was.
  if (Config("UTILIZA_OBJETO_CUSTO_ENTRADA") != 1) tbsContabil->TabVisible = false;
}

// Origin "R" locks both the titles and the items. A nonzero v_credito_icms_ativo_permanente with
// another origin locks just the titles: the items can still be added or removed.
void TF_Nota_Entrada_Detalhe_Novo::AplicaOrigem() {
  const bool importacao = MainTable->FieldByName("ORIGEM").AsString() == "R";
  const bool titulos = !importacao && v_credito_icms_ativo_permanente == 0;
  for (TSpeedButton* botao : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) botao->Enabled = titulos;
  for (TMenuItem* item : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1}) item->Enabled = titulos;
  // The grid itself stays enabled in every case, so the titles can still be browsed while their
  // buttons are off.
  view_Titulo_Pagar->Enabled = true;
  GroupBox1->Enabled = !importacao;
  b_AdicionaItem->Enabled = !importacao;
  b_ExcluiItem->Enabled = !importacao;
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaCamposCategoriaIndice() {
  const bool inserindo = Inserindo();
  for (TControl* control : std::initializer_list<TControl*>{DBEdit28, b_categoria, DBEditIndice, b_indice}) {
    // The enabled state has to be set before the focus is tried below, since TentaFocar refuses a
    // disabled control.
    control->Enabled = inserindo;
    control->Color = inserindo ? clWindow : clMenu;
  }
  if (inserindo) {
    // The order is the order of preference: the category comes first, and the loop stops at the
    // first control that accepts the focus.
    for (TWinControl* control : std::initializer_list<TWinControl*>{DBEdit28, DBEdtCNPJPessoa, DBEditNotaEntrada,
                                                                     DBEditDocumento, DBEditNumeroComplemento,
                                                                     dbNFOrigem, DBEditSerieOrigem})
      if (TentaFocar(control)) break;
  } else if (!TentaFocar(DBEditNotaEntrada)) {
    // An existing invoice whose number field cannot take the focus falls back to the items page.
    PageControl1->SetActivePage(TabSheetItens);
  }
}

// Status "V" enables settling the divergences, and "F" enables the protocol; reopening is off for
// both.
void TF_Nota_Entrada_Detalhe_Novo::AplicaBotoesDivergencia(bool botaoFechar) {
  const std::string situacao = Situacao();
  b_baixar->Enabled = situacao == "V";
  b_reabrir->Enabled = false;
  BaixarDivergencias1->Enabled = situacao == "V";
  ReabrirDivergencias1->Enabled = false;
  // With botaoFechar false the closing button keeps its current state, so a caller can refresh the
  // other buttons alone.
  if (botaoFechar) b_conferir_nota->Enabled = situacao != "C" && situacao != "R";
  btnProtocolo->Enabled = situacao == "F";
  Protocolo1->Enabled = situacao == "F";
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaGrupoCusto() {
  // The configured start date of the cost system; an empty value hides the cost group for new and
  // existing invoices alike.
  const Variant inicio = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  if (Inserindo()) {
    GrCusto->Visible = !inicio.IsNullOrEmpty();
    if (GrCusto->Visible) {
      view_Titulo_Pagar->Enabled = true;
      // While inserting with the cost group visible, the titles cannot be edited by hand. This
      // overrides what AplicaOrigem set, so it has to run after that method.
      for (TSpeedButton* botao : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) botao->Enabled = false;
      for (TMenuItem* item : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1}) item->Enabled = false;
    }
    return;
  }
  // An existing invoice shows the group when it entered on or after the start date. With a start
  // of 1 March, an entry of 28 February hides it and one of 1 March shows it; a missing entry date
  // hides it too.
  const data::Field& entrada = MainTable->FieldByName("DATA_ENTRADA");
  GrCusto->Visible = !inicio.IsNullOrEmpty() && !entrada.IsNull() && inicio.AsDateTime() <= entrada.AsDateTime();
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPlanoContas() {
  plano_contas_unificado = Config("PLANO_CONTAS_UNIFICADO");
  pnDistribuicaoFinanceiraTopo->Visible = false;
  const bool unificado = plano_contas_unificado == 1;
  lblEmpenho->Caption = unificado ? "Conta Contábil" : "Empenho";
  L_Empenho->Caption = unificado ? "Conta Contábil" : "Empenho";
  // The stored account is checked just for an invoice in edit state that has one; the null test
  // keeps an empty code from being checked as a number.
  if (unificado && MainTable->State() == data::dsEdit && !MainTable->FieldByName("CODIGO_EMPENHO").IsNull())
    verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO").AsFloat());
  view_CustoDESCRICAO_EMPENHO->Caption = unificado ? "Conta Contábil" : "Empenho";
  // With the unified chart the commitment column carries the accounting account, so the two
  // separate account columns are hidden.
  view_CustoCONTA->Visible = !unificado;
  view_CustoDESCRICAO_CONTA_CONTABIL->Visible = !unificado;
}

// Reads the rules of the invoice's current category into members used by later steps. It
// overwrites the zeros FormShow put into vObrigatorioTituloPagar, utiliza_registroc100 and
// vRealizaApontamentoRetornoNotaRemessa, so it must run after that reset.
void TF_Nota_Entrada_Detalhe_Novo::LeFlagsCategoria() {
  data::Query categoria;
  categoria.SQL.SetText(kSqlFlagsCategoria);
  categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  categoria.Open();
  const auto flag = [&categoria](const char* coluna) { return categoria.FieldByName(coluna).AsInteger(); };
  // An unknown category reads as 0 everywhere, except that it asks for a purchase order.
  obriga_ordem_compra = categoria.FieldByName("OBRIGATORIO_ORDEM_COMPRA").IsNull() ? 1 : flag("OBRIGATORIO_ORDEM_COMPRA");
  solicita_boletim_ocorrencia = flag("SOLICITAR_BOLETIM_OCORRENCIA");
  valida_comissao = flag("VALIDA_COMISSAO") == 1;
  valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
  valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
  vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
  utiliza_registroc100 = flag("EFD_REGISTROC100");
  exige_ordem_abastecimento = flag("EXIGE_ORDEM_ABASTECIMENTO");
  contrato_despesa = flag("CONTRATO_DESPESA");
  vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPaineisComissao() {
  // The tests are in order of priority: valida_comissao wins even when a purchase flag is also
  // set, and the two panels are not shown together.
  if (valida_comissao) {
    PnlContaCorrente->Visible = true;
    Pnl_FechamentoComissaEntidade->Visible = false;
  } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
    PnlContaCorrente->Visible = false;
    Pnl_FechamentoComissaEntidade->Visible = true;
    Pnl_FechamentoComissaEntidade->Top = 0;
    // When both purchase flags are set, the commission caption is the one shown.
    lblFechamentoComissao->Caption = valida_comissao_compra ? "Fechamento Comissão Compra" : "Fechamento Frete Compra";
  } else {
    PnlContaCorrente->Visible = false;
    Pnl_FechamentoComissaEntidade->Visible = false;
  }
}

// Clears what an earlier access-key consultation may have left on the form. The panel is refreshed
// last, once the key, the flags and the buttons are back at their starting values.
void TF_Nota_Entrada_Detalhe_Novo::ReiniciaEstadoSefaz() {
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  sincronizaChaveSefaz = 0;
  imgSefazValida->Visible = false;
  imgSefazInvalida->Visible = false;
  btnConsultaSefaz->Enabled = false;
  btnSincronizaSefaz->Enabled = false;
  ExibePainelConsultaSefaz();
}

}  // namespace korva::purchasing

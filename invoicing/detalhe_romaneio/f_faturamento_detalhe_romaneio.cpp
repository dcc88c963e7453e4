// The load-list detail form: construction, show, save, close, the freight tab's refresh and the
// carrier exit.
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

template <class T>
T* Campo(TF_Faturamento_Detalhe_Romaneio& form, const std::string& name, TWinControl* parent, const std::string& field,
         data::DataSource* source) {
  T* control = form.Add<T>(name, parent);
  control->SetDataSource(source);
  control->SetDataField(field);
  return control;
}

TLabel* Rotulo(TF_Faturamento_Detalhe_Romaneio& form, const std::string& name, TWinControl* parent,
               const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

TGridColumn* Coluna(TF_Faturamento_Detalhe_Romaneio& form, TGridView* grid, const std::string& name,
                    const std::string& field, const std::string& caption, bool editavel = false,
                    const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = editavel;
  column->Properties.DisplayFormat = formato;
  return column;
}

TButton* Botao(TF_Faturamento_Detalhe_Romaneio& form, const std::string& name, TWinControl* parent,
               const std::string& caption, const std::string& hint = "") {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  button->Hint = hint;
  return button;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_Romaneio);

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes Romaneio";
  WindowState = wsMaximized;
  B_Novo->Visible = false;
  B_Novo->Enabled = false;
  Novo1->Visible = false;
  Novo1->Enabled = false;

  b_CalcularFrete = AddToolbarButton(*this, ToolBar1, "b_CalcularFrete", "Calcular Frete");
  b_CalcularFrete->OnClick = [this](TObject* sender) { b_CalcularFreteClick(sender); };
  b_FecharFrete = AddToolbarButton(*this, ToolBar1, "b_FecharFrete", "Fechar Frete");
  b_FecharFrete->OnClick = [this](TObject* sender) { b_FecharFreteClick(sender); };
  btnEncerrar = AddToolbarButton(*this, ToolBar1, "btnEncerrar", "&Fechar Romaneio",
                                 "Encerrar / Reabrir Encerramento do Frete");
  btnEncerrar->OnClick = [this](TObject* sender) { btnEncerrarClick(sender); };

  pgc_dados_gerais = Add<TPageControl>("pgc_dados_gerais");
  TBS_dados_gerais = Add<TTabSheet>("TBS_dados_gerais", pgc_dados_gerais);
  TBS_dados_gerais->Caption = "Dados Gerais";
  TBS_frete = Add<TTabSheet>("TBS_frete", pgc_dados_gerais);
  TBS_frete->Caption = "Frete";
  pgc_dados_gerais->OnChange = [this](TObject* sender) { pgc_dados_geraisChange(sender); };

  construirCabecalho();
  construirPaginas();
  construirFrete();
  construirConsultas();
  FirstTabField = DBEdit2;
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
  if (F_Faturamento_Detalhe_Romaneio == this) F_Faturamento_Detalhe_Romaneio = nullptr;
}

TF_Faturamento& TF_Faturamento_Detalhe_Romaneio::Faturamento() const {
  if (F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  return *F_Faturamento;
}

data::Query& TF_Faturamento_Detalhe_Romaneio::Romaneio() const { return Faturamento().Q_Romaneio; }

void TF_Faturamento_Detalhe_Romaneio::construirCabecalho() {
  data::DataSource* romaneio = F_Faturamento != nullptr ? &F_Faturamento->DS_Romaneio : nullptr;
  Panel1 = Add<TPanel>("Panel1", TBS_dados_gerais);
  Rotulo(*this, "lblRomaneio", Panel1, "Romaneio");
  DBText_Romaneio = Campo<TDBText>(*this, "DBText_Romaneio", Panel1, "SEQUENCIAL_ROMANEIO", romaneio);
  Rotulo(*this, "lblTransportadora", Panel1, "Transportadora");
  DBEdit2 = Campo<TDBEdit>(*this, "DBEdit2", Panel1, "SEQUENCIAL_TRANSPORTADORA", romaneio);
  DBEdit2->OnExit = [this](TObject* sender) { DBEdit2Exit(sender); };
  DBText_Transportadora = Campo<TDBText>(*this, "DBText_Transportadora", Panel1, "RAZAO_SOCIAL", romaneio);
  pnlPlacaVeiculo = Add<TPanel>("pnlPlacaVeiculo", Panel1);
  Rotulo(*this, "lblVeiculo", pnlPlacaVeiculo, "Veículo");
  DBEdit7 = Campo<TDBEdit>(*this, "DBEdit7", pnlPlacaVeiculo, "CODIGO_VEICULO", romaneio);
  DBEdit7->OnExit = [this](TObject*) { AtualizaValoresTela(); };
  Rotulo(*this, "lblMotorista", Panel1, "Motorista");
  DBEdit8 = Campo<TDBEdit>(*this, "DBEdit8", Panel1, "CODIGO_MOTORISTA", romaneio);
  Rotulo(*this, "lblLacre", Panel1, "Lacre");
  DBEdit6 = Campo<TDBEdit>(*this, "DBEdit6", Panel1, "NUMERO_LACRE", romaneio);
  Rotulo(*this, "lblHorarioLacre", Panel1, "Horário Lacre");
  edtHorarioLacre = Campo<TDBEdit>(*this, "edtHorarioLacre", Panel1, "HORARIO_LACRE", romaneio);
  lblModalidadeFrete = Rotulo(*this, "lblModalidadeFrete", Panel1, "Modalidade Frete");
  cmbModalidadeFrete = Campo<TDBLookupComboBox>(*this, "cmbModalidadeFrete", Panel1, "CODIGO_MODALIDADE_FRETE", romaneio);
  cmbModalidadeFrete->ListSource = &DS_ModalidadePadrao;
  cmbModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  cmbModalidadeFrete->ListField = "DESCRICAO";
  lblPedidoCTe = Rotulo(*this, "lblPedidoCTe", Panel1, "Pedido CT-e");
  edtPedidoCTe = Campo<TDBEdit>(*this, "edtPedidoCTe", Panel1, "ID_CTE_PEDIDO", romaneio);
  edtPedidoCTe->OnExit = [this](TObject* sender) { edtPedidoCTeExit(sender); };
  edtPedidoCTe->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    edtPedidoCTeKeyDown(sender, key, shift);
  };
  btnPesquisaPedidoCTe = Add<TSpeedButton>("btnPesquisaPedidoCTe", Panel1);
  btnPesquisaPedidoCTe->OnClick = [this](TObject* sender) { btnPesquisaPedidoCTeClick(sender); };
  lblTipoOperacao = Rotulo(*this, "lblTipoOperacao", Panel1, "Tipo Operação");
  cmbTipoOperacao = Campo<TDBLookupComboBox>(*this, "cmbTipoOperacao", Panel1, "ID_TIPO_OPERACAO_TRANSP", romaneio);
  cmbTipoOperacao->ListSource = &DS_TIpoOperacaoTransportadora;
  cmbTipoOperacao->KeyField = "ID_TIPO_OPERACAO_TRANSP";
  cmbTipoOperacao->ListField = "DESCRICAO";
}

void TF_Faturamento_Detalhe_Romaneio::construirPaginas() {
  PageControl1 = Add<TPageControl>("PageControl1", TBS_dados_gerais);

  TabPedidoSemLeitor = Add<TTabSheet>("TabPedidoSemLeitor", PageControl1);
  TabPedidoSemLeitor->Caption = "Pedidos Sem Leitor";
  cxGridItens = Add<TGridView>("cxGridItens", TabPedidoSemLeitor);
  cxGridItens->SetDataSource(&DS_Item_Pedido);
  cxGridItens->ShowFooter = true;
  Coluna(*this, cxGridItens, "cxGridItensPEDIDO", "DESCRICAO_PEDIDO", "Pedido")->Visible = false;
  Coluna(*this, cxGridItens, "cxGridItensCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto");
  Coluna(*this, cxGridItens, "cxGridItensDESCRICAO", "DESCRICAO", "Descrição");
  cxGridItensEM_FALTA = Coluna(*this, cxGridItens, "cxGridItensEM_FALTA", "CANCELADO", "Em Falta", true);
  cxGridItensEM_FALTA->Properties.Kind = TGridColumnKind::CheckBox;
  cxGridItensEM_FALTA->Properties.ImmediatePost = false;
  cxGridItensQUANTIDADE = Coluna(*this, cxGridItens, "cxGridItensQUANTIDADE", "QUANTIDADE_EXPEDIDO", "Quantidade", true);
  cxGridItensQUANTIDADE->FooterKind = skSum;
  cxGridItensQUANTIDADE->FooterFormat = "#,##0.00";
  cxGridItensPESO = Coluna(*this, cxGridItens, "cxGridItensPESO", "QUANTIDADE_PESO", "Peso", true);
  cxGridItensPESO->FooterKind = skSum;
  cxGridItensPESO->FooterFormat = "#,##0.000";
  Coluna(*this, cxGridItens, "cxGridItensUND", "CODIGO_UNIDADE_MEDIDA", "Und");
  cxGridItens->Columns(0)->SetGroupIndex(0);

  TabSheet2 = Add<TTabSheet>("TabSheet2", PageControl1);
  TabSheet2->Caption = "Fretes por Pedido";
  cxGridFretePedido = Add<TGridView>("cxGridFretePedido", TabSheet2);
  cxGridFretePedido->SetDataSource(&DS_PedidoFrete);
  cxGridFretePedido->ShowFooter = true;
  cxGridFretePedido->OnEnter = [this](TObject* sender) { cxGridFretePedidoEnter(sender); };
  cxGridFretePedido->OnExit = [this](TObject* sender) { cxGridFretePedidoExit(sender); };
  cxGridFretePedido->OnFocusedRecordChanged = [this](TGridView*, int, int) { HabilitaFreteCliente(); };
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido");
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoCLIENTE", "CLIENTE", "Cliente");
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoCIDADE", "CIDADE_CLIENTE", "Cidade");
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoUF", "UF_CLIENTE", "UF");
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoPESO_BRUTO", "PESO_BRUTO", "Peso Bruto", false, "#,###,###,##0.00");
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoDESPESA_ADICIONAL", "DESPESA_ADICIONAL", "Despesas Adicionais",
         true, "#,###,###,##0.00");
  cxGridFretePedidoVALOR_FRETE = Coluna(*this, cxGridFretePedido, "cxGridFretePedidoVALOR_FRETE", "VALOR_FRETE",
                                        "Frete à Receber Cliente", true, "#,###,###,##0.0000");
  cxGridFretePedidoVALOR_FRETE_PAGAR = Coluna(*this, cxGridFretePedido, "cxGridFretePedidoVALOR_FRETE_PAGAR",
                                              "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false, "#,###,###,##0.0000");
  Coluna(*this, cxGridFretePedido, "cxGridFretePedidoFRETE_PEDIDO", "FRETE_PEDIDO", "Frete Pedido", false,
         "#,###,###,##0.00");
  cxGridFretePedidoRATEIO_FRETE =
      Coluna(*this, cxGridFretePedido, "cxGridFretePedidoRATEIO_FRETE", "RATEIO_FRETE", "Rateio Frete", true);
  cxGridFretePedidoRATEIO_FRETE->Properties.Kind = TGridColumnKind::CheckBox;
  cxGridFretePedidoBASE_RETENCAO = Coluna(*this, cxGridFretePedido, "cxGridFretePedidoBASE_RETENCAO",
                                          "FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", true, "#,###,###,##0.00");
  cxGridFretePedidoALIQUOTA_RETENCAO = Coluna(*this, cxGridFretePedido, "cxGridFretePedidoALIQUOTA_RETENCAO",
                                              "FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", true, "#0.00");
  cxGridFretePedidoCFOP_RETENCAO = Coluna(*this, cxGridFretePedido, "cxGridFretePedidoCFOP_RETENCAO",
                                          "FRETE_CFOP_RETENCAO", "Nat. Operação", true);
  cxGridFretePedidoVALOR_RETENCAO = Coluna(*this, cxGridFretePedido, "cxGridFretePedidoVALOR_RETENCAO",
                                           "FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", false, "#,###,###,##0.00");

  TabFreteAutomatico = Add<TTabSheet>("TabFreteAutomatico", PageControl1);
  TabFreteAutomatico->Caption = "Fretes por Pedido";
  cxGridFreteAutomatico = Add<TGridView>("cxGridFreteAutomatico", TabFreteAutomatico);
  cxGridFreteAutomatico->SetDataSource(&DS_FretePedidoAutomatico);
  cxGridFreteAutomatico->ShowFooter = true;
  cxGridFreteAutomatico->OnFocusedRecordChanged = [this](TGridView*, int, int) { HabilitaFreteCliente(); };
  Coluna(*this, cxGridFreteAutomatico, "cxGridFreteAutomaticoNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido");
  Coluna(*this, cxGridFreteAutomatico, "cxGridFreteAutomaticoCLIENTE", "CLIENTE", "Cliente");
  Coluna(*this, cxGridFreteAutomatico, "cxGridFreteAutomaticoPESO_BRUTO", "PESO_BRUTO", "Peso Bruto", false, ",0.00");
  cxGridFreteAutomaticoVALOR_FRETE = Coluna(*this, cxGridFreteAutomatico, "cxGridFreteAutomaticoVALOR_FRETE",
                                            "VALOR_FRETE", "Frete à Receber Cliente", true, ",0.0000");
  cxGridFreteAutomaticoVALOR_FRETE_PAGAR = Coluna(*this, cxGridFreteAutomatico, "cxGridFreteAutomaticoVALOR_FRETE_PAGAR",
                                                  "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false, ",0.00");
  cxGridFreteAutomaticoRATEIO_FRETE = Coluna(*this, cxGridFreteAutomatico, "cxGridFreteAutomaticoRATEIO_FRETE",
                                             "RATEIO_FRETE", "Rateio Frete", true);
  cxGridFreteAutomaticoRATEIO_FRETE->Properties.Kind = TGridColumnKind::CheckBox;

  tbsTransporte = Add<TTabSheet>("tbsTransporte", PageControl1);
  tbsTransporte->Caption = "Transporte";
  pgcTransporte = Add<TPageControl>("pgcTransporte", tbsTransporte);

  tbsValePedagio = Add<TTabSheet>("tbsValePedagio", pgcTransporte);
  tbsValePedagio->Caption = "Vale Pedágio";
  grdValePedagio = Add<TGridView>("grdValePedagio", tbsValePedagio);
  grdValePedagio->SetDataSource(&DS_CteValePedagio);
  grdValePedagio->Editable = false;
  grdValePedagio->ShowFooter = true;
  Coluna(*this, grdValePedagio, "grdValePedagioFORNECEDOR_CNPJ", "FORNECEDOR_CNPJ", "CNPJ Fornecedor");
  Coluna(*this, grdValePedagio, "grdValePedagioNUM_COMPROVANTE", "NUM_COMPROVANTE", "Número Comprovante");
  Coluna(*this, grdValePedagio, "grdValePedagioRESPONSAVEL_CNPJ", "RESPONSAVEL_CNPJ",
         "CNPJ Responsável pelo Pagamento");
  TGridColumn* valor = Coluna(*this, grdValePedagio, "grdValePedagioVALOR", "VALOR", "Valor Vale Pedágio", false, "#,0.00");
  valor->FooterKind = skSum;
  valor->FooterFormat = "#,0.00";
  grdValePedagio->OnDblClick = [this](TObject*) { ClickHandler(btnAlterarValePedagio); };
  btnInserirValePedagio = Botao(*this, "btnInserirValePedagio", tbsValePedagio, "Incluir", "Inclui Vale Pedagio");
  btnInserirValePedagio->OnClick = [this](TObject* sender) { btnInserirValePedagioClick(sender); };
  btnAlterarValePedagio = Botao(*this, "btnAlterarValePedagio", tbsValePedagio, "Alterar", "Altera o Vale Pedagio");
  btnAlterarValePedagio->OnClick = [this](TObject* sender) { btnAlterarValePedagioClick(sender); };
  btnExcluirValePedagio = Botao(*this, "btnExcluirValePedagio", tbsValePedagio, "Excluir", "Exclui o Vale Pedagio");
  btnExcluirValePedagio->OnClick = [this](TObject* sender) { btnExcluirValePedagioClick(sender); };

  tbsPagamentoFrete = Add<TTabSheet>("tbsPagamentoFrete", pgcTransporte);
  tbsPagamentoFrete->Caption = "Pagamento Frete";
  CXG_PagamentoFrete = Add<TGridView>("CXG_PagamentoFrete", tbsPagamentoFrete);
  CXG_PagamentoFrete->SetDataSource(&DS_PagamentoFrete);
  CXG_PagamentoFrete->Editable = false;
  Coluna(*this, CXG_PagamentoFrete, "CXG_PagamentoFreteFANTASIA", "FANTASIA", "Responsável Pagamento");
  Coluna(*this, CXG_PagamentoFrete, "CXG_PagamentoFreteDESC_PAGAMENTO", "DESC_PAGAMENTO", "Tipo Pagamento");
  Coluna(*this, CXG_PagamentoFrete, "CXG_PagamentoFreteVALOR_TOTAL_FRETE", "VALOR_TOTAL_FRETE", "Valor Frete", false,
         ",0.00");
  CXG_PagamentoFrete->OnDblClick = [this](TObject*) { ClickHandler(B_ModPagFrete); };
  B_AddPagFrete = Botao(*this, "B_AddPagFrete", tbsPagamentoFrete, "Incluir");
  B_AddPagFrete->OnClick = [this](TObject* sender) { B_AddPagFreteClick(sender); };
  B_ModPagFrete = Botao(*this, "B_ModPagFrete", tbsPagamentoFrete, "Alterar");
  B_ModPagFrete->OnClick = [this](TObject* sender) { B_ModPagFreteClick(sender); };
  B_ExcluiPagFrete = Botao(*this, "B_ExcluiPagFrete", tbsPagamentoFrete, "Excluir");
  B_ExcluiPagFrete->OnClick = [this](TObject* sender) { B_ExcluiPagFreteClick(sender); };
}

void TF_Faturamento_Detalhe_Romaneio::construirFrete() {
  data::DataSource* romaneio = F_Faturamento != nullptr ? &F_Faturamento->DS_Romaneio : nullptr;
  pTop = Add<TPanel>("pTop", TBS_frete);
  pTop->Height = 119;
  PanelNumeroRomaneio = Add<TPanel>("PanelNumeroRomaneio", pTop);
  Rotulo(*this, "lblNumeroRomaneio", PanelNumeroRomaneio, "Romaneio");
  Campo<TDBText>(*this, "DBText_NumeroRomaneio", PanelNumeroRomaneio, "SEQUENCIAL_ROMANEIO", romaneio);
  PanelSetorEntrega = Add<TPanel>("PanelSetorEntrega", pTop);
  Rotulo(*this, "lblSetorEntrega", PanelSetorEntrega, "Setor Entrega");
  DBEdit15 = Campo<TDBEdit>(*this, "DBEdit15", PanelSetorEntrega, "CODIGO_SETOR_ENTREGA", romaneio);
  DBEdit15->OnExit = [this](TObject*) { SetorEntregaExit(); };

  gbTabelaFrete = Add<TGroupBox>("gbTabelaFrete", pTop);
  gbTabelaFrete->Caption = "Tabela Frete";
  gbTabelaFrete->Height = 96;
  DBText_DescricaoTabela = Campo<TDBText>(*this, "DBText_DescricaoTabela", gbTabelaFrete, "DESCRICAO_TABELA", &DS_TabelaPreco);
  DBText_DescricaoFrota = Campo<TDBText>(*this, "DBText_DescricaoFrota", gbTabelaFrete, "DESCRICAO_FROTA", &DS_TabelaPreco);
  DBText_ValorTabela = Campo<TDBText>(*this, "DBText_ValorTabela", gbTabelaFrete, "VALOR", &DS_TabelaPreco);
  DBText_TipoValor = Campo<TDBText>(*this, "DBText_TipoValor", gbTabelaFrete, "DESCRICAO_TIPO_VALOR", &DS_TabelaPreco);
  DBText_CapacidadeCarga =
      Campo<TDBText>(*this, "DBText_CapacidadeCarga", gbTabelaFrete, "CAPACIDADE_CARGA", &DS_TabelaPreco);
  DBText_CapacidadeKg = Campo<TDBText>(*this, "DBText_CapacidadeKg", gbTabelaFrete, "CAPACIDADE_KG", &DS_TabelaPreco);
  L_PorKm = Rotulo(*this, "L_PorKm", gbTabelaFrete, "");
  L_PorKm->Visible = false;
  pnBonusKm = Add<TPanel>("pnBonusKm", gbTabelaFrete);
  pnBonusKm->Visible = false;
  Rotulo(*this, "lblValorFixo", pnBonusKm, "Valor Fixo");
  Campo<TDBText>(*this, "DBText_ValorFixo", pnBonusKm, "VALOR", &DS_TabelaPreco);
  Rotulo(*this, "lblBonusKm", pnBonusKm, "Bônus KM");
  Campo<TDBText>(*this, "DBText_BonusKm", pnBonusKm, "BONUS_KM", &DS_TabelaPreco);
  Rotulo(*this, "lblBonusPeso", pnBonusKm, "Bônus Peso");
  Campo<TDBText>(*this, "DBText_BonusPeso", pnBonusKm, "BONUS_PESO", &DS_TabelaPreco);
  Rotulo(*this, "lblTotalFrete", pnBonusKm, "Total Frete");
  Campo<TDBText>(*this, "DBText_TotalFrete", pnBonusKm, "VALOR_TOTAL_FRETE", &DS_TabelaPreco);
  Campo<TDBText>(*this, "DBText_PesoAcima", pnBonusKm, "LABEL_PESO_ACIMA", &DS_TabelaPreco);

  Panel9 = Add<TPanel>("Panel9", TBS_frete);
  pnlValoresFrete = Add<TPanel>("pnlValoresFrete", TBS_frete);
  lblValorFreteTabela = Rotulo(*this, "lblValorFreteTabela", pnlValoresFrete, "Valor Frete (Kg)");
  edtValorFreteTabela = Campo<TDBEdit>(*this, "edtValorFreteTabela", pnlValoresFrete, "VALOR_FRETE_TABELA", romaneio);
  edtValorFreteTabela->OnExit = [this](TObject* sender) { edtValorFreteTabelaExit(sender); };
  Rotulo(*this, "lblValorDescarga", pnlValoresFrete, "Valor Descarga");
  edtValorDescarga = Campo<TDBEdit>(*this, "edtValorDescarga", pnlValoresFrete, "VALOR_DESCARGA", romaneio);
  Rotulo(*this, "lblValorPedagio", pnlValoresFrete, "Valor Pedágio");
  edtValorPedagio = Campo<TDBEdit>(*this, "edtValorPedagio", pnlValoresFrete, "VALOR_PEDAGIO", romaneio);
  Rotulo(*this, "lblValorSeguro", pnlValoresFrete, "Valor Seguro");
  edtValorSeguro = Campo<TDBEdit>(*this, "edtValorSeguro", pnlValoresFrete, "VALOR_SEGURO", romaneio);
  Rotulo(*this, "lblDespesaAdicional", pnlValoresFrete, "Despesa Adicional");
  edtDespesaAdicional = Campo<TDBEdit>(*this, "edtDespesaAdicional", pnlValoresFrete, "DESPESA_ADICIONAL_FRETE", romaneio);
  chkPagarEntrega = Campo<TDBCheckBox>(*this, "chkPagarEntrega", pnlValoresFrete, "PAGAR_ENTREGA", romaneio);
  chkPagarEntrega->Caption = "Pagar Taxa No. Entregas";
  chkPagarEntrega->SetValueChecked("1");
  chkPagarEntrega->SetValueUnchecked("0");
  chkPagarEntrega->OnClick = [this](TObject*) { AtualizaValoresTela(); };
  Rotulo(*this, "lblValorFrete", pnlValoresFrete, "Valor Frete");
  DBText_ValorFrete = Campo<TDBText>(*this, "DBText_ValorFrete", pnlValoresFrete, "VALOR_FRETE", &DS_ValorFrete);

  PNL_botao = Add<TPanel>("PNL_botao", TBS_frete);
  PNL_botao->Top = 461;
  b_AlterarFrete = Botao(*this, "b_AlterarFrete", PNL_botao, "&Alterar");
  b_AlterarFrete->OnClick = [this](TObject* sender) { b_AlterarFreteClick(sender); };
}

void TF_Faturamento_Detalhe_Romaneio::construirConsultas() {
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametrosDetalhe);
  Q_Funcionario.Name = "Q_Funcionario";
  Q_Funcionario.SQL.SetText(kSqlFuncionario);
  Q_PesoBruto.Name = "Q_PesoBruto";
  Q_PesoBruto.SQL.SetText(kSqlPesoBruto);
  Q_Distancia_km.Name = "Q_Distancia_km";
  Q_Distancia_km.SQL.SetText(kSqlDistanciaKm);
  Q_Distancia_km.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("DISTANCIA_KM").DisplayFormat = "#,###,###,##0.00";
  };

  Q_Item_Pedido.Name = "Q_Item_Pedido";
  Q_Item_Pedido.SQL.SetText(kSqlItemPedido);
  Upd_Item_Pedido.Name = "Upd_Item_Pedido";
  Upd_Item_Pedido.ModifySQL.SetText(kSqlUpdItemPedido);
  Q_Item_Pedido.SetUpdateObject(&Upd_Item_Pedido);
  Q_Item_Pedido.SetCachedUpdates(true);
  Q_Item_Pedido.AfterOpen = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("QUANTIDADE_EXPEDIDO").DisplayFormat = ",0.00";
    for (const char* campo : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
      dataSet.FieldByName(campo).DisplayFormat = ",0.000";
    dataSet.FieldByName("CANCELADO").OnChange = [this](data::Field& campo) { ItemEmFaltaChange(campo); };
  };
  Q_Item_Pedido.AfterPost = [this](data::DataSet& dataSet) { Q_Item_PedidoAfterPost(dataSet); };
  Q_Item_Pedido.AfterScroll = [this](data::DataSet&) { HabilitaColunasItens(); };
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);

  Q_ModalidadePadrao.Name = "Q_ModalidadePadrao";
  Q_ModalidadePadrao.SQL.SetText(kSqlModalidadePadrao);
  DS_ModalidadePadrao.SetDataSet(&Q_ModalidadePadrao);
  Q_TIpoOperacaoTransportadora.Name = "Q_TIpoOperacaoTransportadora";
  Q_TIpoOperacaoTransportadora.SQL.SetText(kSqlTipoOperacaoTransportadora);
  DS_TIpoOperacaoTransportadora.SetDataSet(&Q_TIpoOperacaoTransportadora);

  construirFreteConsultas();
  construirTransporteConsultas();
}

// --- show ---

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  data::Query& romaneio = Romaneio();
  const double sequencial = romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  const double codigoEmpresa = romaneio.FieldByName("CODIGO_EMPRESA").AsFloat();

  vCodigoModalidadeFrete = static_cast<int>(NumeroOuZero(romaneio.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant()));
  FirstTabField = DBEdit2;
  pgc_dados_gerais->SetActivePage(TBS_dados_gerais);
  PageControl1->SetActivePageIndex(0);
  TF_DetailGrid2::FormShow(Sender);

  Panel1->Enabled = romaneio.FieldByName("NOTAS_FISCAIS").AsFloat() <= 0;

  ReabreConsulta(Q_Parametros, {{"CODIGO_EMPRESA", Variant(codigoEmpresa)}});
  Q_Funcionario.Close();
  Q_Funcionario.Open();
  ReabreConsulta(Q_PedidoFrete, {{"SEQUENCIAL_ROMANEIO", Variant(sequencial)}});
  ReabreConsulta(Q_PesoBruto, {{"SEQUENCIAL_ROMANEIO", Variant(sequencial)}});

  MASK_CNPJ = VarToStr(ValorConfig("MASCARA_CNPJ"));
  ReabreValePedagio();
  ReabrePagamentoFrete();

  HabilitaTipoOperacaoTransportadora();
  ReabreConsulta(Q_Item_Pedido, {{"SEQUENCIAL_ROMANEIO", Variant(sequencial)}});

  MostraModoFrete();

  usuario = UsuarioAtual();

  vReterICMSFrete = false;
  if (!FreteAutomatico()) {
    vReterICMSFrete = Q_PedidoFrete.Active() && !Q_PedidoFrete.IsEmpty() &&
                      Q_PedidoFrete.FieldByName("POSSUI_PEDIDO_INTERESTADUAL").AsFloat() >= 1 &&
                      Q_Parametros.FieldByName("RETENCAO_ICMS_FRETE").AsInteger() == 1 &&
                      romaneio.FieldByName("FRETE").AsString() == "E";
  }
  for (TGridColumn* coluna : {cxGridFretePedidoALIQUOTA_RETENCAO, cxGridFretePedidoBASE_RETENCAO,
                              cxGridFretePedidoCFOP_RETENCAO, cxGridFretePedidoVALOR_RETENCAO})
    coluna->Visible = vReterICMSFrete;
  cPedidoFrete = std::make_unique<TPedidoFrete>();

  ReabreConsulta(Q_ModalidadePadrao, {{"VERSAO_XML_NFE", Q_Parametros.FieldByName("VERSAO_XML_NFE").AsVariant()}});
  if (romaneio.FieldByName("CODIGO_MODALIDADE_FRETE").IsNull() && !Q_ModalidadePadrao.IsEmpty())
    cmbModalidadeFrete->SetKeyValue(Q_ModalidadePadrao.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant());

  TabPedidoSemLeitor->TabVisible =
      NumeroOuZero(ValorConsulta(kSqlPossuiItemSemLeitor, {{"SEQUENCIAL_ROMANEIO", Variant(sequencial)}})) > 0;

  DBEdit2Exit(this);
  if (PageControl1->Visible) PageControl1->SetActivePageIndex(0);
  cxGridItens->FullExpand();

  btnEncerrar->Enabled = romaneio.FieldByName("DATA_FATURAMENTO").IsNull();
  ExibeSituacaoEncerramento(romaneio.FieldByName("NUMERO_LACRE").AsString());
  HabilitaColunasItens();
}

void TF_Faturamento_Detalhe_Romaneio::MostraModoFrete() {
  TF_Faturamento& faturamento = Faturamento();
  if (!faturamento.frete) {
    TBS_frete->TabVisible = false;
    TabSheet2->TabVisible = false;
    TabFreteAutomatico->TabVisible = false;
    b_CalcularFrete->Visible = false;
    b_FecharFrete->Visible = false;
    PanelSetorEntrega->Visible = false;
    return;
  }
  AbreFrete();
  TBS_frete->TabVisible = true;
  const bool automatico = FreteAutomatico();
  for (TDBEdit* edit : {edtValorFreteTabela, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
    edit->ReadOnly = automatico;
    edit->Color = automatico ? clBtnFace : clWindow;
  }
  b_AlterarFrete->Visible = automatico;
  b_CalcularFrete->Visible = automatico;
  b_FecharFrete->Visible = true;
  TabSheet2->TabVisible = !automatico;
  TabFreteAutomatico->TabVisible = automatico;
  PanelSetorEntrega->Visible = automatico;
  PanelNumeroRomaneio->Visible = automatico;
  if (automatico) {
    ReabreConsulta(Q_FretePedidoAutomatico,
                   {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    AtualizaFretePedidos();
  } else {
    AtualizaFretePedidos();
    HabilitaBotoesFrete();
  }
  const char primeiro = std::to_string(vCodigoModalidadeFrete).front();
  const bool semFrete = primeiro == '1' || primeiro == '2' || primeiro == '4' || primeiro == '9';
  Panel9->Visible = !semFrete;
  if (!automatico) {
    edtValorFreteTabela->Enabled = !semFrete;
    edtValorFreteTabela->Color = semFrete ? clMenu : clWindow;
  }
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaColunasItens() {
  const bool aberto = btnEncerrar->Caption != "&Reabrir Romaneio";
  const bool cancelado = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() &&
                         Q_Item_Pedido.FieldByName("CANCELADO").AsInteger() == 1;
  for (TGridColumn* coluna : {cxGridItensQUANTIDADE, cxGridItensPESO, cxGridItensEM_FALTA})
    coluna->Editing = aberto && !cancelado;
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() {
  return Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
         Q_Parametros.FieldByName("CALCULA_FRETE_AUTOMATICO").AsInteger() != 0;
}

bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() {
  return !Romaneio().FieldByName("DATA_FECHAMENTO_FRETE").IsNull();
}

void TF_Faturamento_Detalhe_Romaneio::Grava() {
  if (saindoValorFrete_)
    GravaRegistro();
  else
    TF_DetailGrid2::Grava();
}

void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioEmEdicao() {
  data::Query& romaneio = Romaneio();
  if (!EmEdicao(romaneio)) return;
  Grava();
  romaneio.Edit();
}

// --- save and close ---

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  data::Query& romaneio = Romaneio();
  const bool trafegus = Q_Parametros.FieldByName("LAYOUT_INTEGRACAO").AsString() == "T";
  if (trafegus && DBEdit2->Text().empty() && !romaneio.FieldByName("POLYLINE_ROTEIRIZADOR").AsString().empty()) {
    MessageDlg("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!",
               mtWarning, {mbOK});
    Abort();
  }
  if (trafegus && DBEdit8->Text().empty() && !romaneio.FieldByName("POLYLINE_ROTEIRIZADOR").AsString().empty()) {
    MessageDlg("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!",
               mtWarning, {mbOK});
    Abort();
  }
  const char primeiro = std::to_string(vCodigoModalidadeFrete).front();
  if (Q_Parametros.FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO").AsInteger() == 1 && (primeiro == '0' || primeiro == '3')) {
    for (const char* campo : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) {
      if (NumeroOuZero(romaneio.FieldByName(campo).AsVariant()) != 0) continue;
      MessageBox(std::string("Atenção!") + "\r" + "O Frete deste Romaneio está configurado como \"Emitente \"" + "\r" +
                     "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
                 "Atenção", MB_ICONWARNING | MB_OK);
      Abort();
    }
  }
  Faturamento().grava_romaneio = true;
  if (TabPedidoSemLeitor->Visible && EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Post();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Post();
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete.Post();
  cPedidoFrete.reset();
}

// "Em Falta" clicked: a missing item ships nothing and is labelled; unmarked, it is ordered again.
void TF_Faturamento_Detalhe_Romaneio::ItemEmFaltaChange(data::Field& Sender) {
  data::DataSet& item = Sender.GetDataSet();
  if (NumeroOuZero(Sender.AsVariant()) == 0) {
    item.FieldByName("ROTULO").Clear();
    item.FieldByName("EXPEDIDO").SetAsInteger(0);
    item.FieldByName("QUANTIDADE_FATURAR").SetValue(item.FieldByName("QUANTIDADE_ORIGINAL").AsVariant());
    item.FieldByName("QUANTIDADE").SetValue(item.FieldByName("QUANTIDADE_ORIGINAL").AsVariant());
  } else if (Sender.AsInteger() == 1) {
    for (const char* campo : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      item.FieldByName(campo).SetAsInteger(0);
    item.FieldByName("EXPEDIDO").SetAsInteger(1);
    item.FieldByName("ROTULO").SetAsString("CANCELADO");
  }
  HabilitaColunasItens();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(data::DataSet& /*DataSet*/) {
  Q_Item_Pedido.ApplyUpdates();
  Q_Item_Pedido.CommitUpdates();
}

// --- the carrier ---

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
  lblPedidoCTe->Visible = visivel;
  edtPedidoCTe->Visible = visivel;
  btnPesquisaPedidoCTe->Visible = visivel;
}

bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double codigo_empresa, double sequencial_transportadora) {
  const Variant propria = ValorConsulta(
      "SELECT DECODE(NVL(t.mdfe_gerar, 0) + NVL(t.gera_mdfe_automatico, 0), 2, 1, 0) FROM korva_ven.transportadora t "
      "WHERE t.sequencial_transportadora = :t",
      {{"T", Variant(sequencial_transportadora)}});
  if (NumeroOuZero(propria) == 1) return true;
  if (codigo_empresa <= 0) return false;
  const Variant daEmpresa = ValorConsulta(
      "SELECT MAX(DECODE(NVL(t.mdfe_gerar, 0) + NVL(t.gera_mdfe_automatico, 0), 2, 1, 0)) "
      "FROM korva_ven.transportadora t, korva_fis.empresa e "
      "WHERE e.codigo_empresa = :empresa AND t.cgc = e.cgc",
      {{"EMPRESA", Variant(codigo_empresa)}});
  return NumeroOuZero(daEmpresa) == 1;
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  const Variant transportadora = romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant();
  const auto semTransportadora = [&] {
    if (EmEdicao(romaneio)) {
      romaneio.FieldByName("RAZAO_SOCIAL").Clear();
      romaneio.FieldByName("ID_CTE_PEDIDO").Clear();
    }
    ExibePedidoCTe(false);
  };
  if (VarIsNull(transportadora)) {
    semTransportadora();
  } else {
    data::Query carrier;
    AbreConsulta(carrier,
                 "SELECT t.razao_social, t.gerar_conhecimento_transporte, t.id_entidade FROM korva_ven.transportadora t "
                 "WHERE t.sequencial_transportadora = :t",
                 {{"T", transportadora}});
    if (carrier.IsEmpty()) {
      semTransportadora();
    } else {
      if (EmEdicao(romaneio)) romaneio.FieldByName("RAZAO_SOCIAL").SetValue(carrier.FieldByName("RAZAO_SOCIAL").AsVariant());
      if (EntidadeAtiva(carrier.FieldByName("ID_ENTIDADE").AsFloat()) == 0) {
        MessageDlg("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
                   mtError, {mbOK});
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        Abort();
      }
      ExibePedidoCTe(carrier.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsInteger() == 1);
    }
  }
  tbsTransporte->TabVisible =
      !VarIsNull(transportadora) &&
      TransportadoraGeraMDFe(romaneio.FieldByName("CODIGO_EMPRESA").AsFloat(), NumeroOuZero(transportadora));
  bool algumaPagina = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i) algumaPagina = algumaPagina || PageControl1->Pages(i)->TabVisible;
  PageControl1->Visible = algumaPagina;
  AtualizaValoresTela();
}

// The delivery sector's key follows the code typed, so that the carrier's values are those of
// the new sector.
void TF_Faturamento_Detalhe_Romaneio::SetorEntregaExit() {
  data::Query& romaneio = Romaneio();
  if (EmEdicao(romaneio)) {
    const Variant codigo = romaneio.FieldByName("CODIGO_SETOR_ENTREGA").AsVariant();
    romaneio.FieldByName("ID_SETOR_ENTREGA")
        .SetValue(VarIsNull(codigo) ? Variant::Null()
                                    : BuscaValor("korva_ven.setor_entrega", "id_setor_entrega", "codigo_setor_entrega",
                                                 "", codigo));
  }
  AtualizaValoresTela();
}

// --- the "Frete" tab ---

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject* /*Sender*/) {
  if (!TBS_frete->TabVisible) return;
  data::Query& romaneio = Romaneio();
  if (EmEdicao(romaneio)) {
    romaneio.Post();
    romaneio.ApplyUpdates();
    romaneio.CommitUpdates();
    romaneio.Edit();
  }
  ReabreConsulta(Q_PesoBruto, {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  AbreTabelaPreco();
}

}  // namespace korva::invoicing

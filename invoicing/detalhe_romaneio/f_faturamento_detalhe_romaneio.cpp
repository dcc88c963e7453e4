// The load-list detail form's controls: the tool bar, the header panels of the general data, the
// customer's credit box, the lower pages and the freight tab. Each page's own controls and data
// sets are built by the file of its part (see the header).
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"

#include "frame/files/folders.h"
#include "frame/forms/figuras_credito.h"
#include "frame/forms/toolbar_strip.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_controles.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "platform/base/exceptions.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

using detalhe::Botao;
using detalhe::BotaoPesquisa;
using detalhe::Campo;
using detalhe::Coluna;
using detalhe::Rotulo;

namespace {

// F3 in the edit clicks its search button.
void PesquisaComF3(TDBEdit* edit, TSpeedButton* botao) {
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) ClickHandler(botao);
  };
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
  PastaArquivosPesos = PastaTemporaria();

  b_ImportaPesos = AddToolbarButton(*this, ToolBar1, "b_ImportaPesos", "Importar Pesos");
  b_ImportaPesos->OnClick = [this](TObject* sender) { b_ImportaPesosClick(sender); };
  ToolButton1 = AddToolbarDivider(*this, ToolBar1, "ToolButton1");
  b_CalcularFrete = AddToolbarButton(*this, ToolBar1, "b_CalcularFrete", "Calcular Frete");
  b_CalcularFrete->OnClick = [this](TObject* sender) { b_CalcularFreteClick(sender); };
  b_FecharFrete = AddToolbarButton(*this, ToolBar1, "b_FecharFrete", "Fechar Frete");
  b_FecharFrete->OtherCaptions = {"Fechar Frete", "Reabrir Frete"};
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
  construirCredito();
  construirPaginas();
  construirFrete();
  construirConsultas();
  FirstTabField = DBEdit2;

  // The certificate grid's list menu.
  Adiciona1->OnClick = [this](TObject* sender) { btn_AdicionaClick(sender); };
  Exclui1->OnClick = [this](TObject* sender) { btn_excluirClick(sender); };
  Modifica1->Enabled = false;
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

  pnlDadosEsquerda = Add<TPanel>("pnlDadosEsquerda", Panel1);
  Rotulo(*this, "lblLacre", pnlDadosEsquerda, "Lacre");
  DBEdit6 = Campo<TDBEdit>(*this, "DBEdit6", pnlDadosEsquerda, "NUMERO_LACRE", romaneio);
  Rotulo(*this, "lblHorarioLacre", pnlDadosEsquerda, "Horário Lacre");
  edtHorarioLacre = Campo<TDBEdit>(*this, "edtHorarioLacre", pnlDadosEsquerda, "HORARIO_LACRE", romaneio);
  Rotulo(*this, "lblCertificado", pnlDadosEsquerda, "Nr. Certificado");
  DBEditCertificado = Campo<TDBEdit>(*this, "DBEditCertificado", pnlDadosEsquerda, "NUMERO_CERTIFICADO", romaneio);

  // Carrier, driver and deliverers: code, search button (also F3) and name.
  const struct {
    TDBEdit*& edit;
    TSpeedButton*& botao;
    TDBText*& nome;
    const char* name;
    const char* campo;
    const char* rotulo;
    const char* botaoName;
    const char* hint;
    const char* nomeName;
    const char* campoNome;
  } pessoas[] = {
      {DBEdit2, b_transportadora, DBText_Transportadora, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA", "Transportadora",
       "b_transportadora", "Pesquisa Transportadoras", "DBText_Transportadora", "RAZAO_SOCIAL"},
      {DBEdit8, b_motorista, DBText_Motorista, "DBEdit8", "CODIGO_MOTORISTA", "Motorista", "b_motorista",
       "Pesquisa Motoristas", "DBText_Motorista", "MOTORISTA_NOME"},
      {DBEdit9, b_entregador, DBText_Entregador, "DBEdit9", "CODIGO_ENTREGADOR", "Entregador 1", "b_entregador",
       "Pesquisa Entregadores", "DBText_Entregador", "ENTREGADOR_NOME"},
      {DBE_Entregador2, b_entregador2, DBText_Entregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", "Entregador 2",
       "b_entregador2", "Pesquisa Entregadores", "DBText_Entregador2", "ENTREGADOR_NOME2"},
  };
  for (const auto& pessoa : pessoas) {
    Rotulo(*this, std::string("lbl") + pessoa.name, pnlDadosEsquerda, pessoa.rotulo);
    pessoa.edit = Campo<TDBEdit>(*this, pessoa.name, pnlDadosEsquerda, pessoa.campo, romaneio);
    pessoa.botao = BotaoPesquisa(*this, pessoa.botaoName, pnlDadosEsquerda, pessoa.hint);
    pessoa.nome = Campo<TDBText>(*this, pessoa.nomeName, pnlDadosEsquerda, pessoa.campoNome, romaneio);
    PesquisaComF3(pessoa.edit, pessoa.botao);
  }
  DBEdit2->OnExit = [this](TObject* sender) { DBEdit2Exit(sender); };
  DBEdit8->OnExit = [this](TObject* sender) { DBEdit8Exit(sender); };
  DBEdit9->OnExit = [this](TObject* sender) { DBEdit9Exit(sender); };
  DBE_Entregador2->OnExit = [this](TObject* sender) { DBE_Entregador2Exit(sender); };
  b_transportadora->OnClick = [this](TObject* sender) { b_transportadoraClick(sender); };
  b_motorista->OnClick = [this](TObject* sender) { b_motoristaClick(sender); };
  b_entregador->OnClick = [this](TObject* sender) { b_entregadorClick(sender); };
  b_entregador2->OnClick = [this](TObject* sender) { b_entregador2Click(sender); };

  lblPedidoCTe = Rotulo(*this, "lblPedidoCTe", pnlDadosEsquerda, "Pedido CT-e");
  edtPedidoCTe = Campo<TDBEdit>(*this, "edtPedidoCTe", pnlDadosEsquerda, "ID_CTE_PEDIDO", romaneio);
  edtPedidoCTe->OnExit = [this](TObject* sender) { edtPedidoCTeExit(sender); };
  edtPedidoCTe->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    edtPedidoCTeKeyDown(sender, key, shift);
  };
  btnPesquisaPedidoCTe = Add<TSpeedButton>("btnPesquisaPedidoCTe", pnlDadosEsquerda);
  btnPesquisaPedidoCTe->OnClick = [this](TObject* sender) { btnPesquisaPedidoCTeClick(sender); };

  // The vehicle with its plate, the plate's state and the trailers' plates.
  pnlPlacaVeiculo = Add<TPanel>("pnlPlacaVeiculo", Panel1);
  Rotulo(*this, "lblVeiculo", pnlPlacaVeiculo, "Veículo");
  DBEdit7 = Campo<TDBEdit>(*this, "DBEdit7", pnlPlacaVeiculo, "CODIGO_VEICULO", romaneio);
  DBEdit7->OnExit = [this](TObject* sender) { DBEdit7Exit(sender); };
  b_veiculo = BotaoPesquisa(*this, "b_veiculo", pnlPlacaVeiculo, "Pesquisa Veículos");
  b_veiculo->OnClick = [this](TObject* sender) { b_veiculoClick(sender); };
  PesquisaComF3(DBEdit7, b_veiculo);
  DBText_Veiculo = Campo<TDBText>(*this, "DBText_Veiculo", pnlPlacaVeiculo, "VEICULO_DESCRICAO", romaneio);
  Rotulo(*this, "lblPlaca", pnlPlacaVeiculo, "Placa");
  DBEdit1 = Campo<TDBEdit>(*this, "DBEdit1", pnlPlacaVeiculo, "PLACA_VEICULO", romaneio);
  DBEdit1->CharCase = ecUpperCase;
  Rotulo(*this, "lblUF", pnlPlacaVeiculo, "UF");
  cmbUF = Campo<TDBLookupComboBox>(*this, "cmbUF", pnlPlacaVeiculo, "UF_PLACA", romaneio);
  cmbUF->ListSource = &DS_UF;
  cmbUF->KeyField = "UF";
  cmbUF->ListField = "UF";
  cmbUF->OnExit = [this](TObject* sender) { cmbUFExit(sender); };
  Rotulo(*this, "lblCarreta", pnlPlacaVeiculo, "Placa Carreta");
  DBEditCarreta = Campo<TDBEdit>(*this, "DBEditCarreta", pnlPlacaVeiculo, "PLACA_CARRETA", romaneio);
  DBEditCarreta->CharCase = ecUpperCase;
  Rotulo(*this, "lblCarreta2", pnlPlacaVeiculo, "Placa Carreta 2");
  DBEditCarreta2 = Campo<TDBEdit>(*this, "DBEditCarreta2", pnlPlacaVeiculo, "PLACA_CARRETA2", romaneio);
  DBEditCarreta2->CharCase = ecUpperCase;

  // The truck-scale weighing.
  lblPesagem = Rotulo(*this, "lblPesagem", Panel1, "Pesagem");
  DBEdit13 = Campo<TDBEdit>(*this, "DBEdit13", Panel1, "ID_PESAGEM", romaneio);
  DBEdit13->OnExit = [this](TObject* sender) { DBEdit13Exit(sender); };
  btn_pesagem = BotaoPesquisa(*this, "btn_pesagem", Panel1, "Pesquisa Pesagens");
  btn_pesagem->OnClick = [this](TObject* sender) { btn_pesagemClick(sender); };
  PesquisaComF3(DBEdit13, btn_pesagem);

  lblModalidadeFrete = Rotulo(*this, "lblModalidadeFrete", Panel1, "Modalidade Frete");
  cmbModalidadeFrete = Campo<TDBLookupComboBox>(*this, "cmbModalidadeFrete", Panel1, "CODIGO_MODALIDADE_FRETE", romaneio);
  cmbModalidadeFrete->ListSource = &DS_ModalidadePadrao;
  cmbModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  cmbModalidadeFrete->ListField = "DESCRICAO";
  lblTipoOperacao = Rotulo(*this, "lblTipoOperacao", Panel1, "Tipo Operação");
  cmbTipoOperacao = Campo<TDBLookupComboBox>(*this, "cmbTipoOperacao", Panel1, "ID_TIPO_OPERACAO_TRANSP", romaneio);
  cmbTipoOperacao->ListSource = &DS_TIpoOperacaoTransportadora;
  cmbTipoOperacao->KeyField = "ID_TIPO_OPERACAO_TRANSP";
  cmbTipoOperacao->ListField = "DESCRICAO";

  lblSeloFiscal = Rotulo(*this, "lblSeloFiscal", Panel1, "Selo Fiscal");
  DBEditSeloNumero = Campo<TDBEdit>(*this, "DBEditSeloNumero", Panel1, "SELO_FISCAL_NUMERO", romaneio);
  DBEditSeloDigito = Campo<TDBEdit>(*this, "DBEditSeloDigito", Panel1, "SELO_FISCAL_DIGITO", romaneio);
  lblSerieSelo = Rotulo(*this, "lblSerieSelo", Panel1, "Série");
  DBEditSeloSerie = Campo<TDBEdit>(*this, "DBEditSeloSerie", Panel1, "SELO_FISCAL_SERIE", romaneio);
  lblCarregamento = Rotulo(*this, "lblCarregamento", Panel1, "Carregamento");
  DBEditCarregamento = Campo<TDBEdit>(*this, "DBEditCarregamento", Panel1, "CARREGAMENTO", romaneio);

  CheckBox1 = Add<TCheckBox>("CheckBox1", Panel1);
  CheckBox1->Caption = "Importar Pesos";
  CheckBox1->OnClick = [this](TObject* sender) { CheckBox1Click(sender); };

  Panel2 = Add<TPanel>("Panel2", TBS_dados_gerais);
  Panel2->Height = 45;
  Rotulo(*this, "lblGanchos", Panel2, "Qtde. Ganchos");
  DBEditGanchos = Campo<TDBEdit>(*this, "DBEditGanchos", Panel2, "QUANTIDADE_GANCHO", romaneio);
  Rotulo(*this, "lblPallets", Panel2, "Qtde. Pallets");
  DBEditPallets = Campo<TDBEdit>(*this, "DBEditPallets", Panel2, "QUANTIDADE_PALLET", romaneio);
  Label3 = Rotulo(*this, "Label3", Panel2, "");

  Panel5 = Add<TPanel>("Panel5", TBS_dados_gerais);
  Panel5->Height = 45;
  Rotulo(*this, "lblLacreAgencia", Panel5, "Lacre Agência");
  DBEditLacreAgencia = Campo<TDBEdit>(*this, "DBEditLacreAgencia", Panel5, "NUMERO_LACRE_AGENCIA", romaneio);
  Rotulo(*this, "lblContainer", Panel5, "Container");
  DBEditContainer = Campo<TDBEdit>(*this, "DBEditContainer", Panel5, "NUMERO_CONTAINER", romaneio);
  Rotulo(*this, "lblLacreNavio", Panel5, "Lacre Navio");
  DBEditLacreNavio = Campo<TDBEdit>(*this, "DBEditLacreNavio", Panel5, "LACRE_NAVIO", romaneio);
  Rotulo(*this, "lblLacreInspecao", Panel5, "Lacre Inspeção");
  DBEditLacreInspecao = Campo<TDBEdit>(*this, "DBEditLacreInspecao", Panel5, "LACRE_INSPECAO", romaneio);
}

void TF_Faturamento_Detalhe_Romaneio::construirCredito() {
  GroupBox4 = Add<TGroupBox>("GroupBox4", TBS_dados_gerais);
  GroupBox4->Caption = "Situação do Cliente ";
  // Whose figures the block shows, the client's or its network's: a heading over them.
  auto* colunas = Add<TPanel>("pnlColunasCredito", GroupBox4);
  colunas->BevelOuter = bvNone;
  lblColunaCliente = Rotulo(*this, "lblColunaCliente", colunas, "Cliente");
  lblColunaRede = Rotulo(*this, "lblColunaRede", colunas, "Rede");
  const FiguraCredito linhas[] = {
      {"Limite p/ Pedido", "Label20", dbLimitePedidoC, "dbLimitePedidoC", dbLimitePedidoR, "dbLimitePedidoR",
       "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"},
      {"Limite Crédito", "lblLimiteCredito", dbLimiteCreditoC, "dbLimiteCreditoC", dbLimiteCreditoR,
       "dbLimiteCreditoR", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
      {"Tolerância Categ.", "lblTolerancia", dbToleranciaC, "dbToleranciaC", dbToleranciaR, "dbToleranciaR",
       "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},
      {"Débito", "lblDebito", dbDebitoC, "dbDebitoC", dbDebitoR, "dbDebitoR", "VALOR_DEBITO_FINANCEIRO",
       "VALOR_DEBITO_FINANCEIRO"},
      {"Pedidos Pendentes", "lblPedidosPendentes", dbPedidosPendentesC, "dbPedidosPendentesC", dbPedidosPendentesR,
       "dbPedidosPendentesR", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"},
      {"Saldo", "lblSaldo", dbSaldoC, "dbSaldoC", dbSaldoR, "dbSaldoR", "VALOR_DISPONIVEL_EXIBICAO",
       "VALOR_DISPONIVEL_EXIBICAO"},
  };
  Label20 = ConstroiFigurasCredito(*this, *GroupBox4, DS_Credito_Cliente, linhas).front();
  Label20->OtherCaptions = {"Limite p/ Pedido", "Limite p/ Dia"};
  lblColunaRede->Visible = false;
  dbObservacaoAtualizacao =
      Campo<TDBText>(*this, "dbObservacaoAtualizacao", GroupBox4, "OBSERVACAO_ATUALIZACAO", &DS_Credito_Cliente);
}

void TF_Faturamento_Detalhe_Romaneio::construirPaginas() {
  PageControl1 = Add<TPageControl>("PageControl1", TBS_dados_gerais);
  PageControl1->OnChange = [this](TObject* sender) { PageControl1Change(sender); };
  PageControl1->Height = 310;
  const struct {
    TTabSheet*& pagina;
    const char* name;
    const char* caption;
  } paginas[] = {
      {TabPedidoSemLeitor, "TabPedidoSemLeitor", "Pedidos Sem Leitor"},
      {TabPedidoSemLeitorMorvaldi, "TabPedidoSemLeitorMorvaldi", "Pedido Sem Leitor"},
      {TabSheet2, "TabSheet2", "Fretes por Pedido"},
      {TabSheet3, "TabSheet3", "Certificado Sanitário Nacional"},
      {TabFreteAutomatico, "TabFreteAutomatico", "Fretes por Pedido"},
      {TabExpedicaoArmazem, "TabExpedicaoArmazem", "Expedição Armazém"},
      {tbsTransporte, "tbsTransporte", "Transporte"},
      {tabRemessaFormacaoLote, "tabRemessaFormacaoLote", "Remessa Formação Lote"},
  };
  for (const auto& pagina : paginas) {
    pagina.pagina = Add<TTabSheet>(pagina.name, PageControl1);
    pagina.pagina->Caption = pagina.caption;
  }
  pgcTransporte = Add<TPageControl>("pgcTransporte", tbsTransporte);
  tbsProdutoPredominante = Add<TTabSheet>("tbsProdutoPredominante", pgcTransporte);
  tbsProdutoPredominante->Caption = "Produto Predominante";
  tbsValePedagio = Add<TTabSheet>("tbsValePedagio", pgcTransporte);
  tbsValePedagio->Caption = "Vale Pedágio";
  tbsPagamentoFrete = Add<TTabSheet>("tbsPagamentoFrete", pgcTransporte);
  tbsPagamentoFrete->Caption = "Pagamento Frete";

  construirItens();
  construirSemLeitorMorvaldi();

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


  // Sanitary certificates: one column, added and removed by the buttons at its right.
  DBGrid2 = Add<TDBGrid>("DBGrid2", TabSheet3);
  DBGrid2->SetDataSource(&DS_Certificado);
  DBGrid2->AddColumn("CERTIFICADO_SANITARIO_NACIONAL", "CSN", 200);
  DBGrid2->PopupMenu = PopupMenu2;
  DBGrid2->OnColExit = [this](TObject* sender) { DBGrid2ColExit(sender); };
  btn_Adiciona = Botao(*this, "btn_Adiciona", TabSheet3, "Adiciona", "Adiciona Certificado");
  btn_Adiciona->OnClick = [this](TObject* sender) { btn_AdicionaClick(sender); };
  btn_excluir = Botao(*this, "btn_excluir", TabSheet3, "Exclui", "Exclui Certificado");
  btn_excluir->OnClick = [this](TObject* sender) { btn_excluirClick(sender); };

  construirArmazem();
  construirProdutoPredominante();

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
  DBEdit15->OnExit = [this](TObject* sender) { DBEdit15Exit(sender); };
  b_setor_entrega = BotaoPesquisa(*this, "b_setor_entrega", PanelSetorEntrega, "Pesquisa Setores de Entrega");
  b_setor_entrega->OnClick = [this](TObject* sender) { b_setor_entregaClick(sender); };
  PesquisaComF3(DBEdit15, b_setor_entrega);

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
  Q_ParametrosExportacao.Name = "Q_ParametrosExportacao";
  Q_ParametrosExportacao.SQL.SetText(kSqlParametrosExportacao);
  Q_Funcionario.Name = "Q_Funcionario";
  Q_Funcionario.SQL.SetText(kSqlFuncionario);
  Q_PermissaoFuncionario.Name = "Q_PermissaoFuncionario";
  Q_PermissaoFuncionario.SQL.SetText(kSqlPermissaoFuncionario);
  Q_Container.Name = "Q_Container";
  Q_Container.SQL.SetText(kSqlContainer);
  Q_UF.Name = "Q_UF";
  Q_UF.SQL.SetText(kSqlUF);
  DS_UF.SetDataSet(&Q_UF);
  Q_Distancia_km.Name = "Q_Distancia_km";
  Q_Distancia_km.SQL.SetText(kSqlDistanciaKm);
  Q_Distancia_km.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("DISTANCIA_KM").DisplayFormat = "#,###,###,##0.00";
  };

  Q_ModalidadePadrao.Name = "Q_ModalidadePadrao";
  Q_ModalidadePadrao.SQL.SetText(kSqlModalidadePadrao);
  DS_ModalidadePadrao.SetDataSet(&Q_ModalidadePadrao);
  Q_TIpoOperacaoTransportadora.Name = "Q_TIpoOperacaoTransportadora";
  Q_TIpoOperacaoTransportadora.SQL.SetText(kSqlTipoOperacaoTransportadora);
  DS_TIpoOperacaoTransportadora.SetDataSet(&Q_TIpoOperacaoTransportadora);

  construirItensConsultas();
  construirPesosConsultas();
  construirSemLeitorConsultas();
  construirFreteConsultas();
  construirTransporteConsultas();
}

}  // namespace korva::invoicing

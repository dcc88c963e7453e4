#pragma once
// TF_DigitacaoPedidoDetalhe: the record editor of one sales order. It edits the order list's
// current MainTable row in place (insert = new order, edit = changed order, browse = view only),
// shows the header bound to that row, the order's observations and its items, and checks the
// minimum order value of the billing species before the order is saved, closed or left.
//
//   sales::ListaPedido lista(cabecalho);      // the list's record and switches
//   auto* detalhe = CreateOwned<TF_DigitacaoPedidoDetalhe>(owner, lista);
//   detalhe->AlteraRegistro(cabecalho.MainTable);   // or NovoRegistro
#include <array>
#include <map>
#include <memory>
#include <string>

#include "frame/bases/detail_grid5.h"
#include "frame/search/wrapped_search_dialog.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "sales/item_validation/gravacao_item_pedido.h"
#include "sales/order_detail/lista_pedido.h"
#include "sales/orders/editor_pedido.h"

namespace korva {

class TF_LiberacaoPreco;

// `valor` rounded to `casas` decimals (2 or 4), an exact half to the even neighbour, judged on the
// decimal the value stands for.
double arredondaValor(int casas, double valor);

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5, public sales::EditorPedido {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalhe, TF_DetailGrid5)

 public:
  TF_DigitacaoPedidoDetalhe(TComponent* owner, sales::ListaPedido& lista);
  ~TF_DigitacaoPedidoDetalhe() override;

  sales::ListaPedido& Lista;
  data::DataSource DS_MainTable;
  data::DataSource DS_Observacoes;
  data::DataSource DS_Item_Pedido;

  // --- header ---
  TPanel* Panel_Cabecalho;
  TDBText* DBText13;  // NUMERO_PEDIDO
  TDBText* txtSituacaoPedido;
  TDBText* DBText15;  // DATA_EMISSAO
  TDBText* DBText17;  // REGIAO_VENDA
  TDBText* dbCriacao;  // CRIACAO
  TDBText* DBText14;  // the company's name (the list's company row)
  // Under the header: sales team, agent and client, commercial section, the category panel
  // (category, price table, condition, species; return note; delivery date) and the reserved number.
  TPanel* Panel_Abaixo_DbEdits;
  TPanel* Panel_Categoria_Tabela_Condi_Esp;
  TPanel* Panel4;
  TPanel* pnlDataEntrega;
  TPanel* Panel_EquipeVenda;
  TDBEdit* dbEquipeVenda;
  TSpeedButton* b_EquipeVenda;
  TDBText* DBText31;
  TPanel* Panel_AgenteCliente;
  TDBEdit* DBEdit1;  // agent entity code
  TSpeedButton* b_representante;
  TDBText* DBText16;
  TDBEdit* DBEdit4;  // client entity code
  TSpeedButton* B_Cliente;
  TDBText* DBText2;
  TPanel* Panel_Secao;
  TDBEdit* DBEdit9;  // ID_SECAO_COMERCIAL
  TSpeedButton* b_secao;
  TDBText* DBText30;
  TDBEdit* DBEdit3;  // category
  TSpeedButton* B_Categoria;
  TDBText* DBText1;
  TDBEdit* DBEdit5;  // price table
  TSpeedButton* B_TabelaPreco;
  TDBText* DBText3;  // DESCRICAO_TABELA_PRECO
  TDBEdit* DBEdit6;  // payment condition
  TSpeedButton* B_CondicaoPagamento;
  TDBText* DBText4;  // DESCRICAO_CONDICAO_PAGAMENTO
  TDBEdit* DBEdit11;  // billing species
  TSpeedButton* B_EspeciePagamento;
  TDBText* DBText5;  // DESCRICAO_ESPECIE_COBRANCA
  TDBText* dbtValorMinimoParcela;  // DESCR_VALOR_MIN_PARCELA
  TCheckBox* CheckBox1;  // "Data Entrega"
  TDBEdit* AdrockDBDateTimeEdit1;
  TDBEdit* cxDBDateEdit1;  // DATA_EMBARQUE
  TPanel* pnlNotaDevolucao;
  TDBEdit* DBNotaDevolucao;
  TSpeedButton* b_nota_dev;
  TDBText* DBtDev;
  TPanel* pnlNumeroReservado;
  TDBEdit* dbtnumres;      // NUMERO_RESERVADO_NOTA
  TDBEdit* dbEdtSerieRes;  // SERIE_RESERVADO_NOTA
  TPanel* pnlOrdem;
  TDBEdit* DBEdit10;  // ORDEM_CARREGAMENTO
  TDBEdit* DBEdit12;  // PEDIDO_CLIENTE
  TDBEdit* DBEdit16;  // OBS_CONT
  // Delivery place: the client's main address or another registered place.
  TCheckBox* check_enderecoprincipal;  // "Endereço Principal"
  TCheckBox* check_outro;              // "Outro"
  TDBLookupComboBox* DBLookupComboBox2;
  TSpeedButton* B_Local_Entrega;
  TLabel *lb_bairro_local_entrega, *lb_cidade_local_entrega, *lb_cep_local_entrega, *lb_uf_local_entrega;
  TLabel* Label20;
  // Client's credit position ("Situação do Cliente "): own-limit texts (C), the head office's
  // (R), situation, due dates with the credit request, card payment status.
  TGroupBox* gbSituacaoCliente;
  TPanel* pnlSituacao;
  TDBText *dbLimiteCreditoC, *dbTolLimiteCreditoC, *dbDebitoC, *dbSaldoC, *dbLimitePedidoC, *dbPedPendenteC;
  TDBText *dbLimiteCreditoR, *dbTolLimiteCreditoR, *dbDebitoR, *dbSaldoR, *dbLimitePedidoR, *dbPedPendenteR;
  TDBText* DBText6;  // DESCRICAO_SITUACAO
  TDBText* dbObsAtualizacaoLimiteCredito;
  // Refreshes the replicated credit history (shown only where it is in use).
  TSpeedButton* btnAtualizaLimiteCredito;
  // The logo of the outside supplier that analyses the client's credit.
  TPanel* pnlLogoAnaliseCredito;
  TImage* imgFoto;
  TPanel* pnlVencimentos;
  TDBText* dbSitVencimento;
  TPanel* pnlSituacaoPagamento;
  TDBText* dbCartaoSituacao;
  TGroupBox* gbConsultaSefaz;
  TDBText* txtSituacaoConsultaSefaz;
  TButton* btnHabilitaPedido;
  TSpeedButton* btnSituacaoPagamento;
  TSpeedButton* B_SolicitaCredito;
  TSpeedButton* B_FecharPedido;

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* Tab_Produtos;
  TTabSheet* Tab_Descontos;
  TTabSheet* Tab_Entrega;
  TTabSheet* Tab_Fretes;
  TTabSheet* Tab_Exp;
  TTabSheet* Tab_Remessa;
  TTabSheet* Tab_DistribuicaoRede;
  TPageControl* pgcEntrega;  // the delivery tab's pages
  TTabSheet* tsLocal;        // "Local"
  TTabSheet* Tab_HistoricoReentrega;  // "Histórico Reentrega"
  TTabSheet* Tab_Comissao;            // "Comissão"
  TDBGrid* grdHistoricoReentrega;
  TDBGrid* grdComissao;
  // Export port (tab "E&xportação") and remittance client (tab "Remessa por Conta e Ordem").
  TDBEdit* DBEdit14;
  TSpeedButton* b_porto;
  TDBText* DBText7;
  TDBEdit* DBEdit15;
  TSpeedButton* SpeedButton4;
  TDBText* DBText8;
  TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ;
  // Discounts (tab "&Descontos"): promotional, special and financial, with their "%" labels and
  // the Suframa note.
  TLabel *Label14, *Label15, *Label16, *Label19, *Label21, *Label22, *Label34;
  TDBEdit *DBEdit2, *DBEdit7, *DBEdit8;
  // The items, with the sum of their weight in the footer.
  TGridView* cxGridItens;
  TSpeedButton* B_Adiciona;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TSpeedButton* btnListaCortesProdutos;
  TSpeedButton* btnCortarProdutoPedido;
  TSpeedButton* btnLiberarPrecoVenda;
  TGroupBox* gbAdicionaItensBO;
  TSpeedButton* B_AdicionaItens;  // "Inclui Produto do Boletim de Ocorrência"
  TSpeedButton* b_Composicao;     // "Inclui Produto Composição"
  // The item grid's pop-up: add, change, delete (1-3), the two cut commands (4, 5) and the two
  // re-invoice commands (7, 8).
  TPopupMenu* PopupMenu5;
  TMenuItem *Adiciona2, *Modifica2, *Exclui2, *ListadeCortesdeProdutos1, *CortarProduto1, *N2;
  TMenuItem *IncluirProdutoBoletimOcorrencia1, *IncluirProdutoComposicao1;
  TCheckBox* ckbDistribuicaoRede;  // "Distribuição Rede"
  TDBCheckBox* chkCobrarFrete;  // "Cobrar Frete do Cliente" (COBRAR_FRETE_VENDA 1/0)
  TLabel* lblValorFrete;
  TDBEdit* edtValorFrete;
  TDBLookupComboBox* dblkModalidadeFrete;  // "Modalidade Frete"

  // --- observations ---
  TPanel* pnObervacao;
  TGroupBox* gbObservacaoPedido;
  TGroupBox* gbObservacaoExpedicao;
  TGroupBox* gbObservacaoCorpoNota;
  TGroupBox* gbObservacaoFaturamento;
  TDBMemo* DBMemo5;
  TDBMemo* mmObservacaoExpedicao;
  TDBMemo* DBMemo2;
  TDBMemo* mmObservacaoFaturamento;

  // --- data sets ---
  // The order's items, cached: each item is written by its AfterPost through UpdQ_Item_Pedido.
  data::Query Q_Item_Pedido{"Data_Base"};
  data::UpdateSql UpdQ_Item_Pedido;
  // The items' modify statement that also writes the commission, given to UpdQ_Item_Pedido at
  // opening where the company lets an item's commission change; vUpdateItemPedido keeps the other.
  data::Query Q_UpdateItemPedido{"Data_Base"};
  std::string vUpdateItemPedido;
  data::Query Q_Cliente{"Data_Base"};
  data::Query Q_Entidade{"Data_Base"};
  data::Query Q_Categoria{"Data_Base"};
  // Credit group: Q_Credito_Cliente takes the text of Q_CreditoCliente (live) or
  // Q_CreditoClienteRPL (replicated history, refreshed by prcAtualizaHistCreditoCliente).
  data::Query Q_Credito_Cliente{"Data_Base"};
  data::Query Q_CreditoCliente{"Data_Base"};
  data::Query Q_CreditoClienteRPL{"Data_Base"};
  data::StoredProc prcAtualizaHistCreditoCliente{"Data_Base"};
  // The credit-analysis supplier of a client analysed outside (its logo), and the company's
  // credit-analysis control with the connected user's right to request credit.
  data::Query Q_LogoAnaliseCredito{"Data_Base"};
  data::Query Q_ValidaBotaoSolicitaCredito{"Data_Base"};
  data::DataSource DsQ_Credito_Cliente;
  // Client address and delivery places (CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA 0 = all,
  // LOCAL_ENTREGA 0 = place columns Null).
  data::Query Q_LocalEntrega{"Data_Base"};
  data::DataSource DS_LocalEntrega;
  data::Query Q_ExcluirPedido{"Data_Base"};
  // Freight modalities offered to the order's client, its own (or the company's default) first.
  data::Query Q_ModalidadePadrao{"Data_Base"};
  data::DataSource DS_ModalidadePadrao;
  // Re-delivery history of the order and the agents' commission entries of the order.
  data::Query Q_HistoricoReentrega{"Data_Base"};
  data::DataSource DS_HistoricoReentrega;
  data::Query Q_ItemComissao{"Data_Base"};
  // The order's collection species: its kind and checkout integration (ID_ESPECIE_COBRANCA).
  data::Query Q_EspecieCobranca{"Data_Base"};
  data::DataSource DS_ItemComissao;

  // --- form state ---
  bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false;
  bool TabelaPreco_OK = false, CondicaoPagamento_OK = false, EspeciePagamento_OK = false;
  bool NotaDevolucao_Ok = true, QuantidadePrevista_OK = true, DataEntrega_OK = true;
  bool GravandoPedido = false, FechandoPedido = false, sair = false;
  bool permiteFechar = true, exibeMensagem = true;
  bool FEdicaoDoRomaneio = false;
  std::string vFiltro_digitacao_pedido;
  int vFiltroCategoriaVenda = 0;
  std::string vCota_Estoque_Segmentar;
  int limite_itens_pedido = 0;
  double vUtilizaReplicacaoDados = 0;
  Variant vUtilizaLimiteCreditoRpl;
  bool v_gerado_automatico_ordem_transferencia = false;
  double v_codigo_pais_empresa = 0, v_total_itens_nota = 0;
  std::string vUf_Cliente;
  int especie_pagamento_cliente_ = 0;
  int especie_pagamento_cliente_padrao = 0;
  int vExigeInfPedidoCompraXML = 0, vExigeInfQtdeAuxiliar = 0;
  bool vValidarCotaEstoqueComercial = false;
  // The currency index of the order's price table in a company of Paraguay (0 until known).
  double vIndiceDolar = 0;
  int qtd_item_expedido = 0;
  double vcodClienteAntigo = 0, vcodClienteNovo = 0;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  // Pause between two failed refreshes of the replicated credit history, in milliseconds.
  int PausaAtualizacaoCredito = 1000;
  // LOCAL_ENTREGA of Q_LocalEntrega: 0 the main address, 1 another place.
  int LOCAL_ENTREGA = 0;
  // Discount maxima of the discounts view; 0 means no maximum (created at 0).
  double promocional_ate_ = 0, especial_ate_ = 0, financeiro_ate_ = 0;
  bool modifica_item = false, inseriu = false, realiza_consulta = false;
  bool vPERMITE_LIBERAR_PRECO_VENDA = false;
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  std::string vTipoRepresentante;

  // --- handlers and services ---
  void FormShow(TObject* Sender) override;
  // The order's species must be one its client (or, without species of its own, its agent) may use.
  void FormActivate(TObject* Sender) override;
  // Minimum order value of the billing species (see the .cpp); True when it decided.
  bool VerificaPedidoMinimo();
  void HabilitaDataEntrega();
  // Called after the item form has closed; nothing is left to do there.
  void FinalizaEdicaoItem() {}
  void verificaOrdemTransferencia(double sequencial_pedido);
  void bloqueiaPedidoTransferencia();
  void CheckBox1Click(TObject* Sender);
  void AdrockDBDateTimeEdit1Enter(TObject* Sender);
  void AdrockDBDateTimeEdit1Exit(TObject* Sender);
  // Delivery place.
  void check_enderecoprincipalClick(TObject* Sender);
  void check_outroClick(TObject* Sender);
  void DBLookupComboBox2CloseUp(TObject* Sender);
  void DBLookupComboBox2Exit(TObject* Sender);
  void B_Local_EntregaClick(TObject* Sender);
  // Reopens Q_LocalEntrega for the order's client and `local` (0: all places).
  void AbreLocalEntrega(const Variant& local);
  // The four delivery labels from the current place row; blank when `limpa`.
  void PreencheLabelsLocalEntrega(bool limpa);
  // Credit position and limit checks.
  void AbreCreditoCliente();
  // After the credit row opens: formats, colours, the supplier's logo, the refresh and request buttons.
  void Q_Credito_ClienteAfterOpen(data::DataSet& DataSet);
  void btnAtualizaLimiteCreditoClick(TObject* Sender);
  // Q_ValidaBotaoSolicitaCredito for the current company: the credit request's visibility and state.
  void AplicaBotaoSolicitaCredito();
  void AjustaPainelSituacaoCliente();
  void ExibeLimitesRede();
  // Reopens Q_Cliente for the order's client entity and company.
  void AbreCliente();
  // Category-dependent fields.
  void Q_ClienteAfterOpen(data::DataSet& DataSet);
  void Q_CategoriaAfterOpen();
  void b_secaoClick(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void b_portoClick(TObject* Sender);
  void DBEdit14Exit(TObject* Sender);
  void ConfiguraAbasCategoria();
  void SpeedButton4Click(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void b_nota_devClick(TObject* Sender);
  void DBNotaDevolucaoExit(TObject* Sender);
  void ExibeNumeroReservado();
  // The remittance client's SEFAZ panel: shown when the client was blocked as inactive at SEFAZ.
  void AtualizaPainelSefazRemessa();
  // Agent and sales team.
  void b_representanteClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void CarregaClienteRegiaoAgente();
  void b_EquipeVendaClick(TObject* Sender);
  void dbEquipeVendaExit(TObject* Sender);
  void DBEdit4Enter(TObject* Sender);
  // Client.
  void B_ClienteClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Category, price table, payment condition, billing species, purchase-order number.
  void B_CategoriaClick(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void B_TabelaPrecoClick(TObject* Sender);
  // The statement of the price tables offered for the order and its parameter values: 'L' the
  // header's search ("Descrição", "Número"); any other kind an item's table list.
  // The condition that a payment condition CP is admitted by the price table :NUMERO_TABELA.
  static std::string SqlCondicoesAdmitidas();
  // " FROM … WHERE …" of the price tables of number :NUMERO_TABELA that belong to the customer
  // :CLIENTE, or to the agent :AGENTE when the customer has no table of its own.
  static std::string SqlTabelaClienteOuAgente();
  // The payment conditions the situation of customer :CLIENTE allows and the price table
  // :NUMERO_TABELA admits; with `principal`, only the situation's main condition.
  static std::string SqlCondicoesDaSituacao(bool principal);
  std::string alimentaSqlTabelaPreco(const std::string& pTipo, WrappedSearchDialog::ValoresPesquisa& valores);
  // The client's own price tables ("Descrição", "Número", …), whatever their state.
  data::Query Q_VerificaTabelaPrecoCliente{"Data_Base"};
  void DBEdit5Exit(TObject* Sender);
  void B_CondicaoPagamentoClick(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void B_EspeciePagamentoClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void HabilitaCondicaoPagamento();
  double QuantidadeItensPedido(double seqPedido);
  bool ValidaTabelaPreco();
  // The discounts view: the tab "&Descontos", the three discounts and their maxima.
  void Visualiza_Descontos();
  // Save, new order, leave and close.
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void PageControl1Change(TObject* Sender);
  // The client's purchase-order number, when the client requires it; True when it decided.
  bool validaPedidoCliente();
  // An open order already on a load list is closed at once.
  void ValidaFecharAutomatico();
  // Closing the order (B_FecharPedido).
  void FechaPedido();
  // Negotiated quantities of mix tables (f_digitacao_pedido_mix.cpp): the group's visibility and
  // state and the close button's caption; the planned quantity's exit; "&Calcular"; the item
  // grid's colours.
  TGroupBox* gbQtdeNegociadaMixProduto = nullptr;
  TLabel* lblQuantidadePrevista = nullptr;
  TDBEdit* edtQuantidadePrevista = nullptr;
  TLabel* lblRestante = nullptr;
  TDBText* dbtRestante = nullptr;
  TButton* btnCalcular = nullptr;
  TPanel* pnlMensagemGrid = nullptr;
  void atualizaQtdeNegociada();
  void edtQuantidadePrevistaExit(TObject* Sender);
  void btnCalcularClick(TObject* Sender);
  void cxGridItensDBTVCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  // Items: add, change and delete through the item form; the item data set's events; the item
  // button rules; whether the order may still change.
  void B_AdicionaClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender);
  // A double click on the item grid alters its item.
  void cxGridItensDBTVDblClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void Q_Item_PedidoBeforeOpen(data::DataSet& DataSet);
  void Q_Item_PedidoAfterOpen(data::DataSet& DataSet);
  void Q_Item_PedidoBeforeInsert(data::DataSet& DataSet);
  void Q_Item_PedidoAfterInsert(data::DataSet& DataSet);
  void Q_Item_PedidoBeforePost(data::DataSet& DataSet);
  void Q_Item_PedidoAfterPost(data::DataSet& DataSet);
  void Q_Item_PedidoBeforeDelete(data::DataSet& DataSet);
  void Q_Item_PedidoAfterDelete(data::DataSet& DataSet);
  void Q_Item_PedidoAfterScroll(data::DataSet& DataSet);
  void Q_PesoAfterOpen(data::DataSet& DataSet);
  // Product cuts: the cuts list and the cut of the current item, each reading the items, the
  // weight and the credit position again afterwards; an item with shipping lots is not cut.
  void btnListaCortesProdutosClick(TObject* Sender);
  void btnCortarProdutoPedidoClick(TObject* Sender);
  bool ValidaCorteItemExpedido(const std::string& nomeProduto, double sequencialItemPedido);
  // The order detail that owns a dialog of its item actions; raises for any other owner.
  static TF_DigitacaoPedidoDetalhe& DonoDoDialogo(TComponent* owner);
  // Re-invoicing of an occurrence bulletin (origin 'BO'): the bulletin's returned products taken
  // into the order, which goes on the bulletin's re-invoice load list; an item replaced by the
  // components of its product.
  void B_AdicionaItensClick(TObject* Sender);
  void b_ComposicaoClick(TObject* Sender);
  // The client's limits checked for a re-invoice item and its value added to the order; the
  // insert applied at once.
  void Q_IncluirItemRefaturamentoBeforePost(data::DataSet& DataSet);
  void Q_IncluirItemRefaturamentoAfterPost(data::DataSet& DataSet);
  // The bulletin's returned items for the order's client, what is left to re-invoice of a product,
  // the items written by the re-invoice action and the components of a product.
  data::Query Q_boletim_ocorrencia_dev_item{"Data_Base"};
  data::StoredProc spQuantidadeRefaturar{"Data_Base"};
  data::Query Q_IncluirItemRefaturamento{"Data_Base"};
  data::UpdateSql UpdQ_Item_Refaturado;
  data::Query Q_Composicao{"Data_Base"};
  // `valor` rounded (halves to even) and cut toward zero to `casas` decimals.
  static double arredondar(int casas, double valor) { return arredondaValor(casas, valor); }
  static double truncaValor(int casas, double valor);
  bool alterarPedido();
  // The customer's daily order limit against this order's total plus valorPendente.
  bool UltrapassouLimiteDia(double valorPendente);
  // Gross weight of the order's items that are not cancelled.
  data::Query Q_Peso{"Data_Base"};
  data::DataSource DS_Peso;
  // The product line of the item being entered and the product of the item last posted or deleted.
  double sequencial_linha = 0;
  double old_sequencial_produto = 0;
  // The prices of the current item's product under `tabela` for the order's customer, condition,
  // agent and date, with `quantidade` as the expected quantity (Q_PPL_TABELA_PRECO).
  sales::LinhaPrecoTabela AbrePrecoTabela(const Variant& tabela, double quantidade);
  data::Query Q_PPL_TABELA_PRECO{"Data_Base"};
  // Stacks the header panels by their visibility.
  void ajustaAlturaPaineis();
  // The minimum price of every item row, shown in the grid's PRECO_MINIMO column (an open order).
  void AtualizaPrecoMinimoItens();
  // After a header field was accepted: a new order whose header is complete opens its first item.
  void VerificaCabecalhoCompleto();
  // Rounds to two decimals, halves up, with a small guard for representation errors.
  static double Truncar(double Valor);
  // The connected user's only sales team shared with the agent (0: any agent); Null when there is
  // none or more than one.
  void EquipeVendaRepresentante(Variant& codigoEquipe, Variant& idEquipe, Variant& descricao,
                                double codigoRepresentante);

  // --- store-network distribution (tab "Distribuição Rede") ---
  // The order's items with their distribution row; each posted row is written at once.
  data::Query Q_ItemDistribuicaoRede{"Data_Base"};
  data::UpdateSql UPD_ItemDistribuicaoRede;
  data::DataSource DS_ItemDistribuicaoRede;
  // The stores placed in the slots of the order's distribution rows (CODIGO_CLIENTE, COLUNA).
  data::Query Q_LocalizaColuna{"Data_Base"};
  TSpeedButton* btnDestinos;
  TGridView* cxGridDistribuicaoRedeDBBTV;
  void ckbDistribuicaoRedeClick(TObject* Sender);
  void montaColunasDistribuicaoRede();
  void btnDestinosClick(TObject* Sender);
  // The current row's distributed total if slot `coluna` held `novoValor` (empty text counts 0).
  double calculaTotalDistribuido(const Variant& novoValor, int coluna);
  // The check of the quantity typed into slot n's column.
  void cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int n, TObject* Sender, Variant& DisplayValue,
                                                               std::string& ErrorText, bool& Error);
  void Q_ItemDistribuicaoRedeBeforePost(data::DataSet& DataSet);
  void Q_ItemDistribuicaoRedeAfterPost(data::DataSet& DataSet);
  void Q_ItemDistribuicaoRedeAfterOpen(data::DataSet& DataSet);
  void cxGridDistribuicaoRedeExit(TObject* Sender);
  // Posts a distribution row being edited (leaving the grid, saving or closing the order).
  void PostaDistribuicaoRede();

  // --- what the header record asks of the detail around a save ---
  bool ExportacaoComItens() const override;
  void PedePortoExportacao() override;
  void BloqueiaTabelaPreco() override;
  bool DataEntregaMarcada() const override;
  void FocaAgente() override;

  // The order's derived state (Q_BuscaSituacao) read again and copied into the row being edited,
  // then the state's colour and the edit rules.
  data::Query Q_BuscaSituacao{"Data_Base"};
  void atualizaSituacao();
  // State text colour and edit rules of the order's state.
  void atualizaCorSituacaoPedido();
  void configuraEdicaoPedido();
  // A re-invoicing order keeps a changed delivery date at once.
  void AdrockDBDateTimeEdit1PropertiesChange(TObject* Sender);
  // The SEFAZ check of the client applies to the category (0: no category yet).
  bool ativaConsultaSEFAZ(double categoriaPedido) override;
  void ValidaIndiceDolar();
  // A re-invoicing order (generated from another one) whose outbound note is not authorised.
  bool refaturamentoSemNotaAutorizada();
  // Freight modality and the freight charged to the client.
  void aplicaModalidadeFretePadrao();
  void dblkModalidadeFreteCloseUp(TObject* Sender);
  void cxDBCheckBox1PropertiesChange(TObject* Sender);
  // Re-delivery history tab and commission tab.
  void AbreHistoricoReentrega();
  void AbreItemComissao();
  void Q_ItemComissaoAfterOpen(data::DataSet& DataSet);
  // The billing species proposed for a client under a payment condition: its own (default first),
  // else that of its last invoiced order of the category, else the company's default.
  double buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria, double codigoCliente,
                                    double codigoEmpresa);
  // Creates the order's card payment link when its species is paid through the checkout (saving
  // the header first); a failure raises "Erro ao comunicar com a Cielo" with the checkout's text.
  bool GeraSuperLinkCartao();
  // SEFAZ release, card-payment history and credit request.
  void btnHabilitaPedidoClick(TObject* Sender);
  // The confirmed release: SITUACAO_SINTEGRA 'F' and the client occurrence of `motivo` saved as
  // one; a failure undoes both and ends in the silent abort.
  void HabilitaPedido(const std::string& motivo);
  void GravaOcorrenciaCliente(const std::string& historico, double codigoCliente);
  void btnSituacaoPagamentoClick(TObject* Sender);
  void B_SolicitaCreditoClick(TObject* Sender);
  // The price release of the current item (see f_digitacao_pedido_liberacao_preco.cpp).
  void btnLiberarPrecoVendaClick(TObject* Sender);
  // The release list, created hidden (owned by this form) on first use.
  TF_LiberacaoPreco& ListaLiberacaoPreco();
  TF_LiberacaoPreco* F_LiberacaoPreco = nullptr;
  // Closing the order after the save's "Fechar o pedido?": filled by whoever wires the order's
  // closing to this form.
  std::function<void()> FechaPedidoConfirmado;

  // busca_especie_cobranca_venda of the order's company: the species is derived, not chosen.
  int BuscaEspecieCobrancaVenda() const;

  // --- EditorPedido ---
  TWinControl* EdicaoCategoria() override { return DBEdit3; }
  TWinControl* EdicaoAgente() override { return DBEdit1; }
  TWinControl* EdicaoEquipeVenda() override { return dbEquipeVenda; }
  TWinControl* PaginasPedido() override { return PageControl1; }
  TWinControl* EdicaoEspecieCobranca() override { return DBEdit11; }
  bool NumeroReservadoVisivel() const override { return pnlNumeroReservado->Visible; }
  bool TabelaPrecoHabilitada() const override { return B_TabelaPreco->Enabled; }
  bool especie_pagamento_cliente() const override { return especie_pagamento_cliente_ != 0; }
  double promocional_ate() const override { return promocional_ate_; }
  double especial_ate() const override { return especial_ate_; }
  double financeiro_ate() const override { return financeiro_ate_; }
  // The current place of Q_LocalEntrega when the delivery-place combo has a key; Null otherwise.
  Variant LocalEntregaEscolhido() const override;
  bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) override;
  bool UltrapassouLimitePedido(double valorPendente) override;

 private:
  // The credit check; with an item row, the available credit is stored in its
  // LIMITE_CREDITO_CLIENTE (the row is put in edit unless it is being edited or inserted).
  bool UltrapassouLimiteCredito(data::DataSet* item, double valorPendente);
  data::Field& Campo(const char* nome) const { return MainTable->FieldByName(nome); }
  void ConstroiCabecalho();
  // The header's figures with their captions, and the SEFAZ group beside the category's boxes,
  // so that what the customer brings or hides moves no box (f_digitacao_pedido_detalhe_layout.cpp).
  void DispoeCabecalho();
  void ConstroiPaginas();
  void ConstroiObservacoes();
  void ConstroiCredito();
  void ConstroiPainelCredito();
  void ConstroiCamposCategoria();
  void ConstroiRepresentante();
  void ConstroiCliente();
  void ConstroiTermos();
  void ConstroiGravacao();
  void ConstroiDescontos();
  void ConstroiRefaturamento();
  void ConstroiQtdeNegociada();
  // The bulletin of an order of origin 'BO'; raises when the order came from none.
  sales::BoletimRefaturamento& BoletimDoPedido();
  // "Fechar o pedido?" after a save of an order that is on no load list.
  void OfereceFechamento();
  int VisualizarPedidos() const;
  // Region check of the client against the agent; refuses with the message and the silent abort.
  void VerificaClienteDoAgente();
  // Loads the accepted client and derives the header's defaults from it.
  void CarregaCliente();
  void SugereCategoria();
  void SugereTabelaPreco();
  void SugereCondicaoPagamento();
  void SugereEspecieCobranca();
  void VerificaEnderecoCliente();
  // korva.clausula_in CHAVE 2 := the agent's sales regions (0 when it has none).
  void PreencheRegioesAgente();
  // On a new order with the agent accepted: the focus goes to the first header field still
  // missing, or the first item opens when none is.
  void FocaPrimeiroCampoPendente();
  void AplicaTabelaPreco(const std::string& tipoQtdeNegociada, int variacao);
  void EscreveEspecie(const data::Query& especie);
  void AplicaEspeciePadrao();
  void ConstroiLocalEntrega();
  // Observation boxes shown by the parameters, sharing the panel's width.
  void LarguraObservacoes(data::Query& par);
  void AplicaBotoesItens();
  void AplicaAgenteConectado();
  void AplicaColunasItens();
  void AplicaModoVisualizacao();
  // After the edit rules enabled every control: the opening's decisions taken from the order.
  void ReaplicaTravasAbertura();
  void ConstroiFrete();
  void ConstroiSituacao();
  void ConstroiHistoricos();
  void ConstroiLiberacoes();
  void Habilita(TWinControl* controle, bool habilitado);
  void ComitaObservacoes(bool Excluindo);
  void ConstroiItens();
  // The save checks of the item being edited (modifica: an existing item is changed).
  void PreparaGravacaoItem(bool modifica);
  // Reopen the order's gross weight and its items.
  void ReabrePeso();
  void ReabreItens();
  // Saves the order row when it is being edited and puts it back into edit.
  void GravaPedidoAntesItem();
  // Agent and client controls follow whether the order has items.
  void HabilitaAgenteCliente();
  void HabilitaItens(bool habilitado);

  void ConstroiDistribuicaoRede();
  void AbreItemDistribuicaoRede();
  // Inserts the missing distribution rows and copies the chosen stores into every row's slots.
  void sincronizaDistribuicaoRede();
  std::array<TGridColumn*, 50> colunasDistribuicaoRede_{};
  // The minimum price shown per item (SEQUENCIAL_ITEM_PEDIDO -> formatted text).
  std::map<double, std::string> precoMinimoItens_;
  void ConstroiMenuItens();
  class FormItemAberto;
  std::unique_ptr<sales::GravacaoItemPedido> gravacaoItem_;
  // FormShow is running.
  bool abrindo_ = false;
  // The item form while it is open (the price and product checks refocus its edits).
  class TF_DigitacaoPedidoDetalheProduto* itemForm_ = nullptr;
};

}  // namespace korva

#pragma once
// TF_DigitacaoPedidoDetalhe: the record editor of one sales order. It edits the order list's
// current MainTable row in place (insert = new order, edit = changed order, browse = view only),
// shows the header bound to that row, the order's observations and its items, and checks the
// minimum order value of the billing species before the order is saved, closed or left.
//
//   sales::ListaPedido lista(cabecalho);      // the list's record and switches
//   auto* detalhe = new TF_DigitacaoPedidoDetalhe(owner, lista);
//   detalhe->AlteraRegistro(cabecalho.MainTable);   // or NovoRegistro
#include <memory>
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "sales/item_validation/gravacao_item_pedido.h"
#include "sales/order_detail/lista_pedido.h"
#include "sales/orders/editor_pedido.h"

namespace korva {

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
  TPanel* Panel_EquipeVenda;
  TDBEdit* dbEquipeVenda;
  TDBText* DBText31;
  TPanel* Panel_Agente;
  TDBEdit* DBEdit1;  // agent entity code
  TSpeedButton* B_Representante;
  TDBText* DBText16;
  TDBEdit* DBEdit4;  // client entity code
  TSpeedButton* B_Cliente;
  TDBText* DBText2;
  TPanel* Panel_Secao;
  TDBEdit* DBEdit9;
  TDBEdit* DBEdit3;  // category
  TSpeedButton* B_Categoria;
  TDBText* DBText1;
  TDBEdit* DBEdit5;  // price table
  TSpeedButton* B_TabelaPreco;
  TDBEdit* DBEdit6;  // payment condition
  TSpeedButton* B_CondicaoPagamento;
  TDBEdit* DBEdit11;  // billing species
  TSpeedButton* B_EspecieCobranca;
  TCheckBox* CheckBox1;  // "Data Entrega"
  TDBEdit* AdrockDBDateTimeEdit1;
  TPanel* pnlNotaDevolucao;
  TDBEdit* DBNotaDevolucao;
  TPanel* pnlNumeroReservado;
  TPanel* pnlOrdem;
  TDBEdit* DBEdit10;  // ORDEM_CARREGAMENTO
  TDBEdit* DBEdit12;  // PEDIDO_CLIENTE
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
  TPanel* pnlVencimentos;
  TDBText* dbSitVencimento;
  TPanel* pnlSituacaoPagamento;
  TDBText* dbCartaoSituacao;
  TGroupBox* gbConsultaSefaz;
  TDBText* txtSituacaoConsultaSefaz;
  TButton* btnHabilitaPedido;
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
  TDBGrid* DBGrid1;  // items
  TSpeedButton* B_Adiciona;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TSpeedButton* btnListaCortesProdutos;
  TSpeedButton* btnCortarProdutoPedido;
  TSpeedButton* btnLiberarPrecoVenda;
  TGroupBox* gbAdicionaItensBO;
  TCheckBox* ckbDistribuicaoRede;  // "Distribuição Rede"
  TCheckBox* chkCobrarFrete;
  TLabel* lblValorFrete;
  TDBEdit* edtValorFrete;

  // --- observations ---
  TPanel* pnObervacao;
  TGroupBox* gbObservacaoPedido;
  TGroupBox* gbObservacaoExpedicao;
  TGroupBox* gbObservacaoCorpoNota;
  TGroupBox* gbObservacaoFaturamento;
  TDBMemo* mmObservacaoPedido;
  TDBMemo* mmObservacaoExpedicao;
  TDBMemo* mmObservacaoCorpoNota;
  TDBMemo* mmObservacaoFaturamento;

  // --- data sets ---
  // The order's items, cached: each item is written by its AfterPost through UpdQ_Item_Pedido.
  data::Query Q_Item_Pedido{"Data_Base"};
  data::UpdateSql UpdQ_Item_Pedido;
  data::Query Q_Cliente{"Data_Base"};
  data::Query Q_Entidade{"Data_Base"};
  data::Query Q_Categoria{"Data_Base"};
  // Credit group: Q_Credito_Cliente takes the text of Q_CreditoCliente (live) or
  // Q_CreditoClienteRPL (replicated history, refreshed by prcAtualizaHistCreditoCliente).
  data::Query Q_Credito_Cliente{"Data_Base"};
  data::Query Q_CreditoCliente{"Data_Base"};
  data::Query Q_CreditoClienteRPL{"Data_Base"};
  data::StoredProc prcAtualizaHistCreditoCliente{"Data_Base"};
  data::DataSource DsQ_Credito_Cliente;
  // Client address and delivery places (CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA 0 = all,
  // LOCAL_ENTREGA 0 = place columns Null).
  data::Query Q_LocalEntrega{"Data_Base"};
  data::DataSource DS_LocalEntrega;
  data::Query Q_ExcluirPedido{"Data_Base"};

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
  // Minimum order value of the billing species (see the .cpp); True when it decided.
  bool VerificaPedidoMinimo();
  void HabilitaDataEntrega();
  // Called after the item form has closed; nothing is left to do there.
  void FinalizaEdicaoItem() {}
  void VerificaOrdemTransferencia(double sequencial_pedido);
  void BloqueiaPedidoTransferencia();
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
  void AjustaPainelSituacaoCliente();
  void ExibeLimitesRede();
  // Reopens Q_Cliente for the order's client entity and company.
  void AbreCliente();
  // Items: add and change through the item form; defaults of a new item; the save checks.
  void B_AdicionaClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender);
  void Q_Item_PedidoAfterInsert(data::DataSet& DataSet);
  void Q_Item_PedidoBeforePost(data::DataSet& DataSet);
  void Q_Item_PedidoAfterPost(data::DataSet& DataSet);
  // Price row of the current item's product under `tabela`: released when the table prices the
  // product, every price being the table's price. Replaceable (the full price function of the
  // price tables, with campaigns, base tables and limits, is served by the database when present).
  std::function<sales::LinhaPrecoTabela(const Variant& tabela)> AbrePrecoTabela;
  // After a header field was accepted: a new order whose header is complete opens its first item.
  void VerificaCabecalhoCompleto();
  // Rounds to two decimals, halves up, with a small guard for representation errors.
  static double Truncar(double Valor);
  // The connected user's only sales team shared with the agent (0: any agent); Null when there is
  // none or more than one.
  void EquipeVendaRepresentante(Variant& codigoEquipe, Variant& idEquipe, Variant& descricao,
                                double codigoRepresentante);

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
  data::Field& Campo(const char* nome) const { return MainTable->FieldByName(nome); }
  void ConstroiCabecalho();
  void ConstroiPaginas();
  void ConstroiObservacoes();
  void ConstroiCredito();
  void ConstroiLocalEntrega();
  // Observation boxes shown by the parameters, sharing the panel's width.
  void LarguraObservacoes(data::Query& par);
  void AplicaBotoesItens();
  void AplicaAgenteConectado();
  void AplicaColunasItens();
  void AplicaModoVisualizacao();
  void Habilita(TWinControl* controle, bool habilitado);
  void ComitaObservacoes(bool Excluindo);
  void ConstroiItens();
  // Opens the item form on Q_Item_Pedido, new or changed.
  void EditaItem(bool novo);
  // The save checks of the item being edited (modifica: an existing item is changed).
  void PreparaGravacaoItem(bool modifica);
  sales::LinhaPrecoTabela PrecoTabelaItem(const Variant& tabela);

  std::unique_ptr<sales::GravacaoItemPedido> gravacaoItem_;
  // The item form while it is open (the price and product checks refocus its edits).
  class TF_DigitacaoPedidoDetalheProduto* itemForm_ = nullptr;
};

}  // namespace korva

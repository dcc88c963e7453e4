#pragma once
// TF_Faturamento_Detalhe_Romaneio ("Detalhes Romaneio"): the record editor of one load list of the
// invoicing screen. It owns no load-list data set: its MainTable is the invoicing screen's
// Q_Romaneio, whose current row it edits in place and whose save rules run on every post; it
// reads the screen's parameters and flags through F_Faturamento.
//
// The form's parts live in several files: construction, show, save, close and the carrier exit
// (f_faturamento_detalhe_romaneio.cpp); the freight of the load list with its per-order grids and
// the freight-value dialog (detalhe_romaneio_frete.cpp); closing and reopening the load list,
// the CT-e order and the transport-operation type (detalhe_romaneio_encerramento.cpp); the toll
// vouchers and freight payments of the "Transporte" tab (detalhe_romaneio_transporte.cpp).
#include <memory>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "invoicing/detalhe_romaneio/pedido_frete.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Faturamento;

class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_Romaneio, TF_DetailGrid2)

 public:
  explicit TF_Faturamento_Detalhe_Romaneio(TComponent* owner);
  ~TF_Faturamento_Detalhe_Romaneio() override;

  // --- tool bar ---
  TSpeedButton* b_CalcularFrete;
  TSpeedButton* b_FecharFrete;
  TSpeedButton* btnEncerrar;

  // --- top pages ---
  TPageControl* pgc_dados_gerais;
  TTabSheet* TBS_dados_gerais;
  TTabSheet* TBS_frete;

  // --- general data ---
  TPanel* Panel1;
  TDBText* DBText_Romaneio;      // SEQUENCIAL_ROMANEIO
  TDBEdit* DBEdit6;              // NUMERO_LACRE
  TDBEdit* edtHorarioLacre;      // HORARIO_LACRE
  TDBEdit* DBEdit2;              // SEQUENCIAL_TRANSPORTADORA
  TDBText* DBText_Transportadora;  // RAZAO_SOCIAL
  TPanel* pnlPlacaVeiculo;       // the vehicle: locked while the freight is closed
  TDBEdit* DBEdit7;              // CODIGO_VEICULO
  TDBEdit* DBEdit8;              // CODIGO_MOTORISTA
  TLabel* lblModalidadeFrete;
  TDBLookupComboBox* cmbModalidadeFrete;  // CODIGO_MODALIDADE_FRETE
  TLabel* lblPedidoCTe;
  TDBEdit* edtPedidoCTe;         // ID_CTE_PEDIDO
  TSpeedButton* btnPesquisaPedidoCTe;
  TLabel* lblTipoOperacao;       // "Tipo Operação"
  TDBLookupComboBox* cmbTipoOperacao;  // ID_TIPO_OPERACAO_TRANSP

  // --- lower pages ---
  TPageControl* PageControl1;
  TTabSheet* TabPedidoSemLeitor;
  TGridView* cxGridItens;
  TGridColumn* cxGridItensQUANTIDADE;
  TGridColumn* cxGridItensPESO;
  TGridColumn* cxGridItensEM_FALTA;
  TTabSheet* TabSheet2;  // manual freight per order
  TGridView* cxGridFretePedido;
  TGridColumn* cxGridFretePedidoVALOR_FRETE;
  TGridColumn* cxGridFretePedidoRATEIO_FRETE;
  TGridColumn* cxGridFretePedidoVALOR_FRETE_PAGAR;
  TGridColumn* cxGridFretePedidoBASE_RETENCAO;
  TGridColumn* cxGridFretePedidoALIQUOTA_RETENCAO;
  TGridColumn* cxGridFretePedidoCFOP_RETENCAO;
  TGridColumn* cxGridFretePedidoVALOR_RETENCAO;
  TTabSheet* TabFreteAutomatico;
  TGridView* cxGridFreteAutomatico;
  TGridColumn* cxGridFreteAutomaticoVALOR_FRETE;
  TGridColumn* cxGridFreteAutomaticoRATEIO_FRETE;
  TGridColumn* cxGridFreteAutomaticoVALOR_FRETE_PAGAR;
  TTabSheet* tbsTransporte;
  TPageControl* pgcTransporte;
  TTabSheet* tbsValePedagio;
  TGridView* grdValePedagio;
  TButton* btnInserirValePedagio;
  TButton* btnAlterarValePedagio;
  TButton* btnExcluirValePedagio;
  TTabSheet* tbsPagamentoFrete;
  TGridView* CXG_PagamentoFrete;
  TButton* B_AddPagFrete;
  TButton* B_ModPagFrete;
  TButton* B_ExcluiPagFrete;

  // --- "Frete" tab ---
  TPanel* pTop;
  TGroupBox* gbTabelaFrete;
  TDBText* DBText_DescricaoTabela;
  TDBText* DBText_DescricaoFrota;
  TDBText* DBText_ValorTabela;
  TDBText* DBText_TipoValor;
  TDBText* DBText_CapacidadeCarga;
  TDBText* DBText_CapacidadeKg;
  TLabel* L_PorKm;
  TPanel* pnBonusKm;
  TPanel* PanelNumeroRomaneio;
  TPanel* PanelSetorEntrega;
  TDBEdit* DBEdit15;  // CODIGO_SETOR_ENTREGA
  TPanel* Panel9;
  TPanel* pnlValoresFrete;
  TLabel* lblValorFreteTabela;
  TDBEdit* edtValorFreteTabela;  // VALOR_FRETE_TABELA
  TDBEdit* edtValorDescarga;
  TDBEdit* edtValorPedagio;
  TDBEdit* edtValorSeguro;
  TDBEdit* edtDespesaAdicional;  // DESPESA_ADICIONAL_FRETE
  TDBCheckBox* chkPagarEntrega;  // "Pagar Taxa No. Entregas"
  TDBText* DBText_ValorFrete;    // Q_ValorFrete
  TButton* b_AlterarFrete;
  TPanel* PNL_botao;

  // --- data ---
  data::Query Q_Parametros;
  data::Query Q_Funcionario;
  data::Query Q_PesoBruto;
  data::Query Q_Distancia_km;
  data::Query Q_PedidoFrete;
  data::UpdateSql Upd_PedidoFrete;
  data::Query Q_FretePedidoAutomatico;
  data::UpdateSql UPD_FretePedidoAutomatico;
  data::Query Q_ValoresTelaAutomatico;
  data::Query Q_VerificaTipoTabelaFrete;
  data::Query Q_TabelaPreco;
  data::Query Q_ValorFrete;
  data::Query Q_Item_Pedido;
  data::UpdateSql Upd_Item_Pedido;
  data::Query Q_TIpoOperacaoTransportadora;
  data::Query Q_ModalidadePadrao;
  data::Query Q_CteValePedagio;
  data::UpdateSql UPD_CteValePedagio;
  data::Query Q_PagamentoFrete;
  data::UpdateSql UPD_PagamentoFrete;
  data::DataSource DS_TabelaPreco;
  data::DataSource DS_ValorFrete;
  data::DataSource DS_PedidoFrete;
  data::DataSource DS_FretePedidoAutomatico;
  data::DataSource DS_Item_Pedido;
  data::DataSource DS_TIpoOperacaoTransportadora;
  data::DataSource DS_ModalidadePadrao;
  data::DataSource DS_CteValePedagio;
  data::DataSource DS_PagamentoFrete;

  // --- fields ---
  int vCodigoModalidadeFrete = 0;
  std::string MASK_CNPJ;
  std::string usuario;
  std::unique_ptr<TPedidoFrete> cPedidoFrete;
  bool vReterICMSFrete = false;
  Variant oldRateioFreteManual;
  bool vPermiteAlterarPedagio = false;
  bool vPermiteAlterarSeguro = false;
  bool vPermiteAlterarDescarga = false;
  bool vPermiteAlterarDespAdic = false;

  // --- form ---
  void FormShow(TObject* Sender) override;
  // The base's save; inside the freight-rate exit without the exit step (the edit is leaving).
  void Grava() override;
  void B_GravaClick(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void pgc_dados_geraisChange(TObject* Sender);
  // The carrier's name, the CT-e order controls, the "Transporte" tab and the carrier values.
  void DBEdit2Exit(TObject* Sender);
  // True when the carrier, or the company's own carrier, generates cargo manifests.
  bool TransportadoraGeraMDFe(double codigo_empresa, double sequencial_transportadora);
  void ExibePedidoCTe(bool visivel);
  void SetorEntregaExit();

  // --- freight ---
  void HabilitaBotoesFrete();
  void AtualizaValoresTela();
  void AtualizaFretePedidos();
  void validarFreteContainer();
  void b_CalcularFreteClick(TObject* Sender);
  void b_FecharFreteClick(TObject* Sender);
  void b_AlterarFreteClick(TObject* Sender);
  void edtValorFreteTabelaExit(TObject* Sender);
  void cxGridFretePedidoEnter(TObject* Sender);
  void cxGridFretePedidoExit(TObject* Sender);
  void Q_PedidoFreteBeforePost(data::DataSet& DataSet);
  void Q_PedidoFreteAfterPost(data::DataSet& DataSet);
  void Q_FretePedidoAutomaticoAfterPost(data::DataSet& DataSet);
  void FreteGridAfterOpen(data::DataSet& DataSet);
  // "Frete à Receber Cliente" of the current row editable by the order's charge flag.
  void HabilitaFreteCliente();

  // --- closing ---
  void btnEncerrarClick(TObject* Sender);
  void ExibeSituacaoEncerramento(const std::string& lacre);
  void btnPesquisaPedidoCTeClick(TObject* Sender);
  void edtPedidoCTeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtPedidoCTeExit(TObject* Sender);
  void HabilitaTipoOperacaoTransportadora();

  // --- toll vouchers and freight payments ---
  void btnInserirValePedagioClick(TObject* Sender);
  void btnAlterarValePedagioClick(TObject* Sender);
  void btnExcluirValePedagioClick(TObject* Sender);
  void B_AddPagFreteClick(TObject* Sender);
  void B_ModPagFreteClick(TObject* Sender);
  void B_ExcluiPagFreteClick(TObject* Sender);

  // The invoicing screen this form edits a load list of (F_Faturamento).
  TF_Faturamento& Faturamento() const;
  // The invoicing screen's load-list data set.
  data::Query& Romaneio() const;
  // Saves the load list when it is being edited or inserted and puts it back into edit.
  void GravaRomaneioEmEdicao();
  // The freight mode switches of the company.
  bool FreteAutomatico();
  bool FreteFechado();

 private:
  void construirCabecalho();
  void construirPaginas();
  void construirFrete();
  void construirConsultas();
  void construirFreteConsultas();
  void construirTransporteConsultas();
  void AbreFrete();
  void AbreTabelaPreco();
  void ReabreValePedagio();
  void ReabrePagamentoFrete();
  void MostraModoFrete();
  void HabilitaColunasItens();
  // Reopens a per-order grid on the same order (the current one when none is given).
  void ReabreQueryNoPedido(data::Query& query, const Variant& pedido = Variant::Null());
  bool saindoValorFrete_ = false;
  void Q_Item_PedidoAfterPost(data::DataSet& DataSet);
  void ItemEmFaltaChange(data::Field& Sender);
  // Closing and reopening, each in one transaction.
  void EncerraRomaneio();
  void ReabreRomaneio();
  void AtualizaEncerramento();
  bool ConfereItensEncerramento();
};

// The detail form while it exists.
extern TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio;

}  // namespace korva::invoicing

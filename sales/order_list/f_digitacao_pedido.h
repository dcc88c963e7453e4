#pragma once
// The order list (TF_DigitacaoPedido, "Digitação Pedido Venda"): the orders of one company
// filtered by period, a search field and situations, with each order's items as a detail level;
// the print mark, the buttons that open an order in the order detail, cancel or move it, and the
// header record (PedidoCabecalho) whose save rules every post of a header runs.
//
// The list's query and search live in f_digitacao_pedido_consulta.cpp, cancel and move in
// f_digitacao_pedido_cancelamento.cpp.
#include <string>
#include <utility>
#include <vector>

#include "frame/bases/entry_grid5.h"
#include "platform/base/datetime.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"
#include "sales/load_lists/lista_pedido_romaneio.h"
#include "sales/order_detail/lista_pedido.h"
#include "sales/orders/pedido_cabecalho.h"

namespace korva::sales {

// The route-planner return of an order and the order's line in it; both 0 when it has none.
struct TRetornoPedido {
  int idRoteirizador = 0;
  int idRoteirizadorPedido = 0;
};

class TF_DigitacaoPedido : public TF_EntryGrid5, public ListaPedidoRomaneio {
  KORVA_COMPONENT(TF_DigitacaoPedido, TF_EntryGrid5)

 public:
  explicit TF_DigitacaoPedido(TComponent* owner);
  ~TF_DigitacaoPedido() override;

  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_ItemPedido;
  data::DataSource DS_ItemPedido;
  data::Query Q_Nota_Saida;
  data::Query Q_VerificaBoletimOcorrencia;
  // The user's PERMITE_LIBERAR_PRECO_VENDA.
  data::Query Q_Funcionario;

  // The header record over MainTable and the switches the order detail reads.
  PedidoCabecalho cabecalho;
  ListaPedido lista;

  // --- top panel ---
  TPanel* pnTop;
  TDBLookupComboBox* ComboEmpresa;
  TComboBox* ComboPeriodo;
  TLabel* lblDe;  // names the first date of the clerk's own period, as "a" the last
  TDateEdit* Data;
  TLabel* lblA;
  TDateEdit* edtDataFinal;  // DataFinal
  TComboBox* ComboTipoData;
  TComboBox* ComboCampo;
  TComboBox* ComboOperador;
  TEdit* Word_Search;
  TLabel* lbCliente;
  TLabel* lbEquipeVendas;
  TLabel* lbRegiaoVenda;
  // The pickers beside the search box, each shown for its search field.
  TPanel* pnPesqCliente;
  TSpeedButton* btnPesquisaCliente;
  TPanel* pnPesqEquipeVendas;
  TSpeedButton* btnPesquisaEquipe;
  TPanel* pnPesqRegiaoVenda;
  TSpeedButton* btnPesquisaRegiao;
  TPanel* pnl_aguardando_liberacao_preco;
  TCheckBox* cb_somente_aguardando_liberacao;
  TGroupBox* gbSituacoes;
  TCheckBox* cbIncompletos;
  TCheckBox* cbPendentes;
  TCheckBox* cbAprovados;
  TCheckBox* cbEmExpedicao;
  TCheckBox* cbFaturados;
  TCheckBox* cbCancelados;
  TCheckBox* cbReprovados;
  TCheckBox* cbExpedidos;
  TCheckBox* cbTodasSituacoes;

  // --- grid ---
  TGridView* view_Pedido;
  TGridView* view_ItemPedido;
  TGridColumn* view_PedidoSELECIONA;

  // --- bottom panels ---
  TPanel* pnlBottom;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TSpeedButton* btnExportaExcel;
  TSpeedButton* b_Expandir;
  TSpeedButton* b_Retrair;
  TPanel* Panel1;
  TButton* B_Carregamento;
  TButton* B_Cancela;
  TButton* B_MoverPedido;
  TButton* cxButton1;
  TMenuItem* Localiza1;
  TMenuItem* Estoque1;

  // --- public fields other screens read ---
  std::string origem = "CA";
  int vGerarRomaneioPedido = 0;
  int ProcessoSimplificadoExpedicaoManual = 0;
  std::string SqlItemPedido;
  std::string MainTableOriginal;
  bool ChamadaTelaDetalhe = false;
  // The audit text of the last order opened for change.
  std::string Log;
  // The customer's entity code a re-invoicing order ("BO") starts with.
  double CODIGO_CLIENTE_REFATURAMENTO = 0;
  // The occurrence bulletin the list's re-invoicing orders ("BO") are typed for.
  BoletimRefaturamento* boletimRefaturamento = nullptr;
  // A new re-invoice order of the bulletin, typed in the order detail: the list (not shown)
  // serves the bulletin's re-invoicing, the order starts with the bulletin's client.
  void NovoPedidoRefaturamento(BoletimRefaturamento& boletim);
  std::string v_controla_numeracao_pedido;
  std::string vCalculoFaturamento;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;

  // --- query and search ---
  void B_LocalizaClick(TObject* Sender) override;
  void MainTableAfterOpen(data::DataSet& DataSet) override;
  void CarregaItensLista();
  void ComboEmpresaCloseUp(TObject* Sender);
  void ComboPeriodoChange(TObject* Sender);
  void ComboCampoCloseUp(TObject* Sender);
  void Word_SearchChange(TObject* Sender);
  void Word_SearchEnter(TObject* Sender);
  void Word_SearchExit(TObject* Sender);
  void Word_SearchKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void HabilitaFiltrosPeriodo(bool ativo);
  void SituacaoClick(TObject* Sender);
  void cbTodasSituacoesClick(TObject* Sender);
  void btnPesquisaClienteClick(TObject* Sender);
  void btnPesquisaEquipeClick(TObject* Sender);
  void btnPesquisaRegiaoClick(TObject* Sender);
  // The first and last day the chosen period covers, from `hoje`.
  static void PeriodoDatas(int periodo, TDateTime hoje, TDateTime& inicio, TDateTime& fim);

  // --- screen ---
  void BuscaPermissaoUsuario();
  void visualizaPedido(bool ativa);
  void MarcaTodos(int valor);
  void InverteSelecao();
  int QuantidadeMarcados();
  void view_PedidoFocusedRecordChanged();
  void B_PrintClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender);
  void B_Pesquisa_PrincipalClick(TObject* Sender);
  void B_CarregamentoClick(TObject* Sender);
  void btnExportaExcelClick(TObject* Sender);
  void cxButton1Click(TObject* Sender);

  // --- new orders and opening an order ---
  // The header row's starting values (the editor's header record is the data set).
  void MainTableAfterInsert(data::DataSet& DataSet);
  void verificaPedidoPedentes();
  void verificaPedidoEntregaFutura();
  void Registra_Log_Korva(std::string& log, const std::string& acao, const std::string& form);

  // --- cancel, move, removal ---
  void B_CancelaClick(TObject* Sender);
  void Cancela_Pedido(double pedido);
  void B_MoverPedidoClick(TObject* Sender);
  void verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido, TRetornoPedido& retorno);
  void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);
  void excluiPedido(int codigoEmpresa, int sequencialPedido);
  void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
  void ReabreLista();

  // --- what load-list assembly reads ---
  int CodigoEmpresa() const override;
  TDateTime DataInicial() const override;
  TDateTime DataFinal() const override;
  TDateTime DataTelaInicial() const override;
  TDateTime DataTelaFinal() const override;
  int RegVenda() const override;
  // The sales team typed in the search box when the search field is "Equipe de Venda", else "0".
  std::string EqpVenda() const override;
  bool AlterarPedidos() override;
  bool VisualizaPedidosUsuario() override;
  bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) override;
  // False (after its message) when the load list mixes orders of different freight modalities and
  // the company checks it.
  bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) override;
  void setFiltroDigitacaoPedido(const std::string& tipo);

 private:
  void construirFiltros();
  void construirPesquisas();
  // Shows the picker of the chosen search field.
  void MostraPesquisas();
  // Opens the search dialog on `sql`; a chosen code goes into the search box, whose exit runs.
  void Pesquisa(const std::string& sql);
  // The description of a sales team of that code that lists the user; empty when none.
  std::string DescricaoEquipeVenda(const std::string& codigo);
  // The region's name, for a user who sees every order or when it is one of the user's regions.
  std::string NomeRegiaoVenda(const std::string& texto);
  void construirGrade();
  void construirBotoes();
  // Expands or collapses the items of every listed order.
  void ExpandeItens(bool expandir);
  void AbreDetalhe(bool novo);
  // Sets the print mark of each order (key, value).
  void GravaMarcas(const std::vector<std::pair<Variant, int>>& marcas);

  bool PedidoCancelado() const;
  bool podeCancelar();
  bool ajustandoSituacoes_ = false;
  TDateTime dataInicial_ = 0;
  TDateTime dataFinal_ = 0;
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;

}  // namespace korva::sales

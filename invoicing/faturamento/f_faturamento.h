#pragma once
// TF_Faturamento ("Faturamento de Saída"): the invoicing screen. It lists the load lists of the
// chosen company and period with their derived state ('P' pending, 'A' apt to invoice, 'F'
// invoiced, 'I' authorised), lets the user mark them, and invoices one ready load list through
// the server package. Exactly one instance exists while it is open, in F_Faturamento, through
// which the load-list forms read and write the screen.
//
// The screen's parts live in several files: construction, showing and the company choice
// (f_faturamento.cpp), the load-list refresh, selection, colouring and timer
// (faturamento_lista.cpp), the invoicing run (faturamento_run.cpp) and its weighing checks
// (faturamento_pesagem.cpp), the closing, freight, orders and distribution actions
// (faturamento_acoes.cpp), the save rules of a load-list row (faturamento_gravacao.cpp), the
// shipping tab (faturamento_expedicao.cpp), the load-list tab (faturamento_montagem.cpp, its
// transport data in faturamento_montagem_transporte.cpp and its save and release in
// faturamento_montagem_gravacao.cpp), the MDF-e tab (faturamento_mdfe.cpp), the grouping of
// invoiced load lists (faturamento_agrupamento.cpp) and the delivery-order print
// (faturamento_ordem_entrega.cpp).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/forms/global_form.h"
#include "frame/print_entry/layout_entry.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "platform/ui/timer.h"

namespace korva {
class TF_Faturamento_Impressao_Parametros;
namespace edoc {
class ICobreBemX;
}
namespace nota_faturada {
class OrdemEntrega;
}
}

namespace korva::invoicing {

// What the invoicing run reaches by a configured name, attached as the library loads.
struct TRotinasExportacao {
  // The routine a customer's invoicing-file command names; raises ErroCarregandoDll when the
  // name names none. Missing: every command is a name of no routine.
  std::function<TProcArquivoFaturamento(const std::string& comando)> resolveArquivoFaturamento;
};
TRotinasExportacao& RotinasExportacao();

class TF_Faturamento : public TF_Single_Form {
  KORVA_COMPONENT(TF_Faturamento, TF_Single_Form)

 public:
  explicit TF_Faturamento(TComponent* owner);
  ~TF_Faturamento() override;

  // --- tool bar and menu ---
  TSpeedButton* B_Localiza;
  TSpeedButton* b_faturar;
  TSpeedButton* b_Pedidos;
  TSpeedButton* b_eDoc;
  TSpeedButton* b_fechamento;
  TSpeedButton* b_frete;
  TSpeedButton* b_distribuir;
  TSpeedButton* b_ordem_entrega;
  TMenuItem* Faturar1;
  TMenuItem* Pedidos1;
  TMenuItem* eDoc1;
  TMenuItem* Fechamento1;
  TMenuItem* Frete1;
  TMenuItem* ExecutaConsulta1;

  // --- pages ---
  TPageControl* pgcPrincipal;
  TTabSheet* tbsExpedicao;
  TTabSheet* tbsRomaneio;
  TTabSheet* tbsFaturamento;
  TTabSheet* tbsMDFe;
  TPageControl* pgcRomaneio;

  // --- invoicing tab: company, period, states, invoicing date ---
  TPanel* pnlTopo;
  TDBLookupComboBox* combo_empresas;
  TComboBox* ComboPeriodo;
  TPanel* pnlPeriodoPersonalizado;
  TDateEdit* DataInicial;
  TDateEdit* DataFinal;
  TCheckBox* cbPendentes;
  TCheckBox* cbAptosFaturar;
  TCheckBox* cbFaturados;
  TCheckBox* cbAutorizados;
  TPanel* pnl_dataFaturamentoOriginal;
  TDateEdit* AdrockDateTimeEdit3;
  TPanel* pnl_DataFaturamento;
  TDateEdit* AdrockDateTimeEdit3_new;
  // --- invoicing-day control and panel of note states (inside pnl_DataFaturamento) ---
  TButton* btn_abrir;
  TButton* btn_Fechar;
  TButton* btnAtualizar;
  TPanel* pnl_EtiquetaSituacaoFat;
  TDBText* DBTXT_Abertura;
  TDBText* DBTXT_Fechamento;
  TPanel* pnlDashBoard;
  TTimer* TMR_Painel;
  TLabel* LblMensagem;

  // --- invoicing tab: the list and its buttons ---
  TGridView* cxGrid1DBTableView1;
  TGridColumn* cxRomaneio;
  TGridColumn* cxGrid1DBTableView1MultiCTe;
  TGridColumn* cxGrid1DBTableView1Monitoramento;
  TPanel* pnlBotoes;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;
  TButton* b_MultiCTe;
  TButton* b_Monitoramento;
  TButton* b_Agrupar;
  TGroupBox* gbObservacoesFaturamento;
  TGridView* cxGridObservacoes;

  TTimer* Timer1;

  // --- shipping tab: one order read by its number, its items' shipped quantities ---
  TPanel* pnlExpedicao;
  TEdit* edtPedidoExpedicao;
  TSpeedButton* btnLocalizaPedidos;
  TButton* btnEditarPedido;
  TButton* btnConcluirExpedicao;
  TDBText* dbtDataEmissaoExpedicao;
  TDBText* dbtCategoriaExpedicao;
  TDBText* dbtDescricaoCategoriaExpedicao;
  TDBText* dbtClienteExpedicao;
  TDBText* dbtNomeClienteExpedicao;
  TDBText* dbtRepresentanteExpedicao;
  TDBText* dbtNomeRepresentanteExpedicao;
  TGridView* viewPedidoExpedicao;
  TGridColumn* viewPedidoExpedicaoQUANTIDADE_EXPEDIDO;
  TGridColumn* viewPedidoExpedicaoQUANTIDADE_PESO;

  // --- load-list tab: the shipped orders on no load list, and the load list being edited ---
  TPanel* pnlPedidosExpedidos;
  TGridView* viewPedidosExpedidos;
  TGridColumn* viewPedidosExpedidosNOME_CLIENTE;
  TButton* SpeedButton4;
  TButton* SpeedButton5;
  TButton* SpeedButton6;
  TButton* btnAdicionar;
  TButton* btnRemover;
  TPanel* pnlRomaneio;
  TLabel* lblNumeroRomaneio;
  TEdit* edtRomaneio;
  TDBLookupComboBox* ComboRomaneio;
  TButton* btnOrdemUp;
  TButton* btnOrdemDown;
  TGridView* viewRomaneio;
  TGridColumn* viewRomaneioNOME_CLIENTE;
  TButton* SpeedButton3;
  TButton* SpeedButton7;
  TButton* SpeedButton8;
  TButton* btnGravaRomaneio;
  TButton* btnCancelaRomaneio;
  TTabSheet* tbsDadosRomaneio;
  TTabSheet* tbsDadosTransporte;
  TDBEdit* deDataRomaneio;
  TDBLookupComboBox* dblkModalidadeFrete;
  TDBEdit* deDataSaida;
  TDBEdit* dbeLacre;
  TDBEdit* teHorarioLacre;
  TDBMemo* mmObservacoes;
  TDBLookupComboBox* cmbUF;
  TDBEdit* DBEdit1;
  TDBEdit* DBEdit2;
  TDBEdit* DBEdit7;
  TDBEdit* DBEdit8;
  TDBEdit* DBEdit9;
  TDBEdit* DBE_Entregador2;
  TSpeedButton* b_transportadora;
  TSpeedButton* b_veiculo;
  TSpeedButton* b_motorista;
  TSpeedButton* b_entregador;
  TSpeedButton* b_entregador2;
  TLabel* lblTransportadora;
  TLabel* lblVeiculo;
  TLabel* lblMotorista;
  TLabel* lblEntregador;
  TLabel* lblEntregador2;

  // --- MDF-e tab: the authorised load lists of a period with their cargo manifests ---
  TPanel* pnlFiltroMDFe;
  TComboBox* comboPeriodoMDfe;
  TPanel* pnDataMDFe;
  TDateEdit* DataIniMDFe;
  TDateEdit* DataFimMDFe;
  TCheckBox* cbSemMDFe;
  TCheckBox* cbMDFeAbertos;
  TCheckBox* cbMDFeEmitidos;
  TCheckBox* cbMDFeDenegados;
  TCheckBox* cbMDFeCancelados;
  TCheckBox* cbMDFeEncerrados;
  TGridView* grdMDFeDBTableView1;
  TButton* btnGerarMDFe;
  TButton* b_eDocMDFe;
  TButton* SpeedButton11;
  TButton* SpeedButton10;
  TButton* SpeedButton9;

  // --- data ---
  data::Query Q_Empresa;
  data::Query Q_Parametros;
  data::Query Q_Romaneio;
  data::UpdateSql Upd_Romaneio;
  data::Query Q_ObservacaoFaturamento;
  data::Query Q_ControleDataFaturamento;
  data::Query Q_Painel;
  data::Query Q_Pesagem;
  data::Query Q_PesoRomaneios;
  data::Query Q_PesoTipoFrota;
  data::DataSource DS_Empresa;
  data::DataSource DS_Romaneio;
  data::DataSource DS_ObservacaoFaturamento;
  data::DataSource DS_ControleDataFaturamento;
  data::DataSource DS_Painel;
  data::DataSource DsPesagem;
  data::DataSource DsPesoRomaneios;
  // Shipping tab.
  data::Query Q_Pedido;
  data::Query Q_Item_Pedido;
  data::UpdateSql Upd_Item_Pedido;
  data::DataSource DS_Pedido;
  data::DataSource DS_Item_Pedido;
  // Load-list tab: the candidates, the load list in memory (header and orders), the load lists
  // that may still be edited, and the lists of the header editors.
  data::Query Q_PedidosExpedidos;
  data::DataSource DS_PedidosExpedidos;
  data::MemoryDataSet Q_RomaneioTMP;
  data::DataSource DS_RomaneioTMP;
  data::MemoryDataSet Q_Pedido_RomaneioTMP;
  data::DataSource DS_Pedido_RomaneioTMP;
  data::Query Q_RomaneiosNaoFaturados;
  data::DataSource DS_RomaneiosNaoFaturados;
  data::Query Q_BuscaRomaneio;
  data::Query Q_BuscaPedidosRomaneio;
  data::Query Q_ModalidadeFrete;
  data::DataSource DS_ModalidadeFrete;
  data::Query Q_Estado;
  data::DataSource DS_Estado;
  data::Query Q_VerificaPermissao;
  // MDF-e tab.
  data::Query Q_MDFe;
  data::DataSource DS_MDFe;
  // The marked load lists to group, copies of their Q_Romaneio rows, shown by the grouping dialog.
  data::MemoryDataSet Q_AgruparRomaneios;
  data::DataSource DS_AgruparRomaneios;

  // --- screen state ---
  std::string forma_faturamento;
  double Utiliza_Liberacao_Romaneio = 0;
  double utiliza_pedido_balcao = 0;
  std::string vRamoAtividade;
  double empresa = 0;
  int FparametroControleDataFaturamento = 0;
  bool ProcessoSimplificadoExpedicaoManual = false;
  bool frete = false;
  bool grava_romaneio = false;
  bool GravandoFreteRomaneio = false;
  bool distribuido = false;
  // The design-time text of Q_PedidosExpedidos, restored before each refresh of the candidates.
  std::string PedidosExpedidosSQL;
  // Load-list tab: the load list being added to or saved, the running loading order, the marchant
  // orders among the checked candidates, the vehicle last looked up, and who let the orders in
  // and when (the overdue-customer check sets them).
  std::string sequencial_romaneio;
  int ordem_carregamento = 0;
  int qtde_marchant = 0;
  std::string pedidoMarchant;
  double vCodigoVeiculoOld = 0;
  std::string usuarioInclusaoRomaneio;
  TDateTime dataInclusaoRomaneio = 0;
  // The carrier's CT-e switch, as TransportadoraTerceiro last read it.
  double transp_conhecimento_tr = 0;
  bool exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
  void SetexibindoNotasPaineis(bool value) { FexibindoNotasPaineis = value; }

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // --- company, period, refresh ---
  void combo_empresasCloseUp(TObject* Sender);
  void ComboPeriodoCloseUp(TObject* Sender);
  void b_executaClick(TObject* Sender);
  void pgcPrincipalChange(TObject* Sender);
  void Q_EmpresaAfterScroll(data::DataSet& DataSet);
  void Q_RomaneioAfterOpen(data::DataSet& DataSet);
  void Q_RomaneioAfterPost(data::DataSet& DataSet);
  // The save rules of a load-list row; a refusal shows its message and abandons the post.
  void Q_RomaneioBeforePost(data::DataSet& DataSet);
  void Q_ObservacaoFaturamentoAfterOpen(data::DataSet& DataSet);
  // Display formats of the weighing data sets.
  void Q_PesagemAfterOpen(data::DataSet& DataSet);
  void Q_PesoRomaneiosAfterOpen(data::DataSet& DataSet);
  void Q_PesoTipoFrotaAfterOpen(data::DataSet& DataSet);
  void AdrockDateTimeEdit2Exit(TObject* Sender);
  void Timer1Timer(TObject* Sender);

  // --- selection and drawing ---
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void cxRomaneioPropertiesEditValueChanged(TObject* Sender);
  void cxGrid1DBTableView1FocusedRecordChanged(TGridView* Sender, int PreviousRow, int FocusedRow);
  void cxGrid1DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);

  // --- invoicing-day control and panel of note states ---
  // Reads the day record again; its state label and the enabling of "Abrir" and "Fechar".
  void AtualizaSituacaoDataFaturamento();
  // Reads the panel of note states again.
  void AtualizaPainel();
  void AdrockDateTimeEdit3_newPropertiesChange(TObject* Sender);
  void AdrockDateTimeEdit3_newExit(TObject* Sender);
  void btn_abrirClick(TObject* Sender);
  void btn_FecharClick(TObject* Sender);
  void btnAtualizarClick(TObject* Sender);
  void Q_ControleDataFaturamentoBeforeOpen(data::DataSet& DataSet);
  void Q_PainelBeforeOpen(data::DataSet& DataSet);
  // Lists the notes behind a counter of the panel: 'F', 'A', 'DI', 'P', 'CO', 'COA', 'D', 'C'.
  void ExibeDocumentosPainel(const std::string& codigo);

  // --- invoicing run ---
  void b_faturarClick(TObject* Sender);
  // Opens the Multi CTe screen on the one marked load list, all of whose notes are authorised.
  void b_MultiCTeClick(TObject* Sender);
  void b_MonitoramentoClick(TObject* Sender);
  // Hands the marked invoiced or authorised load lists, with their children, to the
  // electronic-document manager (IN-list 14), which sends and authorises their notes.
  void b_eDocClick(TObject* Sender);
  // Checks that the marked load lists are one vehicle trip of authorised load lists, none grouped
  // or with a cargo manifest, lists them under IN-list 14 and in Q_AgruparRomaneios, and opens
  // the grouping dialog.
  void b_AgruparClick(TObject* Sender);
  // The delivery orders of a range of load lists, previewed (companies of line 'AGRI').
  void b_ordem_entregaClick(TObject* Sender);
  void faturar();
  // The advance invoicing of a container load list: the advance note chosen in its dialog is tied
  // to the current load list by the server, without the checks of faturar.
  void faturamentoAntecipado();
  // True only when the next nosso-número of the bank (or of the account, for banks numbered per
  // account) lies past the end of the account's range; warns when the range is used up or, with
  // the account's warning switched on, nearly so. Uses nothing of a screen: the boleto generation
  // calls it whether or not the screen is open. Never raises.
  static bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);
  // The number of items of the load list's orders whose ICMS group item asks for the ICMS-ST
  // withheld earlier.
  int UtilizaICMSSTRet(double ARomaneio);
  // True when the inbound notes of the chosen company cover every product of the load list with
  // ICMS-ST withheld (false at the first one that is not covered).
  bool VerificaICMSRetido(double ASequencial);
  bool ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa);
  // The product's material, 0 when none.
  double RetornaMaterial(double ASequencial);
  // The audit row of a load list invoiced without ICMS-ST cover (when the audit log is on);
  // always false.
  bool GeraLogKorva(double sequencial);

  // --- shipping tab ---
  // Reads the order typed in edtPedidoExpedicao; a refusal leaves the tab blank.
  void btnLocalizaPedidosClick(TObject* Sender);
  // The order detail on the order, modal; the order is read again afterwards.
  void btnEditarPedidoClick(TObject* Sender);
  // Marks every item of the order shipped (F5).
  void btnConcluirExpedicaoClick(TObject* Sender);
  void viewPedidoExpedicaoCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  void edtPedidoExpedicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Q_PedidoAfterScroll(data::DataSet& DataSet);
  void Q_Item_PedidoAfterOpen(data::DataSet& DataSet);
  void Q_Item_PedidoBeforePost(data::DataSet& DataSet);
  void Q_Item_PedidoAfterPost(data::DataSet& DataSet);

  // --- load-list tab ---
  void ComboRomaneioPropertiesCloseUp(TObject* Sender);
  void btnAdicionarClick(TObject* Sender);
  void btnRemoverClick(TObject* Sender);
  void btnOrdemUpClick(TObject* Sender);
  void btnOrdemDownClick(TObject* Sender);
  // Saves the load list in memory and releases it for invoicing, in one transaction.
  void btnGravaRomaneioClick(TObject* Sender);
  void btnCancelaRomaneioClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBE_Entregador2Exit(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);
  void b_veiculoClick(TObject* Sender);
  void b_motoristaClick(TObject* Sender);
  void b_entregadorClick(TObject* Sender);
  void b_entregador2Click(TObject* Sender);
  void Q_RomaneioTMPNewRecord(data::DataSet& DataSet);
  void Q_RomaneioTMPAfterEdit(data::DataSet& DataSet);
  void Q_RomaneiosNaoFaturadosBeforeOpen(data::DataSet& DataSet);
  void Q_BuscaRomaneioBeforeOpen(data::DataSet& DataSet);
  void Q_BuscaPedidosRomaneioBeforeOpen(data::DataSet& DataSet);
  // The shipped-orders panel takes half the width of its parent.
  void FormResize(TObject* Sender);
  // True when the customer's order may join a load list; then usuarioInclusaoRomaneio and
  // dataInclusaoRomaneio say who allowed it and when.
  bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente);
  // "lll 9a99" for a Brazilian UF, else "lll9a99".
  static std::string MascaraPlaca(const std::string& uf);

  // --- MDF-e tab ---
  void comboPeriodoMDfeCloseUp(TObject* Sender);
  // Has the server build the manifest of the one checked load list without one.
  void btnGerarMDFeClick(TObject* Sender);
  // Lists the checked load lists' manifests under IN-list 16 for the document manager.
  void b_eDocMDFeClick(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void SpeedButton10Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void grdMDFeDBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);

  // --- closing, freight, orders and distribution ---
  void b_fechamentoClick(TObject* Sender);
  void b_freteClick(TObject* Sender);
  void b_PedidosClick(TObject* Sender);
  void b_distribuirClick(TObject* Sender);
  // True (after telling the user) when a slaughter transfer order closed the load list itself.
  bool RomaneioOrdemTransferenciaAbate(double sequencial_romaneio);
  // True when some order of the load list charges freight to the customer.
  bool cobrarFreteCliente(double sequencialRomaneio);

 private:
  // Building the screen.
  void construirTopo();
  void construirGrade();
  void construirBotoes();
  void construirConsultas();
  void construirControleData();
  void construirExpedicao();
  void construirMontagem();
  void construirMontagemCabecalho();
  void construirMontagemConsultas();
  void construirMDFe();

  // The invoicing date of the company current in Q_Empresa, into the date the control uses.
  void LeDataFaturamento();
  // Q_Parametros for a company (reopened).
  void AbreParametros(double codigoEmpresa);
  double EmpresaEscolhida() const;
  // Visibility of the transport-management and trip-monitoring button and column.
  void AjustaMultiCTe();
  void AjustaMonitoramento();
  bool PesquisaAutomatica();

  // Load-list refresh and selection.
  void AtualizaRomaneios();
  // The dates of a period preset (index 0 to 5) into the two date edits.
  void AplicaPeriodo(TComboBox* periodo, TDateEdit* inicio, TDateEdit* fim);
  // The MDF-e tab's refresh.
  void AtualizaMDFe();
  // A period chosen: the custom one shows its dates, the others refresh the tab.
  void EscolhePeriodo(TComboBox* periodo, TPanel* datas, TDateEdit* inicio, TObject* Sender);
  int QuantidadeRomaneiosSelecionados();
  void MarcaTodosRomaneios(int valor);
  void InverteSelecaoRomaneios();
  void ReabreRomaneios(double sequencial);
  void AtualizaBotoesRomaneio();
  // The load-list number of the only marked row (0 when none).
  double RomaneioSelecionado();

  // The run's checks and steps.
  bool HorarioSaidaPreenchido();
  bool DataFaturamentoAberta();
  bool ConsultaSefazLiberada(double romaneio);
  bool ContainerFaturamentoAntecipado(double romaneio);
  // The order list before invoicing (configuration forma_faturamento 'P'), from which the user
  // starts faturar.
  void ConsultaPedidosAntesDoFaturamento(double romaneio);
  bool QuantidadesExportadasConferem(double romaneio);
  bool FreteConferido();
  bool DistribuicaoConferida();
  bool PesagemInformada();
  bool DiferencaPesoLiberada();
  void GravaDiferencaPeso(double diferenca, const Variant& idPesagem);
  bool TodosPedidosPendentes(double romaneio);
  // Read inside the run's transaction: the load list (or a child) still has an approved order,
  // none when another clerk invoiced it since the list was read.
  bool PedidosAprovadosAFaturar(double romaneio);
  // Notes of the load list and its children.
  int QuantidadeNotasRomaneio(double romaneio);
  // The load-list detail form on the current load list, modal; released afterwards.
  void AbreDetalheRomaneio();
  // Some item of the load list or its children has a weight, a shipped or an invoiceable quantity.
  bool RomaneioPossuiQuantidades(double romaneio);
  // Restarts the periodic refresh when the company asks for it.
  void ReiniciaTimer();
  // Runs a modal action with the periodic refresh stopped, restarting it afterwards (also when the
  // action fails) when the company asks for it.
  void ComTimerParado(const std::function<void()>& acao);
  // The forms the actions open that belong to other screens.
  void AbreDetalhePedidos(double romaneio);
  void AbreDistribuicaoMarchant(bool porPeso);
  void AbreGeraNotaSaida();
  // True when the carrier exists and is no company of the group (compared by CNPJ).
  bool TransportadoraTerceiro(const Variant& transportadora);
  TDateTime DataDoFaturamento() const;
  void GeraNotas(double romaneio, const std::string& ramo);
  bool GeraMDFeAutomatico(double codigoEmpresa);
  // Export files of the invoiced orders; a name of no routine is reported per order.
  void GeraArquivosExportacaoPedido(double romaneio);
  void LimpaEnvioArquivoFaturamento(double romaneio);
  // Boleto typed lines: the boletos of the notes through the boleto form, then the server's
  // update of the notes. A boleto that cannot be made is left to be made later: the titles left
  // without boleto and why. The boleto of a title whose account prints through the boleto
  // component ends the boletos there: the component, holding the title's document, is printed
  // once the run is committed, and the titles after it are left without boleto. What is left to
  // do and tell once the run is committed.
  struct BoletoNaoGerado {
    std::vector<double> titulos;
    std::string motivo;
  };
  struct BoletoDoComponente {
    std::shared_ptr<edoc::ICobreBemX> componente;
    double titulo = 0;
    std::vector<double> restantes;
  };
  struct BoletosDoRomaneio {
    std::optional<BoletoNaoGerado> naoGerado;
    std::optional<BoletoDoComponente> componente;
  };
  BoletosDoRomaneio AtualizaLinhasDigitaveis(double romaneio, double codigoEmpresa);
  // Prints the boleto component's boleto of the committed run; the component's refusal, if it
  // refuses it.
  static std::optional<std::string> ImprimeBoletoDoComponente(const BoletoDoComponente& boleto);
  // What the clerk is told of them, naming the titles as the committed run holds them; "" when
  // there is nothing to tell. `recusa`: the component's refusal of its boleto.
  static std::string AvisoBoletos(double romaneio, const BoletosDoRomaneio& boletos,
                                  const std::optional<std::string>& recusa);
  void GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio);
  bool ContasBoletoHomologadas();
  void AtualizaNumeroTitulos(double romaneio);
  // The butcher distribution of a meat or soap company's load list that has butcher orders or is
  // to be distributed: by the database, by count (parameter DISTRIBUICAO_MARCHANT 'A'), or by the
  // clerk on the hand-built notes' screen.
  enum class DistribuicaoMarchant { Nenhuma, Automatica, AMao };
  DistribuicaoMarchant DistribuicaoDoRomaneio(double romaneio, const std::string& ramo);
  // The database's distribution by count, with the renumbering of its receivables and payables.
  void GeraNotasMarchant(double romaneio);
  bool RomaneioUtilizaContaCorrenteProduto(double romaneio);
  void EnviaReclassificacaoFaturamento(const std::string& romaneio, const std::string& operacao);
  void GeraMDFe(double romaneio, const std::string& ramo);

  // Shipping tab.
  void FechaPedidoExpedicao();
  // Load-list tab.
  void PreparaAbaRomaneio();
  void AtualizaPedidosExpedidos();
  std::string ListaPedidosRomaneio();
  void CarregaRomaneio();
  Variant BuscaObjetoCustoPedido(const Variant& pedido);
  void RemovePedidosSemChave();
  void RenumeraOrdemCarregamento();
  int ContaPedidosExpedidosSelecionados();
  int ContaPedidosRomaneioSelecionados();
  void MarcaPedidosExpedidos(int valor);
  void MarcaPedidosRomaneio(int valor);
  void InverteSelecaoPedidosExpedidos();
  void InverteSelecaoPedidosRomaneio();
  void HabilitaEdicaoRomaneio(bool habilita);
  void ReabreRomaneiosNaoFaturados();
  void MoveOrdemCarregamento(int deslocamento);
  // The header of a new load list from the candidate under the cursor.
  void CriaCabecalhoRomaneio();
  // Links (or, with vazio, unlinks) one order of an existing load list at once.
  void VinculaPedidoRomaneio(const Variant& pedido, bool vincula);
  void AbreVerificaPermissao();
  // An order of the load list in memory that the save links, with who let it in and when.
  struct TPedidoLiberado {
    Variant sequencial_pedido;
    Variant numero_pedido;
    Variant ordem_carregamento;
    std::string usuario;
    TDateTime data = 0;
  };
  // Steps 4 to 10 of the save: what the user and the SEFAZ service answer first, then the writes
  // in one short transaction.
  void GravaRomaneio();
  // The orders whose customers pass the overdue check (the question and the supervisor's login).
  std::vector<TPedidoLiberado> PedidosLiberadosRomaneio();
  // The SEFAZ check of those orders' customers; the customers it found not blocked.
  std::vector<double> ConsultaSefazExpedicao(const std::vector<TPedidoLiberado>& pedidos);
  // The writes; what refuses them, shown once they are undone (nothing when they may commit).
  std::function<void()> GravaRomaneioLiberado(const std::vector<TPedidoLiberado>& pedidos,
                                              const std::vector<double>& clientesConsultados);
  void InsereRomaneio();
  // The numbers of the orders another user put on another load list since they were read.
  std::vector<std::string> VinculaPedidosRomaneio(const std::vector<TPedidoLiberado>& pedidos);
  // True when the company forbids mixing freight modalities and the load list's orders have more
  // than one; AvisoModalidadesFrete says so.
  bool ModalidadesFreteMisturadas(double romaneio);
  static void AvisoModalidadesFrete();
  // Whether the company delivers the last loaded first; nothing when its sales parameters lack.
  std::optional<bool> UtilizaOrdemEntrega();
  void InverteOrdemEntrega();
  void AtualizaRomaneioGravado();
  void LimpaRomaneioEmMemoria();
  // The search of a transport edit: the header in edit, the edit focused, the chosen value
  // stored and the edit's exit run.
  void PesquisaTransporte(TDBEdit* edit, const std::function<Variant()>& pesquisa);
  void FuncionarioExit(TDBEdit* edit, const char* campoNome, TLabel* rotulo, const std::string& mensagem);
  void PreencheTripulacaoVeiculo(const Variant& veiculo);
  bool CabecalhoEmEdicao() const;
  // MDF-e tab.
  int ContaRomaneiosMDFeSelecionados();
  void MarcaRomaneiosMDFe(int valor);
  void InverteSelecaoRomaneiosMDFe();

  bool FexibindoNotasPaineis = false;
  // The print-parameter dialog this screen created (freed with it).
  TF_Faturamento_Impressao_Parametros* impressaoParametros_ = nullptr;
  // The delivery-order report, kept for the screen's life so that its logo is read once.
  std::unique_ptr<nota_faturada::OrdemEntrega> ordemEntrega_;
};

// The invoicing screen while it exists.
extern TF_Faturamento* F_Faturamento;

}  // namespace korva::invoicing

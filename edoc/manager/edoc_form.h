#pragma once
// TF_eDoc ("Gerenciador e-Doc"): the one screen through which the module's electronic fiscal
// documents are sent to the outside document service, consulted, resolved and discarded. Other
// screens create it, call one entry method (which shows only the page of their document kind,
// fills its list and shows the form modally) and release it afterwards.
//
// The form's parts live in several files: construction and showing (edoc_form.cpp), entry
// methods (edoc_entries.cpp), current list and selection (edoc_selection.cpp), progress log and
// the service settings, status and mode box (edoc_service_ui.cpp), the buttons (edoc_buttons.cpp)
// and their dispatch facades (edoc_facades.cpp), printing (edoc_impressao*.cpp), the documents
// button (edoc_documentos.cpp), the undo of an invoicing (edoc_desfazer.cpp), the remarks
// (edoc_observacoes.cpp), and the NF-e transmission, cancellation, e-mail and XML export
// (edoc/lifecycle/). The flows of the CT-e, MDF-e and NFS-e pages are attached by their
// subsystems (edoc_fluxos.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edoc/answers/retorno_manager.h"
#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "edoc/manager/danfe_conferencia.h"
#include "edoc/manager/edoc_fluxos.h"
#include "edoc/manager/edoc_integracoes.h"
#include "edoc/manager/registro_boleto.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "edoc/service/edoc_client.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "edoc/tx2/tx2_text.h"
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "platform/ui/timer.h"

namespace korva::edoc {

// Who opened the manager for a received document (the inbound-invoice screen).
inline constexpr const char* kIdentificadorNotaEntrada = "Ex_F_Nota_Entrada_Novo";
inline constexpr const char* kNenhumDocumento = "Nenhum documento eletrônico (Próprio) a ser gerenciado";

// IN-list keys of korva.clausula_in used by the manager.
inline constexpr int kClausulaSelecionadas = 1;
inline constexpr int kClausulaTitulos = 10;
inline constexpr int kClausulaRomaneios = 14;
inline constexpr int kClausulaConferencia = 5;
inline constexpr int kClausulaCTeManual = 25;
inline constexpr int kClausulaDocumentos = 7;
inline constexpr int kClausulaDuplicatas = 8;
inline constexpr int kClausulaBoletos = 9;
inline constexpr int kClausulaCTeDocumentos = 16;

// The cancellation data the cancellation dialog hands over (dadosCancelamento).
struct TDadosCancelamento {
  std::string justificativa;
  std::string motivo;
  bool cancelamento_nota = false;
  int sequencial_pedido_destino = 0;
  int id_recepcao_produto = 0;
  int reimprime = 0;
};

// The point-of-sale operations (edoc/pdv/operacoes_pdv.h) are public methods of the manager too.
class TF_eDoc : public TF_Single_Form5, public TOperacoesPDV {
  KORVA_COMPONENT(TF_eDoc, TF_Single_Form5)

 public:
  explicit TF_eDoc(TComponent* owner);
  ~TF_eDoc() override;

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* TabSheetNFe;
  TTabSheet* TabSheetCTe;
  TTabSheet* TabSheetNFSe;
  TTabSheet* TabSheetRomaneio;
  TTabSheet* TabSheetOrdemCompra;
  TTabSheet* TabSheetViagem;
  TTabSheet* TabSheetMDFe;
  TTabSheet* TabSheetDFe;

  // --- lists and settings ---
  data::Query Q_NFe;
  data::Query Q_Romaneio;
  data::Query Q_OrdemCompra;
  // Lists of the CT-e, trip, NFS-e and MDF-e pages; their flows give them their statements.
  data::Query Q_Cte;
  data::Query Q_Viagem;
  data::Query Q_NFSe;
  data::Query Q_MDFe;
  data::Query Q_NotasDestinadas;
  data::Query Q_NFeSelecionada;
  data::Query Q_ParametrosVendas;
  // The report data of a note printed on its category's paper layout: the note (with its order
  // category's ID_LAYOUT_NOTA_FISCAL and DESC_CATEGORIA) and its items. The paper-note printing
  // gives them their statements; the note-layout editor designs layouts on the same statements.
  data::Query Q_NotaFiscal;
  data::Query Q_ItemNota;
  data::DataSource DS_NFe;
  data::DataSource DS_NotasDestinadas;
  data::DataSource DS_Romaneio;
  data::DataSource DS_OrdemCompra;
  // The document-service client; its Q_Parametros is the manager's settings query.
  TEDocClient edoc;
  data::Query& Q_Parametros;
  // The NF-e TX2 writer, its context kept current by the form.
  TMontadorTX2NFe montadorTX2;

  // --- NF-e page ---
  TDBText* DBTextIdNota;
  TDBText* DBTextTipo;
  TDBText* DBTextDocumento;
  TDBText* DBText4;  // access key
  TDBText* DBTextEntidade;
  TDBText* DBTextRazaoSocial;
  TDBText* DBTextDataEmissao;
  TDBText* DBTextValor;
  TDBText* DBTextSituacao;
  TDBText* DBTextModo;
  TDBText* DBTextProtocolo;
  TDBText* DBTextDataProtocolo;
  TDBText* DBTextFeitoPor;
  TGroupBox* GroupCancelamento;
  TDBText* DBTextProtocoloCancelamento;
  TDBText* DBTextUsuarioCancelamento;
  TPopupMenu* ppChaveAcesso;
  TMenuItem* CopiarChaveAcesso1;

  // --- received-document page: the received note and the inbound invoice written from it ---
  TDBText* DBTextDFeEspecie;
  TDBText* DBTextDFeDocumento;
  TDBText* DBTextDFeSerie;
  TDBText* DBTextDFeChave;
  TDBText* DBTextDFeRazaoSocial;
  TDBText* DBTextDFeDataEmissao;
  TDBText* DBTextDFeValor;

  // --- load-list and purchase-order pages ---
  TGridView* DBTVRomaneio;
  TGridView* DBTVOrdemCompra;
  TButton* btnDesfazerFaturamento;
  TButton* btnObservacoesRomaneio;
  TButton* btnObservacoesOrdemCompra;

  // --- service buttons ---
  TPanel* Panel1;
  TLabel* LblOperacoes;
  TLabel* LblDanfeDacte;
  TLabel* LblExtras;
  TButton* btnEnvia;
  TButton* btnResolve;
  TButton* btnCancela;
  TButton* btnImprime;
  TButton* btnPreview;
  TButton* btnReenvia;
  TButton* btnExporta;
  TButton* btnInutiliza;
  TButton* btnDocumentos;
  TButton* BtnCertificados;
  TButton* btnComprovante;
  TButton* btnEncerra;
  TButton* BtnMonitoramento;
  TButton* btnTermoCompromisso;

  // --- manager area ---
  TPanel* pnlGerenciador;
  TPanel* pnlStatusComunicacaoManager;
  TMemo* MemoMensagemFalhaComunicacao;
  TGroupBox* GroupBoxProgresso;
  TRichEdit* RichProgresso;
  TGroupBox* GroupBoxEdoc;
  TLabel* lblAmbiente;
  TLabel* lblSefaz;
  TLabel* lblScan;
  TComboBox* comboModo;
  TButton* btnAtualizaStatus;
  TGroupBox* GroupBoxMotivoContingencia;
  TComboBox* ComboBoxMotivoContingencia;
  TCheckBox* CheckUtilizaImpressaoEdoc;
  TComboBox* ComboBoxImpressoras;

  // --- selection buttons ---
  TPanel* Panel4;
  TButton* b_InverterSelecao;
  TButton* b_DesmarcarTodos;
  TButton* b_SelecionarTodos;
  TButton* btnExportaRomaneioExcel;

  // --- printing panel (companies that do not work with the service) ---
  TPanel* Pnl_Impressao;
  TButton* btnImprimeNota;
  TButton* BtnCancelaIntegral;
  TButton* BtnCancelaFormulario;
  TButton* btnComprovantePy;
  TButton* btnDocumentosPy;

  TPanel* pnlVerificaCertificado;
  TLabel* lblInfoCertificado;
  TLabel* lblInfoDataCertificado;
  TPanel* pnlAlerta;
  TSpeedButton* btnContingencia;
  TPanel* pnlDocumentosPendentes;
  TLabel* lblTextoDocumentosPendentes;
  TTimer* TimerAtualizaStatus;
  TTimer* TimerStandBy;

  // The boleto-service parameters query and the copy of its statement taken at creation.
  data::Query Q_ParametrosPlugBoleto;
  std::string FSQLPlugBoleto;

  // --- form fields set or read across the manager ---
  std::string vIdentificador;
  bool FSemControle = false;
  bool utilizaSistemaMonitoramento = false;
  bool utilizaIntegracaoSafeTrace = false;
  bool vPermiteContigenciaFSDA = true;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false;
  bool V_ExistGuiaRecolhimento = false;
  int vParametroDataFaturamento = 0;
  std::string vDataFaturamento;
  int vCodigoEmpresa = 0;
  int V_QtdeReentradaSelecionado = 0;
  int v_sequencial_romaneio_selecionado = 0;
  TDadosCancelamento cancelamento;

  // --- entry methods ---
  TNFe gerenciarNFe(int id_nota_fiscal);
  void gerenciarOrdemCompra(int id_ordem_compra);
  void gerenciarRomaneio();
  // The MDF-e page on the manifests of IN-list 16, and the NFS-e page on the service notes of an
  // IN-list key; the MDF-e page beside a load list or trip (0 for the one not used), and the
  // trip-monitoring hand-off of the load lists sent. Their subsystems attach the pages; without
  // them each says it is not available.
  void gerenciarMDFe();
  void gerenciarNFSe(int chave);
  void verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem);
  void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
  void enviarMonitoramentoViagem();
  // The purchase order's ICMS collection guides, when the company's parameters ask for them.
  bool guiaRecolhimentoInformada(int ordem, int empresa);
  // A settlement of the order has a slaughter batch in a closed official slaughter report.
  bool abateApuracaoFechada(int ordem);
  void dadosCancelamento(const std::string& justificativa, const std::string& motivo, bool cancelamento_nota,
                         int sequencial_pedido_destino, int id_recepcao_produto, int reimprime);

  // --- current list and selection ---
  // The first list with a row (NF-e, load list, purchase order, CT-e, trip, NFS-e, MDF-e, then
  // the received notes when opened by the inbound-invoice screen); nullptr when all are empty.
  data::Query* queryAtiva();
  // The company of the current list (0 when there is none).
  int empresaAtiva();
  // Fills IN-list 1 with the notes to act on and returns Q_NFeSelecionada reopened.
  data::Query& selecionarNFe();
  TGridView* gridAtiva(TGridView* grid);
  void habilitaBotoesEdoc(bool habilitado, bool manterExtras);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);

  // --- progress log and service settings ---
  void exibirLog(const std::string& texto, TColor cor);
  void limparLog();
  // Loads the settings of the current list's company; errors are shown, never raised.
  void ConfigurarParametrosEDoc(const Variant& cnpj = Variant::Null());
  void carregarModosNFe();
  void carregarMotivosContingencia(const std::string& texto);
  TFormaEmissao formaEmissaoNFe() const;
  std::string motivoContingencia() const;
  void atualizarStatusNFe();
  void alterarModoNFe(const std::string& nomeModo);
  void gravarFormaEmissaoNFe(TNFe& nfe);
  void setarFormaEmissaoNFe(double id_nota, int codigo, const std::string& justificativa);

  // --- buttons and facades ---
  void btnEnviaClick(TObject* Sender);
  // On the load-list page after "Envia" and "Reenvia Email": the carriers' notice and the
  // customers' shipping files of the selected notes.
  void processosAposEnvio();
  // "Certificados": the certificate and transit-guide form of each selected note, authorised
  // notes only, as the library that carries that form attaches it.
  void BtnCertificadosClick(TObject* Sender);
  // Aborts after a warning unless every selected note is authorised or issued in contingency.
  void verificaSelecaoAutorizada(data::Query& selecao);
  // Shows the certificate form of the selection's current note; empty in a library without it.
  static std::function<void(TF_eDoc& gerenciador)>& AbreCertificado();
  void btnResolveClick(TObject* Sender);
  void btnAtualizaStatusClick(TObject* Sender);
  void btnExportaRomaneioExcelClick(TObject* Sender);
  void CopiarChaveAcesso1Click(TObject* Sender);
  void DBText4Click(TObject* Sender);
  void comboModoChange(TObject* Sender);
  void comboModoCloseUp(TObject* Sender);
  // Owner drawing of the mode box while FS-DA is forbidden: its entry greyed.
  void comboModoDrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);
  // True when the send handed NF-e to the service (the load-list page's after-send steps follow).
  bool enviarFacade();
  void resolverFacade();
  void atualizarStatusFacade();
  bool abaMDFeAtiva() const;
  bool abaCTeAtiva() const;
  bool abaNFSeAtiva() const;
  // Flows of the CT-e (and trip), MDF-e and NFS-e pages, attached by their subsystems (see
  // edoc_fluxos.h); `fluxo` runs one or stops with "<operação> de <documento> não disponível.".
  TFluxosDocumento fluxosCTe, fluxosMDFe, fluxosNFSe;
  void fluxo(const TFluxosDocumento& fluxos, const std::function<void()>& passo, const std::string& operacao);
  // The selection of the page's documents (the page's flow).
  data::Query& selecionarDocumentos(const TFluxosDocumento& fluxos, const std::string& operacao);
  // What the buttons need of other subsystems, attached at library start-up.
  static TServicosGerenciador& Servicos();
  // Run on every manager created, at the end of its construction: the subsystems of the other
  // pages attach their flows to that form here.
  static std::vector<std::function<void(TF_eDoc&)>>& Extensoes();

  // --- dispatch facades of the other buttons ---
  void cancelarFacade();
  void inutilizarFacade();
  void exportarXmlFacade();
  // True when the clerk had the notes' e-mails re-sent (answered Yes on the NF-e pages).
  bool reenviarEmailFacade();
  void alterarModoFacade();
  void btnCancelaClick(TObject* Sender);
  void btnReenviaClick(TObject* Sender);
  void btnExportaClick(TObject* Sender);
  void btnInutilizaClick(TObject* Sender);
  void btnComprovanteClick(TObject* Sender);
  void btnEncerraClick(TObject* Sender);
  void BtnMonitoramentoClick(TObject* Sender);
  void btnTermoCompromissoClick(TObject* Sender);
  // The printing panel of a company that does not work with the service: its notes printed on
  // paper forms with their category's layout, and printed notes cancelled.
  void btnImprimeNotaClick(TObject* Sender);
  void BtnCancelaIntegralClick(TObject* Sender);
  void BtnCancelaFormularioClick(TObject* Sender);
  data::Query ppQ_Reports;
  data::DataSource DS_NotaFiscal;
  data::DataSource DS_ItemNota;
  // The report of the note being printed, made anew for every note.
  std::unique_ptr<print::Report> CurrentReport;
  TPanel* PnlProtocolo;
  // The paper form "Custom" of 18 by 18 cm on the current printer, for the prints that follow.
  void AtribuiPropriedadesImpressora();
  void CriaNovoReport();
  void Q_NotaFiscalAfterScroll();
  // Printed notes cancelled through the cancellation dialog, with the re-print request.
  void cancelarImpressao(int reimprime);
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  // The database cancellation of one printed note, called by the cancellation run.
  void cancelarNotaFormulario(double idNota);

  // --- NF-e and NFS-e cancellation ---
  // "1" when an outbound note is among the notes to cancel, handed to the dialog.
  std::string vValidaReimpressao = "0";
  // The text of the last cancellation answer.
  std::string vRetornoCancelamento;
  // Aborts silently after its warning when the selection may not be cancelled.
  void verificaSelecaoCancelamento(data::Query& selecao);
  // The dialog, then the cancellation of each selected note, then the re-ticking.
  void gerenciaCancelamento(data::Query& selecao);
  // Cancels one note at the service and in the database, in one transaction committed only when
  // the service reports the note cancelled.
  void cancelarNFeManager(const std::string& chave, double id);
  // A cancellation the service may have made (its request left, or it answered cancelled) that
  // was not recorded: the note waits in processing for the Resolve, and the clerk is told.
  void emProcessamentoAposCancelamento(double id, const std::string& erro);
  void validaRetornoCancelamento(const std::string& retorno, const std::string& chave, TRetornoManager& resultado,
                                 double id);
  // The note's order has items in a return-occurrence bulletin.
  bool VerificaBO(int idNota);

  // --- NF-e e-mail re-send, XML export and remarks ---
  data::Query Q_email;
  data::Query Q_Observacoes;
  data::DataSource DS_Observacoes;
  void verificaSelecaoReenviarEmail(data::Query& selecao);
  void gerenciaReenvioemails(data::Query& selecao);
  void enviarEmailNFe(const std::string& chave, const std::string& nomeDestinatario, const std::string& numero,
                      const Variant& idEntidade);
  void verificaSelecaoExportaXml(data::Query& selecao);
  void gerenciaExportacao(data::Query& selecao, const std::string& pasta);
  void exportarXMLNFe(const std::string& chave, const std::string& pasta, double id);
  void observacoes();
  void verificaSelecaoObservacoes(data::Query& selecao);
  void gerenciaObservacoes(data::Query& selecao);
  void btnObservacoesRomaneioClick(TObject* Sender);
  void btnObservacoesCompraGadoClick(TObject* Sender);

  // --- documents button and shipping-layout file ---
  data::Query Q_Documentos_Financeiros;
  data::Query Q_Impressao_Duplicata;
  data::Query Q_Impressao_Duplicata_MetodoC;
  data::Query Q_DuplicataSemTitulo;
  data::Query Q_Duplicata_Marchant;
  data::Query Q_VerificaMarchant;
  data::Query QVoucher;
  data::Query Q_Relatorio;
  print::Report ppVoucher;
  print::Report ppRelatorio;
  // The duplicata statement chosen for the notes (the SQL text of one of the four queries above).
  std::string sql_impressao_duplicata;
  // A shipping file was handled in this run.
  int FcontrolaExibicaoMSGExpedicao = 0;
  void btnDocumentosClick(TObject* Sender);
  // One note's shipping file in the customer's layout, queued by e-mail to the customer's billing
  // addresses.
  void enviarArquivoExpedicao(data::Query& layoutColunas, const std::string& numeroNota, int empresa,
                              const std::string& nomeDestinatario, const Variant& idLayout, double idNota,
                              const Variant& idEntidade);
  void notificarArquivoExpedicao(const std::string& arquivo, const std::string& destinatario, int empresa,
                                 const std::string& numeroNota, const std::string& chaveRegistro);
  // The receivables of the outbound notes of IN-list 9 are all settled.
  bool titulosReceberBaixados();
  // Every collection species and account of the receivables of the notes of IN-list 7 has the
  // card-supplier authorisation code or passes the boleto homologation (which warns by itself).
  bool contasBoletoHomologadas();

  // --- undo invoicing ---
  data::Query Q_VerificaControle;
  void btnDesfazerClick(TObject* Sender);
  // Aborts after a warning when the selection may not be undone (also the trip page's CT-e undo).
  void verificaSelecaoFaturamento(data::Query& selecao);

  // --- service printing and preview ---
  // The conference DANFE of the notes the service cannot render (IN-list 5), and the one of the
  // service notes (RelatorioNFSe over Q_DanfeConferenciaNFSe).
  TDanfeConferencia danfeConferencia;
  TDanfeConferencia danfeConferenciaNFSe{"DANFE Conferencia NFSe", "ppImage5"};
  // What the received-document handling does: "Visualizar", "Imprimir" or "Exportar".
  std::string vTipo;
  // The stored XML of a received document by its key, and the dialog its export saves through.
  data::Query Q_XMLMDeExportados;
  TSaveDialog* SalvarXMLDFe;
  void btnImprimeClick(TObject* Sender);
  void btnPreviewClick(TObject* Sender);
  void imprimeFacade();
  void previewFacade();
  void previewNFe();
  void previewNFSe();
  void previewCTe();
  void gerenciaDocumentoDestinado();
  // Sets the service's taxable-unit print option for the selected notes (IN-list 1).
  void configurarUnidadeTributada();
  // The selected notes to print (IN-list 1), the service's taxable-unit option set for them; none
  // selected stops with a warning.
  data::Query& selecaoImpressaoNFe();
  // The printer the service prints on: the chosen one when the user prints through the service
  // and did not keep the first (default) entry; else "" (the service's default printer).
  std::string impressoraEdoc() const;
  // A document the service renders: authorised, or issued in contingency.
  static bool documentoImprimivel(const std::string& situacao, int formaEmissao);

  // --- card sales, Supplier Pay, carrier e-mail and route monitoring of the NF-e flows ---
  data::Query Q_VendasCartao;
  data::Query Q_HistoricoTransacaoCartao;
  data::Query Q_SupplierPayClientes;
  data::Query Q_SupplierNotaCancelamento;
  data::Query Q_RomaneioEnvioXMLMonitoramento;
  data::Query Q_RomaneioXMLSafeTrace;
  // The selected notes paid by card: the pre-authorisation checked before the send, the
  // transaction captured once authorised; a note that fails goes back to processing.
  void verificarVendasCartao();
  void capturarVendasCartao();
  // The Supplier Pay steps of the selected notes (a failed validation stops the caller) and the
  // supplier's cancellation of one note when it has one pending.
  void validarPreAutorizacoesSupplierPay();
  void enviarFaturamentoSupplierPay();
  void solicitarBoletosSupplierPay();
  void cancelarFaturamentoSupplierPay(double idNota);
  // Queues the carriers' notices of the load lists of the selected authorised notes.
  void EnviarEmailTransportadora(data::Query& selecao);
  // The route-monitoring trip sends and cancellations and the traceability sends of the load
  // lists of the selected notes.
  void enviarXMLViagemMonitoramento();
  void cancelarViagemMonitoramento();
  // `somentePendentes`: only the load lists whose traceability a failed send left pending.
  void enviarXMLSafeTrace(bool somentePendentes = false);
  // "Envia" on authorised notes whose load lists' traceability is pending offers to send it
  // again; true when the clerk chose to (the send of the notes does not run).
  bool reenviarSafeTracePendente(data::Query& selecao);
  // The integrations those steps use, attached at library start-up.
  static TIntegracoesGerenciador& Integracoes();

  // --- NF-e transmission ---
  void verificarDataFaturamentoRomaneio();
  void validarDataFaturamento(const std::string& dataFaturamento, const std::string& dataSaida, int empresa);
  // What a send of the selected NF-e did, for what follows it: whether its batch reached the
  // service, and its notes still in processing (moved there by this send and moved on by no
  // answer), which the user settles with "Resolve". Kept as the send goes, so that it can be told
  // when the database can no longer be asked.
  struct TEnvioNFe {
    bool loteEntregue = false;
    std::vector<std::pair<double, std::string>> emProcessamento;  // id and number of each note
  };
  // The send of "Envia"; true when its batch reached the service (the notes it sent).
  bool gerenciaEnvioNFe(data::Query& selecao);
  bool verificaSelecaoEnvio(const std::string& operacao);
  void enviarLoteNFeSelecionadas(data::Query& selecao, TRetornoManager& retorno, TEnvioNFe& envio);
  void EnviarLoteNFe(const std::string& id, const std::string& chave, TRetornoManager& retorno);
  void AplicarRetornoNFe(const TRetornoManager& retorno, bool reenvio);
  void resolverNFeFacade(data::Query& selecao);
  void resolverNFe(double id, const std::string& chave, TRetornoManager& retorno);
  void consultarNFeManager(const std::string& chave, TRetornoManager& retorno, double id);
  void descartarNFeManager(const std::string& chave);
  void gravarXMLNFe(const TRetornoManager& retorno);
  void setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo,
                                 const std::string& dataCancelamento, double id);
  void registrarCancelamentoNFe(double id, const Variant& dataCancelamento);
  void remarcarSelecaoNFe(data::Query& selecao);
  // How answers are read on the current page (delimiter, tab, consult by key).
  TContextoRetorno contextoRetorno();

  // Shows (or hides) the service-failure panel in place of the progress and manager boxes; the
  // operation buttons follow.
  void mostrarFalhaComunicacao(bool visivel, const std::string& mensagem);
  static constexpr const char* kFalhaComunicacaoManager =
      "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.";
  // The start-up mode check: the service's current NF-e mode into the mode box; a service that
  // cannot be reached leaves the manager without control (FSemControle).
  void verificarModoInicial();

  // True when the answer says the certificate expired; shows (or hides) the failure panel.
  bool verificarCertificadoVencido(const std::string& retorno);

  // --- contingency control ---
  // Re-enables the status button once the pause after a status query is over.
  void TimerAtualizaStatusTimer(TObject* Sender);
  // Arms (or stops) the EPEC control timer by the company's EPEC settings; a control without an
  // interval warns and aborts silently.
  void HabilitarControleContingenciaEPEC(bool Habilitar);
  void TimerStandByTimer(TObject* Sender);
  // In Normal mode with the EPEC control on: the banner counts the company's NF-e issued in EPEC
  // still in processing.
  void TrataIndicadoresContingencia(const TFormaEmissao& modo);
  // The banner's button: the EPEC contingency list, in Normal mode only.
  void btnContingenciaClick(TObject* Sender);

  // --- printer choice and user print preferences ---
  data::Query Q_UsuarioPreferencias;
  data::UpdateSql UPD_UsuarioPreferencias;
  void carregarPreferenciaImpressao();
  void gravarPreferenciaImpressao();
  void CheckUtilizaImpressaoEdocClick(TObject* Sender);
  void ComboBoxImpressorasCloseUp(TObject* Sender);
  // Stores the print preference and clears the progress log.
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Q_UsuarioPreferenciasAfterInsert();
  void Q_UsuarioPreferenciasAfterPost();
  // Appends "IMPRESSORA=" and the stored printer to a note's TX2 (service notes).
  void linhaImpressoraTX2(TNFe& nfe);
  // The printer the NF-e TX2 names: the stored one when the user prints through the service
  // and did not keep the first (default) entry; else "".
  std::string impressoraPreferenciaTX2();

  // --- service settings queries ---
  // The certificate's expiry for the service path word of the open page ("nfe", "cte", "nfse",
  // "mdfe") into the certificate notice; a failure is shown, never raised.
  void VerificaVencimentoCertificado(const std::string& tipo);
  // The service setting NumeroAutomatico of a document kind ("NFCE", "NFE", "CTE", "MDFE").
  void consultarNumeracaoAutomatica(const std::string& tipo, std::string& valor);
  // The CT-e operating mode: "NORMAL" or "CONTINGENCIA" (then the mode box shows FS-DA).
  void retornaModoCTe(std::string& modo);

  // --- post-authorisation hand-offs ---
  data::Query Q_VerificaLayoutExp;
  data::Query Q_LayoutArquivoCampos;
  // The boletos of the sent notes generated and e-mailed, or handed to the registration service.
  void gerenciarBoletosPosEnvio(data::Query& selecao);
  void gerarEnviarBoletos(data::Query& selecao, TOperacaoBoleto operacao);
  // The customers' shipping-layout files of the selected notes, by e-mail.
  void enviarArquivoExpedicaoEmail(data::Query& selecao);
  // The remittance type of the company's default boleto account ("SM" when empty).
  std::string tipoRemessaConta();

  // --- boleto registration hand-off ---
  data::Query Q_NotasPlugBoleto;
  data::Query Q_NotaSaidaPlugBoleto;
  data::Query Q_SolicitaPlugBoleto;
  data::Query Q_Obs_Bancos;
  void retornaTipoRemessa(std::string& tipo);
  void incluirBoletosPlugBoleto();
  // Gives the title its bank number in a transaction of its own; a failure leaves it without one.
  void gerarNossoNumero(const Variant& titulo);
  // The boleto registration web client, attached at library start-up (it lives in the
  // receivables subsystem); while missing the hand-off says so.
  static TClienteRegistroBoleto& ClienteRegistroBoleto();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void PageControl1Change(TObject* Sender);

 private:
  // Whether the company's country shows each log line in a message box too (exibirLog), read with
  // the first line of an operation.
  std::optional<bool> paisSemControle_;
  void construirControleContingencia();
  void construirPreferenciaImpressao();
  void construirVerificaCertificado();
  void construirPosAutorizacao();
  void construirConsultasExpedicao();
  // The company's auto-text of the shipping-file e-mail is configured.
  bool autoTextoExpedicaoConfigurado(int empresa);
  void abrirParametrosContingencia();
  // Reopens the boleto-registration notes and parameters of the page shown.
  void recarregarPlugBoleto();
  // The user's entity (korva_rh.funcionario of the database user), read once.
  Variant entidadeUsuario();
  Variant entidadeUsuario_;
  // The user prints through the service on a printer other than the first (default) entry.
  bool usaImpressoraEscolhida();
  bool entidadeUsuarioLida_ = false;
  // The received document of the inbound-invoice screen is what the manager shows.
  bool documentoDestinadoImportado();
  // Fetches the DANFE PDF of a key from the service into the temporary folder; its path.
  std::string baixarPdfNFe(const std::string& chave);
  // The company logo into a conference report, once per form.
  void carregarLogotipoConferencia(TDanfeConferencia& conferencia, const std::string& imagem, bool& carregado);
  bool logotipoConferenciaCarregado_ = false;
  bool logotipoConferenciaNFSeCarregado_ = false;
  // The NFS-e print request of the selection's current note, without its printer parameters.
  std::string impressaoNFSe(data::Query& selecao);
  std::string baixarPdfNFSe(data::Query& selecao);
  // "Imprime" on the MDF-e page.
  void imprimirMDFe();
  // The closing messages of a print run.
  void mensagensImpressao(bool impresso, const std::string& pulados);
  bool logotipoVoucherCarregado_ = false;
  bool logotipoRelatorioCarregado_ = false;
  // The reports of the documents button.
  void construirRelatoriosDocumentos();
  void construirPaginaNFe();
  void construirPaginaDFe();
  void construirPaginaRomaneio();
  void construirPaginaOrdemCompra();
  void construirBotoes();
  void construirGerenciador();
  void construirSelecao();
  void construirImpressao();
  void mostrarSomente(TTabSheet* pagina);
  void abrirParametrosVendas();
  bool utilizaNFe();
  void layoutImpressao();
  void layoutServico(int altura);
  void aplicarFormatos();
  void marcarTodos(int valor);
  void marcarLinhas(TGridView* grid, data::Query& query, const std::string& campoChave,
                    const std::function<int(int linha, int atual)>& valor);
  void copiarNumeracao(data::Query& selecao, double id);
  std::string nomeModoAtual() const;
  void TratarRetorno(double id, const std::string& chave, TRetornoManager& retorno, bool consultarNovamente,
                     const std::string& nomeModo, const std::string& linha);
  // Writes the note's TX2 with the environment, printer and log of the form.
  void MontarTX2NFe(TNFe& nfe);
  void construirImpressaoFormulario();
  // The note's situation A (printed), committed at once.
  void setarSituacaoNFeImpressa(double id);
  std::string impressoraReport_;
  void construirIntegracoes();
  // Opens the card notes of the selection; a checkout client for them, none when there are none.
  std::unique_ptr<TCheckoutCartao> abrirVendasCartao();
  void segurarNotaCartao(double idNota, const std::string& mensagem);
  data::Query& notasSupplierPay(int filtrarAutorizada);
  data::Query& romaneiosMonitoramento();
  // A progress line as the integrations write it (no message box for any country).
  void adicionaLinhaLog(const std::string& texto, TColor cor);
  std::vector<TEntradaModo> modos_;
  int ultimoModoAceito_ = 0;
  TStatusServico status_;
};

// Enables the manager's action buttons again when a flow ends, however it ends; with
// `desabilitar` it disables them first.
class TBotoesEdocDesabilitados {
 public:
  explicit TBotoesEdocDesabilitados(TF_eDoc& form, bool desabilitar = true) : form_(form) {
    if (desabilitar) form_.habilitaBotoesEdoc(false, false);
  }
  ~TBotoesEdocDesabilitados() { form_.habilitaBotoesEdoc(true, false); }
  TBotoesEdocDesabilitados(const TBotoesEdocDesabilitados&) = delete;
  TBotoesEdocDesabilitados& operator=(const TBotoesEdocDesabilitados&) = delete;

 private:
  TF_eDoc& form_;
};

// The manager form while one exists (the last one created); other forms read it (the boleto
// generation asks whether it is showing and which of its pages is visible).
extern TF_eDoc* F_eDoc;

}  // namespace korva::edoc

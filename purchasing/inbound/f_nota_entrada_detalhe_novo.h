#pragma once
// TF_Nota_Entrada_Detalhe_Novo ("Detalhes Nota Entrada"): the record editor of one inbound
// invoice. It has no data set for the invoice row: its header controls are bound to the
// browser's DS_Nota_Entrada and its MainTable is the browser's Q_Nota_Entrada, handed over by
// NovoRegistro / AlteraRegistro. Every list of the invoice (items, taxes, payables, orders,
// distribution, documents, attachments) is a data set of the detail opened by code with the
// invoice's SEQUENCIAL_NOTA_ENTRADA. The browser creates the one instance (F_Nota_Entrada_Detalhe_Novo)
// with itself; the XML mapping screens use the same instance without showing it.
//
// The screen's parts: construction, creation and destruction (f_nota_entrada_detalhe_novo.cpp);
// showing (nota_entrada_detalhe_show.cpp); the screen states and the tab change
// (nota_entrada_detalhe_estado.cpp); saving, a new invoice, closing and the shared helpers
// (nota_entrada_detalhe_grava.cpp).
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "platform/net/http_client.h"
#include "platform/ui/timer.h"
#include "purchasing/inbound/nota_entrada_aberta_titulos.h"

namespace korva::purchasing {

class TF_Consulta_Divergencia_Detalhe_Novo;
class TF_Nota_Entrada_Novo;
class TF_Nota_Entrada_Detalhe_Item_Novo;
class TF_Nota_Entrada_Detalhe_Tributacao_Novo;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
class TF_Nota_Entrada_Detalhe_Ordem_Novo;
class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
class TF_Nota_Entrada_Detalhe_Custo_Novo;
class TF_Nota_Entrada_Frete_Novo;
class TF_Nota_Entrada_Detalhe_Anexos_Novo;
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Set while a supplier XML mapping screen writes the invoice through the detail, and while the
// Multi CT-e import runs unattended: the detail then raises or records where it would ask.
extern bool vImportacaoXML;
extern bool vImportacaoMultiCTe;

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, TF_Nota_Entrada_Novo& lista);
  ~TF_Nota_Entrada_Detalhe_Novo() override;

  // --- tool bar and main menu ---
  TSpeedButton* b_conferir_nota;  // "&Fechar Nota" closes, "&Reabrir Nota" reopens
  TSpeedButton* b_baixar;
  TSpeedButton* b_reabrir;
  TSpeedButton* btnProtocolo;
  TMenuItem* N2;
  TMenuItem* FecharNota1;
  TMenuItem* BaixarDivergencias1;
  TMenuItem* ReabrirDivergencias1;
  TMenuItem* Protocolo1;

  // --- header ---
  TPanel* Panel1;
  TPanel* pnTopoEsquerdo;
  TDBEdit* DBEdit5;            // CODIGO_EMPRESA
  TSpeedButton* b_empresa;
  TDBEdit* DBEdit28;           // SEQUENCIAL_CATEGORIA_ENTRADA
  TSpeedButton* b_categoria;
  TDBEdit* DBEditIndice;       // CODIGO_INDICE
  TSpeedButton* b_indice;
  TLabel* Label1;              // "Fornecedor" or "Cliente"
  TDBEdit* DBEdit1;            // party code
  TDBEdit* DBEdtCNPJPessoa;    // party CNPJ
  TDBText* DBText1;            // party name
  TDBEdit* DBEditNotaEntrada;  // NOTA_ENTRADA
  TDBEdit* DBEditDocumento;    // DOCUMENTO
  TLabel* LabelA;              // "a"
  TDBEdit* DBEditNumeroComplemento;  // NUMERO_COMPLEMENTO
  TDBEdit* DBEditEspecie;
  TDBEdit* DBEditSerie;
  TDBEdit* dbNFOrigem;   // NOTA_COMPLEMENTO
  TDBEdit* DBEditSerieOrigem;  // SERIE_COMPLEMENTO
  TDBEdit* DBDateEdit1;        // DATA_ENTRADA
  TDBEdit* dbDataEmissao;      // DATA_EMISSAO
  TDBEdit* DBEdit8;            // DESCONTOS
  TDBEdit* DBEditValorIPI;     // VALOR_IPI
  TPanel* panel_Solicitante;
  TDBEdit* DBEditSolicitante;  // CODIGO_FUNCIONARIO
  TPanel* panel_propriedade;    // rural property of the party
  TDBEdit* DBEdit32;           // ID_PROPRIEDADE_RURAL
  TSpeedButton* b_propriedade;
  TDBText* DBText15;           // DESC_PROPRIEDADE_RURAL
  TPanel* pnlChaveAcesso;
  TDBEdit* DBEditChaveAcesso;  // CHAVE_ACESSO_NFE
  TImage* imgChaveValidaSefaz;
  TImage* imgSefazValida;    // result of the last access-key check
  TImage* imgSefazInvalida;
  TLabel* lblResultadoSefaz;
  TSpeedButton* btnConsultaSefaz;
  TSpeedButton* btnSincronizaSefaz;
  TPanel* pnlObjetoCusto;
  TPanel* pnlPeso;
  TPanel* pnlRecepcao;
  TPanel* PnlContaCorrente;
  TPanel* Pnl_FechamentoComissaEntidade;
  TLabel* lblFechamentoComissao;
  TGroupBox* grbContratoDespesas;  // "Contrato Despesas"
  TDBEdit* edtContrato;     // ID_CONTRATO
  TSpeedButton* btnContrato;
  TDBEdit* edtParcela;      // NUMERO_TITULO
  TSpeedButton* btnParcela;
  TDBEdit* edtDataVencimento;  // VENCIMENTO_PARCELA
  TSpeedButton* SpeedButton8;  // return bulletin: add
  TSpeedButton* SpeedButton9;  // return bulletin: delete
  TGroupBox* gbCartaFrete;
  TGroupBox* GRB_RegraFinanceira;  // "Regra Financeira" of an invoice of return bulletins
  TDBRadioGroup* cxDB_RegraFinanceira;  // REGRA_FINANCEIRA_DEVOLUCAO: 'R' "Reembolso", 'C' "Compensação"

  // --- upper page control: header groups ---
  TPanel* pnlPageControl2;
  TPageControl* PageControl2;
  TTabSheet* tbsTransporte;
  TTabSheet* tbsContabil;
  TTabSheet* tbsEnergia;
  TPanel* pnlTransporte;
  TPanel* Pn_ModalidadeFrete;
  TLabel* Label17;             // "Modalidade Frete"
  TDBLookupComboBox* DBLookupComboBox2;  // TIPO_FRETE
  TPanel* Pn_ModalidadeTransporte;
  TLabel* Label20;             // "Modalidade Transporte"
  TDBEdit* DBEdit17;           // CODIGO_MODALIDADE_TRANSPORTE
  TSpeedButton* b_modalidade;
  TDBText* DBText19;           // DESCRICAO_MODALIDADE_TRANSP
  TPanel* Panel24;
  TLabel* Label19;             // "Transportadora"
  TDBEdit* DBEdit13;           // SEQUENCIAL_TRANSPORTADORA
  TSpeedButton* b_transportadora;
  TDBText* DBText18;           // RAZAO_SOCIAL
  TLabel* Label18;             // "Placa Veículo / UF"
  TDBEdit* DBEdit14;           // PLACA_VEICULO
  TDBEdit* DBEdit15;           // UF_PLACA
  TPanel* Panel4;              // route cities
  TLabel* LabelCidadeOrigem;   // "Município Origem"
  TDBEdit* DBEdit19;           // ORIGEM_FRETE
  TSpeedButton* btnCidadeOrigem;
  TDBText* DBText3;            // CID_ORIG_DESC
  TLabel* LabelCidadeDestino;  // "Município Destino"
  TDBEdit* DBEdit22;           // DESTINO_FRETE
  TSpeedButton* btnCidadeDestino;
  TDBText* DBText20;           // CID_DEST_DESC
  TPanel* PnlQuantVol;
  TLabel* LabelQuantidadeVolumes;
  TDBEdit* DBEdit12;           // QUANTIDADE_VOLUMES
  TLabel* LabelEspecieVolumes;
  TDBEdit* DBEdit18;           // ESPECIE_VOLUMES
  data::Query Q_ModalidadeFrete;  // freight modalities of the company's NF-e layout
  data::DataSource DS_ModalidadeFrete;
  data::Query Q_ModalidadeTransporte;  // freight type and modality the category fixes
  // The category's transport rules for transport documents (models 57, 63, 67).
  void AplicaTransporteCategoria();
  // The carrier of a CT-e follows its supplier or customer.
  void AtualizaTransportadoraPessoa();
  void Q_ModalidadeFreteBeforeOpen();
  void Q_ModalidadeTransporteBeforeOpen();
  void b_transportadoraClick(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void b_modalidadeClick(TObject* Sender);
  void DBEdit17Exit(TObject* Sender);
  void btnCidadeOrigemClick(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  void btnCidadeDestinoClick(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  // --- parties of the header (nota_entrada_pessoa.cpp): supplier or customer, company,
  // requester and currency index ---
  TSpeedButton* b_fornecedor;     // party search
  TDBText* DBText2;               // RAZAO_SOCIAL_EMPRESA
  TSpeedButton* b_solicitante;
  TDBText* DBText16;              // NOME of the requester
  TDBText* DBText10;              // DESCRICAO_INDICE
  // The party edit whose exit started the current lookup.
  TControl* ctrl = nullptr;
  void b_fornecedorClick(TObject* Sender);
  // Exits of the party edits (code and CNPJ): the party looked up by what this edit holds.
  void DBEdit1Exit(TObject* Sender);
  void DBEdtCNPJPessoaExit(TObject* Sender);
  void DBEdit1Enter(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ExibeCamposTransparentes();
  void PreencheFornecedor();
  void PreencheCliente();
  // The supplier chosen among those sharing `cnpj`: false on cancel (code, name and state Null).
  bool EscolheFornecedorCNPJ(const std::string& cnpj, Variant& codigo, Variant& uf, Variant& razao);
  void b_empresaClick(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void b_solicitanteClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void b_moedaClick(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  // Rural property of the party.
  void HabilitaPropriedadeRural(bool ativo);
  void VerificaPropriedadeFornecedor();
  void VerificaPropriedadeCliente();
  void VerificaPropriedadeRural();
  void b_propriedadeClick(TObject* Sender);
  void DBEdit32Exit(TObject* Sender);
  TPanel* pnlEnergia;

  // --- lower page control: the invoice's lists ---
  TPageControl* PageControl1;
  TTabSheet* TabSheetItens;
  TTabSheet* TabSheetImpostos;
  TTabSheet* TabSheetFrete;
  TTabSheet* TabSheetCusto;
  TTabSheet* TabSheetEquipamento;
  TTabSheet* TabInvoice;
  TTabSheet* tsDocumentosRelacionados;
  TTabSheet* tabAnexos;
  TTabSheet* TabSheetConferencia;
  TPageControl* pgcConferencia;
  TTabSheet* tbsDivergenciaNota;
  TTabSheet* tbsDivergenciaCompra;
  TTabSheet* tbsDivergenciaResolvida;

  // Items.
  TPanel* pnlBotoesItem;
  TSpeedButton* b_AdicionaItem;
  TSpeedButton* b_ModificaItem;
  TSpeedButton* b_ExcluiItem;
  TGroupBox* gbPesquisaItem;
  TComboBox* cbCampoItem;
  TEdit* edtPesquisaItem;
  TGridView* view_Itens;
  TGridColumn* view_ItensVALOR_TOTAL;
  TGridColumn* view_ItensNOTA_REMESSA;
  TGridColumn* view_ItensSELECIONADO;
  TGroupBox* GroupBox1;        // purchase orders
  TSpeedButton* b_add_ordem;
  TSpeedButton* b_exclui_ordem;
  TGroupBox* gbOrdemAnimais;
  TSpeedButton* btnAdicionaOc;
  TSpeedButton* btnExcluiOc;

  // Taxes.
  TPanel* pnlNatureza;
  TComboBox* Edit1;            // nature of operation
  TSpeedButton* SpeedButton1;
  TLabel* Label32;             // nature name
  TGroupBox* GrIcmsIpi;
  TGridView* view_Tributacao;
  TPanel* Panel13;
  TSpeedButton* b_adiciona_tributacao;
  TSpeedButton* b_exclui_tributacao;
  TPopupMenu* PopupTributacao;
  TMenuItem* MenuItem1;          // "Adiciona"
  TMenuItem* MenuItem3;  // "Exclui"
  TSpeedButton* b_gera_tributacao;  // "Processar"
  TGroupBox* GrOutrosImpostos;
  TGridView* view_OutrosImpostos;
  TSpeedButton* b_add_tributacao;
  TSpeedButton* b_modifica_tributacao;
  TSpeedButton* b_del_tributacao;

  // --- freight notes apportionment and freight letter (nota_entrada_detalhe_rateio_frete.cpp) ---
  TGridView* view_FreteNota;
  TSpeedButton* B_Adiciona_Nota;
  TSpeedButton* B_Exclui_Nota;
  TPopupMenu* PopupMenu4;
  TMenuItem* Adiciona4;
  TMenuItem* Exclui4;
  data::UpdateSql Upd_Frete_Nota;
  data::Query Q_CartaFrete;  // the freight letter of the invoice's CT-e
  data::DataSource DS_CartaFrete;
  void B_Adiciona_NotaClick(TObject* Sender);
  void B_Exclui_NotaClick(TObject* Sender);
  void Adiciona4Click(TObject* Sender);
  void Exclui4Click(TObject* Sender);
  void Q_Frete_NotaAfterOpen(data::DataSet& DataSet);
  void Q_Frete_NotaAfterInsert(data::DataSet& DataSet);
  // A goods invoice entered on another date than the freight invoice is linked only when the
  // user confirms.
  void Q_Frete_NotaBeforePost(data::DataSet& DataSet);
  void Q_CartaFreteAfterOpen(data::DataSet& DataSet);
  // The "Carta Frete" group with the invoice's freight letter, hidden without one.
  void AbreCartaFrete();

  // Payables and financial distribution.
  TGridView* view_Titulo_Pagar;
  TSpeedButton* b_add_vencimento;
  TSpeedButton* b_modifica_vencimento;
  TSpeedButton* b_exclui_vencimento;
  TPopupMenu* PopupMenu3;
  TMenuItem* AdicionaTitulo1;
  TMenuItem* ModificaTitulo1;
  TMenuItem* ExcluiTitulo1;
  TGroupBox* GrCusto;
  TPanel* pnDistribuicaoFinanceiraTopo;
  TLabel* lblEmpenho;
  TGridView* view_Custo;
  TGridColumn* view_CustoDESCRICAO_EMPENHO;
  TGridColumn* view_CustoCONTA;
  TGridColumn* view_CustoDESCRICAO_CONTA_CONTABIL;
  TSpeedButton* b_AdicionaCusto;
  TSpeedButton* b_ModificaCusto;
  TSpeedButton* b_ExcluiCusto;
  TPopupMenu* PopupCusto;
  TMenuItem* MenuItem5;  // "Exclui"

  // Equipment history.
  TGridView* view_HistoricoEquip;

  // --- export invoices of an expense invoice (nota_entrada_detalhe_importacao.cpp) ---
  TGridView* view_NotaEntradaInvoice;  // edited in place
  TGridColumn* view_NotaEntradaInvoiceNUMERO_INVOICE;
  TGridColumn* view_NotaEntradaInvoiceVALOR;
  TSpeedButton* SpeedButton4;  // add
  TSpeedButton* SpeedButton6;  // delete
  TPopupMenu* PopupInvoice;
  TMenuItem* AdicionaInvoice1;
  TMenuItem* ExcluiInvoice1;
  data::UpdateSql Upd_NotaEntradaInvoice;
  data::Query Q_Invoice;  // one export invoice with its sales order
  // The last footer sum of the list; Null until the footer was first shown.
  Variant valor_total_invoice;
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  // The footer's text: the sum, which must not pass the invoice's total.
  void cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(std::string& AText);
  void Q_NotaEntradaInvoiceAfterOpen(data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterInsert(data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceBeforePost(data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterPost(data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterDelete(data::DataSet& DataSet);

  // --- related documents (nota_entrada_detalhe_relacionados.cpp) ---
  TDBLookupComboBox* dbcomboTipo;   // TIPO_DOCUMENTOS_RELACIONADOS
  TDBCheckBox* checkRateioManual;   // RATEIO_MANUAL
  TGridView* view_DocRelacionados;
  TGridColumn* view_DocRelacionadosVALOR_RATEIO;
  TGridColumn* view_DocRelacionadosDATA_ENTRADA;
  TGridColumn* view_DocRelacionadosDATA_EMISSAO;
  TGridColumn* view_DocRelacionadosVALOR_FRETE;
  TSpeedButton* b_addDocumentosRelacionados;
  TSpeedButton* B_modificaRef;
  TSpeedButton* b_delDocumentosRelacionados;
  TPopupMenu* PopupMenu13;
  data::UpdateSql UPD_DocumentosRelacionados;
  enum TTipo_Nota { tn_Entrada, tn_Saida };
  void b_addDocumentosRelacionadosClick(TObject* Sender);
  void B_modificaRefClick(TObject* Sender);
  void b_delDocumentosRelacionadosClick(TObject* Sender);
  // The kind decides whether manual apportionment applies and whether freight values show.
  void dbcomboTipoCloseUp(TObject* Sender);
  void checkRateioManualClick(TObject* Sender);
  void q_DocumentosRelacionadosAfterOpen(data::DataSet& DataSet);
  void q_DocumentosRelacionadosAfterInsert(data::DataSet& DataSet);
  // Every rule a related document must satisfy before it is written.
  void q_DocumentosRelacionadosBeforePost(data::DataSet& DataSet);
  // The key of the document the current row's number names; -1 after its message.
  double sequencial_nota(TTipo_Nota tipo_nota);
  // False, after its message, when the invoice already relates the document.
  bool verificaNotaRelacionada(const Variant& nota_relacionada);
  bool verificaRomaneioRelacionado(const Variant& nota_relacionada, const Variant& romaneio);
  // The stored total less what the rows already apportion (never below 0).
  double retornaValorPendenteRel();
  // Stops when the apportioned values pass the invoice's total.
  void validaValorRateioDocRel();
  // After the list was reopened: the kind and mode are fixed while rows exist.
  void AplicaTipoDocumentos();
  // On entering the tab: the emission date shows for CT-e, the entry date otherwise.
  void ColunasDocumentosRelacionados();

  // --- attachments of the invoice and of its payables (nota_entrada_detalhe_anexos.cpp) ---
  TGridView* view_Anexos;
  TGridColumn* cxGridAnexosDBTVNOME_ARQUIVO;  // a link: a click opens the file
  TSpeedButton* B_AdicionaAnexos;
  TSpeedButton* B_ModificaAnexos;
  TSpeedButton* B_ExcluiAnexos;
  TPopupMenu* PopupAnexos;
  TMenuItem* AdicionaAnexo1;
  TMenuItem* ModificaAnexo1;
  TMenuItem* ExcluiAnexo1;
  data::UpdateSql UPD_NotaEntradaAnexos;
  void B_AdicionaAnexosClick(TObject* Sender);
  void B_ModificaAnexosClick(TObject* Sender);
  void B_ExcluiAnexosClick(TObject* Sender);
  void view_AnexosDblClick(TObject* Sender);
  // Writes the file into the temporary folder and opens it with the desktop.
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
  void Q_NotaEntradaAnexosAfterScroll(data::DataSet& DataSet);
  void Q_NotaEntradaAnexosAfterInsert(data::DataSet& DataSet);
  void Q_NotaEntradaAnexosBeforePost(data::DataSet& DataSet);
  // Inside the dialog's save, after the row was applied: the chosen file's bytes into ARQUIVO.
  void Q_NotaEntradaAnexosAfterPost(data::DataSet& DataSet);

  // Clears the shown result of the access-key check.
  TTimer* TimerSefaz;

  // --- data ---
  data::Query Q_Item_Entrada;
  data::Query Q_Grid_Tributacao;
  data::Query Q_Outra_Tributacao;
  data::Query Q_Titulo_Pagar;
  data::Query Q_Ordem_Compra_Entregue;
  data::Query qryOrdCompAnimais;
  data::Query Q_Frete_Nota;
  data::Query Q_NotaEntradaInvoice;
  data::Query Q_NotaEntradaAnexos;
  data::Query Q_DistribuicaoCusto;
  data::Query Q_HistoricoEquip;
  data::Query q_DocumentosRelacionados;
  data::Query Q_TipoDocRelacionados;
  data::Query Q_Parametros;
  // The next own NF-e number of the company for a note kind ("NE", "NEP", "DS").
  data::Query Q_NumeroNFe;
  data::DataSource DS_Item_Entrada;
  data::DataSource ds_grid_tributacao;
  data::DataSource DS_Outra_Tributacao;
  data::DataSource DS_Titulo_Pagar;
  data::DataSource DS_Frete_Nota;
  data::DataSource DS_NotaEntradaInvoice;
  data::DataSource DS_NotaEntradaAnexos;
  data::DataSource DS_DistribuicaoCusto;
  data::DataSource DS_HistoricoEquip;
  data::DataSource DS_DocumentosRelacionados;
  data::DataSource DS_TipoDocRelacionados;

  // --- state kept between events ---
  int auxT = 0;
  double numero_antigo = 0;
  double codigo_fornecedor_pesquisa_lupa = 0;
  int v_larguracoluna = 193;
  int v_credito_icms_ativo_permanente = 0;
  bool vSelecao = false;
  bool V_Carrega_CPF_CNPJ = false;
  std::string vCGCFornecedorold;
  double v_codigo_cliente_old = 0;
  double v_codigo_fornecedor_old = 0;
  std::string v_codigo_modelo_documento_old;
  double v_sequencial_categoria_entrada_old = 0;
  double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
  double new_total_produtos = 0, old_total_produtos = 0;
  double new_descontos = 0, old_descontos = 0;
  int GERAR_ITEM_ENTRADA = 0;
  int plano_contas_unificado = 0;
  int utiliza_workflow = 0;
  int obriga_ordem_compra = 1;
  int contrato_despesa = 0;
  int solicita_boletim_ocorrencia = 0;
  int exige_ordem_abastecimento = 0;
  int utiliza_registroc100 = 0;
  int vObrigatorioTituloPagar = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  bool valida_comissao = false;
  bool valida_comissao_compra = false;
  bool valida_fechamento_frete_compra = false;
  bool valida_ordem_compra_animais = false;
  bool encontrouDivergencia = false;
  int quebraPeso = 0;
  int utilizaQuantidadeCaixa = 0;
  int vNFE_Produtor_Rural = 0;
  int vNF_Frete = 0;
  std::string Usuario;
  std::string Tipo_Operacao;
  std::string EnviaWebHooks;
  // The operation of the reclassification the save in progress posted, "" when none.
  std::string reclassificacaoEnviada_;
  std::string ErroChaveAcessoSefaz;
  // The state of a key whose check failed midway (a service down, its settings missing).
  static constexpr const char* kChaveNaoVerificada = "NÃO VERIFICADA";
  // Why the key could not be checked, told when the save refuses it ("NÃO VERIFICADA").
  std::string MotivoChaveNaoVerificada;
  std::string v_ChaveAcessoNfe;
  int sincronizaChaveSefaz = 0;

  // --- document model, series, dates and values of the header (nota_entrada_documento.cpp) ---
  TDBEdit* DBEdtModeloDocumento;  // CODIGO_MODELO_DOCUMENTO, "Modelo Doc."
  TSpeedButton* B_ModeloDocumento;
  TDBEdit* DBEdit6;   // FRETE (disabled)
  TDBEdit* DBEdit26;  // SUBSTITUICAO_ICMS (disabled)
  TDBEdit* DBEdit29;  // VALOR_SERVICO
  TDBEdit* DBEdit10;  // VALOR_TOTAL
  void B_ModeloDocumentoClick(TObject* Sender);
  // The model's description and key, its tabs and the access key sent again.
  void DBEdtModeloDocumentoExit(TObject* Sender);
  void Q_EspecieSerieBeforeOpen();
  // The typed series in the format of the invoice's model.
  void DBEdit3Exit(TObject* Sender);
  // The dates of an invoice the company prints with return bulletins stay as they are.
  void DBDateEdit1Enter(TObject* Sender);
  void dbDataEmissaoEnter(TObject* Sender);
  void DBDateEdit1Exit(TObject* Sender);

  // --- nature search and item selection (nota_entrada_detalhe_selecao.cpp) ---
  TSpeedButton* b_MarcarTodos;     // "Selecionar Todos"
  TSpeedButton* b_DesmarcarTodos;  // "Desmarcar Todos"
  // The natures of entry the invoice's states allow; the choice is checked at once.
  void SpeedButton1Click(TObject* Sender);
  void b_MarcarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  // Every item row ticked (1) or cleared (0), the current row kept.
  void MarcaDesmarcaItens(int valor);
  void Q_CompraBeforeOpen();

  // --- financial distribution (nota_entrada_detalhe_custo.cpp) ---
  data::UpdateSql Upd_DistribuicaoCusto;  // writes Q_DistribuicaoCusto
  // The distributed value and what remains of the invoice's total.
  data::Query Q_Total_Custo;
  data::DataSource DS_Total_Custo;
  // The invoice's referenced-invoice kind (REFERENCIADA), which narrows the accounts.
  data::Query Q_VerificaNotasReferenciadas;
  TMenuItem* MenuItem2;  // "Adiciona"
  TMenuItem* MenuItem4;  // "Modifica"
  TDBText* DBTextValorNota;    // "Valor Nota"
  TDBText* DBTextDistribuido;  // "Distribuído"
  TDBText* DBTextADistribuir;  // "A Distribuir"
  TEdit* Edit2;                // apportionment table, "Tabela"
  TSpeedButton* SpeedButton2;  // its search
  TLabel* Label39;             // its description
  TSpeedButton* SpeedButton3;  // the distribution written from the table
  void b_AdicionaCustoClick(TObject* Sender);
  void b_ModificaCustoClick(TObject* Sender);
  void b_ExcluiCustoClick(TObject* Sender);
  void Q_DistribuicaoCustoAfterOpen(data::DataSet& DataSet);
  void Q_DistribuicaoCustoAfterScroll(data::DataSet& DataSet);
  void Q_DistribuicaoCustoAfterInsert(data::DataSet& DataSet);
  // The checks of a line before it is written, in their order.
  void Q_DistribuicaoCustoBeforePost(data::DataSet& DataSet);
  // The totals and, while something remains, the payables' buttons locked.
  void Q_Total_CustoAfterOpen(data::DataSet& DataSet);
  void SpeedButton2Click(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  int NotaReferenciada() const;
  TF_Nota_Entrada_Detalhe_Custo_Novo& CustoForm() const { return *custoForm_; }

  // --- the invoice's commitment and cost object on the tab "Contábil" (nota_entrada_contabil.cpp) ---
  TLabel* L_Empenho;    // "Conta Contábil" in the unified chart, else "Empenho"
  TDBEdit* DBEdit23;    // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBText4;     // DESCRICAO_EMPENHO
  TDBEdit* DBEdit24;    // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_objeto_custo;
  TDBText* DBText5;     // DESCRICAO_OBJETO_CUSTO
  // The header account information: the account the commitment names (unified chart).
  data::Query Q_ContaContabil;
  void b_empenhoClick(TObject* Sender);
  void DBEdit23Exit(TObject* Sender);
  void b_objeto_custoClick(TObject* Sender);
  void DBEdit24Exit(TObject* Sender);
  // The account rule of the header: the cost object the commitment's account fixes, allows or
  // forbids; Q_ContaContabil stays open on the account.
  void verifica_conta_contabil(double codigo_empenho);

  // --- equipment history (nota_entrada_detalhe_historico_equip.cpp) ---
  data::UpdateSql Upd_HistoricoEquip;  // writes Q_HistoricoEquip
  TSpeedButton* b_AdicionaHistorico;
  TSpeedButton* b_ModificaHist;
  TSpeedButton* b_ExcluiHistorico;
  TPopupMenu* PopupMenu9;
  TMenuItem* MenuItem6;  // "Adiciona"
  TMenuItem* MenuItem7;  // "Modifica"
  TMenuItem* MenuItem8;  // "Exclui"
  // Saves the invoice, then a new note in the dialog.
  void b_AdicionaHistoricoClick(TObject* Sender);
  void b_ModificaHistClick(TObject* Sender);
  void b_ExcluiHistoricoClick(TObject* Sender);
  void Q_HistoricoEquipAfterInsert(data::DataSet& DataSet);
  // The note's asset must have a cost line on the invoice.
  void Q_HistoricoEquipBeforePost(data::DataSet& DataSet);
  TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& HistoricoEquipForm() const { return *historicoEquipForm_; }

  // --- commission and freight closings (nota_entrada_comissao.cpp) ---
  TDBEdit* DBContaCorrente;  // ID_CONTA_CORRENTE_AGENTE
  TSpeedButton* SbtContaCorrente;
  TLabel* Lb_ComissaoEntidade;
  TDBEdit* DBE_ComissaoEntidade;  // ID_CONTA_CORRENTE_ENTIDADE
  TSpeedButton* b_comissaoentidade;
  // A supplier code typed again drops the closings chosen for the former one.
  void DBEdit1Change(TObject* Sender);
  void SbtContaCorrenteClick(TObject* Sender);
  void DBContaCorrenteExit(TObject* Sender);
  void b_comissaoentidadeClick(TObject* Sender);
  void DBE_ComissaoEntidadeExit(TObject* Sender);

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;

  // --- screen state ---
  void ativaDesativaTela(bool status);
  void habilitaDesabilitaCampos();
  void exibePageControlInferior();
  void HabilitaFornecedorOuCliente(int Devolucao);
  void PageControl1Change(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void DBEdit28KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // --- items (nota_entrada_detalhe_itens.cpp) ---
  data::UpdateSql Upd_Item_Entrada;
  TPopupMenu* PopupItem;  // the item grid's menu
  TMenuItem* Adiciona3;
  TMenuItem* Modifica3;
  TMenuItem* Exclui3;
  TMenuItem* Seleciona3;
  void Adiciona3Click(TObject* Sender);
  void Modifica3Click(TObject* Sender);
  void Exclui3Click(TObject* Sender);
  void view_ItensEntradaDblClick(TObject* Sender);
  void b_add_itemClick(TObject* Sender);
  void b_modifica_itemClick(TObject* Sender);
  void b_exclui_itemClick(TObject* Sender);
  void Q_Item_EntradaAfterOpen(data::DataSet& DataSet);
  void DS_Item_EntradaStateChange(data::DataSource& Sender);
  void Q_Item_EntradaBeforeInsert(data::DataSet& DataSet);
  void Q_Item_EntradaBeforeEdit(data::DataSet& DataSet);
  void Q_Item_EntradaAfterInsert(data::DataSet& DataSet);
  void Q_Item_EntradaAfterEdit(data::DataSet& DataSet);
  void Q_Item_EntradaAfterPost(data::DataSet& DataSet);
  void Q_Item_EntradaBeforeDelete(data::DataSet& DataSet);
  // The checks an item row passes before it is posted (nota_entrada_item_antes_gravar.cpp): a
  // failing check shows its message and abandons the posting; the row stays in the item form.
  void Q_Item_EntradaBeforePost(data::DataSet& DataSet);
  // The current item's cost split against its value and its maintenance service-order quantity.
  // True when acceptable; a split that does not add up only warns.
  bool Verifica_RateioItem();
  // The warehouse's name when it belongs to the company and holds the material as active stock;
  // an empty string after the error message otherwise.
  std::string ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);
  // The current item's derived fields (stock quantity, asset brand and model, depreciation, the
  // ST fields its situation leaves, PIS/COFINS credit rates) and its batch and ICMS-ST checks
  // (nota_entrada_item_antes_gravar_derivados.cpp); a failing check aborts after its message.
  void BeforePostItemEntrada();
  // Return-bulletin lines of the invoice whose order item ships in boarding mode 'L'.
  data::Query Q_ItemPedidoBO;
  // Item search: the field chosen in cbCampoItem ("Código", "Descrição"), the text in
  // edtPesquisaItem.
  void cbCampoPesqClick(TObject* Sender);
  void cbCampoPesqKeyPress(TObject* Sender, char& Key);
  void edtPesqChange(TObject* Sender);

  // --- payables (nota_entrada_detalhe_titulos.cpp) ---
  // "Adiciona" or "Modifica": the last operation handed to the payables screens.
  std::string flag;
  // 'S' when the payable being added got its due date from payment terms, else empty.
  std::string InsereDataVencimentoTitulo;
  void b_add_vencimentoClick(TObject* Sender);
  void b_modifica_vencimentoClick(TObject* Sender);
  void b_exclui_vencimentoClick(TObject* Sender);
  void view_Titulo_PagarDblClick(TObject* Sender);
  void Q_Titulo_PagarAfterScroll(data::DataSet& DataSet);
  void Q_Titulo_PagarAfterOpen(data::DataSet& DataSet);
  // The payables buttons by the category: none when payables are forbidden (2); for an
  // expense-contract category only modify, and only while payables are listed.
  void controlaBotoesTitulosPagar();
  // Deletes a payable of the list by its key.
  data::UpdateSql Upd_Titulo_Pagar;
  // The supplier's commitment (parameter codigo_fornecedor).
  data::Query Q_Empenho;
  // The company's least days to a due date and the date they give from the entry (parameters
  // codigo_empresa, data_entrada).
  data::Query Q_ParametrosFinanceiro;
  // The largest contractual discount of the returned orders' items (parameter NOTA).
  data::Query Q_TaxaDescontoContratual;
  // Writes one freight instalment payable.
  data::Query Q_GeraTituloPagar;
  // Removes every payable of the invoice, unlinking advance and contract payables (parameter NOTA).
  data::Query Q_ExcluirTitulos;
  void Q_Item_EntradaAfterDelete(data::DataSet& DataSet);
  // The payables list opened again for the invoice (after the advance dialog linked some).
  void ReabreTitulosPagar();

  // --- payables by rule (nota_entrada_detalhe_titulos_frete.cpp) ---
  // The instalment rule of the carrier behind the invoice's supplier (one row per instalment;
  // GERA_TITULO_FRETE_AUTO 1 when the freight closing writes the payables itself).
  data::Query Q_VerificaTransportadora;
  // korva_fin.COMPLEMENTO_TITULO: the number of a payable generated from the invoice.
  data::StoredProc SP_ComplementoTitulo;
  bool EspecieTituloPermitida(const Variant& especie) const;
  void AbreVerificaTransportadora();
  // True when the invoice's payables are the carrier's automatic freight instalments.
  bool TitulosFreteAutomaticos();
  std::string NumeroTituloNota();
  // One payable per instalment of the carrier's rule, in one transaction: the remainder split by
  // the rule's percentages (the last instalment takes the rounding rest), each less the withheld
  // taxes, due the rule's days after the entry.
  void GeraParcelasFrete(double restante, double retidos, const Variant& credor, const Variant& local);
  // The due date proposed from payment terms as text (empty when none): origem 0 from the sales
  // orders of the return bulletins in IN-list set 70, 1 from the delivered purchase orders.
  std::string BuscaDataVencimentoCondicao(int origem);
  // Removes the invoice's DIFAL payables when the company generates them.
  void ExcluiTitulosPagarDifal(double codigo_empresa, double sequencial_nota_entrada);
  // Every payable of the invoice: advances and contract payables unlinked, the others deleted.
  void ExcluirTitulos();
  // Stops the close of an invoice with return bulletins whose financial rule is not chosen.
  void ValidaRegraFinanceira();
  // Hands one proposed payable of `valor` to the payables screens for the user to complete.
  void EntregaTituloAoFinanceiro(double valor, const Variant& fornecedor, const Variant& local, const Variant& empenho);

  // --- tax lines (nota_entrada_detalhe_tributacao.cpp) ---
  data::UpdateSql UpdateSQL1;  // writes Q_Grid_Tributacao
  // Deletes the invoice's generated lines, has the server generate them from the items and
  // reloads (the key is the import's while an XML import writes the invoice).
  void b_gera_tributacaoClick(TObject* Sender);
  // Reloads the tax lists and revalidates the nature of operation, when Edit1 holds one.
  void AtualizaGridsTributacao(TObject* Sender);
  void view_TributacaoCellClick(TObject* Sender);
  void ds_grid_tributacaoDataChange();
  void b_adiciona_tributacaoClick(TObject* Sender);
  void b_exclui_tributacaoClick(TObject* Sender);
  // The grid's popup "Adiciona" and "Exclui": the two buttons, while they are enabled.
  void MenuItem1Click(TObject* Sender);
  void MenuItem3Click(TObject* Sender);
  void Q_Grid_TributacaoAfterOpen(data::DataSet& DataSet);
  void Q_Grid_TributacaoAfterInsert(data::DataSet& DataSet);
  void Q_Grid_TributacaoBeforePost(data::DataSet& DataSet);
  // The default observation of a manual line: the company's own row, else a row without company;
  // an empty text when none.
  Variant Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa);
  // The CFOP chosen in Edit1 (0 when empty).
  double NaturezaSelecionada() const;
  // The tax-line dialog, created once with the detail's first use of it.
  TF_Nota_Entrada_Detalhe_Tributacao_Novo& TributacaoForm();

  // --- other taxes and withholdings (nota_entrada_detalhe_outra_tributacao.cpp) ---
  data::UpdateSql Upd_Outra_Tributacao;  // writes Q_Outra_Tributacao
  TPopupMenu* PopupOutraTributacao;
  TMenuItem* Adiciona5;
  TMenuItem* Modifica5;
  TMenuItem* Exclui5;
  void b_add_tributacaoClick(TObject* Sender);
  void b_modifica_tributacaoClick(TObject* Sender);
  void b_del_tributacaoClick(TObject* Sender);
  // A double click modifies the line when it may be modified.
  void view_OutrosImpostosDblClick(TObject* Sender);
  // The grid's popup: the three buttons.
  void Adiciona5Click(TObject* Sender);
  void Modifica5Click(TObject* Sender);
  void Exclui5Click(TObject* Sender);
  void Q_Outra_TributacaoAfterOpen(data::DataSet& DataSet);
  // Modify and delete only for lines not generated from the items; delete only while the invoice
  // is neither closed nor cancelled.
  void Q_Outra_TributacaoAfterScroll(data::DataSet& DataSet);
  void Q_Outra_TributacaoAfterInsert(data::DataSet& DataSet);
  // A valid tax type, DESTACADO 0 for a tax withheld at source, the withholding code the type asks
  // for, and a base within the invoice's total unless the base is cumulative.
  void Q_Outra_TributacaoBeforePost(data::DataSet& DataSet);
  // The entry-date lock, then the tax lines generated again.
  void Q_Outra_TributacaoAfterPost(data::DataSet& DataSet);
  // The other-tax dialog, created once with the detail's first use of it.
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& OutraTributacaoForm();

  // --- purchase-order history of an item (nota_entrada_detalhe_ordens.cpp) ---
  // The items of the invoice's delivered purchase orders of one material.
  data::Query Q_ItensOrdemCompra;
  data::DataSource DS_ItensOrdemCompra;
  // "Histórico OC" is shown only for an item whose material a delivered purchase order holds.
  void ControlaHistoricoOC();
  // The invoices that delivered the current item's purchase-order item.
  void b_Historico_OCClick(TObject* Sender);

  // --- purchase, animal and fuel orders of the invoice (nota_entrada_detalhe_ordens*.cpp) ---
  data::UpdateSql Upd_Ordem_Compra_Entregue;  // writes Q_Ordem_Compra_Entregue
  data::DataSource DS_Ordem_Compra_Entregue;
  TGridView* view_OC;
  TPopupMenu* PopupOC;
  TMenuItem* AdicionaOC1;
  TMenuItem* ExcluiOC1;
  data::UpdateSql updOrdCompAnimais;  // writes qryOrdCompAnimais
  data::DataSource dsOrdCompAnimais;
  TGridView* view_OrdCompAnimais;
  TPopupMenu* PopupOcAnimais;
  TMenuItem* AdicionaOcAnimais1;
  TMenuItem* ModificaOcAnimais1;  // hidden
  TMenuItem* ExcluiOcAnimais1;
  // The fuel orders of CT-e trips the invoice charges.
  data::Query Q_OrdemAbastecimento;
  data::DataSource DS_OrdemAbastecimento;
  TGridView* view_OrdemAbastecimento;
  TSpeedButton* btnAdicionaOrdemAbastecimento;
  TSpeedButton* btnExcluiOrdemAbastecimento;
  TPopupMenu* PopupOrdemAbastecimento;
  TMenuItem* AdicionaOrdemAbastecimento1;
  TMenuItem* ExcluiOrdemAbastecimento1;
  // Links a purchase order through the order dialog, after saving the header.
  void b_add_ordemClick(TObject* Sender);
  // Removes the current purchase-order link (the invoice's items stay).
  void b_exclui_ordemClick(TObject* Sender);
  void Q_Ordem_Compra_EntregueAfterOpen(data::DataSet& DataSet);
  void Q_Ordem_Compra_EntregueAfterInsert(data::DataSet& DataSet);
  // One order per invoice when the company says so, an order of the supplier's CNPJ family and,
  // when the category asks, not issued after the invoice.
  void Q_Ordem_Compra_EntregueBeforePost(data::DataSet& DataSet);
  void Q_Ordem_Compra_EntregueAfterPost(data::DataSet& DataSet);
  void Q_Ordem_Compra_EntregueAfterDelete(data::DataSet& DataSet);
  void Q_ItensOrdemCompraAfterScroll(data::DataSet& DataSet);
  // The CNPJ the supplier's family of an order lookup starts from: the invoice's head office,
  // else its supplier's.
  std::string CnpjFamiliaFornecedor() const;
  // True when the invoice already has a delivered purchase order in the database.
  bool PossuiOrdemEntregue();
  // The order dialog, created with the detail.
  TF_Nota_Entrada_Detalhe_Ordem_Novo& OrdemForm() const { return *ordemForm_; }
  void btnAdicionaOcClick(TObject* Sender);
  void btnExcluiOcClick(TObject* Sender);
  void qryOrdCompAnimaisAfterInsert(data::DataSet& DataSet);
  void qryOrdCompAnimaisAfterOpen(data::DataSet& DataSet);
  void btnAdicionaOrdemAbastecimentoClick(TObject* Sender);
  void btnExcluiOrdemAbastecimentoClick(TObject* Sender);
  void Q_OrdemAbastecimentoAfterOpen(data::DataSet& DataSet);
  // The lists the order dialog refreshes.
  void AbreItensEntrada();
  void ReabreOrdensCompra();
  // What leaving the header's services field does: the invoice total again.
  void SaidaValorServico();

  // --- expense contract (nota_entrada_detalhe_contrato.cpp) ---
  TDBText* txtContrato;  // DESCRICAO_CONTRATO
  TDBText* txtValor;     // VALOR_TITULO
  // Searches the supplier's contracts with a pending value.
  void btnContratoClick(TObject* Sender);
  // The contract's description; an empty contract clears the instalment and its payable key.
  void edtContratoExit(TObject* Sender);
  // F3 in the contract and instalment edits runs their search buttons while enabled.
  void edtContratoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtParcelaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Searches the contract's open instalments.
  void btnParcelaClick(TObject* Sender);
  // The instalment's due date, number and value.
  void edtParcelaExit(TObject* Sender);
  // The instalment may not fall due before the invoice's entry.
  void edtDataVencimentoExit(TObject* Sender);

  // --- totals (nota_entrada_detalhe_totais.cpp) ---
  // VALOR_TOTAL := products − discounts + freight + expenses + IPI + ST + services.
  void Valor_Total(TObject* Sender);
  // The sums of the written items' ST, freight and import tax into the header, then saved.
  void AtualizaValorNota();
  // When a watched header total (products, discount, expenses) changed since the last time, the
  // header discount and expenses are spread again over the items, each item written at once, and
  // the tax lines generated again; items with taxes changed by hand ask first.
  void RecalculaImpostoItens();
  // The shares' rounding remainder to the largest item (and its cost split), and every item
  // repriced after a header discount.
  void AjustaDiferencaRateioNota(double desconto, double despesas, double nota);
  // True when the current item's cost split differs from its value with its shares.
  bool DivergenciaRateioItem();
  // Every item's average unit cost recomputed when the first item's credited taxes change the cost
  // (its IPI, else its ICMS, else its PIS situation decides).
  void atualizaDadosCustoMedioUnitario();
  // The item list reopened for the invoice MainTable stands on and every item posted again with
  // the average unit cost the item form recomputes; the bulletin checks of the category are off
  // from then on. The first item that fails its checks stops the loop. Inside a transaction the
  // caller opened (an XML import writing the invoice), the re-posted items and the header totals
  // they update are written without committing, so the caller's commit or rollback covers all.
  void RecalculaCustoMedioItens();
  // Exits of the header's products total and accessory expenses (and the expenses' enter): the
  // invoice's total, then the discount and expenses spread again over the items.
  TDBEdit* DBEdit7;  // TOTAL_PRODUTOS, "Valor Produtos"
  TDBEdit* DBEdit9;  // DESPESAS_ACESSORIAS, "Despesas Acessórias"
  void DBEdit7Exit(TObject* Sender);
  void DBEdit9Enter(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);

  // --- entry category and nature of operation (nota_entrada_detalhe_categoria.cpp) ---
  TLabel* lblUFDestino;            // "UF Destino", freight invoices
  TDBLookupComboBox* cbUFDestino;  // UF_DESTINO
  TGroupBox* gbBoletim;            // "Boletim Ocorrência"
  TGroupBox* gbOrdemAbastecimento; // "Ordem Abastecimento"
  TPanel* pnlTabelaRateio;         // apportionment table of the distribution, freight invoices
  TGroupBox* gbRecepcaoConferencia;  // reception group of "Conferência"
  data::Query Q_UF;
  data::DataSource DS_UF;
  data::Query Q_EspecieSerie;
  // Flags of the category the other parts of the detail read.
  bool v_atualiza_boletim = false;
  int NFE_transferenciaICMS = 0;
  int NFeEstorno = 0;
  int Estoque = 0;
  int solicitarBoletimOcorrencia = 0;
  int vInformarQtdeAuxMovEstoque = 0;
  bool v_nf_importacao_cat108 = false;
  void b_categoriaClick(TObject* Sender);
  // Applies the current category; the focus step runs only when Sender is the category field.
  void DBEdit28Exit(TObject* Sender);
  // Checks the nature of operation of the tax lines against the parties' states.
  void Edit1Exit(TObject* Sender);
  // The access-key edit is open for invoices the company does not issue of electronic models.
  void ExibeChaveAcesso();
  // The "Energia" tab for energy and utility models, with the company's defaults.
  void ConfiguraNotaEnergia();
  // True when the new financial rule of returns applies at the invoice's entry date.
  bool verificaNovaDevolucaoFinanceira();

  // --- server validation, divergences and approval (nota_entrada_divergencias.cpp) ---
  TSpeedButton* b_EnviarAnalise;  // "Enviar para Análise" / "Desfazer Envio"
  TSpeedButton* b_Historico_OC;
  TPanel* Panel36;                // direct settlement: date, user, justification
  TDBText* DBTextDataBaixa;
  TDBText* DBTextUsuarioBaixa;
  TDBText* DBTextJustificativaBaixa;
  TPanel* pnlWorkflow;            // approval requests of the invoice
  TGridView* view_Workflow;
  data::Query Q_Compra;           // open divergences of the invoice
  data::DataSource DS_Compra;
  TGridView* view_DivergenciaCompra;
  data::Query Q_Divergencias;     // physical-reception divergences
  data::Query Q_PermissaoBaixarDivergencias;
  data::Query qryWorkflow;
  data::DataSource DS_Workflow;
  // The key of the invoice an XML import has just written and is closing.
  double SequenceNotaEntradaImportacao = 0;
  // Runs the server validation and sets the situation D, V or F in the edit buffer.
  void Verifica_Divergencia();
  void b_baixarClick(TObject* Sender);
  void b_reabrirClick(TObject* Sender);
  void verificaAdvertenciaObrigatoria();
  void verificaAdvertencia();
  void verificaWorkflow();
  void b_EnviarAnaliseClick(TObject* Sender);
  void habilitaTelaAnalise(bool enabled);

  // --- checks other parts call (nota_entrada_detalhe_verificacoes.cpp) ---
  // The invoice's category refuses purchase orders issued after the invoice.
  bool validar_emissao_compra();
  // An item of an import invoice must carry its import declaration: the first missing value shows
  // its warning on the item form's import tab and stops.
  void validaDadosImportacao();
  // The situation of the invoice's electronic note; "D" when it has none.
  std::string retornaSituacaoNfe(double sequencial);
  // False, after a message naming them, when withheld taxes of the invoice generate payables
  // that the company has not configured.
  bool Valida_GeracaoTitPagar_ImpostosRetidos(double sequencial);
  // Stops, naming the materials, when an item's cost-object split does not add up to its value.
  void verificaDivergenciaRateioItem();
  // The invoice's net and gross weight from its items' products, into the edit buffer.
  void PesoNota();
  // Stops when the payables of a category that requires them do not add up to the total.
  void Verifica_Vencimento();

  // --- product reception and payment protocol (nota_entrada_protocolo.cpp) ---
  TDBEdit* DBEdit16;            // ID_RECEPCAO_PRODUTO, "Recepção Produto"
  TSpeedButton* SpeedButton7;   // its search
  data::Query Q_Protocolo;      // the payables of a closed invoice to print
  void SpeedButton7Click(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void btnProtocoloClick(TObject* Sender);

  // --- SEFAZ check of a typed access key (nota_entrada_sefaz.cpp) ---
  TPanel* PnConsultaChaveAcesso;  // the check's buttons, icons and result beside the key field
  data::Query Q_ParametrosEDoc;
  std::string ServerURL;  // "http://" + host + ":" + port of the electronic-document service
  // The check applies: company parameter on, model "55", key field open, a new typed invoice.
  bool consultaChaveSefazAtiva();
  void ExibePainelConsultaSefaz();
  void TimerSefazTimer(TObject* Sender);
  // What leaving the key field checks: a new key is searched in the received documents.
  void VerificaChaveDigitada();
  void ConfiguraConexaoEDoc();
  void SincronizaDocumentosSefaz();
  void ConsultaSituacaoChave();
  // A check that failed midway: the key is held as not verified, which the save refuses, and a
  // failure of the service is told as the clerk's line naming it; raises in every case.
  [[noreturn]] void ChaveNaoVerificada(const std::string& servico, const std::exception& erro);
  void SBConsultaSEFAZClick(TObject* Sender);
  void SBSinconizaSEFAZClick(TObject* Sender);

  // --- the "Conferência" tab (nota_entrada_conferencia.cpp) ---
  data::Query Q_DivergenciaCompra;          // divergences the purchasing console took
  data::DataSource DS_DivergenciaCompra;
  data::Query Q_ItensOcorencias;            // occurrence items the console resolved
  data::DataSource DS_ItensOcorencias;
  data::Query Q_DivergenciaRecepcaoFisica;  // physical-reception comparison
  data::DataSource DS_DivergenciaRecepcaoFisica;
  data::Query Q_DivergenciaRecepcaoFisicaDet;  // breakdown of composite products
  data::DataSource DS_DivergenciaRecepcaoFisicaDet;
  TGridView* view_ItensOcorrencias;   // "Divergências Resolvidas"
  TGridView* view_RecepcaoFisica;     // master level: one row per material
  TGridView* view_RecepcaoFisicaDet;  // detail level: each material's breakdown
  TDBMemo* memoComoResolver;          // " Resolução da Divergência "
  void TabSheetConferenciaShow(TObject* Sender);
  void view_ConferenciaCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  void RecepcaoFisicaDBDifPesoCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  // True when an item of the invoice is a composite product.
  bool existemItensCompostos();
  void AbreRecepcaoFisica();
  void Q_DivergenciaRecepcaoFisicaAfterOpen();
  void Q_DivergenciaRecepcaoFisicaDetAfterOpen();
  bool view_RecepcaoFisicaCanFocusRecord(int RecordIndex) const;
  void pgcConferenciaChange(TObject* Sender);
  // Bulletin or standard layout of the reception grid.
  void LayoutRecepcaoFisica(bool boletim);
  bool UsaConsoleDivergencia() const;
  // Reopens the invoice's divergences, without those the console took when it is used.
  void AbreCompra();

  // --- closing and reopening (nota_entrada_fechamento.cpp) ---
  void b_conferir_notaClick(TObject* Sender);
  bool verificaInventarioFinalizado(const std::string& operacao);
  bool apuracaoFechada(double sequencial);
  // The commit hook of the detail's save: the writes a close or reopen left to the save.
  void EscritasNaGravacao(bool exclusao);
  // Posts the stock reclassification of a close or reopen: before the save's transaction begins,
  // so that no other clerk waits while the webhooks API answers.
  void EnviaReclassificacaoWebhook(bool exclusao);
  // A save that fails after its reclassification was posted takes it back with the opposite
  // operation, so that the API never keeps a close or reopen the database does not.
  void DesfazReclassificacaoWebhook();
  bool possuiItemEntradaComposto(double sequencial);

  // --- return bulletins and origin invoice (nota_entrada_detalhe_boletins.cpp) ---
  // The bulletins linked to the invoice with the outbound note of their order (or their own
  // returned note); read-only.
  data::Query Q_BO;
  data::DataSource DS_BO;
  TGridView* view_BO;
  TPopupMenu* PopupBO;
  TMenuItem* AdicionaBO1;  // "Adiciona" (Insert)
  TMenuItem* ExcluiBO1;    // "Exclui" (Ctrl+Del)
  TSpeedButton* b_NF_Origem;  // origin-invoice search of a complement
  // Links a bulletin of the invoice's customer (or of its branches) to the invoice.
  void SpeedButton8Click(TObject* Sender);
  // Unlinks the current bulletin.
  void SpeedButton9Click(TObject* Sender);
  // Applies bulletin BO's product value to the invoice: added (the first also gives the customer
  // and the emission date) or taken off.
  void PreencherDados(bool Adiciona, const Variant& BO);
  // Refuses, after its warning, a bulletin already on a live inbound invoice.
  void PesquisaBO(const Variant& BO);
  // True when a bulletin linked to the invoice belongs to an order paid by card.
  bool possuiBoletimPedidoCartao(double sequencial);
  // The products value of a bulletin category is made of its bulletins only.
  void DBEdit7Enter(TObject* Sender);
  void b_NF_OrigemClick(TObject* Sender);
  void dbNFOrigemKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // --- helpers other parts of the detail share ---
  void exibePlacaVeiculo(bool visible);
  void ReabreModalidadeFrete();
  // The freight layout shows only the freight modality; otherwise the whole transport detail.
  void ExibeDetalheTransporte(bool exibe);
  void BloqueiaTransporte();
  void DesbloqueiaTransporte();
  void EscolheCidade(TDBEdit* edit, const char* campo, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(TObject*));
  // The party edit is bound to the customer (return categories).
  bool ModoCliente() const;
  void reabreNotaAtual();
  static std::string textoAposUltimaBarra(const std::string& texto);
  static double arredondaValor(int casas, double valor);
  int quantidadeItensSelecionados() const;

  TF_Nota_Entrada_Novo& Lista() const { return lista_; }
  TF_Nota_Entrada_Detalhe_Item_Novo* ItemForm() const { return itemForm_; }
  // The invoice's situation letter (the row's SITUACAO).
  std::string Situacao() const;

  // The company's own number of a new invoice it issues itself (a return it numbers), taken again
  // as the invoice is written, under the write lock: the next number of the note kind `tipo`
  // ("DS", "NE", "NEP"); one another note of the company, species and series already holds is
  // passed over. When another clerk's note took the number the category proposed, the clerk is
  // told, once the save is committed, which number the invoice was written with.
  void ConfirmaNumeroProprio(const std::string& tipo);
  // A changed own number that another note of the company, species and series holds is refused,
  // under the write lock, with nothing written.
  void RecusaNumeroProprioTomado();
  // Whether another note of the invoice's company, species and series (an outbound note, or an
  // inbound note the company numbered) holds `numero`.
  bool NumeroProprioTomado(double numero);

 private:
  // The own number the category proposed (shown to the clerk), while the invoice is inserted.
  std::optional<double> numeroProprioProposto_;
  // Set while a party edit's exit refreshes the placeholders (the edit still holds the focus).
  bool saindoPessoa_ = false;
  // What a close or a reopen writes besides the invoice row, run by the save inside its transaction.
  std::function<void()> escritasNaGravacao_;
  // The party edit last entered and what it held then.
  TDBEdit* entradaPessoa_ = nullptr;
  std::string valorEntradaPessoa_;
  // Set while RecalculaCustoMedioItens re-posts the items inside the caller's transaction: the
  // items' tax lines and the invoice's header are then written without their own commit.
  bool gravaNaTransacaoDoChamador_ = false;
  void construirCabecalho();
  void construirPaginasSuperiores();
  void construirPaginas();
  void construirItens();
  void construirImpostos();
  void construirFinanceiro();
  void construirOutrasPaginas();
  void construirConsultas();
  void construirEventosItens();
  void construirEventosTitulos();
  void construirTitulosFrete();
  void construirTributacao();
  void construirOutraTributacao();
  void construirOrdens();
  void construirOrdensAnimaisAbastecimento();
  void construirContrato();
  void construirCategoria();
  void construirDivergencias();
  void construirProtocolo();
  void construirConferencia();
  void construirSefaz();
  void construirTransporte();
  void construirPropriedadeRural();
  void construirPessoa();
  void construirDocumento();
  void construirComissao();
  void construirSelecao();
  void construirHistoricoEquip();
  void construirContabil();
  void construirCusto();
  void construirBoletins();
  // The item list opened again for the invoice with the selection marks kept (vSelecao).
  void AbreItensComSelecao();
  // "Regra Financeira" open again, and fixed on "Reembolso" while a bulletin's order is paid by card.
  void AplicaRegraFinanceiraCartao();
  // The cost system's cut-over date refuses lines of invoices entered before it.
  bool DataCustoRecusa();
  // The cut-over date is set and not after the entry.
  bool DataCustoAplica() const;
  void AbreTotalCusto();
  // The user's rights on the distribution (no employee row: both Null).
  void DireitosDistribuicao(Variant& excluir, Variant& alterar) const;
  bool FornecedorInformado();
  void RecusaFechamento(TDBEdit* edit, const std::string& mensagem);
  void TravaDataComBoletim(TDBEdit* edit, const char* campo);
  void PartidaPessoa(TControl* edit);
  void ValidarNotaServidor();
  int ContaDivergencias(const char* condicao);
  // The workflow lock of the screen: true locks every editing control, false unlocks them.
  void TravaWorkflow(bool travar);
  // The invoice's key the close works on (the import's when an XML import is closing it).
  double ChaveFechamento() const;
  // Steps of the category exit.
  void AplicaGruposOrdem(data::DataSet& categoria);
  void AplicaTransporte(data::DataSet& categoria, bool frete);
  void AplicaNumeracao(data::DataSet& categoria, bool inserindo);
  void AplicaSerieModelo(bool inserindo);
  void AplicaRecepcaoConferencia(data::DataSet& categoria);

  // Closes the list, gives it the invoice's key (and `extra` parameters) and opens it.
  void AbreLista(data::Query& lista);
  double SequencialNota() const;
  bool Inserindo() const;
  // The invoice put in edit, saved through the frame and put in edit again (lists that add rows
  // save the header first).
  void GravaCabecalho();
  void LeFlagsCategoria();
  void AplicaConfiguracaoNumeros();
  void AplicaOrigem();
  void AplicaCamposCategoriaIndice();
  // The divergence, protocol and (when asked) close buttons by the invoice's situation.
  void AplicaBotoesDivergencia(bool botaoFechar);
  void AplicaGrupoCusto();
  void AplicaPlanoContas();
  void AplicaPaineisComissao();
  void ReiniciaEstadoSefaz();
  void ReconstroiNaturezas();
  // The controls of the related-documents tab, enabled unless the invoice is closed or cancelled.
  void AplicaDocumentosRelacionados();
  double ValorTotalInvoices();

  TF_Nota_Entrada_Novo& lista_;
  net::HttpClient Http_;
  TF_Nota_Entrada_Detalhe_Item_Novo* itemForm_ = nullptr;
  // This detail's divergence list (F_Consulta_Divergencia_Detalhe_Novo names the newest one).
  TF_Consulta_Divergencia_Detalhe_Novo* divergencias_ = nullptr;
  TF_Nota_Entrada_Detalhe_Tributacao_Novo* tributacaoForm_ = nullptr;  // owned by the detail
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* outraTributacaoForm_ = nullptr;  // owned by the detail
  TF_Nota_Entrada_Detalhe_Ordem_Novo* ordemForm_ = nullptr;  // owned by the detail
  TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* historicoEquipForm_ = nullptr;  // owned by the detail
  TF_Nota_Entrada_Detalhe_Custo_Novo* custoForm_ = nullptr;  // owned by the detail
  TF_Nota_Entrada_Frete_Novo* freteForm_ = nullptr;  // owned by the detail
  TGridColumn* colunaEmpresa_ = nullptr;  // the first cell of a new export-invoice row
  TF_Nota_Entrada_Detalhe_Anexos_Novo* anexosForm_ = nullptr;  // owned by the detail
  // The related-document dialog while an add or modify runs.
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* referenciadosForm_ = nullptr;
  void construirRelacionados();
  // Adds or modifies the current related document in a dialog made for that action.
  void EditaDocumentoRelacionado(bool novo);
  // The load list's notes become rows of the invoice (the posted row itself carries only the list).
  void InsereNotasRomaneio(data::DataSet& linha);
  // Checks of a producer note typed by hand.
  void ValidaNotaProdutor(data::DataSet& linha);
  void construirRateioFrete();
  void construirInvoices();
  void construirAnexos();
  // The click actions of the purchase-order and animal-order buttons while an imported invoice
  // keeps them off.
  std::array<TNotifyEvent, 4> cliquesOrdens_;
  // Registers this detail with the payables screens for as long as it exists.
  NotaEntradaAbertaTitulos notaAberta_{*this};
};

// The detail while the browser exists.
extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;

}  // namespace korva::purchasing

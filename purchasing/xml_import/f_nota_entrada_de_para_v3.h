#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo ("Importação de XML CTe 3.00 e NFe 4.00"): turns one
// supplier document, an NF-e of layout 4.00 or a CT-e, into an inbound invoice. It is at once a
// dialog and an engine: its callers create it, put the XML into XMLDocument1, call ExecutaWS and
// then either show it modally (FormShow loads the document) or drive it step by step without
// showing it (HabilitaDesabilitaImpostoEntradaAutomatico, CarregaDadosNotaFiscal, the dates,
// the category and its exit, B_GravaClick).
//
// The screen's parts live in several files: construction (f_nota_entrada_de_para_v3.cpp), the
// life cycle, header, category and automatic entry taxes (de_para_v3_ciclo.cpp), reading the
// XML into the header, the supplier and the related documents (de_para_v3_leitura.cpp), and the
// payable titles the document and the carrier's parcel rule call for (de_para_v3_titulos.cpp).
//
// The mapping lookup, the save and the advance-title dialog are reached through `etapas`; each
// says below what happens while it is not attached. The entry-tax rules viewer is created with the
// screen and opened by the rules button on the current row's rule ids.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/bases/detail_grid5.h"
#include "platform/base/variant.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"
#include "purchasing/xml_import/xml_document.h"

namespace korva::net {
class HttpClient;
}

namespace korva::purchasing {

// What the screen reaches of the steps built elsewhere and of the inbound-invoice browser.
struct TEtapasImportacaoV3 {
  // The category-driven mapping lookup, run by the first category exit with a category. Missing:
  // the exit stops with "Mapeamento dos itens por categoria não disponível." before it records
  // the category as the one the grid was built with.
  std::function<void()> buscaDeParaCategoria;
  // The save of "&Importar". Missing: "Gravação da importação não disponível." and nothing is
  // written.
  std::function<void()> grava;
  // The advance-title dialog, shown modally with the document total (attached by the screen's
  // constructor). Missing: "Seleção de títulos de adiantamento não disponível." and the load
  // stops there.
  std::function<void(double rVALOR_TOTAL)> selecionaAdiantamentos;
  // The inbound-invoice browser's client of the electronic-document service and the address of
  // that service (scheme, host and port), for the DANFE; the button sets them up from the
  // company's settings whenever the browser exists. Missing: "Serviço de documentos eletrônicos
  // não configurado no navegador de notas de entrada."
  net::HttpClient* IdHTTP1 = nullptr;
  std::string UrlServicoDocumentos;
};

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, TF_DetailGrid5)

 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

  // --- contract fields, set by the caller ---
  std::string nEspecie;  // "NFE"; anything else reads the document as a CT-e
  double CodigoEmpresa = 0;
  std::string UfEmpresa;
  std::string nChaveAcesso;
  double codigo_fornecedor = 0;  // when not 0 the supplier's entity is found by it
  double MultiCte_CONTA = 0;
  double MultiCte_OBJETO_CUSTO = 0;
  std::string MultiCte_DESCR_CONTA_CONTABIL_MC;
  std::string MultiCte_DESCR_OBJETO_CUSTO_MC;
  std::string CNPJEmitente;    // set by ExecutaWS
  std::string CNPJDestinatario;  // set by ExecutaWS
  std::string UfDestinatario;  // the company's state, set while loading
  std::string TipoAmbiente;    // carried, never read
  // Published properties stored and never read.
  std::string UrlWebService;
  std::string UsuarioInvoice;
  std::string SenhaInvoice;
  std::string ChaveNFe;
  // The entry category in force (set by the category exit).
  Variant SeqCategoriaEntrada;

  TEtapasImportacaoV3 etapas;

  // --- document state read from the XML (texts as the XML writes them) ---
  std::string ChaveAcessoNFe;
  std::string DataEmissao;  // "dd/mm/yyyy"
  std::string NumeroNota;
  std::string Serie;
  std::string Especie;
  std::string ValorTotal;
  std::string TotalProdutos;
  std::string Descontos;
  std::string DespesasAcessorias;
  std::string ValorIPINota;
  std::string ValorIPI;
  std::string ValorFrete;
  std::string SubstituicaoICMS;
  std::string valorServico;
  std::string PesoBruto;
  std::string EspVol;
  std::string PesoLiquido;
  std::string PlacaTransporte;
  std::string UFTransportadora;
  std::string cMunicipioOrigem;
  std::string cMunicipioDestino;
  std::string UFIni;
  std::string UFFim;
  double nValotTotalNF = 0;

  // --- the supplier, from the database ---
  double IdEntidade = 0;
  double codFornec = 0;
  double codFornecNf = 0;
  std::string UF;
  std::string NomeRemetente;
  int NaturezaEstabelecimento = 0;
  std::string NaturezaEstabelecimentoDescricao;
  int EnquadramentoCliente = 0;
  std::string EnquadramentoClienteDescricao;
  int EnquadramentoFornecedor = 0;
  std::string EnquadramentoFornecedorDescricao;

  // --- screen state ---
  bool Confere = false;
  double old_Categoria = 0;
  bool permiteAlterarAliqPISCOFINS = false;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  int vCategoriaServico = 0;
  int vIdModalidadeTransporte = 0;
  int vPermiteTrasporteInterestadual = 0;
  int solicita_boletim_ocorrencia = 0;
  int contrato_despesa = 0;
  int ordem_compra_animais = 0;
  bool vImpostoEntradaAutomatico = false;
  TDateTime vDataImpostoEntradaAutomatico = 0;
  bool ExisteRegraNFE = false;
  bool ExisteRegraCTE = false;
  std::string NumeroTitulo;
  // Cleared by the save; set while the items are written when one takes a tax credit.
  bool geraCustoMedio = false;
  // The supplier's codes the save learned cut to what the learned codes' column holds; the clerk is
  // told them once the import is committed (AvisaCodigosCortados).
  std::vector<std::string> CodigosFornecedorCortados;
  // The last warehouse the save's item grouping took: the warehouse of a cost-distribution row
  // that names none.
  double UltimoAlmoxarifadoItens = 0;
  // 1 when the first of the linked purchase orders is a direct-application order (set by
  // verificaOrdemCompraDireta).
  int ordemCompraDireta = 0;
  // The material whose distribution shares the save's distribution test is comparing.
  std::string CodigoProdutoAux;
  // The bound documents: the NFe element of nfeProc, the CTe element of cteProc.
  ElementoXml DocXML;
  ElementoXml DocXMLCTe;

  // --- header ---
  TPanel* pnlCabecalho;
  TLabel* L_NotaEntrada;
  TLabel* L_Remetente;
  TLabel* L_Valor;
  TDateEdit* edt_Data;
  TDateEdit* edt_DataEmi;
  TEdit* edt_CategoriaEntrada;
  TSpeedButton* b_Pesquisa;
  TLabel* lblCategoria;
  TLabel* lbPreenchimento;
  TButton* btnPreview;
  TSpeedButton* btnVisualizaRegrasImpostos;

  // --- category panels ---
  TPanel* pnlDireita;
  TGroupBox* gbBoletimOcorrencia;
  TGroupBox* GRB_RegraFinanceira;
  // The financial rule of a return: "Reembolso" ('R') or "Compensação" ('C'); the save selects
  // and locks "Reembolso" when a bulletin's sales order was paid by card.
  TRadioGroup* cxDB_RegraFinanceira;
  TGroupBox* gbOrdemCompra;
  TMemo* Memo_OrdemCompra;
  TGroupBox* gbOrdemCompraAnimais;
  TGroupBox* gbContratoDespesas;
  TEdit* edtContrato;
  TLabel* txtContrato;
  TEdit* edtParcela;
  TSpeedButton* btnParcela;
  TDateEdit* edtDataVencimento;
  TLabel* txtValor;
  TSpeedButton* btnContrato;
  // The lists of the category panels: purchase orders, return bulletins and cattle purchase orders.
  TGridView* view_OC;
  TSpeedButton* b_add_ordem;
  TSpeedButton* b_exclui_ordem;
  TGridView* view_BoletimOcorrencia;
  TSpeedButton* btnAdicionaBO;
  TSpeedButton* btnExcluiBO;
  TGridView* view_OrdCompAnimais;
  TSpeedButton* btnAdicionaOcAnimais;
  TSpeedButton* btnExcluiOcAnimais;
  // The customer behind the supplier's entity, whose return bulletins the invoice may take.
  double ClienteBOCodigo = 0;
  std::string ClienteBOCnpj;

  // --- mapping grid ---
  TGridView* cxGridDBBandedTableView1;

  // --- titles, related documents, cost distribution ---
  TGroupBox* gbTitulos;
  TGridView* cxGrid2DBTableView1;
  TPanel* pnlBotoesTitulo;
  TSpeedButton* sbInserirTitulo;
  TSpeedButton* sbExcluirTitulo;
  TGroupBox* grpDocReferenciados;
  TGridView* cxGridDBTableView1;
  TPanel* pnlDocRefNaoEncontrado;
  TGroupBox* GBDistribuicao;
  TGridView* cxGridDBDistribuicaoFinanceira;
  TSpeedButton* BIncluirDistribuicao;
  TSpeedButton* BExcluirDistribuicao;
  TPanel* pnlGerandoNota;

  TXMLDocument* XMLDocument1;

  // --- data ---
  data::MemoryDataSet RxMemoryData;
  data::MemoryDataSet RxMemoryDataAux;
  data::MemoryDataSet RxMTitulos;
  data::MemoryDataSet RxMemoryDocRelacionados;
  data::MemoryDataSet RxMDistribuicaoCusto;
  data::MemoryDataSet RxMDistribuicaoCustoAux;
  data::MemoryDataSet RxMemoryOrdemCompra;
  data::MemoryDataSet RxMemoryBO;
  data::MemoryDataSet RxMemoryOcAnimais;
  data::DataSource DS_MemoryData;
  data::DataSource Ds_Titulos;
  data::DataSource DS_DocRelacionados;
  data::DataSource DS_DistribuicaoCusto;
  data::DataSource DS_OrdemCompra;
  data::DataSource DS_BO;
  data::DataSource DS_OcAnimais;
  data::Query q_CategoriaEntrada;
  data::Query Q_SituacaoTributaria;
  data::Query Q_FormatoST;
  data::Query Q_ParametrosMateriais;
  data::Query Q_Entidade;
  data::Query Q_Titulo_Adiantamento;
  data::Query Q_VerificaTransportadora;
  data::Query Q_BuscaNotaEntrada;

  // --- operations other screens call ---
  void ExecutaWS(const std::string& sEspecie);
  void CarregaDadosNotaFiscal();
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  void edt_CategoriaEntradaExit(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  // The CT-e's titles rebuilt from the document or the carrier's parcel rule (CT-e only).
  void geraTitulosAutomaticos();
  // Builds the grid's lines from the document and proposes their own side from the learned
  // mappings or the entry-tax rules (de_para_v3_mapeamento.cpp); runs once per screen.
  void buscaDeParaCategoria();
  // When the save found an item taking a tax credit: the browser stands on the written invoice
  // SQ_NotaEntrada and the inbound-invoice detail posts each of its items again with the average
  // unit cost its item form recomputes (de_para_v3_custo_medio.cpp).
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);

  // --- mapping grid lookups and checks (de_para_v3_pesquisa.cpp, de_para_v3_validacao.cpp) ---
  // The search dialog of one lookup kind (0 own material, 1 entry CFOP, 2 ICMS, 3 IPI, 4 PIS/COFINS
  // situation, 5 warehouse, 6 supplier, 7 unit, 8 account, 9 cost object, 10 shipment note); the
  // chosen code as text, "" when cancelled or for another kind.
  virtual std::string pesquisaCampoGrid(int tipo);
  // The CFOP rule of the current row: the family of entry CFOPs its supplier's CFOP calls for.
  void montaRegraCFOP();
  std::string SQLRegraCFOPNFE;
  std::string SQLRegraCFOPCTE;
  // Refuses the current row's entry CFOP when its first digit does not suit the operation.
  void ValidaDirecaoCFOP();
  // The button columns of the mapping grid and F3 in its cells.
  void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid1DBBandedTableView1EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The checks of the own tax codes and the rate columns they open or lock.
  void RxMemoryDataCfopParaValidate(data::Field& Sender);
  void RxMemoryDataIcmsParaValidate(data::Field& Sender);
  void RxMemoryDataIpiParaValidate(data::Field& Sender);
  void RxMemoryDataCofinsParaValidate(data::Field& Sender);
  void RxMemoryDataIcmsParaChange(data::Field& Sender);
  void RxMemoryDataIpiParaChange(data::Field& Sender);
  void RxMemoryDataCofinsParaChange(data::Field& Sender);
  // A typed ICMS base reduction is accepted only for the situations 020 and 070.
  void cxGridDBBandedTableView1ReducaoIcmsPropertiesValidate(TObject* Sender, Variant& DisplayValue,
                                                             std::string& ErrorText, bool& Error);
  // The titles' supplier search (its button and F3).
  void cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid2DBTableView1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // "&Imprimir Divergencias": the SEFAZ divergences recorded today for the company.
  void B_NovoClick(TObject* Sender) override;

  // --- mapping lookup: the line being built ---
  int IdClassificacaoFiscal = 0;
  // The document's tax values of the line, as the document writes them; empty when absent (the
  // IPI value is ValorIPI above, which the CT-e load sets to "0").
  std::string CstICMS, AliquotaICMS, BaseICMS, ValorICMS, AliquotaICMSST, BaseICMSST, ValorICMSST,
      AliquotaICMSReducao, AliquotaICMSReducaoST;
  std::string CstIPI, AliquotaIPI, BaseIPI;
  std::string CstCOFINS, AliquotaCOFINS, BaseCOFINS, ValorCOFINS;
  std::string CstPIS, AliquotaPIS, BasePIS, ValorPIS;
  data::Query Q_MaterialFornecedor;
  data::Query Q_NatOperacao;
  data::Query Q_STIcmsPara;
  data::Query Q_IPIPara;
  data::Query Q_PISCofinsPara;
  data::Query Q_BuscaParametroImport;
  data::Query Q_UltimoLancamento;
  // The lookups with which the grid completes a line's own side, kept prepared for every line.
  data::Query Q_MaterialLinha;
  data::Query Q_FatorConversao;
  data::Query Q_AplicacaoDiretaMaterial;
  data::Query Q_AlmoxarifadoMaterial;
  // Opens a lookup with its parameters as they stand. While the mapping lookup builds the
  // document's lines, a lookup opened last with the same parameter values keeps its rows: what
  // these lookups read (learned mappings, conversion factors, materials) is written only by the
  // save, never while the lines are built.
  void AbreConsulta(data::Query& consulta);
  bool mapeandoDocumento_ = false;
  std::map<const data::Query*, std::vector<Variant>> parametrosAbertos_;
  // The lines the lookup left for the clerk because their code's learning is ambiguous.
  CodigosAmbiguos codigosAmbiguos_;

  // --- life cycle and handlers ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void edt_DataChange(TObject* Sender);
  void edt_CategoriaEntradaChange(TObject* Sender);
  void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_PesquisaClick(TObject* Sender);
  void btnVisualizaRegrasImpostosClick(TObject* Sender);
  void btnPreviewClick(TObject* Sender);
  void sbInserirTituloClick(TObject* Sender);
  void sbExcluirTituloClick(TObject* Sender);
  void RxMemoryDataNewRecord(data::DataSet& DataSet);
  void RxMTitulosNewRecord(data::DataSet& DataSet);
  void RxMTitulosCalcFields(data::DataSet& DataSet);
  // A title's supplier brings its name; "Fornecedor não existe!" refuses an unknown code.
  void RxMTitulosFornecedorChange(data::Field& Sender);
  // Titles drawn in the window text colour, advance titles in blue; an advance title is not edited.
  static void cxGrid2DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  static void cxGrid2DBTableView1Editing(TGridView* Sender, bool& Allow);
  // The expense contract's instalment (de_para_v3_contrato.cpp).
  void btnParcelaClick(TObject* Sender);
  void edtParcelaExit(TObject* Sender);
  void edtParcelaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtDataVencimentoExit(TObject* Sender);

  // The cost distribution and the related documents on screen (de_para_v3_distribuicao_tela.cpp).
  void BIncluirDistribuicaoClick(TObject* Sender);
  void BExcluirDistribuicaoClick(TObject* Sender);
  void cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  // F3 in the account column opens its search.
  void cxGridDBDistribuicaoFinanceiraKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void RxMDistribuicaoCustoAfterOpen(data::DataSet& DataSet);
  // "É necessário informar o Valor! " for a row with an account and no amount.
  void RxMDistribuicaoCustoBeforePost(data::DataSet& DataSet);
  // The rows of the current grid line's product (codes compared as integers).
  void RxMDistribuicaoCustoFilterRecord(data::DataSet& DataSet, bool& Accept);
  void RxMDistribuicaoCustoCodigoContaContabilChange(data::Field& Sender);
  void RxMDistribuicaoCustoCodigoObjetoCustoChange(data::Field& Sender);
  // The distribution box follows the grid line: shown with its product's rows for a line applied
  // directly, hidden otherwise.
  void RxMemoryDataAfterScroll();
  // Related documents without an inbound invoice in red, with the warning panel (CT-e only).
  void cxGridDBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  // The search dialog on `sql`, `valores` bound to its parameters; the chosen code as text, ""
  // when cancelled.
  std::string abrePesquisaGlobal(const std::string& sql, int colunaPadrao,
                                 const std::vector<std::pair<std::string, Variant>>& valores = {});
  // The lists of the distribution's searches: the accounts the current line's material may be
  // charged to, and the user's active cost objects (those of the row's account when it has more
  // than one).
  std::string SqlContasDistribuicao();
  std::string SqlObjetosCustoDistribuicao();

  // The grid's own side completed as it is filled (de_para_v3_grade.cpp): the material's name,
  // units, warehouse and direct application, the conversion factor and the stock quantity.
  void rxmDataProdutoChange();
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);

  // Shows the hint label when the entry date or the category is missing.
  void AtualizaPreenchimento();
  // The in-place editing of the columns the automatic entry taxes fill.
  void HabilitaDesabilitaColunasImpostoAuto(bool automatico);

  // Purchase orders of the invoice (de_para_v3_ordem_compra.cpp): added from the supplier's open
  // orders, listed in Memo_OrdemCompra as year/number, and the grid lines re-derived from them.
  void b_add_ordemClick(TObject* Sender);
  void b_exclui_ordemClick(TObject* Sender);
  void RxMemoryOrdemCompraAfterPost(data::DataSet& DataSet);
  void RxMemoryOrdemCompraAfterDelete(data::DataSet& DataSet);
  void atualizaMemoOrdemCompra();
  // ordemCompraDireta from the first of the listed orders the database returns.
  void verificaOrdemCompraDireta();
  // Every grid line with a material re-reads it and takes its warehouse and direct application
  // from the listed orders; a directly applied line gets its cost distribution from them.
  void atualizaItensOrdemCompra();
  // The cost distribution of a directly applied material proposed from the listed orders' purchase
  // requests, for the current grid line; a material that already has shares keeps them.
  void geraDistribuicaoOrdemCompra(double produto);
  // The current (edited) grid line's warehouse and direct application for `material`, from the
  // listed orders, or from the material itself; `material` is the one completaMaterialLinha has
  // just read (its own warehouse and application come from that read).
  void AlmoxarifadoAplicacaoDireta(const std::string& material);
  // The current grid line's material re-read: name, units and conversion factor; false (and the
  // material removed from the line) when it does not exist or is blocked. Keeps the material's
  // own warehouse and direct application for AlmoxarifadoAplicacaoDireta.
  bool completaMaterialLinha();
  Variant almoxarifadoMaterial_;
  int aplicacaoMaterial_ = 0;

  // Expense contract, return bulletins, cattle purchase orders and the remittance note of a line
  // (de_para_v3_vinculos.cpp).
  void btnContratoClick(TObject* Sender);
  void edtContratoExit(TObject* Sender);
  void edtContratoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void btnAdicionaBOClick(TObject* Sender);
  void btnExcluiBOClick(TObject* Sender);
  void btnAdicionaOcAnimaisClick(TObject* Sender);
  void btnExcluiOcAnimaisClick(TObject* Sender);
  void cxGridDBBandedTableView1NotaRemessaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
  void RxMemoryDataNotaRemessaValidate(data::Field& Sender);

 protected:
  // A purchase request of direct application for the material among the processes of the orders
  // listed in KORVA.CLAUSULA_IN key 97 (the caller fills it).
  bool RequisicaoAplicacaoDireta(const std::string& material) const;
  void construirCabecalho();
  void construirPaineisCategoria();
  void construirGrade();
  void construirRodape();
  void construirDados();
  // The lists, buttons and events of the category panels and of the "Nota Remessa" column.
  void construirVinculos();
  void LigaEventosGrade();
  // The texts of the warehouse lookups of a line whose material has no listed order.
  void construirConsultasOrdens();
  void LigaPesquisasGrade();
  void LigaValidacoesGrade();
  // The entry CFOPs the current row may take (lookup kind 1 and the CFOP check).
  std::string ListaCFOP();
  // Whether `sql` (one parameter CODIGO) finds a row for `codigo`; the fiscal registers do not
  // change during an import, so each answer is asked once per screen.
  bool RegistroExiste(const std::string& sql, const Variant& codigo);
  std::map<std::string, bool> registrosVerificados_;
  // A PIS/COFINS situation of entry as the CofinsPara check reads it, asked once per screen too.
  struct SituacaoPisCofins {
    bool existe = false;
    bool tributado = false;
    Variant aliquotaPis, aliquotaCofins;
  };
  const SituacaoPisCofins& SituacaoPisCofinsEntrada(const std::string& codigo);
  std::map<std::string, SituacaoPisCofins> situacoesPisCofins_;
  void LigaEventosDistribuicao();
  void ProdutoParaValidate(data::Field& campo);
  void FatorConversaoChange(data::Field& campo);
  void UnidadeMaterialValidate(data::Field& campo);
  // The cost-distribution box shows the shares of `material` when `mostra`; hidden otherwise.
  void MostraDistribuicao(const std::string& material, bool mostra);
  // The product whose distribution rows the box shows (set by MostraDistribuicao).
  std::string materialDistribuicao_;

  // Category exit, step 13: the reduction column and the category panels.
  void ConfiguraColunaReducao();
  void LimpaDadosCategoria();
  void ConfiguraPaineisCategoria();

  // Loading the document.
  void LeDocumentoNFe();
  void LeDocumentoCTe();
  void LocalizaEntidade();
  // The emitter's entity with its tax profile (by codigo_fornecedor when set, else by the
  // emitter's CNPJ); false when there is none.
  bool BuscaEntidade();
  // Weights, volume kind, plate and carrier state of an NF-e (the last volume's); zeros for a CT-e.
  void LeTransporte();
  void OfereceAdiantamentos();
  void TitulosNFe(double totalAdiantamento);
  void TitulosCTe(double totalAdiantamento);
  void DocumentosRelacionados();
  void AdicionaDocumentoRelacionado(const std::string& chave, const std::string& especie);
  // The titles of a CT-e rebuilt at the category exit; from the document's charge, the invoice
  // alone or, with `elementosSeguintes`, the invoice and every element after it.
  void GeraTitulosAutomaticos(bool elementosSeguintes);
  // Appends a title row of the supplier.
  void AdicionaTitulo(const Variant& valor, const std::string& numero, const Variant& vencimento, int aprovado,
                      int sequencial, const std::string& razaoSocial);
  double TotalAdiantamentos();
  int contadorTitulos_ = 1;

  // Mapping lookup (de_para_v3_mapeamento.cpp): its queries, the lines, the readers of the
  // document's tax groups and the entry-tax rules.
  void construirMapeamento();
  void linhaNFe(const ElementoXml& det);
  void linhaFreteCTe();
  void retornaIcmsNFe(const ElementoXml& icms);
  void retornaIcmsCTe(const ElementoXml& imp);
  void retornaIpi(const ElementoXml& ipi);
  void retornaCofins(const ElementoXml& cofins);
  void retornaPis(const ElementoXml& pis);
  void aplicaRegraIcms();
  void aplicaRegraIpi();
  void aplicaRegraPisCofins();
};

// The inbound-invoice browser's invoice data set reopened on the imported invoice `nota` of
// `empresa`, for the recomputations that read the invoice's totals from it; raises when the
// browser and its detail do not exist or the invoice is not listed.
data::Query& PoeListaNaNotaImportada(double nota, double empresa);

// The screen in use, filled by every caller with the screen it creates.
extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
// "NFe" or "CTe", set by CarregaDadosNotaFiscal.
extern std::string EspecieImportacao;
// True while an import screen is driven without being shown; cleared only by the creation of
// the next third-generation import screen.
extern bool ImportacaoSemTela;

}  // namespace korva::purchasing

#pragma once
// TF_Nota_Entrada_Novo ("Notas Entrada"): the browser of the inbound invoices. It owns the
// header data set Q_Nota_Entrada, whose current row the detail form edits, and three pages: the
// invoices of the chosen company, situations and entry period; the received electronic documents
// not yet turned into invoices; and the transport documents of the transport-management
// integration. It is not opened by an entry point of its own: the Multi CT-e driver and the XML
// mapping screens create it, run FormShow on it without showing it, and write invoices through
// its data set and its detail form. One instance exists at a time, in F_Nota_Entrada_Novo.
//
// The screen's parts: construction, creation, showing and destruction (f_nota_entrada_novo.cpp);
// the search bar and the searches of the three pages (nota_entrada_novo_pesquisa.cpp); the invoice
// list's data-set events, grid drawing and the actions that open the detail
// (nota_entrada_novo_lista.cpp); the received-documents page, its selection, drawing and ignored
// documents (nota_entrada_importacao_xml.cpp), the connection to the electronic-document service
// and the generation of invoices from the selected documents (nota_entrada_importacao_xml_gera.cpp),
// the recipient manifest and its history (nota_entrada_manifesto.cpp); the Multi CT-e page, its
// error log, import and positioning (nota_entrada_multicte*.cpp); the electronic-document manager
// and the XML export dialog (nota_entrada_novo_acoes.cpp).
#include <exception>
#include <string>

#include "frame/bases/entry_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/net/http_client.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "purchasing/xml_import/xml_document.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Dados_XML_Novo;
class TF_Notas_Destinadas_Mde;

// An invoice's identity for the search of the origin of a complement invoice.
struct TRetornoNFOrigem {
  double codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;  // supplier, or customer for return categories
  int devolucao = 0;       // the category's return flag
  double Nota_Entrada = 0;
  std::string Serie;
  double Nota_Complemento = 0;
  std::string Serie_Complemento;
};

// The fields of the search bar, by their index in ComboCampo.
enum CampoPesquisa { cpDocumento = 0, cpChaveAcesso = 1, cpCodigoEmitente = 2, cpCpfCnpjEmitente = 3, cpNomeEmitente = 4 };

// Widths of the search text: wide for texts, narrow beside the supplier's name.
inline constexpr int kLarguraPesquisa = 280;
inline constexpr int kLarguraPesquisaCodigo = 50;

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Novo, TF_EntryGrid2)

 public:
  explicit TF_Nota_Entrada_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Novo() override;

  // --- tool bar and menu ---
  TSpeedButton* BtneDoc;
  TMenuItem* ImportaXML1;

  // --- pages ---
  TPageControl* pgPrincipal;
  TTabSheet* tsNotasEntrada;
  TTabSheet* tsImportacaoXML;
  TTabSheet* tsMultiCte;

  // --- search bar ---
  TPanel* pnlPesquisa;
  TDBLookupComboBox* Combo_Empresa;
  TComboBox* ComboCampo;
  TComboBox* ComboOperador;
  TEdit* Word_Search;
  TLabel* lbEmitente;
  TSpeedButton* btnPesquisaEmitente;
  TSpeedButton* btnLocaliza;
  TLabel* lblSituacao;
  TCheckBox* CkbAbertas;
  TCheckBox* CkbAdvertencia;
  TCheckBox* CkbDivergentes;
  TCheckBox* CkbCanceladas;
  TCheckBox* CkbDenegadas;
  TCheckBox* ChkAgAnalise;
  TCheckBox* ChkAnalisado;
  TCheckBox* CkbFechadas;

  // --- "Notas de Entrada" ---
  TLabel* lblPeriodoEntrada;
  TDateEdit* DataInicialEd;
  TDateEdit* DataFinalEd;
  TGridView* view_NotasEntrada;
  TGridColumn* view_NotasEntradaULTIMO_EVENTO;
  TSpeedButton* btn_ExportaExcelNotaEntrada;

  // --- "Importação XML" ---
  TLabel* lblPeriodoEmissao;
  TDateEdit* cxDataInicial;
  TDateEdit* cxDataFinal;
  TCheckBox* cbExibiDocumentosImportacaoXmllgnorada;
  TSpeedButton* btnIgnorarImportacao;
  TSpeedButton* btnDesfazerIgnorarImportacao;
  TGridView* view_ImportacaoXml;
  TGridColumn* view_ImportacaoXmlCheck;
  TGridColumn* view_ImportacaoXmlMdeDescricao;
  TSpeedButton* b_importa_nota;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TSpeedButton* b_mde;
  TSpeedButton* cxButton1;   // "Fazer carga do XML manualmente" (disabled in the form)
  TSpeedButton* b_download;  // "Forçar download do XML no servidor" (disabled, does nothing)
  TSpeedButton* btnExportaExcel;
  TSpeedButton* cxButton2;   // "Exportar XML em pasta local"
  TLabel* lblLegenda;
  TLabel* lbLegendaPendente;
  TLabel* lbLegendaManifestado;
  TLabel* lbLegendaManifestadoConfirmado;
  TLabel* lbLegendaDesconhecimento;
  TLabel* lbLegendaXmlBaixado;
  TRichEdit* redtResultado;
  TProgressBar* ProgressBar1;
  TXMLDocument* XMLDocument1;

  // --- "Multi CTe" ---
  TLabel* lblPeriodoEmissaoMultiCTE;
  TDateEdit* cxDataInicialMultiCTE;
  TDateEdit* cxDataFinalMultiCTE;
  TGridView* view_MultiCTE;
  TSpeedButton* btnImportarMultiCTE;
  TSpeedButton* btnPosicinarInconcistencia;
  TPanel* pnlAguarde;  // "Aguarde, criando nota!"

  // --- data ---
  data::Query Q_Nota_Entrada;
  data::UpdateSql Upd_Nota_Entrada;
  data::DataSource DS_Nota_Entrada;
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_NotaEntradaParametro;
  data::Query Q_ConfigKorva;
  data::Query qryFluxoEntrada;
  data::Query Q_ParametrosVendas;
  data::StoredProc SP_DESCRICAO_SITUACAO_TELAS;
  // The received-documents and Multi CT-e lists: cached, their update objects never applied, so
  // the check marks live only here.
  data::Query Q_ImportaXML;
  data::UpdateSql UpImportaXML;
  data::DataSource DS_ImportaXML;
  data::Query Q_MultiCTE;
  data::UpdateSql UpMultiCTE;
  data::DataSource DS_MultiCTE;
  // The electronic-document service's settings of the company of the company box.
  data::Query Q_ParametrosEDoc;
  // The authority's answer to the last manifest event of a key.
  data::Query Q_ResultadoCiencia;
  // The Multi CT-e import's category, account and cost object.
  data::Query Q_ParametroMultiCte;

  // --- state read by the detail and the imports ---
  bool vAtivaCadNotaEntrada = true;
  std::string SQLOriginalNotaEntrada;
  std::string SQLOriginalImportaXML;
  std::string SQLOriginalMultiCTE;
  std::string vCalculoFaturamento;
  std::string vFluxoEntrada;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  bool v_AprovacaoTituloPagar = false;
  std::string v_numero_titulo;
  std::string ServerURL;
  std::string e_delimitador;
  // The client of the electronic-document service, carrying its login cookie; the XML import
  // screens ask it for a document's DANFE.
  net::HttpClient IdHTTP1;
  double id_categoria_MultiCTe = 0;
  // Writes the error text of a Multi CT-e document (the current row's type says which table)
  // under its integration protocol, outside any explicit transaction
  // (nota_entrada_multicte_log.cpp).
  void GravaLogErroMultiCTE(int FProtocoloIntegracao, const std::string& FMessage);
  // The application's exception handler while a Multi CT-e document is imported: the error
  // becomes the current row's error text.
  void NotificarErroMultiCTE(TObject* Sender, const std::exception& E);

  // --- "Importação XML" (nota_entrada_importacao_xml*.cpp, nota_entrada_manifesto.cpp) ---
  // One line of the result log in the colour and style given.
  void ExibeResultado(const std::string& texto, TColor cor, TFontStyles estilo = {});
  // Reads the service settings, logs each missing one and raises when any is missing; otherwise
  // sets ServerURL, e_delimitador and the client's headers and login.
  void ConfiguraConexaoEDoc();
  // The layout version of a document's text ("" when none is found).
  std::string VersaoXML(const StringList& xml, const std::string& especie);
  void b_importa_notaClick(TObject* Sender);
  void view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void btnIgnorarImportacaoClick(TObject* Sender);
  void btnDesfazerIgnorarImportacaoClick(TObject* Sender);
  void cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* Sender);
  void cxButton1Click(TObject* Sender);
  void btnExportaExcelClick(TObject* Sender);
  void view_ImportacaoXmlCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  // True when the record's "MDe" cell gets the manifest-history button.
  bool view_ImportacaoXmlMdeDescricaoGetProperties(int RecordIndex) const;
  void b_mdeClick(TObject* Sender);
  // The manifest-history button of the "MDe" columns of either grid.
  void cxEditRepository1ButtonItem1PropertiesButtonClick(TObject* Sender, int AButtonIndex);

  // --- "Multi CTe" (nota_entrada_multicte*.cpp) ---
  void btnImportarMultiCTEClick(TObject* Sender);
  void btnPosicinarInconcistenciaClick(TObject* Sender);
  void view_MultiCTEDblClick(TObject* Sender);

  // --- actions (nota_entrada_novo_acoes.cpp) ---
  void BtneDocClick(TObject* Sender);
  void cxButton2Click(TObject* Sender);
  // "&Imprime" on an inbound note the company issues itself: its NF-e written from the note (when
  // it has none, or while it is still in typing) and the NF-e run of kind "ES" for it.
  void B_PrintClick(TObject* Sender) override;

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;

  // --- search bar and pages ---
  void btnLocalizaClick(TObject* Sender);
  void ComboCampoCloseUp(TObject* Sender);
  void ComboOperadorCloseUp(TObject* Sender);
  void Combo_EmpresaCloseUp(TObject* Sender);
  void Word_SearchChange(TObject* Sender);
  void Word_SearchExit(TObject* Sender);
  void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void btnPesquisaEmitenteClick(TObject* Sender);
  void pgPrincipalChange(TObject* Sender);

  // --- the invoice list ---
  void Q_Nota_EntradaBeforeOpen(data::DataSet& DataSet);
  void Q_Nota_EntradaAfterOpen(data::DataSet& DataSet);
  void Q_Nota_EntradaAfterScroll(data::DataSet& DataSet);
  void Q_ImportaXMLBeforeOpen(data::DataSet& DataSet);
  void view_NotasEntradaCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  void view_NotasEntradaDblClick(TObject* Sender);
  // True when the record's "MDe" cell gets the ellipsis button of the manifest history (hint
  // "Histórico de Manifesto"): the invoice was imported or its last manifest event confirmed it.
  bool view_NotasEntradaULTIMO_EVENTOGetProperties(int RecordIndex) const;
  void btn_ExportaExcelNotaEntradaClick(TObject* Sender);

  // --- header rules (nota_entrada_cabecalho.cpp) ---
  // Defaults of a new invoice.
  void Q_Nota_EntradaAfterInsert(data::DataSet& DataSet);
  // The checks before every post of the header, in their order; a failed one aborts the post.
  void Q_Nota_EntradaBeforePost(data::DataSet& DataSet);
  // Category and company locked after the first post; a closed invoice marks its bulletin.
  void Q_Nota_EntradaAfterPost(data::DataSet& DataSet);
  // An invoice that delivered purchase orders cannot be deleted.
  void Q_Nota_EntradaBeforeDelete(data::DataSet& DataSet);
  // The invoice at the root of a chain of complement invoices (the given one when it complements
  // nothing that exists). A chain that comes back to an invoice already visited stops there.
  TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& nota);
  data::Query Q_BuscaNFOrigem;

  // --- opening the detail ---
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;

  // The detail form, created with the browser and freed with it.
  TF_Nota_Entrada_Detalhe_Novo* Detalhe() const { return detalhe_; }

  // The company of the current row of Q_Empresa, or the session's company when that is 0 or less.
  double EmpresaParametros() const;

 private:
  void construirPaginas();
  void construirPesquisa();
  void construirGrade();
  void construirConsultas();
  void construirImportacaoXML();
  void construirMultiCte();

  // Received documents.
  int QuantidadeSelecionadaAutorizada() const;
  int QuantidadeSelecionada() const;
  void ValidaEspecieSelecionada(const std::string& especie);
  void MarcarSelecao(int valor);
  void InverterSelecao();
  void MarcaIgnorarImportacao(const std::string& pergunta, int valor);
  void AbreParametrosEDoc(double empresa);
  void AbreMapeamentoV3(const StringList& xml, const std::string& especie);
  void ImportaXmlChave(double empresa, const std::string& chave, const std::string& especie);
  void EnviaManifesto(TF_Notas_Destinadas_Mde& dialogo, const std::string& especie);
  // Multi CT-e.
  void ImportaCTeMultiCTe(double empresa, const std::string& chave, const std::string& numero);
  // The code of the company chosen in the company box (0 for "<Todas>").
  double EmpresaSelecionada() const;

  // Caption and font colour of a situation box from the database's table of screen situations.
  void LegendaSituacao(TCheckBox* box, const std::string& codigo);
  void AbreParametroNotaEntrada(double codigoEmpresa);
  // Q_Empresa back on the session's company (the combo follows).
  void PosicionaEmpresaAtual();
  bool TodasEmpresas() const;
  // The search criterion for the active page (empty when nothing is typed), comparing with the
  // parameter :VALOR_PESQUISA, whose value (the text typed, the like forms' wildcards escaped, or
  // the number) comes back in `valor`; aborts on a non-numeric text for a numeric field.
  std::string CriterioPesquisa(int pagina, Variant& valor);
  void PesquisaNotasEntrada(bool pesquisaChave);
  void PesquisaPaginaEmpresa(data::Query& lista, TDateEdit* inicial, TDateEdit* final, bool pesquisaChave,
                             bool comEmpresa);
  void AplicaNotaSuprimento(int valor);
  // Steps of the header checks (nota_entrada_cabecalho.cpp).
  std::string DocumentoRemetente();
  void VerificaNotaSemelhante(data::DataSet& nota);
  void VerificaPartesAtivas(data::DataSet& nota);
  void VerificaChaveAcesso(data::DataSet& nota);
  void VerificaRecepcao(data::DataSet& nota);
  void VerificaPlanoContas(data::DataSet& nota);
  void VerificaDatasRecepcaoFisica(data::DataSet& nota, bool possuiRecepcaoFisica);
  // True while the detail is on screen (an import without screen goes on where it would stop).
  bool DetalheVisivel() const;
  // Font colour of the situation box of an invoice letter (black for an unknown one).
  TColor CorSituacao(const std::string& situacao) const;

  TF_Nota_Entrada_Detalhe_Novo* detalhe_ = nullptr;
  TF_Dados_XML_Novo* dadosXml_ = nullptr;
};

// The browser while it exists.
extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;

}  // namespace korva::purchasing

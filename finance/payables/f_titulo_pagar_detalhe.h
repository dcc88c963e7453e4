#pragma once
// TF_Titulo_Pagar_Detalhe ("Título Pagar Detalhe"): the record editor of one payable, the current
// row of the payables list's Q_TituloPagar. The list creates it once and opens it for a new
// payable (NovoRegistro), for editing (AlteraRegistro), for the restricted editing of a vistado
// or approved payable (plain modal show with AtivaOuDesativa False), or to delete
// (ExcluiRegistro); saving posts, applies and commits the list's cached update (TF_DetailGrid2).
//
// The editor's parts: the screen and its creation (f_titulo_pagar_detalhe.cpp); the header and
// "Documento" field rules, computed values and tool-bar actions (titulo_pagar_detalhe_campos.cpp);
// showing, the two editing modes and closing (titulo_pagar_detalhe_exibicao.cpp); the payment-
// history summary (titulo_pagar_detalhe_historico.cpp); the cost
// distribution (titulo_pagar_detalhe_custo.cpp); the payment-modality rows
// (titulo_pagar_detalhe_modalidade.cpp); origin, contract, enrolment, favoured party and the
// inbound-invoice, conversion and advance pages (titulo_pagar_detalhe_origem.cpp).
#include <initializer_list>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "frame/filters/db_combo_box.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/print/band_report.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;

// A list of controls switched together.
using Controles = std::initializer_list<TControl*>;

// Origin letters in the order of the items of RG_Origem ("Acadêmico" only with the academic module).
struct ItemOrigem {
  const char* caption;
  const char* valor;
};

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)

 public:
  explicit TF_Titulo_Pagar_Detalhe(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe() override;

  // --- header ---
  TPanel* Panel_Cabecalho;
  TDBText* DBText_Chave;
  TDBEdit* DBEdit13;  // CODIGO_EMPRESA_LOCAL
  TSpeedButton* B_Local;
  TDBText* DBText_Local;
  TDBEdit* DBEdit20;  // CODIGO_EMPRESA
  TSpeedButton* b_Empresa;
  TDBText* DBText_Empresa;
  TDBEdit* DBEdit15;  // CODIGO_ESPECIE
  TSpeedButton* B_Especie;
  TDBText* DBText_Especie;
  TDBEdit* DBEdit1;  // NUMERO_TITULO
  TDBEdit* DBEdit2;  // CODIGO_FORNECEDOR
  TSpeedButton* b_Fornecedor;
  TDBText* DBText_Fornecedor;
  TDBText* DBText_CNPJ;
  TLabel* Label_Contrato;
  TDBEdit* DBEdit18;  // ID_CONTRATO
  TSpeedButton* B_Contrato;
  TLabel* Label_Documento;
  TDBEdit* dbdtDocumento;  // DOCUMENTO
  TSpeedButton* b_Matricula;
  TDBRadioGroup* RG_Origem;
  TLabel* Label_CotacaoDia;
  TDBText* DBText_CotacaoDia;

  TPageControl* PageControl1;
  TTabSheet* TabDocumento;
  TTabSheet* TabDistribuicao;
  TTabSheet* TabFavorecido;
  TTabSheet* TabModalidade;
  TTabSheet* TabHistoricoPagamento;
  TTabSheet* TabOcorrencias;
  TTabSheet* TabAnexos;
  TTabSheet* TabSheet6;  // "Nota Entrada", or "Compensação" for an advance
  TTabSheet* TabHistoricoCancelamentoPagFor;
  TTabSheet* TabConversao;
  TTabSheet* TabTitulosAdiantamento;
  TTabSheet* TabHistoricoCancelamentoBaixa;

  // --- "Documento" ---
  TLabel* Label_Emissao;
  TDBEdit* DBDateEdit1;  // DATA_EMISSAO
  TDBEdit* DBDateEdit2;  // DATA_VENCIMENTO_ORIGINAL
  TDBEdit* DBDateEdit3;  // DATA_VENCIMENTO
  TDBEdit* DBEdit4;      // CODIGO_INDICE
  TSpeedButton* b_indice;
  TDBText* DBText_Indice;
  TPanel* pnlFechamentoCambio;
  TDBEdit* DBDateEdit_FechamentoCambio;  // DATA_FECHAMENTO_CAMBIO
  TDBEdit* DBEdit3;                      // VALOR_FECHAMENTO_CAMBIO
  TDBEdit* DBEdit7;                      // VALOR
  TDBEdit* dbMultaPerc;                  // JUROS_MULTA
  TDBEdit* DBEdit8;                      // MULTA
  TDBEdit* dbMoraPerc;                   // JUROS_MORA
  TDBEdit* DBEdit9;                      // MORA_DIARIA
  TDBEdit* DBEdit12;                     // VALOR_JUROS
  TDBEdit* dbEdtTaxaBoleto;              // TAXA_BOLETO
  TDBEdit* AdrockDBCalcEdit4;            // DESCONTO
  TDBComboBox* DBComboBox1;              // DESC_TIPO_DESCONTO: "%" or "$"
  TDBEdit* DBDateEdit4;                  // DATA_DESCONTO
  TDBText* DBText_Abatimento;
  TDBEdit* DBEdit16;  // DESCONTO_DIARIO
  TDBText* DBText_ValorAtualizado;
  TDBEdit* DBEdit10;  // CODIGO_BANCO
  TSpeedButton* b_Banco;
  TDBText* DBText_NomeBanco;
  TDBEdit* DBEdit11;  // NUMERO_TITULO_BANCO
  TDBEdit* DBEdit14;  // DESPESAS
  TPageControl* PageControl2;
  TTabSheet* TabObservacao;
  TTabSheet* TabObservacaoPagEletronico;
  TDBMemo* edmObservacao;
  TDBMemo* edmObservacaoPagEletronico;

  // --- "Distribuição Financeira" ---
  TDBText* DBText_ValorTitulo;
  TLabel* Label_Distribuido;
  TLabel* Label_ADistribuir;
  TDBGrid* DBGrid2;
  TSpeedButton* b_adiciona;
  TSpeedButton* b_modifica;
  TSpeedButton* b_exclui;
  TPopupMenu* PopupCusto;
  TMenuItem* Adiciona2;
  TMenuItem* Modifica2;
  TMenuItem* Exclui2;
  TPanel* pnlTabelaRateio;
  TEdit* edtTabelaRateio;
  TSpeedButton* btnTabelaRateio;
  TLabel* lblTabelaRateio;
  TSpeedButton* btnAplicaTabelaRateio;

  // --- "Favorecido" ---
  TDBEdit* edtFavorecido;  // CODIGO_FAVORECIDO
  TSpeedButton* btnFavorecido;
  TDBText* DBText_RazaoFavorecido;
  TLabel* Label_DocumentoFavorecido;
  TDBEdit* DBEdit_CgcFavorecido;
  TDBText* DBText_BancoFav;
  TDBText* DBText_AgenciaFav;
  TDBText* DBText_ContaFav;

  // --- "Modalidade Pagamento" ---
  TDBText* DBText_ValorCarteira;
  TDBGrid* DBGrid3;
  TSpeedButton* b_AdicionaModalidade;
  TSpeedButton* b_ModificaModalidade;
  TSpeedButton* b_ExcluiModalidade;

  // --- "Histórico Pagamento" ---
  TDBGrid* DBGrid_Baixa;
  TSpeedButton* B_ImprimeHistorico;
  TLabel* Label_EmAberto;
  // The summary of the history: national, quote and foreign-currency columns, one line each.
  TLabel* Label_MoedaNacional;
  TLabel* Label_Original;
  TLabel* Label_Atualizado;
  TLabel* Label_Liquidado;
  TLabel* Label_Liquidado1;
  TLabel* Label_Liquidado2;
  TLabel* Label_MoedaEstrangeira;
  TLabel* Label_CotacaoOriginal;
  TLabel* Label_CotacaoAtualizada;
  TLabel* Label_EstrangeiraOriginal;
  TLabel* Label_EstrangeiraAtualizado;
  TLabel* Label_EstrangeiraLiquidado;

  // --- "Nota Entrada" / "Compensação", "Conversão", "Títulos de Adiantamento" ---
  // The inbound invoices (footer: the sum paid); for an advance on top of its totals and payments.
  TGridView* DBGrid_NotaEntrada;
  TSpeedButton* b_Vencimentos;
  TSpeedButton* b_AnexosNota;
  // The advance totals of Q_Total ("Compensação" only).
  TPanel* Panel_Total;
  TLabel* Label_ValorTitulo;
  TLabel* Label_Compensado;
  TLabel* Label_Ressarcido;
  TLabel* Label_Saldo;
  TGroupBox* GroupBox_TipoBaixa;
  TGridView* DBGrid_TipoBaixa;
  TLabel* Label_Conversao;
  TLabel* Label_DataConversao;
  TLabel* Label_ValorConversao;
  TDBGrid* dbg_Origem;
  TDBGrid* dbg_Destino;
  TDBGrid* DBGrid_TitulosAdiantamento;
  TLabel* Label_TotalPago;
  // --- "Ocorrências" ---
  TDBGrid* DBGrid4;
  TSpeedButton* b_add_ocorrencia;
  TSpeedButton* b_del_ocorrencia;
  TPopupMenu* PopupOcorrencia;
  TMenuItem* AdicionaOcorrencia1;
  TMenuItem* ExcluiOcorrencia1;
  // --- "Anexos" ---
  TGridView* cxGridAnexosDBTV;
  TGridColumn* cxGridAnexosDBTVNOME_ARQUIVO;
  TSpeedButton* B_AdicionaAnexos;
  TSpeedButton* B_ModificaAnexos;
  TSpeedButton* B_ExcluiAnexos;
  TPopupMenu* PopupAnexos;
  TMenuItem* AdicionaAnexo1;
  TMenuItem* ModificaAnexo1;
  TMenuItem* ExcluiAnexo1;
  // --- "Histórico Cancelamento PagFor" and "Hist. Cancelamento Baixa" ---
  TDBGrid* DBGrid_HistoricoCancelamentoPagFor;
  TDBGrid* DBGrid_HistoricoCancelamento;

  // Generates instalments of the payable; the list enables it for a new payable only.
  TSpeedButton* b_parcela;
  TMenuItem* Parcela1;

  // --- data sets ---
  data::Query Q_Baixa;
  data::DataSource DS_Baixa;
  data::Query Q_Cotacao;
  data::Query Q_ValorAtualizado;
  data::Query Q_Custo_Titulo_Pagar;
  data::UpdateSql Upd_Custo_Titulo_Pagar;
  data::DataSource DS_Custo_Titulo_Pagar;
  data::Query Q_Total_Custo;
  data::Query Q_Titulo_Modalidade;
  data::UpdateSql Upd_Titulo_Modalidade;
  data::DataSource DS_Titulo_Modalidade;
  data::Query Q_Total_Modalidade;
  data::Query Q_NotaEntrada;
  data::DataSource DS_NotaEntrada;
  data::Query Q_HistoricoCancelamentoPagFor;
  data::DataSource DS_HistoricoCancelamentoPagFor;
  data::Query Q_HistoricoCancelamento;
  data::DataSource DS_HistoricoCancelamento;
  data::Query Q_Total;
  data::Query Q_TipoBaixa;
  data::DataSource DS_TipoBaixa;
  data::Query Q_ConversaoOrigem;
  data::DataSource DS_ConversaoOrigem;
  data::Query Q_ConversaoDestino;
  data::DataSource DS_ConversaoDestino;
  data::Query Q_TitulosAdiantamento;
  data::DataSource DS_TitulosAdiantamento;
  data::Query Q_Resumo;
  data::Query Q_HistoricoOcorrencia;
  data::UpdateSql Upd_HistoricoOcorrencia;
  data::DataSource DS_HistoricoOcorrencia;
  data::Query Q_TituloPagarAnexos;
  data::UpdateSql UPD_TituloPagarAnexos;
  data::DataSource DS_TituloPagarAnexos;
  data::Query Q_Aux;

  // --- public fields ---
  int oldOrigem = -1;
  std::string sql_baixa;
  int gerou_parcela = 0;
  bool v_nota_entrada_fechado = false;
  bool altera_distribuicao = false;
  int plano_contas_unificado = 0;
  bool nao_gravou = false;
  // The show set the manual origin on a stored payable that had none (not the clerk's change).
  bool origemPadrao_ = false;
  // True: full editing; False: the restricted editing of a vistado or approved payable.
  bool AtivaOuDesativa = true;
  bool AdiantamentoFornecedorDetalhe = false;

  // The owned cost-line form, instalment generator, occurrence and attachment editors (created in
  // FormCreate).
  TF_Titulo_Pagar_Detalhe_Custo* Custo() const { return custo_; }
  // The payment modality form, created with the detail.
  TF_Titulo_Pagar_Detalhe_Modalidade* Modalidade() const { return modalidade_; }
  TF_Titulo_Pagar_Detalhe_Ocorrencia* Ocorrencia() const { return ocorrencia_; }
  TF_Titulo_Pagar_Detalhe_Anexos* Anexos() const { return anexos_; }
  TF_GerarParcelasContasPagar* GerarParcelas() const { return parcelas_; }

  // The data source of the list's payables query, to which the header is bound.
  void LigaTitulo(data::DataSource* DS_TituloPagar);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender);
  // The editing mode of AtivaOuDesativa (full or restricted).
  void AtivaDesativaControle();

  // --- header and "Documento" rules ---
  void DBEdit20Exit(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void LocalCobrancaUsuario();
  void DBEdit15Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit10Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void AjustaFechamentoCambio();
  void DBEdit1Exit(TObject* Sender);
  void DBDateEdit2Exit(TObject* Sender);
  void DBDateEdit3Exit(TObject* Sender);
  void DBDateEdit4Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void dbMultaPercExit(TObject* Sender);
  void dbMoraPercExit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void AdrockDBCalcEdit4Exit(TObject* Sender);
  void DBComboBox1Exit(TObject* Sender);
  void dbEdtTaxaBoletoExit(TObject* Sender);
  void Calcula_Valor_Liquido();
  // The net value of the row at the workstation's date (0 for a settled payable).
  double ValorLiquidoCalculado();
  void RG_OrigemChange(TObject* Sender);
  void RG_OrigemClick(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void ExibePaineisMoeda(bool estrangeira);
  // The currency lines and amounts of the payment-history summary.
  void MostraResumoPagamentos();
  void Q_BaixaAfterOpen(data::DataSet& DataSet);
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_parcelaClick(TObject* Sender);
  // Posts and applies the data set without a transaction of its own and puts it back in edit.
  void Gravar(data::Query& dataset);

  // --- cost distribution ---
  bool PermiteAlterarDistribuicao(int operacao);
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void GeraCustoTituloPagar();
  // After the list saved the payable by itself (no editor shown): the inbound invoice's lines
  // generated for a payable that has none or whose value changed in that save.
  void GeraCustoTituloGravado(bool valorAlterado);
  // After the list posted a payable already stored (whoever posts it): an inbound-invoice
  // payable without lines, or whose value the post changed, takes its invoice's lines again.
  void GeraCustoTituloPostado();
  void Verifica_Rateio();
  void ReabreCustos();
  void ReabreTotalCusto();
  // A_DISTRIBUIR when the payable has lines, its VALOR otherwise.
  double ADistribuir();
  void Q_Custo_Titulo_PagarAfterInsert(data::DataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforePost(data::DataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterPost(data::DataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforeDelete(data::DataSet& DataSet);
  void btnTabelaRateioClick(TObject* Sender);
  void edtTabelaRateioExit(TObject* Sender);
  void btnAplicaTabelaRateioClick(TObject* Sender);

  // --- occurrences ---
  void b_add_ocorrenciaClick(TObject* Sender);
  void b_del_ocorrenciaClick(TObject* Sender);
  void Q_HistoricoOcorrenciaAfterInsert(data::DataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforePost(data::DataSet& DataSet);
  void Q_HistoricoOcorrenciaAfterPost(data::DataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforeDelete(data::DataSet& DataSet);
  // The observation of the occurrence, for a click in the "Descrição" column.
  void DBGrid4CellClick(TColumn* Column);
  void AbreHistoricoOcorrencia();
  // Takes the payable as the database holds it after an occurrence (its unchanged, saved state)
  // without writing it back; reopens the cost lines and locks the key fields.
  void RecarregaTitulo();

  // --- attachments ---
  void tabAnexosShow(TObject* Sender);
  void B_AdicionaAnexosClick(TObject* Sender);
  void B_ModificaAnexosClick(TObject* Sender);
  void B_ExcluiAnexosClick(TObject* Sender);
  // The link of the "Arquivo" column: the stored file written to the temporary folder and opened.
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
  void B_AnexosNotaEntradaClick(TObject* Sender);
  void Q_TituloPagarAnexosAfterOpen(data::DataSet& DataSet);
  void Q_TituloPagarAnexosAfterInsert(data::DataSet& DataSet);
  void Q_TituloPagarAnexosBeforePost(data::DataSet& DataSet);
  void AbreAnexos();

  // --- inbound-invoice due dates ---
  void SpeedButton6Click(TObject* Sender);

  // --- payment history print ---
  void b_imprimirClick(TObject* Sender);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void Q_ResumoAfterOpen(data::DataSet& DataSet);
  // The company logo into the report's image (a logo that cannot be loaded is left out).
  void RB_RelatorioBeforePrint();
  // "Histórico Pagamento" (A4): the history rows, the payable's header and the summary.
  print::Report RB_Relatorio;

  // --- payment-modality rows ---
  void b_AdicionaModalidadeClick(TObject* Sender);
  void b_ModificaModalidadeClick(TObject* Sender);
  void b_ExcluiModalidadeClick(TObject* Sender);
  void Q_Titulo_ModalidadeAfterOpen(data::DataSet& DataSet);
  void Q_Titulo_ModalidadeAfterInsert(data::DataSet& DataSet);
  void Q_Titulo_ModalidadeBeforePost(data::DataSet& DataSet);
  // Gross payments of the history made without a modality row (reversals subtracted).
  double ValorBaixadoSemModalidade();

  // --- origin, contract, enrolment, favoured party ---
  void RG_OrigemEnter(TObject* Sender);
  void RG_OrigemExit(TObject* Sender);
  // While the list is showing and the payable's origin is "D" or "P", only "Outras Despesas"
  // (and "Folha Pagamento" as it is) stays selectable in the origin group.
  void desabilita_origem_avulso();
  void habilita_origem_previsao();
  void B_ContratoClick(TObject* Sender);
  void DBEdit18Exit(TObject* Sender);
  void b_MatriculaClick(TObject* Sender);
  void btnFavorecidoClick(TObject* Sender);
  void edtFavorecidoExit(TObject* Sender);
  void Q_CotacaoBeforeOpen(data::DataSet& DataSet);
  void ReabreNotaEntrada();
  void Q_NotaEntradaBeforeOpen(data::DataSet& DataSet);
  void Q_NotaEntradaAfterOpen(data::DataSet& DataSet);
  void Q_NotaEntradaAfterScroll(data::DataSet& DataSet);
  // The advance totals of an advance payable: Q_Total opened and shown in the totals panel.
  void AbreTotal();
  void Q_TotalAfterOpen(data::DataSet& DataSet);
  void Q_TipoBaixaAfterOpen(data::DataSet& DataSet);
  // The payable's cancelled settlements.
  void AbreHistoricoCancelamento();
  // The conversion of the payable (as source or destination) and the advances that paid it.
  void AbreConversao();
  void AbreTitulosAdiantamento();
  void Q_ConversaoDestinoAfterScroll(data::DataSet& DataSet);

  // Index of the origin item with this letter; -1 when the group has none.
  int IndiceOrigem(const std::string& valor) const;
  // The payables list that owns this editor (nullptr while none exists).
  TF_Titulo_Pagar* Lista() const;
  // The row's state is edit or insert.
  bool Editando() const;
  // True when the list drives the editor for a goods return.
  bool ModoDevolucao() const;

 private:
  void construirCabecalho();
  void construirDocumento();
  void construirDistribuicao();
  void construirFavorecido();
  void construirModalidade();
  void construirHistorico();
  void construirOutrasAbas();
  void construirConsultas();
  void construirOcorrencias();
  void construirAnexos();
  void construirRelatorioHistorico();
  // Saves the payable before an occurrence or attachment is recorded: Gravar in goods-return
  // mode, the editor's save otherwise; then the payable is back in edit.
  void SalvaTituloAntesDoRegistro();
  void LigaPesquisas();
  TDBEdit* Campo(const std::string& name, TWinControl* parent, const std::string& field);
  TDBText* Texto(const std::string& name, TWinControl* parent, const std::string& field);
  // A caption of the form's own, standing before what it names.
  TLabel* NovoRotulo(const std::string& name, TWinControl* parent, const std::string& caption);
  // A search button beside `edit`; F3 in the edit clicks it.
  TSpeedButton* Pesquisa(const std::string& name, TWinControl* parent, TDBEdit* edit);
  // Enabled and colour of an edit (window colour when enabled, button face otherwise).
  void Habilita(TControl* control, bool enabled);
  void RegraEmpresa();
  void TravaNotaEntradaFechada();
  // The closing check of the payable's minimum term (parameters of its location and empenhos).
  void VerificaPrazoMinimo(TCloseAction& Action);
  // Cost lines come from the inbound invoice only for payables emitted on or after the day the
  // configuration names (Data_Sistema_Custo_NE).
  bool CustoDaDataDoSistema(data::DataSet& t);
  // The package rewrites the payable's lines from its inbound invoice; the page is reopened.
  void RegeneraCustoNotaEntrada();
  void ReabreCotacao();
  void ExibeCotacaoDia();

  TF_Titulo_Pagar_Detalhe_Custo* custo_ = nullptr;
  TF_Titulo_Pagar_Detalhe_Modalidade* modalidade_ = nullptr;
  TF_Titulo_Pagar_Detalhe_Ocorrencia* ocorrencia_ = nullptr;
  TF_Titulo_Pagar_Detalhe_Anexos* anexos_ = nullptr;
  TF_GerarParcelasContasPagar* parcelas_ = nullptr;
  data::DataSource* titulo_ = nullptr;
};

// A title number with symbols turned into dots and accented vowels into plain ones.
std::string NumeroTituloNormalizado(const std::string& texto);

// The payable editor while the payables list exists.
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

}  // namespace korva::finance

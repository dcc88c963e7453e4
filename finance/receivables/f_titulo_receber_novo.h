#pragma once
// TF_Titulo_Receber_Novo ("Títulos a Receber"): the browse list of the receivables the user may
// see, filtered by company, by state (open, paid, overdue) and by one search field, coloured by
// state, with the "Gerar" ticks of the boleto batch. Its query Q_Titulo_Receber is the receivable
// record: the receivable detail edits its current row, and the screens of other modules create
// the list without showing it to add, show or edit one receivable through the detail
// (AbreTitulos, then Insert, "&Novo" or "&Altera").
//
// The screen's parts: construction, showing and closing, the ticks and the grid colours
// (f_titulo_receber_novo.cpp); the search, its blocks and the sort (titulo_receber_pesquisa.cpp);
// the record's new-row defaults, post checks and after-post links (titulo_receber_registro.cpp).
#include <map>
#include <set>
#include <string>

#include "frame/bases/entry_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/print/band_report.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo_Detalhe;
class TF_Titulo_Receber_Inconsistencias;

// IN-list key of the receivables the detail's instalment generator creates.
inline constexpr int kClausulaParcelas = 33;

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Titulo_Receber_Novo, TF_EntryGrid2)

 public:
  explicit TF_Titulo_Receber_Novo(TComponent* owner);
  ~TF_Titulo_Receber_Novo() override;

  // --- filter panel ---
  TPanel* PanelFiltro;
  TLabel* LabelEmpresa;
  TDBLookupComboBox* DBLookupComboBox1;  // "Em&presa"
  TGroupBox* GroupBoxPesquisa;
  TComboBox* ComboCampo;                 // the search field
  TComboBox* ComboOperador;              // the comparison
  TLabel* LabelConteudo;
  TEdit* Word_Search;                    // "Con&teúdo"
  TRadioButton* RB_Maiusculas;
  TRadioButton* RB_Minusculas;
  TRadioButton* RB_Identico;
  TButton* B_Pesquisa;
  TCheckBox* CB_Abertos;
  TCheckBox* CB_Liquidados;
  TCheckBox* CB_Vencidos;

  // --- grid and selection buttons ---
  TGridView* view_TituloReceber;
  TGridColumn* colEmpenho;  // "Empenho" or "Conta Contábil"
  // "Gerado": a receivable whose boleto the batch could not produce shows a button that lists why.
  TGridColumn* colGerado;
  TGridColumn* colGerar;    // the "Gerar" tick
  TPanel* PanelSelecao;
  TSpeedButton* B_SelecionarTodos;
  TSpeedButton* B_DesmarcarTodos;
  TSpeedButton* B_InverterSelecao;
  TSpeedButton* B_Boleto;    // "&Boleto": boletos of the ticked receivables
  TSpeedButton* B_Exportar;  // "E&xportar": the listed receivables as a CSV file
  TMenuItem* Exportar1;      // "Exportar"
  TSaveDialog* SaveDialog1;
  // Ticked receivables without a boleto in the running batch.
  int BoletosNovos = 0;
  // What the boleto form was answered for the batch: "V" preview or "I" print of the boletos
  // after the first, the base date, justification and value option.
  std::string ImprimeVisualiza;
  double ImpressaoBoletoDataBase = 0;
  std::string ImpressaoBoletoJustificativa;
  int ImpressaoBoletoValorDocumento = 0;
  // The receivables the running batch recorded an inconsistency for: their boletos were not made.
  std::set<double> TitulosSemBoleto;

  // --- data ---
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_Titulo_Receber;
  data::UpdateSql U_Titulo_Receber;
  data::DataSource DS_Titulo_Receber;
  // One receivable of a company the user may use, as the manual-receivable report shows it
  // (parameters CHAVE and HOJE).
  data::Query Q_RelatorioTituloReceber;
  // "Título a Receber Manual" over Q_RelatorioTituloReceber.
  print::Report ppReport_Ocorrencia;
  // "Listagem de Títulos a Receber": the receivables listed, printed by "&Imprime".
  print::Report ppRelatorio;

  // --- public fields read and set by the detail and by the screens that drive the list ---
  std::string sql_anterior;
  bool vSelecao = false;
  std::string OrdenacaoCxGrid;
  // 1: the manual invoice drives the list; 0: the hand-built outbound note does.
  bool avulsa = false;
  double vSeqNotaSaida = 0;
  bool consulta = false;
  bool ConsultaParametrosCobranca = false;
  bool AdiantamentoFornecedorDetalhe = false;
  double id_adiantamento_fornecedor = 0;
  int plano_contas_unificado = 0;

  // The detail, created with the list and freed with it.
  TF_Titulo_Receber_Novo_Detalhe* Detalhe() const { return detalhe_; }
  // The inconsistencies form, created with the list and freed with it.
  TF_Titulo_Receber_Inconsistencias* Inconsistencias() const { return inconsistencias_; }

  // Opens the query on the receivables of a company (0: all) in the given states, or, with a
  // key other than 0, on that one receivable (-1 lists nothing, so that a row can be inserted
  // into an empty list). The search controls are not read. Q_Empresa is opened when it is not.
  void AbreTitulos(double empresa, double chave, bool abertos, bool liquidados, bool vencidos);

  // The manual-receivable report of receivable `Chave` as of `Data`, kept as a PDF in the
  // receivable's attachment (GeraArquivo = 1); nothing when the report query finds no row.
  void GeraRelatorio(int GeraArquivo, TDateTime Data, double Chave);
  // Records why the boleto of receivable `Chave` could not be produced (no commit of its own);
  // the message's line breaks are stored as CR LF, whatever joined its sentences.
  void InsereInconsistencia(const std::string& Mensagem, double Chave);
  void B_BoletoClick(TObject* Sender);
  void B_ExportarClick(TObject* Sender);

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // --- search ---
  void B_PesquisaClick(TObject* Sender);
  void DBLookupComboBox1Click(TObject* Sender);
  void CheckBoxEstadoClick(TObject* Sender);
  void ComboCampoChange(TObject* Sender);
  void view_TituloReceberSortingChanged(TGridView* Sender);

  // --- record (the receivable row) ---
  void Q_Titulo_ReceberBeforeOpen(data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterOpen(data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterInsert(data::DataSet& DataSet);
  void Q_Titulo_ReceberBeforePost(data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterPost(data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterEdit(data::DataSet& DataSet);
  // True while the data set inserts a row of origin "D…" and a number of days is configured
  // for the emission date of hand-typed receivables.
  bool habilitarDataEmissao(data::DataSet& dataset);

  // --- actions ---
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  // Previews the listing of the receivables shown, in the grid's order.
  void B_PrintClick(TObject* Sender) override;
  void view_TituloReceberDblClick(TObject* Sender);
  void view_TituloReceberCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  void B_SelecionarTodosClick(TObject* Sender);
  void B_DesmarcarTodosClick(TObject* Sender);
  void B_InverterSelecaoClick(TObject* Sender);

 private:
  void construirFiltro();
  void construirGrade();
  void construirConsultas();
  void construirUpdates();
  void construirRelatorio();
  void construirListagem();
  void construirLote();

  // The statement's blocks and parameters for the current selection (before each open).
  void PreparaBlocos(data::Query& query);
  // The search text as the search field's parameter takes it (case buttons, operator's wildcards).
  std::string ValorDigitado() const;
  void AplicaOrdenacao(data::Query& query);
  // Sets every row's tick through `valor` (the current tick in, the new one out), posting each.
  void MarcaTodos(int (*valor)(int atual));

  // The post rules, in order.
  void ValidaDataEmissao(data::DataSet& dataSet);
  double DiasEmissaoTituloAvulso();
  static double TruncaCasasDecimais(int casas, double valor);
  void VerificaEmpenho(data::DataSet& dataSet);
  void VerificaLimiteAdiantamento(data::DataSet& dataSet);
  void VerificaEntidadesAtivas(data::DataSet& dataSet);
  void VinculaNota(double titulo, const Variant& pedido, const Variant& nota);
  void ProrrogaVencimento(data::DataSet& dataSet);
  // Writes a cached row through U_Titulo_Receber, then the note link its post left waiting.
  void Q_Titulo_ReceberUpdateRecord(data::DataSet& dataSet, data::UpdateKind updateKind,
                                    data::UpdateAction& updateAction);

  // The selection the next open uses.
  struct Selecao {
    double empresa = 0;
    double chave = 0;
    bool abertos = true;
    bool liquidados = false;
    bool vencidos = false;
    // The search field and text take part (the search button), or not (AbreTitulos).
    bool pesquisa = false;
  };
  Selecao selecao_;
  TF_Titulo_Receber_Novo_Detalhe* detalhe_ = nullptr;
  TF_Titulo_Receber_Inconsistencias* inconsistencias_ = nullptr;
  // The note link of each posted receivable (by key), run when its row is written.
  struct VinculoNota {
    Variant pedido;
    Variant nota;
  };
  std::map<double, VinculoNota> vinculosPendentes_;
};

// The list while it exists (one at a time).
extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

}  // namespace korva::finance

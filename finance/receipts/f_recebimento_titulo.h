#pragma once
// TF_Recebimento_Titulo ("Liquidação de Títulos"): the screen on which receivables are settled.
// It lists the open receivables of a local company at a base date, with the fine, interest and
// updated value the database computes for that date, narrowed by key, title number, bank number,
// client, agent or due-date period; the page "Títulos Pendentes" writes the chosen titles off
// ("&Baixar") by the kind of the chosen write-off type, and the page "Títulos Liquidados" lists
// what was settled.
//
// The screen's parts: construction, filter panel and open-title list (f_recebimento_titulo.cpp);
// the write-off type and the write-off itself (recebimento_titulo_baixa.cpp); the settled list with
// its account change, cancellation and promissory-note print (recebimento_titulo_liquidados.cpp).
#include <string>

#include "frame/forms/global_form.h"
#include "platform/base/datetime.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

// Criteria of the open-title list (ComboBox1's item indexes).
enum CriterioRecebimento { kCriterioChave = 0, kCriterioNumero, kCriterioCliente, kCriterioPeriodo,
                           kCriterioCodigoBarras, kCriterioRepresentante };

// IN-list key of the titles selected for a write-off.
inline constexpr int kClausulaBaixa = 1;

class TF_Recebimento_Titulo_Cheque;

class TF_Recebimento_Titulo : public TF_Single_Form {
  KORVA_COMPONENT(TF_Recebimento_Titulo, TF_Single_Form)

 public:
  explicit TF_Recebimento_Titulo(TComponent* owner);
  ~TF_Recebimento_Titulo() override;

  // --- tool bar ---
  TSpeedButton* b_detalhes;  // "&Detalhes"

  // --- filter panel ---
  TPanel* PanelFiltro;
  TPopupMenu* PopupFiltro;
  TMenuItem* ExecutaConsulta1;  // F9
  TDBLookupComboBox* DBLookupComboBox1;  // "&Local"
  TDBLookupComboBox* DBLookupComboBox3;  // "&Empresa"
  TDateEdit* DataBase;                   // "Da&ta Base"
  TComboBox* ComboBox1;                  // "&Critério"
  // The value of each criterion, on a panel of its own under a label that names the criterion:
  // the panel of the criterion chosen stands where the others would.
  TPanel* pnlCriterioChave;
  TPanel* pnlCriterioNumero;             // Número Título or Código Barras
  TPanel* pnlCriterioPeriodo;
  TPanel* pnlCriterioPessoa;             // Cliente or Representante
  TLabel* LabelCriterioNumero;
  TLabel* LabelCriterioPessoa;
  TEdit* Edit1;                          // receivable key
  TPopupMenu* PopupEdit1;
  TMenuItem* InsereTitulos1;             // Insert in Edit1
  TEdit* Edit4;                          // title number or bank number
  TPopupMenu* PopupEdit4;
  TMenuItem* InsereTtulos1;              // Insert in Edit4
  TDateEdit* DateEdit1;
  TDateEdit* DateEdit2;
  TSpeedButton* b_executa;
  TEdit* Edit2;                          // client or agent code
  TSpeedButton* b_cliente;
  TLabel* Label2;                        // client or agent name
  TLabel* Label6;                        // "Mês &Vencimento"
  TEdit* Edit_Mes;

  // --- pages ---
  TPageControl* PageControl1;
  TTabSheet* TabPendentes;   // "Títulos Pendentes"
  TTabSheet* TabLiquidados;  // "Títulos Liquidados"

  // --- page "Títulos Pendentes" ---
  TEdit* Edit3;             // "T&ipo Baixa"
  TSpeedButton* b_tipobaixa;
  TLabel* Label4;           // the type's description
  TButton* b_baixar;        // "&Baixar"
  TDBGrid* DBGrid3;         // open titles

  // --- page "Títulos Liquidados" (settled receipts) ---
  TDateEdit* AdrockDateTimeEdit1;
  TDateEdit* AdrockDateTimeEdit2;
  TDBLookupComboBox* DBLookupComboBox2;  // "Tipo Baixa"
  TSpeedButton* SpeedButton1;            // runs the settled list
  TPopupMenu* PopupLiquidados;
  TMenuItem* MenuItem1;                  // "&Sair" (Esc)
  TMenuItem* MenuItem2;                  // "Executa Consulta" (F9)
  TGroupBox* GroupBox1;                  // "Movimento"
  TDBGrid* DBGrid1;                      // settled lines
  TButton* b_cancelar;                   // "C&ancelar": cancels the whole settlement
  TButton* B_Imprime;                    // "Im&prime": the promissory notes of a conversion
  TDBText* DBText_Valor_Total;           // "Valor Total"
  TDBText* DBText_Quantidade;            // "Quantidade"
  TGroupBox* GroupBox2;                  // "Detalhes do Movimento"
  TDBGrid* DBGrid2;                      // titles of the current line
  TButton* SpeedButton2;                 // "Ca&ncelar": removes one title from a bank movement
  TButton* b_modifica;                   // "&Modifica": the accounts of a settled receipt

  // --- data ---
  data::Query Q_Local;
  data::DataSource DS_Local;
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_Titulo_Aberto;
  data::DataSource DS_Titulo_Aberto;
  data::Query Q_Recebimento_Titulo;  // the work rows (WORK_RECEBIMENTO)
  data::UpdateSql U_Recebimento_Titulo;
  data::DataSource DS_Recebimento_Titulo;
  data::Query Q_Movimento;  // the bank movement of a deposit (korva_fin.movimento_bancario)
  data::UpdateSql U_Movimento;
  data::Query Q_Cheque_Pre;  // the post-dated cheques of the running write-off
  data::UpdateSql U_Cheque_Pre;
  data::DataSource DS_Cheque_Pre;
  data::Query Q_Tipo_Baixa;
  data::DataSource DS_Tipo_Baixa;
  data::Query Q_Baixa;  // settled lines of the period
  data::DataSource DS_Baixa;
  data::Query Q_Recebimento_Fatura;         // detail of an invoice-receipt line
  data::Query Q_Recebimento;                // detail of a bank-movement line
  data::Query Q_Recebimento_Titulo_Cheque;  // detail of a cheque line
  data::Query Q_Recebimento_Conversao;      // detail of a conversion line
  data::DataSource DS_Detalhe;              // the detail query of the current line's kind
  bool tipo_baixa_aberto_ = false;

  // --- fields ---
  std::string sql_anterior;         // base SQL of the work rows
  std::string sql_anterior_titulo;  // base SQL of the open-title list
  std::string sql_anterior_cheque;  // base SQL of the cheques
  double v_total_cheques_inserido = 0;  // cheques the list held before the latest insert
  TF_Recebimento_Titulo_Cheque* cheque_ = nullptr;  // the cheque dialog while it runs
  std::string clausula_in_titulo;   // keys added by key, number or barcode
  TDateTime v_data_base = 0;
  std::string v_tipo_baixa;         // kind letter of the validated write-off type
  int permite_cancelar = 0;         // korva_rh.funcionario.cancelar_liquidacao of the user
  bool devolucao = false;           // opened by the goods-return wizard
  bool devolucao_integral = false;  // full return: single-title amounts are zero

  // --- screen ---
  void FormShow(TObject* Sender) override;
  void ComboBox1Change(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void Edit4Exit(TObject* Sender);
  void InsereTitulos1Click(TObject* Sender);
  void InsereTtulos1Click(TObject* Sender);
  void b_executaClick(TObject* Sender);
  void ExecutaConsulta1Click(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void b_clienteClick(TObject* Sender);
  void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit_MesExit(TObject* Sender);
  void DataBaseEnter(TObject* Sender);
  void DataBaseExit(TObject* Sender);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void Q_Titulo_AbertoAfterOpen(data::DataSet& DataSet);
  void b_detalhesClick(TObject* Sender);
  void DBGrid3DblClick(TObject* Sender);
  void DBGrid3TitleClick(TColumn* Column);
  // Refreshes the open-title list (after a write-off or a cancellation).
  void Reativa_Sql();

  // --- write-off (recebimento_titulo_baixa.cpp) ---
  void b_tipobaixaClick(TObject* Sender);
  void Edit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit3Exit(TObject* Sender);
  void b_baixarClick(TObject* Sender);
  void Q_Recebimento_TituloBeforePost(data::DataSet& DataSet);
  // A single-title write-off (cash, payroll deduction, cancellation): the work row is confirmed in
  // the adjustment dialog and becomes one invoice receipt; nothing is written when it is left.
  void ConfirmaTituloUnico();
  // A write-off by bank deposit of the work rows: the deposit dialog, prepared with the base date,
  // the rows' total, their document and the company's receipt history and index.
  void RecebePorBanco(double total);
  void Q_MovimentoAfterInsert(data::DataSet& DataSet);
  // A write-off by post-dated cheques: the cheques list starts empty for the base date and the
  // cheque dialog runs.
  void RecebePorCheque();
  void Q_Cheque_PreBeforeInsert(data::DataSet& DataSet);
  void Q_Cheque_PreAfterInsert(data::DataSet& DataSet);
  void Q_Cheque_PreBeforePost(data::DataSet& DataSet);
  // The company of the parameters and account checks: the current open title's local company in
  // return mode, the Local field's otherwise.
  double EmpresaBaixa() const;

  // --- settled page (recebimento_titulo_liquidados.cpp) ---
  // The kind of a settled line, from its three keys.
  enum class TipoLinha { Nenhuma, Fatura, Movimento, Cheque, Conversao };
  TipoLinha TipoLinhaAtual() const;
  void SpeedButton1Click(TObject* Sender);
  void MenuItem1Click(TObject* Sender);
  void MenuItem2Click(TObject* Sender);
  void Q_BaixaAfterOpen(data::DataSet& DataSet);
  void Q_BaixaAfterScroll(data::DataSet& DataSet);
  void b_modificaClick(TObject* Sender);
  void DBGrid2DblClick(TObject* Sender);
  void b_cancelarClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void DBGrid1TitleClick(TColumn* Column);
  void DBGrid2TitleClick(TColumn* Column);

 private:
  void BuildFiltro();
  void BuildPendentes();
  void BuildLiquidados();
  void BuildDadosLiquidados();
  // The work rows' column list over `tabela` under the alias WORK_RECEBIMENTO (the work table, or a
  // settled table for an account change); `completa` adds CODIGO_INDICE and ID_ESPECIE_COBRANCA.
  // Ends with the joins, ready for more conditions.
  static std::string SqlLinhasRecebimento(const std::string& tabela, bool completa);
  void MostraDetalhe(data::Query* detalhe);
  void BuildDados();
  // The work rows' statements on WORK_RECEBIMENTO.
  void PreparaAtualizacaoTrabalho();
  double LocalDaLista() const;
  // The Empresa filter and the local company as a condition on korva_fin.titulo_receber.
  std::string CondicaoEmpresaLocal() const;
  void AbreListaComClausula();
  // Shows the panel of the chosen criterion, its label naming it, and hides the others.
  void MostraPainelCriterio();
  void AdicionaTitulo(const Variant& chave);
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;

}  // namespace korva::finance

#pragma once
// TF_Fretes_CTRC ("Conhecimento de Transportes Rodoviário de Cargas"): the road freight bills
// (CTRC) of one company over a period. From it the user creates, changes and deletes bills in
// the editor (TF_Fretes_CTRC_Detalhe), prints or previews them (printing generates their titles
// and marks them printed), returns them to pending, cancels them, releases them for the
// electronic issue or back for change, opens a cargo manifest for the current bill and prints
// the manifest conference report. The editor, the title dialog, the manifest forms and the
// configured freight-bill layouts reach the list through F_Fretes_CTRC and read its data sets
// and the title data the title dialog leaves here.
//
// The parts: construction, showing, the filter, the grid and the button states, new, change and
// delete (f_fretes_ctrc.cpp); the rules before a bill is stored (fretes_ctrc_regras.cpp); the
// title decision, the generation of the titles, the returns to pending, the cancellation, the
// releases and the manifest (fretes_ctrc_acoes.cpp); the print, the preview and the manifest
// conference report (fretes_ctrc_impressao.cpp).
#include <string>

#include "frame/bases/entry_grid2.h"
#include "platform/base/datetime.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/print/rdprint.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Fretes_CTRC : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Fretes_CTRC, TF_EntryGrid2)

 public:
  explicit TF_Fretes_CTRC(TComponent* owner);
  ~TF_Fretes_CTRC() override;

  // --- filter panel ---
  TPanel* Panel_Filtro;
  TLabel* Label1;  // "Empresa"
  TDBLookupComboBox* DBLookupComboBox1;
  TLabel* Label2;  // "Período"
  TDateEdit* AdrockDateTimeEdit1;
  TDateEdit* AdrockDateTimeEdit2;
  TCheckBox* CheckBox1;  // "Pendentes"
  TCheckBox* CheckBox2;  // "Impressos"
  TCheckBox* CheckBox3;  // "Cancelados"
  // --- tool bar (besides the base's new, change, delete, filter, print and exit) ---
  TSpeedButton* B_Visualiza;
  TSpeedButton* B_Libera;
  TSpeedButton* B_Cancelar;
  TSpeedButton* b_liberar_emissao;
  // The CT-e of the released bills, sent through the electronic-document manager's CT-e tab.
  TSpeedButton* b_eDoc;
  TSpeedButton* B_Manifesto;
  TSpeedButton* SpeedButton2;  // "&Imprime Manifesto"
  TDBGrid* DBGrid1;

  // --- data ---
  data::Query Q_Fretes;
  data::UpdateSql upd_Fretes;
  data::DataSource DS_Fretes;
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_Parametros;
  data::Query Q_Verifica_Coligada;
  data::Query Q_Terceiros;
  data::Query Q_LiberaCTRC;
  data::Query Q_PropriedadeRural;
  data::Query Q_Relatorio;
  data::Query Q_Imprime;
  // The bill page and the manifest conference report.
  print::TRDprint RDprint1{"RDprint1"};
  print::TRDprint RDprint{"RDprint"};

  // --- fields other forms use ---
  // Set by a caller before showing: the list keeps the company and period the caller chose.
  bool editar_frete = false;
  // True while the bill print runs (false while it previews).
  bool Imprimir = false;
  // The title data the title dialog writes (payable and receivable sides).
  std::string objeto_custo;
  std::string observacao;
  TDateTime vencimento_pagar = 0;
  std::string empenho_pagar;
  std::string objeto_custo_receber;
  std::string especie_cobranca_receber;
  TDateTime vencimento_receber = 0;
  std::string observacao_receber;
  std::string empenho_receber;

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void FiltrarTipo();
  void Q_FretesAfterScroll(data::DataSet& DataSet);
  void Q_FretesBeforePost(data::DataSet& DataSet);
  void Q_FretesAfterInsert(data::DataSet& DataSet);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  // "&Novo", "&Altera", "&Exclui" and the grid's double click.
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void ExcluirFretes();
  // "&Imprime" and "&Visualiza".
  void B_PrintClick(TObject* Sender) override;
  void B_LiberaClick(TObject* Sender);
  void B_CancelarClick(TObject* Sender);
  void b_liberar_emissaoClick(TObject* Sender);
  void b_eDocClick(TObject* Sender);
  void B_ManifestoClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);

  // The title decision for the current bill: shows the title dialog when a title is due and
  // checks what it returned. False when the action must stop (cancelled or refused); `exibido`
  // tells whether the dialog was shown.
  bool DecideTitulos(bool& exibido);
  // gera_nota for every selected bill; mode 0 (print) also marks each printed. False when the
  // freight-title supplier is not configured.
  bool GerarNotaFretes(int modo);
  // The parameters of the company selected in the list.
  void AbreParametros();
  // The selected company's code (0 when none).
  double EmpresaSelecionada() const;
  // The selected rows, in selection order.
  std::vector<data::Bookmark> Selecionados();
  // Before a print or a release: the title texts emptied, both due dates the server's now.
  void LimpaDadosTitulos();
  // In the save's transaction, under the lock: the bill's number is free. The number the editor
  // proposed is taken again (the next one when another clerk's bill took it meanwhile, the clerk
  // told once the bill is stored); a number typed by the clerk that another bill of the company
  // and series holds is refused.
  void ConfirmaNumeroCTRC(data::DataSet& frete);

 private:
  void construirFiltro();
  void construirBotoes();
  void construirGrade();
  void construirConsultas();
  // Creates the editor, runs the action on it and releases it.
  void AbreEditor(bool novo);
  // The bill page of the current row (fretes_ctrc_impressao.cpp).
  void ImprimePaginaFrete();
  // The remark printed on the bill page: the observation and the insurance data on one line.
  std::string TextoObservacao() const;
  // The rows of the manifest conference report of a bill, with their headers and footers.
  void ImprimeRelatorioManifesto(const Variant& frete);
  bool temSelecao(const std::string& mensagem, bool focaGrade);
  // The facts of the last title decision: freight titles configured (G), payer and title
  // supplier both companies of the group (C), receivable of third parties (T).
  bool titulosG_ = false;
  bool titulosC_ = false;
  bool titulosT_ = false;
};

extern TF_Fretes_CTRC* F_Fretes_CTRC;

}  // namespace korva::invoicing

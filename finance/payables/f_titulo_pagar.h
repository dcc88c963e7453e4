#pragma once
// TF_Titulo_Pagar ("Título a Pagar"): the list of the payables a user may see, filtered by
// company, state and one search field. Its Q_TituloPagar (cached updates) holds the payable that
// the payable editor edits; the record's rules are the handlers of that query
// (titulo_pagar_registro.cpp). The list owns one editor, created in FormCreate.
//
// The screen's parts: construction, showing and the tool bar (f_titulo_pagar.cpp); search and
// state filter, grid colours (titulo_pagar_filtro.cpp); the payable record (titulo_pagar_registro.cpp).
//
// Other screens drive the list without showing it (one instance at a time, in F_Titulo_Pagar):
//
//   auto lista = CreateForm<TF_Titulo_Pagar>();          // creates its editor too
//   // inbound invoice: one payable (0 lists none, a key lists that payable)
//   lista->AbreParaNotaEntrada(0);
//   lista->titulo = 1;
//   lista->Q_TituloPagar.Insert();                        // the new-row defaults run
//   ... fill the invoice's columns ...
//   lista->GravaTitulo();                                 // post checks, apply, commit
//
//   // goods return: the refund payable, typed in the editor
//   lista->AbreParaDevolucao(empresa, cliente, valor);
//   double chave = lista->InsereTituloDevolucao();       // 0 when none was kept
#include <string>

#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/bases/entry_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/print/band_report.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar_DataPagamento;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Titulo_Pagar, TF_EntryGrid2)

 public:
  explicit TF_Titulo_Pagar(TComponent* owner);
  ~TF_Titulo_Pagar() override;

  // --- filter panel ---
  TPanel* Panel_Filtro;
  TDBLookupComboBox* Combo_Empresa;
  TGroupBox* GroupBox_Pesquisa;
  TComboBox* ComboBox1;  // search field
  TComboBox* ComboBox2;  // operator
  TEdit* Word_Search;
  TRadioButton* rb_Maiusculas;
  TRadioButton* rb_Minusculas;
  TRadioButton* rb_Identico;
  TSpeedButton* B_Pesquisa;
  TCheckBox* cb_Abertos;
  TCheckBox* cb_Liquidados;
  TCheckBox* cb_Vencidos;
  TCheckBox* cb_PagFor;
  TDBGrid* DBGrid1;
  TSpeedButton* B_Recibo;

  // --- data ---
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_TituloPagar;
  data::UpdateSql Upd_TituloPagar;
  data::DataSource DS_TituloPagar;
  data::Query Q_BloqueiaAlteracaoTitulo;
  data::Query Q_Ocorrencias;
  data::Query Q_ValidaEmpresa;
  // The listing of "&Imprime" (A4 portrait) over Q_TituloPagar.
  print::Report ppRelatorio;

  // --- public fields ---
  std::string sql_titulo_pagar;
  // "O" until the list is first shown, then "T"; "O" lets any origin be deleted.
  std::string v_origem = "O";
  int titulo = 0;
  int utiliza_devolucao = 0;
  double v_EmpresaDevolucao = 0;
  double v_ClienteDevolucao = 0;
  double v_ValorDevolucao = 0;
  bool v_CadastroContrato = false;
  double v_ValorContrato = 0;
  bool vCapitalGiro = false;

  // The payable editor, created with the list and freed with it.
  TF_Titulo_Pagar_Detalhe* Detalhe() const { return detalhe_; }
  // The payment-date dialog of the receipts, created with the list and freed with it.
  TF_Titulo_Pagar_DataPagamento* DataPagamento() const { return dataPagamento_; }

  // --- driving the list without showing it ---
  // Opens Q_TituloPagar on one payable (chave 0: on none) in every state, for all companies.
  void AbreParaNotaEntrada(double chave);
  // Posts the current row (the record's checks run), applies and commits it in one transaction;
  // on failure the transaction is rolled back and the row stays in its state.
  void GravaTitulo();
  // Reopens Q_TituloPagar on one payable, in every state and for all companies, and puts it in
  // edit (the editor's instalment generation).
  void ReabreNaChave(double chave);
  // The search that shows new instalments: all companies, only the open titles, empty text.
  void ReiniciaPesquisa();
  // Opens Q_TituloPagar for the first company the user may use and sets the return's fields.
  void AbreParaDevolucao(double empresa, double cliente, double valor);
  // Inserts the refund payable and shows the editor; the key of the payable kept, 0 when none.
  double InsereTituloDevolucao();

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // --- search and filter ---
  void B_PesquisaClick(TObject* Sender);
  void Combo_EmpresaCloseUp(TObject* Sender);
  void cb_PagForClick(TObject* Sender);
  void cb_LiquidadosClick(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void Q_TituloPagarBeforeOpen(data::DataSet& DataSet);
  void Q_TituloPagarAfterOpen(data::DataSet& DataSet);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);

  // --- tool bar ---
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void DBGrid1DblClick(TObject* Sender);
  // Shows the listing with the state boxes, the company, the totals, the logo and the user.
  void B_PrintClick(TObject* Sender) override;
  // The payment receipt of the selected payables (titulo_pagar_recibo.cpp).
  void B_ReciboClick(TObject* Sender);
  // Copies the filter and the totals into the listing (done by B_PrintClick before showing it).
  void PreparaRelatorio();

  // --- the payable record ---
  void Q_TituloPagarAfterInsert(data::DataSet& DataSet);
  void Q_TituloPagarBeforePost(data::DataSet& DataSet);
  void Q_TituloPagarAfterPost(data::DataSet& DataSet);
  void Q_TituloPagarAfterEdit(data::DataSet& DataSet);
  void Q_TituloPagarBeforeDelete(data::DataSet& DataSet);
  // True while the data set is inserting a payable of origin "D…" and back-dated emission is
  // allowed ('p$dias_emissao_titulo_avulso' above 0).
  bool habilitarDataEmissao(data::DataSet& dataset);

 private:
  void construirConsultas();
  void construirFiltro();
  void construirGrade();
  void construirRelatorio();
  // Search button, F9, show: restores the statement and reopens with the filter's parameters.
  void Pesquisa(bool restauraTexto, bool comRetornoPagFor);
  void AbreEditorParaAlterar();

  void AjustaTipoDesconto(data::DataSet& DataSet);
  void ValidaDataEmissao(data::DataSet& DataSet);
  int DiasEmissaoTituloAvulso();
  void PreencheDaNotaEntrada(data::DataSet& DataSet);
  void ReiniciaOrigens(data::DataSet& DataSet);

  TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
  TF_Titulo_Pagar_DataPagamento* dataPagamento_ = nullptr;
  // The key the last new payable received.
  double chaveInserida_ = 0;
};

// The payables list while it exists.
extern TF_Titulo_Pagar* F_Titulo_Pagar;

}  // namespace korva::finance

#pragma once
// The module-wide search dialog that returns a list of values: in multi-selection mode the user
// ticks rows (the statement's first column SEL, 0 or 1, edited in memory only), and rows may be
// restricted to active or inactive ones when the statement has an active flag (1 active,
// 0 inactive, its column last). The caller sets every parameter before each Open; they are
// reset after every call. Searching works as in the current-generation search dialog, on a grid
// view with eleven column positions: the check column, nine plain columns and the hidden
// active-flag column.
#include <memory>
#include <string>

#include "frame/forms/toolbar_strip.h"
#include "frame/search/search_dialog_frame.h"
#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"

namespace korva {

struct TParametrosPesquisa {
  std::string Sql;
  // Which column's value is returned: 1-based in single selection, 0-based counting SEL in
  // multi-selection (so 1 is the first column after SEL).
  Variant ResultField = Variant(1);
  // 1-based position of the preselected search column among the searchable columns.
  Variant DefaultField = Variant(2);
  // 1-based position of the preselected operator (3: "Contendo").
  Variant DefaultOperator = Variant(3);
  // The active-flag column; empty for none.
  std::string nomeCampoAtivo;
  // Kept for the caller: Open always shows the search panel.
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TForm {
  KORVA_COMPONENT(TF_PesquisaGlobal5Report, TForm)

 public:
  explicit TF_PesquisaGlobal5Report(TComponent* owner);

  // Plain view positions: 1 to 9.
  static constexpr int kColunasSimples = 9;
  // The view's column positions, 0 (check) to 10 (active flag).
  static constexpr int kPosicoes = 11;

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_Tabela;
  TPanel* Panel1;
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TEdit* Word_Search;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TPanel* pnlAtivo;
  TCheckBox* chkAtivos;
  TCheckBox* chkInativos;
  TPanel* pnlMultiplasSelecao;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;
  TGridView* cxGrid1DBTableView1;
  TGridColumn* grdColunSelecionado;
  TGridColumn* Colunas[kColunasSimples];
  TGridColumn* grdAtivo;
  data::Query Query;
  data::UpdateSql UPD_Query;
  data::DataSource DataSource1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Pesquisar1;
  TMenuItem* N1;
  TMenuItem* OK1;
  TMenuItem* Cancela1;
  TPopupMenu* PopupMenu2;
  TMenuItem* Localizar1;

  TParametrosPesquisa parametrosPesquisa;

  // The chosen values after OK; nullptr after cancel or any failure (never raises a database
  // error). The caller owns the list.
  std::unique_ptr<StringList> Open();

  void FormCreate(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormShow(TObject* Sender);
  void B_LocalizaClick(TObject* Sender);
  void chkAtivosClick(TObject* Sender);
  void chkInativosClick(TObject* Sender);
  void Word_SearchChange(TObject* Sender);
  void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void cxGrid1DBTableView1DblClick(TObject* Sender);
  void cxGrid1DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);

 private:
  void ResetaParametros();
  // The caller's statement wrapped with the WHERE and ORDER BY markers, as the query's text.
  void MontaSql();
  void Prepara();
  std::unique_ptr<StringList> Resultado();
  // Sets SEL of every row in the view's order (`novo` gets the row's current tick).
  template <class Novo>
  void Marca(Novo novo);
  bool focaPesquisa_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace korva

#pragma once
// The browse list of the older screens: a grid over the descendant's main table with a tool bar
// to create, change, delete, filter (free-text condition builder), print and leave. The base reads
// the user's rights when the list is shown; the descendant binds "&Novo" and overrides
// B_AlteraClick / B_ExcluiClick (calling the base first) to open its record editor on MainTable.
//
//   class TF_Lista : public TF_EntryGrid2 {
//     TF_Lista(TComponent* owner) : TF_EntryGrid2(owner) {
//       MainTable = &Q_Lista;  Grid = DBGrid1;  B_Print->Enabled = true;
//       B_Novo->OnClick = [this](TObject*) { editor->NovoRegistro(*MainTable); };
//     }
//     void B_AlteraClick(TObject* s) override { TF_EntryGrid2::B_AlteraClick(s); editor->AlteraRegistro(*MainTable); }
//   };
#include <string>
#include <vector>

#include "frame/forms/toolbar_strip.h"
#include "frame/sorting/title_sort.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/menus.h"

namespace korva {

namespace print {
class Report;
}

class TF_EntryGrid2 : public TForm, public FilterOrderMemory {
  KORVA_COMPONENT(TF_EntryGrid2, TForm)

 public:
  explicit TF_EntryGrid2(TComponent* owner);

  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Altera1;
  TMenuItem* Exclui1;
  TMenuItem* N1;
  TMenuItem* Filtro1;
  TMenuItem* Imprime1;
  TMenuItem* N2;
  TMenuItem* Sair1;
  TMenuItem* N3;
  TMenuItem* Permisses1;
  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_Novo;    // no handler in the base: descendants bind it
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TToolButton* ToolButton5;
  TSpeedButton* B_Filtro;
  TSpeedButton* B_Print;   // disabled until a descendant enables it
  TToolButton* ToolButton6;
  TSpeedButton* B_Sair;

  // The filter's memory: the statement as first shown (every filter starts again from it), the
  // last free-text condition, the last chosen order (comma text; also set by the title sort) and
  // the extra condition of the last AplicaFiltro.
  std::string SQL_INICIAL_Filtro;
  std::string ULTIMO_CRITERIO_Filtro;
  std::string ULTIMO_ORDER_BY_Filtro;
  std::string ULTIMA_CONDICAO_EXTRA;
  // The values of that condition's parameters.
  std::vector<std::pair<std::string, Variant>> ULTIMOS_VALORES_EXTRA;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // For descendants' own prints; the base does not use them.
  print::Report* Report = nullptr;
  std::vector<TComponent*> ReportFields;
  // What "&Imprime" lists: the first of these that is set.
  TDBGrid* Grid = nullptr;
  TGridView* cxGridTV = nullptr;
  TGridView* cxGridBandTV = nullptr;
  // The list's data set (cached updates, edited by the record editor); set by the descendant.
  data::Query* MainTable = nullptr;
  // Audit text descendants build up for GravaLogAuditoria.
  std::string Log_Korva;

  // The query filters rewrite: MainTable unless the descendant sets another.
  void SetMaintableFiltro(data::Query* Query) { mainTableFiltro_ = Query; }
  data::Query* MainTableFiltro() const override { return mainTableFiltro_; }
  void SetUltimoOrderByFiltro(const std::string& campo) override { ULTIMO_ORDER_BY_Filtro = campo; }

  std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
  std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  // Applies the remembered filter plus an extra condition without showing the dialog; an empty
  // condition removes the extra condition. `Valores` are bound to the condition's parameters
  // (what the user typed goes there, never into its text).
  void AplicaFiltro(const std::string& Condicao, const std::vector<std::pair<std::string, Variant>>& Valores = {});
  // Reads the current row of MainTable again from the database by its unique column, leaving no
  // pending change.
  void AtualizaValueFields(const std::string& pChaveUnica);
  // Title-click sort (bind to a grid's OnTitleClick).
  void OnCliqueTitulo(TColumn* Column);

  virtual void FormCreate(TObject* Sender);
  // Remembers the initial statement, reads the rights, sets the buttons, opens MainTable.
  virtual void FormShow(TObject* Sender);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char& Key);
  virtual void B_SairClick(TObject* Sender);
  virtual void B_FiltroClick(TObject* Sender);
  virtual void B_PrintClick(TObject* Sender);
  // Empty: descendants replace them and call them first.
  virtual void B_AlteraClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);
  // Menu items click their buttons.
  void Novo1Click(TObject* Sender);
  void Altera1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void Filtro1Click(TObject* Sender);
  void Imprime1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);

 private:
  // The filter dialog run shared by "&Filtro" and AplicaFiltro.
  void Filtra(bool oculto, const std::string* condicaoExtra,
              const std::vector<std::pair<std::string, Variant>>* valoresExtra);
  data::Query* mainTableFiltro_ = nullptr;
};

}  // namespace korva

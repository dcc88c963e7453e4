#pragma once
// The criteria-grid filter builder of the current browse lists: rows of (connector, field,
// operator, value 1, value 2) become condition lines between the query's "/* Clausula WHERE */"
// and "/* Clausula ORDER BY */" markers; the rewritten statement is tested, then the query is
// reopened with it. Values are bound as parameters (FILTRO_<row>_<n>), never written into the
// text. Created for one call (owned by the list), released after it.
#include <string>
#include <utility>
#include <vector>

#include "frame/filters/criterio_sql.h"
#include "frame/filters/db_combo_box.h"
#include "frame/filters/db_navigator.h"
#include "platform/base/variant.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva {

// The criteria rows' query: CONECTOR (2), CAMPO (30), OPERADOR (15), VALOR1 (40), VALOR2 (40)
// selected from dual under 1 = 0, so it opens with no row.
void DeclaraColunasCriterio(data::Query& query);
// Cached updates through update statements that are comments only: rows can be added, changed
// and deleted in memory and never reach the database.
void ApenasEmMemoria(data::Query& query, data::UpdateSql& update);

class TF_FiltroGlobal2 : public TForm {
  KORVA_COMPONENT(TF_FiltroGlobal2, TForm)

 public:
  explicit TF_FiltroGlobal2(TComponent* owner);

  // The criteria rows, in memory only (the update statements are comments).
  data::Query Q_Criterio;
  data::UpdateSql Upd_Criterio;
  data::DataSource DS_Criterio;

  TPanel* Panel_ToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TLabel* Label1;  // "Critério de Seleção"
  TLabel* Label2;  // "Campo"
  TLabel* Label3;  // "Operador"
  TLabel* Label4;  // "Valor"
  // The control grid (8 rows shown): the controls edit the current criteria row.
  TPanel* DBCtrlGrid1;
  TDBComboBox* DBComboBox3;  // CONECTOR: "E", "OU"
  TDBComboBox* DBComboBox1;  // CAMPO: the query's field names
  TDBComboBox* DBComboBox2;  // OPERADOR
  TDBEdit* DBEdit1;          // VALOR1
  TDBEdit* DBEdit2;          // VALOR2
  TDBNavigator* DBNavigator1;  // insert and delete, no confirmation
  // Used only to test a statement.
  data::Query QryTeste;

  // The filtered query's parameter values, by position, while Filtro runs.
  std::vector<Variant> ParametersValues;
  // The query's first field.
  std::string CampoDefault;
  // True when the last Filtro applied a new statement.
  bool OK = false;

  // Shows the criteria (the caller may fill Q_Criterio before); on a confirmed valid criterion
  // rewrites and reopens MTable and sets OK.
  void Filtro(data::Query& MTable);

  void Q_CriterioAfterInsert(data::DataSet& DataSet);
  void DBComboBox2Change(TObject* Sender);
  void DBEdit1Click(TObject* Sender);
  void DBEdit2Click(TObject* Sender);
  void B_OK1Click(TObject* Sender);
  void B_Cancela1Click(TObject* Sender);

 private:
  // Tries the statement `linhas` (with "AND 1 = 0" or "WHERE 1 = 0" added) on QryTeste with the
  // filtered query's parameters and the filter's; true when it opened.
  bool TestaCriterio(const std::vector<std::string>& linhas, bool comCriterios, const data::Query& MTable,
                     const std::vector<std::pair<std::string, Variant>>& parametros);
  std::vector<CriterioFiltro> LeCriterios();
};

}  // namespace korva

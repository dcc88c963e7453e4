#pragma once
// The browse list of the current screens: MainTable (a cached-updates query with its update
// object UPD_MainTable, filled by the descendant) shown through DS_MainTable, a tool bar to
// create, change, delete, locate, filter (criteria grid), print and leave, and the remembered
// filter criteria. The rights are read when the list is shown; the buttons follow the rights and
// whether the list is empty (Ativa_Desativa_Botoes, run after every open, post and delete).
//
//   class TF_NotasFiscais : public TF_EntryGrid5 {
//     TF_NotasFiscais(TComponent* owner) : TF_EntryGrid5(owner) {
//       MainTable.SQL.SetText("SELECT … /* Clausula WHERE */ … /* Clausula ORDER BY */ …");
//       UPD_MainTable.ModifySQL.SetText("UPDATE …");
//       DBGrid1 = Add<TDBGrid>("DBGrid1");  DBGrid1->SetDataSource(&DS_MainTable);  Grid = DBGrid1;
//       DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
//       B_Novo->OnClick = [this](TObject*) { editor->NovoRegistro(MainTable); };
//     }
//     void B_AlteraClick(TObject* s) override { TF_EntryGrid5::B_AlteraClick(s); editor->AlteraRegistro(MainTable); }
//   };
#include <string>
#include <vector>

#include "frame/forms/toolbar_strip.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/i18n/translator.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/menus.h"

namespace korva {

namespace print {
class Report;
}
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TForm {
  KORVA_COMPONENT(TF_EntryGrid5, TForm)

 public:
  explicit TF_EntryGrid5(TComponent* owner);

  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Altera1;
  TMenuItem* Exclui1;
  TMenuItem* N1;
  TMenuItem* Filtro1;
  TMenuItem* Imprime1;
  TMenuItem* N2;
  TMenuItem* Sair1;

  // The list's data set: "Data_Base", cached updates through UPD_MainTable; its after-open,
  // after-post and after-delete run Ativa_Desativa_Botoes (descendants that assign their own
  // handlers call MainTableAfterOpen etc. from them).
  data::Query MainTable;
  data::DataSource DS_MainTable;
  data::UpdateSql UPD_MainTable;
  // The remembered filter criteria (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2), rows kept in
  // memory only.
  data::Query Q_Criterio_Filtro2;
  data::UpdateSql Upd_Criterio;

  TPanel* Template_Panel1;
  TToolBar* ToolBar1;
  TSpeedButton* B_Novo;  // no handler in the base: descendants bind it
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TToolButton* Template_Separator1;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_Pesquisa_Principal;  // hidden
  TSpeedButton* B_Filtro;
  TSpeedButton* B_Print;
  TToolButton* Template_Separator2;
  TToolButton* Template_Separator3;
  TSpeedButton* B_Sair;
  TsiLang siLang_F_EntryGrid5;

  // The criteria dialog while it is open.
  TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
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
  // Audit text descendants build up for GravaLogAuditoria.
  std::string Log_Korva;

  // Buttons and menu items from the rights and from whether MainTable has rows.
  void Ativa_Desativa_Botoes();
  // Title-click sorts of MainTable (bind to a grid's OnTitleClick / a view's header click).
  void CliqueTitulo(TColumn* Column);
  void CliqueTituloCxGrid(TGridView* View, TGridColumn* Column);

  virtual void FormCreate(TObject* Sender);
  // Opens the empty criteria, reads the rights, opens MainTable.
  virtual void FormShow(TObject* Sender);
  virtual void FormClose(TObject* Sender, TCloseAction& Action);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char& Key);
  virtual void B_SairClick(TObject* Sender);
  virtual void B_FiltroClick(TObject* Sender);
  // Takes the focus from the control being edited so that it posts its text; descendants
  // search after calling it.
  virtual void B_LocalizaClick(TObject* Sender);
  virtual void B_PrintClick(TObject* Sender);
  // Empty: descendants replace them and call them first.
  virtual void B_AlteraClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);
  virtual void MainTableAfterOpen(data::DataSet& DataSet);
  virtual void MainTableAfterPost(data::DataSet& DataSet);
  virtual void MainTableAfterDelete(data::DataSet& DataSet);
  // Menu items click their buttons.
  void Novo1Click(TObject* Sender);
  void Altera1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void Filtro1Click(TObject* Sender);
  void Imprime1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);
};

}  // namespace korva

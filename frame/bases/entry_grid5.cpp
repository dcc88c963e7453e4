#include "frame/bases/entry_grid5.h"

#include "frame/bases/grid_listing.h"
#include "frame/bases/user_rights.h"
#include "frame/filters/filtro_global2.h"
#include "frame/forms/enter_key.h"
#include "frame/korva_audit.h"
#include "frame/sorting/title_sort.h"
#include "platform/ui/dispatch.h"

namespace korva {

namespace {

// Appends every row of `de` to `para` (emptied first), the columns copied by position.
void CopiaCriterios(data::Query& de, data::Query& para) {
  para.Close();
  para.Open();
  if (!de.Active()) return;
  de.CheckBrowseMode();
  for (de.First(); !de.Eof(); de.Next()) {
    para.Append();
    const int campos = std::min(de.FieldCount(), para.FieldCount());
    for (int i = 0; i < campos; ++i) para.Fields(i).SetValue(de.Fields(i).Value());
    para.Post();
  }
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner)
    : TForm(owner),
      MainTable("Data_Base"),
      Q_Criterio_Filtro2("Data_Base"),
      siLang_F_EntryGrid5("siLang_F_EntryGrid5", this) {
  KeyPreview = false;

  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Novo1 = AddMenuItem(*this, "Novo1", PopupMenu1, "&Novo", "Ins");
  Altera1 = AddMenuItem(*this, "Altera1", PopupMenu1, "&Altera", "Alt+Enter");
  Exclui1 = AddMenuItem(*this, "Exclui1", PopupMenu1, "&Exclui", "Ctrl+Del");
  N1 = AddMenuItem(*this, "N1", PopupMenu1, "-");
  Filtro1 = AddMenuItem(*this, "Filtro1", PopupMenu1, "&Filtro", "Ctrl+F");
  Imprime1 = AddMenuItem(*this, "Imprime1", PopupMenu1, "&Imprime", "Ctrl+P");
  N2 = AddMenuItem(*this, "N2", PopupMenu1, "-");
  Sair1 = AddMenuItem(*this, "Sair1", PopupMenu1, "&Sair", "Alt+F4");
  PopupMenu = PopupMenu1;

  MainTable.Name = "MainTable";
  UPD_MainTable.Name = "UPD_MainTable";
  MainTable.SetCachedUpdates(true);
  MainTable.SetUpdateObject(&UPD_MainTable);
  MainTable.AfterOpen = [this](data::DataSet& dataSet) { MainTableAfterOpen(dataSet); };
  MainTable.AfterPost = [this](data::DataSet& dataSet) { MainTableAfterPost(dataSet); };
  MainTable.AfterDelete = [this](data::DataSet& dataSet) { MainTableAfterDelete(dataSet); };
  DS_MainTable.Name = "DS_MainTable";
  DS_MainTable.SetDataSet(&MainTable);

  Q_Criterio_Filtro2.Name = "Q_Criterio_Filtro2";
  Upd_Criterio.Name = "Upd_Criterio";
  DeclaraColunasCriterio(Q_Criterio_Filtro2);
  ApenasEmMemoria(Q_Criterio_Filtro2, Upd_Criterio);

  Template_Panel1 = Add<TPanel>("Template_Panel1");
  Template_Panel1->Align = alTop;
  Template_Panel1->Height = 37;
  Template_Panel1->Color = clWhite;
  Template_Panel1->BevelOuter = bvNone;
  ToolBar1 = Add<TToolBar>("ToolBar1", Template_Panel1);
  ToolBar1->Align = alClient;
  ToolBar1->ButtonWidth = 70;
  ToolBar1->ButtonHeight = 26;
  ToolBar1->Flat = true;
  ToolBar1->ShowCaptions = true;
  ToolBar1->Color = clWhite;
  B_Novo = AddToolbarButton(*this, ToolBar1, "B_Novo", "&Novo");
  B_Altera = AddToolbarButton(*this, ToolBar1, "B_Altera", "&Altera");
  B_Exclui = AddToolbarButton(*this, ToolBar1, "B_Exclui", "&Exclui");
  Template_Separator1 = AddToolbarDivider(*this, ToolBar1, "Template_Separator1");
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
  B_Pesquisa_Principal = AddToolbarButton(*this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa");
  B_Pesquisa_Principal->Visible = false;
  B_Filtro = AddToolbarButton(*this, ToolBar1, "B_Filtro", "&Filtro");
  B_Print = AddToolbarButton(*this, ToolBar1, "B_Print", "&Imprime");
  Template_Separator2 = AddToolbarDivider(*this, ToolBar1, "Template_Separator2");
  Template_Separator3 = AddToolbarDivider(*this, ToolBar1, "Template_Separator3");
  B_Sair = AddToolbarButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");

  TsiLang& lang = siLang_F_EntryGrid5;
  const auto legenda = [&lang](std::initializer_list<const char*> nomes, const TsiLang::Texts& textos) {
    for (const char* nome : nomes) lang.AddCaption(nome, textos);
  };
  legenda({"B_Novo", "Novo1"}, {"&Novo", "&Nuevo", "&New"});
  legenda({"B_Altera", "Altera1"}, {"&Altera", "&Edita", "&Edit"});
  legenda({"B_Exclui", "Exclui1"}, {"&Exclui", "&Borra", "&Delete"});
  legenda({"B_Filtro", "Filtro1"}, {"&Filtro", "&Filtro", "&Filter"});
  legenda({"B_Localiza"}, {"&Localiza", "En&contra", "&Find"});
  legenda({"B_Print", "Imprime1"}, {"&Imprime", "&Imprime", "&Print"});
  legenda({"B_Sair", "Sair1"}, {"&Sair", "&Salir", "E&xit"});
  lang.AddString("IDS_0", {"Listagem ", "Listado", "Report"});

  B_Altera->OnClick = [this](TObject* sender) { B_AlteraClick(sender); };
  B_Exclui->OnClick = [this](TObject* sender) { B_ExcluiClick(sender); };
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };
  B_Filtro->OnClick = [this](TObject* sender) { B_FiltroClick(sender); };
  B_Print->OnClick = [this](TObject* sender) { B_PrintClick(sender); };
  B_Sair->OnClick = [this](TObject* sender) { B_SairClick(sender); };
  Novo1->OnClick = [this](TObject* sender) { Novo1Click(sender); };
  Altera1->OnClick = [this](TObject* sender) { Altera1Click(sender); };
  Exclui1->OnClick = [this](TObject* sender) { Exclui1Click(sender); };
  Filtro1->OnClick = [this](TObject* sender) { Filtro1Click(sender); };
  Imprime1->OnClick = [this](TObject* sender) { Imprime1Click(sender); };
  Sair1->OnClick = [this](TObject* sender) { Sair1Click(sender); };

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TF_EntryGrid5::FormCreate(TObject* /*Sender*/) { LogAuditoriaLiberado = true; }

void TF_EntryGrid5::FormShow(TObject* /*Sender*/) {
  if (!Q_Criterio_Filtro2.Active()) Q_Criterio_Filtro2.Open();
  ProcessMessages();
  const DireitosUsuario direitos = LeDireitosUsuario();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  // Opening sets the buttons (after-open); a list its descendant opened already gets them here.
  if (MainTable.Active()) {
    Ativa_Desativa_Botoes();
  } else {
    MainTable.Open();
  }
}

void TF_EntryGrid5::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormDestroy(TObject* /*Sender*/) { MainTable.Close(); }

void TF_EntryGrid5::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::A, Key); }

void TF_EntryGrid5::B_SairClick(TObject* /*Sender*/) { Close(); }

void TF_EntryGrid5::B_LocalizaClick(TObject* /*Sender*/) { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_FiltroClick(TObject* /*Sender*/) {
  F_FiltroGlobal2 = CreateOwned<TF_FiltroGlobal2>(*this);
  struct Libera {
    TF_EntryGrid5& lista;
    ~Libera() {
      lista.F_FiltroGlobal2->Free();
      lista.F_FiltroGlobal2 = nullptr;
    }
  } libera{*this};
  CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
  F_FiltroGlobal2->Filtro(MainTable);
  if (F_FiltroGlobal2->OK) CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(TObject* /*Sender*/) {
  ImprimeListagemGrid(siLang_F_EntryGrid5.GetText("IDS_0") + Caption, Grid, cxGridTV, cxGridBandTV,
                      GeracaoListagem::Listagem5);
}

void TF_EntryGrid5::B_AlteraClick(TObject* /*Sender*/) {}

void TF_EntryGrid5::B_ExcluiClick(TObject* /*Sender*/) {}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->Enabled = !NO_Insert;
  const bool temLinhas = MainTable.Active() && !MainTable.IsEmpty();
  if (temLinhas) {
    if (B_Altera->Visible) B_Altera->Enabled = true;
    if (B_Print->Visible) B_Print->Enabled = true;
    if (B_Exclui->Visible) B_Exclui->Enabled = !NO_Delete;
  } else {
    for (TSpeedButton* button : {B_Altera, B_Exclui, B_Print})
      if (button->Visible) button->Enabled = false;
  }
  Novo1->Enabled = B_Novo->Enabled;
  Altera1->Enabled = B_Altera->Enabled;
  Exclui1->Enabled = B_Exclui->Enabled;
  Imprime1->Enabled = B_Print->Enabled;
}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) { OrdenaPorLinhas(Column, RegraWhere::SemMarcadorWhere); }

void TF_EntryGrid5::CliqueTituloCxGrid(TGridView* View, TGridColumn* Column) {
  // The view keeps no focused column apart from the clicked one.
  OrdenaViewPorColuna(View, Column, Column);
}

void TF_EntryGrid5::MainTableAfterOpen(data::DataSet& /*DataSet*/) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(data::DataSet& /*DataSet*/) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(data::DataSet& /*DataSet*/) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::Novo1Click(TObject* /*Sender*/) { ClickHandler(B_Novo); }
void TF_EntryGrid5::Altera1Click(TObject* /*Sender*/) { ClickHandler(B_Altera); }
void TF_EntryGrid5::Exclui1Click(TObject* /*Sender*/) { ClickHandler(B_Exclui); }
void TF_EntryGrid5::Filtro1Click(TObject* /*Sender*/) { ClickHandler(B_Filtro); }
void TF_EntryGrid5::Imprime1Click(TObject* /*Sender*/) { ClickHandler(B_Print); }
void TF_EntryGrid5::Sair1Click(TObject* /*Sender*/) { ClickHandler(B_Sair); }

}  // namespace korva

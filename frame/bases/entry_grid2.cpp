#include "frame/bases/entry_grid2.h"

#include <algorithm>

#include "frame/bases/grid_listing.h"
#include "frame/bases/user_rights.h"
#include "frame/filters/erro_filtro.h"
#include "frame/filters/filtro_global.h"
#include "frame/forms/enter_key.h"
#include "frame/korva_audit.h"
#include "platform/base/text.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/hour_glass.h"

namespace korva {

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner) : TForm(owner) {
  KeyPreview = true;

  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Novo1 = AddMenuItem(*this, "Novo1", PopupMenu1, "&Novo", "Ins");
  Altera1 = AddMenuItem(*this, "Altera1", PopupMenu1, "&Altera", "Alt+Enter");
  Exclui1 = AddMenuItem(*this, "Exclui1", PopupMenu1, "&Exclui", "Ctrl+Del");
  N1 = AddMenuItem(*this, "N1", PopupMenu1, "-");
  Filtro1 = AddMenuItem(*this, "Filtro1", PopupMenu1, "&Filtro", "Ctrl+F");
  Imprime1 = AddMenuItem(*this, "Imprime1", PopupMenu1, "&Imprime", "Ctrl+P");
  N2 = AddMenuItem(*this, "N2", PopupMenu1, "-");
  Sair1 = AddMenuItem(*this, "Sair1", PopupMenu1, "&Sair", "Alt+F4");
  N3 = AddMenuItem(*this, "N3", PopupMenu1, "-");
  Permisses1 = AddMenuItem(*this, "Permisses1", PopupMenu1, "Permissões");
  PopupMenu = PopupMenu1;

  BuildToolbarStripInto(*this);
  ToolBar1->ButtonWidth = 67;
  const auto botao = [this](const char* name, const char* caption, const char* hint) {
    TSpeedButton* button = AddToolbarButton(*this, ToolBar1, name, caption, hint);
    button->Width = 67;
    return button;
  };
  B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
  B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
  B_Altera->OtherCaptions = {"&Altera", "&Visualiza"};
  B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
  ToolButton5 = AddToolbarDivider(*this, ToolBar1, "ToolButton5");
  B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
  B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
  B_Print->Enabled = false;
  ToolButton6 = AddToolbarDivider(*this, ToolBar1, "ToolButton6");
  B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");

  B_Altera->OnClick = [this](TObject* sender) { B_AlteraClick(sender); };
  B_Exclui->OnClick = [this](TObject* sender) { B_ExcluiClick(sender); };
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
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TF_EntryGrid2::FormCreate(TObject* /*Sender*/) { LogAuditoriaLiberado = true; }

void TF_EntryGrid2::FormShow(TObject* /*Sender*/) {
  if (mainTableFiltro_ == nullptr) mainTableFiltro_ = MainTable;
  if (mainTableFiltro_ != nullptr) SQL_INICIAL_Filtro = mainTableFiltro_->SQL.Text();
  ProcessMessages();

  const DireitosUsuario direitos = LeDireitosUsuario();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  B_Novo->Enabled = !NO_Insert;
  // Without the update right the record still opens, read-only, in the editor.
  B_Altera->Caption = NO_Update ? "&Visualiza" : "&Altera";
  B_Exclui->Enabled = !NO_Delete;
  Novo1->Enabled = B_Novo->Enabled;
  Altera1->Enabled = B_Altera->Enabled;
  Exclui1->Enabled = B_Exclui->Enabled;

  if (MainTable != nullptr) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject* /*Sender*/) {
  if (MainTable != nullptr) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::D, Key); }

void TF_EntryGrid2::B_SairClick(TObject* /*Sender*/) { Close(); }

void TF_EntryGrid2::B_FiltroClick(TObject* /*Sender*/) { Filtra(false, nullptr, nullptr); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao,
                                 const std::vector<std::pair<std::string, Variant>>& Valores) {
  Filtra(true, &Condicao, &Valores);
}

void TF_EntryGrid2::Filtra(bool oculto, const std::string* condicaoExtra,
                           const std::vector<std::pair<std::string, Variant>>* valoresExtra) {
  if (mainTableFiltro_ == nullptr) mainTableFiltro_ = MainTable;
  if (mainTableFiltro_ == nullptr) return;
  data::Query& query = *mainTableFiltro_;
  const std::string antigo = query.SQL.Text();

  auto dialogo = CreateForm<TF_FiltroGlobal>();
  dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
  dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
  dialogo->CONDICAO_EXTRA = condicaoExtra != nullptr ? *condicaoExtra : ULTIMA_CONDICAO_EXTRA;
  for (const auto& [nome, valor] : valoresExtra != nullptr ? *valoresExtra : ULTIMOS_VALORES_EXTRA)
    dialogo->ParametrosExtra.push_back({valor, nome, data::ftUnknown});
  dialogo->ListFieldOrderSelect->Items.SetCommaText(ULTIMO_ORDER_BY_Filtro);

  const std::string novo = dialogo->Filtro(query, oculto);
  const std::vector<ParametroFiltro> parametros = dialogo->ParametersValues;
  const std::string criterio = dialogo->TextoCriterio();
  const std::string ordem = dialogo->ListFieldOrderSelect->Items.CommaText();
  const std::string condicaoFinal = dialogo->CONDICAO_EXTRA;
  dialogo.reset();

  // The statement as a list keeps a closing line break the built text does not have; the same
  // statement with other values of its condition is another filter.
  const auto mesmosValores = [&query, &parametros] {
    return std::all_of(parametros.begin(), parametros.end(), [&query](const ParametroFiltro& parametro) {
      const data::Param* atual = query.GetParams().FindParam(parametro.Nome);
      return atual != nullptr && atual->Value() == parametro.Valor;
    });
  };
  if (SameText(Trim(novo), Trim(antigo)) && mesmosValores()) return;

  // The typed criterion is kept even when the list cannot be read with it, so that the clerk
  // finds it in the dialog to correct it.
  ULTIMO_CRITERIO_Filtro = criterio;
  std::vector<ParametroFiltro> anteriores;
  for (const auto& param : query.GetParams()) anteriores.push_back({param->Value(), param->Name(), param->DataType()});
  HourGlass ampulheta;
  query.Close();
  query.SQL.Clear();
  query.SQL.Add(novo);
  AplicaParametros(query, parametros);
  try {
    query.Open();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& falha) {
    // A criterion the dry run let through may still fail on the rows themselves (a division by
    // zero, a text that is no number or date): the list goes back to what it showed, and the
    // clerk is told why in Portuguese. A database that is gone or busy is told as itself.
    if (sql::IsDatabaseFailure(falha)) throw;
    const std::string mensagem = MensagemErroFiltro(falha);
    query.Close();
    query.SQL.SetText(antigo);
    AplicaParametros(query, anteriores);
    query.Open();
    MessageDlg(mensagem, mtError, {mbOK});
    Abort();
  }
  ULTIMO_ORDER_BY_Filtro = ordem;
  if (condicaoExtra != nullptr) {
    ULTIMA_CONDICAO_EXTRA = condicaoFinal;
    ULTIMOS_VALORES_EXTRA = *valoresExtra;
  }
}

void TF_EntryGrid2::B_PrintClick(TObject* /*Sender*/) {
  ImprimeListagemGrid("Listagem " + Caption, Grid, cxGridTV, cxGridBandTV, GeracaoListagem::Listagem);
}

void TF_EntryGrid2::B_AlteraClick(TObject* /*Sender*/) {}

void TF_EntryGrid2::B_ExcluiClick(TObject* /*Sender*/) {}

void TF_EntryGrid2::Novo1Click(TObject* /*Sender*/) { ClickHandler(B_Novo); }
void TF_EntryGrid2::Altera1Click(TObject* /*Sender*/) { ClickHandler(B_Altera); }
void TF_EntryGrid2::Exclui1Click(TObject* /*Sender*/) { ClickHandler(B_Exclui); }
void TF_EntryGrid2::Filtro1Click(TObject* /*Sender*/) { ClickHandler(B_Filtro); }
void TF_EntryGrid2::Imprime1Click(TObject* /*Sender*/) { ClickHandler(B_Print); }
void TF_EntryGrid2::Sair1Click(TObject* /*Sender*/) { ClickHandler(B_Sair); }

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) { OrdenaPorColunaAlternando(Column); }

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
  if (MainTable == nullptr) return;
  data::UpdateSql* update = MainTable->UpdateObject();
  if (update == nullptr) throw EDatabaseError(MainTable->Name + ": no update object to refresh the row through");
  const data::SqlLines modificacao = update->ModifySQL;
  data::Query query("Data_Base");
  query.Name = "Q_AtualizaValueFields";
  try {
    query.SQL.Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
    query.SQL.Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
    for (int i = 0; i < query.ParamCount(); ++i) {
      data::Param& param = query.GetParams()[i];
      if (SameText(param.Name(), "pChaveUnica")) {
        const data::Field& chave = MainTable->FieldByName(pChaveUnica);
        param.SetDataType(chave.DataType());
        param.SetValue(chave.Value());
      } else if (i < MainTable->ParamCount()) {
        const data::Param& original = MainTable->GetParams()[i];
        param.SetDataType(original.DataType());
        param.SetValue(original.Value());
      }
    }
    query.Open();
    if (!query.IsEmpty()) {
      // The row is copied in and "saved" through a statement that writes nothing (a comment),
      // so that it shows the database's values and carries no pending change.
      update->ModifySQL.SetText("/* UPDATE DUAL SET DUMMY = DUMMY */");
      MainTable->Edit();
      const int campos = std::min(query.FieldCount(), MainTable->FieldCount());
      for (int i = 0; i < campos; ++i) MainTable->Fields(i).SetValue(query.Fields(i).Value());
      MainTable->Post();
      MainTable->ApplyUpdates();
      MainTable->CommitUpdates();
    }
  } catch (...) {
    update->ModifySQL = modificacao;
    throw;
  }
  update->ModifySQL = modificacao;
}

}  // namespace korva

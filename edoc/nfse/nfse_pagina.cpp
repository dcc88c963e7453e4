// The NFS-e page of the manager: its grid, the entry method that opens the manager on the service
// notes a caller listed, the selection of the ticked notes, the status without a service query,
// and the page's attachment to every manager.
#include <algorithm>

#include "edoc/manager/edoc_form.h"
#include "edoc/nfse/gerenciador_nfse.h"
#include "edoc/nfse/nfse_queries.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// AnexarNFSe adds the page under this name and De looks it up by the same name, so both must go on
// using this constant.
constexpr const char* kNomeGerenciadorNFSe = "GerenciadorNFSe";
// The page's own IN-list of the notes it lists: the caller's key (10) is also the one the
// manager's note selection refills with receivables, which would empty the list on its next read.
constexpr int kClausulaListaNFSe = 26;
constexpr int kAlturaServico = 600;
// Starting value only: gerenciarNFSe subtracts the height of Panel1 from it before giving it to
// the form.
constexpr int kAlturaSemServico = 607;

// Adds a read-only column bound to one field of the list. The tick column is built apart from this
// helper, which would turn its editing off.
TGridColumn* Coluna(TComponent& dono, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption) {
  TGridColumn* column = dono.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  return column;
}

using Extensao = void (*)(TF_eDoc&);

// A plain function rather than a lambda, so that its address can later identify the entry in the
// list of extensions.
void AnexoNFSe(TF_eDoc& gerenciador) { TGerenciadorNFSe::AnexarNFSe(gerenciador); }

// std::function objects cannot be compared with each other, so the stored target is examined
// instead. target gives null unless the entry holds exactly an Extensao pointer, so an extension
// registered as a lambda is simply not a match.
bool EhAnexoNFSe(const std::function<void(TF_eDoc&)>& extensao) {
  const Extensao* funcao = extensao.target<Extensao>();
  return funcao != nullptr && *funcao == &AnexoNFSe;
}

}  // namespace

// The owner must be a TF_eDoc. The list query belongs to that form and is only configured here,
// while the RPS queries are members of this component. The data source is bound before the page is
// built, because the grid takes it from there.
TGerenciadorNFSe::TGerenciadorNFSe(TComponent* owner) : TComponent(owner), form(*dynamic_cast<TF_eDoc*>(owner)) {
  data::Query& lista = form.Q_NFSe;
  lista.SQL.SetText(sql_nfse::kSqlNFSe);
  // The ticks live on screen only: posting a row writes nothing back.
  lista.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) { action = data::uaApplied; };
  // Runs after each opening, when the column can be looked up by name in the result.
  lista.AfterOpen = [](data::DataSet& dataSet) { dataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "#,0.00"; };
  // Sets only the name and the statement; gerarNFSe supplies the parameters when it opens each of
  // these queries for a note.
  auto preparar = [](data::Query& query, const char* nome, const char* sql) {
    query.Name = nome;
    query.SQL.SetText(sql);
  };
  preparar(Q_TagsNFSe, "Q_TagsNFSe", sql_nfse::kSqlTagsNFSe);
  preparar(Q_DadosImpressaoNFSe, "Q_DadosImpressaoNFSe", sql_nfse::kSqlDadosImpressaoNFSe);
  preparar(Q_TagsNFSeBirigui, "Q_TagsNFSeBirigui", sql_nfse::kSqlTagsNFSeBirigui);
  preparar(Q_FaturaNFSe, "Q_FaturaNFSe", sql_nfse::kSqlFaturaNFSe);
  preparar(Q_ItensNFSeBirigui, "Q_ItensNFSeBirigui", sql_nfse::kSqlItensNFSeBirigui);
  DS_NFSe.SetDataSet(&lista);
  construirPaginaNFSe();
}

// A missing component and one of another type both end as a null pointer, so both raise the same
// exception and the caller gets a valid reference otherwise.
TGerenciadorNFSe& TGerenciadorNFSe::De(TF_eDoc& gerenciador) {
  auto* nfse = dynamic_cast<TGerenciadorNFSe*>(gerenciador.FindComponent(kNomeGerenciadorNFSe));
  if (nfse == nullptr) throw Exception("Gerenciamento de NFS-e não disponível.");
  return *nfse;
}

// Registering twice leaves a single entry. The function is wrapped as an Extensao because
// EhAnexoNFSe recognises the entry by that exact type.
void TGerenciadorNFSe::RegistraGerenciadorNFSe() {
  std::vector<std::function<void(TF_eDoc&)>>& extensoes = TF_eDoc::Extensoes();
  if (std::none_of(extensoes.begin(), extensoes.end(), EhAnexoNFSe)) extensoes.push_back(Extensao{&AnexoNFSe});
}

// Does nothing when the page is not registered, and keeps the order of the other extensions.
// Managers that already carry the page keep it.
void TGerenciadorNFSe::RetiraGerenciadorNFSe() {
  std::vector<std::function<void(TF_eDoc&)>>& extensoes = TF_eDoc::Extensoes();
  extensoes.erase(std::remove_if(extensoes.begin(), extensoes.end(), EhAnexoNFSe), extensoes.end());
}

// Connects the manager's service note flows to a new page component. The lambdas hold a bare
// pointer to it, so they may run only while that component exists.
void TGerenciadorNFSe::AnexarNFSe(TF_eDoc& gerenciador) {
  TGerenciadorNFSe* nfse = gerenciador.Add<TGerenciadorNFSe>(kNomeGerenciadorNFSe);
  TFluxosDocumento& f = gerenciador.fluxosNFSe;
  f.selecionar = [nfse]() -> data::Query& { return nfse->selecionarNFSe(); };
  // The selection is rebuilt on each call, so sending works on the ticks as they stand at that
  // moment; resolving and resending e-mails do the same.
  f.enviar = [nfse] { nfse->gerenciaEnvioNFSe(nfse->selecionarNFSe()); };
  f.resolver = [nfse] { nfse->gerenciaResolveNFSe(nfse->selecionarNFSe()); };
  f.atualizarStatus = [nfse] { nfse->atualizarStatusNFSe(); };
  f.gerenciaReenvioEmails = [nfse] { nfse->gerenciaReenvioemailsNFSe(nfse->selecionarNFSe()); };
}

// Raises the exception of De when the page was not attached to this manager.
void TF_eDoc::gerenciarNFSe(int chave) { TGerenciadorNFSe::De(*this).gerenciarNFSe(chave); }

void TGerenciadorNFSe::construirPaginaNFSe() {
  cxGridDBTVNFSe = Add<TGridView>("cxGridDBTVNFSe", form.TabSheetNFSe);
  cxGridDBTVNFSe->SetDataSource(&DS_NFSe);
  cxGridDBTVNFSe->KeyFieldNames = "ID_NOTA_FISCAL";
  // Shows the sel column of the list, which the statement fills with 1 for situations P and D and
  // 0 for the others; selecionarNFSe later looks for "1" here.
  cxGridDBTVNFSeSEL = Add<TGridColumn>("cxGridDBTVNFSeSEL", cxGridDBTVNFSe);
  cxGridDBTVNFSeSEL->FieldName = "SEL";
  cxGridDBTVNFSeSEL->Caption = "Sel";
  cxGridDBTVNFSeSEL->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeModelo", "MODELO", "Mod.");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeEspecie", "ESPECIE", "Esp.");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeSerie", "SERIE", "Série");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeDocumento", "NUMERO_DOCUMENTO", "Documento");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeSituacao", "SITUACAO_NOTA", "Situação");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeModo", "MODO", "Modo");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeCategoria", "CATEGORIA", "Categoria");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeDestinatario", "CODIGO_ENTIDADE_DEST", "Destinatário");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeNome", "NOME_DEST", "Razão Social");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeEmissao", "DATA_EMISSAO", "Emissão");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeSaida", "DATA_SAIDA_ENTRADA", "Saída");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeValor", "VALOR_TOTAL", "Valor Total");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeCriacao", "CRIACAO", "Criação");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeChave", "CHAVE_ACESSO", "Chave de Acesso");
  Coluna(*this, cxGridDBTVNFSe, "cxGridDBTVNFSeId", "ID_NOTA_FISCAL", "ID");
}

// Prepares the whole form for service notes, copies the caller's list to the page's own key, loads
// the list and the company's settings, and then shows the form modally.
void TGerenciadorNFSe::gerenciarNFSe(int chave) {
  for (int i = 0; i < form.PageControl1->PageCount(); ++i)
    form.PageControl1->Pages(i)->TabVisible = form.PageControl1->Pages(i) == form.TabSheetNFSe;
  form.PageControl1->SetActivePage(form.TabSheetNFSe);
  form.btnExportaRomaneioExcel->Visible = false;
  form.btnComprovante->Visible = false;
  form.Panel4->Visible = true;

  // The ids are read into memory before the page's key is cleared, so even a caller passing that
  // same key would not lose its list. With notes 7 and 9 under key 10, key 26 ends up holding 7
  // and 9.
  data::Query notas;
  notas.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = :chave");
  notas.ParamByName("chave").SetAsInteger(chave);
  notas.Open();
  std::vector<Variant> ids;
  for (; !notas.Eof(); notas.Next()) ids.push_back(notas.Fields(0).Value());
  // Without this, the notes of an earlier opening would stay in the list beside the new ones.
  LimpaClausulaIn(kClausulaListaNFSe);
  for (const Variant& id : ids) InsereClausulaIn(kClausulaListaNFSe, id);
  form.Q_NFSe.Close();
  form.Q_NFSe.ParamByName("chave").SetAsInteger(kClausulaListaNFSe);
  form.Q_NFSe.Open();
  // With nothing to list the form is never shown and no settings are loaded, though the tabs and
  // buttons above have already been changed.
  if (form.Q_NFSe.IsEmpty()) {
    MessageDlg(kNenhumDocumento, mtWarning, {mbOK});
    return;
  }
  form.ConfigurarParametrosEDoc(Variant::Null());
  form.VerificaVencimentoCertificado("nfse");
  // The contingency reasons are loaded only when there is a parameter row to read them from.
  if (form.Q_Parametros.Active() && !form.Q_Parametros.IsEmpty())
    form.carregarMotivosContingencia(form.Q_Parametros.FieldByName("edoc_motivos_contingencia").AsString());

  form.Q_ParametrosVendas.Close();
  form.Q_ParametrosVendas.ParamByName("codigo_empresa").SetAsInteger(form.empresaAtiva());
  form.Q_ParametrosVendas.Open();
  // A company without a row in the sales parameters counts as not using the service.
  const bool servico =
      !form.Q_ParametrosVendas.IsEmpty() && form.Q_ParametrosVendas.FieldByName("UTILIZA_NFE").AsInteger() == 1;
  form.Panel1->Visible = servico;
  form.Pnl_Impressao->Visible = !servico;
  if (servico) {
    form.Height = kAlturaServico;
  } else {
    // Panel1 is hidden in this branch, so the form shrinks by its height: a panel 100 high gives
    // 607 - 100 = 507.
    form.Height = kAlturaSemServico - form.Panel1->Height;
    form.BtnCancelaFormulario->Enabled = false;
  }
  form.ShowModal();
}

// Passes the ticked notes through the IN-list table to the form's shared Q_NFeSelecionada. The
// result is a reference to that one query, so the next call replaces the rows an earlier caller
// was reading. With no ticks the IN-list stays empty.
data::Query& TGerenciadorNFSe::selecionarNFSe() {
  LimpaClausulaIn(kClausulaSelecionadas);
  for (int record : cxGridDBTVNFSe->DisplayOrder())
    if (cxGridDBTVNFSe->RecordValue(record, "SEL").AsString() == "1")
      InsereClausulaIn(kClausulaSelecionadas, cxGridDBTVNFSe->RecordValue(record, "ID_NOTA_FISCAL"));
  // Reopening makes the query read the list just written; left open, it would still hold the
  // previous selection.
  form.Q_NFeSelecionada.Close();
  form.Q_NFeSelecionada.Open();
  return form.Q_NFeSelecionada;
}

void TGerenciadorNFSe::atualizarStatusNFSe() {
  // The button doubles as a guard: the method disables it below, so further calls return here
  // until something enables it again.
  if (!form.btnAtualizaStatus->Enabled) return;
  try {
    // There is no status request for service notes: the panel shows production and no mode.
    form.mostrarFalhaComunicacao(false, "");
    form.btnAtualizaStatus->Enabled = false;
    form.lblAmbiente->Caption = "Produção";
    // An empty combo has no item 0 to select.
    if (form.comboModo->Items.Count() > 0) form.comboModo->SetItemIndex(0);
    form.comboModo->Enabled = false;
    form.GroupBoxMotivoContingencia->Visible = false;
    form.lblSefaz->Caption = "-";
    form.lblScan->Caption = "-";
    // Stops the periodic status refresh, as there is nothing to poll for here.
    form.TimerAtualizaStatus->Enabled = false;
  } catch (const Exception& erro) {
    throw Exception(erro.what());
  }
}

// Gives an empty text when the parameters are closed or have no row, which makes layoutBirigui
// false and leaves gerarNFSe on the generic layout.
std::string TGerenciadorNFSe::cidadeServico() {
  return form.Q_Parametros.Active() && !form.Q_Parametros.IsEmpty() ? form.Q_Parametros.FieldByName("CIDADE").AsString()
                                                                     : std::string();
}

// Spaces at the ends and letter case do not matter: " Birigui " selects the city layout as well.
bool TGerenciadorNFSe::layoutBirigui() { return UpperCase(Trim(cidadeServico())) == "BIRIGUI"; }

}  // namespace korva::edoc

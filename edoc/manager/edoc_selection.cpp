// The manager's current list, the notes to act on, and the selection buttons.
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr int kLimiteSelecao = 50;

bool TemLinha(const data::Query& query) { return query.Active() && !query.IsEmpty(); }

// The keys of the grid's rows as it shows them (filter and order applied, groups expanded).
std::vector<Variant> ChavesDaGrade(TGridView* grid, const std::string& campoChave) {
  std::vector<Variant> chaves;
  for (int record : grid->DisplayOrder()) chaves.push_back(grid->RecordValue(record, campoChave));
  return chaves;
}

}  // namespace

data::Query* TF_eDoc::queryAtiva() {
  for (data::Query* query : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_NFSe, &Q_MDFe})
    if (TemLinha(*query)) return query;
  if (TemLinha(Q_NotasDestinadas) && vIdentificador == kIdentificadorNotaEntrada) return &Q_NotasDestinadas;
  return nullptr;
}

int TF_eDoc::empresaAtiva() {
  data::Query* query = queryAtiva();
  if (query == nullptr) return 0;
  data::Field* empresa = query->FindField("CODIGO_EMPRESA");
  return empresa == nullptr ? 0 : empresa->AsInteger();
}

TGridView* TF_eDoc::gridAtiva(TGridView* grid) {
  if (TabSheetOrdemCompra->TabVisible) return DBTVOrdemCompra;
  if (TabSheetRomaneio->TabVisible) return DBTVRomaneio;
  if (TabSheetNFe->TabVisible) return nullptr;
  return grid;
}

data::Query& TF_eDoc::selecionarNFe() {
  LimpaClausulaIn(kClausulaSelecionadas);
  LimpaClausulaIn(kClausulaTitulos);
  if (TabSheetNFe->TabVisible) {
    if (TemLinha(Q_NFe)) InsereClausulaIn(kClausulaSelecionadas, Variant(Q_NFe.FieldByName("ID_NOTA_FISCAL").AsInteger()));
  } else if (TabSheetNFSe->TabVisible) {
    // The service note shown, and its receivable for the service's boleto.
    if (TemLinha(Q_NFSe)) {
      InsereClausulaIn(kClausulaSelecionadas, Q_NFSe.FieldByName("ID_NOTA_FISCAL").Value());
      if (data::Field* titulo = Q_NFSe.FindField("SEQUENCIAL_TITULO_RECEBER"); titulo != nullptr && !titulo->IsNull())
        InsereClausulaIn(kClausulaTitulos, titulo->Value());
    }
  } else if (TabSheetOrdemCompra->TabVisible || TabSheetRomaneio->TabVisible) {
    TGridView* grid = gridAtiva(nullptr);
    const bool romaneio = TabSheetRomaneio->TabVisible;
    if (romaneio) V_QtdeReentradaSelecionado = 0;
    for (int record : grid->DisplayOrder()) {
      if (grid->RecordValue(record, "SEL").AsString() != "1") continue;
      InsereClausulaIn(kClausulaSelecionadas, Variant(grid->RecordValue(record, "ID_NOTA_FISCAL").AsInteger()));
      if (romaneio && grid->RecordValue(record, "REENTREGA").AsString() == "Sim") ++V_QtdeReentradaSelecionado;
    }
  }
  Q_NFeSelecionada.Close();
  Q_NFeSelecionada.Open();
  return Q_NFeSelecionada;
}

void TF_eDoc::habilitaBotoesEdoc(bool habilitado, bool manterExtras) {
  for (TControl* botao : std::initializer_list<TControl*>{
           btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza, btnEncerra,
           btnAtualizaStatus, btnObservacoesRomaneio, btnObservacoesOrdemCompra, btnDocumentos, btnTermoCompromisso,
           btnComprovante})
    botao->Enabled = habilitado;
  if (manterExtras)
    for (TControl* botao : std::initializer_list<TControl*>{btnObservacoesRomaneio, btnObservacoesOrdemCompra,
                                                             btnDocumentos, btnTermoCompromisso, btnComprovante})
      botao->Enabled = true;
}

// Sets SEL of the rows the grid shows, in grid order; `valor` gives the new value from the
// row's position and its current value.
void TF_eDoc::marcarLinhas(TGridView* grid, data::Query& query, const std::string& campoChave,
                           const std::function<int(int linha, int atual)>& valor) {
  grid->FullExpand();
  const std::vector<Variant> chaves = ChavesDaGrade(grid, campoChave);
  query.DisableControls();
  try {
    for (size_t linha = 0; linha < chaves.size(); ++linha) {
      if (!query.Locate(campoChave, chaves[linha])) continue;
      const int novo = valor(static_cast<int>(linha), query.FieldByName("SEL").AsInteger());
      query.Edit();
      query.FieldByName("SEL").SetAsInteger(novo);
      query.Post();
    }
  } catch (...) {
    query.EnableControls();
    throw;
  }
  query.EnableControls();
}

void TF_eDoc::marcarTodos(int valor) {
  TGridView* grid = nullptr;
  data::Query* query = nullptr;
  if (TabSheetOrdemCompra->TabVisible) {
    grid = DBTVOrdemCompra;
    query = &Q_OrdemCompra;
  } else if (TabSheetRomaneio->TabVisible) {
    grid = DBTVRomaneio;
    query = &Q_Romaneio;
  } else {
    return;
  }
  query->Close();
  query->Open();
  aplicarFormatos();
  query->First();
  grid->FullExpand();
  // Rows are found by note id: notes still in typing have no document number yet.
  const std::string chave = "ID_NOTA_FISCAL";
  if (query == &Q_Romaneio && valor == 1 && grid->RowCount() > kLimiteSelecao &&
      MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção", MB_YESNO + MB_ICONQUESTION) == IDYES) {
    query->DisableControls();
    for (query->First(); !query->Eof(); query->Next()) {
      query->Edit();
      query->FieldByName("SEL").SetAsInteger(0);
      query->Post();
    }
    query->EnableControls();
    marcarLinhas(grid, *query, chave, [](int linha, int) { return linha < kLimiteSelecao ? 1 : 0; });
    return;
  }
  marcarLinhas(grid, *query, chave, [valor](int, int) { return valor; });
}

void TF_eDoc::b_SelecionarTodosClick(TObject* /*Sender*/) { marcarTodos(1); }

void TF_eDoc::b_DesmarcarTodosClick(TObject* /*Sender*/) { marcarTodos(0); }

void TF_eDoc::b_InverterSelecaoClick(TObject* /*Sender*/) {
  if (TabSheetOrdemCompra->TabVisible)
    marcarLinhas(DBTVOrdemCompra, Q_OrdemCompra, "ID_NOTA_FISCAL", [](int, int atual) { return atual == 1 ? 0 : 1; });
  else if (TabSheetRomaneio->TabVisible)
    marcarLinhas(DBTVRomaneio, Q_Romaneio, "ID_NOTA_FISCAL", [](int, int atual) { return atual == 1 ? 0 : 1; });
}

}  // namespace korva::edoc

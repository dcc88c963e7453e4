// The CT-e and trip pages of the manager: their grids and buttons, the entry methods that open
// the manager on one of them, the selection of the ticked CT-e and the buttons that follow it.
#include "edoc/cte/cte_queries.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// De finds the CT-e manager among the form's components by this name, so the component must be
// registered under exactly this text.
constexpr const char* kNomeGerenciadorCTe = "GerenciadorCTe";

// A list whose rows are changed on screen only (the ticks): posting a row writes nothing back.
void ListaMarcavel(data::Query& query, const char* sql) {
  query.SQL.SetText(sql);
  // Reporting the update as applied makes the dataset accept the posted row without running an
  // update statement. remarcarCTe relies on this when it edits and posts SEL.
  query.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
}

// Builds a read-only column: the value comes from the named field, and Editing is off so that the
// user can't type into the list.
TGridColumn* Coluna(TComponent& dono, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption) {
  TGridColumn* column = dono.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  return column;
}

// Unlike Coluna, this leaves Editing alone, since the user has to tick the box. A ticked row holds
// 1 in SEL, the value selecionarDaGrade and the undo of the invoicing test for.
TGridColumn* ColunaSel(TComponent& dono, TGridView* grid, const std::string& name) {
  TGridColumn* sel = dono.Add<TGridColumn>(name, grid);
  sel->FieldName = "SEL";
  sel->Caption = "Sel";
  sel->Properties.Kind = TGridColumnKind::CheckBox;
  return sel;
}

TButton* Botao(TComponent& dono, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* button = dono.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

}  // namespace

// The owner must be the TF_eDoc form, because the cast result is dereferenced at once to bind the
// form reference. The queries get their SQL and the data sources their datasets before the pages
// are built, so the grids attach to sources that already point at form.Q_Cte and form.Q_Viagem.
TGerenciadorCTe::TGerenciadorCTe(TComponent* owner)
    : TComponent(owner), form(*dynamic_cast<TF_eDoc*>(owner)) {
  form.Q_Cte.SQL.SetText(sql_cte::kSqlCte);
  ListaMarcavel(form.Q_Cte, sql_cte::kSqlCte);
  // The number formats belong to the fields of an opened result, so they are set again after each
  // opening.
  form.Q_Cte.AfterOpen = [this](data::DataSet& dataSet) { Q_CteAfterOpen(dataSet); };
  ListaMarcavel(form.Q_Viagem, sql_cte::kSqlViagem);
  Q_ViagemCteNfe.Name = "Q_ViagemCteNfe";
  Q_ViagemCteNfe.SQL.SetText(sql_cte::kSqlViagemCteNfe);
  Q_CTeSelecionado.Name = "Q_CTeSelecionado";
  Q_CTeSelecionado.SQL.SetText(sql_cte::kSqlCTeSelecionado);
  Q_VerificaFat_NFe_CTe.Name = "Q_VerificaFat_NFe_CTe";
  Q_VerificaFat_NFe_CTe.SQL.SetText(sql_cte::kSqlVerificaFatNFeCTe);
  Q_CancelamentoCTe.Name = "Q_CancelamentoCTe";
  Q_CancelamentoCTe.SQL.SetText(sql_cte::kSqlCancelamentoCTe);
  Q_CTeAverbacaoPendente.Name = "Q_CTeAverbacaoPendente";
  Q_CTeAverbacaoPendente.SQL.SetText(sql_cte::kSqlCTeAverbacaoPendente);
  DS_Cte.SetDataSet(&form.Q_Cte);
  DS_Viagem.SetDataSet(&form.Q_Viagem);
  // The builder reports through this callback, which puts its messages and colours into the form's
  // own log.
  montadorTX2CTe.exibirLog = [this](const std::string& texto, TColor cor) { form.exibirLog(texto, cor); };
  construirPaginaCTe();
  construirPaginaViagem();
  configurarRelatorios();
}

// Dereferences the result of the search directly, so the CT-e manager must already exist in the
// form when this is called.
TGerenciadorCTe& TGerenciadorCTe::De(TF_eDoc& gerenciador) {
  return *gerenciador.Find<TGerenciadorCTe>(kNomeGerenciadorCTe);
}

// Rows are keyed by ID_CTE, the same value the selection collects and remarcarCTe locates. Ticking
// a box runs marcarSelecao through the column's event, so the buttons change with each tick and
// not when an action starts.
void TGerenciadorCTe::construirPaginaCTe() {
  cxGridDBTCTeAvulso = Add<TGridView>("cxGridDBTCTeAvulso", form.TabSheetCTe);
  cxGridDBTCTeAvulso->SetDataSource(&DS_Cte);
  cxGridDBTCTeAvulso->KeyFieldNames = "ID_CTE";
  cxGridDBTCTeAvulsoSel = ColunaSel(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoSel");
  cxGridDBTCTeAvulsoSel->Properties.OnEditValueChanged = [this](TObject* sender) {
    cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(sender);
  };
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoEspecie", "ESPECIE", "Espécie");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoSerie", "SERIE", "Série");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoNumero", "NUMERO_DOCUMENTO", "Número");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoSituacao", "SITUACAO_NOTA", "Situação");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoModo", "MODO", "Modo");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoTipo", "DESCRICAO_TIPO_CTE", "Tipo");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoEmissao", "DATA_EMISSAO", "Emissão");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoRemetente", "REMETENTE_RAZAO_SOCIAL", "Remetente");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoDestinatario", "DESTINATARIO_RAZAO_SOCIAL", "Destinatário");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoValor", "VALOR_PREST_SERVICO_TOTAL", "Valor");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoProtocolo", "PROTOCOLO", "Protocolo");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoProtocoloCancelamento", "PROTOCOLO_CANCELAMENTO",
         "Protocolo Cancelamento");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoAverbacao", "NUMERO_AVERBACAO", "Averbação");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoSituacaoAverbacao", "SITUACAO_AVERBACAO", "Sit. Averbação");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoChave", "CHAVE_ACESSO", "Chave de Acesso");
  Coluna(*this, cxGridDBTCTeAvulso, "cxGridDBTCTeAvulsoId", "ID_CTE", "ID");
  btnAverbarSeguro = Botao(*this, form.TabSheetCTe, "btnAverbarSeguro", "Averbar Seguro");
  btnAverbarSeguro->OnClick = [this](TObject* sender) { btnAverbarSeguroClick(sender); };
}

// Has the same shape as the CT-e page but its own tick column and event, because a tick must
// rebuild the selection from the grid it was made in. Situação here shows SITUACAO, where the CT-e
// page shows SITUACAO_NOTA.
void TGerenciadorCTe::construirPaginaViagem() {
  cxGridDBTViagem = Add<TGridView>("cxGridDBTViagem", form.TabSheetViagem);
  cxGridDBTViagem->SetDataSource(&DS_Viagem);
  cxGridDBTViagem->KeyFieldNames = "ID_CTE";
  cxGridDBTViagemSel = ColunaSel(*this, cxGridDBTViagem, "cxGridDBTViagemSel");
  cxGridDBTViagemSel->Properties.OnEditValueChanged = [this](TObject* sender) {
    cxGridDBTViagemSelPropertiesEditValueChanged(sender);
  };
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemEspecie", "ESPECIE", "Espécie");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemSerie", "SERIE", "Série");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemNumero", "NUMERO_DOCUMENTO", "Número");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemSituacao", "SITUACAO", "Situação");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemModo", "MODO", "Modo");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemEmissao", "DATA_EMISSAO", "Emissão");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemRemetente", "REMETENTE_RAZAO_SOCIAL", "Remetente");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemDestinatario", "DESTINATARIO_RAZAO_SOCIAL", "Destinatário");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemValor", "VALOR_PREST_SERVICO_TOTAL", "Valor");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemAverbacao", "NUMERO_AVERBACAO", "Averbação");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemSituacaoAverbacao", "SITUACAO_AVERBACAO", "Sit. Averbação");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemChave", "CHAVE_ACESSO", "Chave de Acesso");
  Coluna(*this, cxGridDBTViagem, "cxGridDBTViagemId", "ID_CTE", "ID");
  btnDesfazerFaturamentoCTe = Botao(*this, form.TabSheetViagem, "btnDesfazerFaturamentoCTe", "Desfazer Manifestação");
  btnDesfazerFaturamentoCTe->OnClick = [this](TObject* sender) { btnDesfazerFaturamentoCTeClick(sender); };
  btnObservacoesViagem = Botao(*this, form.TabSheetViagem, "btnObservacoesViagem", "Observações");
  btnObservacoesViagem->OnClick = [this](TObject* sender) { btnObservacoesViagemClick(sender); };
  btnAverbarSeguroManual = Botao(*this, form.TabSheetViagem, "btnAverbarSeguroManual", "Averbar Seguro");
  // Shares its handler with btnAverbarSeguro of the CT-e page, so a change in
  // btnAverbarSeguroClick affects both pages.
  btnAverbarSeguroManual->OnClick = [this](TObject* sender) { btnAverbarSeguroClick(sender); };
}

void TGerenciadorCTe::Q_CteAfterOpen(data::DataSet& DataSet) {
  // All three fields must exist in the CT-e query, since FieldByName raises on a missing one. The
  // format groups thousands and keeps two decimals: 1234.5 shows as 1.234,50 with Brazilian
  // separators.
  for (const char* campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
    DataSet.FieldByName(campo).DisplayFormat = "#,0.00";
}

data::Query& TGerenciadorCTe::listaCTe() {
  // Any active page other than the CT-e page gives the trip list, which also covers a load list
  // page. selecionarCTe makes the same choice between the grids, so the two must change together.
  return form.PageControl1->ActivePage() == form.TabSheetCTe ? form.Q_Cte : form.Q_Viagem;
}

// The buttons of a manager opened on a CT-e page.
void TGerenciadorCTe::mostrarBotoesCTe() {
  form.btnExportaRomaneioExcel->Visible = false;
  form.BtnCertificados->Visible = false;
  form.btnTermoCompromisso->Visible = false;
  form.Panel4->Visible = true;
  form.btnDocumentos->Visible = true;
  form.LblDanfeDacte->Caption = "DACTE";
  form.btnComprovante->Visible = false;
}

// The service settings for the CT-e's issuer, the contingency reasons and the CT-e modes.
void TGerenciadorCTe::configurarServicoCTe(const Variant& cnpj) {
  form.ConfigurarParametrosEDoc(cnpj);
  // A closed or empty parameter set has no row to read, and the contingency reasons then stay as
  // they were.
  if (form.Q_Parametros.Active() && !form.Q_Parametros.IsEmpty())
    form.carregarMotivosContingencia(form.Q_Parametros.FieldByName("edoc_motivos_contingencia").AsString());
  carregarModosCTe();
}

// Leaves one page visible and shows the form modally if the list has rows. The first row's CNPJ
// configures the service for the whole session, which is why an empty list ends with a message
// before that step and the form isn't shown.
void TGerenciadorCTe::gerenciarCTe() {
  form.PageControl1->SetActivePage(form.TabSheetCTe);
  for (TTabSheet* pagina : {form.TabSheetMDFe, form.TabSheetNFSe, form.TabSheetOrdemCompra, form.TabSheetRomaneio,
                            form.TabSheetNFe, form.TabSheetViagem, form.TabSheetDFe})
    pagina->TabVisible = false;
  form.TabSheetCTe->TabVisible = true;
  mostrarBotoesCTe();
  // Closing first forces a fresh read, as opening a dataset that is already open would keep its
  // old rows.
  form.Q_Cte.Close();
  form.Q_Cte.Open();
  if (form.Q_Cte.IsEmpty()) {
    MessageDlg(kNenhumDocumento, mtWarning, {mbOK});
    return;
  }
  form.Q_Cte.First();
  configurarServicoCTe(form.Q_Cte.FieldByName("CNPJ").AsVariant());
  form.VerificaVencimentoCertificado("cte");
  form.ShowModal();
}

// Follows the steps of gerenciarCTe for the trip page, with the first trip row supplying the CNPJ.
void TGerenciadorCTe::gerenciarViagem() {
  for (TTabSheet* pagina : {form.TabSheetMDFe, form.TabSheetCTe, form.TabSheetNFSe, form.TabSheetOrdemCompra,
                            form.TabSheetRomaneio, form.TabSheetNFe, form.TabSheetDFe})
    pagina->TabVisible = false;
  mostrarBotoesCTe();
  form.TabSheetViagem->TabVisible = true;
  form.PageControl1->SetActivePage(form.TabSheetViagem);
  // habilitaEdoc_Nfe_Cte may have left the load list SQL in this query, along with its
  // sequencial_romaneio parameter, so the trip's own text is put back before opening.
  form.Q_Viagem.SQL.SetText(sql_cte::kSqlViagem);
  form.Q_Viagem.Close();
  form.Q_Viagem.Open();
  if (form.Q_Viagem.IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  form.Q_Viagem.First();
  configurarServicoCTe(form.Q_Viagem.FieldByName("CNPJ").AsVariant());
  form.VerificaVencimentoCertificado("cte");
  form.ShowModal();
}

// --- selection ---

void TGerenciadorCTe::selecionarDaGrade(TGridView* grid) {
  // Adds the ticked rows' IDs to the clause in the order shown on screen. It doesn't empty the
  // clause, so callers must clear it first or IDs of an earlier selection would remain.
  for (int record : grid->DisplayOrder()) {
    if (grid->RecordValue(record, "SEL").AsString() != "1") continue;
    InsereClausulaIn(kClausulaSelecionadas, Variant(grid->RecordFieldValue(record, "ID_CTE").AsInteger()));
  }
}

void TGerenciadorCTe::selecionarCTeAvulso() { selecionarDaGrade(cxGridDBTCTeAvulso); }

void TGerenciadorCTe::selecionarCTeViagem() { selecionarDaGrade(cxGridDBTViagem); }

// Rebuilds the selection from the grid of the active page: clear the clause, insert the ticked
// IDs, then reopen the query so that it reads the new clause. The result is the shared
// Q_CTeSelecionado and not a copy, so another call or a tick in a grid reopens it under whoever
// still holds the reference. With nothing ticked, callers have to deal with an empty result.
data::Query& TGerenciadorCTe::selecionarCTe() {
  LimpaClausulaIn(kClausulaSelecionadas);
  if (form.PageControl1->ActivePage() == form.TabSheetCTe)
    selecionarCTeAvulso();
  else
    selecionarCTeViagem();
  Q_CTeSelecionado.Close();
  Q_CTeSelecionado.Open();
  return Q_CTeSelecionado;
}

// A tick of a grid: the selection again, and the buttons follow the last ticked CT-e's kind.
void TGerenciadorCTe::marcarSelecao(TGridView* grid) {
  // Takes the grid of the tick instead of asking for the active page, but refills the same clause
  // and query as selecionarCTe.
  LimpaClausulaIn(kClausulaSelecionadas);
  selecionarDaGrade(grid);
  Q_CTeSelecionado.Close();
  Q_CTeSelecionado.Open();
  // With several rows ticked, the last row of the query decides for all: a "CTe" followed by a
  // "CT" gives the buttons of a "CT".
  Q_CTeSelecionado.Last();
  // An empty selection yields an empty kind, which falls to the last branch and disables the
  // buttons, as happens when the last tick is removed.
  const std::string especie = Q_CTeSelecionado.IsEmpty() ? "" : Q_CTeSelecionado.FieldByName("ESPECIE").AsString();
  if (especie == "CTe") {
    form.habilitaBotoesEdoc(true, true);
  } else if (especie == "CT") {
    // A "CT" can be printed and previewed; the other document actions are switched off one by one.
    form.btnImprime->Enabled = true;
    form.btnPreview->Enabled = true;
    for (TControl* botao : std::initializer_list<TControl*>{form.btnEnvia, form.btnResolve, form.btnCancela,
                                                             form.btnEncerra, form.btnReenvia, form.btnExporta,
                                                             form.btnInutiliza, form.btnDocumentos, form.BtnCertificados})
      botao->Enabled = false;
    form.btnTermoCompromisso->Visible = false;
  } else {
    form.habilitaBotoesEdoc(false, false);
  }
  // Must come after the branches, because they may have just disabled btnCancela. A "CT" with this
  // flag at 1 ends with print, preview and cancel enabled.
  if (!Q_CTeSelecionado.IsEmpty() && Q_CTeSelecionado.FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA").AsInteger() == 1)
    form.btnCancela->Enabled = true;
}

void TGerenciadorCTe::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject* /*Sender*/) {
  marcarSelecao(cxGridDBTCTeAvulso);
}

void TGerenciadorCTe::cxGridDBTViagemSelPropertiesEditValueChanged(TObject* /*Sender*/) {
  marcarSelecao(cxGridDBTViagem);
}

// The page's list read again with the handled CT-e ticked. The list is the CT-e page's own (also
// when a load list is on screen beside the trip page).
void TGerenciadorCTe::remarcarSelecaoCTe(data::Query& tratados) {
  // The IDs are copied out before any list is reopened. A failure is logged and not raised, since
  // this also runs inside the error handler of the undo, where a new exception would take the
  // place of the original one. IDs gathered before the failure are still ticked, and a closed
  // dataset leads to a reload without ticks.
  std::vector<Variant> ids;
  try {
    if (tratados.Active())
      for (tratados.First(); !tratados.Eof(); tratados.Next()) ids.push_back(tratados.FieldByName("ID_CTE").Value());
  } catch (const Exception& erro) {
    form.exibirLog(erro.what(), clBlack);
  }
  remarcarCTe(ids);
}

// Reopening the list drops the ticks held on screen, so they are set again by ID. A CT-e that the
// reload no longer returns is skipped: with 10, 11 and 12 handled and 11 gone, 10 and 12 are
// ticked.
void TGerenciadorCTe::remarcarCTe(const std::vector<Variant>& ids) {
  try {
    data::Query& lista = listaCTe();
    lista.Close();
    lista.Open();
    for (const Variant& id : ids) {
      if (!lista.Locate("ID_CTE", id)) continue;
      lista.Edit();
      lista.FieldByName("SEL").SetAsInteger(1);
      // Posting changes the row on screen alone, through the update handler set by ListaMarcavel.
      lista.Post();
    }
  } catch (const Exception& erro) {
    form.exibirLog(erro.what(), clBlack);
  }
}

}  // namespace korva::edoc

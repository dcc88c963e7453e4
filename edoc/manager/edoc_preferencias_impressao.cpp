// The user's printing choice: whether the document service prints for the user and on which of
// the printers it knows (the service settings' impressoras_edoc, whose first entry stands for
// the service's default printer). The choice is kept per user entity in
// korva.usuario_preferencias, loaded when the form is shown and stored when it closes.
#include "edoc/manager/edoc_form.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The key is selected although nobody sees it, because the update statement finds the row by it. A
// null id_entidade matches no row, so a user without an entity loads as having no preference.
constexpr const char* kSqlUsuarioPreferencias =
    "SELECT up.id_usuario_preferencias, up.utiliza_impressao_edoc, up.impressora, up.id_entidade\n"
    "  FROM korva.usuario_preferencias up\n"
    " WHERE up.id_entidade = :id_entidade";

constexpr const char* kSqlInsereUsuarioPreferencias =
    "INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)\n"
    "VALUES (:id_usuario_preferencias, :utiliza_impressao_edoc, :impressora, :id_entidade)";

// The OLD_ parameter carries the key as it was loaded, so the row is found by its original value.
constexpr const char* kSqlModificaUsuarioPreferencias =
    "UPDATE korva.usuario_preferencias\n"
    "   SET utiliza_impressao_edoc = :utiliza_impressao_edoc, impressora = :impressora, id_entidade = :id_entidade\n"
    " WHERE id_usuario_preferencias = :OLD_id_usuario_preferencias";

// The click handlers use this to leave the row alone while the query is closed or merely browsing.
bool EmEdicao(const data::Query& query) {
  return query.State() == data::DataSetState::dsEdit || query.State() == data::DataSetState::dsInsert;
}

}  // namespace

// With cached updates a Post changes only the local cache; the two statements run when
// Q_UsuarioPreferenciasAfterPost applies it. Both the update object and that event must be in
// place before the first Post, or the choice stays in memory.
void TF_eDoc::construirPreferenciaImpressao() {
  Q_UsuarioPreferencias.Name = "Q_UsuarioPreferencias";
  Q_UsuarioPreferencias.SQL.SetText(kSqlUsuarioPreferencias);
  Q_UsuarioPreferencias.SetCachedUpdates(true);
  UPD_UsuarioPreferencias.InsertSQL.SetText(kSqlInsereUsuarioPreferencias);
  UPD_UsuarioPreferencias.ModifySQL.SetText(kSqlModificaUsuarioPreferencias);
  Q_UsuarioPreferencias.SetUpdateObject(&UPD_UsuarioPreferencias);
  Q_UsuarioPreferencias.AfterInsert = [this](data::DataSet&) { Q_UsuarioPreferenciasAfterInsert(); };
  Q_UsuarioPreferencias.AfterPost = [this](data::DataSet&) { Q_UsuarioPreferenciasAfterPost(); };
  CheckUtilizaImpressaoEdoc->OnClick = [this](TObject* sender) { CheckUtilizaImpressaoEdocClick(sender); };
  ComboBoxImpressoras->Style = csDropDownList;
  ComboBoxImpressoras->Visible = false;
  // The choice is taken when the list closes: the box's click follows its change.
  ComboBoxImpressoras->OnClick = [this](TObject* sender) { ComboBoxImpressorasCloseUp(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

// Looked up once per form. The separate flag, not the value, marks the lookup as done, so a user
// with no employee row is not searched for again.
Variant TF_eDoc::entidadeUsuario() {
  if (!entidadeUsuarioLida_) {
    data::Query entidade;
    entidade.SQL.SetText("SELECT f.id_entidade FROM korva_rh.funcionario f WHERE UPPER(f.username) = TRIM(USER)");
    entidade.Open();
    entidadeUsuario_ = entidade.IsEmpty() ? Variant::Null() : entidade.FieldByName("ID_ENTIDADE").Value();
    entidadeUsuarioLida_ = true;
  }
  return entidadeUsuario_;
}

// The row goes into edit or insert state at once, before the check box is touched, because
// CheckUtilizaImpressaoEdocClick does nothing outside those states.
void TF_eDoc::carregarPreferenciaImpressao() {
  ComboBoxImpressoras->Items.Clear();
  Q_UsuarioPreferencias.Close();
  Q_UsuarioPreferencias.ParamByName("id_entidade").SetValue(entidadeUsuario());
  Q_UsuarioPreferencias.Open();
  const bool gravada = !Q_UsuarioPreferencias.IsEmpty();
  if (gravada)
    Q_UsuarioPreferencias.Edit();
  else
    Q_UsuarioPreferencias.Append();
  if (!gravada || Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").AsInteger() == 0) {
    CheckUtilizaImpressaoEdoc->SetChecked(false);
    ComboBoxImpressoras->Visible = false;
    return;
  }
  // Setting a box that is already checked to checked is no change and raises no click, so the
  // handler is called directly; otherwise SetChecked raises it. Either way the printer list is
  // filled.
  if (CheckUtilizaImpressaoEdoc->Checked())
    CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
  else
    CheckUtilizaImpressaoEdoc->SetChecked(true);
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TObject* /*Sender*/) {
  if (!EmEdicao(Q_UsuarioPreferencias)) return;
  if (!CheckUtilizaImpressaoEdoc->Checked()) {
    ComboBoxImpressoras->Items.Clear();
    ComboBoxImpressoras->Visible = false;
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(0);
    return;
  }
  ComboBoxImpressoras->Visible = true;
  Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(1);
  // Has to come before the lines below, which read the printer list from Q_Parametros.
  abrirParametrosContingencia();
  const std::string lista =
      Q_Parametros.IsEmpty() ? std::string() : Q_Parametros.FieldByName("IMPRESSORAS_EDOC").AsString();
  const std::string gravada = Q_UsuarioPreferencias.FieldByName("IMPRESSORA").AsString();
  ComboBoxImpressoras->Items.Clear();
  // Starts at 0, the service's default printer, which therefore also stands in when the saved
  // printer is no longer in the list. With entries A, B, C and B saved, Count is 2 after adding B,
  // giving index 1; with X saved it stays 0. An empty list gives -1, no selection.
  int selecionada = 0;
  for (const std::string& impressora : partesListaSettings(lista)) {
    ComboBoxImpressoras->Items.Add(impressora);
    if (impressora == gravada) selecionada = ComboBoxImpressoras->Items.Count() - 1;
  }
  ComboBoxImpressoras->SetItemIndex(ComboBoxImpressoras->Items.Count() > 0 ? selecionada : -1);
}

// Only the row in memory changes here; the database is written when the form closes.
void TF_eDoc::ComboBoxImpressorasCloseUp(TObject* /*Sender*/) {
  if (!EmEdicao(Q_UsuarioPreferencias)) return;
  Q_UsuarioPreferencias.FieldByName("IMPRESSORA").SetAsString(ComboBoxImpressoras->Text());
}

void TF_eDoc::gravarPreferenciaImpressao() {
  // Without an entity the choice could never be found again: nothing is stored.
  const Variant entidade = entidadeUsuario();
  if (entidade.IsNullOrEmpty() || !Q_UsuarioPreferencias.Active()) return;
  // After an earlier Post the query is back to browsing and would refuse field writes, so it is
  // reopened for editing. Append also draws a new key through the AfterInsert event.
  if (!EmEdicao(Q_UsuarioPreferencias)) {
    if (Q_UsuarioPreferencias.IsEmpty())
      Q_UsuarioPreferencias.Append();
    else
      Q_UsuarioPreferencias.Edit();
  }
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(1);
    // An empty text, as when the service lists no printers, leaves the stored printer as it was;
    // only unchecking the box clears it.
    if (!ComboBoxImpressoras->Text().empty())
      Q_UsuarioPreferencias.FieldByName("IMPRESSORA").SetAsString(ComboBoxImpressoras->Text());
  } else {
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(0);
    Q_UsuarioPreferencias.FieldByName("IMPRESSORA").Clear();
  }
  // A newly inserted row gets its entity only here, and without it the next load could not find
  // the row.
  Q_UsuarioPreferencias.FieldByName("ID_ENTIDADE").SetValue(entidade);
  Q_UsuarioPreferencias.Post();
}

void TF_eDoc::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  try {
    // The Post inside triggers the database write, so errors from the update or its commit also
    // arrive at the handlers below.
    gravarPreferenciaImpressao();
  } catch (const EAbort&) {
    // Caught ahead of the general handler so that a silent abort goes on to the caller and shows
    // no error message.
    throw;
  } catch (const std::exception& erro) {
    // The manager still closes; the user learns the choice was not kept.
    if (Q_UsuarioPreferencias.Active() && EmEdicao(Q_UsuarioPreferencias)) Q_UsuarioPreferencias.Cancel();
    // Cancel drops only an edit still open; a row already posted but not applied sits in the cache
    // and has to be discarded here.
    Q_UsuarioPreferencias.CancelUpdates();
    MessageDlg("Não foi possível gravar a preferência de impressão.\r\n" + MensagemDoErro(erro), mtError, {mbOK});
  }
  limparLog();
}

// The key is taken at Append, not at Post, so an insert that is later cancelled still uses up a
// sequence number.
void TF_eDoc::Q_UsuarioPreferenciasAfterInsert() {
  Q_UsuarioPreferencias.FieldByName("ID_USUARIO_PREFERENCIAS")
      .SetAsFloat(ProximoValorSequencia("korva.SQ_USUARIO_PREFERENCIAS"));
}

// The order matters: the cache is marked as saved only after the database commit. If ApplyUpdates
// or Commit throws, the change is still pending and FormClose can discard it.
void TF_eDoc::Q_UsuarioPreferenciasAfterPost() {
  data::Transaction transacao(Q_UsuarioPreferencias.GetDatabase());
  Q_UsuarioPreferencias.ApplyUpdates();
  transacao.Commit();
  Q_UsuarioPreferencias.CommitUpdates();
}

// Index 0 is the service's default and -1 is no selection, so neither counts as a chosen printer;
// index 2 with the box checked does. Active and IsEmpty are tested first because the fields are
// read only from a loaded row.
bool TF_eDoc::usaImpressoraEscolhida() {
  return Q_UsuarioPreferencias.Active() && !Q_UsuarioPreferencias.IsEmpty() &&
         Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").AsInteger() == 1 &&
         ComboBoxImpressoras->ItemIndex() > 0;
}

// No line is added for the default printer, which leaves the choice to the document service.
void TF_eDoc::linhaImpressoraTX2(TNFe& nfe) {
  if (usaImpressoraEscolhida())
    nfe.NFe.Add("IMPRESSORA=" + Q_UsuarioPreferencias.FieldByName("IMPRESSORA").AsString());
}

// An empty result means that no particular printer was chosen, the same case in which
// linhaImpressoraTX2 adds nothing.
std::string TF_eDoc::impressoraPreferenciaTX2() {
  return usaImpressoraEscolhida() ? Q_UsuarioPreferencias.FieldByName("IMPRESSORA").AsString() : std::string();
}

}  // namespace korva::edoc

// The receivable detail's "Comentários" and "Observações" tabs: the collection follow-up comments
// (who may change and delete them; they are typed in the collection follow-up form) and the note
// observations typed in the grid itself and saved with the receivable.
#include "finance/receivables/f_acompanhamento_titulo_receber.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// ReabreComentario fills :SEQUENCIAL with the receivable's key. The alias keeps the shortened text
// under the name COMENTARIO, which the insert and update below use as their parameter name, so a
// renamed column has to change in all of these statements.
const char* const kSqlComentario =
    "SELECT /*PRG #4049*/ DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, SUBSTR(COMENTARIO, 1, 200) COMENTARIO, USUARIO, "
    "ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE "
    "FROM korva_fin.comentario_titulo_receber WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL "
    "ORDER BY DATA_OCORRENCIA DESC";
const char* const kSqlComentarioInsert =
    "INSERT /*PRG #4049*/ INTO korva_fin.comentario_titulo_receber (DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, "
    "COMENTARIO, USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER, "
    "SEQUENCIAL_CHEQUE_PRE) VALUES (:DATA_OCORRENCIA, :DATA_PROX_OCORRENCIA, :COMENTARIO, :USUARIO, "
    ":ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)";
// The list reads only the first 200 characters of a comment: a comment whose text was not
// changed keeps its whole stored text.
const char* const kSqlComentarioUpdate =
    "UPDATE /*PRG #4049*/ korva_fin.comentario_titulo_receber SET DATA_OCORRENCIA = :DATA_OCORRENCIA, "
    "DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, "
    "COMENTARIO = DECODE(:COMENTARIO, :OLD_COMENTARIO, COMENTARIO, :COMENTARIO), USUARIO = :USUARIO, "
    "ID_COMENTARIO_TITULO_RECEBER = :ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER = "
    ":SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER, "
    "SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE "
    "WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER";
// The :OLD_ parameter stands for the key as it was read, so the row is found even if the field was
// changed in memory.
const char* const kSqlComentarioDelete =
    "DELETE /*PRG #4049*/ FROM korva_fin.comentario_titulo_receber "
    "WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER";

// The outer join returns the company's row even when the session user has no entry in
// parametros_usuario_cobranca; PU.USUARIO is then null, which B_ExcluiComentarioClick takes as
// "not a collection user". NVL turns an unset permission into 0, meaning refused. A company
// without a row in parametros gives an empty result, which also refuses.
const char* const kSqlParametroVenda =
    "SELECT /*PRG #4049*/ NVL(P.BO_PERMITE_USUARIO_EXCLUIR, 0) BO_PERMITE_USUARIO_EXCLUIR, "
    "NVL(P.BO_PERMITE_OUTROS_EXCLUIR, 0) BO_PERMITE_OUTROS_EXCLUIR, PU.USUARIO "
    "FROM korva_ven.parametros P, korva_ven.parametros_usuario_cobranca PU "
    "WHERE PU.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA AND PU.USUARIO(+) = USER AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The table's numbered columns get their meaning here: OBSERVACAO1 is the day, 2 the note number,
// 3 the series and 4 the value. The insert and update below repeat this mapping, so a change in
// one of the three statements must be made in the others or values land in the wrong column.
const char* const kSqlObservacao =
    "SELECT /*PRG #4049*/ ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 DIA, "
    "OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE, OBSERVACAO4 VALOR FROM korva_fin.titulo_receber_observacao "
    "WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL ORDER BY ID_TITULO_RECEBER_OBSERVACAO";
const char* const kSqlObservacaoInsert =
    "INSERT /*PRG #4049*/ INTO korva_fin.titulo_receber_observacao (ID_TITULO_RECEBER_OBSERVACAO, "
    "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES "
    "(:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)";
const char* const kSqlObservacaoUpdate =
    "UPDATE /*PRG #4049*/ korva_fin.titulo_receber_observacao SET SEQUENCIAL_TITULO_RECEBER = "
    ":SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA, OBSERVACAO3 = :SERIE, "
    "OBSERVACAO4 = :VALOR WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO";
const char* const kSqlObservacaoDelete =
    "DELETE /*PRG #4049*/ FROM korva_fin.titulo_receber_observacao "
    "WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO";

// False for a dataset that is closed or just browsing. Callers test it before Edit or Post, so
// that a row already being typed is not put into edit again and Post is not called with nothing
// open for change.
bool EmEdicao(const data::DataSet& dados) { return dados.State() == data::dsInsert || dados.State() == data::dsEdit; }

// An unset value counts as 0, so a permission without a value fails the "== 1" tests in
// B_ExcluiComentarioClick.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

TSpeedButton* Botao(TForm& form, TTabSheet* aba, const std::string& nome, const char* caption,
                    std::function<void(TObject*)> clique) {
  TSpeedButton* b = form.Add<TSpeedButton>(nome, aba);
  b->Caption = caption;
  b->OnClick = std::move(clique);
  return b;
}

}  // namespace

// Prepares the query and the tab without reading any rows; ReabreComentario opens the list once a
// receivable is current.
void TF_Titulo_Receber_Novo_Detalhe::construirComentarios() {
  TabSheet6 = Add<TTabSheet>("TabSheet6", PageControl1);
  TabSheet6->Caption = "Comentários";
  Q_Comentario.Name = "Q_Comentario";
  Q_Comentario.SQL.SetText(kSqlComentario);
  Upd_Comentario.Name = "Upd_Comentario";
  Upd_Comentario.InsertSQL.SetText(kSqlComentarioInsert);
  Upd_Comentario.ModifySQL.SetText(kSqlComentarioUpdate);
  Upd_Comentario.DeleteSQL.SetText(kSqlComentarioDelete);
  Q_Comentario.SetUpdateObject(&Upd_Comentario);
  // With cached updates a posted comment stays in memory until the updates are applied, and
  // Upd_Comentario's statements then write it.
  Q_Comentario.SetCachedUpdates(true);
  Q_Comentario.OnNewRecord = [this](data::DataSet& d) { Q_ComentarioNewRecord(d); };
  DS_Comentario.SetDataSet(&Q_Comentario);
  QParametroVenda.Name = "QParametroVenda";
  QParametroVenda.SQL.SetText(kSqlParametroVenda);

  DBGridComentario = Add<TDBGrid>("DBGridComentario", TabSheet6);
  DBGridComentario->SetDataSource(&DS_Comentario);
  // No typing in the grid: a change has to pass through B_ModificaComentarioClick and its author
  // check.
  DBGridComentario->ReadOnly = true;
  DBGridComentario->Hint = "Duplo clique para visualizar o comentário";
  DBGridComentario->AddColumn("DATA_OCORRENCIA", "Data");
  DBGridComentario->AddColumn("COMENTARIO", "Comentário");
  DBGridComentario->AddColumn("DATA_PROX_OCORRENCIA", "Próx. Acompanhamento");
  DBGridComentario->AddColumn("USUARIO", "Usuário");
  // A double click takes the same path as the Modifica button, so it meets the same author check.
  DBGridComentario->OnDblClick = [this](TObject* sender) {
    if (Q_Comentario.Active() && !Q_Comentario.IsEmpty()) B_ModificaComentarioClick(sender);
  };
  B_AdicionaComentario = Botao(*this, TabSheet6, "B_AdicionaComentario", "Adiciona",
                               [this](TObject* s) { B_AdicionaComentarioClick(s); });
  B_ModificaComentario = Botao(*this, TabSheet6, "B_ModificaComentario", "Modifica",
                               [this](TObject* s) { B_ModificaComentarioClick(s); });
  B_ExcluiComentario =
      Botao(*this, TabSheet6, "B_ExcluiComentario", "Exclui", [this](TObject* s) { B_ExcluiComentarioClick(s); });
  // One follow-up form serves the add, change and delete buttons, which use this pointer without
  // testing it; this function must have run before any of them is clicked.
  F_Acompanhamento = CreateOwned<TF_Acompanhamento_Titulo_Receber>(*this, *this);
}

// Closes first because the new key takes effect when the query is opened again. Closing also drops
// changes still held in the cache, so apply pending comments before calling it.
void TF_Titulo_Receber_Novo_Detalhe::ReabreComentario() {
  Q_Comentario.Close();
  Q_Comentario.ParamByName("SEQUENCIAL").SetValue(Titulo().FieldByName("CHAVE").Value());
  Q_Comentario.Open();
}

// Runs for a row appended to Q_Comentario, whoever appends it, so the follow-up form need not know
// the key or the receivable. The sequence number is drawn when the row is started, so an abandoned
// comment leaves a gap in the numbering.
void TF_Titulo_Receber_Novo_Detalhe::Q_ComentarioNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_COMENTARIO_TITULO_RECEBER")
      .SetValue(Variant(ProximoValorSequencia("korva_fin.sq_comentario_titulo_receber")));
  DataSet.FieldByName("DATA_OCORRENCIA").SetValue(Variant::FromDate(Now()));
  // This stored name is what the change and delete checks later compare with UsuarioAtual().
  DataSet.FieldByName("USUARIO").SetAsString(UsuarioAtual());
  DataSet.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(Titulo().FieldByName("CHAVE").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::B_AdicionaComentarioClick(TObject* /*Sender*/) {
  // A row cannot be appended to a closed dataset, and the list may not have been opened for this
  // receivable yet.
  if (!Q_Comentario.Active()) ReabreComentario();
  F_Acompanhamento->NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::B_ModificaComentarioClick(TObject* /*Sender*/) {
  if (!Q_Comentario.Active() || Q_Comentario.IsEmpty()) return;
  // The comparison is exact, including upper and lower case. It works because new rows take
  // USUARIO from the same function; changing the form of the name in one place would lock authors
  // out of their own comments.
  if (Q_Comentario.FieldByName("USUARIO").AsString() != UsuarioAtual()) {
    MessageBox("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
               "Mensagem do Sistema", MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::B_ExcluiComentarioClick(TObject* /*Sender*/) {
  if (!Q_Comentario.Active() || Q_Comentario.IsEmpty()) return;
  // Reopened on each click, so the permissions are the current ones and belong to the company of
  // the receivable on screen.
  QParametroVenda.Close();
  QParametroVenda.ParamByName("CODIGO_EMPRESA").SetValue(Titulo().FieldByName("CODIGO_EMPRESA").Value());
  QParametroVenda.Open();
  // First way to be allowed: the company lets users delete their own comments and this one is the
  // user's. With the flag at 1, ANA may delete ANA's comment but not one by RUI.
  const bool proprio = !QParametroVenda.IsEmpty() &&
                       Numero(QParametroVenda.FieldByName("BO_PERMITE_USUARIO_EXCLUIR").Value()) == 1 &&
                       Q_Comentario.FieldByName("USUARIO").AsString() == UsuarioAtual();
  // Second way: the company lets others delete and the user is listed for collection. The author
  // is not looked at, so a listed user may delete anyone's comment, their own included. With the
  // flag at 1 but USUARIO null, the answer is still no.
  const bool cobranca = !QParametroVenda.IsEmpty() &&
                        Numero(QParametroVenda.FieldByName("BO_PERMITE_OUTROS_EXCLUIR").Value()) == 1 &&
                        !QParametroVenda.FieldByName("USUARIO").IsNull();
  if (!proprio && !cobranca) {
    MessageBox("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" "
               "nos Parâmetros de Vendas!",
               "Mensagem do Sistema", MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento->ExcluiRegistro(Q_Comentario, true, 0);
}

void TF_Titulo_Receber_Novo_Detalhe::construirObservacoes() {
  TabSheet3 = Add<TTabSheet>("TabSheet3", PageControl1);
  TabSheet3->Caption = "Observações";
  TabSheet3->TabVisible = false;
  Q_Observacao.Name = "Q_Observacao";
  Q_Observacao.SQL.SetText(kSqlObservacao);
  Upd_Observacao.Name = "Upd_Observacao";
  Upd_Observacao.InsertSQL.SetText(kSqlObservacaoInsert);
  Upd_Observacao.ModifySQL.SetText(kSqlObservacaoUpdate);
  Upd_Observacao.DeleteSQL.SetText(kSqlObservacaoDelete);
  Q_Observacao.SetUpdateObject(&Upd_Observacao);
  // Typed observations wait in memory until GravaObservacoes or B_ExcluiObservacaoClick applies
  // them.
  Q_Observacao.SetCachedUpdates(true);
  // Set after opening because the field is looked up on the open dataset; it is set again on each
  // reopening. A value of 1234.5 shows grouped thousands and two decimals.
  Q_Observacao.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR").DisplayFormat = "##,###,##0.00"; };
  Q_Observacao.AfterPost = [this](data::DataSet& d) { Q_ObservacaoAfterPost(d); };
  DS_Observacao.SetDataSet(&Q_Observacao);

  DBGridObservacao = Add<TDBGrid>("DBGridObservacao", TabSheet3);
  DBGridObservacao->SetDataSource(&DS_Observacao);
  DBGridObservacao->AddColumn("DIA", "Dia");
  DBGridObservacao->AddColumn("N_NOTA", "Nota Nº");
  DBGridObservacao->AddColumn("SERIE", "Série");
  DBGridObservacao->AddColumn("VALOR", "Valor");
  // Sorting reopens the query: observations typed and not yet saved are not thrown away for it.
  DBGridObservacao->OnTitleClick = [this](TColumn* column) {
    // Both tests are needed: a row still being typed has not been posted and so does not yet count
    // as a pending update.
    if (!EmEdicao(Q_Observacao) && !Q_Observacao.UpdatesPending()) OrdenaPorColuna(DBGridObservacao, column);
  };
  B_AdicionaObservacao = Botao(*this, TabSheet3, "B_AdicionaObservacao", "Adiciona",
                               [this](TObject* s) { B_AdicionaObservacaoClick(s); });
  B_ModificaObservacao = Botao(*this, TabSheet3, "B_ModificaObservacao", "Modifica",
                               [this](TObject* s) { B_ModificaObservacaoClick(s); });
  B_ExcluiObservacao =
      Botao(*this, TabSheet3, "B_ExcluiObservacao", "Exclui", [this](TObject* s) { B_ExcluiObservacaoClick(s); });
}

// Closing discards observations that were typed but not applied, so call it when none are waiting.
void TF_Titulo_Receber_Novo_Detalhe::ReabreObservacao() {
  Q_Observacao.Close();
  Q_Observacao.ParamByName("SEQUENCIAL").SetValue(Titulo().FieldByName("CHAVE").Value());
  Q_Observacao.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::B_AdicionaObservacaoClick(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  // The observations hang off the stored receivable; in a goods return the wizard saves it.
  if (titulo.State() == data::dsInsert && !ModoDevolucao()) {
    // Saving comes first so that the receivable exists before rows refer to its CHAVE; if Grava
    // throws, no observation is started. The receivable then goes back into edit so the user can
    // carry on, and the list is reopened on the stored key. In the other cases Q_Observacao is
    // used as it stands and must already be open.
    Grava();
    if (!EmEdicao(titulo)) titulo.Edit();
    ReabreObservacao();
  }
  Q_Observacao.Append();
  // Q_Observacao has no new-record handler, so the key and the link to the receivable are filled
  // here, straight after Append.
  Q_Observacao.FieldByName("ID_TITULO_RECEBER_OBSERVACAO")
      .SetValue(Variant(ProximoValorSequencia("korva_fin.sq_titulo_receber_observacao")));
  Q_Observacao.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(titulo.FieldByName("CHAVE").Value());
  if (DBGridObservacao->CanFocus()) DBGridObservacao->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::B_ModificaObservacaoClick(TObject* /*Sender*/) {
  if (!Q_Observacao.Active() || Q_Observacao.IsEmpty()) return;
  // A row already being typed keeps its state. Unlike comments, observations have no author check.
  if (!EmEdicao(Q_Observacao)) Q_Observacao.Edit();
  if (DBGridObservacao->CanFocus()) DBGridObservacao->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::B_ExcluiObservacaoClick(TObject* /*Sender*/) {
  if (!Q_Observacao.Active() || Q_Observacao.IsEmpty()) return;
  Q_Observacao.Delete();
  // The deletion is written at once instead of waiting for the receivable to be saved. The call
  // receives the whole dataset, so other observations pending in the cache go with it.
  AplicaEmTransacao(Q_Observacao);
}

// The check comes after the post, so an incomplete row is accepted and then removed without a
// message. Day 10 with no value disappears; day 10 with value 50 stays even without note number or
// series. Clearing the day or value of a stored observation therefore deletes it.
void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterPost(data::DataSet& DataSet) {
  // A row without a day or a value is no observation.
  if (DataSet.FieldByName("DIA").IsNull() || DataSet.FieldByName("VALOR").IsNull()) DataSet.Delete();
}

void TF_Titulo_Receber_Novo_Detalhe::PostaObservacoes() {
  if (!Q_Observacao.Active()) return;
  // The current row is put into edit even if nobody touched it, so that the Post below fires
  // Q_ObservacaoAfterPost and an incomplete row is dropped. An empty list has no row to check.
  if (!EmEdicao(Q_Observacao) && !Q_Observacao.IsEmpty()) Q_Observacao.Edit();
  if (EmEdicao(Q_Observacao)) Q_Observacao.Post();
}

void TF_Titulo_Receber_Novo_Detalhe::GravaObservacoes() {
  if (!Q_Observacao.Active()) return;
  // Must come before applying: a row still being typed is not in the cache yet and would be left
  // out of the save.
  PostaObservacoes();
  AplicaEmTransacao(Q_Observacao);
}

}  // namespace korva::finance

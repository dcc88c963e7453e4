// The payable editor's page "Ocorrências": the occurrences recorded against the payable, who may
// record and remove them and in which order, and the reload of the payable afterwards (the
// database may have changed it).
#include <cmath>

#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/payables/f_titulo_pagar_detalhe_ocorrencia.h"
#include "finance/payables/nota_entrada_aberta.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The outer joins (+) keep an occurrence whose type row or logistics link is missing, so
// ID_OCORRENCIA_LOGISTICA is null for one that did not come from logistics, and
// b_del_ocorrenciaClick relies on that. Rows come oldest first by data_criacao. OBSERVACAO_MOSTRAR
// holds at most the first 250 characters of the note.
const char* const kSqlHistoricoOcorrencia = R"(SELECT /*PRG #4044*/ h.*, o.descricao DESCRICAO_OCORRENCIA,
       o.campo_modificacao CAMPO_MODIFICACAO, SUBSTR(h.observacao, 1, 250) OBSERVACAO_MOSTRAR,
       l.id_ocorrencia_logistica ID_OCORRENCIA_LOGISTICA
  FROM korva_fin.historico_ocorrencia h, korva_fin.ocorrencia_pagar o, korva_fin.ocorrencia_logistica l
 WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar
   AND o.id_ocorrencia_pagar(+) = h.id_ocorrencia_pagar
   AND l.id_historico_ocorrencia(+) = h.id_historico_ocorrencia
 ORDER BY h.data_criacao, h.sequencial_titulo_pagar)";

// The colon names are field names of Q_HistoricoOcorrencia, filled partly by
// Q_HistoricoOcorrenciaAfterInsert and partly by the user, so renaming a column in the select
// breaks this binding.
const char* const kSqlHistoricoOcorrenciaInsert = R"(INSERT /*PRG #4044*/ INTO korva_fin.historico_ocorrencia
  (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, observacao,
   data_criacao)
VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO,
        :OBSERVACAO, :DATA_CRIACAO))";

// data_criacao is left out on purpose of the SET list as far as the rules here go: it decides the
// order of removal in Q_HistoricoOcorrenciaBeforeDelete, so an edit must not change it. The OLD_
// prefix binds the key as it was before the edit.
const char* const kSqlHistoricoOcorrenciaUpdate = R"(UPDATE /*PRG #4044*/ korva_fin.historico_ocorrencia
   SET id_ocorrencia_pagar = :ID_OCORRENCIA_PAGAR, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, data = :DATA,
       usuario = :USUARIO, complemento = :COMPLEMENTO, observacao = :OBSERVACAO
 WHERE id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA)";

const char* const kSqlHistoricoOcorrenciaDelete =
    "DELETE /*PRG #4044*/ FROM korva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = "
    ":OLD_ID_HISTORICO_OCORRENCIA";

// One row answers two questions: whether the employee behind the database login may remove
// occurrences at all, with null read as 0, and whether that login has permission on this
// occurrence type. A login without an employee row yields no row, which the caller treats as a
// refusal.
const char* const kSqlDireitoExcluir =
    "SELECT /*PRG #4044*/ NVL(f.permite_excluir_ocorrencia, 0) PERMITE_EXCLUIR_OCORRENCIA, "
    "korva_fin.pkg_ocorrencia_pagar.permissao_usuario(:ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO "
    "FROM korva_rh.funcionario f WHERE f.username = TRIM(USER)";

// Gives the newest creation time among the payable's occurrences whose type has atualiza_titulo =
// 1. MAX without a GROUP BY returns one row even when nothing matches, and its value is then null.
const char* const kSqlUltimaAtualizacao =
    "SELECT /*PRG #4044*/ MAX(h.data_criacao) FROM korva_fin.historico_ocorrencia h, korva_fin.ocorrencia_pagar o "
    "WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar AND o.atualiza_titulo = 1 "
    "AND h.sequencial_titulo_pagar = :CHAVE";

// The payable as the database holds it, with its species code and its updated value.
const char* const kSqlRecarregaTitulo = R"(SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_OBJETO_CUSTO,
       T.CODIGO_EMPENHO, T.CODIGO_FORNECEDOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR,
       T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.DATA_BAIXA, T.VALOR_PAGO,
       T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.JUSTIFICATIVA, T.USUARIO_BAIXA, T.ABATIMENTO, T.DESPESAS,
       T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_TIPO_BAIXA, T.NUMERO_RECNO_DATAFLEX,
       T.CODIGO_USUARIO, T.CODIGO_BANCO, T.DESCONTO_DIARIO, T.SEQUENCIAL_NOTA_ENTRADA, T.JUROS_MULTA, T.JUROS_MORA,
       T.FINALIDADE_CHEQUE, T.OBSERVACAO, T.FINALIDADE_TITULO, T.CODIGO_REPRESENTANTE, T.CODIGO_CLIENTE,
       T.PEDIDO_CHEQUE, T.CODIGO_BANCO_FORNECEDOR, T.CODIGO_AGENCIA_FORNECEDOR, T.DIGITO_AGENCIA_FORNECEDOR,
       T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR, T.NOSSO_NUMERO, T.ANO_NOSSO_NUMERO, T.STATUS_PAGFOR,
       T.DATA_BAIXA_PAGFOR, T.CARTEIRA, T.VALOR_DOCUMENTO, T.FATOR_VENCIMENTO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE,
       T.FINALIDADE_DOC, T.DIGITO_CODIGO_BARRA, T.TIPO_DOCUMENTO, T.USUARIO_APROVACAO_PAGTO, T.DATA_APROVACAO_PAGTO,
       T.INSTRUCAO, T.ID_CONTRATO, T.VALOR_JUROS, T.SITUACAO_APROVACAO, T.DOCUMENTO, T.USUARIO_CRIACAO,
       T.CODIGO_EMPRESA_LOCAL, T.TIPO_CONTA, T.USUARIO_REDIRECIONAMENTO, T.DATA_INTEGRACAO, T.DATA_ENVIO,
       T.DATA_CRIACAO, T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO, T.CNPJ_CPF_FAVORECIDO, T.VALOR_CARTEIRA,
       T.EXCLUIR_FLUXO_CAIXA, T.DATA_REDIRECIONAMENTO, T.TAXA_BOLETO, T.TIPO_DESCONTO, T.DATA_FECHAMENTO_CAMBIO,
       T.VALOR_FECHAMENTO_CAMBIO, T.COMPRA_GADO_APROVADA, T.ID_INTEGRACAO_CONTABIL, T.ID_BOLETIM_OCORRENCIA_DEV,
       T.ID_BOLETIM_OCORRENCIA_GNRE, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_FAVORECIDO, T.ID_CTE_VIAGEM,
       T.TITULO_ICMS_FRETE, T.ID_ADIANTAMENTO_FORNECEDOR, T.PAGAMENTO_ANTECIPADO_LIBERADO, T.SEQUENCIAL_ROMANEIO,
       T.OBSERVACAO_PAGFOR, E.CODIGO_ESPECIE,
       korva_fin.pkg_titulo_pagar.valor_atualizado(T.sequencial_titulo_pagar, TRUNC(SYSDATE)) VALOR_LIQUIDO,
       korva_fin.pkg_titulo_pagar.valor_atualizado(T.sequencial_titulo_pagar, TRUNC(SYSDATE)) VALOR_ATUALIZADO
  FROM korva_fin.titulo_pagar T, korva_fin.especie_titulo E
 WHERE E.sequencial_especie_titulo(+) = T.sequencial_especie_titulo
   AND T.sequencial_titulo_pagar = :CHAVE)";

// The modify statement of the payables query while the reload applies its values: a write to the
// scratch table only, so that the payable itself is not written back.
const char* const kSqlModificaSemGravar = "INSERT INTO korva.clausula_in(numero)VALUES(NULL)";

// A null amount is written as zero, so the log text built in Q_HistoricoOcorrenciaAfterPost has a
// figure after each label even for a payable that has not been paid.
std::string Valor(const data::Field& campo) {
  return FormatFloat("###,###,##0.00", campo.IsNull() ? 0.0 : campo.AsFloat());
}

}  // namespace

// Builds the controls first and then wires the query, without opening it: the rows are loaded by
// AbreHistoricoOcorrencia once the payable's key is known. The grid is read-only, so recording and
// removing go through the two buttons and their handlers.
void TF_Titulo_Pagar_Detalhe::construirOcorrencias() {
  TTabSheet* p = TabOcorrencias;
  DBGrid4 = Add<TDBGrid>("DBGrid4", p);
  DBGrid4->SetDataSource(&DS_HistoricoOcorrencia);
  DBGrid4->ReadOnly = true;
  // The order of this list fixes the column positions, and DBGrid4CellClick picks its column by
  // position. Inserting or moving an entry here therefore means adjusting the index there.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ID_HISTORICO_OCORRENCIA", "Id"}, {"DATA", "Data"}, {"USUARIO", "Usuário"},
           {"ID_OCORRENCIA_PAGAR", "Ocorrência"}, {"DESCRICAO_OCORRENCIA", "Descrição"}, {"COMPLEMENTO", "Complemento"},
           {"OBSERVACAO_MOSTRAR", "Observação"}})
    DBGrid4->AddColumn(campo, titulo);
  DBGrid4->OnCellClick = [this](TColumn* column) { DBGrid4CellClick(column); };
  b_add_ocorrencia = Add<TSpeedButton>("b_add_ocorrencia", p);
  b_add_ocorrencia->Caption = "Adiciona";
  b_add_ocorrencia->OnClick = [this](TObject* s) { b_add_ocorrenciaClick(s); };
  b_del_ocorrencia = Add<TSpeedButton>("b_del_ocorrencia", p);
  b_del_ocorrencia->Caption = "Exclui";
  b_del_ocorrencia->OnClick = [this](TObject* s) { b_del_ocorrenciaClick(s); };
  PopupOcorrencia = Add<TPopupMenu>("PopupOcorrencia");
  AdicionaOcorrencia1 = AddMenuItem(*this, "AdicionaOcorrencia1", PopupOcorrencia, "Adiciona");
  AdicionaOcorrencia1->ShortCut = TextToShortCut("Ins");
  // The menu item goes through the button and tests its Enabled first, so disabling the button
  // also blocks the Ins shortcut. Code that withdraws the right to add needs to change only the
  // button.
  AdicionaOcorrencia1->OnClick = [this](TObject*) {
    if (b_add_ocorrencia->Enabled) b_add_ocorrencia->Click();
  };
  ExcluiOcorrencia1 = AddMenuItem(*this, "ExcluiOcorrencia1", PopupOcorrencia, "Exclui");
  ExcluiOcorrencia1->ShortCut = TextToShortCut("Ctrl+Del");
  ExcluiOcorrencia1->OnClick = [this](TObject*) {
    if (b_del_ocorrencia->Enabled) b_del_ocorrencia->Click();
  };
  DBGrid4->PopupMenu = PopupOcorrencia;

  Q_HistoricoOcorrencia.Name = "Q_HistoricoOcorrencia";
  Q_HistoricoOcorrencia.SQL.SetText(kSqlHistoricoOcorrencia);
  Upd_HistoricoOcorrencia.Name = "Upd_HistoricoOcorrencia";
  Upd_HistoricoOcorrencia.InsertSQL.SetText(kSqlHistoricoOcorrenciaInsert);
  Upd_HistoricoOcorrencia.ModifySQL.SetText(kSqlHistoricoOcorrenciaUpdate);
  Upd_HistoricoOcorrencia.DeleteSQL.SetText(kSqlHistoricoOcorrenciaDelete);
  // The select joins three tables, so writes go through the separate insert, update and delete
  // statements of the update object. With cached updates on, a posted or deleted row stays in
  // memory until the updates are applied.
  Q_HistoricoOcorrencia.SetUpdateObject(&Upd_HistoricoOcorrencia);
  Q_HistoricoOcorrencia.SetCachedUpdates(true);
  Q_HistoricoOcorrencia.AfterInsert = [this](data::DataSet& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
  Q_HistoricoOcorrencia.BeforePost = [this](data::DataSet& d) { Q_HistoricoOcorrenciaBeforePost(d); };
  Q_HistoricoOcorrencia.AfterPost = [this](data::DataSet& d) { Q_HistoricoOcorrenciaAfterPost(d); };
  Q_HistoricoOcorrencia.BeforeDelete = [this](data::DataSet& d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
  DS_HistoricoOcorrencia.SetDataSet(&Q_HistoricoOcorrencia);
}

// The query is closed before its parameter changes, so that Open runs the select again with the
// payable's current key. It also serves as a refresh after a new occurrence has been recorded.
void TF_Titulo_Pagar_Detalhe::AbreHistoricoOcorrencia() {
  Q_HistoricoOcorrencia.Close();
  Q_HistoricoOcorrencia.ParamByName("sequencial_titulo_pagar")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_HistoricoOcorrencia.Open();
}

// Saves pending changes of the payable through the path that fits the mode, then puts it back into
// edit, because saving may leave it in browse state while the user is still working in the editor.
// An empty or closed table is left alone.
void TF_Titulo_Pagar_Detalhe::SalvaTituloAntesDoRegistro() {
  if (ModoDevolucao()) {
    Gravar(*MainTable);
  } else {
    Grava();
  }
  if (!Editando() && MainTable->Active() && !MainTable->IsEmpty()) MainTable->Edit();
}

// The order matters: save the payable, record the occurrence, reload the payable, then refresh the
// grid. The reload overwrites the editor's fields with the stored values, so edits not saved
// beforehand would be lost.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TObject* /*Sender*/) {
  data::Query& t = *MainTable;
  if (t.FieldByName("DATA_BAIXA").IsNull() && t.State() == data::dsEdit) SalvaTituloAntesDoRegistro();
  // A new payable is saved first so that its row exists before an occurrence refers to it. This
  // applies whatever DATA_BAIXA holds, while an existing payable is saved above only if it is not
  // settled.
  if (t.State() == data::dsInsert) SalvaTituloAntesDoRegistro();
  if (!Q_HistoricoOcorrencia.Active()) AbreHistoricoOcorrencia();
  ocorrencia_->NovoRegistro(Q_HistoricoOcorrencia);
  RecarregaTitulo();
  if (!Editando() && t.Active() && !t.IsEmpty()) t.Edit();
  AbreHistoricoOcorrencia();
}

// Fills the values the user does not type. The key is drawn from the sequence already at this
// point because the insert statement binds it, so an insert that is later cancelled uses up a
// number.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(data::DataSet& DataSet) {
  // The server time is read once, so both dates come from the same moment. DATA keeps the whole
  // day and DATA_CRIACAO the time as well: 45000.75, which is 18:00, gives 45000 for DATA. The
  // time part is what orders occurrences of one day for removal.
  const TDateTime agora = DataServidor();
  DataSet.FieldByName("ID_HISTORICO_OCORRENCIA")
      .SetValue(Variant(ProximoValorSequencia("KORVA_FIN.SQ_HISTORICO_OCORRENCIA")));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  DataSet.FieldByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  DataSet.FieldByName("DATA").SetValue(Variant::FromDate(std::floor(agora)));
  DataSet.FieldByName("DATA_CRIACAO").SetValue(Variant::FromDate(agora));
}

// Checks an occurrence before it enters the cached updates. Abort raises the silent exception that
// cancels the post, so the row stays open and the user can correct it without a second message.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(data::DataSet& DataSet) {
  // The entry form may not exist or its field may not accept focus at this moment, and SetFocus
  // would fail then, so both are tested first.
  const auto focaOcorrencia = [this] {
    if (ocorrencia_ != nullptr && ocorrencia_->DBEdit1->CanFocus()) ocorrencia_->DBEdit1->SetFocus();
  };
  data::Query tipo;
  tipo.SQL.SetText(
      "SELECT /*PRG #4044*/ descricao, korva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) PERMISSAO "
      "FROM korva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :ID");
  tipo.ParamByName("ID").SetValue(DataSet.FieldByName("ID_OCORRENCIA_PAGAR").Value());
  tipo.Open();
  if (!tipo.IsEmpty() && tipo.FieldByName("PERMISSAO").AsInteger() == 0) {
    RecusaOcorrenciaSemPermissao(tipo.FieldByName("DESCRICAO").AsString());
    focaOcorrencia();
    Abort();
  }
  // The complement is trimmed before the test, so a text made only of spaces counts as missing.
  if (Trim(DataSet.FieldByName("COMPLEMENTO").AsString()).empty()) {
    MessageDlg("Por Favor informe o Complemento!", mtWarning, {mbOK});
    focaOcorrencia();
    Abort();
  }
}

// Leaves a description of the payable in the list form's Log_Korva. Without a list form there is
// nowhere to put it, and the method returns. The figures are those of MainTable at the time of the
// post, before RecarregaTitulo brings in what the database changed.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(data::DataSet& /*DataSet*/) {
  TF_Titulo_Pagar* lista = Lista();
  if (lista == nullptr) return;
  data::Query& t = *MainTable;
  lista->Log_Korva = "Chave: " + t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
                     "; Emissao: " + t.FieldByName("DATA_EMISSAO").DisplayText() +
                     "; Vencimento: " + t.FieldByName("DATA_VENCIMENTO").DisplayText() +
                     "; Valor: " + Valor(t.FieldByName("VALOR")) + "; Baixa: " + t.FieldByName("DATA_BAIXA").DisplayText() +
                     "; Valor Pago: " + Valor(t.FieldByName("VALOR_PAGO")) +
                     "; Local de cobrança: " + t.FieldByName("CODIGO_EMPRESA_LOCAL").AsString();
}

// Runs the refusals from the general right to the particular occurrence, then deletes and reloads
// the payable. Each refusal ends in Abort, so nothing after it runs. The rule on the order of
// removal is not here but in Q_HistoricoOcorrenciaBeforeDelete, which the deletion itself
// triggers.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TObject* /*Sender*/) {
  if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
  data::Query direito;
  direito.SQL.SetText(kSqlDireitoExcluir);
  direito.ParamByName("ID_OCORRENCIA_PAGAR").SetValue(Q_HistoricoOcorrencia.FieldByName("ID_OCORRENCIA_PAGAR").Value());
  direito.Open();
  if (direito.IsEmpty() || direito.FieldByName("PERMITE_EXCLUIR_OCORRENCIA").AsInteger() == 0) {
    MessageDlg("Usuário não possui permissão para excluir a Ocorrência !", mtInformation, {mbOK});
    Abort();
  }
  if (direito.FieldByName("PERMISSAO_USUARIO").AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: \"" + UsuarioAtual() +
                   "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
               mtError, {mbOK});
    Abort();
  }
  data::Query& t = *MainTable;
  // Edits of an unsettled payable are saved before the removal, since RecarregaTitulo later
  // replaces the fields with the stored values.
  if (t.FieldByName("DATA_BAIXA").IsNull() && t.State() == data::dsEdit) SalvaTituloAntesDoRegistro();
  const data::Field& logistica = Q_HistoricoOcorrencia.FieldByName("ID_OCORRENCIA_LOGISTICA");
  // An occurrence linked to a logistics occurrence has to be removed from that screen. A null or
  // zero link counts as no link.
  if (!logistica.IsNull() && logistica.AsFloat() > 0) {
    MessageDlg("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" + logistica.AsString() +
                   "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
               mtInformation, {mbOK});
    Abort();
  }
  if (ModoDevolucao()) {
    Q_HistoricoOcorrencia.Delete();
  } else {
    ocorrencia_->ExcluiRegistro(Q_HistoricoOcorrencia);
  }
  RecarregaTitulo();
  if (!Editando() && t.Active() && !t.IsEmpty()) t.Edit();
}

// Two rules guard the deletion: occurrences generated by the fixed due-day rule stay, and those
// that update the payable go newest first. Occurrences of other types can be removed in whatever
// order. Abort cancels the deletion.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(data::DataSet& DataSet) {
  // The three conditions must hold together: an inbound invoice, origin "A" and a note beginning
  // with "(CVF)". rfind with position 0 matches only at the start, so a note that mentions "(CVF)"
  // further on does not block the deletion.
  if (!DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() && DataSet.FieldByName("ORIGEM").AsString() == "A" &&
      DataSet.FieldByName("OBSERVACAO").AsString().rfind("(CVF)", 0) == 0) {
    MessageDlg("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
               "Fixo. Por favor verifique.",
               mtError, {mbOK});
    Abort();
  }
  const Variant atualiza = ValorSQL(
      "SELECT /*PRG #4044*/ atualiza_titulo FROM korva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :ID",
      {{"ID", DataSet.FieldByName("ID_OCORRENCIA_PAGAR").Value()}});
  // Only types with atualiza_titulo equal to 1 go on to the order check, because only they change
  // the payable's data. A missing type or a null flag ends the check here and allows the deletion.
  if (atualiza.IsNullOrEmpty() || atualiza.AsDouble() != 1) return;
  const Variant ultima = ValorSQL(kSqlUltimaAtualizacao, {{"CHAVE", DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  const data::Field& criacao = DataSet.FieldByName("DATA_CRIACAO");
  if (ultima.IsNullOrEmpty()) return;
  // Dates are doubles counted in days, so they are compared with a tolerance: 1e-9 of a day is
  // about 0.09 milliseconds, while one second is about 1.2e-5. With updating occurrences created
  // at 10:00 and 11:00, the one from 10:00 is refused until the other is gone. A row without a
  // creation time is refused too.
  if (criacao.IsNull() || std::fabs(ultima.AsDouble() - criacao.AsDateTime()) > 1e-9) {
    MessageDlg("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
               "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
               "excluída.",
               mtError, {mbOK});
    Abort();
  }
}

// Shows the note of the current row in a window of its own. The column is recognised by its
// position as built in construirOcorrencias, and an empty note opens nothing.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn* Column) {
  if (Column == nullptr || Column->Index() != 4 || !Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty())
    return;
  const std::string observacao = Q_HistoricoOcorrencia.FieldByName("OBSERVACAO_MOSTRAR").AsString();
  if (observacao.empty()) return;
  Owned<TF_Titulo_Pagar_Ocorrencia> visualizador = CreateForm<TF_Titulo_Pagar_Ocorrencia>();
  visualizador->mObservacao->SetText(Copy(observacao, 1, 250));
  visualizador->ShowModal();
  if (Q_HistoricoOcorrencia.State() == data::dsBrowse) Q_HistoricoOcorrencia.Edit();
}

// Copies the stored payable into MainTable after an occurrence may have changed it in the
// database. The values pass through the normal edit, post and apply cycle so that the dataset ends
// with no pending change, but the modify statement is swapped meanwhile.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
  data::Query& t = *MainTable;
  const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  // Runs after success and after failure alike, so the costs are reopened and the controls are set
  // in both cases. While the inbound invoice editor exists, the controls and the tab keep the
  // state they have.
  const auto finaliza = [this, &t] {
    ReabreCustos();
    if (F_Nota_Entrada_Detalhe_Novo != nullptr) return;
    for (TControl* c : Controles{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                 DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
      c->Enabled = false;
    const std::string origem = t.FieldByName("ORIGEM").AsString();
    TabSheet6->TabVisible = origem == "M" || origem == "T" || origem == "A";
  };
  try {
    data::Query guardado;
    guardado.SQL.SetText(kSqlRecarregaTitulo);
    guardado.ParamByName("CHAVE").SetValue(chave);
    guardado.Open();
    if (!guardado.IsEmpty()) {
      data::UpdateSql* atualizacao = t.UpdateObject();
      // The statement is kept as a copy of its text, because the object's own text is about to be
      // replaced. restaura must run on each way out of the inner block, or later saves of the
      // payable would go to the scratch table and be lost.
      const std::string modifica = atualizacao != nullptr ? atualizacao->ModifySQL.Text() : std::string();
      const auto restaura = [atualizacao, &modifica] {
        if (atualizacao != nullptr) atualizacao->ModifySQL.SetText(modifica);
      };
      try {
        if (atualizacao != nullptr) atualizacao->ModifySQL.SetText(kSqlModificaSemGravar);
        if (t.State() != data::dsEdit) t.Edit();
        for (int i = 0; i < guardado.FieldCount(); ++i) {
          // Columns are matched by name, and one that MainTable lacks is skipped. The select can
          // therefore carry more columns than the editor has, but a field missing from the select
          // keeps its old value.
          data::Field* campo = t.FindField(guardado.Fields(i).FieldName());
          if (campo != nullptr) campo->SetValue(guardado.Fields(i).Value());
        }
        data::Database& banco = t.GetDatabase();
        // A transaction is started, committed or rolled back here only if none was open. Inside a
        // caller's transaction that decision stays with the caller, and a failure just travels up
        // as the exception.
        const bool propria = !banco.InTransaction();
        if (propria) banco.StartTransaction();
        try {
          t.Post();
          t.ApplyUpdates();
          if (propria) banco.Commit();
        } catch (...) {
          if (propria && banco.InTransaction()) banco.Rollback();
          throw;
        }
        // Clears the cached changes once they have been applied. Otherwise the copied values would
        // stay pending and be sent again by the next save, this time with the real modify
        // statement.
        t.CommitUpdates();
      } catch (...) {
        restaura();
        throw;
      }
      restaura();
    }
  } catch (...) {
    finaliza();
    throw;
  }
  finaliza();
}

}  // namespace korva::finance

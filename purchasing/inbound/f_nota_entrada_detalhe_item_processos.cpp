/*
 * Lists the processes that account for one item's non-retained withholding and lets the user add,
 * change and delete them, saving row by row. The constructor fixes the item, the kind and the
 * company; FormShow binds them to the query and opens it, and AfterInsert stamps the first two on
 * new rows. The picker fills a row's process fields from a second query, BeforePost checks its
 * value, and AfterPost, which also serves deletes, flushes the cached change through the update
 * object. The scope therefore has to be set at construction, before the form is shown.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_item_processos.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::purchasing {

namespace {

// The company scope: the head company of every non-affiliated branch row of the company, and the
// company itself unless it is a non-affiliated branch of another.
constexpr const char* kSqlItemProcesso = R"(SELECT P.NUMERO_PROCESSO, P.CODIGO_TIPO_PROCESSO,
       T.DESCRICAO DESCRICAO_TIPO_PROCESSO, S.CODIGO_SUSPENSAO, S.CODIGO_INDICATIVO_SUSPENSAO,
       V.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO, I.VALOR, I.ID_ITEM_ENTRADA_PROCESSO,
       I.ID_REINF_PROCESSO_SUSPENSAO, I.TIPO, I.SEQUENCIAL_ITEM_ENTRADA
  FROM korva_mat.ITEM_ENTRADA_PROCESSO I, korva_fis.REINF_PROCESSO_SUSPENSAO S, korva_fis.REINF_PROCESSO P,
       korva_fis.V_REINF_TIPO_PROCESSO T, korva_fis.V_REINF_INDICATIVO_SUSPENSAO V
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND I.TIPO = :TIPO
   AND S.ID_REINF_PROCESSO_SUSPENSAO = I.ID_REINF_PROCESSO_SUSPENSAO
   AND P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
   AND T.CODIGO (+) = P.CODIGO_TIPO_PROCESSO
   AND V.CODIGO (+) = S.CODIGO_INDICATIVO_SUSPENSAO
   AND P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                              FROM korva_fis.FILIAL F
                             WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
                               AND NVL(F.COLIGADA, 0) = 0
                            UNION
                            SELECT E.CODIGO_EMPRESA
                              FROM korva_fis.EMPRESA E
                             WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
                               AND NOT EXISTS (SELECT 1
                                                 FROM korva_fis.FILIAL F2
                                                WHERE F2.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA
                                                  AND F2.CODIGO_EMPRESA <> E.CODIGO_EMPRESA
                                                  AND NVL(F2.COLIGADA, 0) = 0))
 ORDER BY I.ID_ITEM_ENTRADA_PROCESSO)";

// Writes only the table's own five columns. The process number, type, suspension and decision date
// in the list come from joined tables and are not stored with the row.
constexpr const char* kSqlInsere = R"(INSERT INTO korva_mat.ITEM_ENTRADA_PROCESSO
  (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, TIPO, ID_REINF_PROCESSO_SUSPENSAO, VALOR)
VALUES
  (:ID_ITEM_ENTRADA_PROCESSO, :SEQUENCIAL_ITEM_ENTRADA, :TIPO, :ID_REINF_PROCESSO_SUSPENSAO, :VALOR))";

// The row is found by the OLD_ parameter, the key as it was read, while the SET part takes the
// current field values. Both halves name the key, so it can be rewritten without losing the row.
constexpr const char* kSqlModifica = R"(UPDATE korva_mat.ITEM_ENTRADA_PROCESSO
   SET ID_ITEM_ENTRADA_PROCESSO = :ID_ITEM_ENTRADA_PROCESSO,
       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,
       TIPO = :TIPO,
       ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO,
       VALOR = :VALOR
 WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO)";

constexpr const char* kSqlExclui = R"(DELETE FROM korva_mat.ITEM_ENTRADA_PROCESSO
 WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO)";

// The first column is the suspension's key, because the picker uses the value that comes back as
// ID_REINF_PROCESSO_SUSPENSAO. One process with three suspensions shows as three lines. The outer
// join on V keeps suspensions whose indicator has no description.
constexpr const char* kSqlPesquisaProcesso = R"(SELECT S.ID_REINF_PROCESSO_SUSPENSAO "ID",
       P.NUMERO_PROCESSO "Numero Processo", V.DESCRICAO "Indicativo Suspensão",
       DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') "Tipo Processo",
       P.INICIO_VALIDADE "Inicio Validade", P.FIM_VALIDADE "Fim Validade"
  FROM korva_fis.REINF_PROCESSO P, korva_fis.REINF_PROCESSO_SUSPENSAO S, korva_fis.V_REINF_INDICATIVO_SUSPENSAO V
 WHERE S.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO
   AND V.CODIGO (+) = S.CODIGO_INDICATIVO_SUSPENSAO
 ORDER BY P.NUMERO_PROCESSO, S.ID_REINF_PROCESSO_SUSPENSAO)";

// The picker copies these columns into the list by name, so their aliases must stay equal to the
// field names in kSqlItemProcesso. DECODE gives null for a type code other than 1 or 2.
constexpr const char* kSqlSuspensao = R"(SELECT P.NUMERO_PROCESSO,
       DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') DESCRICAO_TIPO_PROCESSO,
       S.CODIGO_SUSPENSAO, V.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO
  FROM korva_fis.REINF_PROCESSO P, korva_fis.REINF_PROCESSO_SUSPENSAO S, korva_fis.V_REINF_INDICATIVO_SUSPENSAO V
 WHERE S.ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO
   AND P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
   AND V.CODIGO (+) = S.CODIGO_INDICATIVO_SUSPENSAO)";

// Digit groups of 7, 2, 4, 1, 2 and 4, 20 in all: 12345678920234013400 shows as
// 1234567.89.2023.4.01.3400. The doubled backslash is C++ escaping for the mask's literal dot, and
// the 0 after the first semicolon keeps the dots out of the value, as in VCL masks.
constexpr const char* kMascaraProcesso = "9999999\\.99\\.9999\\.9\\.99\\.9999;0;_";

bool EmEdicao(const data::DataSet& dados) { return dados.State() == data::dsEdit || dados.State() == data::dsInsert; }

}  // namespace

// The registered factory receives only an owner, but the constructor also needs item, kind and
// company. It passes 0, "P" and 0, so a form made this way queries item 0 and not a real invoice
// line.
KORVA_REGISTER_FORM_MADE(TF_Nota_Entrada_Detalhe_Item_Processos, [](TComponent& owner) {
  return new TF_Nota_Entrada_Detalhe_Item_Processos(&owner, 0, "P", 0);
});

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner,
                                                                               double pSequencialItemEntrada,
                                                                               const std::string& pTipo,
                                                                               double pCodigoEmpresa)
    : TF_Single_Form5(AOwner),
      FSequencialItemEntrada(pSequencialItemEntrada),
      FTipo(pTipo),
      FCodigoEmpresa(pCodigoEmpresa) {
  Caption = "Valores não retidos por Processos Administrativos/Judiciais";
  qryItemProcesso.Name = "qryItemProcesso";
  qryItemProcesso.SQL.SetText(kSqlItemProcesso);
  updItemProcesso.Name = "updItemProcesso";
  updItemProcesso.InsertSQL.SetText(kSqlInsere);
  updItemProcesso.ModifySQL.SetText(kSqlModifica);
  updItemProcesso.DeleteSQL.SetText(kSqlExclui);
  qryItemProcesso.SetUpdateObject(&updItemProcesso);
  // The list is a join, so its changes go to the table through updItemProcesso. Caching holds a
  // change back until ApplyUpdates runs the matching statement.
  qryItemProcesso.SetCachedUpdates(true);
  qryItemProcesso.AfterOpen = [this](data::DataSet& d) { qryItemProcessoAfterOpen(d); };
  qryItemProcesso.AfterInsert = [this](data::DataSet& d) { qryItemProcessoAfterInsert(d); };
  qryItemProcesso.BeforePost = [this](data::DataSet& d) { qryItemProcessoBeforePost(d); };
  qryItemProcesso.AfterPost = [this](data::DataSet& d) { qryItemProcessoAfterPost(d); };
  qryItemProcesso.AfterDelete = [this](data::DataSet& d) { qryItemProcessoAfterPost(d); };
  dsItemProcesso.SetDataSet(&qryItemProcesso);

  b_add_obj_custo_empenho = AddToolbarButton(*this, ToolBar1, "b_add_obj_custo_empenho", "Adiciona", "Adiciona processo");
  b_exc_obj_custo_empenho = AddToolbarButton(*this, ToolBar1, "b_exc_obj_custo_empenho", "Exclui", "Exclui processo");
  b_add_obj_custo_empenho->OnClick = [this](TObject* sender) { b_add_obj_custo_empenhoClick(sender); };
  b_exc_obj_custo_empenho->OnClick = [this](TObject* sender) { b_exc_obj_custo_empenhoClick(sender); };

  grdProcessosItemEntradaDBTableView1 = Add<TGridView>("grdProcessosItemEntradaDBTableView1");
  TGridView& grade = *grdProcessosItemEntradaDBTableView1;
  grade.SetDataSource(&dsItemProcesso);
  // Makes a column owned by the form and placed in the grid. The columns passed false show joined
  // data that the update statements do not write.
  const auto coluna = [this, &grade](const char* nome, const char* campo, const char* titulo, bool editavel) {
    TGridColumn* column = Add<TGridColumn>(nome, &grade);
    column->FieldName = campo;
    column->Caption = titulo;
    column->Editing = editavel;
    return column;
  };
  grdProcessosItemEntradaDBTableView1Column1 =
      coluna("grdProcessosItemEntradaDBTableView1Column1", "NUMERO_PROCESSO", "Processo", true);
  // The cell has to accept focus for its button to be used, hence editable, but its text is
  // read-only: a process can only come from the picker, which sets the suspension's key along with
  // the number.
  grdProcessosItemEntradaDBTableView1Column1->Properties.ReadOnly = true;
  grdProcessosItemEntradaDBTableView1Column1->Properties.OnButtonClick = [this](TObject* sender, int botao) {
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(sender, botao);
  };
  coluna("grdProcessosItemEntradaDBTableView1Column2", "DESCRICAO_TIPO_PROCESSO", "Tipo", false);
  coluna("grdProcessosItemEntradaDBTableView1Column3", "CODIGO_SUSPENSAO", "Código Indicativo", false);
  coluna("grdProcessosItemEntradaDBTableView1Column4", "DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", false);
  coluna("grdProcessosItemEntradaDBTableView1Column5", "DATA_DECISAO", "Data Decisão", false);
  coluna("grdProcessosItemEntradaDBTableView1Column6", "VALOR", "Valor Retido", true)->Properties.DisplayFormat =
      "R$ ,0.00";
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
  double total = 0;
  // A list that was never opened counts as 0. Otherwise the rows are walked and added up: values
  // of 100 and 50.5 give 150.5.
  if (!qryItemProcesso.Active()) return total;
  for (qryItemProcesso.First(); !qryItemProcesso.Eof(); qryItemProcesso.Next())
    total += qryItemProcesso.FieldByName("VALOR").AsFloat();
  return total;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first makes a repeated show run the query again with the parameters set below; an
  // already open query would keep its old rows.
  qryItemProcesso.Close();
  qryItemProcesso.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(FSequencialItemEntrada);
  qryItemProcesso.ParamByName("CODIGO_EMPRESA").SetAsFloat(FCodigoEmpresa);
  qryItemProcesso.ParamByName("TIPO").SetAsString(FTipo);
  qryItemProcesso.Open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("NUMERO_PROCESSO").EditMask = kMascaraProcesso;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterInsert(data::DataSet& DataSet) {
  // The key is drawn when the row is started, not when it is posted, so a row that is then
  // cancelled leaves a gap in the sequence. Item and kind must equal the query's parameters, or
  // the row would be missing from the list when it is reopened.
  DataSet.FieldByName("ID_ITEM_ENTRADA_PROCESSO").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_ITEM_ENTRADA_PROCESSO"));
  DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(FSequencialItemEntrada);
  DataSet.FieldByName("TIPO").SetAsString(FTipo);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(data::DataSet& DataSet) {
  if (DataSet.FieldByName("NUMERO_PROCESSO").IsNull()) return;
  // A zero or negative value stops the post. Abort raises a silent exception, so the row stays in
  // edit and AfterPost, which does the database write, is not reached.
  if (DataSet.FieldByName("VALOR").AsFloat() <= 0) {
    MessageDlg("O valor retido não foi informado", mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterPost(data::DataSet& /*DataSet*/) {
  // The order matters: ApplyUpdates sends the pending change, then CommitUpdates empties the cache
  // so the next post does not send it again.
  qryItemProcesso.ApplyUpdates();
  qryItemProcesso.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(TObject* /*Sender*/) {
  // A pending row is posted first. If its value is refused, the exception leaves this method
  // before Append, and the user stays on that row.
  if (EmEdicao(qryItemProcesso)) qryItemProcesso.Post();
  qryItemProcesso.Append();
  grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(grdProcessosItemEntradaDBTableView1Column1, 0);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(TObject* /*Sender*/) {
  if (qryItemProcesso.IsEmpty()) return;
  qryItemProcesso.Delete();
  if (grdProcessosItemEntradaDBTableView1->CanFocus()) grdProcessosItemEntradaDBTableView1->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(
    TObject* /*Sender*/, int /*AButtonIndex*/) {
  const Variant suspensao = F_PesquisaGlobal5->Open(kSqlPesquisaProcesso, 1, 2, 1, pgWordSearch);
  if (suspensao.IsNullOrEmpty()) {
    // Cancel undoes the whole row, so on an existing row a value typed but not yet posted is lost
    // along with the pick.
    if (EmEdicao(qryItemProcesso)) qryItemProcesso.Cancel();
    return;
  }
  const auto processo = ConsultaSQL(kSqlSuspensao, {{"ID_REINF_PROCESSO_SUSPENSAO", suspensao}});
  // After the add button the row is already in insert state; only a row that is merely being
  // browsed needs Edit before its fields can be set.
  if (!EmEdicao(qryItemProcesso)) qryItemProcesso.Edit();
  qryItemProcesso.FieldByName("ID_REINF_PROCESSO_SUSPENSAO").SetValue(suspensao);
  for (const char* campo : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO",
                            "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
    qryItemProcesso.FieldByName(campo).SetValue(processo->FieldByName(campo).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TObject* Sender) {
  // An open edit is posted before the base class handles the exit. If BeforePost refuses it, the
  // exception skips the base call and the form stays open with the row to be corrected.
  if (qryItemProcesso.State() == data::dsEdit) qryItemProcesso.Post();
  TF_Single_Form5::B_SairClick(Sender);
}

}  // namespace korva::purchasing

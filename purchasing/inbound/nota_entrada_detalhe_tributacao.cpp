// The invoice's ICMS/IPI/PIS/COFINS/ISS tax lines on the detail: regenerating them from the items
// ("Processar"), reloading the tax lists, the nature of operation chosen by a click on a line,
// and adding or deleting a manual line through the tax-line dialog.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_tributacao_novo.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"

namespace korva::purchasing {

namespace {

// ORIGEM is not among the columns, so a generated line edited by hand keeps its 'A' and is still
// removed by the next "Processar". The row is found by the key it had before the edit.
constexpr const char* kSqlModificaTributacao = R"(UPDATE korva_mat.TRIBUTACAO_ENTRADA
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO = :BASE_CALCULO,
       ALIQUOTA = :ALIQUOTA,
       IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO,
       OBSERVACOES = :OBSERVACOES,
       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,
       IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO,
       ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE,
       ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)";

// ORIGEM is stored here, with the 'M' set in Q_Grid_TributacaoAfterInsert, and that value keeps
// the line out of the "Processar" delete. The nature's description and the TRIBUTACAO name set
// before posting are not columns of this insert; they serve the grid only.
constexpr const char* kSqlInsereTributacao = R"(INSERT INTO korva_mat.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS,
   ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,
   :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,
   :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM))";

// Deletes by key whatever the line's origin. Generated lines are protected by the button state set
// in ds_grid_tributacaoDataChange, not by this statement.
constexpr const char* kSqlExcluiTributacao =
    "DELETE FROM korva_mat.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

// Every generated line of the invoice goes; lines added by hand stay.
constexpr const char* kSqlExcluiTributacaoGeradaProcessar =
    "delete /*PRG# 4488*/ korva_mat.tributacao_entrada where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
    "  and nvl(origem,'A') = 'A' ";

// A note stored without a company matches every company, because NVL replaces the missing code
// with the one asked for.
constexpr const char* kSqlObservacaoImposto = R"(SELECT /*PRG #1754*/ OBSERVACAO FROM korva_mat.OBSERVACAO_IMPOSTO
 WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP
   AND CODIGO_TIPO_IMPOSTO = :TIPO_IMPOSTO
   AND CODIGO_TIPO_TRIBUTACAO = :TIPO_TRIBUTACAO
   AND NVL(CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA)";

// An unknown type gives nullptr, which tells Q_Grid_TributacaoBeforePost to leave the name in the
// line untouched.
const char* NomeTributacao(int tipo) {
  switch (tipo) {
    case 1: return "Tributado";
    case 2: return "Isentas";
    case 3: return "Outras";
    case 4: return "Diferença";
    default: return nullptr;
  }
}

}  // namespace

// Creates the "Processar" button and one menu item, but only configures the add and delete
// buttons, MenuItem3, the popup and the grid view, so those must exist before this runs.
void TF_Nota_Entrada_Detalhe_Novo::construirTributacao() {
  b_gera_tributacao = Add<TSpeedButton>("b_gera_tributacao", pnlNatureza);
  b_gera_tributacao->Caption = "Processar";
  // Stays disabled until AtualizaGridsTributacao finds a nature of operation in Edit1.
  b_gera_tributacao->Enabled = false;
  b_gera_tributacao->OnClick = [this](TObject* s) { b_gera_tributacaoClick(s); };
  b_adiciona_tributacao->Hint = "Adiciona registro";
  b_exclui_tributacao->Hint = "Exclui registro";
  b_adiciona_tributacao->OnClick = [this](TObject* s) { b_adiciona_tributacaoClick(s); };
  b_exclui_tributacao->OnClick = [this](TObject* s) { b_exclui_tributacaoClick(s); };
  MenuItem1 = AddMenuItem(*this, "MenuItem1", PopupTributacao, "Adiciona");
  MenuItem1->ShortCut = TextToShortCut("Ins");
  MenuItem1->OnClick = [this](TObject* s) { MenuItem1Click(s); };
  MenuItem3->ShortCut = TextToShortCut("Ctrl+Del");
  MenuItem3->OnClick = [this](TObject* s) { MenuItem3Click(s); };
  view_Tributacao->OnCellClick = [this](TGridView* s) { view_TributacaoCellClick(s); };
  UpdateSQL1.Name = "UpdateSQL1";
  UpdateSQL1.ModifySQL.SetText(kSqlModificaTributacao);
  UpdateSQL1.InsertSQL.SetText(kSqlInsereTributacao);
  UpdateSQL1.DeleteSQL.SetText(kSqlExcluiTributacao);
  // From here on, posts and deletes made on the grid's query go through the three statements
  // above.
  Q_Grid_Tributacao.SetUpdateObject(&UpdateSQL1);
  Q_Grid_Tributacao.AfterOpen = [this](data::DataSet& d) { Q_Grid_TributacaoAfterOpen(d); };
  Q_Grid_Tributacao.AfterInsert = [this](data::DataSet& d) { Q_Grid_TributacaoAfterInsert(d); };
  Q_Grid_Tributacao.BeforePost = [this](data::DataSet& d) { Q_Grid_TributacaoBeforePost(d); };
  ds_grid_tributacao.OnDataChange = [this](data::DataSource&, data::Field*) { ds_grid_tributacaoDataChange(); };
}

// Built on first use and then reused, so Q_Grid_TributacaoBeforePost reads the selections of the
// same dialog that b_adiciona_tributacaoClick opened.
TF_Nota_Entrada_Detalhe_Tributacao_Novo& TF_Nota_Entrada_Detalhe_Novo::TributacaoForm() {
  if (tributacaoForm_ == nullptr) tributacaoForm_ = CreateOwned<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(*this, *this);
  return *tributacaoForm_;
}

// Blank or non-numeric text gives 0, so callers cannot tell it from a typed 0.
double TF_Nota_Entrada_Detalhe_Novo::NaturezaSelecionada() const {
  return StrToFloatDef(Trim(Edit1->Text()), 0);
}

// Rebuilds the generated lines and leaves those added by hand. During an XML import the invoice is
// identified by SequenceNotaEntradaImportacao instead of the form's current key, and both
// statements must use the same one.
void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TObject* /*Sender*/) {
  const double chave = vImportacaoXML ? SequenceNotaEntradaImportacao : SequencialNota();
  // Deleting comes first; otherwise each click would add a second set of generated lines to the
  // previous one. Lines with no origin count as generated here.
  ExecutaSQL(kSqlExcluiTributacaoGeradaProcessar, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(chave)}});
  ExecutaSQL(kSqlGeraTributacaoItem, {{"SEQUENCIAL_NOTA", Variant(chave)}});
  AtualizaGridsTributacao(b_gera_tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaGridsTributacao(TObject* /*Sender*/) {
  // With no nature in the edit the lists are not reloaded and keep what they showed before.
  if (Trim(Edit1->Text()).empty()) return;
  data::DataSet& nota = *MainTable;
  // Closed before the parameter changes so that the reopening uses the new freight flag.
  Q_Grid_Tributacao.Close();
  Q_Grid_Tributacao.ParamByName("FRETE").SetValue(nota.FieldByName("EH_FRETE").Value());
  AbreLista(Q_Grid_Tributacao);
  Q_Outra_Tributacao.Close();
  Q_Outra_Tributacao.ParamByName("CODIGO_PAIS")
      .SetValue(ValorSQL(kSqlPaisEmpresa, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}}));
  Q_Outra_Tributacao.ParamByName("FRETE").SetValue(nota.FieldByName("EH_FRETE").Value());
  AbreLista(Q_Outra_Tributacao);
  Q_Grid_Tributacao.FieldByName("BASE_CALCULO").DisplayFormat = "#,###,###,##0.00";
  Q_Grid_Tributacao.FieldByName("IMPOSTO_CREDITADO").DisplayFormat = "#,###,###,##0.00";
  Q_Grid_Tributacao.FieldByName("ALIQUOTA").DisplayFormat = "#,###,###,##0.0000";
  const std::string natureza = Trim(Edit1->Text());
  // Decided on the text as it was before the first line replaces it below: "0" loads the lists but
  // leaves "Processar" disabled, while "1102" enables it.
  b_gera_tributacao->Enabled = natureza != "0" && !natureza.empty();
  if (!Q_Grid_Tributacao.IsEmpty()) {
    Q_Grid_Tributacao.First();
    // The first line's nature replaces whatever was typed. Changing the text from code does not
    // move the focus, so the exit handler is called directly.
    Edit1->SetText(Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
    Edit1Exit(Edit1);
    if (!Trim(Edit1->Text()).empty()) Edit1Exit(Edit1);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(TObject* /*Sender*/) {
  if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) return;
  const data::Field& cfop = Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO");
  // A click on a line whose nature is already in the edit skips the name lookup.
  if (cfop.IsNull() || NaturezaSelecionada() == cfop.AsFloat()) return;
  Edit1->SetText(cfop.AsString());
  const Variant nome = BuscaValor("korva_mat.natureza_operacao", "Nome", "codigo_natureza_operacao", "", cfop.Value());
  // A code that is not found blanks the caption, so the name of the previous nature does not stay
  // beside the new code. Q_Grid_TributacaoBeforePost copies this caption into the line, so edit
  // and caption have to change together.
  Label32->Caption = nome.IsNullOrEmpty() ? std::string() : nome.AsString();
}

// Decides when the delete button and its menu item can be used. The origin matters only while the
// items tab is visible; with it hidden, a generated line can be deleted too.
void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange() {
  // Worked out first so that ORIGEM is not read from a closed or empty query.
  const bool vazia = !Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty();
  if (TabSheetItens->TabVisible) {
    // Generated lines cannot be deleted; a manual line, or one without origin, can.
    const bool manual = vazia || Q_Grid_Tributacao.FieldByName("ORIGEM").AsString() != "A";
    // An empty list leaves the button enabled; the click handler then answers with a warning.
    b_exclui_tributacao->Enabled = manual;
    MenuItem3->Enabled = manual;
  } else if (!vazia) {
    b_exclui_tributacao->Enabled = true;
    MenuItem3->Enabled = true;
  } else {
    // The only case in this method that also enables adding: no items tab and no lines yet.
    for (TSpeedButton* botao : {b_adiciona_tributacao, b_exclui_tributacao}) botao->Enabled = true;
    for (TMenuItem* item : {MenuItem1, MenuItem3}) item->Enabled = true;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TObject* /*Sender*/) {
  if (!b_adiciona_tributacao->Enabled) return;
  if (Trim(Edit1->Text()).empty()) {
    MessageDlg("Informe a Natureza de Operação!", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  // Comes before the dialog because the new line will carry this invoice's key.
  GravaCabecalho();
  TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo = TributacaoForm();
  // The dialog is reused between calls, so these two controls are set each time rather than left
  // as the last use had them.
  dialogo.rtipoimposto->Enabled = true;
  dialogo.PnlTributacao->Visible = true;
  dialogo.NovoRegistro(Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}

// The button panel is hidden at every tab change: the popup runs the buttons' handlers, which
// act only while their button is enabled.
void TF_Nota_Entrada_Detalhe_Novo::MenuItem1Click(TObject* Sender) { b_adiciona_tributacaoClick(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::MenuItem3Click(TObject* Sender) { b_exclui_tributacaoClick(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TObject* /*Sender*/) {
  if (!b_exclui_tributacao->Enabled) return;
  if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) {
    MessageBox("Não existe Tributação gerada para ser removida!", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  // The list is reopened afterwards so that the grid shows what the database holds, and not only
  // the rows already in memory.
  TributacaoForm().ExcluiRegistro(Q_Grid_Tributacao);
  Q_Grid_Tributacao.Close();
  AbreLista(Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}

// Hooked to the opening itself, so the rates keep four decimals, 7.5 showing as 7.5000, also when
// b_exclui_tributacaoClick reopens the list.
void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("ALIQUOTA").DisplayFormat = "#,###,###,##0.0000";
  DataSet.FieldByName("ALIQUOTA_ICMS_CORRESP").DisplayFormat = "#,###,###,##0.0000";
}

// Fills a new line before the dialog's values reach it. The key is drawn at once from the
// sequence, and the amounts start at 0 rather than null.
void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_TRIBUTACAO_ENTRADA"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  for (const char* campo : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
    DataSet.FieldByName(campo).SetAsFloat(0);
  DataSet.FieldByName("ORIGEM").SetAsString("M");
}

// Runs before every post, of new and edited lines alike. The nature comes from Edit1 and not from
// the line, so a line posted while the edit holds another nature changes to that one;
// view_TributacaoCellClick keeps the edit in step with the clicked line.
void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(data::DataSet& DataSet) {
  const double natureza = NaturezaSelecionada();
  DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(natureza);
  DataSet.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString(Label32->Caption);
  // Type 2 writes "Isentas"; a type outside 1 to 4 keeps the name already in the line.
  if (const char* nome = NomeTributacao(DataSet.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger()))
    DataSet.FieldByName("TRIBUTACAO").SetAsString(nome);
  // The standard note is proposed for new lines only, and only when none was given, so a note
  // cleared in a later edit is not filled in again. Selections that are not numbers search with 0.
  if (DataSet.FieldByName("OBSERVACOES").IsNull() && DataSet.State() == data::dsInsert) {
    TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo = TributacaoForm();
    DataSet.FieldByName("OBSERVACOES")
        .SetValue(Observacao_Imposto(natureza, StrToFloatDef(dialogo.rtipoimposto->Value(), 0),
                                     StrToFloatDef(dialogo.cx->Value(), 0),
                                     MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()));
  }
}

// A missing row and a null note give the same result, an empty text instead of null, so the caller
// can store it without a test of its own.
Variant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao,
                                                        double Codigo_empresa) {
  const auto observacao = ConsultaSQL(kSqlObservacaoImposto, {{"CFOP", Variant(CFOP)},
                                                              {"TIPO_IMPOSTO", Variant(Tipo_Imposto)},
                                                              {"TIPO_TRIBUTACAO", Variant(Tipo_Tributacao)},
                                                              {"CODIGO_EMPRESA", Variant(Codigo_empresa)}});
  if (observacao->IsEmpty() || observacao->Fields(0).IsNull()) return Variant(std::string());
  return observacao->Fields(0).Value();
}

}  // namespace korva::purchasing

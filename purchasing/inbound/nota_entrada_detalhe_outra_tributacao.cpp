// The invoice's other taxes and withholdings on the detail: the list's buttons and popup, a new
// line's defaults, the checks before a line is written and the regeneration of the tax lines
// after it.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_outra_tributacao_novo.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"
#include "purchasing/inbound/nota_entrada_outra_tributacao_queries.h"

namespace korva::purchasing {

namespace {

// Changes a line found by the key it had before the edit, which is what the OLD_ parameter
// carries. A null base, rate or credited tax is stored as 0. The operation nature and
// CODIGO_TIPO_TRIBUTACAO are not in the list, so they keep the values given when the line was
// inserted.
constexpr const char* kSqlModificaOutraTributacao = R"(UPDATE korva_mat.TRIBUTACAO_ENTRADA
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       BASE_CALCULO = NVL(:BASE_CALCULO, 0),
       ALIQUOTA = NVL(:ALIQUOTA, 0),
       IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0),
       DESTACADO = :DESTACADO,
       ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF,
       LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)";

// CODIGO_TIPO_TRIBUTACAO is fixed at 1 for lines entered here. Only the credited tax has a default
// of 0, while base and rate are passed as they stand.
constexpr const char* kSqlInsereOutraTributacao = R"(INSERT INTO korva_mat.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO,
   ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_NATUREZA_OPERACAO, DESTACADO, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, :BASE_CALCULO, :ALIQUOTA,
   NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF,
   :LIBERADO_IMPOSTO_CREDITADO))";

constexpr const char* kSqlExcluiOutraTributacao =
    "DELETE FROM korva_mat.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

// A tax type valid on an inbound invoice of this country and category; in Brazil (55) never the
// taxes of the ICMS/IPI/PIS/COFINS/ISS lines, save the ISS of a freight invoice.
constexpr const char* kSqlTipoImpostoValido = R"(SELECT COUNT(*)
  FROM korva_fis.PAIS PA, korva_fis.PAIS_TIPO_IMPOSTO PT, korva_fis.TIPO_IMPOSTO T
 WHERE PA.CODIGO_PAIS = :CODIGO_PAIS
   AND PT.SEQUENCIAL_PAIS = PA.SEQUENCIAL_PAIS
   AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO
   AND T.CODIGO_TIPO_IMPOSTO = :TIPO
   AND T.ENTRADA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
     OR EXISTS (SELECT 1 FROM korva_fis.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                 WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))
   AND (NVL(:CODIGO_PAIS, 0) <> 55
     OR (NVL(:FRETE, 0) <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8))
     OR (NVL(:FRETE, 0) = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11))))";

// Shows at least two decimals and up to ten, with no leading zero, so 1500 gives 1500.00 and a
// half gives .50. BeforePost rounds both amounts to two decimals before using it.
constexpr const char* kFormatoBase = "#.00########";

}  // namespace

// Gives Q_Outra_Tributacao its write statements and events and connects the buttons, the menu and
// the double-click. The buttons and view_OutrosImpostos must exist by then, as they are only used
// here.
void TF_Nota_Entrada_Detalhe_Novo::construirOutraTributacao() {
  Upd_Outra_Tributacao.Name = "Upd_Outra_Tributacao";
  Upd_Outra_Tributacao.ModifySQL.SetText(kSqlModificaOutraTributacao);
  Upd_Outra_Tributacao.InsertSQL.SetText(kSqlInsereOutraTributacao);
  Upd_Outra_Tributacao.DeleteSQL.SetText(kSqlExcluiOutraTributacao);
  Q_Outra_Tributacao.SetUpdateObject(&Upd_Outra_Tributacao);
  Q_Outra_Tributacao.AfterOpen = [this](data::DataSet& d) { Q_Outra_TributacaoAfterOpen(d); };
  Q_Outra_Tributacao.AfterInsert = [this](data::DataSet& d) { Q_Outra_TributacaoAfterInsert(d); };
  Q_Outra_Tributacao.BeforePost = [this](data::DataSet& d) { Q_Outra_TributacaoBeforePost(d); };
  Q_Outra_Tributacao.AfterPost = [this](data::DataSet& d) { Q_Outra_TributacaoAfterPost(d); };
  // The scroll handler keeps the modify and delete buttons in step with the current line, which is
  // what the click handlers rely on.
  Q_Outra_Tributacao.AfterScroll = [this](data::DataSet& d) { Q_Outra_TributacaoAfterScroll(d); };
  b_add_tributacao->Hint = "Adiciona registro ";
  b_modifica_tributacao->Hint = "Modifica registro ";
  b_del_tributacao->Hint = "Exclui registro ";
  b_add_tributacao->OnClick = [this](TObject* s) { b_add_tributacaoClick(s); };
  b_modifica_tributacao->OnClick = [this](TObject* s) { b_modifica_tributacaoClick(s); };
  b_del_tributacao->OnClick = [this](TObject* s) { b_del_tributacaoClick(s); };
  view_OutrosImpostos->OnDblClick = [this](TObject* s) { view_OutrosImpostosDblClick(s); };
  PopupOutraTributacao = Add<TPopupMenu>("PopupOutraTributacao");
  Adiciona5 = AddMenuItem(*this, "Adiciona5", PopupOutraTributacao, "Adiciona");
  Modifica5 = AddMenuItem(*this, "Modifica5", PopupOutraTributacao, "Modifica");
  Exclui5 = AddMenuItem(*this, "Exclui5", PopupOutraTributacao, "Exclui");
  Adiciona5->ShortCut = TextToShortCut("Ins");
  Modifica5->ShortCut = TextToShortCut("Enter");
  Exclui5->ShortCut = TextToShortCut("Ctrl+Del");
  // The menu calls the same handlers as the buttons without pressing them. Each handler tests its
  // button's Enabled itself, so a shortcut cannot do what the disabled button would refuse.
  Adiciona5->OnClick = [this](TObject* s) { Adiciona5Click(s); };
  Modifica5->OnClick = [this](TObject* s) { Modifica5Click(s); };
  Exclui5->OnClick = [this](TObject* s) { Exclui5Click(s); };
  view_OutrosImpostos->PopupMenu = PopupOutraTributacao;
}

// Creates the dialog on first use and returns the same one from then on. BeforePost goes through
// here too, so a line posted before the dialog was ever opened still finds it.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& TF_Nota_Entrada_Detalhe_Novo::OutraTributacaoForm() {
  if (outraTributacaoForm_ == nullptr)
    outraTributacaoForm_ = CreateOwned<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(*this, *this);
  return *outraTributacaoForm_;
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TObject* /*Sender*/) {
  if (!b_add_tributacao->Enabled) return;
  // Saved before the line is created, because the line refers to the invoice by its number.
  GravaCabecalho();
  OutraTributacaoForm().NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TObject* /*Sender*/) {
  if (!b_modifica_tributacao->Enabled || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
  // Set to false before the dialog opens, so code that reads the flag during this change does not
  // act as in an XML import. Adding and deleting leave the flag untouched.
  vImportacaoXML = false;
  OutraTributacaoForm().AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TObject* /*Sender*/) {
  // Enabled already reflects the line's origin and the invoice's status, as set by the scroll
  // handler. The other two tests cover a list that is closed or has no current line.
  if (!b_del_tributacao->Enabled || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
  OutraTributacaoForm().ExcluiRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::view_OutrosImpostosDblClick(TObject* /*Sender*/) {
  // On a line with origin A the button is disabled, so a double-click does nothing.
  if (b_modifica_tributacao->Enabled) b_modifica_tributacao->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona5Click(TObject* Sender) { b_add_tributacaoClick(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::Modifica5Click(TObject* Sender) { b_modifica_tributacaoClick(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::Exclui5Click(TObject* Sender) { b_del_tributacaoClick(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("BASE_CALCULO").DisplayFormat = "##,###,##0.00";
  DataSet.FieldByName("IMPOSTO_CREDITADO").DisplayFormat = "##,###,##0.00";
  DataSet.FieldByName("ALIQUOTA").DisplayFormat = "##,###,##0.0000";
  // Called directly so that the buttons are right after every opening, an empty list included,
  // without depending on a scroll event.
  Q_Outra_TributacaoAfterScroll(DataSet);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(data::DataSet& DataSet) {
  // Lines generated from the items are read-only here; a line without origin is not.
  const bool propria = DataSet.IsEmpty() || DataSet.FieldByName("ORIGEM").AsString() != "A";
  const std::string situacao = Situacao();
  b_modifica_tributacao->Enabled = propria;
  // Deleting is stricter than modifying: in status C or F a line that is not locked can still be
  // opened for change but not removed.
  b_del_tributacao->Enabled = propria && situacao != "C" && situacao != "F";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(data::DataSet& DataSet) {
  // The key is taken from the sequence when the line is inserted, before any check has run, so an
  // abandoned line uses up a number.
  DataSet.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_TRIBUTACAO_ENTRADA"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  // With Edit1 blank the operation nature stays null, instead of a number being read from an empty
  // field.
  if (!Trim(Edit1->Text()).empty()) DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(NaturezaSelecionada());
  // A starting value only. BeforePost sets it to 0 when the tax type is withheld at source.
  DataSet.FieldByName("DESTACADO").SetAsInteger(1);
  DataSet.FieldByName("LIBERADO_IMPOSTO_CREDITADO").SetAsInteger(0);
}

// Runs its checks in order and ends the post with Abort at the first one that fails, so neither
// the write nor the regeneration in AfterPost follows. Along the way it also sets DESTACADO and
// the withholding's id on the line.
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(data::DataSet& DataSet) {
  data::DataSet& nota = *MainTable;
  // The dialog is needed here because the checks read the visibility of its panel and move the
  // focus to its fields.
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& dialogo = OutraTributacaoForm();
  // Read once, since all the lookups below depend on the same tax type.
  const Variant tipo = DataSet.FieldByName("CODIGO_TIPO_IMPOSTO").Value();
  // 1. A tax type valid for the country and the category.
  const double validos = ValorSQL(kSqlTipoImpostoValido,
                                  {{"CODIGO_PAIS", Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").Value()},
                                   {"TIPO", tipo},
                                   {"CATEGORIA", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
                                   {"FRETE", nota.FieldByName("EH_FRETE").Value()}})
                             .AsDouble();
  // A line without a tax type matches nothing in SQL, counts 0 and is refused by the same message.
  // For country 55, type 11 can pass when EH_FRETE is 1, but is refused when it is 0 or null.
  if (validos <= 0) {
    MessageDlg("Tipo imposto inválido !", mtError, {mbOK});
    if (dialogo.DBEdit4->CanFocus()) dialogo.DBEdit4->SetFocus();
    Abort();
  }
  // 2. A tax withheld at source is not shown on the invoice.
  const Variant retencaoFonte = BuscaValor("korva_fis.tipo_imposto", "retencao_fonte", "codigo_tipo_imposto", "", tipo);
  // A type with no value for retencao_fonte is treated as not withheld, and DESTACADO keeps what
  // the line had.
  if (!retencaoFonte.IsNullOrEmpty() && retencaoFonte.AsInteger() == 1) DataSet.FieldByName("DESTACADO").SetAsInteger(0);
  // 3. The withholding code, when the tax type asks for one.
  const data::Field& codigo = DataSet.FieldByName("CODIGO_RETENCAO");
  // The panel's visibility is the sign that the tax type needs a code, so whatever shows or hides
  // it also decides this rule. While it is hidden, a missing code is accepted.
  if (dialogo.PanelCodigoRetencao->Visible && codigo.IsNull()) {
    MessageDlg("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  if (codigo.IsNull()) {
    // Clears an id left from an earlier choice, so that a line without a code is not stored with
    // an old withholding.
    DataSet.FieldByName("ID_TIPO_RETENCAO_IRRF").Clear();
  } else {
    // The user gives a code, but the insert and update statements store ID_TIPO_RETENCAO_IRRF.
    // Looking up type and code together both finds that id and proves that the code is allowed for
    // this tax.
    const auto retencao = ConsultaSQL(kSqlRetencaoPermitida, {{"TIPO", tipo}, {"CODIGO", codigo.Value()}});
    if (retencao->IsEmpty()) {
      MessageDlg("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
                 mtWarning, {mbOK});
      Abort();
    }
    DataSet.FieldByName("ID_TIPO_RETENCAO_IRRF").SetValue(retencao->FieldByName("ID_TIPO_RETENCAO_IRRF").Value());
  }
  // 4. The base may not exceed the invoice's total unless the tax's base is cumulative.
  const Variant cumulativa =
      BuscaValor("korva_fis.tipo_imposto", "base_calculo_cumulativa", "codigo_tipo_imposto", "", tipo);
  // A type with no value for this setting counts as not cumulative, so the limit applies to it.
  if (cumulativa.IsNullOrEmpty() || cumulativa.AsInteger() == 0) {
    // Both amounts are rounded to cents before the comparison, so a remainder below a cent does
    // not block the line. With a total of 100.00, a base of 100.004 becomes 100.00 and passes,
    // while 100.01 is refused.
    const double base = arredondaValor(2, DataSet.FieldByName("BASE_CALCULO").AsFloat());
    const double total = arredondaValor(2, nota.FieldByName("VALOR_TOTAL").AsFloat());
    if (total < base) {
      MessageDlg("ATENÇÃO: a base de cálculo informada (" + FormatFloat(kFormatoBase, base) +
                     ") está maior que o total da nota (" + FormatFloat(kFormatoBase, total) + ")",
                 mtWarning, {mbOK});
      if (dialogo.DBEdit1->CanFocus()) dialogo.DBEdit1->SetFocus();
      Abort();
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(data::DataSet& /*DataSet*/) {
  // Entry-date lock: an invoice entered before the cost system's cut-over keeps its date.
  const Variant corte = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  const data::Field& entrada = MainTable->FieldByName("DATA_ENTRADA");
  // The date can be edited unless both dates are known and the entry lies before the cut-over.
  // With a cut-over value of 45000, an entry of 44999 is locked and one of 45000 stays open.
  DBDateEdit1->Enabled = !(!corte.IsNullOrEmpty() && !entrada.IsNull() && corte.AsDouble() > entrada.AsFloat());
  // Receives only the invoice's number, so it works on the invoice as a whole and not on the line
  // just posted. It runs after each post, whether the line was new or changed.
  ExecutaSQL(kSqlGeraTributacaoItem, {{"SEQUENCIAL_NOTA", Variant(SequencialNota())}});
}

}  // namespace korva::purchasing

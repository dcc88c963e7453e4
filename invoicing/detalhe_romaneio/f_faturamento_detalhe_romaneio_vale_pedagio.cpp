/*
 * Edits one toll voucher record through controls bound to a data source that the caller supplies.
 * The constructor fixes the field name of each control, LigaValePedagio later attaches the
 * records, and FormShow loads the two lookup lists. ValidaValePedagio works on the data set it is
 * given and touches no control.
 */
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_vale_pedagio.h"

#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// Creates a label and its control on Panel1, so Panel1 must exist before the first call. For name
// "edtValor" the label becomes "lbledtValor". Only the field name is set here; the record source
// is still open.
template <class T>
T* Campo(TF_Faturamento_Detalhe_RomaneioValePedagio& form, const std::string& name, const std::string& caption,
         const std::string& field) {
  form.Add<TLabel>("lbl" + name, form.Panel1)->Caption = caption;
  T* control = form.Add<T>(name, form.Panel1);
  control->SetDataField(field);
  return control;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_RomaneioValePedagio);

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes CT-e Vale Pedagio";
  Panel1 = Add<TPanel>("Panel1");
  Q_TipoValePedagio.Name = "Q_TipoValePedagio";
  Q_TipoValePedagio.SQL.SetText(kSqlTipoValePedagio);
  DS_TipoValePedagio.SetDataSet(&Q_TipoValePedagio);
  Q_CombinacaoVeicular.Name = "Q_CombinacaoVeicular";
  Q_CombinacaoVeicular.SQL.SetText(kSqlCombinacaoVeicular);
  DS_CombinacaoVeicular.SetDataSet(&Q_CombinacaoVeicular);

  edtFornecedorCNPJ = Campo<TDBEdit>(*this, "edtFornecedorCNPJ", "CNPJ Fornecedor", "FORNECEDOR_CNPJ");
  edtNumComprovante = Campo<TDBEdit>(*this, "edtNumComprovante", "Número Comprovante", "NUM_COMPROVANTE");
  edtResponsavelCNPJ = Campo<TDBEdit>(*this, "edtResponsavelCNPJ", "CNPJ Responsável Pagamento", "RESPONSAVEL_CNPJ");
  edtValor = Campo<TDBEdit>(*this, "edtValor", "Valor Vale Pedágio", "VALOR");
  for (TDBEdit* edit : {edtFornecedorCNPJ, edtNumComprovante, edtResponsavelCNPJ, edtValor}) edit->CharCase = ecUpperCase;
  cmbTipo = Campo<TDBLookupComboBox>(*this, "cmbTipo", "Tipo", "TIPO");
  // ListSource supplies the choices, while the source set in LigaValePedagio holds the record; the
  // chosen CODIGO goes into TIPO and DESCRICAO is what the user sees.
  cmbTipo->ListSource = &DS_TipoValePedagio;
  cmbTipo->KeyField = "CODIGO";
  cmbTipo->ListField = "DESCRICAO";
  cmbCombinacaoVeicular = Campo<TDBLookupComboBox>(*this, "cmbCombinacaoVeicular", "Combinação Veicular",
                                                   "COMBINACAO_VEICULAR");
  cmbCombinacaoVeicular->ListSource = &DS_CombinacaoVeicular;
  cmbCombinacaoVeicular->KeyField = "CODIGO";
  cmbCombinacaoVeicular->ListField = "DESCRICAO";
  FirstTabField = edtFornecedorCNPJ;
}

// A new bound control must be added here too, or it stays without a record.
void TF_Faturamento_Detalhe_RomaneioValePedagio::LigaValePedagio(data::DataSource* vales) {
  for (TDBEdit* edit : {edtFornecedorCNPJ, edtNumComprovante, edtResponsavelCNPJ, edtValor}) edit->SetDataSource(vales);
  cmbTipo->SetDataSource(vales);
  cmbCombinacaoVeicular->SetDataSource(vales);
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TObject* Sender) {
  // Closing first makes each show read the choices again. Both lists are open before the base
  // class runs its own show step.
  Q_TipoValePedagio.Close();
  Q_TipoValePedagio.Open();
  Q_CombinacaoVeicular.Close();
  Q_CombinacaoVeicular.Open();
  TF_DetailGrid5::FormShow(Sender);
}

// Tests the trimmed text, so a field of spaces counts as empty. The first empty field in list
// order shows the message and Abort ends the check, giving one message even when several are
// empty.
void TF_Faturamento_Detalhe_RomaneioValePedagio::ValidaValePedagio(data::DataSet& vale) {
  for (const char* campo : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"}) {
    if (!Trim(vale.FieldByName(campo).AsString()).empty()) continue;
    MessageDlg("Todos os campos são de preenchimento obrigatório", mtError, {mbOK});
    Abort();
  }
}

}  // namespace korva::invoicing

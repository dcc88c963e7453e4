/*
 * Builds the dialog where the freight charges and the justification of a load-list row are typed,
 * and locks the charges that the owner form does not allow to change. The controls bind straight
 * to DS_Romaneio of the global invoicing form, so that form must exist before this constructor
 * runs for the edits to have data. The permissions and the caption of the table freight come from
 * the owner, reached through Detalhe().
 */
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_frete.h"

#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// The label is named "lbl" plus the edit's name, and the constructor relies on that to find the
// freight label again.
TDBEdit* Valor(TF_Faturamento_Detalhe_Romaneio_Frete& form, const std::string& name, const std::string& field,
               const std::string& caption) {
  // Without the invoicing form the edits are still created, but with no data source.
  data::DataSource* romaneio = F_Faturamento != nullptr ? &F_Faturamento->DS_Romaneio : nullptr;
  form.Add<TLabel>("lbl" + name, form.Panel1)->Caption = caption;
  TDBEdit* edit = form.Add<TDBEdit>(name, form.Panel1);
  edit->SetDataSource(romaneio);
  edit->SetDataField(field);
  return edit;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_Romaneio_Frete);

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Valor Frete";
  B_Novo->Visible = false;
  Novo1->Visible = false;
  Panel1 = Add<TPanel>("Panel1");
  edtValorFreteTabela = Valor(*this, "edtValorFreteTabela", "VALOR_FRETE_TABELA", "Valor Frete (KG)");
  lblValorFrete = Find<TLabel>("lbledtValorFreteTabela");
  edtValorFreteTabela->OnExit = [this](TObject* sender) { edtValorFreteTabelaExit(sender); };
  edtValorDescarga = Valor(*this, "edtValorDescarga", "VALOR_DESCARGA", "Valor Descarga");
  edtValorPedagio = Valor(*this, "edtValorPedagio", "VALOR_PEDAGIO", "Valor Pedágio");
  edtValorSeguro = Valor(*this, "edtValorSeguro", "VALOR_SEGURO", "Valor Seguro");
  edtDespesaAdicional = Valor(*this, "edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE", "Despesa Adicional");
  Add<TLabel>("lblJustificativa", Panel1)->Caption = "Justificativa";
  memJustificativa = Add<TDBMemo>("memJustificativa", Panel1);
  memJustificativa->SetDataSource(F_Faturamento != nullptr ? &F_Faturamento->DS_Romaneio : nullptr);
  memJustificativa->SetDataField("JUSTIFICATIVA_ALTERACAO_FRETE");
  FirstTabField = edtValorFreteTabela;
}

TF_Faturamento_Detalhe_Romaneio* TF_Faturamento_Detalhe_Romaneio_Frete::Detalhe() const {
  return dynamic_cast<TF_Faturamento_Detalhe_Romaneio*>(Owner());
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TF_Faturamento_Detalhe_Romaneio* detalhe = Detalhe();
  // The built-in caption "Valor Frete (KG)" stays unless the owner's query is open and has a row.
  if (detalhe != nullptr && detalhe->Q_ValoresTelaAutomatico.Active() && !detalhe->Q_ValoresTelaAutomatico.IsEmpty())
    lblValorFrete->Caption = detalhe->Q_ValoresTelaAutomatico.FieldByName("LABEL_FRETE").AsString();
  HabilitaCamposFrete();
}

// With no owner of the expected type, the four charges become read-only and take the button-face
// colour. The table freight edit is not touched here.
void TF_Faturamento_Detalhe_Romaneio_Frete::HabilitaCamposFrete() {
  TF_Faturamento_Detalhe_Romaneio* detalhe = Detalhe();
  const auto habilita = [](TDBEdit* edit, bool permite) {
    edit->ReadOnly = !permite;
    edit->Color = permite ? clWindow : clBtnFace;
  };
  habilita(edtValorDescarga, detalhe != nullptr && detalhe->vPermiteAlterarDescarga);
  habilita(edtValorPedagio, detalhe != nullptr && detalhe->vPermiteAlterarPedagio);
  habilita(edtValorSeguro, detalhe != nullptr && detalhe->vPermiteAlterarSeguro);
  habilita(edtDespesaAdicional, detalhe != nullptr && detalhe->vPermiteAlterarDespAdic);
}

void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteTabelaExit(TObject* /*Sender*/) {
  if (TF_Faturamento_Detalhe_Romaneio* detalhe = Detalhe()) detalhe->validarFreteContainer();
}

}  // namespace korva::invoicing

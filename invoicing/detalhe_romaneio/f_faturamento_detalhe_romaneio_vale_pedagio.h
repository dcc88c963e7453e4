#pragma once
// TF_Faturamento_Detalhe_RomaneioValePedagio ("Detalhes CT-e Vale Pedagio"): one toll voucher of
// the load list, the current row of the detail form's Q_CteValePedagio.
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::invoicing {

class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_RomaneioValePedagio, TF_DetailGrid5)

 public:
  explicit TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner);

  TPanel* Panel1;
  TDBEdit* edtFornecedorCNPJ;     // FORNECEDOR_CNPJ
  TDBEdit* edtNumComprovante;     // NUM_COMPROVANTE
  TDBEdit* edtResponsavelCNPJ;    // RESPONSAVEL_CNPJ
  TDBEdit* edtValor;              // VALOR
  TDBLookupComboBox* cmbTipo;     // TIPO
  TDBLookupComboBox* cmbCombinacaoVeicular;  // COMBINACAO_VEICULAR
  data::Query Q_TipoValePedagio;
  data::Query Q_CombinacaoVeicular;
  data::DataSource DS_TipoValePedagio;
  data::DataSource DS_CombinacaoVeicular;

  // Binds the controls to the detail form's toll vouchers.
  void LigaValePedagio(data::DataSource* vales);
  void FormShow(TObject* Sender) override;

  // The voucher's save rule: supplier CNPJ, receipt, paying CNPJ and value are required.
  static void ValidaValePedagio(data::DataSet& vale);
};

}  // namespace korva::invoicing

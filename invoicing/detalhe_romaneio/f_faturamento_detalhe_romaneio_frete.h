#pragma once
// TF_Faturamento_Detalhe_Romaneio_Frete ("Valor Frete"): the freight values of the load list
// changed by hand under a supervisor's confirmation, with the justification the invoicing screen's
// save rules then require. It edits the invoicing screen's load-list row; the detail form that
// creates it (its owner) says which charges the carrier lets the user change.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"

namespace korva::invoicing {

class TF_Faturamento_Detalhe_Romaneio;

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_Romaneio_Frete, TF_DetailGrid2)

 public:
  explicit TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner);

  TPanel* Panel1;
  TLabel* lblValorFrete;
  TDBEdit* edtValorFreteTabela;  // VALOR_FRETE_TABELA
  TDBEdit* edtValorDescarga;     // VALOR_DESCARGA
  TDBEdit* edtValorPedagio;      // VALOR_PEDAGIO
  TDBEdit* edtValorSeguro;       // VALOR_SEGURO
  TDBEdit* edtDespesaAdicional;  // DESPESA_ADICIONAL_FRETE
  TDBMemo* memJustificativa;     // JUSTIFICATIVA_ALTERACAO_FRETE

  void FormShow(TObject* Sender) override;
  // Each charge edit writable only when the carrier lets it be changed.
  void HabilitaCamposFrete();
  void edtValorFreteTabelaExit(TObject* Sender);

 private:
  TF_Faturamento_Detalhe_Romaneio* Detalhe() const;
};

}  // namespace korva::invoicing

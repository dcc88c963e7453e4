#pragma once
// TF_Nota_Entrada_Detalhe_Tributacao_Novo ("Nota Entrada Tributação Detalhe "): the record editor
// of one ICMS/IPI tax line of an inbound invoice. It owns no data: its controls are bound to the
// detail's ds_grid_tributacao and its MainTable is the detail's Q_Grid_Tributacao. A line added
// here records an exempt or other base of ICMS or IPI (no rate, no value); generated lines and
// every line of a freight invoice are shown read-only. The detail creates it once.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Tributacao_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TPanel* PnlTributacao;        // leaving it saves the line and closes the dialog
  TDBEdit* DBEdit1;             // BASE_CALCULO "Base Cálculo"
  TDBRadioGroup* cx;            // CODIGO_TIPO_TRIBUTACAO "Tipo"
  TDBEdit* DBEdit2;             // ALIQUOTA "Alíquota"
  TDBEdit* DBEdit3;             // IMPOSTO_CREDITADO "Valor Imposto"
  TDBEdit* DBEdit4;             // ALIQUOTA_ICMS_CORRESP "Alíquota Correspondente"
  TDBEdit* DBEdit5;             // OBSERVACOES "Observações"
  TDBRadioGroup* rtipoimposto;  // CODIGO_TIPO_IMPOSTO "Tipo Imposto": "ICMS" 1, "IPI" 2

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  // The field states: a line being inserted, or a manual line being edited, of an invoice that is
  // not a freight invoice takes an exempt or other base; anything else is read-only.
  void rtipoimpostoClick(TObject* Sender);
  // IMPOSTO_CREDITADO := ALIQUOTA × BASE_CALCULO / 100.
  void DBEdit2Exit(TObject* Sender);
  // A line being inserted takes the default observation of its CFOP, tax and taxation type.
  void cxExit(TObject* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing

#pragma once
// TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo ("Detalhes Imposto"): the record editor of one
// other tax or withholding of an inbound invoice (a taxed line of korva_mat.tributacao_entrada
// outside ICMS/IPI/PIS/COFINS/ISS). It owns no data: its controls are bound to the detail's
// DS_Outra_Tributacao and its MainTable is the detail's Q_Outra_Tributacao. The tax type and the
// withholding code are chosen when the line is created; base, rate, value and the release of the
// value can change while the invoice is neither closed nor cancelled. The detail creates it once.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TDBEdit* DBEdit4;                // CODIGO_TIPO_IMPOSTO "Imposto"
  TSpeedButton* b_imposto;
  TDBText* DBTextImposto;          // NOME_IMPOSTO
  TPanel* PanelCodigoRetencao;
  TDBEdit* DBEdit5;                // CODIGO_RETENCAO "Código Retenção"
  TSpeedButton* b_CodigoRetencao;
  TDBText* DBTextCodigoRetencao;   // DESCRICAO_CODIGO_RETENCAO
  TDBEdit* DBEdit1;                // BASE_CALCULO "Base Cálculo"
  TDBEdit* DBEdit2;                // ALIQUOTA "Alíquota" %
  TDBEdit* DBEdit3;                // IMPOSTO_CREDITADO "Valor"
  TDBCheckBox* chkLiberadoImposto; // LIBERADO_IMPOSTO_CREDITADO "Alterar o valor do imposto"

  void FormShow(TObject* Sender) override;
  // Leaving base or rate: a changed value cancels a released value; the value is recomputed.
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  // The tax type's name, its rate rule and whether it asks for a withholding code.
  void DBEdit4Exit(TObject* Sender);
  void b_impostoClick(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void b_CodigoRetencaoClick(TObject* Sender);
  // Ticked: the value is typed by hand; unticked: it is computed again.
  void chkLiberadoImpostoClick(TObject* Sender);

 private:
  bool Fechada() const;
  // The showing places the focus on "Imposto", else on "Base Cálculo", without running the exit
  // of the field the dialog kept focused from its previous showing.
  void FocaAoMostrar();
  // The tax-type exit without its abort: false when the type is not allowed for the category.
  // `focar`: the focus then goes to the withholding code or the base.
  bool AplicaTipoImposto(bool focar);
  bool EmEdicao() const;
  // IMPOSTO_CREDITADO := ALIQUOTA / 100 × BASE_CALCULO when the rate is set and the value is not
  // released.
  void CalculaValor();
  // The exit of base or rate: `anterior` is the value remembered at the previous exit or at show.
  void SaidaValor(const char* campo, double& anterior);

  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
  double baseCalculo_Old = 0, baseCalculo_New = 0;
  double aliquota_Old = 0, aliquota_New = 0;
};

}  // namespace korva::purchasing

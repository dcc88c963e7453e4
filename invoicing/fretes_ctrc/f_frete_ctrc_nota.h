#pragma once
// TF_Frete_CTRC_Nota ("Frete CTRC - Notas Fiscais Transportadas"): the record editor of one note a
// freight bill carries, bound to the freight-bill editor's DS_Frete_CTRC_Nota. An NF-e is either
// an own outbound note (picked among the authorised ones, its access key shown) or another
// issuer's (typed by access key); a model 1A note is typed with its values.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Frete_CTRC_Nota, TF_DetailGrid2)

 public:
  // Owned by the freight-bill editor, whose note list it edits.
  explicit TF_Frete_CTRC_Nota(TComponent* owner);

  TDBRadioGroup* DBRadioGroup1;  // "  Espécie  " (MODELO_NF)
  TDBCheckBox* DBCheckBox1;      // "Nota Fiscal Própria"
  // NF-e of the company itself.
  TPanel* Panel_NotaPropria;
  TDBEdit* DBEdit1;  // "Nota Saída" (NUMERO_DOCUMENTO)
  TSpeedButton* b_NotaSaida;
  TLabel* LabelChaveAcesso;
  // NF-e of another issuer.
  TPanel* Panel_NotaTerceiros;
  TDBEdit* DBEdit2;  // "Chave Acesso NFe"
  // Model 1A.
  TPanel* Panel_Modelo1A;
  TDBEdit* DBEdit3;   // "Data Emissão"
  TDBEdit* DBEdit4;   // "CFOP"
  TDBEdit* DBEdit5;   // "Série"
  TDBEdit* DBEdit6;   // "Documento"
  TDBEdit* DBEdit7;   // "BC Cálculo ICMS"
  TDBEdit* DBEdit8;   // "ICMS"
  TDBEdit* DBEdit9;   // "BC Cálculo ICMS ST"
  TDBEdit* DBEdit10;  // "ICMS ST"
  TDBEdit* DBEdit11;  // "Total Produtos"
  TDBEdit* DBEdit12;  // "Total NF"

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void DBRadioGroup1Click(TObject* Sender);
  void DBCheckBox1Click(TObject* Sender);
  void b_NotaSaidaClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  // Empties every value of the note (date, CFOP, number, keys, series, ICMS, totals).
  void LimparCampos();

 private:
  // Shows the panels of the note's species and origin.
  void MostraPaineis();
  TF_Fretes_CTRC_Detalhe& editor_;
};

}  // namespace korva::invoicing

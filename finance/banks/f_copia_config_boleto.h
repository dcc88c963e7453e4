#pragma once
// TF_Copia_Config_Boleto ("Copiar Configuração do Boleto de um Banco para Outro"): copies a barcode
// type of a bank with all its fields to another bank (or to the same one), as a new type that is
// not the destination's default.
#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Copia_Config_Boleto : public TFilter {
  KORVA_COMPONENT(TF_Copia_Config_Boleto, TFilter)

 public:
  explicit TF_Copia_Config_Boleto(TComponent* owner);

  TLabel* L_BancoOrigem;       // source bank: code " - " name
  TLabel* L_TipoCodBarOrigem;  // source type: id " - " description
  TEdit* edtBanco;             // destination bank code
  TSpeedButton* b_banco;
  TLabel* L_BancoDestino;      // destination bank's name
  data::Query Q_ExecCopia;

  double codigoBancoOrigem = 0;
  double idTipoCodBarOrigem = 0;

  void edtBancoExit(TObject* Sender);
  void b_bancoClick(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
};

}  // namespace korva::finance

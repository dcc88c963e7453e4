#pragma once
// TF_Faturamento_Impressao_Parametros ("Impressão"): the range of load lists the invoicing screen
// prints duplicatas, boletos or delivery orders for and, for boletos, the kind of print, the bank,
// the base date and the first boleto number. The invoicing screen keeps one instance, hides the
// boleto controls for the other prints and reads the fields after OK.
#include <string>

#include "frame/dialogs/filter.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_Faturamento_Impressao_Parametros : public TFilter {
  KORVA_COMPONENT(TF_Faturamento_Impressao_Parametros, TFilter)

 public:
  explicit TF_Faturamento_Impressao_Parametros(TComponent* owner);
  ~TF_Faturamento_Impressao_Parametros() override;

  TLabel* Label1;  // "Romaneio Inicial"
  TCurrencyEdit* Romaneio_Inicial;
  TLabel* Label2;  // "Romaneio Final"
  TCurrencyEdit* Romaneio_Final;
  TRadioGroup* rgTipoImpressao;  // "&Matricial", "&Laser"
  TLabel* Label4;                // "Banco"
  TCurrencyEdit* CurrencyEdit1;
  TSpeedButton* b_banco;
  TLabel* Label5;  // the bank's name
  TLabel* Label7;  // "Data Base"
  TDateEdit* AdrockDateTimeEdit1;
  TLabel* Label6;  // "Nro. 1º Boleto"
  TCurrencyEdit* boleto_1;
  TLabel* Label3;  // "Confirma Nro. 1º Boleto"
  TCurrencyEdit* boleto_2;

  // "M" dot-matrix or "L" laser; the bank confirmed with OK.
  std::string Metodo_Impressao = "M";
  double Banco = 0;

  void FormShow(TObject* Sender);
  void rgTipoImpressaoClick(TObject* Sender);
  void Romaneio_FinalExit(TObject* Sender);
  void CurrencyEdit1Exit(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

// The invoicing screen's instance while it exists.
extern TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros;

}  // namespace korva

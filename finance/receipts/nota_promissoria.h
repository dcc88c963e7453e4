#pragma once
// TF_RRelatorioNotaPromissoria: one promissory note per receivable whose key stands in IN-list
// key 0 (due date, number and amount, the company as payee, the amount and the due date in words
// on two lines each, the client as issuer), with the titles whose receipts are linked to the note
// listed below it. A page of 210.08 × 137.58 mm.
#include <string>

#include "frame/print_forms/relatorio_default.h"
#include "platform/data/query.h"
#include "platform/print/amount_in_words.h"

namespace korva::finance {

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
  KORVA_COMPONENT(TF_RRelatorioNotaPromissoria, TF_Relatorio_Default)

 public:
  explicit TF_RRelatorioNotaPromissoria(TComponent* owner);

  data::Query Q_Relatorio;
  data::Query Q_Titulos;
  print::TExtenso Extenso1;     // the amount, in reais
  print::TExtenso ExtensoData;  // day and year of the due date, without currency words
  print::ReportElement* Linha1ExtensoData;
  print::ReportElement* Linha2ExtensoData;
  print::ReportElement* Linha1ValorExtenso;
  print::ReportElement* Linha2ValorExtenso;
  print::ReportElement* qrl_mensagem;

  void DetailBand1BeforePrint();
  void GroupHeaderBand1BeforePrint();
  void QRSubDetail1AfterPrint();

 private:
  void BuildNota();
  void BuildTitulos();
  bool primeira_linha_ = true;
};

// Fills the two labels with the sentence word-wrapped, its first line at the first label's width
// and the rest at the second's: each gets its line followed by " *" up to its own width, so
// nothing can be added by hand; what a third line would hold is lost.
void DivideEmDuasLinhas(const std::string& frase, print::ReportElement& primeira, print::ReportElement& segunda);

// Creates the report, opens its main query over IN-list key 0, previews it and frees it.
void ImprimeNotasPromissorias();

}  // namespace korva::finance

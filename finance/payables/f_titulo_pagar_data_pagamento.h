#pragma once
// TF_Titulo_Pagar_DataPagamento ("Informe a data"): the payment date of the receipts that describe
// one day's payments, and the receipts themselves: the company, the parties of the payables the
// list selected (korva.clausula_in, CHAVE 0), their payments and the six receipt layouts the
// configuration chooses from (IMPRIME_RECIBO_PAGAR). The payables list creates it with itself.
//
// Layouts B, C, E and F print two copies of one receipt per party, D one copy per party with every
// payment of the day, A one receipt per payable with its amounts; C and D ask for the date.
#include <string>

#include "frame/dialogs/filter.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar_DataPagamento : public TFilter {
  KORVA_COMPONENT(TF_Titulo_Pagar_DataPagamento, TFilter)

 public:
  explicit TF_Titulo_Pagar_DataPagamento(TComponent* owner);
  ~TF_Titulo_Pagar_DataPagamento() override;

  TDateEdit* data_pagamento;  // "Data Pagamento"
  // The running amount of the receipt being printed (layouts C and D).
  double v_valor_titulo = 0;
  // "N": the receipts read the payments of the selected payables.
  std::string v_lista_valor_liquidado = "N";
  // True once the dialog was closed with OK and a date.
  bool confirmado = false;

  data::Query Q_Empresa_Report;
  data::Query Q_Firma;
  data::Query Q_Recibo;
  data::Query Q_HistoricoPagamento;
  data::Query Q_Pagamento;
  data::Query Q_FormaPagamento;
  data::Query Q_Recibo_layoutA;

  print::Report ppReport1;    // LAYOUT_B
  print::Report ppReport2;    // LAYOUT_C
  print::Report ppReport3;    // LAYOUT_D
  print::Report ppReport4;    // LAYOUT_A
  print::Report ppReport5;    // LAYOUT_E
  print::Report ppRLayout_F;  // LAYOUT_F

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void Q_ReciboBeforeOpen(data::DataSet& DataSet);
  void Q_FormaPagamentoBeforeOpen(data::DataSet& DataSet);
  // Opens the company's rows for the receipt.
  void AbreEmpresa(const Variant& codigoEmpresa);
  // The date of the dialog when it lies between 1 January 1970 and ten years ahead; Null otherwise.
  Variant DataDoRecibo() const;

  // The report events: the company logo, the day's payments, the amount in words, the closing.
  void ppReportBeforePrint(print::Report& Report);
  void ppDetailBand1BeforePrint();       // LAYOUT_C
  void ppGroupHeaderBand2BeforePrint();  // LAYOUT_D
  void ppDetailBand3BeforePrint();       // LAYOUT_B
  void ppDetailBand5BeforePrint();       // LAYOUT_E
  void ppDetailBand6BeforePrint();       // LAYOUT_F
  void ppGroupHeaderBand4BeforePrint();  // LAYOUT_A

 private:
  void construirConsultas();
  void construirRelatorios();
  // The day's payments of the current party: the wording, the amount, the descriptions and (LAYOUT_C)
  // the observations, in the report's copies.
  void PagamentosDoDia(print::Report& Report, int copias, bool todasAsFormas);
  // Both copies' amount in words of the party's titles, and the payments data set reopened for it.
  void ExtensoDoTitulo(print::Report& Report);
  void ReabrePagamento();
};

// The payment-date dialog while the payables list that owns it exists.
extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

}  // namespace korva::finance

#pragma once
// The printed documents of the manager besides the service's printouts, each a report over its
// queries: the freight letter of the selected CT-e (`ppCartaFrete`, three copies a letter), the
// delivery receipts of the selected notes (`ppComprovante`, with the note's items page by page,
// totals, receivables and slaughter traceability), the stub list of the selected notes
// (`ppCanhotos`) and the fuelling sheet of a trip (`ppRViagemAbastecimento`). The report events
// that depend on the manager (logos, the header rule, the receipt's pages) are set by it.
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/print/band_report.h"

namespace korva::edoc {

class TRelatoriosCTe {
 public:
  TRelatoriosCTe();
  TRelatoriosCTe(const TRelatoriosCTe&) = delete;
  TRelatoriosCTe& operator=(const TRelatoriosCTe&) = delete;

  // Freight letters of the CT-e of IN-lists 1 and 6 (first print) and 1 and 5 (already printed).
  data::Query Q_CartaFrete;
  data::Query Q_CartaFreteImpressa;
  // The emissions of one letter (cached updates, each post applied at once through its insert).
  data::UpdateSql updImpressaocartaFrete;
  data::Query qryImpressaocartaFrete;
  data::Query Q_SegundaVia;
  data::Query Q_CabecalhoCartaFrete;
  print::Report ppCartaFrete;

  // Delivery receipts.
  data::Query Q_ComprovanteQuebra;
  data::Query Q_Comprovante;
  data::Query Q_ComprovanteTotal;
  data::Query Q_ComprovanteTitulos;
  data::Query Q_ComprovanteRastreabilidade;
  data::Query Q_ParametrosRecibo;
  print::Report ppComprovante;

  data::Query Q_Canhotos;
  print::Report ppCanhotos;

  data::Query Q_CTE_Viagem_Abastecimento;
  print::Report ppRViagemAbastecimento;

  // The elements of the three copies of a freight letter named `nome` + 1 … 3.
  std::vector<print::ReportElement*> Copias(const std::string& nome);
  // The header elements of the three copies (logos, issuer, their labels).
  std::vector<print::ReportElement*> CabecalhoCartaFrete();

 private:
  void MontaCartaFrete();
  void MontaComprovante();
  void MontaCanhotos();
  void MontaAbastecimento();
};

}  // namespace korva::edoc

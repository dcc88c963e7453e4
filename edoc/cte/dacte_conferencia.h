#pragma once
// The manager's conference printouts of CT-e the document service does not render: the DACTE
// for checking (`DacteConferencia`, CT-e of IN-list 5) and the printout of a CT-e whose category
// is manual (`ppRCT`, IN-list 25), both over Q_DacteConferencia. One CT-e a page: the issuer,
// number, key, route, parties, values and taxes in the page header with the carried documents
// and the service components, and the vehicles in the detail band. Before each header the
// CT-e's documents and components are reopened and the page label counts the pages printed
// since the counter was reset; before each detail band the vehicles are reopened.
#include <string>

#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva::edoc {

class TDacteConferencia {
 public:
  TDacteConferencia();
  TDacteConferencia(const TDacteConferencia&) = delete;
  TDacteConferencia& operator=(const TDacteConferencia&) = delete;

  // The CT-e of IN-list 5 (`manual` 0) or 25 (`manual` 1).
  data::Query Q_DacteConferencia;
  data::Query Q_DocDacte;
  data::Query Q_ServicoDacte;
  data::Query Q_DacteTransportador;
  print::Report DacteConferencia;
  print::Report ppRCT;
  // Pages printed since the last reset (the "1/" + counter label).
  int contadorPaginas = 0;

  // Reopens the CT-e of the kind; true when there is one.
  bool Reabre(bool manual);
  // The company logo into the report's image, once per life and only while it is visible.
  void CarregarLogotipo(print::Report& relatorio);

 private:
  void Monta(print::Report& relatorio, const std::string& titulo, const std::string& sufixo, const std::string& imagem);
  bool logotipoDacte_ = false;
  bool logotipoRCT_ = false;
};

}  // namespace korva::edoc

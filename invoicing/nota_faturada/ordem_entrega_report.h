#pragma once
// The delivery order of the notes listed in key 0 of korva.clausula_in (RP_Ordem_Carregamento):
// one group per load list with the company, customer, delivery address and carrier, one line
// per item of each note, and the declaration with the date in words and the signature lines.
#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva::nota_faturada {

class OrdemEntrega {
 public:
  OrdemEntrega();
  // Opens Q_Ordem_Carregamento and returns the report laid over it.
  print::Report& Prepara();

  data::Query Q_Ordem_Carregamento;
  print::Report RP_Ordem_Carregamento;
  // The logo has been read into the header image (it is read at most once).
  bool LogotipoCarregado = false;
};

}  // namespace korva::nota_faturada

#pragma once
// The document printed in place of an electronic note for the notes of key 0 of
// korva.clausula_in whose order category issues documents without fiscal value (ppReport_Doc):
// one document per note with the issuer and recipient blocks, the carrier and volumes, the items
// and the receivables.
#include <memory>

#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva::nota_faturada {

class DocumentoSemValidade {
 public:
  DocumentoSemValidade();
  // Opens Q_Doc, puts the company logo in and returns the report laid over it.
  print::Report& Prepara();
  // The documents were printed: their notes become 'I'.
  static void MarcaImpressos();

  data::Query Q_Doc;
  data::Query Q_Tit;
  data::Query Q_Item;
  print::Report ppReport_Doc;
};

}  // namespace korva::nota_faturada

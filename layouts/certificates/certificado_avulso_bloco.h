#pragma once
// The header/totals block of the Istrano, Jolvena and Kastrelo certificate forms, printed at every
// page end of a manual-invoice certificate: the same fields on each form, at the positions of its
// table. Values come from the report row current when the block prints, the form's edits and the
// totals handed in; the date line prints in the normal font, every other field in 17 cpi.
#include <string>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace korva::layouts {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// One line of the block with its two fields' columns.
struct LinhaBloco {
  int line = 0;
  int left = 0;
  int right = 0;
};

struct BlocoAvulso {
  // NOTAS, series, weight total (",0.000" in 15), quantity total (",0.000" in 9), degrees.
  int totalsLine = 0;
  int notes = 0, series = 0, weight = 0, quantity = 0, degrees = 0;
  LinhaBloco shipping;     // PONTO_EMBARQUE, REMETENTE
  LinhaBloco brand;        // brand, consignee (or "DIVERSOS")
  LinhaBloco origin;       // origin with the S.I.F., EMBARCADOR
  LinhaBloco transport;    // transport, destination (or "DIVERSOS")
  LinhaBloco seal;         // seal time (when not 0), seal number
  LinhaBloco copies;       // left: the copies, "00"
  int dateLine = 0, day = 0, month = 0, year = 0;  // "DD", the month's name, "YY"
  // The brand printed when MARCA is blank; false prints MARCA as read, blank included.
  bool inspectionMarkWhenBlank = false;
};

// What the block takes from the layout's page: its totals and the note's first consignee.
struct TotaisBlocoAvulso {
  double weight = 0;
  double quantity = 0;
  std::string consignee;
};

void ImprimeBlocoAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const BlocoAvulso& bloco,
                        const TotaisBlocoAvulso& totais);

}  // namespace korva::layouts

/*
 * Builds each page design as a value that holds positions, widths and print options only. The
 * closing block and the item hooks stay at their defaults, and a caller adds its own before it
 * moves the form into a page, as the Calvoro certificates do.
 */
#include "layouts/certificates/formas_certificado.h"

namespace korva::layouts {

// The description column also places the remarks and the separator, so passing 9 puts all three at
// column 9.
CertificadoPaginasForm FormaCalvoro(int description, int thirdPieceAfter) {
  return {.firstLine = 11,
          .itemsPerPage = 12,
          .description = description,
          .weight = 76,
          .quantity = 97,
          .packing = 110,
          .continua = CertificadoPaginasForm::Continua::LastItemLine,
          .continuaColumn = 124,
          .remarks = CertificadoPaginasForm::Remarks::ThreePieces,
          .remarksColumn = description,
          .remarksWidth = 126,
          .separatorWidth = 73,
          .separatorColumn = description,
          .thirdPieceAfter = thirdPieceAfter};
}

// From column 4 the 50 characters of description end at 53, clear of the weight at 55.
CertificadoPaginasForm FormaJorvesta(int thirdPieceAfter) {
  return {.firstLine = 12,
          .itemsPerPage = 10,
          .description = 4,
          .weight = 55,
          .quantity = 66,
          .packing = 78,
          .weightWidth = 10,
          .quantityWidth = 7,
          .descriptionLength = 50,
          .plainNumbers = true,
          .continua = CertificadoPaginasForm::Continua::LineBelowLastItem,
          .continuaColumn = 4,
          .continuaPlain = true,
          .remarks = CertificadoPaginasForm::Remarks::ThreePieces,
          .remarksColumn = 4,
          .remarksWidth = 86,
          .separatorWidth = 90,
          .separatorColumn = 3,
          .separatorPlain = true,
          .thirdPieceAfter = thirdPieceAfter,
          .piecesPlain = true};
}

}  // namespace korva::layouts

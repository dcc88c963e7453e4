#pragma once
// Customer pages both kinds of certificate print on, manual-invoice and order-based alike; the
// kinds differ only in where the third remarks piece starts to print (past 2P + 1 characters on
// the manual-invoice forms, past 2P on the order-based ones).
#include "layouts/certificates/certificado_paginas.h"

namespace korva::layouts {

// The Calvoro design: twelve item lines from line 11 (description at the given column, weight 76,
// quantity 97, packing 110), "CONTINUA..." at column 124 of the last item line, a separator of 73
// '*' and pieces of 126 at the description column.
CertificadoPaginasForm FormaCalvoro(int description, int thirdPieceAfter);

// Jorvesta's: ten item lines from line 12, the description cut to 50 and the numbers in the page's
// own pitch (weight 55 in 10, quantity 66 in 7, packing 78), "CONTINUA..." below the last item at
// column 4, a separator of 90 '*' at column 3 and pieces of 86 at column 4, all in the page's pitch.
CertificadoPaginasForm FormaJorvesta(int thirdPieceAfter);

}  // namespace korva::layouts

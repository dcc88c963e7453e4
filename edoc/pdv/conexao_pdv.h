#pragma once
// The point-of-sale connection: the second database connection of the point-of-sale path,
// `DBXConnection` of the process-wide data module `Global_Library`. The manager's point-of-sale
// operations run their statements on the korva_pdv tables through it; the caller (the point of
// sale, exports/common/pdv_edoc_exports.cpp) opens it on its own database before the first
// operation. Here the point-of-sale schema lives in the module's own database, so the caller
// connects it to the session the host handed over.
#include "platform/data/database.h"

namespace korva::edoc {

class TGlobal_Library {
 public:
  TGlobal_Library();
  data::Database DBXConnection;
};

TGlobal_Library& Global_Library();

// The connection of a point-of-sale operation: DBXConnection, which must be open ("A conexão do
// ponto de venda não está aberta." otherwise).
data::Database& ConexaoPDV();

}  // namespace korva::edoc

#pragma once
// TReclassificacao: tells the ERP's webhooks API that stock changed its product without a sale —
// a production planning table whose order made lots of other products ("OP") or deboned a
// composite product ("EP"), an inbound invoice received under one code and booked under another
// ("NF"), an invoiced load list whose lots leave a product current account ("FAT") — with, for
// each pair of origin and destination products, the quantity and weight moved. The document is read on the shared
// database connection (so it sees the caller's unsaved rows) and posted through TConexao to the
// resource "Reclassificacao" of the API group "QuorivelWebhooks".
#include <string>

#include "platform/data/database.h"
#include "platform/data/query.h"

namespace korva::integrations {

class TReclassificacao {
 public:
  explicit TReclassificacao(data::Database& principal);

  // Posts the reclassification of AId_Reclassificacao (read as a number, 0 when it is none) of
  // the type ATipoReclassificacao ("OP", "NF", "FAT" or "EP"), logged under the operation letter
  // AOperacao. "OK" when the resource is off, when there is nothing to post or when the post
  // succeeded; otherwise the failure's text. Never raises.
  std::string Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                                   const std::string& ATipoReclassificacao, const std::string& AJsonRetorno);

  data::Query Q_Reclassificacao;
  data::Query Q_ItemReclassificacao;

 private:
  data::Database& principal_;
};

inline constexpr const char* kApiWebhooks = "QuorivelWebhooks";
inline constexpr const char* kRecursoReclassificacao = "Reclassificacao";

}  // namespace korva::integrations

// korva_ven.pkg_pedido.inserir_notificacao_link_pgto: the ERP queues the customer's notice of a
// new card payment link. The callers here rely only on the call succeeding for an order key; the
// notice itself is sent by the ERP outside these libraries, so the stand-in records nothing.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {

void RegisterPkgPedido() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                              [](sql::Connection&, std::vector<Variant>&) {}});
}

}  // namespace korva::server

// korva_ven.pkg_devolucao_pedido: the database side of a customer's return of goods.
//   relaciona_instrucao(id_devolucao_pedido, sequencial_instrucao_receber): ties a collection
//     instruction of a receivable to the return (korva_ven.devolucao_pedido_instrucao).
// It does not commit: it runs in the caller's transaction.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void RelacionaInstrucao(sql::Connection& c, std::vector<Variant>& a) {
  c.Execute("INSERT INTO korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido_instrucao, id_devolucao_pedido,\n"
            "  sequencial_instrucao_receber)\n"
            "VALUES (korva_ven.sq_devolucao_pedido_instrucao.NEXTVAL, :dev, :instrucao)",
            {{"DEV", Arg(a, 0)}, {"INSTRUCAO", Arg(a, 1)}});
}

}  // namespace

void RegisterPkgDevolucaoPedido() {
  using D = sql::ParamDirection;
  auto& objetos = sql::ServerObjects::Instance();
  objetos.RegisterProcedure({"KORVA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO",
                             {{"ID_DEVOLUCAO_PEDIDO", D::In}, {"SEQUENCIAL_INSTRUCAO_RECEBER", D::In}},
                             RelacionaInstrucao});
}

}  // namespace korva::server

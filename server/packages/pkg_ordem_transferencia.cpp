// Stand-in of korva_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada):
// the XML import calls it with the new inbound invoice's key inside its transaction, after the
// related documents, and relies on nothing it does or returns. The stand-in only checks that the
// invoice exists in the caller's transaction, so a call with a wrong key fails loudly.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void AtualizaQtdeCxNotaEntrada(sql::Connection& connection, std::vector<Variant>& args) {
  auto consulta =
      connection.Prepare("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota");
  consulta->Bind("NOTA", args.at(0));
  if (!consulta->Step() || consulta->Value(0).AsInteger() == 0)
    throw EDatabaseError("ORA-20001: Nota de entrada " + args.at(0).AsString() + " não encontrada.", 20001);
}

}  // namespace

void RegisterPkgOrdemTransferencia() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA",
                              {{"P_SEQUENCIAL_NOTA_ENTRADA", sql::ParamDirection::In}}, AtualizaQtdeCxNotaEntrada});
}

}  // namespace korva::server

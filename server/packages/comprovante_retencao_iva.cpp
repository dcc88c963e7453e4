// Stand-ins of what the VAT-withholding receipts read: the titles a receipt covers
// (korva_fis.pkg_comprovante_retencao_iva.retorna_titulos_comprovante(id): their numbers in the
// order they were paid under, separated by ", ", Null when none). The total in Spanish words is
// korva.extenso_espanhol (korva_extenso.cpp).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant TitulosComprovante(sql::Connection& connection, const std::vector<Variant>& args) {
  return JoinedValues(connection,
                      "SELECT t.numero_titulo FROM korva_fis.comprovante_retencao_iva_titulo c, korva_fin.titulo_pagar t "
                      "WHERE t.sequencial_titulo_pagar = c.sequencial_titulo_pagar "
                      "AND c.id_relacionamento_retencao_iva = :p ORDER BY c.sequencial_titulo_pagar",
                      {{"P", Arg(args, 0)}});
}

}  // namespace

void RegisterComprovanteRetencaoIva() {
  sql::ServerObjects& objects = sql::ServerObjects::Instance();
  objects.RegisterFunction({"KORVA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE", sql::ColumnKind::Text,
                            TitulosComprovante});
}

}  // namespace korva::server

// What the receipt screen relies on from the finance schema's database side:
//
// korva_fin.pkg_cheque_pre.excluir(sequencial_cheque_pre): removes a post-dated cheque with its
//   links to receipts and the cheque receipts that were linked to it.
// On a new database file, the key of an invoice receipt (korva_fin.recebimento_fatura) inserted
//   without one: the next number after the highest stored key.
#include <sqlite3.h>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void ExcluirChequePre(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant cheque = Arg(args, 0);
  connection.Execute(
      "DELETE FROM korva_fin.recebimento_titulo_cheque WHERE id_recebimento_titulo_cheque IN "
      "(SELECT l.id_recebimento_titulo_cheque FROM korva_fin.link_recebimento_cheque l "
      "WHERE l.sequencial_cheque_pre = :cheque)",
      {{"CHEQUE", cheque}});
  connection.Execute("DELETE FROM korva_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = :cheque",
                     {{"CHEQUE", cheque}});
  connection.Execute("DELETE FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = :cheque", {{"CHEQUE", cheque}});
}

}  // namespace

void RegisterPkgRecebimentos() {
  sql::ServerObjects::Instance().RegisterProcedure(
      {"KORVA_FIN.PKG_CHEQUE_PRE.EXCLUIR", {{"P_SEQUENCIAL_CHEQUE_PRE", sql::ParamDirection::In}}, ExcluirChequePre});
}

void InstallRecebimentoFaturaChave(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_recebimento_fatura_chave\" "
      "AFTER INSERT ON \"korva_fin.recebimento_fatura\" WHEN NEW.sequencial_recebimento_fatura IS NULL "
      "BEGIN "
      "  UPDATE \"korva_fin.recebimento_fatura\" SET sequencial_recebimento_fatura = "
      "    (SELECT COALESCE(MAX(r.sequencial_recebimento_fatura), 0) + 1 FROM \"korva_fin.recebimento_fatura\" r) "
      "   WHERE rowid = NEW.rowid; "
      "END;";
  char* error = nullptr;
  if (sqlite3_exec(connection.Handle(), ddl, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw EDatabaseError("cannot install the key of invoice receipts: " + message);
  }
}

}  // namespace korva::server

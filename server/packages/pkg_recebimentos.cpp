// What the receipt screen relies on from the finance schema's database side:
//
// korva_fin.pkg_cheque_pre.excluir(sequencial_cheque_pre): removes a post-dated cheque with its
//   links to receipts and the cheque receipts that were linked to it.
// korva_fin.pkg_tipo_baixa.permissao_conta_corrente(codigo_tipo_baixa, sequencial_conta_corrente): 1
//   when the write-off type may move the current account: a type without rows in
//   korva_fin.tipo_baixa_conta_corrente may move every account, else only the listed ones; 0
//   otherwise.
// On a new database file, the key of an invoice receipt (korva_fin.recebimento_fatura) inserted
//   without one: the next number after the highest stored key; and what a receipt by bank
//   movement or by cheque does to its receivable: its gross amount is added to VALOR_RECEBIDO
//   (with the receipt's write-off type) when the receipt is written and taken off again (never
//   below 0) when it is deleted.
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

Variant PermissaoContaCorrente(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT COUNT(*), NVL(SUM(CASE WHEN sequencial_conta_corrente = :conta THEN 1 ELSE 0 END), 0) "
      "FROM korva_fin.tipo_baixa_conta_corrente WHERE codigo_tipo_baixa = :tipo");
  statement->Bind("TIPO", Arg(args, 0));
  statement->Bind("CONTA", Arg(args, 1));
  if (!statement->Step()) return Variant(1);
  return Variant(statement->Value(0).AsInteger() == 0 || statement->Value(1).AsInteger() > 0 ? 1 : 0);
}

// The triggers that keep a receivable's received amount after its receipts of one table.
std::string GatilhosRecebido(const std::string& tabela) {
  const std::string nome = "\"korva_fin.tg_" + tabela;
  const std::string alvo = "\"korva_fin." + tabela + "\"";
  return "CREATE TRIGGER IF NOT EXISTS " + nome + "_insert\" AFTER INSERT ON " + alvo +
         " BEGIN UPDATE \"korva_fin.titulo_receber\" SET valor_recebido = COALESCE(valor_recebido, 0) + "
         "COALESCE(NEW.valor_bruto, 0), codigo_tipo_baixa = NEW.codigo_tipo_baixa "
         "WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber; END; "
         "CREATE TRIGGER IF NOT EXISTS " + nome + "_delete\" AFTER DELETE ON " + alvo +
         " BEGIN UPDATE \"korva_fin.titulo_receber\" SET valor_recebido = "
         "MAX(COALESCE(valor_recebido, 0) - COALESCE(OLD.valor_bruto, 0), 0) "
         "WHERE sequencial_titulo_receber = OLD.sequencial_titulo_receber; END; ";
}

}  // namespace

void RegisterPkgRecebimentos() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure(
      {"KORVA_FIN.PKG_CHEQUE_PRE.EXCLUIR", {{"P_SEQUENCIAL_CHEQUE_PRE", sql::ParamDirection::In}}, ExcluirChequePre});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE", sql::ColumnKind::Integer, PermissaoContaCorrente});
}

void InstallRecebimentos(sql::Connection& connection) {
  const std::string ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_recebimento_fatura_chave\" "
      "AFTER INSERT ON \"korva_fin.recebimento_fatura\" WHEN NEW.sequencial_recebimento_fatura IS NULL "
      "BEGIN "
      "  UPDATE \"korva_fin.recebimento_fatura\" SET sequencial_recebimento_fatura = "
      "    (SELECT COALESCE(MAX(r.sequencial_recebimento_fatura), 0) + 1 FROM \"korva_fin.recebimento_fatura\" r) "
      "   WHERE rowid = NEW.rowid; "
      "END; " +
      GatilhosRecebido("recebimento_titulo") + GatilhosRecebido("recebimento_titulo_cheque");
  char* error = nullptr;
  if (sqlite3_exec(connection.Handle(), ddl.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw EDatabaseError("cannot install the receipts: " + message);
  }
}

}  // namespace korva::server

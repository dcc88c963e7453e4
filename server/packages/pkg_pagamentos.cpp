// What the payments of payables do to their payables on the database side, as the receipts do to
// receivables (pkg_recebimentos.cpp). The payments themselves are written by the ERP's treasury,
// outside these modules (korva_fin.pagamento_titulo, with its bank movement, and the invoice
// payments korva_fin.pagamento_fatura); the payables screens and the receipts of payables read
// their effect:
//
// On a new database file, a payment's gross amount (its net amount when it has none) is added to
// its payable's VALOR_PAGO (with the payment's write-off type) when the payment is written and
// taken off again (never below 0) when it is deleted. A payable whose paid amount reaches its value
// (VALOR + DESPESAS - ABATIMENTO, to the cent) is settled: DATA_BAIXA the payment's day (the
// server's when it has none), USUARIO_BAIXA the connected user, CODIGO_TIPO_BAIXA the payment's
// type; one that falls below it again is reopened (DATA_BAIXA and USUARIO_BAIXA emptied, and the
// type too once nothing is paid).
#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/liquidacao_titulo.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// korva_fin.pkg_pagamentos.pago(titulo, valor, tipo, data): what one payment row does to its
// payable (liquidacao_titulo.h).
Variant Pago(sql::Connection& connection, const std::vector<Variant>& args) {
  LiquidaTitulo(connection, {"korva_fin.titulo_pagar", "sequencial_titulo_pagar", "valor_pago"}, Arg(args, 0),
                Number(Arg(args, 1)), Arg(args, 2), Arg(args, 3));
  return Variant(1);
}

std::string GatilhosPago(const std::string& tabela) {
  const std::string nome = "\"korva_fin.tg_" + tabela;
  const std::string alvo = "\"korva_fin." + tabela + "\"";
  const std::string chamada = "SELECT ORA_CALL('KORVA_FIN.PKG_PAGAMENTOS.PAGO', ";
  return "CREATE TRIGGER IF NOT EXISTS " + nome + "_insert\" AFTER INSERT ON " + alvo + " BEGIN " + chamada +
         "NEW.sequencial_titulo_pagar, COALESCE(NEW.valor_bruto, NEW.valor_liquido, 0), NEW.codigo_tipo_baixa, "
         "NEW.data); END; "
         "CREATE TRIGGER IF NOT EXISTS " + nome + "_delete\" AFTER DELETE ON " + alvo + " BEGIN " + chamada +
         "OLD.sequencial_titulo_pagar, -COALESCE(OLD.valor_bruto, OLD.valor_liquido, 0), OLD.codigo_tipo_baixa, "
         "OLD.data); END; ";
}

// The same triggers in Oracle SQL, for an engine that runs the layer's own.
void RegistraGatilhosPago(const std::string& tabela) {
  auto& registry = sql::ServerObjects::Instance();
  const std::string nome = "KORVA_FIN.TG_" + tabela, alvo = "KORVA_FIN." + tabela;
  registry.RegisterTrigger({nome + "_INSERT", alvo, false, "INSERT", {}, "",
                            {"SELECT korva_fin.pkg_pagamentos.pago(:NEW_SEQUENCIAL_TITULO_PAGAR, "
                             "COALESCE(:NEW_VALOR_BRUTO, :NEW_VALOR_LIQUIDO, 0), :NEW_CODIGO_TIPO_BAIXA, :NEW_DATA) FROM dual"}});
  registry.RegisterTrigger({nome + "_DELETE", alvo, false, "DELETE", {}, "",
                            {"SELECT korva_fin.pkg_pagamentos.pago(:OLD_SEQUENCIAL_TITULO_PAGAR, "
                             "-COALESCE(:OLD_VALOR_BRUTO, :OLD_VALOR_LIQUIDO, 0), :OLD_CODIGO_TIPO_BAIXA, :OLD_DATA) FROM dual"}});
}

}  // namespace

void RegisterPkgPagamentos() {
  sql::ServerObjects::Instance().RegisterFunction({"KORVA_FIN.PKG_PAGAMENTOS.PAGO", sql::ColumnKind::Integer, Pago, /*sameWithinStatement=*/false, /*writes=*/true});
  RegistraGatilhosPago("PAGAMENTO_TITULO");
  RegistraGatilhosPago("PAGAMENTO_FATURA");
}

void InstallPagamentos(sql::Connection& connection) {
  const std::string ddl = GatilhosPago("pagamento_titulo") + GatilhosPago("pagamento_fatura");
  InstallNative(connection, ddl, "the payments");
}

}  // namespace korva::server

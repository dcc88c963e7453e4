// What the advance list of the supplier XML import calls of the finance schema:
//
// korva_fin.pkg_titulo_pagar.ValorCompensacaoAdiantamento(sequencial_titulo_pagar): what was
//   compensated of an advance payable, the sum of its korva_fin.compensacao_adiantamento rows
//   (0 when none).
// korva_fin.pkg_adiantamento_fornecedor.VALOR_RESSARCIMENTO(id_adiantamento_fornecedor): what
//   the receivables tied to the advance (korva_fin.adiantamento_resarcimento) reimburse, the sum
//   of their values (0 when none or for a Null advance).
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant Soma(sql::Connection& connection, const char* sql, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNullOrEmpty()) return Variant(0.0);
  auto statement = connection.Prepare(sql);
  statement->Bind("CHAVE", args[0]);
  const Variant soma = statement->Step() ? statement->Value(0) : Variant::Null();
  statement->Reset();
  return soma.IsNullOrEmpty() ? Variant(0.0) : Variant(soma.AsDouble());
}

Variant ValorCompensacaoAdiantamento(sql::Connection& connection, const std::vector<Variant>& args) {
  return Soma(connection,
              "SELECT SUM(valor) FROM korva_fin.compensacao_adiantamento WHERE sequencial_titulo_pagar = :chave", args);
}

Variant ValorRessarcimento(sql::Connection& connection, const std::vector<Variant>& args) {
  return Soma(connection,
              "SELECT SUM(r.valor) FROM korva_fin.adiantamento_resarcimento a, korva_fin.titulo_receber r "
              " WHERE a.id_adiantamento_fornecedor = :chave "
              "   AND r.sequencial_titulo_receber = a.sequencial_titulo_receber",
              args);
}

}  // namespace

void RegisterAdiantamentoFornecedor() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO", sql::ColumnKind::Float,
                             ValorCompensacaoAdiantamento});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO", sql::ColumnKind::Float, ValorRessarcimento});
}

}  // namespace korva::server

// What the ERP's database does by itself to a payable when an occurrence is recorded against it
// (korva_fin.historico_ocorrencia); the payables screens re-read the payable afterwards.
//
// An occurrence of a paying kind is a payment made without a bank movement, which the payment
// receipts list as paid ("(OCOR.)"). A paying kind updates the payable (ATUALIZA_TITULO 1), takes a
// complement (COMPLEMENTO 1) that is an amount (TIPO_COMPLEMENTO 'N') the payable's paid amount
// concerns (CAMPO_MODIFICACAO 'A'), and is no abatement (TIPO_MODIFICACAO other than 'A': an
// abatement is the payable's ABATIMENTO, which the payable's own record sums). Recording it adds
// its amount to the payable's VALOR_PAGO on the occurrence's day, and the payable is settled once
// paid in full (liquidacao_titulo.h); removing it takes the amount off again and reopens a payable
// it settled; changing it takes the old amount off and adds the new one. A complement that is no
// positive amount is refused with ORA-20001 and nothing is recorded. The paid and open values of the payables (pkg_titulo_pagar.cpp) count these payments.
//
// korva_fin.pkg_ocorrencia_pagar.aplicar_pagamento(titulo, ocorrencia, complemento, data, sinal):
//   the effect of one occurrence row (sinal 1 recorded, -1 removed), which the triggers call; 0
//   for an occurrence of another kind.
#include "server/packages/ocorrencia_pagar_gatilhos.h"

#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/liquidacao_titulo.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

const char* const kTipoPagante =
    "o.atualiza_titulo = 1 AND o.complemento = 1 AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A' "
    "AND NVL(o.tipo_modificacao, ' ') <> 'A'";

Variant AplicarPagamento(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant titulo = Arg(args, 0), ocorrencia = Arg(args, 1), complemento = Arg(args, 2), data = Arg(args, 3);
  const double sinal = Number(Arg(args, 4));
  const Variant descricao =
      FirstValue(connection,
                 std::string("SELECT o.descricao FROM korva_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = :id AND ") +
                     kTipoPagante,
                 {{"ID", ocorrencia}});
  if (descricao.IsNull()) return Variant(0);
  const std::string texto = complemento.IsNullOrEmpty() ? std::string() : complemento.AsString();
  double valor = 0;
  if (!LeValorDigitado(texto, valor) || valor <= 0)
    throw EDatabaseError("ORA-20001: O complemento \"" + texto + "\" da ocorrência " + descricao.AsString() +
                             " não é um valor pago.",
                         20001);
  LiquidaTitulo(connection, {"korva_fin.titulo_pagar", "sequencial_titulo_pagar", "valor_pago"}, titulo,
                sinal * Round2(valor), Variant::Null(), data);
  return Variant(1);
}

void InstallTrigger(sql::Connection& connection, const std::string& ddl) {
  InstallNative(connection, ddl, "the payments by occurrence");
}

}  // namespace

double PagoPorOcorrencias(sql::Connection& connection, const Variant& titulo, const Variant& data) {
  auto statement = connection.Prepare(
      std::string("SELECT h.complemento FROM korva_fin.historico_ocorrencia h, korva_fin.ocorrencia_pagar o "
                  "WHERE o.id_ocorrencia_pagar = h.id_ocorrencia_pagar AND h.sequencial_titulo_pagar = :titulo "
                  "AND (:data IS NULL OR TRUNC(h.data) <= TRUNC(:data)) AND ") +
      kTipoPagante);
  statement->Bind("TITULO", titulo);
  statement->Bind("DATA", data);
  double pago = 0;
  while (statement->Step()) {
    double valor = 0;
    if (!statement->Value(0).IsNullOrEmpty() && LeValorDigitado(statement->Value(0).AsString(), valor))
      pago += Round2(valor);
  }
  return pago;
}

void RegisterOcorrenciaPagarGatilhos() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_FIN.PKG_OCORRENCIA_PAGAR.APLICAR_PAGAMENTO", sql::ColumnKind::Integer, AplicarPagamento, /*sameWithinStatement=*/false, /*writes=*/true});
  auto& registry = sql::ServerObjects::Instance();
  // The triggers of InstallOcorrenciaPagar in Oracle SQL, for an engine that runs the layer's own.
  auto aplica = [](const std::string& linha, const char* sinal) {
    return "SELECT korva_fin.pkg_ocorrencia_pagar.aplicar_pagamento(:" + linha + "_SEQUENCIAL_TITULO_PAGAR, :" + linha +
           "_ID_OCORRENCIA_PAGAR, :" + linha + "_COMPLEMENTO, :" + linha + "_DATA, " + sinal + ") FROM dual";
  };
  const std::string tabela = "KORVA_FIN.HISTORICO_OCORRENCIA";
  registry.RegisterTrigger({"KORVA_FIN.TG_HISTORICO_OCORRENCIA_PAGAMENTO", tabela, false, "INSERT", {}, "",
                            {aplica("NEW", "1")}});
  registry.RegisterTrigger({"KORVA_FIN.TG_HISTORICO_OCORRENCIA_ESTORNO", tabela, false, "DELETE", {}, "",
                            {aplica("OLD", "-1")}});
  registry.RegisterTrigger({"KORVA_FIN.TG_HISTORICO_OCORRENCIA_ALTERADA", tabela, false, "UPDATE",
                            {"SEQUENCIAL_TITULO_PAGAR", "ID_OCORRENCIA_PAGAR", "COMPLEMENTO", "DATA"}, "",
                            {aplica("OLD", "-1"), aplica("NEW", "1")}});
}

void InstallOcorrenciaPagar(sql::Connection& connection) {
  InstallTrigger(connection,
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_historico_ocorrencia_pagamento\" "
                 "AFTER INSERT ON \"korva_fin.historico_ocorrencia\" "
                 "BEGIN "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_OCORRENCIA_PAGAR.APLICAR_PAGAMENTO', NEW.sequencial_titulo_pagar, "
                 "         NEW.id_ocorrencia_pagar, NEW.complemento, NEW.data, 1); "
                 "END; "
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_historico_ocorrencia_estorno\" "
                 "AFTER DELETE ON \"korva_fin.historico_ocorrencia\" "
                 "BEGIN "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_OCORRENCIA_PAGAR.APLICAR_PAGAMENTO', OLD.sequencial_titulo_pagar, "
                 "         OLD.id_ocorrencia_pagar, OLD.complemento, OLD.data, -1); "
                 "END; "
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_historico_ocorrencia_alterada\" "
                 "AFTER UPDATE OF sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data "
                 "ON \"korva_fin.historico_ocorrencia\" "
                 "BEGIN "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_OCORRENCIA_PAGAR.APLICAR_PAGAMENTO', OLD.sequencial_titulo_pagar, "
                 "         OLD.id_ocorrencia_pagar, OLD.complemento, OLD.data, -1); "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_OCORRENCIA_PAGAR.APLICAR_PAGAMENTO', NEW.sequencial_titulo_pagar, "
                 "         NEW.id_ocorrencia_pagar, NEW.complemento, NEW.data, 1); "
                 "END;");
}

}  // namespace korva::server

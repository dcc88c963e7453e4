// korva_fin.pkg_cliente (limite_credito, valor_debito, pedidos_pendentes, retorna_local_entrega),
// korva_ven.pkg_pedido.vencimento_titulos and the procedure korva_ven.atualiza_hist_credito_cliente:
// the customer's credit position as the order detail shows it.
// - limite_credito(cliente): the customer's credit limit (0 when none);
// - valor_debito(cliente): what is still to be received of the customer's receivables that are
//   not cancelled;
// - pedidos_pendentes(cliente, pedido, ignorado): the value of the customer's orders still in
//   entry or approved (not invoiced, cancelled or rejected), leaving out the given order (0: none);
// - retorna_local_entrega(cliente, local): the delivery place as one line of text, null when the
//   customer has no such place;
// - vencimento_titulos(data_entrega, condicao, empresa): the due dates the condition's instalments
//   give from the delivery date (today without one), "dd/mm/yyyy" joined by " - ";
// - atualiza_hist_credito_cliente(cliente, atualizou, empresa): records the live position as the
//   customer's latest replicated history row and answers 1.
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

double LimiteCredito(sql::Connection& c, const Variant& cliente) {
  return Number(FirstValue(c, "SELECT NVL(limite_credito, 0) FROM korva_fin.cliente WHERE codigo_cliente = :c",
                           {{"C", cliente}}));
}

double ValorDebito(sql::Connection& c, const Variant& cliente) {
  return Number(FirstValue(c, "SELECT NVL(SUM(NVL(valor, 0) - NVL(valor_recebido, 0)), 0) FROM korva_fin.titulo_receber\n"
                           " WHERE codigo_cliente = :c AND NVL(situacao, ' ') <> 'C'",
                           {{"C", cliente}}));
}

double PedidosPendentes(sql::Connection& c, const Variant& cliente, const Variant& pedido) {
  return Number(FirstValue(c,
                           "SELECT NVL(SUM(ROUND(NVL(i.quantidade, 0) * NVL(i.valor_unitario, 0), 2)), 0)\n"
                           "  FROM korva_ven.pedido p, korva_ven.item_pedido i\n"
                           " WHERE i.sequencial_pedido = p.sequencial_pedido\n"
                           "   AND p.codigo_cliente = :c AND NVL(p.situacao, 'E') IN ('E', 'A')\n"
                           "   AND p.sequencial_pedido <> NVL(:p, 0)",
                           {{"C", cliente}, {"P", pedido}}));
}

Variant RetornaLocalEntrega(sql::Connection& c, const std::vector<Variant>& args) {
  return FirstValue(c,
                    "SELECT endereco || ', ' || numero || ' - ' || bairro || ' - ' || cidade || '/' || uf\n"
                    "  FROM korva_fin.local_entrega WHERE codigo_cliente = :c AND sequencial_local_entrega = :l",
                    {{"C", Arg(args, 0)}, {"L", Arg(args, 1)}});
}

Variant VencimentoTitulos(sql::Connection& c, const std::vector<Variant>& args) {
  auto statement = c.Prepare(
      "SELECT TO_CHAR(NVL(TRUNC(:d), TRUNC(SYSDATE)) + NVL(dias, 0), 'DD/MM/YYYY')\n"
      "  FROM korva_ven.parcela_condicao WHERE sequencial_condicao_pagamento = :s ORDER BY numero");
  statement->Bind("D", Arg(args, 0));
  statement->Bind("S", Arg(args, 1));
  std::string datas;
  while (statement->Step()) datas += (datas.empty() ? "" : " - ") + statement->Value(0).AsString();
  statement->Reset();
  return datas.empty() ? Variant::Null() : Variant(datas);
}

void AtualizaHistCreditoCliente(sql::Connection& c, std::vector<Variant>& args) {
  const Variant cliente = Arg(args, 0);
  const double credito = LimiteCredito(c, cliente);
  const double debito = ValorDebito(c, cliente);
  const double pendentes = PedidosPendentes(c, cliente, Variant(0));
  c.Execute(
      "INSERT INTO korva_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente,\n"
      "       data_atualizacao, valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes,\n"
      "       valor_debito_total, valor_disponivel)\n"
      "VALUES (korva_ven.sq_historico_limite_credito.NEXTVAL, :c, SYSDATE, :cr, :df, :dp, :dt, :di)",
      {{"C", cliente},
       {"CR", Variant(credito)},
       {"DF", Variant(debito)},
       {"DP", Variant(pendentes)},
       {"DT", Variant(debito + pendentes)},
       {"DI", Variant(Round2(credito - debito - pendentes))}});
  if (args.size() > 1) args[1] = Variant(1);
}

}  // namespace

void RegisterPkgCliente() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Variant(LimiteCredito(c, Arg(a, 0)));
                             }});
  registry.RegisterFunction({"KORVA_FIN.PKG_CLIENTE.VALOR_DEBITO", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Variant(ValorDebito(c, Arg(a, 0)));
                             }});
  registry.RegisterFunction({"KORVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES", sql::ColumnKind::Float,
                             [](sql::Connection& c, const std::vector<Variant>& a) {
                               return Variant(PedidosPendentes(c, Arg(a, 0), Arg(a, 1)));
                             }});
  registry.RegisterFunction({"KORVA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA", sql::ColumnKind::Text, RetornaLocalEntrega});
  registry.RegisterFunction({"KORVA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS", sql::ColumnKind::Text, VencimentoTitulos});
  registry.RegisterProcedure({"KORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE",
                              {{"P_CODIGO_CLIENTE", sql::ParamDirection::In},
                               {"P_ATUALIZOU", sql::ParamDirection::InOut},
                               {"P_EMPRESA_LOCAL", sql::ParamDirection::In}},
                              AtualizaHistCreditoCliente});
}

}  // namespace korva::server

// Stand-ins of the purchase-order routines an inbound import calls.
//
// korva_mat.pkg_ordem_compra.concatena_forma_pagamento(p_numero_ordem_compra, p_ano_ordem_compra):
//   the payment terms of an order as text: the descriptions of the payment forms its supplier
//   agreed for the order's purchase process (korva_mat.pagamento_compra), by due date, separated
//   by ", "; Null when there are none.
// korva_mat.pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada): the orders an inbound
//   invoice delivered (korva_mat.ordem_compra_entregue) and that have not received it yet
//   (recebimento_atualizado not 1) receive its items: each item's quantity is spread over the
//   approved items of those orders with its material, in order, up to what each still waits for;
//   what is left goes to the last of them. The links are then marked as received, so calling it
//   once per linked order receives each item once.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant ConcatenaFormaPagamento(sql::Connection& connection, const std::vector<Variant>& args) {
  return JoinedValues(connection,
                      "SELECT f.descricao FROM korva_mat.ordem_compra o, korva_mat.pagamento_compra p, "
                      "       korva_mat.forma_pagamento f "
                      " WHERE o.numero_ordem_compra = :numero AND o.ano_ordem_compra = :ano "
                      "   AND p.codigo_fornecedor = o.codigo_fornecedor "
                      "   AND p.ano_processo_compra = o.ano_processo_compra "
                      "   AND p.numero_processo_compra = o.numero_processo_compra "
                      "   AND f.codigo_forma_pagamento = p.codigo_forma_pagamento "
                      " ORDER BY p.data_vencimento, f.descricao",
                      {{"NUMERO", Arg(args, 0)}, {"ANO", Arg(args, 1)}});
}

struct ItemAberto {
  Variant id;
  double aberto = 0;
};

void AtualizaOrdemCompra(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  auto itens = connection.Prepare(
      "SELECT codigo_material, SUM(NVL(quantidade, 0)) FROM korva_mat.item_entrada "
      " WHERE sequencial_nota_entrada = :nota GROUP BY codigo_material ORDER BY codigo_material");
  itens->Bind("NOTA", nota);
  std::vector<std::pair<Variant, double>> recebidos;
  while (itens->Step()) recebidos.emplace_back(itens->Value(0), Number(itens->Value(1)));
  for (const auto& [material, quantidade] : recebidos) {
    auto ordem = connection.Prepare(
        "SELECT i.id_item_compra, NVL(i.quantidade, 0) - NVL(i.quantidade_recebida, 0) "
        "  FROM korva_mat.item_compra i, korva_mat.ordem_compra_entregue e "
        " WHERE e.sequencial_nota_entrada = :nota "
        "   AND i.ano_ordem_compra = e.ano_ordem_compra AND i.numero_ordem_compra = e.numero_ordem_compra "
        "   AND i.codigo_material = :material AND NVL(i.aprovado, 0) = 1 "
        "   AND NVL(e.recebimento_atualizado, 0) <> 1 "
        " ORDER BY i.ano_ordem_compra, i.numero_ordem_compra, i.id_item_compra");
    ordem->Bind("NOTA", nota);
    ordem->Bind("MATERIAL", material);
    std::vector<ItemAberto> abertos;
    while (ordem->Step()) abertos.push_back({ordem->Value(0), Number(ordem->Value(1))});
    double resta = quantidade;
    for (size_t i = 0; i < abertos.size() && resta > 0; ++i) {
      const bool ultimo = i + 1 == abertos.size();
      const double parte = ultimo ? resta : std::min(resta, std::max(abertos[i].aberto, 0.0));
      if (parte <= 0) continue;
      connection.Execute(
          "UPDATE korva_mat.item_compra SET quantidade_recebida = NVL(quantidade_recebida, 0) + :parte "
          " WHERE id_item_compra = :id",
          {{"PARTE", Variant(parte)}, {"ID", abertos[i].id}});
      resta -= parte;
    }
  }
  connection.Execute("UPDATE korva_mat.ordem_compra_entregue SET recebimento_atualizado = 1 "
                     " WHERE sequencial_nota_entrada = :nota",
                     {{"NOTA", nota}});
}

}  // namespace

void RegisterPkgOrdemCompra() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction(
      {"KORVA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO", sql::ColumnKind::Text, ConcatenaFormaPagamento});
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA",
                              {{"P_SEQUENCIAL_NOTA_ENTRADA", sql::ParamDirection::In}}, AtualizaOrdemCompra});
}

}  // namespace korva::server

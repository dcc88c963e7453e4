#pragma once
// The demo's order 1004 taken out of its load list and left open, with its agent (the demo's
// salesperson 5, who serves the demo's customers with its category, price table and collection
// species): the rows a run test changes in the demo database before it changes that order.
#include <array>

namespace korva::test {

inline constexpr std::array<const char*, 4> kPedidoAbertoDemo = {
    "UPDATE korva_rh.funcionario SET alterar_pedidos = 1",
    "UPDATE korva_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1",
    "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 0",
    "UPDATE korva_ven.pedido SET fechado = 0, sequencial_romaneio = NULL, codigo_representante = 5, "
    "sequencial_regiao_venda = 1 "
    "WHERE numero_pedido = 1004",
};

}  // namespace korva::test

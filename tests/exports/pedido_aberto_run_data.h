#pragma once
// The demo's order 1004 taken out of its load list and left open, with what its header's save
// rules ask of an agent (5), a region, a price table and a payment condition: the rows a run
// test adds to the demo database before it changes that order.
#include <array>

namespace korva::test {

inline constexpr std::array<const char*, 16> kPedidoAbertoDemo = {
    "UPDATE korva_rh.funcionario SET alterar_pedidos = 1",
    "INSERT INTO korva_fin.cidade (id_cidade, descricao, codigo_municipio_ibge) VALUES (1, 'Araçatuba', 3502804)",
    "INSERT INTO korva_fin.cep (cep, codigo_cidade) SELECT DISTINCT cep, 1 FROM korva_ven.entidade "
    "WHERE cep IS NOT NULL",
    "INSERT INTO korva_fin.cep (cep, codigo_cidade) SELECT DISTINCT cep, 1 FROM korva_fin.cliente "
    "WHERE cep IS NOT NULL AND cep NOT IN (SELECT cep FROM korva_fin.cep)",
    "INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao) VALUES (1, 'Noroeste')",
    "UPDATE korva_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1",
    "INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
    "VALUES (5, 'Agente Cinco', 50)",
    "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (50, 'Agente Cinco', 1)",
    "INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (11, 5)",
    "INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) "
    "VALUES (1, 5)",
    "INSERT INTO korva_fin.condicao_situacao (sequencial_condicao_pagamento, sequencial_situacao_cliente) "
    "VALUES (1, 1)",
    "UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN'",
    "INSERT INTO korva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante, pedido_minimo) "
    "VALUES (1, 5, 0)",
    "INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) "
    "VALUES (1, 5)",
    "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 0",
    "UPDATE korva_ven.pedido SET fechado = 0, sequencial_romaneio = NULL, codigo_representante = 5, "
    "sequencial_regiao_venda = 1 "
    "WHERE numero_pedido = 1004",
};

}  // namespace korva::test

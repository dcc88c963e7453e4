#pragma once
// The statements of the invoicing screen's load-list tab: the shipped orders on no load list, the
// load lists that may still be edited, one load list with its orders, the lists of the header
// editors, the transport lookups and the statements that link orders and write a load list.
#include <string>

#include "invoicing/faturamento/faturamento_queries.h"

namespace korva::invoicing {

// The columns of an order as both order lists show them; the order's weight closes the list.
inline constexpr const char* kSqlColunasPedidoRomaneio = R"(/*PRG# 4405*/
SELECT 0 seleciona,
       p.codigo_empresa,
       p.sequencial_pedido,
       p.numero_pedido,
       p.data_emissao,
       p.data_entrega,
       (SELECT SUM(ROUND(CASE
                           WHEN i.tipo_unidade_medida = 'U' AND pr.codigo_unidade_medida = 'KG' THEN
                             DECODE(NVL(i.quantidade_peso, 0), 0, i.quantidade * NVL(pr.peso_liquido, 0), i.quantidade_peso)
                           WHEN i.tipo_unidade_medida = 'U' THEN
                             DECODE(NVL(i.quantidade_expedido, 0), 0, i.quantidade, i.quantidade_expedido)
                           ELSE DECODE(NVL(i.quantidade_peso, 0), 0, i.quantidade, i.quantidade_peso)
                         END * NVL(i.valor_unitario, 0), 2))
          FROM korva_ven.item_pedido i,
               korva_ven.produto pr
         WHERE i.sequencial_pedido = p.sequencial_pedido
           AND pr.sequencial_produto = i.sequencial_produto) valor_total,
       p.codigo_cliente,
       SUBSTR(korva_fin.pkg_cliente.retorna_nome_cliente(p.codigo_cliente, p.codigo_empresa), 1, 60) nome_cliente,
       NVL((SELECT le.endereco || ' - ' || le.numero || ' ,' || le.cidade || '/' || le.uf
              FROM korva_fin.local_entrega le
             WHERE le.sequencial_local_entrega = p.sequencial_local_entrega),
           c.endereco || ' - ' || c.numero || ' ,' || c.cidade || '/' || c.uf) local_entrega,
       p.codigo_modalidade_frete,
       p.sequencial_regiao_venda,
       e.cidade,
       e.bairro,
       p.ordem_carregamento,
       (SELECT tc.composicao FROM korva_ven.tipo_comissao tc WHERE tc.id_tipo_comissao = p.id_tipo_comissao) composicao,
       (SELECT COUNT(*)
          FROM korva_ven.pedido pm,
               korva_ven.representante rm,
               korva_ven.tipo_comissao tm,
               korva_fin.cliente cm
         WHERE pm.codigo_empresa = p.codigo_empresa
           AND pm.id_equipe_venda = p.id_equipe_venda
           AND TRUNC(pm.data_emissao) = TRUNC(p.data_emissao)
           AND pm.situacao <> 'C'
           AND pm.sequencial_romaneio IS NULL
           AND rm.codigo_representante = pm.codigo_representante
           AND tm.id_tipo_comissao = pm.id_tipo_comissao
           AND tm.composicao = 'R'
           AND cm.codigo_cliente = pm.codigo_cliente
           AND cm.id_entidade = rm.id_entidade) qtde_marchant,
)";

// The weight of each item: its shipped weight, else quantity by net weight for unit items, else
// its quantity.
inline constexpr const char* kSqlPesoItensPedido = R"(       (SELECT SUM(CASE
                     WHEN NVL(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                     WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * NVL(pr.peso_liquido, 0)
                     ELSE i.quantidade
                   END)
          FROM korva_ven.item_pedido i,
               korva_ven.produto pr
         WHERE i.sequencial_pedido = p.sequencial_pedido
           AND pr.sequencial_produto = i.sequencial_produto) peso_total_pedido
)";

inline constexpr const char* kSqlOrigemPedidoRomaneio = R"(  FROM korva_ven.pedido p,
       korva_fin.cliente c,
       korva_ven.entidade e
 WHERE c.codigo_cliente(+) = p.codigo_cliente
   AND e.id_entidade(+) = c.id_entidade
)";

// Approved orders marked shipped, on no load list, with every item shipped; the marker is
// replaced by the orders of the load list in memory.
inline const std::string kSqlPedidosExpedidos = std::string(kSqlColunasPedidoRomaneio) + kSqlPesoItensPedido +
                                                kSqlOrigemPedidoRomaneio + R"(   AND p.situacao = 'A'
   AND p.expedido = 1
   AND p.sequencial_romaneio IS NULL
   AND (SELECT COUNT(*) FROM korva_ven.item_pedido it WHERE it.sequencial_pedido = p.sequencial_pedido) =
       (SELECT COUNT(*) FROM korva_ven.item_pedido it
         WHERE it.sequencial_pedido = p.sequencial_pedido AND it.expedido = 1)
   /*FILTRO_ADICIONADOS*/
 ORDER BY p.sequencial_pedido DESC)";

// The orders of one load list in loading order.
inline const std::string kSqlBuscaPedidosRomaneio =
    std::string(kSqlColunasPedidoRomaneio) +
    "       korva_ven.calcula_peso_itens_pedido(p.sequencial_pedido) peso_total_pedido\n" + kSqlOrigemPedidoRomaneio +
    R"(   AND p.sequencial_romaneio = :sequencial_romaneio
   AND (:codigo_empresa = 0 OR p.codigo_empresa = :codigo_empresa)
 ORDER BY p.ordem_carregamento)";

// "Novo", then the load lists of the company (0: every company the user may work for) still
// pending or apt to invoice, whatever their date, newest first; their state is the invoicing
// tab's own.
inline const std::string kSqlRomaneiosNaoFaturados = std::string(R"(/*PRG# 4405*/
SELECT 'Novo' sequencial_romaneio, NULL data_romaneio, NULL pedidos, NULL observacoes, NULL codigo_empresa,
       1 ordem, NULL numero
  FROM dual
UNION ALL
SELECT TO_CHAR(l.sequencial_romaneio), l.data_romaneio, l.pedidos, l.observacoes, l.codigo_empresa,
       2, l.sequencial_romaneio
  FROM ()") + kSqlRomaneio + R"() l
 ORDER BY 6, 2 DESC, 7 DESC)";

// A load list's row with the carrier's, the crew's and the vehicle's names.
inline constexpr const char* kSqlBuscaRomaneio = R"(/*PRG# 4405*/
SELECT r.sequencial_romaneio,
       r.codigo_empresa,
       r.data,
       r.data_saida,
       r.usuario_visto,
       r.sequencial_regiao_venda,
       r.frete,
       r.codigo_objeto_custo,
       r.codigo_modalidade_frete,
       r.numero_lacre,
       r.horario_lacre,
       r.observacoes,
       r.uf_placa,
       r.placa_veiculo,
       r.sequencial_transportadora,
       t.razao_social,
       r.id_cte_pedido,
       r.codigo_veiculo,
       SUBSTR(korva_fro.descricao_equipamento(r.codigo_veiculo), 1, 100) veiculo_descricao,
       eq.capacidade_carga,
       r.codigo_motorista,
       fm.nome motorista_nome,
       r.codigo_entregador,
       fe.nome entregador_nome,
       r.codigo_entregador2,
       fe2.nome entregador_nome2
  FROM korva_ven.romaneio r,
       korva_ven.transportadora t,
       korva_rh.funcionario fm,
       korva_rh.funcionario fe,
       korva_rh.funcionario fe2,
       korva_fro.equipamento eq
 WHERE r.sequencial_romaneio = :sequencial_romaneio
   AND (:codigo_empresa = 0 OR r.codigo_empresa = :codigo_empresa)
   AND t.sequencial_transportadora(+) = r.sequencial_transportadora
   AND fm.codigo_funcionario(+) = r.codigo_motorista
   AND fe.codigo_funcionario(+) = r.codigo_entregador
   AND fe2.codigo_funcionario(+) = r.codigo_entregador2
   AND eq.codigo_equipamento(+) = r.codigo_veiculo)";

// The freight modalities of the NF-e layout: 0 to 4 and 9, or all of them (:todas 1).
inline constexpr const char* kSqlModalidadeFrete = R"(/*PRG# 4405*/
SELECT m.codigo codigo_modalidade_frete,
       SUBSTR(m.codigo || ' - ' || m.descricao, 1, 120) descricao
  FROM korva_fis.modalidade_frete_nfe m
 WHERE :todas = 1 OR m.codigo IN (0, 1, 2, 3, 4, 9)
 ORDER BY m.codigo)";

// The states for the plate, after an empty entry.
inline constexpr const char* kSqlEstado = R"(/*PRG# 4405*/
SELECT NULL uf, 0 ordem FROM dual
UNION ALL
SELECT e.uf, 1 FROM korva_mat.estado e WHERE e.uf <> '.'
 ORDER BY 2, 1)";

inline constexpr const char* kSqlFretePadrao =
    "SELECT /*PRG# 4405*/ frete_padrao FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa";

inline constexpr const char* kSqlObjetoCustoPedido = R"(SELECT /*PRG# 4405*/ c.codigo_objeto_custo
  FROM korva_ven.pedido p,
       korva_ven.categoria_pedido c
 WHERE p.sequencial_pedido = :sequencial_pedido
   AND c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   AND c.codigo_objeto_custo IS NOT NULL)";

inline constexpr const char* kSqlMaiorOrdemCarregamento = R"(SELECT /*PRG# 0231*/ NVL(MAX(p.ordem_carregamento), 0) ordem
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :sequencial_romaneio)";

inline constexpr const char* kSqlVinculaPedido = R"(update /*PRG# 0231*/ korva_ven.pedido
   set sequencial_romaneio = :sequencial_romaneio,
       usuario_inclusao_romaneio = :usuario_inclusao_romaneio,
       data_inclusao_romaneio = :data_inclusao_romaneio,
       ordem_carregamento = :ordem_carregamento
 where sequencial_pedido = :sequencial_pedido)";

// The save's link of an order: only while the order is on no load list or on this one (another
// user may have put it on another load list since it was read).
inline constexpr const char* kSqlVinculaPedidoLivre = R"(update /*PRG# 0231*/ korva_ven.pedido
   set sequencial_romaneio = :sequencial_romaneio,
       usuario_inclusao_romaneio = :usuario_inclusao_romaneio,
       data_inclusao_romaneio = :data_inclusao_romaneio,
       ordem_carregamento = :ordem_carregamento
 where sequencial_pedido = :sequencial_pedido
   and (sequencial_romaneio is null or sequencial_romaneio = :sequencial_romaneio))";

inline constexpr const char* kSqlDesvinculaPedido = R"(update /*PRG# 0231*/ korva_ven.pedido
   set sequencial_romaneio = null,
       usuario_inclusao_romaneio = null,
       data_inclusao_romaneio = null
 where sequencial_pedido = :sequencial_pedido)";

// --- transport data ---

inline constexpr const char* kSqlTransportadoraRomaneio = R"(SELECT /*PRG# 4405*/ t.razao_social,
       t.gerar_conhecimento_transporte,
       t.id_entidade
  FROM korva_ven.transportadora t
 WHERE t.sequencial_transportadora = :sequencial_transportadora)";

inline constexpr const char* kSqlVeiculoRomaneio = R"(SELECT /*PRG# 4405*/ SUBSTR(korva_fro.descricao_equipamento(e.codigo_equipamento), 1, 30) descricao,
       e.capacidade_carga,
       e.ativo_inativo,
       NVL(e.placa_carreta, e.numero_placa) placa,
       e.uf_placa
  FROM korva_fro.equipamento e
 WHERE e.codigo_equipamento = :codigo_equipamento)";

// The vehicle's standard crew; without its deliverer join when :com_entregador is 0.
inline constexpr const char* kSqlTripulacaoVeiculo = R"(SELECT /*PRG# 4405*/ pe.codigo_motorista,
       pe.codigo_entregador,
       NVL(e.placa_carreta, e.numero_placa) placa,
       e.uf_placa,
       e.capacidade_carga
  FROM korva_ven.parametro_equipamento pe,
       korva_rh.funcionario fm,
       korva_fro.equipamento e
 WHERE pe.codigo_equipamento = :codigo_equipamento
   AND fm.codigo_funcionario = pe.codigo_motorista
   AND e.codigo_equipamento = pe.codigo_equipamento
   AND (:com_entregador = 0
        OR EXISTS (SELECT 1 FROM korva_rh.funcionario fe WHERE fe.codigo_funcionario = pe.codigo_entregador)))";

inline constexpr const char* kSqlPesquisaTransportadora = R"(SELECT t.razao_social "Razão Social",
       t.sequencial_transportadora "Código"
  FROM korva_ven.transportadora t,
       korva_ven.v_entidade v
 WHERE v.id_entidade = t.id_entidade
   AND t.razao_social like :wordsearch ESCAPE '\'
 ORDER BY t.razao_social)";

inline constexpr const char* kSqlPesquisaVeiculo = R"(SELECT DISTINCT SUBSTR(korva_fro.descricao_equipamento(e.codigo_equipamento), 1, 30) "Descrição",
       e.codigo_equipamento "Código",
       REPLACE(e.numero_placa, '-', ' ') "Placa",
       f.nome "Motorista",
       DECODE(e.condicao_equipamento, 'P', 'Próprio', 'Terceiro') "Transporte"
  FROM korva_fro.equipamento e,
       korva_ven.parametro_equipamento pe,
       korva_rh.funcionario f
 WHERE e.ativo_inativo = 'A'
   AND pe.codigo_equipamento(+) = e.codigo_equipamento
   AND f.codigo_funcionario(+) = pe.codigo_motorista)";

inline constexpr const char* kSqlPesquisaFuncionario = R"(SELECT f.nome "Nome",
       f.codigo_funcionario "Código"
  FROM korva_rh.funcionario f,
       korva_ven.v_entidade v
 WHERE v.id_entidade = f.id_entidade
   AND f.nome like :wordsearch ESCAPE '\'
 ORDER BY f.nome)";

// --- saving and releasing ---

inline constexpr const char* kSqlVerificaPermissao = R"(SELECT /*PRG# 4405*/ f.visualizar_pedidos,
       f.visualiza_pedidos_usuario,
       f.alterar_pedidos,
       f.altera_pedido_aprovado,
       f.cancelar_pedido,
       f.visualizar_regioes
  FROM korva_rh.funcionario f
 WHERE f.username LIKE :usuario)";

inline constexpr const char* kSqlInsereRomaneio = R"(insert /*PRG# 0231*/ into korva_ven.romaneio
  (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto,
   codigo_objeto_custo, codigo_modalidade_frete)
values
  (:sequencial_romaneio, :codigo_empresa, SYSDATE, :data_saida, :sequencial_regiao_venda, :usuario_visto,
   :codigo_objeto_custo, :codigo_modalidade_frete))";

// The same with the transport data, for users who may change orders.
inline constexpr const char* kSqlInsereRomaneioCompleto = R"(insert /*PRG# 0231*/ into korva_ven.romaneio
  (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto,
   codigo_objeto_custo, codigo_modalidade_frete, frete, numero_lacre, horario_lacre, observacoes, uf_placa,
   placa_veiculo, sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador,
   codigo_entregador2)
values
  (:sequencial_romaneio, :codigo_empresa, :data, :data_saida, :sequencial_regiao_venda, :usuario_visto,
   :codigo_objeto_custo, :codigo_modalidade_frete, :frete, :numero_lacre, :horario_lacre, :observacoes, :uf_placa,
   :placa_veiculo, :sequencial_transportadora, :codigo_veiculo, :codigo_motorista, :codigo_entregador,
   :codigo_entregador2))";

// Groups of freight modalities among the load list's orders.
inline constexpr const char* kSqlModalidadesRomaneio = R"(SELECT /*PRG# 4405*/ p.codigo_modalidade_frete,
       COUNT(*) OVER () grupos
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
 GROUP BY p.codigo_modalidade_frete)";

inline constexpr const char* kSqlUtilizaOrdemEntrega =
    "SELECT /*PRG# 4405*/ utiliza_ordem_entrega FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa";

// The last loaded is delivered first.
inline constexpr const char* kSqlInverteOrdem = R"(DECLARE
  v_ordem NUMBER := 0;
BEGIN
  FOR reg IN (SELECT p.sequencial_pedido
                FROM korva_ven.pedido p
               WHERE p.sequencial_romaneio = :sequencial_romaneio
               ORDER BY p.ordem_carregamento DESC) LOOP
    v_ordem := v_ordem + 1;
    UPDATE korva_ven.pedido SET ordem_carregamento = v_ordem WHERE sequencial_pedido = reg.sequencial_pedido;
  END LOOP;
END;)";

// The release: the header as the tab holds it, and the load list shipped.
inline constexpr const char* kSqlAtualizaRomaneio = R"(update /*PRG# 0231*/ korva_ven.romaneio
   set expedido = 1,
       data = :data,
       data_saida = :data_saida,
       codigo_modalidade_frete = :codigo_modalidade_frete,
       numero_lacre = :numero_lacre,
       horario_lacre = :horario_lacre,
       observacoes = :observacoes,
       sequencial_transportadora = :sequencial_transportadora,
       codigo_veiculo = :codigo_veiculo,
       codigo_motorista = :codigo_motorista,
       codigo_entregador = :codigo_entregador,
       codigo_entregador2 = :codigo_entregador2,
       placa_veiculo = :placa_veiculo,
       uf_placa = :uf_placa
 where sequencial_romaneio = :sequencial_romaneio)";

}  // namespace korva::invoicing

#pragma once
// The statements of the load-list detail form: its parameters, the freight data sets, the items
// shipped without reader, the closing's checks, the CT-e order, the toll vouchers and the freight
// payments.
namespace korva::invoicing {

// An item's gross weight: weighed, or the quantity to invoice plus its packaging and tare per
// unit (not for bone-in 'CCO' products). Items i, products pr, packagings em.
#define KORVA_PESO_BRUTO_ITEM                                                                          \
  "NVL(i.quantidade_peso_bruto, NVL(i.quantidade_faturar, 0) + "                                      \
  "CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0 "                                                    \
  "ELSE (NVL(pr.embalagem_individual, 0) * NVL(pr.quantidade_embalagem, 0) + NVL(em.peso, 0) + "      \
  "NVL(pr.tara_producao, 0)) * NVL(i.quantidade_faturar, 0) END)"

// The company's switches for this form.
inline constexpr const char* kSqlParametrosDetalhe = R"(/*PRG#4407*/
SELECT pa.fechamento_frete_faturamento,
       pa.calcula_frete_automatico,
       pa.validar_tipo_frete_romaneio,
       ps.codigo_pais,
       pa.utiliza_selo_fiscal,
       pa.desabilitar_pesagem_balancao,
       pa.retencao_icms_frete,
       pa.retencao_icms_frete_aliquota,
       pa.retencao_icms_frete_cfop,
       NVL(pa.versao_xml_nfe, '3.10') versao_xml_nfe,
       NVL(pa.ativar_integracao_multi_cte, 0) ativar_integracao_multi_cte,
       pa.layout_integracao,
       pa.importa_pesos_pedido,
       pa.utiliza_controle_csn,
       pa.inf_numero_lote_produto
  FROM korva_ven.parametros pa,
       korva_fis.empresa e,
       korva_fis.pais ps
 WHERE pa.codigo_empresa = :codigo_empresa
   AND e.codigo_empresa(+) = pa.codigo_empresa
   AND ps.sequencial_pais(+) = e.sequencial_pais)";

// The company's export masks.
inline constexpr const char* kSqlParametrosExportacao = R"(/*PRG#4407*/
SELECT pe.mascara_certificado_sanitario,
       pe.mascara_numero_container
  FROM korva_ven.parametro_exportacao pe
 WHERE pe.codigo_empresa = :codigo_empresa)";

// The user's rights to type the hook and pallet quantities.
inline constexpr const char* kSqlPermissaoFuncionario = R"(
SELECT NVL(f.permite_inf_qtde_ganchos_roman, 0) permite_inf_qtde_ganchos_roman,
       NVL(f.permite_inf_qtde_pallet_roman, 0) permite_inf_qtde_pallet_roman
  FROM korva_rh.funcionario f
 WHERE TRIM(f.username) = TRIM(:usuario))";

// Whether a storage return file was imported into the load list.
inline constexpr const char* kSqlRomaneioArquivoImportado = R"(
SELECT r.arquivo_importado
  FROM korva_ven.romaneio r
 WHERE r.sequencial_romaneio = :sequencial_romaneio)";

// What the server found in the load list's storage return file: all of it, or the mandatory part.
inline constexpr const char* kSqlInconsistencias = R"(
SELECT DISTINCT d.id_romaneio_divergencia,
       d.tipo,
       d.descricao
  FROM korva_ven.romaneio_divergencia d
 WHERE d.sequencial_romaneio = :sequencial_romaneio
 ORDER BY d.id_romaneio_divergencia)";
inline constexpr const char* kSqlInconsistenciasObrigatorias = R"(
SELECT DISTINCT d.id_romaneio_divergencia,
       d.tipo,
       d.descricao
  FROM korva_ven.romaneio_divergencia d
 WHERE d.sequencial_romaneio = :sequencial_romaneio
   AND d.tipo = 'O'
 ORDER BY d.id_romaneio_divergencia)";

// The containers of the load list's orders.
inline constexpr const char* kSqlContainer = R"(/*PRG#4407*/
SELECT c.sequencial_pedido,
       c.numero_container
  FROM korva_ven.container c,
       korva_ven.pedido p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND c.sequencial_pedido = p.sequencial_pedido
 ORDER BY c.id_container)";

// The plate states: an empty choice, then every state.
inline constexpr const char* kSqlUF = R"(
SELECT uf
  FROM (SELECT NULL uf, 0 ordem FROM dual
        UNION ALL
        SELECT e.uf, 1 ordem FROM korva_mat.estado e WHERE e.uf <> '.')
 ORDER BY ordem, uf)";

// The inbound notes of the load list's storage warehouse that no load list references yet.
inline constexpr const char* kSqlPesquisaNotaRetorno = R"(SELECT ne.nota_entrada "Numero Nota",
       ne.sequencial_nota_entrada "Chave",
       ne.data_emissao "Data Emissão"
  FROM korva_mat.nota_entrada ne
 WHERE ne.codigo_fornecedor IN (SELECT f.codigo_fornecedor
                                  FROM korva_ven.romaneio r,
                                       korva_ven.armazem_exportacao a,
                                       korva_mat.fornecedor f
                                 WHERE r.sequencial_romaneio = :sequencial_romaneio
                                   AND a.id_armazem_exportacao = r.id_armazem_exportacao
                                   AND f.id_entidade = a.id_entidade)
   AND NOT EXISTS (SELECT 1 FROM korva_ven.romaneio r2 WHERE r2.sequencial_nota_entrada = ne.sequencial_nota_entrada)
 ORDER BY ne.nota_entrada)";

// An order category of the load list sells for export by lot.
inline constexpr const char* kSqlVendaExportacaoLote = R"(
SELECT MAX(NVL(c.venda_exportacao_lote, 0)) lote
  FROM korva_ven.pedido p,
       korva_ven.categoria_pedido c
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND c.sequencial_categoria_pedido = p.sequencial_categoria_pedido)";

// The connected user's freight right.
inline constexpr const char* kSqlFuncionario = R"(/*PRG#4407*/
SELECT f.permite_fechamento_frete_venda
  FROM korva_rh.funcionario f
 WHERE f.username = USER)";

// A user's freight right (the user who confirmed a change).
inline constexpr const char* kSqlPermiteFechamentoFrete = R"(
SELECT NVL(MAX(f.permite_fechamento_frete_venda), 0) permite
  FROM korva_rh.funcionario f
 WHERE f.username = :usuario)";

// Gross and net weight of the load list's items.
inline constexpr const char* kSqlPesoBruto =
    "SELECT NVL(SUM(" KORVA_PESO_BRUTO_ITEM "), 0) peso_bruto, "
    "       NVL(SUM(i.quantidade_peso), 0) peso_liquido "
    "  FROM korva_ven.pedido p, korva_ven.item_pedido i, korva_ven.produto pr, korva_ven.embalagem em "
    " WHERE p.sequencial_romaneio = :sequencial_romaneio "
    "   AND i.sequencial_pedido = p.sequencial_pedido "
    "   AND pr.sequencial_produto(+) = i.sequencial_produto "
    "   AND em.sequencial_embalagem(+) = pr.sequencial_embalagem";

// The delivery sector's distance.
inline constexpr const char* kSqlDistanciaKm = R"(
SELECT s.distancia_km
  FROM korva_ven.setor_entrega s
 WHERE s.codigo_setor_entrega = :codigo_setor_entrega)";

// Manual freight, one row per order: the order's freight columns, its gross weight, whether it is
// interstate, the totals over the orders and the freight the rate gives it (FRETE_PEDIDO).
inline constexpr const char* kSqlPedidoFrete =
    "SELECT x.*, "
    "       NVL(x.valor_frete, 0) * x.capacidade_carga total_frete_romaneio, "
    "       CASE WHEN x.peso_bruto = 0 THEN 0 "
    "            WHEN x.peso_bruto_total > x.capacidade_carga "
    "              THEN ROUND(NVL(x.valor_frete, 0) * x.peso_bruto + x.despesa_adicional, 2) "
    "            ELSE ROUND(ROUND((NVL(x.valor_frete, 0) * x.capacidade_carga / x.peso_bruto_total) * x.peso_bruto "
    "                             + x.despesa_adicional, 2), 2) "
    "       END frete_pedido "
    "  FROM (SELECT y.*, "
    "               SUM(y.peso_bruto) OVER () peso_bruto_total, "
    "               SUM(y.despesa_adicional) OVER () despesa_adicional_total, "
    "               SUM(y.valor_frete_pagar) OVER () total_frete_pagar, "
    "               SUM(y.pedido_interestadual) OVER () possui_pedido_interestadual, "
    "               MAX(y.habilita_frete_cliente) OVER () cobrar_frete_venda "
    "          FROM (SELECT p.sequencial_pedido, "
    "                       p.numero_pedido, "
    "                       cl.razao_social cliente, "
    "                       cl.cidade cidade_cliente, "
    "                       cl.uf uf_cliente, "
    "                       r.frete, "
    "                       p.valor_frete, "
    "                       p.valor_frete_pagar, "
    "                       NVL(p.rateio_frete, 1) rateio_frete, "
    "                       NVL(p.cobrar_frete_venda, 0) habilita_frete_cliente, "
    "                       NVL(p.despesa_adicional, 0) despesa_adicional, "
    "                       p.frete_valor_servico_retencao, "
    "                       p.frete_base_icms_retencao, "
    "                       p.frete_aliquota_icms_retencao, "
    "                       p.frete_valor_icms_retencao, "
    "                       p.frete_cfop_retencao, "
    "                       NVL(eq.capacidade_carga, 0) capacidade_carga, "
    "                       NVL((SELECT SUM(" KORVA_PESO_BRUTO_ITEM ") "
    "                              FROM korva_ven.item_pedido i, korva_ven.produto pr, korva_ven.embalagem em "
    "                             WHERE i.sequencial_pedido = p.sequencial_pedido "
    "                               AND pr.sequencial_produto(+) = i.sequencial_produto "
    "                               AND em.sequencial_embalagem(+) = pr.sequencial_embalagem), 0) peso_bruto, "
    "                       c.descricao descricao_categoria, "
    "                       CASE WHEN cl.uf <> emp.uf THEN 1 ELSE 0 END pedido_interestadual "
    "                  FROM korva_ven.pedido p, "
    "                       korva_ven.romaneio r, "
    "                       korva_fin.cliente cl, "
    "                       korva_ven.categoria_pedido c, "
    "                       korva_fro.equipamento eq, "
    "                       korva_fis.empresa emp "
    "                 WHERE p.sequencial_romaneio = :sequencial_romaneio "
    "                   AND r.sequencial_romaneio = p.sequencial_romaneio "
    "                   AND cl.codigo_cliente(+) = p.codigo_cliente "
    "                   AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido "
    "                   AND eq.codigo_equipamento(+) = r.codigo_veiculo "
    "                   AND emp.codigo_empresa(+) = p.codigo_empresa) y) x "
    " ORDER BY x.sequencial_pedido";

// The order's freight columns written from the manual grid.
inline constexpr const char* kSqlUpdPedidoFrete = R"(
UPDATE korva_ven.pedido
   SET despesa_adicional = :despesa_adicional,
       frete_valor_servico_retencao = :frete_valor_servico_retencao,
       frete_base_icms_retencao = :frete_base_icms_retencao,
       frete_aliquota_icms_retencao = :frete_aliquota_icms_retencao,
       frete_valor_icms_retencao = :frete_valor_icms_retencao,
       frete_cfop_retencao = :frete_cfop_retencao,
       valor_frete = :valor_frete,
       rateio_frete = :rateio_frete
 WHERE sequencial_pedido = :old_sequencial_pedido)";

// Automatic freight, one row per order, with the totals over the orders.
inline constexpr const char* kSqlFretePedidoAutomatico =
    "SELECT y.*, "
    "       COUNT(*) OVER () quantidade_pedido, "
    "       SUM(y.peso_bruto) OVER () peso_bruto_total, "
    "       SUM(NVL(y.valor_frete, 0)) OVER () valor_frete_total, "
    "       SUM(NVL(y.valor_frete_pagar, 0)) OVER () valor_frete_pagar_total, "
    "       MAX(y.habilita_frete_cliente) OVER () cobrar_frete_venda, "
    "       SUM(y.fora_estado) OVER () possui_fora_estado "
    "  FROM (SELECT p.sequencial_pedido, "
    "               p.numero_pedido, "
    "               cl.razao_social cliente, "
    "               cl.cidade cidade_cliente, "
    "               cl.uf uf_cliente, "
    "               p.valor_frete, "
    "               p.valor_frete_pagar, "
    "               NVL(p.rateio_frete, 1) rateio_frete, "
    "               p.despesa_adicional, "
    "               NVL(p.cobrar_frete_venda, 0) habilita_frete_cliente, "
    "               p.frete_valor_servico_retencao, "
    "               p.frete_base_icms_retencao, "
    "               p.frete_aliquota_icms_retencao, "
    "               p.frete_valor_icms_retencao, "
    "               p.frete_cfop_retencao, "
    "               c.descricao descricao_categoria, "
    "               CASE WHEN cl.uf <> emp.uf THEN 1 ELSE 0 END fora_estado, "
    "               NVL((SELECT SUM(" KORVA_PESO_BRUTO_ITEM ") "
    "                      FROM korva_ven.item_pedido i, korva_ven.produto pr, korva_ven.embalagem em "
    "                     WHERE i.sequencial_pedido = p.sequencial_pedido "
    "                       AND pr.sequencial_produto(+) = i.sequencial_produto "
    "                       AND em.sequencial_embalagem(+) = pr.sequencial_embalagem), 0) peso_bruto "
    "          FROM korva_ven.pedido p, "
    "               korva_fin.cliente cl, "
    "               korva_ven.categoria_pedido c, "
    "               korva_fis.empresa emp "
    "         WHERE p.sequencial_romaneio = :sequencial_romaneio "
    "           AND cl.codigo_cliente(+) = p.codigo_cliente "
    "           AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido "
    "           AND emp.codigo_empresa(+) = p.codigo_empresa) y "
    " ORDER BY y.sequencial_pedido";

inline constexpr const char* kSqlUpdFretePedidoAutomatico = R"(
UPDATE korva_ven.pedido
   SET valor_frete = :valor_frete,
       rateio_frete = :rateio_frete
 WHERE sequencial_pedido = :old_sequencial_pedido)";

// The carrier's freight settings for the company and the price item of the load list's delivery
// sector (an item without sector serves every sector; the sector's own comes first).
inline constexpr const char* kSqlValoresTelaAutomatico = R"(
SELECT CASE WHEN t.utiliza_despesas_descarga = 1 THEN ROUND(NVL(t.valor_descarga_tonelada, 0) / 1000, 2) ELSE 0 END valor_descarga,
       CASE WHEN :quantidade_pedido > NVL(t.quantidade_entrega, 0) AND :pagar_entrega = 1
            THEN ROUND(NVL(t.valor_entrega, 0) / 1000, 2) ELSE 0 END valor_entrega,
       DECODE(i.tipo_valor, 'F', 'Valor Frete', 'C', 'Frete Combinado', 'M', 'Valor Frete (Km)', 'Valor Frete (Kg)') label_frete,
       NVL((SELECT MAX(f.valor)
              FROM korva_ven.preco_frete_destino_frota f,
                   korva_fro.equipamento e
             WHERE f.id_preco_frete_destino_item = i.id_preco_frete_destino_item
               AND e.codigo_equipamento = :codigo_veiculo
               AND f.codigo_tipo = e.codigo_tipo), 0) valor_frete,
       t.utiliza_despesas_pedagio,
       t.utiliza_despesas_seguro,
       t.utiliza_despesas_descarga,
       t.utiliza_despesas_adicionais,
       t.permite_alterar_pedagio,
       t.permite_alterar_seguro,
       t.permite_alterar_descarga,
       t.permite_alterar_desp_adicio,
       t.valor_pedagio,
       t.valor_seguro,
       t.valor_despesas_adicionais,
       t.valor_descarga_tonelada,
       t.desconsiderar_capacidade
  FROM korva_ven.transportadora_frete_venda t
  JOIN korva_ven.calculo_frete c
    ON c.id_calculo_frete = t.id_calculo_frete
  LEFT JOIN korva_ven.preco_frete_destino_item i
    ON i.id_calculo_frete = c.id_calculo_frete
   AND (i.id_setor_entrega = :id_setor_entrega OR i.id_setor_entrega IS NULL)
 WHERE t.codigo_empresa = :codigo_empresa
   AND t.sequencial_transportadora = :sequencial_transportadora
 ORDER BY NVL(i.id_setor_entrega, 0) DESC)";

// The kind of value of the price item that serves the load list.
inline constexpr const char* kSqlVerificaTipoTabelaFrete = R"(
SELECT i.tipo_valor
  FROM korva_ven.romaneio r,
       korva_ven.transportadora_frete_venda t,
       korva_ven.preco_frete_destino_item i
 WHERE r.sequencial_romaneio = :sequencial_romaneio
   AND t.codigo_empresa = r.codigo_empresa
   AND t.sequencial_transportadora = r.sequencial_transportadora
   AND i.id_calculo_frete = t.id_calculo_frete
   AND (i.id_setor_entrega = r.id_setor_entrega OR i.id_setor_entrega IS NULL)
 ORDER BY NVL(i.id_setor_entrega, 0) DESC)";

// The price-table line of the load list's carrier, fleet type and distance band, with the
// bonuses of the band and the weight-band value of 'K' tables.
inline constexpr const char* kSqlTabelaPreco =
    "SELECT z.*, NVL(z.valor, 0) + z.bonus_km + z.bonus_peso valor_total_frete "
    "  FROM (SELECT c.id_calculo_frete || ' - ' || c.descricao descricao_tabela, "
    "               tf.descricao descricao_frota, "
    "               i.tipo_valor, "
    "               DECODE(i.tipo_valor, 'F', 'Valor Fechado', 'P', 'Peso', 'C', 'Combinado', 'K', 'Faixa Kg', "
    "                      'M', 'Faixa Km') descricao_tipo_valor, "
    "               eq.capacidade_carga, "
    "               tf.capacidade_kg, "
    "               CASE WHEN i.tipo_valor = 'K' THEN "
    "                      (SELECT MAX(k.valor) FROM korva_ven.preco_frete_faixa_kg k "
    "                        WHERE k.id_preco_frete_destino_item = i.id_preco_frete_destino_item "
    "                          AND (SELECT NVL(SUM(ip.quantidade_peso), 0) "
    "                                 FROM korva_ven.pedido pp, korva_ven.item_pedido ip "
    "                                WHERE pp.sequencial_romaneio = r.sequencial_romaneio "
    "                                  AND ip.sequencial_pedido = pp.sequencial_pedido) "
    "                              BETWEEN k.faixa_kg_inicial AND k.faixa_kg_final) "
    "                    ELSE fk.valor END valor, "
    "               fk.fator, "
    "               fk.tipo, "
    "               CASE WHEN fk.faixa_km_inicial < :distancia_km "
    "                    THEN NVL(fk.valor_bonus_km, 0) * (:distancia_km - fk.faixa_km_inicial) ELSE 0 END bonus_km, "
    "               CASE WHEN fk.peso_maximo > 0 AND fk.peso_maximo < "
    "                         (SELECT NVL(SUM(" KORVA_PESO_BRUTO_ITEM "), 0) "
    "                            FROM korva_ven.pedido pp, korva_ven.item_pedido i, korva_ven.produto pr, "
    "                                 korva_ven.embalagem em "
    "                           WHERE pp.sequencial_romaneio = r.sequencial_romaneio "
    "                             AND i.sequencial_pedido = pp.sequencial_pedido "
    "                             AND pr.sequencial_produto(+) = i.sequencial_produto "
    "                             AND em.sequencial_embalagem(+) = pr.sequencial_embalagem) "
    "                    THEN NVL(fk.valor_bonus_km_peso, 0) * (:distancia_km - fk.faixa_km_inicial) ELSE 0 END bonus_peso, "
    "               '(Acima Peso Combinado ' || TO_CHAR(fk.peso_maximo, 'FM999G999G999G990') || ' Kg)' label_peso_acima "
    "          FROM korva_ven.romaneio r, "
    "               korva_ven.transportadora_frete_venda t, "
    "               korva_ven.calculo_frete c, "
    "               korva_ven.preco_frete_destino_item i, "
    "               korva_ven.preco_frete_faixa_km fk, "
    "               korva_fro.equipamento eq, "
    "               korva_fro.tipo_frota tf "
    "         WHERE r.sequencial_romaneio = :sequencial_romaneio "
    "           AND t.codigo_empresa = r.codigo_empresa "
    "           AND t.sequencial_transportadora = r.sequencial_transportadora "
    "           AND c.id_calculo_frete = CASE WHEN NVL(r.transbordo_carga, 0) = 0 "
    "                                          AND NVL(r.possui_romaneio_transbordo, 0) = 0 "
    "                                         THEN t.id_calculo_frete ELSE t.id_calculo_transbordo END "
    "           AND i.id_calculo_frete = c.id_calculo_frete "
    "           AND ((NVL(r.transbordo_carga, 0) = 0 AND NVL(r.possui_romaneio_transbordo, 0) = 1 "
    "                 AND i.id_setor_entrega = r.id_setor_entrega) "
    "                OR (NOT (NVL(r.transbordo_carga, 0) = 0 AND NVL(r.possui_romaneio_transbordo, 0) = 1) "
    "                    AND i.id_setor_entrega IN "
    "                        (SELECT NVL(rr.id_setor_entrega, cl.id_setor_entrega) "
    "                           FROM korva_ven.romaneio rr, korva_ven.pedido pp, korva_fin.cliente cl "
    "                          WHERE (rr.sequencial_romaneio = r.sequencial_romaneio "
    "                                 OR rr.sequencial_romaneio_mestre = r.sequencial_romaneio) "
    "                            AND pp.sequencial_romaneio = rr.sequencial_romaneio "
    "                            AND cl.codigo_cliente(+) = pp.codigo_cliente))) "
    "           AND eq.codigo_equipamento(+) = r.codigo_veiculo "
    "           AND tf.codigo_tipo(+) = eq.codigo_tipo "
    "           AND fk.id_preco_frete_destino_item = i.id_preco_frete_destino_item "
    "           AND fk.codigo_tipo = eq.codigo_tipo "
    "           AND :distancia_km BETWEEN fk.faixa_km_inicial AND fk.faixa_km_final) z";

// The load list's freight (per kilogram) as the server procedures left it.
inline constexpr const char* kSqlValorFrete = R"(
SELECT r.valor_frete
  FROM korva_ven.romaneio r
 WHERE r.sequencial_romaneio = :sequencial_romaneio)";

// The containers of the load list's orders: their largest freight value and how many there are.
inline constexpr const char* kSqlFreteContainer = R"(
SELECT NVL(MAX(NVL(c.valor_frete, 0)), 0) valor_frete,
       COUNT(DISTINCT c.id_container) containers
  FROM korva_ven.container c,
       korva_ven.pedido p
 WHERE p.sequencial_pedido = c.sequencial_pedido
   AND p.sequencial_romaneio = :sequencial_romaneio)";

inline constexpr const char* kSqlCalcularFreteAutomatico =
    "BEGIN korva_ven.pkg_romaneio.calcular_frete_automatico(:SEQUENCIAL_ROMANEIO); END;";
inline constexpr const char* kSqlCalcularFreteManual =
    "BEGIN korva_ven.pkg_romaneio.calcular_frete_manual(:SEQUENCIAL_ROMANEIO); END;";

// The retained ICMS of one order's freight.
inline constexpr const char* kSqlRetencaoICMSFrete = R"(
UPDATE korva_ven.pedido
   SET frete_base_icms_retencao = :base,
       frete_aliquota_icms_retencao = :aliquota,
       frete_valor_icms_retencao = :valor,
       frete_cfop_retencao = :cfop,
       frete_valor_servico_retencao = :base
 WHERE sequencial_pedido = :sequencial_pedido)";

// The items of the load list's approved orders shipped without reader, and for storage
// expedition every item of the orders or load lists shipped from a warehouse.
inline constexpr const char* kSqlItemPedido = R"(
SELECT x.*,
       SUM(x.valor_item_pedido_fechamento) OVER (PARTITION BY x.sequencial_pedido) valor_total_pedido_fechamento,
       SUM(x.valor_item_pedido_fechamento) OVER () valor_total,
       SUM(x.quantidade_peso) OVER () quantidade_quilos,
       SUM(x.quantidade_peso_bruto) OVER () quantidade_quilos_bruto
  FROM (SELECT p.sequencial_pedido,
               p.sequencial_categoria_pedido,
               p.data_emissao,
               p.codigo_cliente,
               p.numero_pedido,
               p.codigo_empresa,
               c.venda_exportacao_indireta,
               c.tolerancia,
               c.bloqueio_por_limite,
               ip.sequencial_item_pedido,
               ip.sequencial_produto,
               ip.expedido,
               NVL(ip.quantidade_expedido, 0) quantidade_expedido,
               ip.quantidade_peso,
               ip.quantidade_peso_bruto,
               ip.quantidade_faturar,
               ip.tipo_unidade_medida,
               ip.valor_unitario,
               ip.numero_lote_produto,
               NVL(ip.cancelado, 0) cancelado,
               ip.rotulo,
               ip.quantidade_original,
               ip.modo_embarque,
               ip.quantidade,
               pr.codigo_produto,
               pr.descricao,
               pr.inf_peso_bruto_fecha_romaneio,
               pr.peso_liquido,
               NVL(pr.codigo_unidade_peso, pr.codigo_unidade_medida) codigo_unidade_medida,
               cl.cgc_matriz,
               NVL(cl.ignorar_limite_credito_matriz, 0) ignorar_limite_credito_matriz,
               p.numero_pedido || ' - ' || cl.razao_social descricao_pedido,
               ROUND(CASE
                       WHEN ip.tipo_unidade_medida = 'U' AND NVL(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'
                         THEN DECODE(NVL(ip.quantidade_peso, 0), 0, ip.quantidade * pr.peso_liquido, ip.quantidade_peso)
                       WHEN ip.tipo_unidade_medida = 'U'
                         THEN DECODE(NVL(ip.quantidade_expedido, 0), 0, ip.quantidade, ip.quantidade_expedido)
                       ELSE DECODE(NVL(ip.quantidade_peso, 0), 0, ip.quantidade, ip.quantidade_peso)
                     END * ip.valor_unitario, 2) valor_item_pedido_fechamento
          FROM korva_ven.item_pedido ip,
               korva_ven.pedido p,
               korva_ven.romaneio r,
               korva_ven.produto pr,
               korva_ven.categoria_pedido c,
               korva_fin.cliente cl
         WHERE p.sequencial_pedido = ip.sequencial_pedido
           AND r.sequencial_romaneio = p.sequencial_romaneio
           AND p.sequencial_romaneio = :sequencial_romaneio
           AND p.situacao = 'A'
           AND pr.sequencial_produto(+) = ip.sequencial_produto
           AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido
           AND cl.codigo_cliente(+) = p.codigo_cliente
           AND (ip.modo_embarque = 'B'
                OR p.local_expedicao = 'A'
                OR r.local_expedicao IN ('M', 'A'))) x
 ORDER BY x.sequencial_pedido, x.codigo_produto)";

// An item's shipped values.
inline constexpr const char* kSqlUpdItemPedido = R"(
UPDATE korva_ven.item_pedido
   SET quantidade_expedido = :quantidade_expedido,
       quantidade_peso = :quantidade_peso,
       quantidade_faturar = :quantidade_expedido,
       quantidade_peso_bruto = :quantidade_peso_bruto,
       expedido = NVL(:expedido, 1),
       numero_lote_produto = :numero_lote_produto,
       cancelado = :cancelado,
       rotulo = :rotulo,
       quantidade = :quantidade
 WHERE sequencial_item_pedido = :old_sequencial_item_pedido)";

// Items of the load list's orders shipped without reader.
inline constexpr const char* kSqlPossuiItemSemLeitor = R"(
SELECT COUNT(*) itens
  FROM korva_ven.pedido p,
       korva_ven.item_pedido i
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND i.sequencial_pedido = p.sequencial_pedido
   AND i.modo_embarque = 'B')";

// The transport-operation types of the transport-management integration.
inline constexpr const char* kSqlTipoOperacaoTransportadora = R"(
SELECT t.id_tipo_operacao_transp,
       t.codigo_integracao_multicte || ' - ' || t.descricao descricao
  FROM korva_ven.tipo_operacao_transp t
 ORDER BY t.codigo_integracao_multicte)";

// The freight modalities offered: all of them from the NF-e layout 4 on.
inline constexpr const char* kSqlModalidadePadrao = R"(
SELECT m.codigo codigo_modalidade_frete,
       SUBSTR(m.codigo || ' - ' || m.descricao, 1, 120) descricao
  FROM korva_fis.modalidade_frete_nfe m
 WHERE TO_NUMBER(SUBSTR(:versao_xml_nfe, 1, 1)) > 3
    OR m.codigo IN (0, 1, 2, 3, 4, 9)
 ORDER BY m.codigo)";

// Orders of the load list already invoiced.
inline constexpr const char* kSqlPedidosFaturados = R"(
SELECT COUNT(*) faturados
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND p.data_faturamento IS NOT NULL)";

// The CT-e orders a load list may use: with balance, open, of its company and issued by its
// carrier's entity. The company and the carrier go in as numbers.
inline constexpr const char* kSqlPesquisaPedidoCTe = R"(
SELECT cp.id_cte_pedido "Pedido",
       cp.data_emissao "Data Emissao",
       e.nome "Emitente",
       korva_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) "Saldo Pedido"
  FROM korva_fis.cte_pedido cp,
       korva_ven.entidade e
 WHERE e.id_entidade(+) = cp.id_remetente
   AND korva_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) > 0
   AND cp.situacao IN ('P', 'A')
   AND cp.codigo_empresa = %EMPRESA%
   AND cp.id_emitente = (SELECT t.id_entidade FROM korva_ven.transportadora t
                          WHERE t.sequencial_transportadora = %TRANSPORTADORA%)
 ORDER BY cp.id_cte_pedido)";

// One CT-e order with its issuing carrier, state and balance.
inline constexpr const char* kSqlPedidoCTe = R"(
SELECT cp.id_cte_pedido,
       t.sequencial_transportadora,
       cp.situacao,
       korva_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) saldo
  FROM korva_fis.cte_pedido cp,
       korva_ven.transportadora t
 WHERE cp.id_cte_pedido = :id_cte_pedido
   AND t.id_entidade = cp.id_emitente)";

// The toll vouchers of the load list.
inline constexpr const char* kSqlCteValePedagio = R"(
SELECT v.id_romaneio_vale_pedagio,
       v.sequencial_romaneio,
       v.fornecedor_cnpj,
       v.num_comprovante,
       v.responsavel_cnpj,
       v.valor,
       v.tipo,
       v.combinacao_veicular
  FROM korva_fis.romaneio_vale_pedagio v
 WHERE v.sequencial_romaneio = :sequencial_romaneio
 ORDER BY v.id_romaneio_vale_pedagio)";

inline constexpr const char* kSqlInsValePedagio = R"(
INSERT INTO korva_fis.romaneio_vale_pedagio
  (id_romaneio_vale_pedagio, sequencial_romaneio, fornecedor_cnpj, num_comprovante, responsavel_cnpj, valor, tipo,
   combinacao_veicular)
VALUES
  (:id_romaneio_vale_pedagio, :sequencial_romaneio, :fornecedor_cnpj, :num_comprovante, :responsavel_cnpj, :valor,
   :tipo, :combinacao_veicular))";

inline constexpr const char* kSqlUpdValePedagio = R"(
UPDATE korva_fis.romaneio_vale_pedagio
   SET id_romaneio_vale_pedagio = :id_romaneio_vale_pedagio,
       sequencial_romaneio = :sequencial_romaneio,
       fornecedor_cnpj = :fornecedor_cnpj,
       num_comprovante = :num_comprovante,
       responsavel_cnpj = :responsavel_cnpj,
       valor = :valor,
       tipo = :tipo,
       combinacao_veicular = :combinacao_veicular
 WHERE id_romaneio_vale_pedagio = :old_id_romaneio_vale_pedagio)";

inline constexpr const char* kSqlDelValePedagio = R"(
DELETE FROM korva_fis.romaneio_vale_pedagio
 WHERE id_romaneio_vale_pedagio = :old_id_romaneio_vale_pedagio)";

inline constexpr const char* kSqlTipoValePedagio = R"(
SELECT v.codigo, v.codigo || ' - ' || v.descricao descricao
  FROM korva_fis.v_tipo_vale_pedagio v
 ORDER BY v.codigo)";

inline constexpr const char* kSqlCombinacaoVeicular = R"(
SELECT v.codigo, v.codigo || ' - ' || v.descricao descricao
  FROM korva_fis.v_combinacao_veicular v
 ORDER BY v.codigo)";

// The freight payments of the load list.
inline constexpr const char* kSqlPagamentoFrete = R"(
SELECT pf.id_romaneio_pagamento_frete,
       pf.sequencial_romaneio,
       pf.id_responsavel_pagamento,
       pf.tipo_pagamento,
       pf.valor_total_frete,
       pf.cnpj_epef,
       pf.codigo_banco,
       pf.agencia,
       pf.digito_agencia,
       pf.chave_pix,
       pf.valor_contrato,
       pf.valor_adiantamento,
       pf.transporte_alto_desempenho,
       pf.permite_antecipar_adiantamento,
       pf.antecipacao_parcela,
       e.fantasia,
       b.nome nome_banco,
       DECODE(pf.tipo_pagamento, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') desc_pagamento
  FROM korva_fis.romaneio_pagamento_frete pf,
       korva_ven.entidade e,
       korva_fin.banco b
 WHERE pf.sequencial_romaneio = :sequencial_romaneio
   AND e.id_entidade(+) = pf.id_responsavel_pagamento
   AND b.codigo_banco(+) = pf.codigo_banco
 ORDER BY pf.id_romaneio_pagamento_frete)";

inline constexpr const char* kSqlInsPagamentoFrete = R"(
INSERT INTO korva_fis.romaneio_pagamento_frete
  (id_romaneio_pagamento_frete, sequencial_romaneio, id_responsavel_pagamento, tipo_pagamento, valor_total_frete,
   cnpj_epef, codigo_banco, agencia, digito_agencia, chave_pix, valor_contrato, valor_adiantamento,
   transporte_alto_desempenho, permite_antecipar_adiantamento, antecipacao_parcela)
VALUES
  (:id_romaneio_pagamento_frete, :sequencial_romaneio, :id_responsavel_pagamento, :tipo_pagamento,
   :valor_total_frete, :cnpj_epef, :codigo_banco, :agencia, :digito_agencia, :chave_pix, NVL(:valor_contrato, 0),
   NVL(:valor_adiantamento, 0), NVL(:transporte_alto_desempenho, 0), NVL(:permite_antecipar_adiantamento, 0),
   NVL(:antecipacao_parcela, 0)))";

inline constexpr const char* kSqlUpdPagamentoFrete = R"(
UPDATE korva_fis.romaneio_pagamento_frete
   SET id_responsavel_pagamento = :id_responsavel_pagamento,
       tipo_pagamento = :tipo_pagamento,
       valor_total_frete = :valor_total_frete,
       cnpj_epef = :cnpj_epef,
       codigo_banco = :codigo_banco,
       agencia = :agencia,
       digito_agencia = :digito_agencia,
       chave_pix = :chave_pix,
       valor_contrato = NVL(:valor_contrato, 0),
       valor_adiantamento = NVL(:valor_adiantamento, 0),
       transporte_alto_desempenho = NVL(:transporte_alto_desempenho, 0),
       permite_antecipar_adiantamento = NVL(:permite_antecipar_adiantamento, 0),
       antecipacao_parcela = NVL(:antecipacao_parcela, 0)
 WHERE id_romaneio_pagamento_frete = :old_id_romaneio_pagamento_frete)";

inline constexpr const char* kSqlDelPagamentoFrete = R"(
DELETE FROM korva_fis.romaneio_pagamento_frete
 WHERE id_romaneio_pagamento_frete = :old_id_romaneio_pagamento_frete)";

// A payment's components and instalments, deleted before the payment itself.
inline constexpr const char* kSqlExcluiComponentesPagamento = R"(
DELETE FROM korva_fis.rom_componentes_pag_frete
 WHERE id_romaneio_pagamento_frete = :id_romaneio_pagamento_frete)";
inline constexpr const char* kSqlExcluiParcelasPagamento = R"(
DELETE FROM korva_fis.romaneio_pagamento_prazo
 WHERE id_romaneio_pagamento_frete = :id_romaneio_pagamento_frete)";

inline constexpr const char* kSqlTipoPagamentoFrete = R"(
SELECT v.codigo, v.descricao
  FROM korva_fis.v_tipo_pagamento_frete v
 ORDER BY v.codigo)";

// The components of a freight payment.
inline constexpr const char* kSqlComponentesPagFrete = R"(
SELECT c.id_rom_componentes_pag_frete,
       c.id_romaneio_pagamento_frete,
       c.tipo_componente,
       c.valor_componente,
       c.descricao,
       t.codigo || ' - ' || t.descricao desc_tipo_componente
  FROM korva_fis.rom_componentes_pag_frete c,
       korva_fis.v_tipo_componente_frete t
 WHERE c.id_romaneio_pagamento_frete = :id_pagamento_frete
   AND t.codigo(+) = c.tipo_componente
 ORDER BY c.id_rom_componentes_pag_frete)";

inline constexpr const char* kSqlInsComponentePagFrete = R"(
INSERT INTO korva_fis.rom_componentes_pag_frete
  (id_rom_componentes_pag_frete, id_romaneio_pagamento_frete, tipo_componente, valor_componente, descricao)
VALUES
  (:id_rom_componentes_pag_frete, :id_romaneio_pagamento_frete, :tipo_componente, :valor_componente, :descricao))";

inline constexpr const char* kSqlUpdComponentePagFrete = R"(
UPDATE korva_fis.rom_componentes_pag_frete
   SET tipo_componente = :tipo_componente,
       valor_componente = :valor_componente,
       descricao = :descricao
 WHERE id_rom_componentes_pag_frete = :old_id_rom_componentes_pag_frete)";

inline constexpr const char* kSqlDelComponentePagFrete = R"(
DELETE FROM korva_fis.rom_componentes_pag_frete
 WHERE id_rom_componentes_pag_frete = :old_id_rom_componentes_pag_frete)";

inline constexpr const char* kSqlTipoComponenteFrete = R"(
SELECT v.codigo, v.codigo || ' - ' || v.descricao descricao
  FROM korva_fis.v_tipo_componente_frete v
 ORDER BY v.codigo)";

// The instalments of a term freight payment.
inline constexpr const char* kSqlInformacoesPagPrazo = R"(
SELECT p.id_romaneio_pagamento_prazo,
       p.id_romaneio_pagamento_frete,
       p.data_vencimento,
       p.valor_parcela
  FROM korva_fis.romaneio_pagamento_prazo p
 WHERE p.id_romaneio_pagamento_frete = :id_romaneio_pagamento_frete
 ORDER BY p.data_vencimento, p.id_romaneio_pagamento_prazo)";

inline constexpr const char* kSqlInsInformacaoPagPrazo = R"(
INSERT INTO korva_fis.romaneio_pagamento_prazo
  (id_romaneio_pagamento_prazo, id_romaneio_pagamento_frete, data_vencimento, valor_parcela)
VALUES
  (:id_romaneio_pagamento_prazo, :id_romaneio_pagamento_frete, TRUNC(:data_vencimento), :valor_parcela))";

inline constexpr const char* kSqlUpdInformacaoPagPrazo = R"(
UPDATE korva_fis.romaneio_pagamento_prazo
   SET data_vencimento = TRUNC(:data_vencimento),
       valor_parcela = :valor_parcela
 WHERE id_romaneio_pagamento_prazo = :old_id_romaneio_pagamento_prazo)";

inline constexpr const char* kSqlDelInformacaoPagPrazo = R"(
DELETE FROM korva_fis.romaneio_pagamento_prazo
 WHERE id_romaneio_pagamento_prazo = :old_id_romaneio_pagamento_prazo)";

// The stored totals a payment is checked against when its dialog closes.
inline constexpr const char* kSqlSomaComponentes = R"(
SELECT NVL(SUM(NVL(c.valor_componente, 0)), 0) total, COUNT(*) quantidade
  FROM korva_fis.rom_componentes_pag_frete c
 WHERE c.id_romaneio_pagamento_frete = :id)";
inline constexpr const char* kSqlSomaParcelas = R"(
SELECT NVL(SUM(NVL(p.valor_parcela, 0)), 0) total, COUNT(*) quantidade
  FROM korva_fis.romaneio_pagamento_prazo p
 WHERE p.id_romaneio_pagamento_frete = :id)";
// Another instalment of the payment falling after the given day.
inline constexpr const char* kSqlVencimentoPosterior = R"(
SELECT COUNT(*) posteriores
  FROM korva_fis.romaneio_pagamento_prazo p
 WHERE p.id_romaneio_pagamento_frete = :id
   AND p.id_romaneio_pagamento_prazo <> :id_prazo
   AND p.data_vencimento > TRUNC(:vencimento))";

// The search lists of the payment dialog.
inline constexpr const char* kSqlPesquisaBanco = R"(
SELECT b.codigo_banco "Código",
       b.nome "Nome"
  FROM korva_fin.banco b
 ORDER BY b.codigo_banco)";
inline constexpr const char* kSqlPesquisaEntidade = R"(
SELECT e.id_entidade "Código",
       e.nome "Nome",
       e.fantasia "Nome Fantasia"
  FROM korva_ven.entidade e
 ORDER BY e.id_entidade)";

}  // namespace korva::invoicing

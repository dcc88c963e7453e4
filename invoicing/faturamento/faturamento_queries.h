/*
 * Holds the SQL and PL/SQL texts of the invoicing screen as constants, which callers set on a
 * query, fill by parameter name and read by column alias; renaming either shows up only at run
 * time. Most load-list statements cover a load list with its children, found through
 * sequencial_romaneio_mestre. The weighing statements form a chain: kSqlPesagem yields the
 * weighing, kSqlPesoRomaneios and kSqlPesoTipoFrota take its id, kSqlGravaDiferencaPeso stores the
 * difference, kSqlLiberacaoPeso reads it back and kSqlGravaLiberacaoPeso records the release.
 * TIPO_ROMANEIO is computed in kSqlRomaneio, so screen code that tests its letters depends on that
 * CASE.
 */
#pragma once
// The statements of the invoicing screen and its run.
namespace korva::invoicing {

// The companies the user may work for, shown as "(NN) name", plus "<Todas>" (code 0).
inline constexpr const char* kSqlEmpresa = R"(/*PRG# 4405*/
SELECT e.codigo_empresa,
       '(' || LPAD(TO_CHAR(e.codigo_empresa), 2, '0') || ') ' || e.razao_social razao_social,
       p.codigo_pais
  FROM korva_fis.empresa e,
       korva_fis.pais p
 WHERE p.sequencial_pais(+) = e.sequencial_pais
   AND korva.PERMISSAO_EMPRESA(e.codigo_empresa) = 1
UNION ALL
SELECT 0, '<Todas>', 55 FROM dual
 ORDER BY 2)";

// The company's invoicing parameters.
inline constexpr const char* kSqlParametros = R"(/*PRG# 4405*/
SELECT p.distribuicao_marchant,
       p.fechamento_frete_faturamento,
       p.peso_maximo_balancao,
       p.peso_minimo_balancao,
       p.desabilitar_pesagem_balancao,
       p.pesquisa_automatica_romaneio,
       p.incluir_linha_digitavel_danfe,
       p.ativar_controle_dt_faturamento,
       NVL(p.expedicao_manual_simplificada, 0) expedicao_manual_simplificada,
       p.tipo_nome_cliente,
       DECODE(p.tipo_nome_cliente, 'R', 'Razão Social', 'Nome Fantasia') desc_nome_cliente,
       NVL(p.versao_xml_nfe, '3.10') versao_xml_nfe,
       NVL(p.hora_saida_faturamento, 0) hora_saida_faturamento,
       NVL(p.ativar_integracao_multi_cte, 0) ativar_integracao_multi_cte,
       NVL(p.utiliza_monitoramento_viagem, 0) utiliza_monitoramento_viagem,
       p.layout_integracao,
       p.calcula_frete_automatico,
       p.solicita_placa_expedicao,
       p.validar_tipo_frete_romaneio,
       p.consiste_exped_peso_liquido,
       p.tipo_carga,
       p.seq_produto_predominante,
       p.preencher_cep_automaticamente
  FROM korva_ven.parametros p
 WHERE p.codigo_empresa = :codigo_empresa)";

// The load lists of the period and company (0 = every company the user may work for) with their totals over their
// own and their children's orders, and the derived state TIPO_ROMANEIO, kept by the state boxes.
// Only orders with an item still to invoice count, and only orders whose own load list's date
// lies in the period; a child load list gets no totals and is never listed. An order's notes are
// counted in two parts, those naming it as a third-party sale's remittance order and its own notes
// that name none, each an equality an index answers: a plan the server keeps for the statement
// then stays an index lookup per order as the day's notes grow, where one condition joining both
// with OR is a scan of every note once the plan was made over few of them.
inline constexpr const char* kSqlRomaneio = R"(/*PRG# 4405*/
SELECT *
  FROM (SELECT b.*,
               CASE
                 WHEN (b.pedidos_faturados < b.pedidos AND b.placa_veiculo IS NOT NULL AND b.uf_placa IS NOT NULL
                       AND b.numero_lacre IS NOT NULL)
                   OR (b.usuario_liberacao_faturamento IS NOT NULL AND b.data_faturamento IS NULL) THEN 'A'
                 WHEN b.pedidos_faturados < b.pedidos AND b.codigo_modalidade_frete = 9
                      AND b.numero_lacre IS NOT NULL THEN 'A'
                 WHEN b.pedidos_faturados < b.pedidos THEN 'P'
                 WHEN b.notas_impressas < b.notas_fiscais THEN 'F'
                 WHEN b.notas_impressas > 0 AND b.notas_impressas >= b.notas_fiscais THEN 'I'
                 WHEN b.pedidos_faturados >= b.pedidos THEN 'F'
                 ELSE 'P'
               END tipo_romaneio,
               DECODE(b.multi_cte, 'I', 'Integrado', 'Pendente') situacao_multi_cte
          FROM (SELECT r.sequencial_romaneio,
                       r.sequencial_romaneio_mestre,
                       r.codigo_empresa,
                       r.data,
                       r.data_saida,
                       r.situacao,
                       r.transbordo_carga,
                       r.possui_romaneio_transbordo,
                       r.placa_veiculo,
                       r.uf_placa,
                       r.numero_lacre,
                       r.codigo_veiculo,
                       r.codigo_motorista,
                       r.sequencial_transportadora,
                       r.codigo_modalidade_frete,
                       r.frete,
                       r.valor_frete,
                       r.data_fechamento_frete,
                       r.usuario_liberacao_faturamento,
                       r.data_liberacao_faturamento,
                       r.horario_saida,
                       r.horario_saida_remessa,
                       r.exportacao,
                       r.id_pesagem,
                       r.diferenca_peso,
                       r.usuario_liberacao_peso,
                       r.data_liberacao_peso,
                       r.justificativa_liberacao_peso,
                       r.quantidade_gancho,
                       r.quantidade_pallet,
                       r.distribuir,
                       r.local_expedicao,
                       r.observacoes,
                       r.numero_certificado,
                       r.quantidade_gancheira,
                       r.codigo_entregador,
                       r.codigo_entregador2,
                       r.valor_frete_tabela,
                       r.horario_lacre,
                       r.numero_container,
                       r.numero_lacre_agencia,
                       r.placa_carreta,
                       r.placa_carreta2,
                       r.carregamento,
                       r.id_setor_entrega,
                       r.pagar_descarga,
                       r.pagar_entrega,
                       r.despesa_adicional_frete,
                       r.justificativa_alteracao_frete,
                       r.usuario_fechamento_frete,
                       r.id_cte_pedido,
                       r.selo_fiscal_numero,
                       r.selo_fiscal_digito,
                       r.selo_fiscal_serie,
                       r.sequencial_nota_entrada,
                       r.lacre_navio,
                       r.lacre_inspecao,
                       r.valor_descarga,
                       r.valor_pedagio,
                       r.valor_seguro,
                       r.sq_produto_predominante,
                       (SELECT pp.codigo_produto FROM korva_ven.produto pp
                         WHERE pp.sequencial_produto = r.sq_produto_predominante) codigo_produto,
                       (SELECT pp.descricao FROM korva_ven.produto pp
                         WHERE pp.sequencial_produto = r.sq_produto_predominante) desc_produto,
                       em.cep produto_predominante_cep,
                       (SELECT ae.id_armazem_exportacao || ' - ' || ae.nome FROM korva_ven.armazem_exportacao ae
                         WHERE ae.id_armazem_exportacao = r.id_armazem_exportacao) desc_armazem,
                       (SELECT ne.nota_entrada FROM korva_mat.nota_entrada ne
                         WHERE ne.sequencial_nota_entrada = r.sequencial_nota_entrada) nota_entrada,
                       (SELECT ne.data_emissao FROM korva_mat.nota_entrada ne
                         WHERE ne.sequencial_nota_entrada = r.sequencial_nota_entrada) data_emissao,
                       r.tipo_carga,
                       r.cep_inicial,
                       r.cep_final,
                       r.id_tipo_operacao_transp,
                       r.polyline_roteirizador,
                       r.id_armazem_exportacao,
                       r.status_monitoramento,
                       r.id_integracao_ravex,
                       r.id_viagem_monitoramento,
                       r.liberado,
                       r.sequencial_regiao_venda,
                       se.codigo_setor_entrega,
                       se.descricao descricao_setor_entrega,
                       (SELECT rv.descricao FROM korva_fin.regiao_venda rv
                         WHERE rv.sequencial_regiao_venda = r.sequencial_regiao_venda) descricao_regiao_venda,
                       SUBSTR(korva_fro.descricao_equipamento(r.codigo_veiculo), 1, 100) veiculo_descricao,
                       (SELECT DECODE(COUNT(*), 0, 'P', DECODE(SUM(DECODE(NVL(im.integrado, 0), 1, 0, 1)), 0, 'I', 'P'))
                          FROM korva_ven.item_multicte im
                         WHERE im.sequencial_romaneio = r.sequencial_romaneio) multi_cte,
                       CASE
                         WHEN NVL(pa.ativar_integracao_multi_cte, 0) = 1 THEN
                           (SELECT COUNT(*) FROM korva_ven.item_multicte im
                             WHERE im.sequencial_romaneio = r.sequencial_romaneio
                               AND im.cte_chave_acesso IS NOT NULL)
                         WHEN NVL(tr.gerar_conhecimento_transporte, 0) = 0 THEN 0
                         ELSE (SELECT COUNT(*) FROM korva_fis.cte ct, korva_fis.cte_viagem_pedido vp, korva_ven.pedido pc
                                WHERE vp.id_cte_viagem_pedido = ct.id_cte_viagem_pedido
                                  AND pc.sequencial_pedido = vp.sequencial_pedido
                                  AND pc.sequencial_romaneio = r.sequencial_romaneio
                                  AND EXISTS (SELECT 1 FROM korva_mat.nota_saida nc
                                               WHERE nc.sequencial_pedido = pc.sequencial_pedido))
                       END qtd_cte,
                       CASE
                         WHEN NVL(pa.ativar_integracao_multi_cte, 0) = 1 THEN
                           (SELECT COUNT(*) FROM korva_ven.item_multicte im
                             WHERE im.sequencial_romaneio = r.sequencial_romaneio
                               AND im.cte_chave_acesso IS NOT NULL
                               AND im.cte_situacao = 'A')
                         WHEN NVL(tr.gerar_conhecimento_transporte, 0) = 0 THEN 0
                         ELSE (SELECT COUNT(*) FROM korva_fis.cte ct, korva_fis.cte_viagem_pedido vp, korva_ven.pedido pc
                                WHERE vp.id_cte_viagem_pedido = ct.id_cte_viagem_pedido
                                  AND pc.sequencial_pedido = vp.sequencial_pedido
                                  AND pc.sequencial_romaneio = r.sequencial_romaneio
                                  AND ct.situacao = 'A'
                                  AND EXISTS (SELECT 1 FROM korva_mat.nota_saida nc
                                               WHERE nc.sequencial_pedido = pc.sequencial_pedido))
                       END qtd_cte_autorizados,
                       CASE pa.layout_integracao
                         WHEN 'P' THEN DECODE(r.status_monitoramento, '1', 'Carregamento Confirmado',
                                              '2', 'Viagem em Liberacao', '3', 'Viagem Liberada', 'Pendente')
                         WHEN 'T' THEN DECODE(r.status_monitoramento, '1', 'Agendada', '2', 'Efetivada',
                                              '3', 'Cancelada', 'Pendente')
                         WHEN 'X' THEN
                           CASE
                             WHEN NVL(r.id_integracao_ravex, '0') = '0' THEN 'Pendente'
                             WHEN NVL(r.id_viagem_monitoramento, '0') <> '0'
                                  AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido pm
                                                   WHERE pm.sequencial_romaneio = r.sequencial_romaneio
                                                     AND (pm.id_integracao_ravex IS NULL
                                                          OR pm.id_entrega_monitoramento IS NULL))
                                  AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido pm, korva_mat.nota_saida nm,
                                                                korva_nfe.nota_fiscal fm
                                                   WHERE pm.sequencial_romaneio = r.sequencial_romaneio
                                                     AND nm.sequencial_pedido = pm.sequencial_pedido
                                                     AND fm.id_nota_fiscal = nm.id_nota_fiscal
                                                     AND (fm.id_integracao_monitoramento IS NULL
                                                          OR EXISTS (SELECT 1 FROM korva_nfe.item_nota itm
                                                                      WHERE itm.id_nota_fiscal = fm.id_nota_fiscal
                                                                        AND itm.id_integracao_monitoramento IS NULL)))
                               THEN 'Enviada'
                             ELSE 'Pendente'
                           END
                         ELSE ''
                       END monitoramento,
                       NVL(eq.capacidade_carga, 0) capacidade_carga,
                       t.despesa_adicional_pedido,
                       NVL(r.valor_frete, 0) * NVL(eq.capacidade_carga, 0) + NVL(t.despesa_adicional_pedido, 0) total_frete_romaneio,
                       (SELECT MAX(f.nome) FROM korva_rh.funcionario f
                         WHERE f.codigo_funcionario = r.codigo_motorista) motorista_nome,
                       (SELECT MAX(f.nome) FROM korva_rh.funcionario f
                         WHERE f.codigo_funcionario = r.codigo_entregador) entregador_nome,
                       (SELECT MAX(f.nome) FROM korva_rh.funcionario f
                         WHERE f.codigo_funcionario = r.codigo_entregador2) entregador_nome2,
                       t.pedidos,
                       t.pedidos_faturados,
                       t.notas_fiscais,
                       t.notas_impressas,
                       t.quantidade_boletos,
                       t.quantidade_duplicatas,
                       t.obriga_conferencia_pesagem,
                       t.marchant,
                       0 selecao_edoc,
                       NVL(r.possui_romaneio_transbordo, 0) possui_transbordo,
                       TRUNC(r.data) data_romaneio,
                       (SELECT MAX(n.data_saida)
                          FROM korva_mat.nota_saida n,
                               korva_ven.pedido pn,
                               korva_ven.romaneio rn
                         WHERE n.sequencial_pedido = pn.sequencial_pedido
                           AND pn.sequencial_romaneio = rn.sequencial_romaneio
                           AND (rn.sequencial_romaneio = r.sequencial_romaneio
                                OR rn.sequencial_romaneio_mestre = r.sequencial_romaneio)) data_faturamento,
                       em.ramo_atividade,
                       tr.razao_social,
                       DECODE(r.sequencial_transportadora, NULL, '',
                              DECODE(NVL(tr.gera_mdfe_automatico, 0), 1, 'Sim', 'Não')) gera_mdfe_automatico,
                       (SELECT MAX(m.id_mdfe) FROM korva_fis.v_mdfe m
                         WHERE m.sequencial_romaneio = r.sequencial_romaneio) id_mdfe,
                       (SELECT DECODE(COUNT(*), 0, 0, 1) FROM korva_ven.romaneio f
                         WHERE f.sequencial_romaneio_mestre = r.sequencial_romaneio) rm,
                       DECODE(em.ramo_atividade, 'AGRI',
                              (SELECT MAX(ec.razao_social)
                                 FROM korva_ven.pedido pa,
                                      korva_ven.entidade ec
                                WHERE pa.sequencial_romaneio = r.sequencial_romaneio
                                  AND ec.id_entidade = pa.codigo_cliente),
                              SUBSTR(r.observacoes, 1, 1024)) observacoes_romaneio,
                       DECODE(r.id_pesagem, NULL, NULL,
                              (SELECT TRIM(pg.placa) || ' - ' || TO_CHAR(pg.data_criacao, 'DD/MM/YYYY HH24:MI')
                                 FROM korva_pec.pesagem pg
                                WHERE pg.id_pesagem = r.id_pesagem)) descricao_pesagem,
                       (SELECT c.forma_faturamento FROM korva.config_korva c) forma_faturamento
                  FROM korva_ven.romaneio r,
                       korva_fis.empresa em,
                       korva_ven.transportadora tr,
                       korva_ven.setor_entrega se,
                       korva_fro.equipamento eq,
                       korva_ven.parametros pa,
                       (SELECT NVL(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) sequencial_romaneio,
                               SUM(DECODE(p.situacao, 'C', 0, 1)) pedidos,
                               SUM(CASE
                                     WHEN NVL(p.reentrega, 0) <> 0 THEN
                                       (SELECT COUNT(*) FROM korva_ven.controle_pedido_entregas ce
                                         WHERE ce.sequencial_pedido = p.sequencial_pedido
                                           AND ce.sequencial_romaneio_reentrega = ro.sequencial_romaneio
                                           AND ce.situacao = 'F')
                                     WHEN p.situacao = 'F' THEN 1
                                     ELSE 0
                                   END) pedidos_faturados,
                               SUM(CASE
                                     WHEN NVL(p.reentrega, 0) <> 0 THEN
                                       (SELECT COUNT(*) FROM korva_ven.controle_pedido_entregas ce
                                         WHERE ce.sequencial_pedido = p.sequencial_pedido
                                           AND ce.sequencial_romaneio_reentrega = ro.sequencial_romaneio
                                           AND ce.situacao = 'F')
                                     ELSE
                                       (SELECT COUNT(*) FROM korva_mat.nota_saida n
                                         WHERE n.sq_pedido_remessa_conta_ordem = p.sequencial_pedido
                                           AND NVL(n.origem, 'X') <> 'M')
                                       + (SELECT COUNT(*) FROM korva_mat.nota_saida n
                                           WHERE n.sq_pedido_remessa_conta_ordem IS NULL
                                             AND n.sequencial_pedido = p.sequencial_pedido
                                             AND NVL(n.origem, 'X') <> 'M')
                                   END) notas_fiscais,
                               SUM((SELECT COUNT(*) FROM korva_mat.nota_saida n
                                     WHERE n.sq_pedido_remessa_conta_ordem = p.sequencial_pedido
                                       AND NVL(n.origem, 'X') <> 'M'
                                       AND (n.situacao IN ('C', 'R', 'I')
                                            OR (n.situacao = 'G' AND NVL(c.gera_doc_sem_validade_fiscal, 0) <> 0)))
                                   + (SELECT COUNT(*) FROM korva_mat.nota_saida n
                                       WHERE n.sq_pedido_remessa_conta_ordem IS NULL
                                         AND n.sequencial_pedido = p.sequencial_pedido
                                         AND NVL(n.origem, 'X') <> 'M'
                                         AND (n.situacao IN ('C', 'R', 'I')
                                              OR (n.situacao = 'G' AND NVL(c.gera_doc_sem_validade_fiscal, 0) <> 0)))) notas_impressas,
                               SUM(DECODE(es.tipo, 'CO', 1, 0)) quantidade_boletos,
                               SUM(DECODE(es.tipo, 'CA', 1, 0)) quantidade_duplicatas,
                               MAX(NVL(c.obriga_conferencia_pesagem, 0)) obriga_conferencia_pesagem,
                               SUM(NVL(p.despesa_adicional, 0)) despesa_adicional_pedido,
                               SUM(CASE
                                     WHEN EXISTS (SELECT 1 FROM korva_ven.representante rp,
                                                                korva_ven.tipo_comissao tc
                                                   WHERE rp.codigo_representante = p.codigo_representante
                                                     AND rp.id_entidade = p.codigo_cliente
                                                     AND tc.id_tipo_comissao = p.id_tipo_comissao
                                                     AND tc.composicao = 'R') THEN 1
                                     ELSE 0
                                   END) marchant
                          FROM korva_ven.romaneio ro,
                               korva_ven.pedido p,
                               korva_ven.categoria_pedido c,
                               korva_fin.especie_cobranca es
                         WHERE p.sequencial_romaneio = ro.sequencial_romaneio
                           AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido
                           AND es.id_especie_cobranca(+) = p.id_especie_cobranca
                           AND ro.data BETWEEN :data_inicial AND :data_final
                           AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                                        WHERE i.sequencial_pedido = p.sequencial_pedido
                                          AND i.quantidade_faturar > 0)
                         GROUP BY NVL(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio)) t
                 WHERE t.sequencial_romaneio = r.sequencial_romaneio
                   AND em.codigo_empresa(+) = r.codigo_empresa
                   AND tr.sequencial_transportadora(+) = r.sequencial_transportadora
                   AND se.id_setor_entrega(+) = r.id_setor_entrega
                   AND eq.codigo_equipamento(+) = r.codigo_veiculo
                   AND pa.codigo_empresa(+) = r.codigo_empresa
                   AND NVL(r.situacao, 'X') <> 'C'
                   AND NVL(r.transbordo_carga, 0) = 0
                   AND r.data BETWEEN :data_inicial AND :data_final
                   AND (r.codigo_empresa = :codigo_empresa
                        OR (:codigo_empresa = 0 AND korva.PERMISSAO_EMPRESA(r.codigo_empresa) = 1))
                   AND t.pedidos > 0
                   AND NOT EXISTS (SELECT 1
                                     FROM korva_ven.romaneio rd,
                                          korva_ven.pedido pd,
                                          korva_mat.nota_saida nd,
                                          korva_mat.nota_devolucao dv
                                    WHERE (rd.sequencial_romaneio = r.sequencial_romaneio
                                           OR rd.sequencial_romaneio_mestre = r.sequencial_romaneio)
                                      AND pd.sequencial_romaneio = rd.sequencial_romaneio
                                      AND nd.sequencial_pedido = pd.sequencial_pedido
                                      AND dv.sequencial_nota_saida = nd.sequencial_nota_saida)) b)
 WHERE (:pendentes = 1 AND tipo_romaneio = 'P')
    OR (:aptos = 1 AND tipo_romaneio = 'A')
    OR (:faturados = 1 AND tipo_romaneio = 'F')
    OR (:aurorizados = 1 AND tipo_romaneio = 'I')
 ORDER BY data, sequencial_romaneio DESC)";

// The invoicing remarks of the current load list's orders.
inline constexpr const char* kSqlObservacaoFaturamento = R"(/*PRG# 4405*/
SELECT p.numero_pedido,
       SUBSTR(p.observacao_nota, 1, 1024) observacao_nota
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND p.observacao_nota IS NOT NULL
 ORDER BY p.sequencial_pedido)";

// Asks the database package for the company's invoicing date instead of working it out here.
// Selecting from dual gives exactly one row, so the caller always has a row to read, though its
// value can still be null. The alias data_faturamento is the name under which the result is read.
// The value can be passed on as the :data_faturamento parameter that the day's record, the panel
// and the contingency count take; those truncate both sides, so a time of day in it does no harm.
inline constexpr const char* kSqlDataFaturamento =
    "/*PRG# 4405*/ SELECT korva_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) data_faturamento FROM dual";

// The invoicing day's record of a company, with who opened and closed it and when.
inline constexpr const char* kSqlControleDataFaturamento = R"(/*PRG# 4405*/
SELECT c.id_controle_data_faturamento,
       c.codigo_empresa,
       c.data_faturamento,
       c.usuario_abertura,
       c.data_abertura,
       c.usuario_fechamento,
       c.data_fechamento,
       c.situacao,
       c.usuario_abertura || ' ' || TO_CHAR(c.data_abertura, 'DD/MM/YYYY HH24:MI:SS') desc_abertura,
       c.usuario_fechamento || ' ' || TO_CHAR(c.data_fechamento, 'DD/MM/YYYY HH24:MI:SS') desc_fechamento
  FROM korva_fis.controle_data_faturamento c
 WHERE c.codigo_empresa = :codigo_empresa
   AND TRUNC(c.data_faturamento) = TRUNC(:data_faturamento))";

// The panel of note states: the company's notes of origin 'A' by electronic state, of the day
// (contingency notes still in processing also from earlier days).
inline constexpr const char* kSqlPainel = R"(/*PRG# 4405*/
SELECT NVL(SUM(CASE WHEN p.situacao = 'F' AND nf.forma_emissao = 1 AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
                    THEN 1 ELSE 0 END), 0) qtd_faturada,
       NVL(SUM(CASE WHEN nf.situacao = 'A' AND nf.forma_emissao = 1 AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
                    THEN 1 ELSE 0 END), 0) qtd_autorizada,
       NVL(SUM(CASE WHEN nf.situacao = 'D' AND nf.forma_emissao = 1 AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
                    THEN 1 ELSE 0 END), 0) qtd_digitacao,
       NVL(SUM(CASE WHEN nf.situacao = 'P' AND nf.forma_emissao = 1 AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
                    THEN 1 ELSE 0 END), 0) qtd_processamento,
       NVL(SUM(CASE WHEN nf.situacao = 'P' AND nf.forma_emissao IN (2, 3, 4, 5)
                         AND TRUNC(n.data_saida) = TRUNC(:data_faturamento) THEN 1 ELSE 0 END), 0) qtd_contingencia,
       NVL(SUM(CASE WHEN nf.situacao = 'P' AND nf.forma_emissao IN (2, 3, 4, 5)
                         AND TRUNC(n.data_saida) < TRUNC(:data_faturamento) THEN 1 ELSE 0 END), 0) qtd_anteriores,
       NVL(SUM(CASE WHEN nf.situacao = 'G' AND nf.forma_emissao = 1 AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
                    THEN 1 ELSE 0 END), 0) qtd_denegada,
       NVL(SUM(CASE WHEN nf.situacao = 'C' AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
                    THEN 1 ELSE 0 END), 0) qtd_cancelada,
       USER usuario_conectado
  FROM korva_mat.nota_saida n,
       korva_nfe.nota_fiscal nf,
       korva_ven.pedido p
 WHERE nf.id_nota_fiscal = n.id_nota_fiscal
   AND p.sequencial_pedido = NVL(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido)
   AND n.origem = 'A'
   AND n.codigo_empresa = :codigo_empresa)";

// The company's contingency notes of the day not yet transmitted.
inline constexpr const char* kSqlNotasContingencia = R"(/*PRG# 4405*/
SELECT COUNT(*) nota_contingencia
  FROM korva_mat.nota_saida n,
       korva_nfe.nota_fiscal nf
 WHERE nf.id_nota_fiscal = n.id_nota_fiscal
   AND n.origem = 'A'
   AND n.codigo_empresa = :codigo_empresa
   AND TRUNC(n.data_saida) = TRUNC(:data_faturamento)
   AND nf.situacao = 'P'
   AND nf.forma_emissao IN (2, 3, 4, 5))";

// Opens an invoicing day for one company through the package. This is a PL/SQL block, not a query:
// it has to be executed, returns no rows, and needs the semicolon after END as part of its text.
// The arguments go by position, company first and date second. The block has no COMMIT of its own,
// unlike kSqlGravaDiferencaPeso, so it says nothing about when the change becomes permanent. To
// show the result, kSqlControleDataFaturamento has to be read again for the same company and date.
inline constexpr const char* kSqlAbrirDataFaturamento = R"(BEGIN
  KORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO);
END;)";

// Counterpart of kSqlAbrirDataFaturamento, with the same two parameters in the same order, so a
// caller can bind both alike and choose only the text. It returns no rows and does not commit by
// itself. An error raised by the package reaches the caller as a database exception, since the
// block has no handler. A record of the day read earlier through kSqlControleDataFaturamento is
// not refreshed by this call.
inline constexpr const char* kSqlFecharDataFaturamento = R"(BEGIN
  KORVA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO);
END;)";

// The notes behind a counter of the panel; the optional blocks choose which.
inline constexpr const char* kSqlDocumentosInconsistentes = R"(/*PRG# 4405*/
SELECT *
  FROM (SELECT d.*,
               SUM(d.notas_pedido) OVER () notas_fiscais,
               SUM(d.notas_impressas_pedido) OVER () notas_impressas,
               MIN(d.data_romaneio) OVER () menor_data,
               MAX(d.data_romaneio) OVER () maior_data
          FROM (SELECT NVL(mn.codigo, mc.codigo) modelo,
                       nf.especie,
                       nf.serie,
                       nf.numero_documento,
                       n.sequencial_romaneio,
                       SUBSTR(korva_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,
                       SUBSTR(korva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,
                       DECODE(p.reentrega, 1, 'Sim', 'Não') reentrega,
                       e.codigo_entidade codigo_entidade_dest,
                       e.razao_social nome_dest,
                       nf.data_emissao,
                       TRUNC(r.data) data_romaneio,
                       (SELECT COUNT(*) FROM korva_mat.nota_saida o
                         WHERE NVL(o.sq_pedido_remessa_conta_ordem, o.sequencial_pedido) = p.sequencial_pedido
                           AND NVL(o.origem, 'X') <> 'M') notas_pedido,
                       (SELECT COUNT(*) FROM korva_mat.nota_saida o
                         WHERE NVL(o.sq_pedido_remessa_conta_ordem, o.sequencial_pedido) = p.sequencial_pedido
                           AND NVL(o.origem, 'X') <> 'M'
                           AND (o.situacao IN ('C', 'R', 'I')
                                OR (o.situacao = 'G' AND NVL(c.gera_doc_sem_validade_fiscal, 0) <> 0))) notas_impressas_pedido
                  FROM korva_mat.nota_saida n,
                       korva_ven.romaneio r,
                       korva_nfe.nota_fiscal nf,
                       korva_ven.pedido p,
                       korva_ven.categoria_pedido c,
                       korva_ven.entidade e,
                       korva_fis.modelo_documento_efd mn,
                       korva_fis.modelo_documento_efd mc
                 WHERE r.sequencial_romaneio = n.sequencial_romaneio
                   AND nf.id_nota_fiscal = n.id_nota_fiscal
                   AND p.sequencial_pedido = NVL(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido)
                   AND c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
                   AND e.id_entidade = nf.id_entidade_dest
                   AND mn.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd
                   AND mc.id_modelo_documento_efd(+) = c.id_modelo_documento_efd
                   AND n.origem = 'A'
                   AND n.codigo_empresa = :codigo_empresa
                   /*CRITERIO-DATA-SAIDA(R) AND TRUNC(n.data_saida) = TRUNC(::data_faturamento) CRITERIO-DATA-SAIDA(R)*/
                   /*CRITERIO-EMISSAO-NORMAL(R) AND nf.forma_emissao = 1 CRITERIO-EMISSAO-NORMAL(R)*/
                   /*CRITERIO-FATURADO(R) AND p.situacao = 'F' CRITERIO-FATURADO(R)*/
                   /*CRITERIO-AUTORIZADO(R) AND nf.situacao = 'A' CRITERIO-AUTORIZADO(R)*/
                   /*CRITERIO-DIGITACAO(R) AND nf.situacao = 'D' CRITERIO-DIGITACAO(R)*/
                   /*CRITERIO-PROCESSAMENTO(R) AND nf.situacao = 'P' CRITERIO-PROCESSAMENTO(R)*/
                   /*CRITERIO-CONTINGENCIA(R) AND nf.situacao = 'P' CRITERIO-CONTINGENCIA(R)*/
                   /*CRITERIO-EMISSAO-CONTINGENCIA(R) AND nf.forma_emissao IN (2, 3, 4, 5) CRITERIO-EMISSAO-CONTINGENCIA(R)*/
                   /*CRITERIO-CONTINGENCIA-ANTERIORES(R) AND TRUNC(n.data_saida) < TRUNC(::data_faturamento) CRITERIO-CONTINGENCIA-ANTERIORES(R)*/
                   /*CRITERIO-DENEGADO(R) AND nf.situacao = 'G' CRITERIO-DENEGADO(R)*/
                   /*CRITERIO-CANCELADA(R) AND nf.situacao = 'C' CRITERIO-CANCELADA(R)*/
               ) d)
 WHERE 1 = 1
 /*CRITERIO-FATURADO-02(R) AND notas_impressas < notas_fiscais CRITERIO-FATURADO-02(R)*/
 ORDER BY numero_documento)";

// Order categories of a load list and its children that ask for the SEFAZ customer check.
inline constexpr const char* kSqlConsultaSefaz = R"(/*PRG# 4405*/
SELECT NVL(SUM(DECODE(NVL(c.consulta_sit_cliente_sefaz, 0), 0, 0, 1)), 0) consulta_sefaz,
       NVL(SUM(DECODE(NVL(c.gerar_nota_remessa, 0), 0, 0, 1)), 0) nota_remessa
  FROM korva_ven.romaneio ro,
       korva_ven.pedido p,
       korva_ven.categoria_pedido c
 WHERE p.sequencial_romaneio = ro.sequencial_romaneio
   AND c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   AND ((ro.sequencial_romaneio = :sequencial_romaneio AND ro.sequencial_romaneio_mestre IS NULL) OR ro.sequencial_romaneio_mestre = :sequencial_romaneio))";

// The advance-invoicing mark of the first container of the load list's own orders.
inline constexpr const char* kSqlContainer = R"(/*PRG# 4405*/
SELECT NVL(c.faturamento_antecipado, 0) faturamento_antecipado
  FROM korva_ven.container c,
       korva_ven.pedido p
 WHERE c.sequencial_pedido = p.sequencial_pedido
   AND p.sequencial_romaneio = :sequencial_romaneio
 ORDER BY c.id_container)";

// The exported quantities of each order and product of the load list.
inline constexpr const char* kSqlItensExportacao = R"(/*PRG# 4405*/
SELECT e.sequencial_pedido,
       e.sequencial_produto,
       pr.codigo_produto,
       pr.descricao,
       SUM(e.quantidade) quantidade_exportada
  FROM korva_ven.item_pedido_exportacao e,
       korva_ven.pedido p,
       korva_ven.produto pr
 WHERE p.sequencial_pedido = e.sequencial_pedido
   AND p.sequencial_romaneio = :sequencial_romaneio
   AND pr.sequencial_produto(+) = e.sequencial_produto
 GROUP BY e.sequencial_pedido, e.sequencial_produto, pr.codigo_produto, pr.descricao
 ORDER BY e.sequencial_pedido, pr.codigo_produto, pr.descricao, e.sequencial_produto)";

// The order's item of a product shipped without barcode reader, on an approved order.
inline constexpr const char* kSqlValidaPedidoSemLeitor = R"(/*PRG# 4405*/
SELECT i.quantidade_peso
  FROM korva_ven.item_pedido i,
       korva_ven.pedido p
 WHERE p.sequencial_pedido = i.sequencial_pedido
   AND i.sequencial_pedido = :sequencial_pedido
   AND i.sequencial_produto = :sequencial_produto
   AND i.modo_embarque = 'B'
   AND p.situacao = 'A')";

// Distribution items of the butcher distribution of the load list's orders.
inline constexpr const char* kSqlDistribuicao = R"(/*PRG# 4405*/
SELECT COUNT(*) quantidade
  FROM korva_ven.distribuicao_marchant d,
       korva_ven.distribuicao_marchant_item i,
       korva_ven.pedido p
 WHERE i.id_distribuicao_marchant = d.id_distribuicao_marchant
   AND d.sequencial_pedido = p.sequencial_pedido
   AND p.sequencial_romaneio = :sequencial_romaneio)";

// Serves PesagemInformada, which runs it only after finding ID_PESAGEM filled, so the parameter is
// not null there. The gross weight is what the check tests; the id and the creation date are
// selected for the text of its message. Unlike kSqlPesagem, it reads the weighing alone, without
// category or shipped items, so a weighing is found here even when kSqlPesagem gives no row for
// its load list.
inline constexpr const char* kSqlPesagemBruto = R"(/*PRG# 4405*/
SELECT p.id_pesagem, p.peso_bruto, p.data_criacao
  FROM korva_pec.pesagem p
 WHERE p.id_pesagem = :id_pesagem)";

// The weighing of a load list, as the weighing check shows it: the scale's weights; the load list's
// shipped load (items and orders shipped, over the load list and its children) with its hooks
// and pallets at the company's average weights, counted once per load list; and, for a weighing
// taken in two steps at the loading places, the load of every load list on the weighing split by
// the shipping place of the products' lines (1 boxes, with the pallets; 2 hanging carcasses,
// with the hooks) and the difference at each place. No row when the weighing has no category or
// the load list nothing shipped. The load of a load list on the weighing is that of the load lists
// whose master it is, or which are it without a master (NVL(master, load list) = it, written as
// the two, which the indexes of both serve).
inline constexpr const char* kSqlPesagem = R"(/*PRG# 4405*/
SELECT b.*,
       b.peso_itens + b.quantidade_gancho + b.quantidade_pallet peso_bruto_romaneio,
       CASE WHEN NVL(b.peso_bruto_parcial, 0) > 0 THEN
              DECODE(b.local_pesagem_parcial, 1, b.peso_bruto_parcial - NVL(b.tara_pesagem, 0) - b.peso_romaneio_caixaria, 0)
            + DECODE(b.local_pesagem_final, 1, NVL(b.peso_bruto_final, 0) - b.peso_bruto_parcial - b.peso_romaneio_caixaria, 0)
            ELSE 0 END diferenca_peso_caixaria,
       CASE WHEN NVL(b.peso_bruto_parcial, 0) > 0 THEN
              DECODE(b.local_pesagem_parcial, 2, b.peso_bruto_parcial - NVL(b.tara_pesagem, 0) - b.peso_romaneio_tendal, 0)
            + DECODE(b.local_pesagem_final, 2, NVL(b.peso_bruto_final, 0) - b.peso_bruto_parcial - b.peso_romaneio_tendal, 0)
            ELSE 0 END diferenca_peso_tendal,
       CASE WHEN NVL(b.peso_bruto_parcial, 0) > 0 THEN 1 ELSE 0 END pesagem_local_embarque
  FROM (SELECT r.id_pesagem,
               r.sequencial_romaneio,
               p.id_pesagem || ' - ' || TRIM(p.placa) || ' - ' ||
                 TO_CHAR(NVL(p.data_peso_bruto, p.data_criacao), 'DD/MM/YYYY HH24:MI') pesagem,
               p.peso_liquido peso_liquido_pesagem,
               p.tara tara_pesagem,
               p.peso_bruto peso_bruto_pesagem,
               r.sequencial_romaneio || ' - ' || TO_CHAR(r.data_saida, 'DD/MM/YYYY') romaneio,
               r.diferenca_peso,
               NVL(r.quantidade_gancho, 0) * NVL(pa.peso_medio_gancho, 0) quantidade_gancho,
               NVL(r.quantidade_pallet, 0) * NVL(pa.peso_medio_pallet, 0) quantidade_pallet,
               p.local_pesagem_parcial,
               p.peso_bruto_parcial,
               p.local_pesagem_final,
               p.peso_bruto_final,
               (SELECT SUM(NVL(i.quantidade_expedido, 0))
                  FROM korva_ven.romaneio rf, korva_ven.pedido pd, korva_ven.item_pedido i
                 WHERE ((rf.sequencial_romaneio = r.sequencial_romaneio AND rf.sequencial_romaneio_mestre IS NULL) OR rf.sequencial_romaneio_mestre = r.sequencial_romaneio)
                   AND pd.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = pd.sequencial_pedido
                   AND pd.expedido = 1 AND i.expedido = 1) qtde_caixas_romaneio,
               (SELECT SUM(NVL(i.quantidade_peso, 0))
                  FROM korva_ven.romaneio rf, korva_ven.pedido pd, korva_ven.item_pedido i
                 WHERE ((rf.sequencial_romaneio = r.sequencial_romaneio AND rf.sequencial_romaneio_mestre IS NULL) OR rf.sequencial_romaneio_mestre = r.sequencial_romaneio)
                   AND pd.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = pd.sequencial_pedido
                   AND pd.expedido = 1 AND i.expedido = 1) peso_liquido_romaneio,
               (SELECT SUM(NVL(i.quantidade_peso_bruto, 0))
                  FROM korva_ven.romaneio rf, korva_ven.pedido pd, korva_ven.item_pedido i
                 WHERE ((rf.sequencial_romaneio = r.sequencial_romaneio AND rf.sequencial_romaneio_mestre IS NULL) OR rf.sequencial_romaneio_mestre = r.sequencial_romaneio)
                   AND pd.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = pd.sequencial_pedido
                   AND pd.expedido = 1 AND i.expedido = 1) peso_itens,
               (SELECT NVL(SUM(DECODE(l.local_embarque, 1, NVL(i.quantidade_peso_bruto, 0), 0)), 0)
                  FROM korva_ven.romaneio rw, korva_ven.romaneio rf, korva_ven.pedido pd, korva_ven.item_pedido i,
                       korva_ven.produto pr, korva_ven.linha l
                 WHERE rw.id_pesagem = p.id_pesagem
                   AND (rf.sequencial_romaneio_mestre = rw.sequencial_romaneio
                        OR (rf.sequencial_romaneio_mestre IS NULL AND rf.sequencial_romaneio = rw.sequencial_romaneio))
                   AND pd.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = pd.sequencial_pedido
                   AND pd.expedido = 1 AND i.expedido = 1
                   AND pr.sequencial_produto = i.sequencial_produto
                   AND l.sequencial_linha = pr.sequencial_linha)
               + (SELECT NVL(SUM(NVL(rw.quantidade_pallet, 0) * NVL(pw.peso_medio_pallet, 0)), 0)
                    FROM korva_ven.romaneio rw, korva_ven.parametros pw
                   WHERE rw.id_pesagem = p.id_pesagem AND pw.codigo_empresa(+) = rw.codigo_empresa) peso_romaneio_caixaria,
               (SELECT NVL(SUM(DECODE(l.local_embarque, 2, NVL(i.quantidade_peso_bruto, 0), 0)), 0)
                  FROM korva_ven.romaneio rw, korva_ven.romaneio rf, korva_ven.pedido pd, korva_ven.item_pedido i,
                       korva_ven.produto pr, korva_ven.linha l
                 WHERE rw.id_pesagem = p.id_pesagem
                   AND (rf.sequencial_romaneio_mestre = rw.sequencial_romaneio
                        OR (rf.sequencial_romaneio_mestre IS NULL AND rf.sequencial_romaneio = rw.sequencial_romaneio))
                   AND pd.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = pd.sequencial_pedido
                   AND pd.expedido = 1 AND i.expedido = 1
                   AND pr.sequencial_produto = i.sequencial_produto
                   AND l.sequencial_linha = pr.sequencial_linha)
               + (SELECT NVL(SUM(NVL(rw.quantidade_gancho, 0) * NVL(pw.peso_medio_gancho, 0)), 0)
                    FROM korva_ven.romaneio rw, korva_ven.parametros pw
                   WHERE rw.id_pesagem = p.id_pesagem AND pw.codigo_empresa(+) = rw.codigo_empresa) peso_romaneio_tendal
          FROM korva_ven.romaneio r,
               korva_pec.pesagem p,
               korva_pec.categoria_pesagem cp,
               korva_ven.parametros pa
         WHERE r.sequencial_romaneio = :sequencial_romaneio
           AND p.id_pesagem = r.id_pesagem
           AND cp.id_categoria_pesagem = p.id_categoria_pesagem
           AND pa.codigo_empresa(+) = r.codigo_empresa) b
 WHERE b.peso_itens IS NOT NULL)";

// The weight shipped on a weighing: every master or standalone load list on it with its children,
// shipped items (item and order shipped, or not marked) by gross weight, plus hooks and pallets
// at the company's average weights, each load list counted once; the load lists' numbers.
inline constexpr const char* kSqlPesoRomaneios = R"(/*PRG# 4405*/
SELECT NVL(SUM(x.peso_itens), 0) + NVL(SUM(x.peso_gancho), 0) + NVL(SUM(x.peso_pallet), 0) peso_total_expedido,
       NVL(SUM(x.peso_gancho), 0) peso_total_gancho,
       NVL(SUM(x.peso_pallet), 0) peso_total_pallet,
       NVL(SUM(x.quantidade_expedido), 0) quantidade_expedido,
       NVL(SUM(x.quantidade_peso), 0) quantidade_peso,
       MAX(x.diferenca_peso) diferenca_peso,
       SUBSTR(korva_ven.concatena_romaneio(:id_pesagem), 1, 200) romaneio
  FROM (SELECT (SELECT SUM(NVL(i.quantidade_peso_bruto, 0))
                  FROM korva_ven.romaneio rf,
                       korva_ven.pedido p,
                       korva_ven.item_pedido i
                 WHERE ((rf.sequencial_romaneio = r.sequencial_romaneio AND rf.sequencial_romaneio_mestre IS NULL) OR rf.sequencial_romaneio_mestre = r.sequencial_romaneio)
                   AND p.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = p.sequencial_pedido
                   AND NVL(p.expedido, 1) = 1
                   AND NVL(i.expedido, 1) = 1) peso_itens,
               (SELECT SUM(NVL(i.quantidade_expedido, 0))
                  FROM korva_ven.romaneio rf,
                       korva_ven.pedido p,
                       korva_ven.item_pedido i
                 WHERE ((rf.sequencial_romaneio = r.sequencial_romaneio AND rf.sequencial_romaneio_mestre IS NULL) OR rf.sequencial_romaneio_mestre = r.sequencial_romaneio)
                   AND p.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = p.sequencial_pedido
                   AND NVL(p.expedido, 1) = 1
                   AND NVL(i.expedido, 1) = 1) quantidade_expedido,
               (SELECT SUM(NVL(i.quantidade_peso, 0))
                  FROM korva_ven.romaneio rf,
                       korva_ven.pedido p,
                       korva_ven.item_pedido i
                 WHERE ((rf.sequencial_romaneio = r.sequencial_romaneio AND rf.sequencial_romaneio_mestre IS NULL) OR rf.sequencial_romaneio_mestre = r.sequencial_romaneio)
                   AND p.sequencial_romaneio = rf.sequencial_romaneio
                   AND i.sequencial_pedido = p.sequencial_pedido
                   AND NVL(p.expedido, 1) = 1
                   AND NVL(i.expedido, 1) = 1) quantidade_peso,
               r.diferenca_peso,
               NVL(r.quantidade_gancho, 0) * NVL(pa.peso_medio_gancho, 0) peso_gancho,
               NVL(r.quantidade_pallet, 0) * NVL(pa.peso_medio_pallet, 0) peso_pallet
          FROM korva_ven.romaneio r,
               korva_ven.parametros pa
         WHERE r.id_pesagem = :id_pesagem
           AND r.sequencial_romaneio_mestre IS NULL
           AND pa.codigo_empresa(+) = r.codigo_empresa) x)";

// The fleet-type limits of a vehicle on the weighing, when both are set.
inline constexpr const char* kSqlPesoTipoFrota = R"(/*PRG# 4405*/
SELECT t.peso_maximo_frota_balancao,
       t.peso_minimo_frota_balancao
  FROM korva_ven.romaneio r,
       korva_fro.equipamento e,
       korva_fro.tipo_frota t
 WHERE r.id_pesagem = :id_pesagem
   AND e.codigo_equipamento = r.codigo_veiculo
   AND t.codigo_tipo = e.codigo_tipo
   AND t.peso_maximo_frota_balancao > 0
   AND t.peso_minimo_frota_balancao > 0)";

// Records the weight difference on every load list of the weighing not yet released.
inline constexpr const char* kSqlGravaDiferencaPeso = R"(BEGIN
  UPDATE korva_ven.romaneio
     SET diferenca_peso = :diferenca_peso,
         usuario_liberacao_peso = NULL,
         data_liberacao_peso = NULL,
         justificativa_liberacao_peso = NULL
   WHERE id_pesagem = :id_pesagem
     AND data_liberacao_peso IS NULL;
  COMMIT;
END;)";

// Reads the release state straight from the load list's row, after GravaDiferencaPeso has written
// to it. Only the given load list is looked at, not its children. No column goes through NVL,
// because DiferencaPesoLiberada tells an empty user or justification from a filled one. For
// example, a difference of 350 with both empty is pending, while the same 350 with a releasing
// user passes. A released row keeps its difference, because kSqlGravaDiferencaPeso skips rows that
// have a release date.
inline constexpr const char* kSqlLiberacaoPeso = R"(/*PRG# 4405*/
SELECT r.diferenca_peso, r.id_pesagem, r.usuario_liberacao_peso, r.justificativa_liberacao_peso
  FROM korva_ven.romaneio r
 WHERE r.sequencial_romaneio = :sequencial_romaneio)";

// Orders of the load list and its children, and how many are pending ('E').
inline constexpr const char* kSqlPedidosPendentes = R"(/*PRG# 4405*/
SELECT COUNT(*) pedidos,
       NVL(SUM(DECODE(p.situacao, 'E', 1, 0)), 0) pendentes
  FROM korva_ven.romaneio ro,
       korva_ven.pedido p
 WHERE p.sequencial_romaneio = ro.sequencial_romaneio
   AND ((ro.sequencial_romaneio = :sequencial_romaneio AND ro.sequencial_romaneio_mestre IS NULL) OR ro.sequencial_romaneio_mestre = :sequencial_romaneio))";

// The invoicing of a load list and its children (companies of line FRIG and SOAP).
inline constexpr const char* kSqlFaturamentoGrupo = R"(BEGIN
  FOR reg IN (SELECT sequencial_romaneio
                FROM korva_ven.romaneio
               WHERE sequencial_romaneio = :seq_romaneio
                  OR sequencial_romaneio_mestre = :seq_romaneio) LOOP
    KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data);
  END LOOP;
END;)";

// Invoices one load list, with a single package call that takes only its number. It differs from
// kSqlFaturamentoGrupo in two ways: it does not loop over the children, and it passes no date, so
// the package's one-argument form is used. The two texts therefore do not take the same
// parameters, and a caller that switches between them must bind :data only for the group. Nothing
// is committed here, and an error from the package ends the block and reaches the caller.
inline constexpr const char* kSqlFaturamento = R"(/*PRG# 4405*/
BEGIN
  KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio);
END;)";

// Whether the carrier registered with the company's own CNPJ generates cargo manifests.
inline constexpr const char* kSqlGeraMDFeAutomatico = R"(/*PRG# 4405*/
SELECT NVL(MAX(NVL(t.gera_mdfe_automatico, 0)), 0) gera_mdfe_automatico
  FROM korva_ven.transportadora t,
       korva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
   AND korva.so_numero(t.cgc) = korva.so_numero(e.cgc))";

// Calls the manifest package once for the load list and once for each of its children, following
// the same selection as kSqlFaturamentoGrupo. A master 500 with children 501 and 502 gives three
// calls; a load list without children gives one. The cursor has no ORDER BY, so the sequence of
// the calls is not fixed and nothing may depend on it. There is no exception handler in the loop:
// an error on one load list ends the block, and those after it are not processed.
inline constexpr const char* kSqlMDFeGrupo = R"(BEGIN
  FOR reg IN (SELECT sequencial_romaneio
                FROM korva_ven.romaneio
               WHERE sequencial_romaneio = :seq_romaneio
                  OR sequencial_romaneio_mestre = :seq_romaneio) LOOP
    KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(REG.SEQUENCIAL_ROMANEIO, 1);
  END LOOP;
END;)";

// The same package call as in kSqlMDFeGrupo, with the same second argument, but for the given load
// list alone. Both texts take just :seq_romaneio, so a caller can pick either without changing its
// bindings. A change to the arguments of this call has to be made in both places to keep them
// alike.
inline constexpr const char* kSqlMDFe = R"(BEGIN
  KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1);
END;)";

// The nosso-número range of a bank's account: the counter in use (the bank's for numbering by
// bank 'B', the account's for 'C'), the range end and the early-warning switch of the account.
inline constexpr const char* kSqlFaixaNossoNumero = R"(SELECT /*PRG# 4405*/
       NVL(b.tipo_numeracao_boleto, 'B') tipo_numeracao_boleto,
       DECODE(NVL(b.tipo_numeracao_boleto, 'B'), 'B', NVL(b.numero_boleto, 0),
                                                 'C', NVL(cc.numero_boleto, 0), NULL) numero_boleto,
       b.nome nome_banco,
       cc.numero_conta || '-' || cc.digito_conta || '(' || cc.nome || ')' nome_conta,
       cc.nosso_numero_ini,
       cc.nosso_numero_fim,
       cc.flag_mensagem,
       cc.quantidade_resta_msg
  FROM korva_fin.banco b,
       korva_fin.agencia ag,
       korva_fin.conta_corrente cc
 WHERE ag.codigo_banco = b.codigo_banco
   AND cc.sequencial_agencia = ag.sequencial_agencia
   AND b.codigo_banco = :codigo_banco
   AND cc.sequencial_conta_corrente = :seq_numero_conta)";

// The orders of a load list and of its children, as the order list before invoicing shows them.
inline constexpr const char* kSqlConsultaPedidos = R"(/*PRG# 4405*/
SELECT 1 sel,
       p.sequencial_pedido,
       p.sequencial_categoria_pedido,
       p.data_emissao,
       p.codigo_cliente,
       c.razao_social,
       DECODE(p.situacao, 'P', 'Pendente', 'A', 'Aprovado', 'F', 'Faturado', 'C', 'Cancelado', 'R', 'Reprovado') situacao,
       r.razao_social agente
  FROM korva_ven.romaneio ro,
       korva_ven.pedido p,
       korva_fin.cliente c,
       korva_fin.representante r
 WHERE p.sequencial_romaneio = ro.sequencial_romaneio
   AND ((ro.sequencial_romaneio = :sequencial_romaneio AND ro.sequencial_romaneio_mestre IS NULL) OR ro.sequencial_romaneio_mestre = :sequencial_romaneio)
   AND c.codigo_cliente(+) = p.codigo_cliente
   AND r.codigo_representante(+) = p.codigo_representante
 ORDER BY p.sequencial_pedido)";

// The notes issued in advance that a container load list may be tied to: authorised (or typed in
// a contingency form), of a customer of one of the load list's orders, that invoiced no order yet
// and whose order no container names. FROM and WHERE only: the callers put their columns before
// it and their conditions after it.
inline constexpr const char* kSqlNotaAntecipadaElegivel = R"(
  FROM korva_mat.nota_saida n,
       korva_nfe.nota_fiscal nf
 WHERE nf.id_nota_fiscal = n.id_nota_fiscal
   AND (nf.situacao = 'A' OR (nf.situacao = 'D' AND NVL(nf.forma_emissao, 1) <> 1))
   AND n.sequencial_pedido_faturado IS NULL
   AND NOT EXISTS (SELECT 1 FROM korva_ven.container c WHERE c.sequencial_pedido = n.sequencial_pedido)
   AND n.codigo_cliente IN (SELECT p.codigo_cliente FROM korva_ven.pedido p
                             WHERE p.sequencial_romaneio = :sequencial_romaneio))";

// Hands a load list and the chosen advance note to the package in one call, the load list first.
// The conditions a note has to meet are not in this block; they stand in
// kSqlNotaAntecipadaElegivel, which asks among other things that the note has invoiced no order
// yet. Eligibility can change once a note has been used, so a list of notes read before this call
// has to be read again afterwards. The block returns no rows and does not commit by itself.
inline constexpr const char* kSqlFaturamentoAntecipado = R"(BEGIN
  KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA);
END;)";

// The release of a weighing divergence, written on every load list of the weighing.
inline constexpr const char* kSqlGravaLiberacaoPeso = R"(UPDATE /*PRG#8978*/ korva_ven.romaneio
   SET data_liberacao_peso = SYSDATE,
       usuario_liberacao_peso = :usuario,
       justificativa_liberacao_peso = :justificativa
 WHERE id_pesagem = :id_pesagem)";

// The company's mail settings for the release notice.
inline constexpr const char* kSqlEmailEmpresa = R"(/*PRG# 4405*/
SELECT e.smtp,
       e.pop3,
       e.mail_faturamento_saida,
       e.senha_faturamento,
       e.porta,
       e.possui_conexao_segura_ssl,
       e.utiliza_autenticacao_servidor
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa)";

// The personal addresses ('PE') of the superiors of the employee with the user name.
inline constexpr const char* kSqlEmailSuperiores = R"(/*PRG# 4405*/
SELECT ee.email
  FROM korva_rh.funcionario_subordinado fs,
       korva_rh.funcionario sup,
       korva_ven.entidade_email ee
 WHERE fs.codigo_subordinado IN (SELECT f.codigo_funcionario FROM korva_rh.funcionario f
                                  WHERE f.username = :usuario)
   AND sup.codigo_funcionario = fs.codigo_funcionario
   AND ee.id_entidade = sup.id_entidade
   AND ee.tipo_mail = 'PE'
 ORDER BY ee.id_entidade_email)";

// --- closing, freight and the load list's save ---

// Slaughter transfer orders that closed the load list by themselves.
inline constexpr const char* kSqlOrdemTransferenciaAbate = R"(/*PRG# 4405*/
SELECT COUNT(*) ordens
  FROM korva_pcp.ordem_transferencia o
 WHERE o.transf_romaneio = :sequencial_romaneio)";

// Items of the load list's own orders shipped with a reader and not closed at shipping.
inline constexpr const char* kSqlItensLeitorAbertos = R"(/*PRG# 4405*/
SELECT COUNT(*) itens
  FROM korva_ven.pedido p,
       korva_ven.item_pedido i
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND i.sequencial_pedido = p.sequencial_pedido
   AND i.expedido = 0
   AND i.modo_embarque = 'L')";

// Items of the load list and its children with a weight, a shipped or an invoiceable quantity.
inline constexpr const char* kSqlQuantidadesRomaneio = R"(/*PRG# 4405*/
SELECT COUNT(*) itens
  FROM korva_ven.romaneio ro,
       korva_ven.pedido p,
       korva_ven.item_pedido i
 WHERE ((ro.sequencial_romaneio = :sequencial_romaneio AND ro.sequencial_romaneio_mestre IS NULL) OR ro.sequencial_romaneio_mestre = :sequencial_romaneio)
   AND p.sequencial_romaneio = ro.sequencial_romaneio
   AND i.sequencial_pedido = p.sequencial_pedido
   AND (i.quantidade_peso > 0 OR i.quantidade_expedido > 0 OR i.quantidade_faturar > 0))";

// The load list's own columns as the detail form saves them.
inline constexpr const char* kSqlUpdRomaneio = R"(UPDATE /*PRG# 4405*/ korva_ven.romaneio
   SET placa_veiculo = :placa_veiculo,
       uf_placa = :uf_placa,
       numero_lacre = :numero_lacre,
       numero_certificado = :numero_certificado,
       sequencial_transportadora = :sequencial_transportadora,
       quantidade_gancho = :quantidade_gancho,
       quantidade_gancheira = :quantidade_gancheira,
       codigo_veiculo = :codigo_veiculo,
       codigo_motorista = :codigo_motorista,
       codigo_entregador = :codigo_entregador,
       codigo_entregador2 = :codigo_entregador2,
       frete = :frete,
       valor_frete_tabela = :valor_frete_tabela,
       horario_lacre = :horario_lacre,
       numero_container = :numero_container,
       numero_lacre_agencia = :numero_lacre_agencia,
       placa_carreta = :placa_carreta,
       placa_carreta2 = :placa_carreta2,
       carregamento = :carregamento,
       id_setor_entrega = :id_setor_entrega,
       pagar_descarga = :pagar_descarga,
       pagar_entrega = :pagar_entrega,
       despesa_adicional_frete = :despesa_adicional_frete,
       justificativa_alteracao_frete = :justificativa_alteracao_frete,
       usuario_fechamento_frete = :usuario_fechamento_frete,
       data_fechamento_frete = :data_fechamento_frete,
       id_pesagem = :id_pesagem,
       quantidade_pallet = :quantidade_pallet,
       id_cte_pedido = :id_cte_pedido,
       selo_fiscal_numero = :selo_fiscal_numero,
       selo_fiscal_digito = :selo_fiscal_digito,
       selo_fiscal_serie = :selo_fiscal_serie,
       sequencial_nota_entrada = :sequencial_nota_entrada,
       lacre_navio = :lacre_navio,
       lacre_inspecao = :lacre_inspecao,
       codigo_modalidade_frete = :codigo_modalidade_frete,
       valor_descarga = :valor_descarga,
       valor_pedagio = :valor_pedagio,
       valor_seguro = :valor_seguro,
       sq_produto_predominante = :sq_produto_predominante,
       tipo_carga = :tipo_carga,
       cep_inicial = :cep_inicial,
       cep_final = :cep_final,
       data_liberacao_faturamento = :data_liberacao_faturamento,
       usuario_liberacao_faturamento = :usuario_liberacao_faturamento,
       id_tipo_operacao_transp = :id_tipo_operacao_transp
 WHERE sequencial_romaneio = :old_sequencial_romaneio)";

// Orders of the load list not yet closed at shipping.
inline constexpr const char* kSqlPedidosNaoExpedidos = R"(/*PRG# 4405*/
SELECT COUNT(*) pedidos
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND p.expedido = 0)";

// The bone-in (CCO) load of the load list: shipped units without lots, else the lots of such items.
inline constexpr const char* kSqlCarregamentoComOsso = R"(/*PRG# 4405*/
SELECT quantidade
  FROM (SELECT SUM(ip.quantidade_expedido) quantidade, 1 ordem
          FROM korva_ven.pedido p,
               korva_ven.item_pedido ip,
               korva_ven.produto pr
         WHERE p.sequencial_romaneio = :sequencial_romaneio
           AND ip.sequencial_pedido = p.sequencial_pedido
           AND pr.sequencial_produto = ip.sequencial_produto
           AND pr.tipo_classificacao = 'CCO'
           AND p.expedido = 1
           AND ip.expedido = 1
           AND NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido_lote l
                            WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido)
        HAVING SUM(ip.quantidade_expedido) > 0
        UNION ALL
        SELECT COUNT(*), 2
          FROM korva_ven.pedido p,
               korva_ven.item_pedido ip,
               korva_ven.produto pr,
               korva_ven.item_pedido_lote l
         WHERE p.sequencial_romaneio = :sequencial_romaneio
           AND ip.sequencial_pedido = p.sequencial_pedido
           AND pr.sequencial_produto = ip.sequencial_produto
           AND pr.tipo_classificacao = 'CCO'
           AND l.sequencial_item_pedido = ip.sequencial_item_pedido
        HAVING COUNT(*) > 0)
 ORDER BY ordem)";

// A carrier and whether some company of the group has its CNPJ.
inline constexpr const char* kSqlTransportadoraTerceiro = R"(/*PRG# 4405*/
SELECT NVL(t.gerar_conhecimento_transporte, 0) gerar_conhecimento_transporte,
       (SELECT COUNT(*) FROM korva_fis.empresa e WHERE korva.so_numero(e.cgc) = korva.so_numero(t.cgc)) empresas
  FROM korva_ven.transportadora t
 WHERE t.sequencial_transportadora = :sequencial_transportadora)";

// A CT-e order with its state, its issuing carrier and its balance.
inline constexpr const char* kSqlPedidoCTeRomaneio = R"(/*PRG# 4405*/
SELECT cp.situacao,
       t.sequencial_transportadora,
       korva_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) saldo
  FROM korva_fis.cte_pedido cp,
       korva_ven.transportadora t
 WHERE cp.id_cte_pedido = :id_cte_pedido
   AND t.id_entidade(+) = cp.id_emitente)";

// The return note of a storage load list: a note of the warehouse administrator no other load
// list references.
inline constexpr const char* kSqlNotaRetornoArmazem = R"(/*PRG# 4405*/
SELECT COUNT(*) notas
  FROM korva_mat.nota_entrada n,
       korva_mat.fornecedor f,
       korva_ven.armazem_exportacao a
 WHERE n.sequencial_nota_entrada = :sequencial_nota_entrada
   AND f.codigo_fornecedor = n.codigo_fornecedor
   AND a.id_armazem_exportacao = :id_armazem_exportacao
   AND f.id_entidade = a.id_entidade
   AND NOT EXISTS (SELECT 1 FROM korva_ven.romaneio r
                    WHERE r.sequencial_nota_entrada = n.sequencial_nota_entrada
                      AND r.sequencial_romaneio <> :sequencial_romaneio))";

// A vehicle and its state.
inline constexpr const char* kSqlVeiculo = R"(/*PRG# 4405*/
SELECT e.descricao_equipamento, e.capacidade_carga, e.ativo_inativo
  FROM korva_fro.equipamento e
 WHERE e.codigo_equipamento = :codigo_veiculo)";

}  // namespace korva::invoicing

#pragma once
// The statements of the invoicing screen's MDF-e tab.
namespace korva::invoicing {

// The load lists of the period with a carrier whose notes are all authorised (counted as the
// invoicing tab counts them, over the load list and its children), each with its manifest, kept
// by the situation boxes. Company 0: every company the user may work for. The period's days (whole
// dates) are a range of the load list's date, from the first day's start to the day after the
// last's, which the date's index serves.
inline constexpr const char* kSqlListaMDFe = R"(/*PRG# 4405*/
SELECT 0 selecao,
       rom.sequencial_romaneio,
       rom.data data_romaneio,
       SUBSTR(rom.observacoes, 1, 1024) obs_romaneio,
       t.sequencial_transportadora codigo_transportadora,
       t.razao_social nome_transportadora,
       rom.placa_veiculo,
       DECODE(m.id_mdfe, NULL, NULL,
              DECODE(m.situacao_mdfe, 'D', 'Aberto', 'A', 'Emitido', 'G', 'Denegado', 'C', 'Cancelado',
                     'E', 'Encerrado', 'Aberto')) situacao_descricao,
       m.id_mdfe,
       m.modelo_codigo_documento,
       DECODE(m.id_mdfe, NULL, NULL, 'MDF') especie,
       m.numero_mdfe,
       m.serie,
       DECODE(m.id_mdfe, NULL, NULL, DECODE(m.forma_emissao, 1, 'Normal', 'Contingência')) modo,
       m.data_emissao,
       m.emitente_razao_social,
       m.total_valor_mercadoria_transp,
       m.total_peso_bruto_carga,
       m.situacao_mdfe,
       m.emitente_cnpj,
       m.emitente_inscricao_estadual,
       m.emitente_uf,
       m.veiculo1_descricao, m.veiculo1_placa, m.veiculo1_renavam, m.veiculo1_proprietario,
       m.veiculo2_descricao, m.veiculo2_placa, m.veiculo2_renavam, m.veiculo2_proprietario,
       m.veiculo3_descricao, m.veiculo3_placa, m.veiculo3_renavam, m.veiculo3_proprietario,
       m.veiculo4_descricao, m.veiculo4_placa, m.veiculo4_renavam, m.veiculo4_proprietario,
       m.quantidade_nfe,
       m.chave_acesso,
       m.ciot,
       m.tipo_transportador,
       m.cep_carregamento,
       m.cep_descarregamento,
       m.tipo_carga,
       m.produto_predominante,
       m.ncm_produto_predominante,
       NVL(t.gerar_conhecimento_transporte, 0) gerar_conhecimento_transporte,
       rom.codigo_empresa
  FROM korva_ven.romaneio rom,
       korva_ven.transportadora t,
       korva_fis.v_mdfe m,
       (SELECT NVL(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) sequencial_romaneio,
               SUM((SELECT COUNT(*) FROM korva_mat.nota_saida n
                     WHERE (n.sq_pedido_remessa_conta_ordem = p.sequencial_pedido
                            OR (n.sq_pedido_remessa_conta_ordem IS NULL AND n.sequencial_pedido = p.sequencial_pedido))
                       AND NVL(n.origem, 'X') <> 'M')) notas_fiscais,
               SUM((SELECT COUNT(*) FROM korva_mat.nota_saida n
                     WHERE (n.sq_pedido_remessa_conta_ordem = p.sequencial_pedido
                            OR (n.sq_pedido_remessa_conta_ordem IS NULL AND n.sequencial_pedido = p.sequencial_pedido))
                       AND NVL(n.origem, 'X') <> 'M'
                       AND (n.situacao IN ('C', 'R', 'I')
                            OR (n.situacao = 'G' AND NVL(c.gera_doc_sem_validade_fiscal, 0) <> 0)))) notas_impressas
          FROM korva_ven.romaneio ro,
               korva_ven.pedido p,
               korva_ven.categoria_pedido c
         WHERE p.sequencial_romaneio = ro.sequencial_romaneio
           AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido
           AND ro.data >= :data_inicial AND ro.data < :data_final + 1
           AND (ro.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
           AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                        WHERE i.sequencial_pedido = p.sequencial_pedido
                          AND i.quantidade_faturar > 0)
         GROUP BY NVL(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio)) x
 WHERE t.sequencial_transportadora = rom.sequencial_transportadora
   AND x.sequencial_romaneio = rom.sequencial_romaneio
   AND x.notas_impressas > 0
   AND x.notas_impressas >= x.notas_fiscais
   AND rom.data >= :data_inicial AND rom.data < :data_final + 1
   AND (rom.codigo_empresa = :codigo_empresa
        OR (:codigo_empresa = 0 AND korva.PERMISSAO_EMPRESA(rom.codigo_empresa) = 1))
   AND m.sequencial_romaneio(+) = rom.sequencial_romaneio
   AND ((:aberto = 1 AND NVL(m.situacao_mdfe, 'D') IN ('D', 'P') AND m.numero_mdfe IS NOT NULL)
        OR (:emitido = 1 AND m.situacao_mdfe = 'A' AND m.numero_mdfe IS NOT NULL)
        OR (:denegado = 1 AND m.situacao_mdfe = 'G' AND m.numero_mdfe IS NOT NULL)
        OR (:cancelado = 1 AND m.situacao_mdfe = 'C' AND m.numero_mdfe IS NOT NULL)
        OR (:encerrado = 1 AND m.situacao_mdfe = 'E' AND m.numero_mdfe IS NOT NULL)
        OR (:sem_mdfe = 1 AND m.numero_mdfe IS NULL))
 ORDER BY rom.data, rom.sequencial_romaneio)";

// A carrier registered under the CNPJ of the company, for manifests issued in the company's name.
inline constexpr const char* kSqlTransportadoraEmpresa = R"(SELECT /*PRG# 4405*/ COUNT(*) transportadoras
  FROM korva_ven.transportadora t,
       korva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
   AND t.cgc = e.cgc)";

inline constexpr const char* kSqlGeraMDFeRomaneio = R"(/*PRG# 4405*/
BEGIN
  KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1);
END;)";

}  // namespace korva::invoicing

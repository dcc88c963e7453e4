#pragma once
// The statements of the manager's lists and parameters.
namespace korva::edoc {

// One NF-e of the company's own issue. Companies of the country code 5860 see every note; the
// others only notes marked visualizar = 1.
inline constexpr const char* kSqlNFe = R"(SELECT n.id_nota_fiscal,
       DECODE(n.tipo_documento, 1, 'Saída', 'Entrada') tipo,
       n.numero_documento,
       n.serie,
       n.chave_acesso,
       n.id_entidade_dest id_entidade,
       e.razao_social,
       n.data_emissao,
       n.valor_total,
       n.situacao,
       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) situacao_nota,
       n.forma_emissao,
       SUBSTR(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) descricao_forma_emissao,
       n.numero_protocolo,
       n.data_autorizacao,
       n.usuario_transmissao,
       n.numero_protocolo_cancelamento,
       n.usuario_cancelamento,
       n.origem,
       n.sequencial_nota,
       n.tipo_documento,
       n.codigo_empresa
  FROM korva_nfe.nota_fiscal n,
       korva_ven.entidade e
 WHERE e.id_entidade(+) = n.id_entidade_dest
   AND n.id_nota_fiscal = :id_nota_fiscal
   AND (n.visualizar = 1 OR NVL((SELECT c.codigo_pais_empresa FROM korva.config_korva c), 0) = 5860))";

// The outbound notes of the load lists in IN-list 14; a re-delivery order's note appears only
// when its delivery control row for that load list is finished. Notes still to be sent or
// resolved come ticked.
inline constexpr const char* kSqlRomaneio = R"(SELECT DECODE(n.situacao, 'P', 1, 'D', 1, 0) sel,
       NVL(n.codigo_modelo_documento, '55') modelo,
       n.serie,
       n.numero_documento,
       ns.sequencial_romaneio,
       n.situacao,
       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) descricao_situacao,
       n.forma_emissao,
       SUBSTR(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) descricao_forma_emissao,
       p.sequencial_pedido,
       ns.sequencial_nota_saida,
       DECODE(p.reentrega, 1, 'Sim', 'Não') reentrega,
       (SELECT COUNT(*)
          FROM korva_ven.controle_pedido_entregas c
         WHERE c.sequencial_romaneio_reentrega = ns.sequencial_romaneio
           AND c.situacao = 'F') qtde_reentrega,
       e.razao_social destino,
       n.data_emissao,
       n.data_saida_entrada,
       n.valor_total,
       n.usuario_criacao,
       n.id_nota_fiscal,
       n.chave_acesso,
       n.peso_bruto,
       n.codigo_empresa
  FROM korva_nfe.nota_fiscal n,
       korva_mat.nota_saida ns,
       korva_ven.pedido p,
       korva_ven.entidade e
 WHERE ns.sequencial_nota_saida = n.sequencial_nota
   AND n.tipo_documento = 1
   AND p.sequencial_pedido = NVL(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido)
   AND e.id_entidade(+) = n.id_entidade_dest
   AND ns.sequencial_romaneio IN (SELECT numero FROM korva.clausula_in WHERE chave = 14)
   AND (NVL(p.reentrega, 0) <> 1
        OR EXISTS (SELECT 1
                     FROM korva_ven.controle_pedido_entregas c
                    WHERE c.sequencial_pedido = p.sequencial_pedido
                      AND c.sequencial_romaneio_reentrega = ns.sequencial_romaneio
                      AND c.situacao = 'F'))
 ORDER BY n.numero_documento)";

// The notes linked to the settlements of a cattle purchase order: the inbound notes of closed
// settlements, their return notes and their complementary notes.
inline constexpr const char* kSqlOrdemCompra = R"(SELECT DECODE(n.situacao, 'P', 1, 'D', 1, 0) sel,
       n.serie,
       n.numero_documento,
       DECODE(n.tipo_documento, 1, 'Saída', 'Entrada') tipo,
       n.situacao,
       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) descricao_situacao,
       n.forma_emissao,
       n.valor_total,
       n.id_nota_fiscal,
       n.chave_acesso,
       n.codigo_empresa
  FROM korva_nfe.nota_fiscal n
 WHERE n.sequencial_nota IN (SELECT an.sequencial_nota_entrada
                               FROM korva_pec.acerto_nota_fiscal an,
                                    korva_pec.acerto a
                              WHERE a.sequencial_acerto = an.sequencial_acerto
                                AND a.id_ordem_compra_gado = :id_ordem_compra_gado
                                AND a.situacao = 'F'
                             UNION
                             SELECT an.sequencial_nota_devolucao
                               FROM korva_pec.acerto_nota_fiscal an,
                                    korva_pec.acerto a
                              WHERE a.sequencial_acerto = an.sequencial_acerto
                                AND a.id_ordem_compra_gado = :id_ordem_compra_gado
                                AND a.situacao = 'F'
                             UNION
                             SELECT an.sequencial_nota_complementar
                               FROM korva_pec.acerto_nota_fiscal an,
                                    korva_pec.acerto a
                              WHERE a.sequencial_acerto = an.sequencial_acerto
                                AND a.id_ordem_compra_gado = :id_ordem_compra_gado
                                AND a.situacao = 'F')
 ORDER BY n.tipo_documento, n.numero_documento)";

// The received note of the inbound-invoice screen, for the companies the user may see.
inline constexpr const char* kSqlNotasDestinadas = R"(SELECT n.id_nota_fiscal,
       n.importada,
       n.especie,
       n.chave_acesso,
       TO_NUMBER(SUBSTR(n.chave_acesso, 26, 9)) nota_entrada,
       n.codigo_empresa
  FROM korva_nfe.nota_destinada n
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND n.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas))";

// The notes of IN-list 1, in the order they are sent, with their issuing company's name and city.
inline constexpr const char* kSqlNFeSelecionada = R"(SELECT n.id_nota_fiscal,
       n.serie,
       n.tipo_documento,
       n.numero_documento,
       n.situacao,
       n.chave_acesso,
       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) descricao_situacao,
       SUBSTR(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) descricao_forma_emissao,
       n.forma_emissao,
       n.id_entidade_dest,
       n.id_recepcao_produto,
       n.sequencial_pedido_destino,
       n.data_saida_entrada,
       n.codigo_empresa,
       NVL(p.imprime_documento_pdf, 0) imprime_documento_pdf,
       NVL(p.nfe_tarja_cancelada, 0) nfe_tarja_cancelada,
       (SELECT e.razao_social FROM korva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa) nome_empresa,
       (SELECT e.cidade || ' - ' || e.uf FROM korva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa) cidade
  FROM korva_nfe.nota_fiscal n, korva_nfe.parametros p
 WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND p.codigo_empresa(+) = n.codigo_empresa
 ORDER BY n.data_criacao, n.serie, n.tipo_documento, n.numero_documento)";

// The company's sales parameters; trip monitoring counts only with integration layout "R".
inline constexpr const char* kSqlParametrosVendas = R"(SELECT p.codigo_empresa,
       NVL(p.utiliza_nfe, 0) utiliza_nfe,
       DECODE(NVL(p.utiliza_monitoramento_viagem, 0), 1, DECODE(p.layout_monitoramento_viagem, 'R', 1, 0), 0)
         utiliza_monitoramento_viagem,
       NVL(p.integra_safe_trace, 0) integra_safe_trace,
       NVL(p.permite_contigencia_FSDA, 1) permite_contigencia_fsda
  FROM korva_ven.parametros p
 WHERE p.codigo_empresa = :codigo_empresa)";

}  // namespace korva::edoc

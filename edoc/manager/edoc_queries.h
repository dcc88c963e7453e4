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

// The received note of the inbound-invoice screen, for the companies the user may see: its
// number from the access key, and the inbound invoice written from it with its supplier (or, on a
// return, its customer).
inline constexpr const char* kSqlNotasDestinadas = R"(SELECT n.id_nota_fiscal,
       n.importada,
       n.especie,
       n.chave_acesso,
       TO_NUMBER(SUBSTR(n.chave_acesso, 26, 9)) nota_entrada,
       n.codigo_empresa,
       ne.serie,
       ne.data_emissao,
       ne.valor_total,
       NVL(f.razao_social, c.razao_social) razao_social
  FROM korva_nfe.nota_destinada n,
       korva_mat.nota_entrada ne,
       korva_mat.fornecedor f,
       korva_fin.cliente c
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND n.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)
   AND ne.id_nota_fiscal (+) = n.id_nota_fiscal
   AND f.codigo_fornecedor (+) = ne.codigo_fornecedor
   AND c.codigo_cliente (+) = ne.codigo_cliente)";

// The notes of IN-list 1, in the order they are sent (and numbered: notes written in the same
// second, as an invoicing writes them, in the order they were written), with their issuing
// company's name and city,
// the recipient, the outbound note and its order, and the number of the order's lines shipped
// with label readers. The cancellation dialog fills the four working columns, delivered as 0,
// per note: physical reception, destination order, transfer finished and the transfer button.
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
       n.dest_razao_social nome_dest,
       n.sequencial_nota,
       ns.sequencial_pedido,
       (SELECT COUNT(*)
          FROM korva_ven.item_pedido ip
         WHERE ip.sequencial_pedido = ns.sequencial_pedido
           AND ip.modo_embarque = 'L') qtd_itens_leitor,
       0 id_recepcao_produto,
       0 sequencial_pedido_destino,
       0 finalizada_tranferencia_pedido,
       0 botao_tranferencia_pedido,
       n.data_saida_entrada,
       n.codigo_empresa,
       NVL(p.imprime_documento_pdf, 0) imprime_documento_pdf,
       NVL(p.nfe_tarja_cancelada, 0) nfe_tarja_cancelada,
       (SELECT e.razao_social FROM korva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa) nome_empresa,
       (SELECT e.cidade || ' - ' || e.uf FROM korva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa) cidade,
       (SELECT MAX(t.linha_digitavel_boleto)
          FROM korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t
         WHERE r.sequencial_nota_saida = ns.sequencial_nota_saida
           AND t.sequencial_titulo_receber = r.sequencial_titulo_receber) linha_digitavel
  FROM korva_nfe.nota_fiscal n, korva_nfe.parametros p, korva_mat.nota_saida ns
 WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND p.codigo_empresa(+) = n.codigo_empresa
   AND ns.sequencial_nota_saida(+) = DECODE(n.tipo_documento, 1, n.sequencial_nota, NULL)
 ORDER BY n.data_criacao, n.serie, n.tipo_documento, n.numero_documento, n.id_nota_fiscal)";

// The billing e-mails of an entity.
inline constexpr const char* kSqlEmail = R"(SELECT DISTINCT e.email
  FROM korva_ven.entidade_email e
 WHERE e.id_entidade = :id_entidade
   AND e.tipo_mail = 'FA')";

// The remarks of one document: the inbound note's additional remarks, the outbound note's body
// remarks, a CT-e's general remarks or a manifest's complementary information.
inline constexpr const char* kSqlObservacoes = R"(SELECT 'ne' tipo, ne.observacoes_adicionais observacoes,
       ne.id_nota_fiscal id_documento
  FROM korva_mat.nota_entrada ne
 WHERE ne.id_nota_fiscal = :id_nota_fiscal
UNION ALL
SELECT 'ns' tipo, ns.observacoes_corpo observacoes, ns.id_nota_fiscal id_documento
  FROM korva_mat.nota_saida ns
 WHERE ns.id_nota_fiscal = :id_nota_fiscal
UNION ALL
SELECT 'ct' tipo, c.observacoes_gerais observacoes, c.id_cte id_documento
  FROM korva_fis.cte c
 WHERE c.id_cte = :id_cte
UNION ALL
SELECT 'mdf' tipo, m.informacao_complementar observacoes, m.id_mdfe id_documento
  FROM korva_fis.mdfe m
 WHERE m.id_mdfe = :id_mdfe)";

// The financial documents of the notes of IN-list 7: per outbound note its company, the orders
// of its load list sold through a cattle dealer, the load list's distribution method, and
// whether its receivables are printed as duplicatas (collection species 'CA').
inline constexpr const char* kSqlDocumentosFinanceiros = R"(SELECT ns.codigo_empresa,
       (SELECT COUNT(*)
          FROM korva_ven.pedido p, korva_ven.representante r
         WHERE p.sequencial_romaneio = ns.sequencial_romaneio
           AND r.codigo_representante = p.codigo_representante
           AND r.tipo_comissao = 3) marchant,
       ro.distribuir,
       ns.sequencial_romaneio,
       DECODE((SELECT COUNT(*)
                 FROM korva_fin.relacionamento_titulo_receber rt, korva_fin.titulo_receber t,
                      korva_fin.especie_cobranca ec
                WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida
                  AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber
                  AND ec.id_especie_cobranca = t.id_especie_cobranca
                  AND ec.tipo = 'CA'), 0, 'N', 'S') duplicata,
       ns.sequencial_nota_saida
  FROM korva_mat.nota_saida ns,
       korva_ven.romaneio ro
 WHERE ns.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 7)
   AND ro.sequencial_romaneio(+) = ns.sequencial_romaneio
 ORDER BY ns.sequencial_nota_saida)";

// The return-occurrence bulletins of the order of a note, with their products.
inline constexpr const char* kSqlVoucher = R"(SELECT b.id_boletim_ocorrencia_dev,
       b.sequencial_pedido,
       DECODE(b.operacao, 'I', 'Integral', 'P', 'Parcial', b.operacao) operacao,
       n.numero_documento,
       n.dest_razao_social,
       pr.descricao produto
  FROM korva_nfe.nota_fiscal n,
       korva_mat.nota_saida ns,
       korva_ven.boletim_ocorrencia_dev b,
       korva_ven.boletim_ocorrencia_dev_item i,
       korva_ven.produto pr
 WHERE n.id_nota_fiscal = :ID_NOTAFISCAL
   AND ns.id_nota_fiscal = n.id_nota_fiscal
   AND b.sequencial_pedido = ns.sequencial_pedido
   AND i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
   AND pr.sequencial_produto(+) = i.sequencial_produto
 ORDER BY b.id_boletim_ocorrencia_dev, i.id_boletim_ocorrencia_dev_item)";

// The summary of the selected notes (IN-list 1).
inline constexpr const char* kSqlRelatorio = R"(SELECT n.numero_documento,
       n.serie,
       n.chave_acesso,
       n.dest_razao_social,
       n.data_emissao,
       n.valor_total,
       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) descricao_situacao,
       n.numero_protocolo
  FROM korva_nfe.nota_fiscal n
 WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
 ORDER BY n.numero_documento)";

// The retained ICMS-ST control rows of an outbound note.
inline constexpr const char* kSqlVerificaControle = R"(SELECT c.id_controle_icmsst_retido,
       c.sequencial_nota_saida,
       c.sequencial_nota_entrada,
       c.codigo_material,
       c.unidades_utilizadas,
       c.unidades_disponiveis
  FROM korva_ven.controle_icmsst_retido c
 WHERE c.sequencial_nota_saida = :P_NOTA_SAIDA)";

// The XML of a received document (MD-e) the company downloaded, by its access key.
inline constexpr const char* kSqlXMLMDeExportados = R"(SELECT x.chave,
       x.arquivo_zip_nome,
       x.arquivo_xml
  FROM korva_fis.mde_xml_exportados x
 WHERE x.chave = :chave)";

// The company's sales parameters; trip monitoring counts only with integration layout "R".
inline constexpr const char* kSqlParametrosVendas = R"(SELECT p.codigo_empresa,
       NVL(p.utiliza_nfe, 0) utiliza_nfe,
       DECODE(NVL(p.utiliza_monitoramento_viagem, 0), 1, DECODE(p.layout_monitoramento_viagem, 'R', 1, 0), 0)
         utiliza_monitoramento_viagem,
       NVL(p.integra_safe_trace, 0) integra_safe_trace,
       NVL(p.permite_contigencia_FSDA, 1) permite_contigencia_fsda,
       p.id_documento_termo_compromisso
  FROM korva_ven.parametros p
 WHERE p.codigo_empresa = :codigo_empresa)";

}  // namespace korva::edoc

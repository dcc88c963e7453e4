#pragma once
// The statements of the manager's card-sale, Supplier Pay, carrier e-mail and monitoring steps;
// each reads the notes of IN-list 1 (the selected notes) unless it says otherwise.
namespace korva::edoc {

// The selected notes authorised whose order is paid through the card checkout integration.
inline constexpr const char* kSqlVendasCartao = R"(SELECT DISTINCT n.id_nota_fiscal,
       ns.especie || ' ' || n.numero_documento documento,
       p.sequencial_pedido,
       ec.tipo_integracao_api,
       n.valor_total
  FROM korva_nfe.nota_fiscal n,
       korva_mat.nota_saida ns,
       korva_ven.pedido p,
       korva_fin.especie_cobranca ec
 WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND n.situacao = 'A'
   AND ns.id_nota_fiscal = n.id_nota_fiscal
   AND p.sequencial_pedido = ns.sequencial_pedido
   AND ec.id_especie_cobranca = p.id_especie_cobranca
   AND ec.tipo = 'CT'
   AND ec.tipo_integracao_api = 1
 ORDER BY n.id_nota_fiscal)";

// The invoicing checks of an order's card transaction, newest first.
inline constexpr const char* kSqlHistoricoTransacaoCartao = R"(SELECT h.vigencia_autorizacao,
       h.valor,
       h.status,
       DECODE(h.status, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado', 6, 'Não Finalizado',
              7, 'Autorizado', 'Chargeback') descricao_status
  FROM korva_ven.historico_transacao_cartao h
 WHERE h.sequencial_pedido = :sequencial_pedido
   AND h.operacao = 'F'
 ORDER BY h.data DESC, h.id_historico_transacao_cartao DESC)";

// The selected notes of Supplier Pay customers (credit-analysis form 2). With filtrarAutorizada 1
// only the notes the supplier invoices: authorised ones, and those issued in FS-DA still in
// processing when the credit-analysis type sends FS-DA notes.
inline constexpr const char* kSqlSupplierPayClientes = R"(SELECT DISTINCT n.id_nota_fiscal,
       ns.especie || ' ' || n.numero_documento documento
  FROM korva_nfe.nota_fiscal n,
       korva_mat.nota_saida ns,
       korva_fin.cliente c,
       korva_fin.tipo_analise_credito t
 WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND ns.id_nota_fiscal = n.id_nota_fiscal
   AND c.codigo_cliente = ns.codigo_cliente
   AND NVL(c.forma_analise_credito, '0') = '2'
   AND t.id_tipo_analise_credito = TO_NUMBER(c.forma_analise_credito)
   AND (:filtrarAutorizada = 0
        OR (n.situacao = 'A' AND NVL(n.forma_emissao, 1) <> 5)
        OR (n.situacao = 'A' AND n.forma_emissao = 5 AND NVL(t.supplier_envio_nfe_fsda, 0) = 0)
        OR (n.situacao IN ('P', 'A') AND n.forma_emissao = 5 AND NVL(t.supplier_envio_nfe_fsda, 0) = 1))
 ORDER BY n.id_nota_fiscal)";

// A cancelled note whose Supplier Pay invoicing is still to be cancelled.
inline constexpr const char* kSqlSupplierNotaCancelamento = R"(SELECT n.id_nota_fiscal
  FROM korva_nfe.nota_fiscal n,
       korva_mat.nota_saida ns,
       korva_ven.pedido p,
       korva_fin.cliente c
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND n.data_cancelamento IS NOT NULL
   AND n.supplier_pay_data_cancelada IS NULL
   AND ns.id_nota_fiscal = n.id_nota_fiscal
   AND p.sequencial_pedido = ns.sequencial_pedido
   AND p.supplier_codigo_transacao IS NOT NULL
   AND c.codigo_cliente = ns.codigo_cliente
   AND NVL(c.forma_analise_credito, '0') = '2')";

// The outbound notes of the load lists that have an authorised note in IN-list 15, whose
// carrier is notified by e-mail; by load list, newest first, then by note number.
inline constexpr const char* kSqlNotasTransportadora = R"(SELECT t.sequencial_transportadora,
       t.id_auto_texto,
       t.id_entidade,
       t.razao_social,
       e.e_mail,
       r.sequencial_romaneio,
       r.placa_veiculo,
       ns.id_nota_fiscal,
       ns.sequencial_pedido,
       ns.nota_saida,
       ns.peso_bruto,
       ns.valor_total,
       n.chave_acesso,
       n.data_emissao
  FROM korva_ven.transportadora t,
       korva_ven.romaneio r,
       korva_mat.nota_saida ns,
       korva_nfe.nota_fiscal n,
       korva_ven.entidade e
 WHERE r.sequencial_romaneio IN (SELECT x.sequencial_romaneio
                                   FROM korva_mat.nota_saida x
                                  WHERE x.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 15))
   AND t.sequencial_transportadora = r.sequencial_transportadora
   AND NVL(t.enviar_email_transportadora, 0) = 1
   AND ns.sequencial_romaneio = r.sequencial_romaneio
   AND n.id_nota_fiscal(+) = ns.id_nota_fiscal
   AND e.id_entidade(+) = t.id_entidade
 ORDER BY r.sequencial_romaneio DESC, ns.nota_saida)";

// A carrier's e-mail template.
inline constexpr const char* kSqlAutoTextoTransportadora = R"(SELECT a.assunto,
       a.mensagem,
       a.id_processo_notificacao
  FROM korva.auto_texto a
 WHERE a.id_auto_texto = :id_auto_texto)";

// The carrier's addresses, each with the company's sender address and corporate name.
inline constexpr const char* kSqlEmailsTransportadora = R"(SELECT DISTINCT ee.email,
       emp.mail_faturamento_saida,
       emp.razao_social
  FROM korva_ven.entidade_email ee,
       korva_fis.empresa emp
 WHERE ee.id_entidade = :id_entidade
   AND emp.codigo_empresa = :codigo_empresa
 ORDER BY ee.email)";

// One row per load list of the selected notes, under its master load list when it is a
// transhipment, with its carrier's route-monitoring flag, its pending and approved outbound notes
// and its monitoring status and trip.
inline constexpr const char* kSqlRomaneioEnvioXMLMonitoramento = R"(SELECT DISTINCT
       NVL(t.utiliza_sistema_monitoramento, 0) utiliza_sistema_monitoramento,
       DECODE(r.transbordo_carga, 1, r.sequencial_romaneio_mestre, r.sequencial_romaneio) sequencial_romaneio,
       r.possui_romaneio_transbordo,
       (SELECT COUNT(*)
          FROM korva_mat.nota_saida x
         WHERE x.sequencial_romaneio = r.sequencial_romaneio
           AND (x.situacao = 'G' OR x.situacao IS NULL)) possui_nota_pendentes,
       (SELECT COUNT(*)
          FROM korva_mat.nota_saida x
         WHERE x.sequencial_romaneio = r.sequencial_romaneio
           AND x.situacao = 'I') possui_nota_aprovadas,
       NVL(r.status_monitoramento, 'P') status_monitoramento,
       r.protocolo_envio_moni
  FROM korva_ven.romaneio r,
       korva_ven.transportadora t,
       korva_mat.nota_saida ns
 WHERE ns.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND r.sequencial_romaneio = ns.sequencial_romaneio
   AND t.sequencial_transportadora(+) = r.sequencial_transportadora
 ORDER BY 2)";

// The load lists of the selected notes whose customer takes part in the traceability service.
inline constexpr const char* kSqlRomaneioXMLSafeTrace = R"(SELECT DISTINCT ns.sequencial_romaneio
  FROM korva_mat.nota_saida ns,
       korva_fin.cliente c
 WHERE ns.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND c.codigo_cliente = ns.codigo_cliente
   AND NVL(c.ativo_safe_trace, 0) = 1
 ORDER BY ns.sequencial_romaneio)";

// The load lists of the ticked notes (IN-list 1).
inline constexpr const char* kSqlRomaneiosTermoCompromisso = R"(SELECT DISTINCT ns.sequencial_romaneio
  FROM korva_mat.nota_saida ns
 WHERE ns.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)
   AND ns.sequencial_romaneio IS NOT NULL
 ORDER BY ns.sequencial_romaneio)";

}  // namespace korva::edoc

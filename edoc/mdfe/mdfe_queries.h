#pragma once
// The statements of the manager's MDF-e page.
namespace korva::edoc::sql_mdfe {

// The columns every list of manifests carries: the grid's, the operations' (situation, emission
// form, key, issuer CNPJ) and the names the manager's shared printing and remarks read
// (ID_DOCUMENTO, NUMERO_DOCUMENTO, SITUACAO).
#define KORVA_COLUNAS_MDFE                                                                                    \
  "       m.id_mdfe,\n"                                                                                       \
  "       m.id_mdfe id_documento,\n"                                                                          \
  "       m.codigo_empresa,\n"                                                                                \
  "       m.sequencial_romaneio,\n"                                                                           \
  "       m.id_cte_viagem,\n"                                                                                 \
  "       m.modelo_codigo_documento,\n"                                                                       \
  "       'MDF' especie,\n"                                                                                   \
  "       m.serie,\n"                                                                                         \
  "       m.numero_mdfe,\n"                                                                                   \
  "       m.numero_mdfe numero_documento,\n"                                                                  \
  "       m.situacao_mdfe,\n"                                                                                 \
  "       m.situacao_mdfe situacao,\n"                                                                        \
  "       m.situacao_fechamento,\n"                                                                           \
  "       SUBSTR(korva_fis.pkg_mdfe.descricao_situacao(m.situacao_mdfe), 1, 100) descricao_situacao,\n"       \
  "       SUBSTR(korva_fis.pkg_mdfe.descricao_forma_emissao(m.forma_emissao), 1, 100) modo,\n"                \
  "       SUBSTR(korva_fis.pkg_mdfe.descricao_tipo_emitente(m.tipo_emitente), 1, 100) descricao_tipo_emitente,\n" \
  "       m.forma_emissao,\n"                                                                                 \
  "       m.emitente_id_entidade,\n"                                                                          \
  "       m.emitente_razao_social,\n"                                                                         \
  "       m.emitente_cnpj,\n"                                                                                 \
  "       m.veiculo1_placa,\n"                                                                                \
  "       m.data_emissao,\n"                                                                                  \
  "       m.total_valor_mercadoria_transp,\n"                                                                 \
  "       m.usuario_criacao,\n"                                                                               \
  "       NVL(m.total_quantidade_cte, 0) + NVL(m.total_quantidade_ct, 0) + NVL(m.total_quantidade_nfe, 0)\n"  \
  "         + NVL(m.total_quantidade_nf, 0) total_quantidade_doc,\n"                                          \
  "       m.usuario_cancelamento,\n"                                                                          \
  "       m.data_cancelamento,\n"                                                                             \
  "       m.data_autorizacao,\n"                                                                              \
  "       m.numero_protocolo,\n"                                                                              \
  "       m.chave_acesso,\n"                                                                                  \
  "       CAST(NULL AS VARCHAR2(60)) linha_digitavel\n"

// The manifests a caller listed under IN-list 16, the closed ones, each ticked.
inline constexpr const char* kSqlMDFe =
    "SELECT 1 sel,\n" KORVA_COLUNAS_MDFE
    "  FROM korva_fis.mdfe m\n"
    " WHERE m.id_mdfe IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 16)\n"
    "   AND m.situacao_fechamento = 'F'\n"
    " ORDER BY m.numero_mdfe";

// The closed manifests of a load list (through its master load list) or of a trip, none ticked.
inline constexpr const char* kSqlMDFeRomaneioViagem =
    "SELECT 0 sel,\n" KORVA_COLUNAS_MDFE
    "  FROM korva_fis.mdfe m\n"
    " WHERE m.situacao_fechamento = 'F'\n"
    "   AND (m.sequencial_romaneio = (SELECT NVL(r.sequencial_romaneio_mestre, r.sequencial_romaneio)\n"
    "                                   FROM korva_ven.romaneio r\n"
    "                                  WHERE r.sequencial_romaneio = :sequencial_romaneio)\n"
    "        OR m.id_cte_viagem = :id_cte_viagem)\n"
    " ORDER BY m.numero_mdfe";

// The manifests ticked (IN-list 1), with the authorisation time as an event time.
inline constexpr const char* kSqlMDFeSelecionado =
    "SELECT 1 sel,\n" KORVA_COLUNAS_MDFE
    "       , TO_CHAR(m.data_autorizacao, 'YYYY-MM-DD\"T\"HH24:MI:SS') data_hora_evento\n"
    "  FROM korva_fis.mdfe m\n"
    " WHERE m.id_mdfe IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)\n"
    " ORDER BY m.numero_mdfe";

#undef KORVA_COLUNAS_MDFE

// Every manifest of a load list's master load list, and of a trip, whatever its closing state.
inline constexpr const char* kSqlVerificaFatViaMDFe = R"(SELECT m.id_mdfe
  FROM korva_fis.mdfe m, korva_ven.romaneio r
 WHERE r.sequencial_romaneio = :sequencial_romaneio
   AND m.sequencial_romaneio = NVL(r.sequencial_romaneio_mestre, r.sequencial_romaneio)
UNION
SELECT m.id_mdfe
  FROM korva_fis.mdfe m
 WHERE m.id_cte_viagem = :id_cte_viagem)";

// The billing addresses of a manifest's parties: the recipients of its CT-e and notes, of its
// other documents, and its issuer.
inline constexpr const char* kSqlMDFeEmail = R"(SELECT DISTINCT e.email
  FROM korva_ven.entidade_email e
 WHERE e.tipo_mail = 'FA'
   AND e.id_entidade IN (SELECT c.destinatario_id_entidade
                           FROM korva_fis.mdfe_documento d, korva_fis.cte c
                          WHERE d.id_mdfe = :id_mdfe AND c.id_cte = d.id_cte
                         UNION
                         SELECT n.id_entidade_dest
                           FROM korva_fis.mdfe_documento d, korva_nfe.nota_fiscal n
                          WHERE d.id_mdfe = :id_mdfe AND n.id_nota_fiscal = d.id_nota_fiscal
                         UNION
                         SELECT d.destinatario_id_entidade
                           FROM korva_fis.mdfe_documento d
                          WHERE d.id_mdfe = :id_mdfe AND d.id_cte IS NULL AND d.id_nota_fiscal IS NULL
                         UNION
                         SELECT m.emitente_id_entidade
                           FROM korva_fis.mdfe m
                          WHERE m.id_mdfe = :id_mdfe)
 ORDER BY e.email)";

// The manifests that list a note (id_cte 0) or a CT-e (id_nota_fiscal 0), the first one first.
inline constexpr const char* kSqlMDFeDocumentos = R"(SELECT m.id_mdfe, m.situacao_mdfe,
       SUBSTR(korva_fis.pkg_mdfe.descricao_situacao(m.situacao_mdfe), 1, 100) descricao_situacao
  FROM korva_fis.mdfe_documento d, korva_fis.mdfe m
 WHERE m.id_mdfe = d.id_mdfe
   AND ((:id_cte = 0 AND d.id_nota_fiscal = :id_nota_fiscal) OR (:id_nota_fiscal = 0 AND d.id_cte = :id_cte))
 ORDER BY d.id_mdfe_documento)";

// The cancellation event of a manifest; its date (the cancellation's, else the server's); the
// event's moment is the server's now in the issuer's zone (korva_fis.data_hora_fuso).
inline constexpr const char* kSqlCancelamentoMDFe = R"(SELECT m.id_mdfe, m.justificativa_cancelamento,
       m.data_cancelamento, m.situacao_mdfe, m.chave_acesso, m.emitente_cnpj cnpj,
       NVL(m.data_cancelamento, SYSDATE) data_cancelamento_mdfe,
       korva_fis.data_hora_fuso(SYSDATE, m.emitente_uf) data_hora_evento
  FROM korva_fis.mdfe m
 WHERE m.id_mdfe = :id_mdfe)";

// The closing event of a manifest: the issuer's state and town are where it closes; the event's
// moment as the cancellation's.
inline constexpr const char* kSqlEncerramentoMDFe = R"(SELECT m.id_mdfe, m.data_encerramento, m.situacao_mdfe,
       m.chave_acesso, m.emitente_cnpj cnpj,
       korva_fis.data_hora_fuso(SYSDATE, m.emitente_uf) data_hora_evento,
       TO_CHAR(NVL(m.data_encerramento, SYSDATE), 'YYYY-MM-DD') data_encerramento_mdfe,
       m.numero_protocolo, m.emitente_uf_codigo_ibge, m.emitente_municipio_codigo
  FROM korva_fis.mdfe m
 WHERE m.id_mdfe = :id_mdfe)";

// The load lists the manager was opened on (IN-list 14) whose company monitors trips with the
// layout "T": the load list to register (its master when it is a transhipment), its notes still
// pending (denied or without situation) and approved, and its monitoring status ("P" unknown).
inline constexpr const char* kSqlRomaneioEnvioMonitoramentoViagem = R"(SELECT NVL(p.utiliza_monitoramento_viagem, 0) utiliza_monitoramento_viagem,
       DECODE(NVL(r.transbordo_carga, 0), 1, NVL(r.sequencial_romaneio_mestre, r.sequencial_romaneio),
              r.sequencial_romaneio) sequencial_romaneio,
       r.possui_romaneio_transbordo,
       (SELECT COUNT(*) FROM korva_mat.nota_saida n
         WHERE n.sequencial_romaneio = r.sequencial_romaneio AND (n.situacao = 'G' OR n.situacao IS NULL))
         possui_nota_pendentes,
       (SELECT COUNT(*) FROM korva_mat.nota_saida n
         WHERE n.sequencial_romaneio = r.sequencial_romaneio AND n.situacao = 'I') possui_nota_aprovadas,
       NVL(r.status_monitoramento, 'P') status_monitoramento
  FROM korva_ven.romaneio r, korva_ven.parametros p
 WHERE r.sequencial_romaneio IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 14)
   AND p.codigo_empresa = r.codigo_empresa
   AND p.utiliza_monitoramento_viagem = 1
   AND p.layout_integracao = 'T'
 ORDER BY r.sequencial_romaneio)";

}  // namespace korva::edoc::sql_mdfe

#pragma once
// The statements of the manager's CT-e and trip pages.
namespace korva::edoc::sql_cte {

// The insurance columns of a CT-e's list row: its first insurance the issuer takes on.
#define KORVA_SEGURO_CTE(alias)                                                                          \
  "       (SELECT s.numero_averbacao FROM korva_fis.cte_seguro s WHERE s.id_cte = " alias ".id_cte\n"      \
  "           AND s.responsavel_seguro = 4 AND s.id_cte_seguro = (SELECT MIN(s2.id_cte_seguro)\n"          \
  "           FROM korva_fis.cte_seguro s2 WHERE s2.id_cte = " alias ".id_cte AND s2.responsavel_seguro = 4))\n" \
  "         numero_averbacao,\n"                                                                         \
  "       (SELECT DECODE(s.situacao_averbacao, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc')\n"                      \
  "          FROM korva_fis.cte_seguro s WHERE s.id_cte = " alias ".id_cte AND s.responsavel_seguro = 4\n"  \
  "           AND s.id_cte_seguro = (SELECT MIN(s2.id_cte_seguro) FROM korva_fis.cte_seguro s2\n"         \
  "                                   WHERE s2.id_cte = " alias ".id_cte AND s2.responsavel_seguro = 4))\n" \
  "         situacao_averbacao,\n"

// The closed own CT-e of IN-list 15; CT-e still to be sent or resolved come ticked unless their
// category is manual.
inline constexpr const char* kSqlCte =
    "SELECT DECODE(c.situacao, 'P', DECODE(NVL(g.documento_manual, 0), 0, 1, 0),\n"
    "                          'D', DECODE(NVL(g.documento_manual, 0), 0, 1, 0), 0) sel,\n"
    "       c.id_cte,\n"
    "       c.id_cte id_nota_fiscal,\n"
    "       c.especie,\n"
    "       c.serie,\n"
    "       c.numero_documento,\n"
    "       c.situacao,\n"
    "       SUBSTR(korva_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao_nota,\n"
    "       SUBSTR(korva_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) modo,\n"
    "       c.forma_emissao,\n"
    "       c.tipo_cte,\n"
    "       DECODE(c.tipo_cte, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo')\n"
    "         descricao_tipo_cte,\n"
    "       c.data_emissao,\n"
    "       c.chave_acesso,\n"
    "       DECODE(c.numero_protocolo, NULL, NULL,\n"
    "              c.numero_protocolo || ' - ' || TO_CHAR(c.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS')) protocolo,\n"
    "       DECODE(c.numero_protocolo_cancelamento, NULL, NULL, c.numero_protocolo_cancelamento || ' - ' ||\n"
    "              TO_CHAR(c.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')) protocolo_cancelamento,\n"
    "       NVL(c.valor_prest_servico_total, 0) valor_prest_servico_total,\n"
    "       c.valor_prestacao_servico_total,\n"
    "       c.valor_total_carga,\n"
    "       NVL(c.cte_importado_terceiro, 0) cte_importado_terceiro,\n"
    "       NVL(g.documento_manual, 0) documento_manual,\n"
    "       c.remetente_razao_social,\n"
    "       c.destinatario_razao_social,\n"
    KORVA_SEGURO_CTE("c")
    "       korva.so_numero(e.cpf_cnpj) cnpj,\n"
    "       e.nome,\n"
    "       c.codigo_empresa\n"
    "  FROM korva_fis.cte c, korva_ven.entidade e, korva_fis.categoria_cte g\n"
    " WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 15)\n"
    "   AND c.fechado = 1\n"
    "   AND e.id_entidade(+) = c.emitente_id_entidade\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte\n"
    " ORDER BY c.numero_documento";

// The columns of a trip list row (Q_Viagem, Q_ViagemCteNfe), of CT-e `c` with emitter `e` and
// category `g`.
#define KORVA_COLUNAS_VIAGEM                                                                             \
  "SELECT DECODE(SUBSTR(korva_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100), 'P',\n"               \
  "              DECODE(NVL(g.documento_manual, 0), 0, 1, 0), 'D', DECODE(NVL(g.documento_manual, 0), 0, 1, 0), 0) sel,\n" \
  "       c.especie,\n"                                                                                    \
  "       c.serie,\n"                                                                                      \
  "       c.numero_documento,\n"                                                                           \
  "       SUBSTR(korva_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao,\n"                    \
  "       SUBSTR(korva_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) modo,\n"              \
  "       c.id_cte,\n"                                                                                     \
  "       c.id_cte id_nota_fiscal,\n"                                                                      \
  "       c.id_cte_viagem,\n"                                                                              \
  "       NVL(g.documento_manual, 0) documento_manual,\n"                                                  \
  "       c.data_emissao,\n"                                                                               \
  "       c.remetente_razao_social,\n"                                                                     \
  "       c.destinatario_razao_social,\n"                                                                  \
  "       NVL(c.valor_prest_servico_total, 0) valor_prest_servico_total,\n"                                \
  KORVA_SEGURO_CTE("c")                                                                                  \
  "       c.chave_acesso,\n"                                                                               \
  "       korva.so_numero(e.cpf_cnpj) cnpj,\n"                                                             \
  "       c.codigo_empresa\n"

// The CT-e of the trips of IN-list 14: those linked through a trip order, and those linked to the
// trip directly whose trip-order link matches no trip order; closed, issued by the trip's issuer.
inline constexpr const char* kSqlViagem =
    KORVA_COLUNAS_VIAGEM
    "  FROM korva_fis.cte_viagem v, korva_fis.cte_viagem_pedido vp, korva_fis.cte c, korva_ven.entidade e,\n"
    "       korva_ven.entidade ev, korva_fis.categoria_cte g\n"
    " WHERE v.id_cte_viagem IN (SELECT numero FROM korva.clausula_in WHERE chave = 14)\n"
    "   AND vp.id_cte_viagem = v.id_cte_viagem\n"
    "   AND c.id_cte_viagem_pedido = vp.id_cte_viagem_pedido\n"
    "   AND c.fechado = 1\n"
    "   AND e.id_entidade(+) = c.emitente_id_entidade\n"
    "   AND ev.id_entidade = v.id_emitente\n"
    "   AND korva.so_numero(e.cpf_cnpj) = korva.so_numero(ev.cpf_cnpj)\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte\n"
    "UNION ALL\n"
    KORVA_COLUNAS_VIAGEM
    "  FROM korva_fis.cte_viagem v, korva_fis.cte c, korva_ven.entidade e, korva_ven.entidade ev,\n"
    "       korva_fis.categoria_cte g\n"
    " WHERE v.id_cte_viagem IN (SELECT numero FROM korva.clausula_in WHERE chave = 14)\n"
    "   AND c.id_cte_viagem = v.id_cte_viagem\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_fis.cte_viagem_pedido vp\n"
    "                    WHERE vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido)\n"
    "   AND c.fechado = 1\n"
    "   AND e.id_entidade(+) = c.emitente_id_entidade\n"
    "   AND ev.id_entidade = v.id_emitente\n"
    "   AND korva.so_numero(e.cpf_cnpj) = korva.so_numero(ev.cpf_cnpj)\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte\n"
    " ORDER BY 2, 3, 4";

// The trip CT-e of a load list: the CT-e of the trip orders of the load list's notes.
inline constexpr const char* kSqlViagemCteNfe =
    KORVA_COLUNAS_VIAGEM
    "  FROM korva_fis.cte c, korva_ven.entidade e, korva_fis.categoria_cte g\n"
    " WHERE c.id_cte IN (SELECT c2.id_cte\n"
    "                      FROM korva_fis.cte_viagem_pedido vp, korva_mat.nota_saida ns, korva_fis.cte c2\n"
    "                     WHERE ns.sequencial_romaneio = :sequencial_romaneio\n"
    "                       AND vp.sequencial_pedido = ns.sequencial_pedido\n"
    "                       AND c2.id_cte_viagem_pedido = vp.id_cte_viagem_pedido)\n"
    "   AND c.fechado = 1\n"
    "   AND e.id_entidade(+) = c.emitente_id_entidade\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte\n"
    " ORDER BY 2, 3, 4";

#undef KORVA_COLUNAS_VIAGEM
#undef KORVA_SEGURO_CTE

// The trip CT-e of a load list, through its trip orders and outbound notes.
inline constexpr const char* kSqlVerificaFatNFeCTe =
    "SELECT c.id_cte, c.id_cte_viagem, c.numero_documento\n"
    "  FROM korva_fis.cte_viagem_pedido vp, korva_mat.nota_saida ns, korva_fis.cte c\n"
    " WHERE ns.sequencial_romaneio = :sequencial_romaneio\n"
    "   AND vp.sequencial_pedido = ns.sequencial_pedido\n"
    "   AND c.id_cte_viagem_pedido = vp.id_cte_viagem_pedido\n"
    " ORDER BY c.id_cte";

// The CT-e of IN-list 1 with what the operations read of them.
inline constexpr const char* kSqlCTeSelecionado =
    "SELECT c.id_cte,\n"
    "       c.id_cte id_documento,\n"
    "       c.serie,\n"
    "       c.especie,\n"
    "       c.numero_documento,\n"
    "       c.situacao,\n"
    "       c.chave_acesso,\n"
    "       SUBSTR(korva_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao_nota,\n"
    "       SUBSTR(korva_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) modo,\n"
    "       c.destinatario_id_entidade, c.destinatario_razao_social,\n"
    "       c.tomador_id_entidade, c.tomador_razao_social,\n"
    "       c.recebedor_id_entidade, c.recebedor_razao_social,\n"
    "       c.expedidor_id_entidade, c.expedidor_razao_social,\n"
    "       c.remetente_id_entidade, c.remetente_razao_social,\n"
    "       NVL(c.forma_emissao, 1) forma_emissao,\n"
    "       c.tomador_papel,\n"
    "       c.emitente_razao_social,\n"
    "       c.emitente_cidade || ' - ' || c.emitente_uf emitente_cidade,\n"
    "       DECODE(c.tomador_papel, 0, c.remetente_id_entidade, 1, c.expedidor_id_entidade,\n"
    "              2, c.recebedor_id_entidade, 3, c.destinatario_id_entidade, 4, c.tomador_id_entidade) id_entidade_email,\n"
    "       ns.id_nota_fiscal,\n"
    "       c.emitente_id_entidade,\n"
    "       (SELECT MIN(f.sequencial_carta_frete) FROM korva_fis.cte_carta_frete f WHERE f.id_cte = c.id_cte)\n"
    "         sequencial_carta_frete,\n"
    "       NVL(g.documento_manual, 0) documento_manual,\n"
    "       (SELECT DECODE(COUNT(*), 0, 0, 1) FROM korva_fis.cte_carta_frete f, korva_fis.cte_carta_frete_emissao m\n"
    "         WHERE f.id_cte = c.id_cte AND m.id_cte_carta_frete = f.sequencial_carta_frete) impressa,\n"
    "       NVL(c.cte_importado_terceiro, 0) cte_importado_terceiro,\n"
    "       NVL(g.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema,\n"
    "       c.fechado,\n"
    "       c.codigo_empresa\n"
    "  FROM korva_fis.cte c, korva_mat.nota_saida ns, korva_fis.categoria_cte g\n"
    " WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)\n"
    "   AND ns.sequencial_nota_saida(+) = c.sequencial_nota_saida\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte\n"
    " ORDER BY c.numero_documento, c.id_cte";

// The cancellation data of one CT-e; the zone of the company's state (São Paulo's when the state
// has none) is the event's.
inline constexpr const char* kSqlCancelamentoCTe =
    "SELECT c.id_cte,\n"
    "       c.justificativa_cancelamento,\n"
    "       c.data_cancelamento,\n"
    "       c.situacao,\n"
    "       c.chave_acesso,\n"
    "       korva.so_numero(e.cpf_cnpj) cnpj,\n"
    "       TO_CHAR(NVL(c.data_cancelamento, SYSDATE), 'dd/mm/yyyy hh24:mi:ss') data_cancelamento_cte,\n"
    "       korva_fis.fuso_horario_uf((SELECT m.uf FROM korva_fis.empresa m\n"
    "                                   WHERE m.codigo_empresa = c.codigo_empresa)) fuso,\n"
    "       NVL(g.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema\n"
    "  FROM korva_fis.cte c, korva_ven.entidade e, korva_fis.categoria_cte g\n"
    " WHERE c.id_cte = :id_cte\n"
    "   AND e.id_entidade(+) = c.emitente_id_entidade\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte";

// Cancelled CT-e whose endorsement cancellation is pending and may still be sent to the insurer.
inline constexpr const char* kSqlCTeAverbacaoPendente =
    "SELECT DISTINCT s.id_cte\n"
    "  FROM korva_fis.cte c, korva_fis.cte_seguro s, korva_fis.seguradora g\n"
    " WHERE c.situacao = 'C'\n"
    "   AND s.id_cte_seguro = (SELECT MIN(s2.id_cte_seguro) FROM korva_fis.cte_seguro s2\n"
    "                           WHERE s2.id_cte = c.id_cte AND s2.responsavel_seguro = 4\n"
    "                             AND s2.situacao_averbacao = 'P' AND s2.xml_retorno_averbacao IS NOT NULL)\n"
    "   AND g.id_seguradora = s.id_seguradora\n"
    "   AND g.bo_enviar_averbacao_pendente = 1\n"
    "   AND ABS(TRUNC(SYSDATE) - TRUNC(c.data_emissao)) <= NVL(g.numero_dia_envio, 0)";

}  // namespace korva::edoc::sql_cte

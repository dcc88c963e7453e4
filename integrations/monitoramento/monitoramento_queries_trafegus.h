#pragma once
// The named queries of the Trafegus trip: its header, vehicle and driver, the origin, the
// delivery points and the CT-e each point receives with the invoices they carry. "By place" is
// the delivery place's value when the order has a delivery place, the shipping client's
// otherwise.

namespace korva::integrations::monitoramento {

// One row for a load that is not cancelled and has a carrier and outbound invoices: "1" when no
// invoice goes to another state than the company's, else "2".
inline constexpr const char* kSqlInserirViagemTrafegus =
    "SELECT r.sequencial_romaneio viag_codigo_externo,\n"
    "       DECODE(SUM(DECODE(NVL(NVL(n.uf, c.uf), em.uf), em.uf, 0, 1)), 0, '1', '2') viag_ttra_codigo,\n"
    "       MAX(pa.codigo_pgr_padrao) viag_pgpg_codigo, t.cgc \"DOCUMENTO_TRANSPORTADOR\", t.razao_social \"RAZAO_SOCIAL\",\n"
    "       t.id_entidade, ROUND(SUM(NVL(n.valor_total, 0)), 2) viag_valor_carga\n"
    "  FROM korva_mat.nota_saida n, korva_ven.romaneio r, korva_ven.parametros pa, korva_ven.transportadora t,\n"
    "       korva_fis.empresa em, korva_fin.cliente c\n"
    " WHERE n.sequencial_romaneio = r.sequencial_romaneio\n"
    "   AND NVL(r.situacao, ' ') <> 'C'\n"
    "   AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND pa.codigo_empresa(+) = r.codigo_empresa\n"
    "   AND t.sequencial_transportadora = r.sequencial_transportadora\n"
    "   AND em.codigo_empresa = r.codigo_empresa\n"
    "   AND c.codigo_cliente(+) = n.codigo_cliente\n"
    "   AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " GROUP BY r.sequencial_romaneio, t.cgc, t.razao_social, t.id_entidade";

inline constexpr const char* kSqlOrigemEmpresaTrafegus =
    "SELECT r.sequencial_romaneio, e.nome_fantasia, e.endereco, e.cep, e.numero, e.bairro, e.cidade, e.uf,\n"
    "       c.latitude refe_latitude, c.longitude refe_longitude, c.codigo_cliente\n"
    "  FROM korva_ven.romaneio r, korva_fis.empresa e, korva_fin.cliente c\n"
    " WHERE e.codigo_empresa = r.codigo_empresa AND c.cgc(+) = e.cgc\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

// The delivery point of each order of the load outside the "EX" state, by place.
#define KORVA_PONTOS_DO_ROMANEIO                                                                         \
  "SELECT c.codigo_cliente, c.nome_fantazia, SUBSTR(TRANSLATE(c.nome_fantazia, 'ÇÃÕ', 'CAO'), 1, 30) nome_fantasia,\n" \
  "       TRIM(TRANSLATE(DECODE(l.sequencial_local_entrega, NULL, c.endereco, l.endereco), 'ÇÃÕ', 'CAO')) endereco,\n" \
  "       DECODE(l.sequencial_local_entrega, NULL, c.numero, l.numero) numero,\n"                           \
  "       SUBSTR(DECODE(l.sequencial_local_entrega, NULL, c.cidade, l.cidade), 1, 30) municipio,\n"         \
  "       SUBSTR(DECODE(l.sequencial_local_entrega, NULL, c.bairro, l.bairro), 1, 30) bairro,\n"            \
  "       DECODE(l.sequencial_local_entrega, NULL, c.uf, l.uf) estado,\n"                                   \
  "       REGEXP_REPLACE(DECODE(l.sequencial_local_entrega, NULL, c.cep, l.cep), '[^0-9]', '') cep,\n"      \
  "       SUBSTR(DECODE(l.sequencial_local_entrega, NULL, c.latitude, l.latitude), 1, 10) latitude,\n"      \
  "       SUBSTR(DECODE(l.sequencial_local_entrega, NULL, c.longitude, l.longitude), 1, 10) longitude,\n"   \
  "       SUBSTR(REPLACE(REPLACE(REPLACE(c.cgc, '.', ''), '/', ''), '-', ''), 1, 14) cnpj,\n"              \
  "       (SELECT ci.codigo_municipio_ibge FROM korva_fin.cidade ci\n"                                      \
  "         WHERE ci.id_cidade = NVL(l.codigo_cidade, c.codigo_cidade))\n" \
  "         codigo_municipio_ibge,\n"                                                                       \
  "       p.ordem_carregamento, p.sequencial_pedido\n"                                                      \
  "  FROM korva_ven.pedido p, korva_ven.romaneio r, korva_fin.cliente c, korva_fin.local_entrega l\n"       \
  " WHERE p.sequencial_romaneio = r.sequencial_romaneio\n"                                                  \
  "   AND c.codigo_cliente = NVL(p.codigo_cliente_remessa, p.codigo_cliente)\n"                             \
  "   AND l.sequencial_local_entrega(+) = p.sequencial_local_entrega\n"                                     \
  "   AND NVL(DECODE(l.sequencial_local_entrega, NULL, c.uf, l.uf), ' ') <> 'EX'\n"                         \
  "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio"

// One row per point and loading order, in ascending loading order. The address is followed by ","
// and the number, the address cut so that the whole stays within 50 characters.
inline constexpr const char* kSqlLocalEntregaTrafegus =
    "SELECT codigo_cliente, nome_fantasia,\n"
    "       CASE WHEN LENGTH(endereco || ',' || numero) > 50\n"
    "            THEN SUBSTR(endereco, 1, LEAST(49, LENGTH(endereco)) - NVL(LENGTH(numero), 0)) || ',' || numero\n"
    "            ELSE endereco || ',' || numero END endereco,\n"
    "       numero, municipio, bairro, estado, cep, latitude, longitude, cnpj, codigo_municipio_ibge\n"
    "  FROM (" KORVA_PONTOS_DO_ROMANEIO ")\n"
    " GROUP BY codigo_cliente, nome_fantasia, endereco, numero, municipio, bairro, estado, cep, latitude, longitude,\n"
    "       cnpj, codigo_municipio_ibge, ordem_carregamento\n"
    " ORDER BY ordem_carregamento, codigo_cliente";

// The point of the order loaded first, which the trip reaches last: the first row.
inline constexpr const char* kSqlClienteUltimaEntregaTrafegus =
    "SELECT nome_fantazia, nome_fantasia, endereco, numero, municipio, bairro, estado, cep, latitude, longitude,\n"
    "       cnpj, codigo_municipio_ibge, codigo_cliente\n"
    "  FROM (" KORVA_PONTOS_DO_ROMANEIO ")\n"
    " ORDER BY ordem_carregamento, sequencial_pedido";
#undef KORVA_PONTOS_DO_ROMANEIO

// The authorised CT-e of the load's outbound invoices, through the trip order of each invoice's
// order.
#define KORVA_CTE_DO_ROMANEIO                                                                      \
  "  FROM korva_fis.cte c, korva_fis.cte_viagem v, korva_fis.cte_viagem_pedido vp, korva_mat.nota_saida n,\n" \
  "       korva_ven.pedido p, korva_ven.romaneio r\n"                                                 \
  " WHERE c.id_cte_viagem_pedido = vp.id_cte_viagem_pedido AND v.id_cte_viagem = vp.id_cte_viagem\n"  \
  "   AND vp.sequencial_pedido = n.sequencial_pedido AND p.sequencial_pedido = n.sequencial_pedido\n"  \
  "   AND r.sequencial_romaneio = n.sequencial_romaneio AND c.situacao = 'A'\n"                       \
  "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio\n"

inline constexpr const char* kSqlConhecimentosTrafegus =
    "SELECT DISTINCT c.numero_documento, c.valor_prestacao_servico_total, c.id_cte\n"
    KORVA_CTE_DO_ROMANEIO
    "   AND NVL(p.codigo_cliente_remessa, p.codigo_cliente) = :codigo_cliente\n"
    " ORDER BY c.numero_documento, c.id_cte";

// The first of them in ascending loading order of their orders.
inline constexpr const char* kSqlConhecimentoUltimaEntregaTrafegus =
    "SELECT numero_documento, valor_prestacao_servico_total, id_cte\n"
    "  FROM (SELECT c.numero_documento, c.valor_prestacao_servico_total, c.id_cte\n"
    KORVA_CTE_DO_ROMANEIO
    "         ORDER BY p.ordem_carregamento, c.numero_documento, c.id_cte)\n"
    " WHERE ROWNUM = 1";
#undef KORVA_CTE_DO_ROMANEIO

// The electronic invoices (any situation) of the load's outbound invoices that one CT-e carries.
inline constexpr const char* kSqlNFeConhecimentosTrafegus =
    "SELECT nf.numero_documento vnfi_numero, n.sequencial_pedido vnfi_pedido, nf.valor_total vnfi_valor\n"
    "  FROM korva_fis.cte c, korva_fis.cte_viagem_pedido vp, korva_mat.nota_saida n, korva_nfe.nota_fiscal nf,\n"
    "       korva_ven.romaneio r\n"
    " WHERE c.id_cte = :id_cte AND vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido\n"
    "   AND n.sequencial_pedido = vp.sequencial_pedido AND nf.id_nota_fiscal = n.id_nota_fiscal\n"
    "   AND r.sequencial_romaneio = n.sequencial_romaneio\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " ORDER BY nf.numero_documento, n.sequencial_nota_saida";

inline constexpr const char* kSqlVeiculoTrafegus =
    "SELECT e.numero_placa placa, e.uf_placa \"UF_PLACA\" FROM korva_ven.romaneio r, korva_fro.equipamento e\n"
    " WHERE e.codigo_equipamento = r.codigo_veiculo\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

inline constexpr const char* kSqlMotoristaTrafegus =
    "SELECT f.nome motorista_nome, en.cpf_cnpj cpf_moto\n"
    "  FROM korva_ven.romaneio r, korva_rh.funcionario f, korva_ven.entidade en\n"
    " WHERE f.codigo_funcionario = r.codigo_motorista AND en.id_entidade(+) = f.id_entidade\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

}  // namespace korva::integrations::monitoramento

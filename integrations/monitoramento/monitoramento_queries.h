/*
 * Supplies the Oracle SELECT texts of trip monitoring, with companies, loads, orders and other
 * keys bound as named parameters. The column aliases are the contract with the C++ side, which
 * reads fields by name, so renaming one breaks its readers. The parameter queries provide layout,
 * API ids, address and credentials; the validation queries feed the gate, where for some a row
 * means refusal and for others a missing row does; the rest describe loads, orders, invoices and
 * vehicles. Side tables are mostly joined with (+), so that a missing one leaves nulls instead of
 * removing the row.
 */
#pragma once
// The named queries of the trip-monitoring screen. The company filter (:codigo_empresa 0 accepts
// any company) is written as (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0).

namespace korva::integrations::monitoramento {

// Each integration code has its own API column: ValidaParametrizacao checks id_api_carga_pathfind
// for P, id_api_carga_trafegus and codigo_pgr_padrao for T, and id_api_ravex for X. The columns
// are selected without NVL on purpose of those IsNull checks: a default of 0 would let a company
// without parameters through. The company is compared exactly, so 0 is no wildcard here.
inline constexpr const char* kSqlParametros =
    "SELECT layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex,\n"
    "       id_empresa_ravex, id_embarcador_ravex\n"
    "  FROM korva_ven.parametros\n"
    " WHERE codigo_empresa = :codigo_empresa";

// One row joins an API with one of its resources; if either is missing there is no row, which
// LoginParametrizado reports as a missing login. TRIM makes blank credentials null. The address is
// url and stored_procedure glued together as they are, so a slash between them must be part of
// one: "base/" and "login" give "base/login". ponteiro_integracao is stored as text and passes
// through TO_DATE and back, so a text that does not fit the mask raises an Oracle error, while
// null stays null.
inline constexpr const char* kSqlParametrosIntegracao =
    "SELECT a.id_integracao_api, a.nome integracao, TRIM(a.dominio) operador, TRIM(a.usuario) usuario,\n"
    "       TRIM(a.senha) senha, TRIM(a.token) token, UPPER(r.nome_recurso) nome_recurso,\n"
    "       a.url || r.stored_procedure recurso, r.id_integracao_recurso,\n"
    "       TO_CHAR(TO_DATE(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss') \"dataInicial\"\n"
    "  FROM korva_mat.integracao_recurso r, korva_mat.integracao_api a\n"
    " WHERE a.id_integracao_api = r.id_integracao_api\n"
    "   AND UPPER(r.nome_recurso) = UPPER(:nome_recurso)\n"
    "   AND a.id_integracao_api = :id_integracao_api";

// Oracle counts dates in days, so 120 / 1440 is 120 minutes: a pointer at 10:00:00 gives a
// validade_token of 12:00:00. The token comes from the API row but the time from the resource row,
// so the result depends on which resource is asked for. A null pointer gives a null
// validade_token, which Autenticacao takes as expired. The text form has to remain one that
// TryStrToDateTime can parse.
inline constexpr const char* kSqlValidaToken =
    "SELECT a.nome integracao, r.nome_recurso, TRIM(a.token) token, r.ponteiro_integracao ponteiro,\n"
    "       TO_CHAR(TO_DATE(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') + 120 / 1440, 'dd/mm/yyyy hh24:mi:ss')\n"
    "         validade_token,\n"
    "       r.frequencia\n"
    "  FROM korva_mat.integracao_recurso r, korva_mat.integracao_api a\n"
    " WHERE a.id_integracao_api = r.id_integracao_api\n"
    "   AND UPPER(r.nome_recurso) = UPPER(:nome_recurso)\n"
    "   AND a.id_integracao_api = :id_integracao_api";

// Gives one row per order, with the load, vehicle and driver columns repeated on each. Driver and
// entity are outer joined, so a load without a driver still comes back, with a null CPF that
// ValidaCpfMotorista reports; the vehicle and at least one order are required, or there is no row.
// Since rota_monitoramento_id turns null into 0, rota_monitoramento_pendente keeps the fact that
// it was null. LPAD brings the order number to 15 digits, 123 becoming 000000000000123. A
// tipo_rodado code outside the DECODE list gives null.
inline constexpr const char* kSqlRomaneio =
    "SELECT NVL(r.id_viagem_trafegus, 0) id_viagem_trafegus, NVL(p.rota_monitoramento_id, 0) rota_monitoramento_id,\n"
    "       LPAD(p.sequencial_pedido, 15, '0') sequencial_pedido, NVL(r.status_monitoramento, 0) status_monitoramento,\n"
    "       r.sequencial_romaneio, DECODE(p.rota_monitoramento_id, NULL, 1, 0) rota_monitoramento_pendente,\n"
    "       r.codigo_veiculo, r.codigo_motorista, REPLACE(r.placa_veiculo, ' ', '') placa_veiculo,\n"
    "       DECODE(e.tipo_rodado, '00', 1, '03', 2, '01', 3, '04', 5, '05', 6, '02', 7, NULL) tipo_rodado,\n"
    "       en.cpf_cnpj cpf_cnpj_motorista, f.nome, f.id_entidade id_entidade_motorista, f.id_motorista_trafegus,\n"
    "       r.polyline_roteirizador\n"
    "  FROM korva_ven.romaneio r, korva_rh.funcionario f, korva_ven.entidade en, korva_fro.equipamento e,\n"
    "       korva_ven.pedido p\n"
    " WHERE f.codigo_funcionario(+) = r.codigo_motorista\n"
    "   AND en.id_entidade(+) = f.id_entidade\n"
    "   AND e.codigo_equipamento = r.codigo_veiculo\n"
    "   AND p.sequencial_romaneio = r.sequencial_romaneio\n"
    "   AND r.codigo_empresa = :codigo_empresa\n"
    "   AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " ORDER BY p.sequencial_pedido";

// A null status comes back as 0, and ValidaParametrizacao also uses 0 when there is no row, so
// both end as not sent. The company must match exactly, without the 0 wildcard, so a wrong company
// code looks the same as a load that was never sent.
inline constexpr const char* kSqlValidaStatusRomaneio =
    "SELECT NVL(status_monitoramento, 0) status_monitoramento\n"
    "  FROM korva_ven.romaneio\n"
    " WHERE codigo_empresa = :codigo_empresa AND sequencial_romaneio = :sequencial_romaneio";

// Returns the offenders: each row is an order of the load without a route id, and an empty result
// means the check is passed. A load with no orders therefore passes it as well. The sort decides
// which order the gate names in its message, since it reads just the first row: the one with the
// lowest number.
inline constexpr const char* kSqlValidaRotaIdRomaneio =
    "SELECT p.rota_monitoramento_id, p.sequencial_pedido\n"
    "  FROM korva_ven.pedido p, korva_ven.romaneio r\n"
    " WHERE p.sequencial_romaneio = r.sequencial_romaneio\n"
    "   AND p.rota_monitoramento_id IS NULL\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " ORDER BY p.sequencial_pedido";

// Reads the opposite way to the route id query: the rows are what is wanted, and an empty result
// makes the gate refuse. One order with a POI is enough for the whole load. DISTINCT folds orders
// that share the same POI and route id into one row, and with DISTINCT Oracle accepts in ORDER BY
// only selected expressions, so a new sort column must be selected too.
inline constexpr const char* kSqlValidaRotaMonitoramentoPOI =
    "SELECT DISTINCT p.rota_monitoramento_poi, p.rota_monitoramento_id\n"
    "  FROM korva_ven.pedido p, korva_ven.romaneio r\n"
    " WHERE p.sequencial_romaneio = r.sequencial_romaneio\n"
    "   AND p.rota_monitoramento_poi IS NOT NULL\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " ORDER BY p.rota_monitoramento_id, p.rota_monitoramento_poi";

// Everything but the load is outer joined, so the row exists as long as the load does, with nulls
// for whatever is not assigned. The employee table is joined three times, for the driver and the
// two helpers, and each helper reaches the CPF through an entity of its own. possui_entregador is
// 0 when both helper codes are null: with the first null and the second 7, the inner DECODE gives
// 1. DECODE is used since it matches null with null, which = does not.
inline constexpr const char* kSqlBuscaAjudanteRomaneio =
    "SELECT t.razao_social, m.nome motorista_nome, a1.id_entidade id_entidade_entregador,\n"
    "       e1.cpf_cnpj cpf_cnpj_entregador, a1.nome entregador_nome, a2.id_entidade id_entidade_entregador2,\n"
    "       e2.cpf_cnpj cpf_cnpj_entregador2, a2.nome entregador_nome2,\n"
    "       SUBSTR(v.descricao_equipamento, 1, 100) veiculo_descricao,\n"
    "       DECODE(r.codigo_entregador, NULL, DECODE(r.codigo_entregador2, NULL, 0, 1), 1) possui_entregador\n"
    "  FROM korva_ven.romaneio r, korva_ven.transportadora t, korva_rh.funcionario m, korva_rh.funcionario a1,\n"
    "       korva_rh.funcionario a2, korva_ven.entidade e1, korva_ven.entidade e2, korva_fro.equipamento v\n"
    " WHERE t.sequencial_transportadora(+) = r.sequencial_transportadora\n"
    "   AND m.codigo_funcionario(+) = r.codigo_motorista\n"
    "   AND a1.codigo_funcionario(+) = r.codigo_entregador\n"
    "   AND a2.codigo_funcionario(+) = r.codigo_entregador2\n"
    "   AND e1.id_entidade(+) = a1.id_entidade\n"
    "   AND e2.id_entidade(+) = a2.id_entidade\n"
    "   AND v.codigo_equipamento(+) = r.codigo_veiculo\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

// The order with its shipping client; address, postal code and district by place (the delivery
// place's when the order has one), coordinates, state, city and the provider's ids place else
// client.
inline constexpr const char* kSqlPedido =
    "SELECT p.sequencial_pedido, p.data_entrega, p.data_emissao, p.valor, p.observacao, c.codigo_cliente, c.cgc,\n"
    "       c.inscricao_estadual, c.razao_social,\n"
    "       SUBSTR(REGEXP_REPLACE(korva_ven.pkg_entidade.telefone_entidade(c.id_entidade), '[^0-9]', ''), 1, 20)\n"
    "         \"TELEFONE\",\n"
    "       c.e_mail, c.contato,\n"
    "       DECODE(l.sequencial_local_entrega, NULL, c.endereco || DECODE(c.numero, NULL, NULL, ', ' || c.numero),\n"
    "              l.endereco || DECODE(l.numero, NULL, NULL, ', ' || l.numero)) \"ENDERECO\",\n"
    "       NVL(DECODE(l.sequencial_local_entrega, NULL, c.bairro, l.bairro), ' ') \"BAIRRO\",\n"
    "       SUBSTR(REGEXP_REPLACE(DECODE(l.sequencial_local_entrega, NULL, c.cep, l.cep), '[^0-9]', ''), 1, 10)\n"
    "         \"CEP\",\n"
    "       NVL(NVL(l.longitude, c.longitude), '0') longitude, NVL(NVL(l.latitude, c.latitude), '0') latitude,\n"
    "       NVL(l.uf, c.uf) \"UF\", NVL(l.cidade, c.cidade) cidade,\n"
    "       DECODE(l.uf, NULL, 'cliente', 'localEntrega') \"identificaUF\",\n"
    "       NVL(l.id_cidade_ravex, c.id_cidade_ravex) \"id_cidade_Ravex\", NVL(l.id_uf_ravex, c.id_uf_ravex) id_uf_ravex,\n"
    "       p.sequencial_local_entrega, t.id_integracao_ravex \"grupoReferenciaId\",\n"
    "       c.id_integracao_ravex \"pontoReferenciaId\", p.id_integracao_ravex ped_integracao_ravex\n"
    "  FROM korva_ven.pedido p, korva_fin.cliente c, korva_fin.tipo_cliente t, korva_fin.local_entrega l\n"
    " WHERE c.codigo_cliente = NVL(p.codigo_cliente_remessa, p.codigo_cliente)\n"
    "   AND t.sequencial_tipo_cliente(+) = c.sequencial_tipo_cliente\n"
    "   AND l.sequencial_local_entrega(+) = p.sequencial_local_entrega\n"
    "   AND p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido = :sequencial_pedido";

// Sets the client's own Ravex id beside that of its type. Both tables name the column
// id_integracao_ravex, so the aliases are what keeps the two apart. The type is outer joined: a
// client without a type still gives a row, with a null tipo_cliente_integracao_ravex, so no row at
// all means that the client code does not exist. There is no company parameter to bind.
inline constexpr const char* kSqlValidaClienteRavex =
    "SELECT c.codigo_cliente, c.sequencial_tipo_cliente, c.id_integracao_ravex cliente_integracao_ravex,\n"
    "       t.id_integracao_ravex tipo_cliente_integracao_ravex\n"
    "  FROM korva_fin.cliente c, korva_fin.tipo_cliente t\n"
    " WHERE t.sequencial_tipo_cliente(+) = c.sequencial_tipo_cliente AND c.codigo_cliente = :codigo_cliente";

// COUNT(*) OVER () repeats the number of rows on each row, so the total is known from the first
// one without a second query: an order with three items gives three rows, each with total_registro
// 3. Item, order and product each have an id_integracao_ravex, told apart by their aliases. Item,
// order and product are inner joined, so an item whose product is missing is neither returned nor
// counted, and an order without items gives no row rather than a total of 0.
inline constexpr const char* kSqlItemPedido =
    "SELECT i.quantidade, i.valor_unitario, i.sequencial_item_pedido, i.id_integracao_ravex item_integracao_ravex,\n"
    "       p.id_integracao_ravex ped_integracao_ravex, pr.id_integracao_ravex prod_integracao_ravex,\n"
    "       pr.codigo_produto, pr.sequencial_produto, pr.descricao, pr.unidade_medida_indea,\n"
    "       pr.peso_bruto, pr.peso_liquido, pr.preco_venda, COUNT(*) OVER () total_registro\n"
    "  FROM korva_ven.item_pedido i, korva_ven.pedido p, korva_ven.produto pr\n"
    " WHERE p.sequencial_pedido = i.sequencial_pedido AND pr.sequencial_produto = i.sequencial_produto\n"
    "   AND p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido = :sequencial_pedido\n"
    " ORDER BY i.sequencial_item_pedido";

// Boxes and gross weight per product of an order. A shipped item (boarding mode other than "b")
// counts what was shipped; otherwise an item sold by the unit counts its quantity as boxes and
// weighs quantity times the average weight, and an item sold by weight weighs its quantity and
// counts at least one box of the average weight.
inline constexpr const char* kSqlPeso =
    "SELECT pr.codigo_produto,\n"
    "       REPLACE(TO_CHAR(ROUND(SUM(\n"
    "         CASE WHEN NVL(i.expedido, 0) = 1 AND UPPER(NVL(i.modo_embarque, ' ')) <> 'B'\n"
    "                THEN DECODE(NVL(i.quantidade_expedido, 0), 0, i.quantidade, i.quantidade_expedido)\n"
    "              WHEN UPPER(NVL(i.tipo_unidade_medida, pr.tipo_unidade)) = 'U' THEN NVL(i.quantidade, 1)\n"
    "              ELSE GREATEST(NVL(i.quantidade / DECODE(NVL(i.peso_medio_estoque, pr.peso_liquido), 0, NULL,\n"
    "                                  NVL(i.peso_medio_estoque, pr.peso_liquido)), 1), 1) END)),\n"
    "         'FM9999999999990D00'), ',', '.') quantidade_caixa,\n"
    "       REPLACE(TO_CHAR(SUM(\n"
    "         CASE WHEN NVL(i.expedido, 0) = 1 AND UPPER(NVL(i.modo_embarque, ' ')) <> 'B'\n"
    "                THEN DECODE(NVL(i.quantidade_peso_bruto, 0), 0, i.quantidade, i.quantidade_peso_bruto)\n"
    "              WHEN UPPER(NVL(i.tipo_unidade_medida, pr.tipo_unidade)) = 'U'\n"
    "                THEN i.quantidade * NVL(i.peso_medio_estoque, pr.peso_liquido)\n"
    "              ELSE i.quantidade END),\n"
    "         'FM9999999999990D00'), ',', '.') peso_bruto,\n"
    "       0 volume\n"
    "  FROM korva_ven.item_pedido i, korva_ven.produto pr, korva_ven.pedido p\n"
    " WHERE pr.sequencial_produto = i.sequencial_produto AND p.sequencial_pedido = i.sequencial_pedido\n"
    "   AND p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido = :sequencial_pedido\n"
    " GROUP BY pr.codigo_produto, pr.peso_bruto, pr.quantidade_caixa\n"
    " ORDER BY pr.codigo_produto";

// Looks up by order number alone, with no company to bind. There is no ORDER BY, so if an order
// has several rows their sequence is not defined and a reader must not rely on which comes first.
inline constexpr const char* kSqlPedidoIntegracao =
    "SELECT id_pedido_integracao, situacao_integracao FROM korva_ven.pedido_integracao\n"
    " WHERE sequencial_pedido = :sequencial_pedido";

// The load as a Ravex trip: not cancelled, no transshipment, no order with a returned invoice.
inline constexpr const char* kSqlViagemFaturada =
    "SELECT r.sequencial_romaneio identificador, r.data_saida estimativainicio, r.data_saida + 1 estimativafim,\n"
    "       0 temperaturaminima, 0 temperaturamaxima, 'DIS' tipo,\n"
    "       (SELECT SUM(n.peso_bruto) FROM korva_mat.nota_saida n WHERE n.sequencial_romaneio = r.sequencial_romaneio)\n"
    "         pesobrutototal,\n"
    "       (SELECT SUM(n.peso_liquido) FROM korva_mat.nota_saida n WHERE n.sequencial_romaneio = r.sequencial_romaneio)\n"
    "         pesoliquidototal,\n"
    "       (SELECT SUM(n.valor_total) FROM korva_mat.nota_saida n WHERE n.sequencial_romaneio = r.sequencial_romaneio)\n"
    "         valor,\n"
    "       (SELECT SUM(n.quantidade_volumes) FROM korva_mat.nota_saida n\n"
    "         WHERE n.sequencial_romaneio = r.sequencial_romaneio) quantidadecaixas,\n"
    "       r.km_final kmestimado, 0 possuemordemespecial, 0 divisaoempresarial, 0 origemid, 0 destinoid,\n"
    "       0 tabelafreteid, 0 motoristaid, pa.id_embarcador_ravex, pa.id_empresa_ravex unidadeid,\n"
    "       o.id_integracao_ravex cooperativaid, o.id_integracao_ravex transportadoraid,\n"
    "       e.id_integracao_ravex veiculoid, 0 viagemplanejadaid, 0 projetoid,\n"
    "       NVL(r.id_viagem_monitoramento, 0) id_monitoramento\n"
    "  FROM korva_ven.romaneio r, korva_fro.equipamento e, korva_fro.proprietario o, korva_fis.empresa em,\n"
    "       korva_ven.parametros pa, korva.config_korva k\n"
    " WHERE e.codigo_equipamento(+) = r.codigo_veiculo\n"
    "   AND o.codigo_proprietario(+) = e.codigo_proprietario\n"
    "   AND em.codigo_empresa = r.codigo_empresa\n"
    "   AND pa.codigo_empresa(+) = r.codigo_empresa\n"
    "   AND NVL(r.situacao, ' ') <> 'C'\n"
    "   AND NVL(r.transbordo_carga, 0) = 0\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida n, korva_mat.nota_devolucao d\n"
    "                    WHERE n.sequencial_romaneio = r.sequencial_romaneio\n"
    "                      AND d.sequencial_nota_saida = n.sequencial_nota_saida)\n"
    "   AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " ORDER BY r.data DESC, r.sequencial_romaneio DESC";

// The highest ordem_carregamento gets sequencia 1: orders loaded as 1, 2 and 3 are numbered 3, 2
// and 1, with the order number breaking ties. The window and the final ORDER BY must keep the same
// terms, or the rows would no longer come in sequence. Weights are summed in subqueries, so an
// order with two invoices stays one row; one without invoices has null weights. NVL around
// situacao is needed because null <> 'C' is not true in SQL and would drop loads without a
// situation.
inline constexpr const char* kSqlEntregas =
    "SELECT ROW_NUMBER() OVER (ORDER BY p.ordem_carregamento DESC, p.sequencial_pedido) sequencia,\n"
    "       1 quantidadeestimadanotasfiscais, NVL(l.latitude, c.latitude) latitude,\n"
    "       NVL(l.longitude, c.longitude) longitude,\n"
    "       (SELECT SUM(n.peso_bruto) FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido)\n"
    "         peso_bruto,\n"
    "       (SELECT SUM(n.peso_liquido) FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido)\n"
    "         peso_liquido,\n"
    "       t.descricao tipocliente, NVL(l.cidade, c.cidade) || '/' || NVL(l.uf, c.uf) cidade,\n"
    "       NVL(l.bairro, c.bairro) bairro, c.id_integracao_ravex \"pontoReferenciaID\", p.sequencial_pedido,\n"
    "       p.id_entrega_monitoramento\n"
    "  FROM korva_ven.pedido p, korva_ven.romaneio r, korva_fin.cliente c, korva_fin.tipo_cliente t,\n"
    "       korva_fin.local_entrega l\n"
    " WHERE p.sequencial_romaneio = r.sequencial_romaneio\n"
    "   AND c.codigo_cliente(+) = p.codigo_cliente\n"
    "   AND t.sequencial_tipo_cliente(+) = c.sequencial_tipo_cliente\n"
    "   AND l.sequencial_local_entrega(+) = p.sequencial_local_entrega\n"
    "   AND NVL(r.situacao, ' ') <> 'C'\n"
    "   AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " ORDER BY p.ordem_carregamento DESC, p.sequencial_pedido";

// The load's authorised invoices, each with the authorised CT-e of its order's trip order.
#define KORVA_CTE_DA_NOTA(coluna)                                                                       \
  "       (SELECT " coluna " FROM korva_fis.cte c, korva_fis.cte_viagem v, korva_fis.cte_viagem_pedido vp,\n" \
  "               korva_mat.nota_saida m\n"                                                               \
  "         WHERE m.id_nota_fiscal = nf.id_nota_fiscal AND vp.sequencial_pedido = m.sequencial_pedido\n"  \
  "           AND c.id_cte_viagem_pedido = vp.id_cte_viagem_pedido AND v.id_cte_viagem = vp.id_cte_viagem\n" \
  "           AND c.situacao = 'A')"
// Groups by invoice, so an invoice spread over two nota_saida rows of 100 and 50 gives a valor of
// 150. Columns outside the GROUP BY need an aggregate, hence the MAX on ids that are merely
// carried along. The CT-e values come from subqueries, since joining those tables would multiply
// the sums; MAX without GROUP BY yields exactly one row, null when there is no authorised CT-e,
// and NVL makes valorCte 0 in that case. Note that "numeroPedido" holds id_entrega_monitoramento,
// and that "Sequencia" is 1 on each row.
inline constexpr const char* kSqlNotasFiscais =
    "SELECT 1 \"Sequencia\", 'E' \"tipoOcorrencia\", nf.numero_documento numero, nf.serie,\n"
    "       SUM(n.peso_bruto) \"pesoBruto\", SUM(n.peso_liquido) \"pesoLiquido\", SUM(n.valor_total) valor,\n"
    "       SUM(n.quantidade_volumes) \"quantidadeCaixas\",\n"
    KORVA_CTE_DA_NOTA("MAX(c.numero_documento)") " \"numeroCte\",\n"
    KORVA_CTE_DA_NOTA("MAX(c.data_emissao)") " \"dataEmissaoCte\",\n"
    KORVA_CTE_DA_NOTA("NVL(MAX(c.valor_total_carga), 0)") " \"valorCte\",\n"
    "       MAX(pa.id_embarcador_ravex) \"remetendeId\",\n"
    "       SUM(n.quantidade_volumes) \"quantidadeEstimadaItens\", MAX(r.id_viagem_monitoramento) id_viagem_monitoramento,\n"
    "       MAX(n.sequencial_nota_saida) sequencial_nota_saida, MAX(p.id_entrega_monitoramento) \"numeroPedido\",\n"
    "       nf.id_integracao_monitoramento id_monitoramento_nota, nf.id_nota_fiscal\n"
    "  FROM korva_nfe.nota_fiscal nf, korva_mat.nota_saida n, korva_ven.pedido p, korva_ven.romaneio r,\n"
    "       korva_ven.parametros pa\n"
    " WHERE nf.id_nota_fiscal = n.id_nota_fiscal\n"
    "   AND nf.situacao = 'A'\n"
    "   AND p.sequencial_pedido = n.sequencial_pedido\n"
    "   AND r.sequencial_romaneio = n.sequencial_romaneio\n"
    "   AND pa.codigo_empresa(+) = r.codigo_empresa\n"
    "   AND NVL(r.situacao, ' ') <> 'C'\n"
    "   AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)\n"
    "   AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " GROUP BY nf.id_nota_fiscal, nf.numero_documento, nf.serie, nf.id_integracao_monitoramento\n"
    " ORDER BY nf.id_nota_fiscal";
#undef KORVA_CTE_DA_NOTA

// For the unit KG the quantity already is the weight, so 300 KG weigh 300; otherwise it is
// multiplied by the product's weight, so 10 units of 12.5 give 125. The product is outer joined:
// an unknown code keeps its item, with a null "produtoId" and, unless sold in KG, a weight of 0.
// The load is tested with EXISTS instead of a join, because an invoice with several nota_saida
// rows would otherwise repeat each item and upset the numbering.
inline constexpr const char* kSqlItensNotasFiscais =
    "SELECT ROW_NUMBER() OVER (ORDER BY i.id_item_nota) sequencia,\n"
    "       ROW_NUMBER() OVER (ORDER BY i.id_item_nota) prioridade, i.codigo_produto referenciaitem,\n"
    "       i.descricao descricaoitem, i.unidade_medida unidade, i.valor_unitario valorunitario, i.quantidade,\n"
    "       DECODE(UPPER(i.unidade_medida), 'KG', i.quantidade, i.quantidade * NVL(pr.peso_bruto, 0)) pesobruto,\n"
    "       DECODE(UPPER(i.unidade_medida), 'KG', i.quantidade, i.quantidade * NVL(pr.peso_bruto, 0)) pesoliquido,\n"
    "       i.id_item_nota, i.id_integracao_monitoramento, i.id_nota_fiscal, pr.id_integracao_ravex \"produtoId\"\n"
    "  FROM korva_nfe.item_nota i, korva_ven.produto pr\n"
    " WHERE pr.codigo_produto(+) = i.codigo_produto\n"
    "   AND i.id_nota_fiscal = :id_nota_fiscal\n"
    "   AND EXISTS (SELECT 1 FROM korva_mat.nota_saida n, korva_ven.romaneio r\n"
    "                WHERE n.id_nota_fiscal = i.id_nota_fiscal AND r.sequencial_romaneio = n.sequencial_romaneio\n"
    "                  AND NVL(r.situacao, ' ') <> 'C'\n"
    "                  AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)\n"
    "                  AND r.sequencial_romaneio = :sequencial_romaneio)\n"
    " ORDER BY i.id_item_nota";

// A vehicle's fleet type and owner, as the vehicle-type registration sends them.
inline constexpr const char* kSqlTipoVeiculo =
    "SELECT o.cnpj_cpf, o.id_integracao_ravex transportadorid, t.id_integracao_ravex \"tipoVeiculoId\",\n"
    "       v.numero_patrimonio frota, v.numero_placa, t.capacidade_m3 peso, t.capacidade_kg cubagem,\n"
    "       (SELECT MAX(e.tara_kg) FROM korva_fro.equipamento e WHERE e.codigo_tipo = t.codigo_tipo) tara,\n"
    "       t.codigo_tipo, o.descricao nome, o.codigo_proprietario, t.id_integracao_ravex\n"
    "  FROM korva_fro.v_equipamento v, korva_fro.proprietario o, korva_fro.tipo_frota t\n"
    " WHERE o.codigo_proprietario(+) = v.codigo_proprietario\n"
    "   AND t.codigo_tipo(+) = v.codigo_tipo\n"
    "   AND v.codigo_equipamento = :codigo_equipamento";

// A vehicle with its owner and fleet type, as the vehicle registration sends it.
inline constexpr const char* kSqlVeiculo =
    "SELECT o.id_integracao_ravex transportadorid, t.id_integracao_ravex \"tipoVeiculoId\",\n"
    "       v.numero_patrimonio frota, v.numero_placa placa, t.capacidade_m3 peso, t.capacidade_kg cubagem,\n"
    "       v.tara_kg tara, DECODE(v.tipo_rodado, '02', 2, '05', 2, 3) tipo_rodado,\n"
    "       o.id_integracao_ravex, o.codigo_proprietario, o.cnpj_cpf \"CNPJ_CPF\", v.codigo_equipamento,\n"
    "       v.id_integracao_ravex \"equipamentoId\"\n"
    "  FROM korva_fro.v_equipamento v, korva_fro.proprietario o, korva_fro.tipo_frota t\n"
    " WHERE o.codigo_proprietario(+) = v.codigo_proprietario\n"
    "   AND t.codigo_tipo(+) = v.codigo_tipo\n"
    "   AND v.codigo_equipamento = :codigo_equipamento";

}  // namespace korva::integrations::monitoramento

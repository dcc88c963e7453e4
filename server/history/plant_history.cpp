#include "server/history/plant_history.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/exceptions.h"

namespace korva::server {

namespace {

// The history's keys: the n-th row of a table is kBase + n.
constexpr long long kBase = 10000000;

// Load list j ships on its day with two orders i = 2j and 2j + 1; order i has its note n = 2i (the
// demo's three products, items k = 0, 1, 2) and a manual note n = 2i + 1 beside it; the
// receivables r = 3i + t are the order's note's two instalments (t = 0, 1) and the manual note's
// one (t = 2); inbound note g has the payables 3g + t (t = 0, 1, 2). The statements draw their
// rows from work tables that hold what each row is made of, so that every value is computed once.
class Historico {
 public:
  Historico(sql::Connection& connection, const PlantHistorySize& size)
      : connection_(connection),
        romaneios_(size.loadLists),
        notas_(4LL * size.loadLists),
        entradas_(size.inboundNotes),
        dias_(size.days),
        clientes_(std::max(3, size.customers)),
        fornecedores_((std::max(2, size.suppliers) + 1) / 2 * 2) {}

  void Escreve() {
    hoje_ = Primeiro("SELECT TRUNC(SYSDATE) FROM dual");
    Trabalho();
    Clientes();
    Fornecedores();
    Romaneios();
    Pedidos();
    Itens();
    NotasFiscais();
    NotasSaida();
    TributacaoSaida();
    TitulosReceber();
    NotasEntrada();
    TitulosPagar();
    for (const char* tabela : kTrabalho) connection_.Execute(std::string("DROP TABLE korva.historico_") + tabela);
  }

 private:
  static constexpr const char* kTrabalho[] = {"numero", "produto", "cliente", "fornecedor", "parcela",
                                              "nota", "item", "parcela_pagar"};

  Variant Primeiro(const std::string& sql) {
    auto statement = connection_.Prepare(sql);
    return statement->Step() ? statement->Value(0) : Variant::Null();
  }

  // Runs one statement; `linhas` rows it must write (-1: any number).
  void Executa(const std::string& sql, long long linhas = -1) {
    auto statement = connection_.Prepare(sql);
    for (const std::string& name : statement->ParamNames())
      if (name == "HOJE") statement->Bind(name, hoje_);
    statement->Execute();
    if (linhas >= 0 && statement->RowsAffected() != linhas)
      throw Exception(fmt::format("the plant's history wrote {} rows instead of {}: {}", statement->RowsAffected(),
                                  linhas, sql.substr(0, 60)));
  }

  // The work tables: the numbers; the demo's products with their prices and customers with their
  // CFOP, ICMS rate and collection species; the instalments of an order; each note's order, load
  // list, day and customer; each note item's quantity and amounts.
  void Trabalho() {
    Executa("CREATE TABLE korva.historico_numero (n NUMBER(10) NOT NULL, CONSTRAINT pk_historico_numero PRIMARY KEY (n))");
    Executa("INSERT INTO korva.historico_numero (n) VALUES (0)");
    for (long long tem = 1; tem < std::max({notas_, static_cast<long long>(entradas_), clientes_, fornecedores_});
         tem *= 2)
      Executa(fmt::format("INSERT INTO korva.historico_numero (n) SELECT n + {} FROM korva.historico_numero", tem));

    Executa("CREATE TABLE korva.historico_produto (k NUMBER(1), sequencial_produto NUMBER(10), codigo_produto "
            "VARCHAR2(10), descricao VARCHAR2(60), ncm VARCHAR2(8), codigo_material NUMBER(10), preco NUMBER(15,2))");
    Executa("INSERT INTO korva.historico_produto VALUES (0, 1, '1001', 'PICANHA BOVINA RESFRIADA', '02013000', 101, 69.9)");
    Executa("INSERT INTO korva.historico_produto VALUES (1, 2, '1002', 'ALCATRA BOVINA RESFRIADA', '02013000', 102, 42.5)");
    Executa("INSERT INTO korva.historico_produto VALUES (2, 3, '1003', 'FIGADO BOVINO CONGELADO', '02062990', 103, 18.75)");
    // The plant's customers: the demo's São Paulo market and person (in-state, in cash) and
    // Paraná's distributor (by boleto), and the plant's others, each like one of those three
    // (`modelo`, the demo customer it is like).
    Executa("CREATE TABLE korva.historico_cliente (c NUMBER(5), codigo_cliente NUMBER(10), modelo NUMBER(10), "
            "cfop NUMBER(6), aliquota NUMBER(5,2), id_especie_cobranca NUMBER(10), codigo_banco NUMBER(5), "
            "sequencial_conta_corrente NUMBER(10))");
    Executa("INSERT INTO korva.historico_cliente VALUES (0, 11, 11, 5101, 18, 1, NULL, NULL)");
    Executa("INSERT INTO korva.historico_cliente VALUES (1, 12, 12, 6101, 12, 2, 237, 10)");
    Executa("INSERT INTO korva.historico_cliente VALUES (2, 13, 13, 5101, 18, 1, NULL, NULL)");
    Executa(fmt::format("INSERT INTO korva.historico_cliente "
                        "SELECT g.n, {0} + g.n, m.modelo, m.cfop, m.aliquota, m.id_especie_cobranca, m.codigo_banco, "
                        "m.sequencial_conta_corrente "
                        "  FROM korva.historico_numero g, korva.historico_cliente m "
                        " WHERE g.n >= 3 AND g.n < {1} AND m.c = MOD(g.n, 3)",
                        kBase, clientes_),
            clientes_ - 3);
    // The suppliers: the demo's meat packer and packaging maker, and the plant's others, each like
    // one of the two (an even `f` like the meat packer).
    Executa("CREATE TABLE korva.historico_fornecedor (f NUMBER(5), codigo_fornecedor NUMBER(10), modelo NUMBER(10))");
    Executa(fmt::format("INSERT INTO korva.historico_fornecedor "
                        "SELECT g.n, DECODE(g.n, 0, 61, 1, 62, {0} + g.n), 61 + MOD(g.n, 2) "
                        "  FROM korva.historico_numero g WHERE g.n < {1}",
                        kBase, fornecedores_),
            fornecedores_);
    Executa("CREATE TABLE korva.historico_parcela (t NUMBER(1), manual NUMBER(1), parcela NUMBER(1), dias NUMBER(3), "
            "fracao NUMBER(3,2))");
    Executa("INSERT INTO korva.historico_parcela VALUES (0, 0, 1, 28, 0.5)");
    Executa("INSERT INTO korva.historico_parcela VALUES (1, 0, 2, 56, 0.5)");
    Executa("INSERT INTO korva.historico_parcela VALUES (2, 1, 1, 28, 1)");
    // An inbound note's three payables, due two, four and six weeks after its emission.
    Executa("CREATE TABLE korva.historico_parcela_pagar (t NUMBER(1), dias NUMBER(3))");
    for (int t = 0; t < 3; ++t) Executa(fmt::format("INSERT INTO korva.historico_parcela_pagar VALUES ({}, {})", t, 14 * (t + 1)));

    // A load list's day: from `dias_` days ago to yesterday, in the order of the keys.
    Executa("CREATE TABLE korva.historico_nota (n NUMBER(10), i NUMBER(10), j NUMBER(10), manual NUMBER(1), "
            "dia DATE, c NUMBER(5), CONSTRAINT pk_historico_nota PRIMARY KEY (n))");
    Executa(fmt::format("INSERT INTO korva.historico_nota (n, i, j, manual, dia, c) "
                        "SELECT x.n, x.i, x.j, x.manual, :HOJE - 1 - TRUNC(({0} - 1 - x.j) * {1} / {0}), "
                        "MOD(x.i + x.manual, {3}) "
                        "  FROM (SELECT g.n, TRUNC(g.n / 2) i, TRUNC(g.n / 4) j, MOD(g.n, 2) manual "
                        "          FROM korva.historico_numero g WHERE g.n < {2}) x",
                        romaneios_, dias_, notas_, clientes_),
            notas_);
    Executa("CREATE TABLE korva.historico_item (n NUMBER(10), k NUMBER(1), quantidade NUMBER(15,3), "
            "total NUMBER(15,2), icms NUMBER(15,2))");
    Executa("INSERT INTO korva.historico_item (n, k, quantidade, total, icms) "
            "SELECT y.n, y.k, y.quantidade, y.total, ROUND(y.total * y.aliquota / 100, 2) "
            "  FROM (SELECT x.n, x.k, x.quantidade, ROUND(x.quantidade * x.preco, 2) total, x.aliquota "
            "          FROM (SELECT h.n, p.k, 10 + MOD(7 * h.n + 13 * p.k, 90) + h.manual / 2 quantidade, p.preco, "
            "                       c.aliquota "
            "                  FROM korva.historico_nota h, korva.historico_produto p, korva.historico_cliente c "
            "                 WHERE c.c = h.c) x) y",
            3 * notas_);
  }

  // Copies of the rows of `tabela` keyed by `chave` for the work table's copies (the rows of
  // `trabalho` whose `codigo` is not their `modelo`): each the row of the demo's one it is like,
  // under its own code and name; every other column as the model's.
  void Copias(const std::string& tabela, const std::string& chave, const std::string& trabalho,
              const std::string& codigo, const std::string& nome, long long linhas) {
    auto colunas = connection_.Prepare("SELECT * FROM " + tabela + " WHERE 1 = 0");
    std::string nomes, valores;
    for (size_t i = 0; i < colunas->ColumnCount(); ++i) {
      const std::string coluna = colunas->Column(i).name;
      std::string valor = "m." + coluna;
      if (coluna == chave) valor = "h." + codigo;
      if (coluna == nome) valor = "SUBSTR(m." + coluna + " || ' ' || h." + codigo + ", 1, 100)";
      nomes += (i ? ", " : "") + coluna;
      valores += (i ? ", " : "") + valor;
    }
    Executa(fmt::format("INSERT INTO {0} ({1}) SELECT {2} FROM korva.historico_{3} h, {0} m "
                        "WHERE h.{4} <> h.modelo AND m.{5} = h.modelo",
                        tabela, nomes, valores, trabalho, codigo, chave),
            linhas);
  }

  void Clientes() {
    Copias("korva_fin.cliente", "CODIGO_CLIENTE", "cliente", "codigo_cliente", "RAZAO_SOCIAL", clientes_ - 3);
  }

  void Fornecedores() {
    Copias("korva_mat.fornecedor", "CODIGO_FORNECEDOR", "fornecedor", "codigo_fornecedor", "RAZAO_SOCIAL",
           fornecedores_ - 2);
  }

  void Romaneios() {
    Executa(fmt::format("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, data_saida, "
                        "placa_veiculo, uf_placa, numero_lacre, codigo_veiculo, sequencial_transportadora, "
                        "codigo_modalidade_frete, frete, expedido, sequencial_regiao_venda) "
                        "SELECT {0} + h.j, 1, h.dia + (6 + MOD(h.j, 12)) / 24, 'A', h.dia, "
                        "DECODE(MOD(h.j, 2), 0, 'ABC1D23', 'EFG4H56'), 'SP', LPAD(TO_CHAR(MOD(h.j, 1000000)), 6, '0'), "
                        "MOD(h.j, 2) + 1, 1, 0, 'E', 1, 3 "
                        "  FROM korva.historico_nota h WHERE MOD(h.n, 4) = 0",
                        kBase),
            romaneios_);
  }

  void Pedidos() {
    Executa(fmt::format("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, "
                        "sequencial_romaneio, reentrega, sequencial_categoria_pedido, codigo_cliente, "
                        "codigo_representante, id_especie_cobranca, data_emissao, data_faturamento, "
                        "sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda, "
                        "codigo_natureza_operacao, expedido, codigo_modalidade_frete, fechado) "
                        "SELECT {0} + h.i, 1, {0} + h.i, 'F', {0} + h.j, 0, 1, c.codigo_cliente, 3, "
                        "c.id_especie_cobranca, h.dia - 1 + 15 / 24, h.dia, 1, 1, 3, c.cfop, 1, 0, 1 "
                        "  FROM korva.historico_nota h, korva.historico_cliente c WHERE h.manual = 0 AND c.c = h.c",
                        kBase),
            notas_ / 2);
  }

  // The items of the orders, of the NF-e of every note and of the order notes themselves.
  void Itens() {
    const std::string deItens =
        " FROM korva.historico_item t, korva.historico_nota h, korva.historico_produto p, korva.historico_cliente c "
        "WHERE h.n = t.n AND p.k = t.k AND c.c = h.c";
    Executa(fmt::format("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                        "sequencial_produto, quantidade, quantidade_faturar, quantidade_peso, quantidade_expedido, "
                        "valor_unitario, valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque, "
                        "tipo_unidade_medida) "
                        "SELECT {0} + 3 * h.i + t.k, {0} + h.i, p.sequencial_produto, t.quantidade, t.quantidade, "
                        "t.quantidade, t.quantidade, p.preco, p.preco, 1, 1, 'L', 'KG'",
                        kBase) +
                deItens + " AND h.manual = 0",
            3 * notas_ / 2);
    Executa(fmt::format("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, "
                        "descricao, ncm, cfop, unidade_medida, quantidade, valor_unitario, valor_total, "
                        "unidade_tributavel, quantidade_tributavel, valor_unitario_tributavel, compoe_total, "
                        "origem_mercadoria, cst_icms, modalidade_icms, base_icms, aliquota_icms, valor_icms, cst_pis, "
                        "base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, aliquota_cofins, valor_cofins, "
                        "codigo_material) "
                        "SELECT {0} + 3 * t.n + t.k, {0} + t.n, t.k + 1, p.codigo_produto, p.descricao, p.ncm, c.cfop, "
                        "'KG', t.quantidade, p.preco, t.total, 'KG', t.quantidade, p.preco, 1, 0, '000', 3, t.total, "
                        "c.aliquota, t.icms, '06', 0, 0, 0, '06', 0, 0, 0, p.codigo_material",
                        kBase) +
                deItens,
            3 * notas_);
    Executa(fmt::format("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                        "sequencial_produto, sequencial_item_pedido, quantidade, peso, valor_unitario, total_item, "
                        "codigo_natureza_operacao, codigo_situacao_tributaria, ncm, aliquota_icms, valor_icms, "
                        "codigo_unidade_medida, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, "
                        "situacao_tributaria_pis, situacao_tributaria_cofins) "
                        "SELECT {0} + 3 * h.i + t.k, {0} + t.n, p.sequencial_produto, {0} + 3 * h.i + t.k, t.quantidade, "
                        "t.quantidade, p.preco, t.total, c.cfop, '000', p.ncm, c.aliquota, t.icms, 'KG', 3, t.total, "
                        "c.aliquota, t.icms, '006', '006'",
                        kBase) +
                deItens + " AND h.manual = 0",
            3 * notas_ / 2);
  }

  // Every note's NF-e, authorised the day it was issued, numbered in the company's series 1.
  void NotasFiscais() {
    Executa(fmt::format(
                "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, "
                "tipo_documento, categoria, situacao, visualizar, codigo_modelo_documento, numero_documento, serie, "
                "chave_acesso, forma_emissao, usuario_transmissao, data_autorizacao, numero_protocolo, "
                "natureza_operacao, indicador_pagamento, finalidade, consumidor_final, data_emissao, "
                "data_saida_entrada, emit_tipo_pessoa, emit_cnpj_cpf, emit_razao_social, emit_nome_fantasia, emit_uf, "
                "emit_municipio, emit_crt, id_entidade_dest, dest_cnpj_cpf, dest_razao_social, dest_indicador_ie, "
                "dest_municipio, dest_uf, dest_codigo_pais, dest_pais, valor_base_icms, valor_icms, valor_produtos, "
                "valor_frete, valor_seguro, valor_desconto, valor_ipi, valor_pis, valor_cofins, "
                "valor_outras_despesas, valor_total, modalidade_frete, peso_liquido, peso_bruto, data_criacao, "
                "emitente, id_modelo_documento_efd, especie) "
                "SELECT {0} + h.n, 1, {0} + h.n, DECODE(h.manual, 0, 'S', 'A'), 1, h.manual + 1, 'A', 1, '55', "
                "h.n + 1, 1, korva_nfe.monta_chave_acesso(e.uf, h.dia, e.cgc, '55', 1, h.n + 1, 1, {0} + h.n), 1, "
                "'KORVA', h.dia + 11 / 24, '1352' || LPAD(TO_CHAR(h.n), 11, '0'), "
                "'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 1, DECODE(c.modelo, 13, 1, 0), h.dia + 10 / 24, "
                "h.dia, 'J', e.cgc, e.razao_social, e.nome_fantasia, e.uf, e.cidade, 3, k.id_entidade, k.cgc, "
                "k.razao_social, DECODE(c.modelo, 13, 9, 1), k.cidade, k.uf, 1058, 'BRASIL', i.total, i.icms, "
                "i.total, 0, 0, 0, 0, 0, 0, 0, i.total, 0, i.peso, i.peso, h.dia + 10 / 24, 0, 1, 'NFe' "
                "  FROM korva.historico_nota h, korva.historico_cliente c, korva_fin.cliente k, korva_fis.empresa e, "
                "       (SELECT n, SUM(total) total, SUM(icms) icms, SUM(quantidade) peso "
                "          FROM korva.historico_item GROUP BY n) i "
                " WHERE c.c = h.c AND k.codigo_cliente = c.codigo_cliente AND e.codigo_empresa = 1 AND i.n = h.n",
                kBase),
            notas_);
  }

  // The notes: order i's note 2i on its load list, the manual note 2i + 1 (the demo's category of
  // manual invoices), both issued with their NF-e's number and key.
  void NotasSaida() {
    Executa(fmt::format(
                "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
                "sequencial_romaneio, situacao, id_nota_fiscal, origem, codigo_cliente, sequencial_transportadora, "
                "sequencial_categoria_pedido, especie, serie, data_saida, data_emissao, total_produtos, valor_total, "
                "placa_veiculo, peso_bruto, peso_liquido, id_especie_cobranca, sequencial_condicao_pagamento, uf, "
                "codigo_indice, uf_placa, chave_acesso_nfe) "
                "SELECT nf.id_nota_fiscal, nf.numero_documento, 1, DECODE(h.manual, 0, {0} + h.i), "
                "DECODE(h.manual, 0, {0} + h.j), 'I', nf.id_nota_fiscal, DECODE(h.manual, 0, 'A', 'M'), "
                "c.codigo_cliente, 1, h.manual + 1, 'NFe', '1', nf.data_saida_entrada, nf.data_emissao, "
                "nf.valor_produtos, nf.valor_total, DECODE(h.manual, 0, DECODE(MOD(h.j, 2), 0, 'ABC1D23', 'EFG4H56')), "
                "nf.peso_bruto, nf.peso_liquido, c.id_especie_cobranca, 1, nf.dest_uf, 1, 'SP', nf.chave_acesso "
                "  FROM korva.historico_nota h, korva.historico_cliente c, korva_nfe.nota_fiscal nf "
                " WHERE c.c = h.c AND nf.id_nota_fiscal = {0} + h.n",
                kBase),
            notas_);
  }

  // Each note's ICMS line, as the invoicing writes it: the note's CFOP, its total as the base, the
  // customer's rate.
  void TributacaoSaida() {
    Executa(fmt::format("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                        "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
                        "imposto_debitado) "
                        "SELECT {0} + h.n, {0} + h.n, c.cfop, 1, 1, i.total, c.aliquota, i.icms "
                        "  FROM korva.historico_nota h, korva.historico_cliente c, "
                        "       (SELECT n, SUM(total) total, SUM(icms) icms FROM korva.historico_item GROUP BY n) i "
                        " WHERE c.c = h.c AND i.n = h.n",
                        kBase),
            notas_);
  }

  // The receivables and their relations to the notes and orders: those due before today settled
  // on their due date, the others (the last weeks' notes) open.
  void TitulosReceber() {
    const std::string de = fmt::format(
        "  FROM korva.historico_nota h, korva.historico_parcela a, korva_mat.nota_saida ns, "
        "korva.historico_cliente c "
        " WHERE a.manual = h.manual AND ns.sequencial_nota_saida = {0} + h.n AND c.c = h.c",
        kBase);
    const std::string chave = fmt::format("{} + 3 * h.i + a.t", kBase);
    const std::string pago = "h.dia + a.dias < :HOJE";
    Executa(fmt::format(
                "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                "codigo_empresa_local, codigo_cliente, codigo_representante, codigo_empenho, sequencial_especie_titulo, "
                "id_especie_cobranca, codigo_indice, origem, manual, data_emissao, data_vencimento_original, "
                "data_vencimento, valor, multa, mora_diaria, desconto, abatimento, despesas, comissao, valor_recebido, "
                "numero_titulo_banco, codigo_banco, sequencial_conta_corrente, sequencial_nota_saida, "
                "sequencial_romaneio, situacao_aprovacao, usuario_criacao, data_criacao, data_baixa, usuario_baixa, "
                "codigo_tipo_baixa) "
                "SELECT {0}, ns.nota_saida || '-' || a.parcela, 1, 1, ns.codigo_cliente, 3, 3101, 1, "
                "ns.id_especie_cobranca, 1, 'F', 0, h.dia, h.dia + a.dias, h.dia + a.dias, "
                "ROUND(ns.valor_total * a.fracao, 2), 0, 0, 0, 0, 0, 0, "
                "CASE WHEN {1} THEN ROUND(ns.valor_total * a.fracao, 2) ELSE 0 END, '.', "
                "c.codigo_banco, c.sequencial_conta_corrente, ns.sequencial_nota_saida, ns.sequencial_romaneio, 'A', "
                "'KORVA', ns.data_emissao, CASE WHEN {1} THEN h.dia + a.dias END, CASE WHEN {1} THEN 'KORVA' END, "
                "CASE WHEN {1} THEN 1 END",
                chave, pago) +
                de,
            notas_ * 3 / 2);
    Executa(fmt::format("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_relacionamento, "
                        "sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
                        "SELECT {0}, {0}, ns.sequencial_nota_saida, ns.sequencial_pedido",
                        chave) +
                de,
            notas_ * 3 / 2);
  }

  // The inbound notes, closed: the meat packer's carcass quarters (NF-e) and the packaging
  // maker's trays (paper notes), one item each.
  void NotasEntrada() {
    const std::string dia = fmt::format("(:HOJE - 1 - TRUNC(({0} - 1 - g.n) * {1} / {0}))", entradas_, dias_);
    const std::string total = "ROUND((100 + MOD(7 * g.n, 900)) * DECODE(MOD(g.n, 2), 0, 19.9, 0.35), 2)";
    const std::string de =
        fmt::format(" FROM korva.historico_numero g, korva.historico_fornecedor f WHERE g.n < {}", entradas_);
    Executa(fmt::format("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                        "sequencial_categoria_entrada, codigo_fornecedor, nota_entrada, serie, especie, data_emissao, "
                        "data_entrada, valor_total, situacao, total_produtos, origem) "
                        "SELECT {0} + g.n, 1, MOD(g.n, 2) + 1, f.codigo_fornecedor, TRUNC(g.n / {3}) + 1, '1', "
                        "DECODE(MOD(g.n, 2), 0, 'NFe', 'NF'), {1} - 1, {1}, {2}, 'F', {2}, 'M'",
                        kBase, dia, total, fornecedores_) +
                de + fmt::format(" AND f.f = MOD(g.n, {})", fornecedores_),
            entradas_);
    Executa(fmt::format("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                        "codigo_material, codigo_almoxarifado, codigo_natureza_operacao, quantidade, valor_unitario, "
                        "valor_total) "
                        "SELECT {0} + g.n, {0} + g.n, 201 + MOD(g.n, 2), 1, DECODE(MOD(g.n, 2), 0, 2101, 1556), "
                        "100 + MOD(7 * g.n, 900), DECODE(MOD(g.n, 2), 0, 19.9, 0.35), {1}",
                        kBase, total) +
                de + fmt::format(" AND f.f = MOD(g.n, {})", fornecedores_),
            entradas_);
  }

  // Each inbound note's three payables, a third of its value each (the last one takes the
  // rounding), under the commitment of what the supplier sells: those due before today paid in
  // cash on their due date, the others (the last six weeks' notes) open.
  void TitulosPagar() {
    const std::string dia = fmt::format("(:HOJE - 1 - TRUNC(({0} - 1 - g.n) * {1} / {0}))", entradas_, dias_);
    const std::string total = "ROUND((100 + MOD(7 * g.n, 900)) * DECODE(MOD(g.n, 2), 0, 19.9, 0.35), 2)";
    const std::string valor = fmt::format("DECODE(a.t, 2, {0} - 2 * ROUND({0} / 3, 2), ROUND({0} / 3, 2))", total);
    const std::string vencimento = dia + " - 1 + a.dias";
    const std::string pago = vencimento + " < :HOJE";
    Executa(fmt::format("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                        "codigo_empresa_local, codigo_fornecedor, numero_titulo, numero_titulo_banco, "
                        "sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento, "
                        "valor, codigo_indice, juros_multa, juros_mora, multa, mora_diaria, valor_juros, desconto, "
                        "desconto_diario, abatimento, despesas, valor_documento, valor_pago, data_baixa, usuario_baixa, "
                        "codigo_tipo_baixa, codigo_empenho, situacao_aprovacao, usuario_criacao, data_criacao, "
                        "sequencial_nota_entrada) "
                        "SELECT {0} + 3 * g.n + a.t, 1, 1, f.codigo_fornecedor, "
                        "(TRUNC(g.n / {6}) + 1) || '-' || (a.t + 1), "
                        "'.', 1, 'M', {1} - 1, {2}, {2}, {3}, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                        "CASE WHEN {4} THEN {3} ELSE 0 END, CASE WHEN {4} THEN {2} END, CASE WHEN {4} THEN 'KORVA' END, "
                        "CASE WHEN {4} THEN 11 END, 4101 + MOD(g.n, 2), 'A', 'KORVA', {1}, {0} + g.n "
                        "  FROM korva.historico_numero g, korva.historico_parcela_pagar a, "
                        "       korva.historico_fornecedor f "
                        " WHERE g.n < {5} AND f.f = MOD(g.n, {6})",
                        kBase, dia, vencimento, valor, pago, entradas_, fornecedores_),
            3LL * entradas_);
  }

  sql::Connection& connection_;
  const long long romaneios_, notas_;
  const int entradas_;
  const int dias_;
  const long long clientes_, fornecedores_;
  Variant hoje_;
};

}  // namespace

PlantHistorySize PlantHistorySize::Scaled(double factor) {
  PlantHistorySize size;
  size.loadLists = std::max(1, static_cast<int>(std::lround(size.loadLists * factor)));
  size.inboundNotes = std::max(1, static_cast<int>(std::lround(size.inboundNotes * factor)));
  return size;
}

void AddPlantHistory(sql::Connection& connection, const PlantHistorySize& size) {
  connection.StartTransaction();
  try {
    // The history's rows are written whole, as the database side's row triggers leave them: on
    // PostgreSQL, where those triggers run in the server's extension row by row, they stay off
    // while the history loads (SQLite asks each trigger's condition natively).
    if (connection.RunsOn() == sql::Engine::Postgres)
      connection.ExecuteNative("SET LOCAL session_replication_role = replica");
    Historico(connection, size).Escreve();
    connection.Commit();
  } catch (...) {
    connection.Rollback();
    throw;
  }
  connection.ExecuteNative("ANALYZE");
}

}  // namespace korva::server

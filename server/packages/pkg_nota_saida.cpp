// Stand-ins of korva_ven.pkg_nota_saida as the invoicing screen relies on it.
//
// faturamento(p_sequencial_romaneio [, p_data_faturamento]): invoices the approved orders
//   (situation 'A') of one load list that still have an item to invoice: per order one outbound
//   note (korva_mat.nota_saida, origin 'A', situation 'G', numbered with its key until its NF-e is
//   numbered, which for a company that prints its notes on paper forms is as the NF-e is written
//   (pkg_nota_fiscal_transmissao.cpp), departure date = the invoicing date, or today when none is
//   given) with its electronic note
//   (korva_nfe.nota_fiscal in 'D', normal emission, to the customer's entity, filled with issuer,
//   recipient, items, taxes and totals: nota_eletronica_saida.h) and its receivables
//   (see GeraTitulosReceber) stated in its electronic note as its payment, invoice and duplicatas
//   (nota_eletronica_pagamentos.h), the load list's note-item row of the order and its note
//   (korva_ven.item_romaneio, type 'GE'), and the document it is to the trip's CT-e that carries
//   the order (see DocumentoCTeViagem); the orders go to situation 'F' and the load list's
//   departure date is set. It does not commit.
//   A load list that does not exist raises ORA-20001, and so does an order that is no longer
//   approved when it is taken (another session invoiced or changed it since it was read).
// faturamento_antecipado(p_sequencial_romaneio, p_sequencial_nota_saida): ties a note issued in
//   advance to the load list instead of generating notes: the note takes the load list and, as
//   the order it invoiced, the load list's first approved order of the note's customer; the
//   load list's approved orders of that customer go to situation 'F'. A note that is not found
//   or already tied raises ORA-20001. It does not commit.
// data_faturamento(p_codigo_empresa): the company's invoicing day: its latest open day
//   (korva_fis.controle_data_faturamento in 'A'), else today.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/nota_eletronica_pagamentos.h"
#include "server/packages/nota_eletronica_saida.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_padrao.h"

namespace korva::server {
namespace {

// The receivables of an invoiced order's note: the order's value in the instalments of the order's
// payment condition (titulo_receber_padrao.h: each due its days after the invoicing day, in cash
// on the invoicing day when the order has no condition), of the order's collection species and
// the account the company collects it on, numbered after the note ("<note>-<instalment>", so
// that they follow the note when its NF-e number renames it) and related to the order and the
// note. What the ERP's database fills and the receivables list, the
// receipt screen and the note's receivables read: the company is also the local company;
// commitment, species and currency as titulo_receber_padrao.h says; no charges, nothing received,
// the bank title number "."; approved ('A') by the invoicing user now, since an invoiced
// receivable goes through no approval; its duplicata generated, not yet printed ('G'), which a
// duplicata layout marks printed.
void GeraTitulosReceber(sql::Connection& connection, const Variant& nota, const Variant& pedido, const Variant& data) {
  auto pedidoLido = connection.Prepare(
      "SELECT p.codigo_empresa, p.id_especie_cobranca, p.sequencial_condicao_pagamento, "
      "       (SELECT NVL(SUM(NVL(i.quantidade_faturar, 0) * NVL(i.valor_unitario, 0)), 0) "
      "          FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) "
      "  FROM korva_ven.pedido p WHERE p.sequencial_pedido = :pedido");
  pedidoLido->Bind("PEDIDO", pedido);
  if (!pedidoLido->Step()) return;
  const Variant empresa = pedidoLido->Value(0), cobranca = pedidoLido->Value(1), condicao = pedidoLido->Value(2);
  const double total = Number(pedidoLido->Value(3));
  pedidoLido.reset();
  const TituloReceberPadrao padrao = PadraoTituloReceber(connection, empresa, cobranca);
  const std::vector<ParcelaTitulo> parcelas = ParcelasCondicao(connection, condicao, Number(data), total);
  for (size_t i = 0; i < parcelas.size(); ++i) {
    const Variant titulo = FirstValue(connection, "SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual", {});
    connection.Execute(
        "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
        "codigo_empresa_local, codigo_cliente, codigo_representante, codigo_empenho, sequencial_especie_titulo, "
        "id_especie_cobranca, codigo_indice, origem, manual, data_emissao, data_vencimento_original, data_vencimento, "
        "valor, multa, mora_diaria, desconto, abatimento, despesas, comissao, valor_recebido, numero_titulo_banco, "
        "codigo_banco, sequencial_conta_corrente, sequencial_nota_saida, sequencial_romaneio, situacao_aprovacao, "
        "situacao_duplicata, usuario_criacao, data_criacao) "
        "SELECT :titulo, n.nota_saida || '-' || :parcela, p.codigo_empresa, p.codigo_empresa, p.codigo_cliente, "
        "       p.codigo_representante, "
        "       :empenho, :especie, p.id_especie_cobranca, :indice, "
        "       'F', 0, :data, :vencimento, :vencimento, :valor, "
        "       0, 0, 0, 0, 0, 0, 0, '.', "
        "       (SELECT MIN(a.codigo_banco) FROM korva_fin.conta_corrente_especie ce, korva_fin.conta_corrente cc, "
        "               korva_fin.agencia a "
        "         WHERE ce.id_especie_cobranca = p.id_especie_cobranca AND ce.codigo_empresa = p.codigo_empresa "
        "           AND cc.sequencial_conta_corrente = ce.sequencial_conta_corrente "
        "           AND a.sequencial_agencia = cc.sequencial_agencia), "
        "       (SELECT MIN(ce.sequencial_conta_corrente) FROM korva_fin.conta_corrente_especie ce "
        "         WHERE ce.id_especie_cobranca = p.id_especie_cobranca AND ce.codigo_empresa = p.codigo_empresa), "
        "       :nota, p.sequencial_romaneio, 'A', 'G', USER, SYSDATE "
        "  FROM korva_ven.pedido p, korva_mat.nota_saida n "
        " WHERE p.sequencial_pedido = :pedido AND n.sequencial_nota_saida = :nota",
        {{"TITULO", titulo},
         {"PARCELA", Variant(static_cast<int64_t>(i + 1))},
         {"EMPENHO", padrao.empenho},
         {"ESPECIE", padrao.especie},
         {"INDICE", padrao.indice},
         {"DATA", data},
         {"VENCIMENTO", Variant::FromDate(parcelas[i].vencimento)},
         {"VALOR", Variant(parcelas[i].valor)},
         {"NOTA", nota},
         {"PEDIDO", pedido}});
    connection.Execute(
        "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_relacionamento, sequencial_titulo_receber, "
        "sequencial_nota_saida, sequencial_pedido) "
        "VALUES (korva_fin.sq_relacionamento_titulo_receb.NEXTVAL, :titulo, :nota, :pedido)",
        {{"TITULO", titulo}, {"NOTA", nota}, {"PEDIDO", pedido}});
  }
}

// The note of an order as a transported document of the CT-e still in typing that carries the
// order on the load list's trip (korva_fis.cte_viagem of the load list; a CT-e of a trip order
// carries that order, one without a trip order every order of the trip): an NF-e (model 55) with
// the note's issuer, date, ICMS and values. Its number, series and access key are the NF-e's once
// it is authorised (InstallNotaSaidaEmitida).
void DocumentoCTeViagem(sql::Connection& connection, const Variant& romaneio, const Variant& pedido,
                        const Variant& idNota) {
  std::vector<Variant> ctes;
  {
    auto consulta = connection.Prepare(
        "SELECT c.id_cte FROM korva_fis.cte c, korva_fis.cte_viagem v "
        " WHERE v.sequencial_romaneio = :romaneio AND c.id_cte_viagem = v.id_cte_viagem AND c.situacao = 'D' "
        "   AND (c.id_cte_viagem_pedido IS NULL OR EXISTS (SELECT 1 FROM korva_fis.cte_viagem_pedido vp "
        "        WHERE vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido AND vp.sequencial_pedido = :pedido)) "
        "   AND NOT EXISTS (SELECT 1 FROM korva_fis.cte_documento d WHERE d.id_cte = c.id_cte "
        "                    AND d.id_nota_fiscal = :nota) "
        " ORDER BY c.id_cte");
    consulta->Bind("ROMANEIO", romaneio);
    consulta->Bind("PEDIDO", pedido);
    consulta->Bind("NOTA", idNota);
    while (consulta->Step()) ctes.push_back(consulta->Value(0));
  }
  for (const Variant& cte : ctes)
    connection.Execute(
        "INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, id_nota_fiscal, modelo, serie, numero, "
        "data_emissao, valor_base_icms, valor_icms, valor_base_icms_st, valor_icms_st, valor_produtos, valor_nota, "
        "cfop, emitente_cpf_cnpj) "
        "SELECT (SELECT NVL(MAX(x.id_cte_documento), 0) + 1 FROM korva_fis.cte_documento x), :cte, n.id_nota_fiscal, "
        "       55, n.serie, n.numero_documento, NVL(n.data_emissao, SYSDATE), NVL(n.valor_base_icms, 0), "
        "       NVL(n.valor_icms, 0), NVL(n.valor_base_icms_st, 0), NVL(n.valor_icms_st, 0), NVL(n.valor_produtos, 0), "
        "       NVL(n.valor_total, 0), "
        "       (SELECT MIN(i.cfop) FROM korva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal), "
        "       n.emit_cnpj_cpf "
        "  FROM korva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = :nota",
        {{"CTE", cte}, {"NOTA", idNota}});
}

void Faturamento(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = args.at(0);
  const Variant empresa = FirstValue(
      connection, "SELECT codigo_empresa FROM korva_ven.romaneio WHERE sequencial_romaneio = :r", {{"R", romaneio}});
  if (empresa.IsNull()) throw EDatabaseError("ORA-20001: Romaneio " + romaneio.AsString() + " não encontrado.", 20001);
  const Variant data = args.at(1).IsNullOrEmpty()
                           ? FirstValue(connection, "SELECT TRUNC(SYSDATE) FROM dual", {})
                           : FirstValue(connection, "SELECT TRUNC(:d) FROM dual", {{"D", args.at(1)}});

  std::vector<Variant> pedidos;
  {
    auto statement = connection.Prepare(
        "SELECT p.sequencial_pedido FROM korva_ven.pedido p WHERE p.sequencial_romaneio = :r AND p.situacao = 'A' "
        "AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido "
        "AND i.quantidade_faturar > 0) ORDER BY p.sequencial_pedido");
    statement->Bind("R", romaneio);
    while (statement->Step()) pedidos.push_back(statement->Value(0));
  }
  for (const Variant& pedido : pedidos) {
    // The order is taken before its note is written, and only while it is still approved: an
    // order another session invoiced (or changed) since it was read here is never invoiced again.
    if (connection.Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = :pedido "
                           "AND situacao = 'A'",
                           {{"PEDIDO", pedido}}) == 0)
      throw EDatabaseError("ORA-20001: O pedido " + pedido.AsString() + " do romaneio " + romaneio.AsString() +
                               " não está mais aprovado: foi faturado ou alterado por outro usuário.",
                           20001);
    const Variant nota = FirstValue(connection, "SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual", {});
    const Variant idNota = ProximoIdNotaFiscal(connection);
    connection.Execute(
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, codigo_cliente, sequencial_categoria_pedido, id_especie_cobranca, situacao, origem, "
        "data_saida, id_nota_fiscal) "
        "SELECT :nota, :nota, :empresa, p.sequencial_pedido, :r, p.codigo_cliente, p.sequencial_categoria_pedido, "
        "       p.id_especie_cobranca, 'G', 'A', :data, :id "
        "  FROM korva_ven.pedido p WHERE p.sequencial_pedido = :pedido",
        {{"NOTA", nota}, {"EMPRESA", empresa}, {"PEDIDO", pedido}, {"R", romaneio}, {"DATA", data}, {"ID", idNota}});
    // The electronic note after the note it stands for: a paper-form company's is numbered as it
    // is written, and the note takes its number then.
    connection.Execute(
        "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, "
        "situacao, forma_emissao, especie, id_entidade_dest, data_emissao, data_saida_entrada, data_criacao) "
        "SELECT :id, :empresa, :nota, 'S', 1, 'D', 1, 'NFE', c.id_entidade, SYSDATE, :data, SYSDATE "
        "  FROM korva_ven.pedido p, korva_fin.cliente c "
        " WHERE p.sequencial_pedido = :pedido AND c.codigo_cliente (+) = p.codigo_cliente",
        {{"ID", idNota}, {"EMPRESA", empresa}, {"NOTA", nota}, {"DATA", data}, {"PEDIDO", pedido}});
    PreencheNotaEletronica(connection, nota);
    // What the load list carries of the order: its note (the load list's note-item row).
    connection.Execute("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, "
                       "sequencial_nota_saida, tipo_item) VALUES (:r, :pedido, :nota, 'GE')",
                       {{"R", romaneio}, {"PEDIDO", pedido}, {"NOTA", nota}});
    GeraTitulosReceber(connection, nota, pedido, data);
    PreenchePagamentosNota(connection, nota, idNota);
    DocumentoCTeViagem(connection, romaneio, pedido, idNota);
  }
  connection.Execute("UPDATE korva_ven.romaneio SET data_saida = :data WHERE sequencial_romaneio = :r",
                     {{"DATA", data}, {"R", romaneio}});
}

void FaturamentoAntecipado(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0), nota = Arg(args, 1);
  const Variant cliente = FirstValue(connection,
                                     "SELECT codigo_cliente FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :n "
                                     "AND sequencial_pedido_faturado IS NULL",
                                     {{"N", nota}});
  if (cliente.IsNull())
    throw EDatabaseError("ORA-20001: Nota fiscal antecipada " + nota.AsString() + " não encontrada ou já faturada.", 20001);
  const Variant pedido = FirstValue(connection,
                                    "SELECT MIN(sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = :r "
                                    "AND codigo_cliente = :c AND situacao = 'A'",
                                    {{"R", romaneio}, {"C", cliente}});
  // Tied only while still untied: another session may have tied it since it was read.
  if (connection.Execute("UPDATE korva_mat.nota_saida SET sequencial_pedido_faturado = :p, sequencial_romaneio = :r "
                         "WHERE sequencial_nota_saida = :n AND sequencial_pedido_faturado IS NULL",
                         {{"P", pedido}, {"R", romaneio}, {"N", nota}}) == 0)
    throw EDatabaseError("ORA-20001: Nota fiscal antecipada " + nota.AsString() + " não encontrada ou já faturada.", 20001);
  connection.Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = :r AND codigo_cliente = :c "
                     "AND situacao = 'A'",
                     {{"R", romaneio}, {"C", cliente}});
}

Variant DataFaturamento(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant aberto = FirstValue(connection,
                                    "SELECT MAX(data_faturamento) FROM korva_fis.controle_data_faturamento "
                                    "WHERE codigo_empresa = :empresa AND situacao = 'A'",
                                    {{"EMPRESA", args.empty() ? Variant::Null() : args[0]}});
  return aberto.IsNullOrEmpty() ? FirstValue(connection, "SELECT TRUNC(SYSDATE) FROM dual", {}) : aberto;
}

}  // namespace

void RegisterPkgNotaSaida() {
  auto& registry = sql::ServerObjects::Instance();
  // The run's notes, their items, taxes and receivables: on a server, inside it.
  registry.RegisterProcedure({.name = "KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO",
                              .params = {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In},
                                         {"P_DATA_FATURAMENTO", sql::ParamDirection::In}},
                              .run = Faturamento,
                              .runsInServer = true});
  registry.RegisterProcedure({"KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO",
                              {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In},
                               {"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In}},
                              FaturamentoAntecipado});
  registry.RegisterFunction({"KORVA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", sql::ColumnKind::Date, DataFaturamento});
}

}  // namespace korva::server

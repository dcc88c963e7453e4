// Stand-ins of the server objects the invoiced-note editors and the hand-built notes call, as they
// rely on them:
//
// korva_ven.pkg_nota_saida.tributacao(note): the note's ICMS lines computed again from its items:
//   its lines of korva_fis.tributacao_saida go, and one line per nature of operation and rate is
//   written (tax type 1; taxation 1 with a rate, 2 exempt without), base the items' values (by
//   quantity for unit items 'U', else by weight, net of the item discount), tax the base at the
//   rate rounded to cents. An item without its own nature or rate takes its product's ICMS group
//   for the note's category and the customer's region. It does not commit.
// korva_ven.pkg_nota_saida.gera_titulo(note, agent, collection species, payment condition): the
//   note's receivables, one per instalment of the condition (korva_ven.parcela_condicao), numbered
//   note number "-" instalment, due on the issue date plus the instalment's days, the note's total
//   split evenly with the cents left over on the last; each related to the note and its order.
//   A condition without instalments gives one receivable due on the issue date. Each receivable
//   takes the title species and commitment of its species of collection, and the rest of what
//   titulo_receber_padrao.h gives a generated receivable (the note's company as local company,
//   approved); the note's electronic document, while in typing, states them as its payment,
//   invoice and duplicatas (nota_eletronica_pagamentos.h). It does not commit.
// korva_ven.pkg_nota_saida.calcula_peso_b(note): the note's net weight (its items' weights) and
//   gross weight (with each item's packing weight per piece). It does not commit.
// korva_fin.descricao_titulo_receber(receivable): its number and its customer's name;
// korva_fin.descricao_representante(agent): the agent's name; korva_fin.data_liquidacao(receivable):
//   the day it was written off (null while open).
// korva_ven.quantidade_notas_romaneio(load list), korva_ven.quantidade_pedidos_romaneio(load
//   list): the number of notes and of orders not cancelled of a load list.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/nota_eletronica_pagamentos.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_padrao.h"

namespace korva::server {
namespace {

// The items of a note with the nature and rate they are taxed under and their value.
constexpr const char* kItensTributados = R"(
SELECT NVL(I.CODIGO_NATUREZA_OPERACAO,
           (SELECT MAX(IG.CODIGO_NATUREZA_OPERACAO) FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG
             WHERE IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
               AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF)) NATUREZA,
       NVL(I.ALIQUOTA_ICMS,
           NVL((SELECT MAX(IG.ALIQUOTA) FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_mat.ESTADO EG
                 WHERE IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
                   AND EG.UF = C.UF AND IG.DESTINO = EG.CODIGO_REGIAO_UF), 0)) ALIQUOTA,
       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', NVL(I.QUANTIDADE, 0), NVL(I.PESO, 0))
             * (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100), 2) VALOR
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_fin.CLIENTE C
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :n
   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE)";

void Tributacao(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  connection.Execute("DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :n", {{"N", nota}});
  connection.Execute(
      "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
      "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado) "
      "SELECT korva_fis.sq_tributacao_saida.NEXTVAL, :n, NATUREZA, 1, DECODE(ALIQUOTA, 0, 2, 1), BASE, ALIQUOTA, "
      "ROUND(BASE * ALIQUOTA / 100, 2) FROM (SELECT NATUREZA, ALIQUOTA, SUM(VALOR) BASE FROM (" +
          std::string(kItensTributados) + ") GROUP BY NATUREZA, ALIQUOTA)",
      {{"N", nota}});
}

void GeraTitulo(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0), agente = Arg(args, 1), especie = Arg(args, 2), condicao = Arg(args, 3);
  const Variant total = FirstValue(connection, "SELECT NVL(valor_total, 0) FROM korva_mat.nota_saida "
                                               "WHERE sequencial_nota_saida = :n", {{"N", nota}});
  if (total.IsNull()) throw EDatabaseError("ORA-20001: Nota " + nota.AsString() + " não encontrada.", 20001);
  std::vector<Variant> dias;
  {
    auto parcelas = connection.Prepare("SELECT NVL(dias, 0) FROM korva_ven.parcela_condicao "
                                       "WHERE sequencial_condicao_pagamento = :c ORDER BY numero, dias");
    parcelas->Bind("C", condicao);
    while (parcelas->Step()) dias.push_back(parcelas->Value(0));
  }
  if (dias.empty()) dias.push_back(Variant(0));
  const double valor = Number(total);
  const double parcela = Round2(valor / static_cast<double>(dias.size()));
  const TituloReceberPadrao padrao = PadraoTituloReceber(
      connection, FirstValue(connection, "SELECT codigo_empresa FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :n",
                             {{"N", nota}}),
      especie);
  for (size_t i = 0; i < dias.size(); ++i) {
    const double desta = i + 1 == dias.size() ? Round2(valor - parcela * static_cast<double>(dias.size() - 1)) : parcela;
    const Variant titulo = FirstValue(connection, "SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual");
    connection.Execute(
        "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
        "codigo_empresa_local, codigo_cliente, codigo_representante, id_especie_cobranca, origem, manual, data_emissao, "
        "data_vencimento, data_vencimento_original, valor, multa, mora_diaria, desconto, abatimento, despesas, "
        "comissao, valor_recebido, numero_titulo_banco, sequencial_nota_saida, situacao, sequencial_especie_titulo, "
        "codigo_empenho, codigo_indice, situacao_aprovacao, situacao_duplicata) "
        "SELECT :t, TO_CHAR(n.nota_saida) || '-' || :parcela, n.codigo_empresa, n.codigo_empresa, n.codigo_cliente, "
        ":agente, :especie, 'F', 0, n.data_emissao, n.data_emissao + :dias, n.data_emissao + :dias, :valor, "
        "0, 0, 0, 0, 0, 0, 0, '.', n.sequencial_nota_saida, 'G', :especie_titulo, :empenho, :indice, 'A', 'G' "
        "FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = :n",
        {{"T", titulo},
         {"PARCELA", Variant(static_cast<int64_t>(i + 1))},
         {"AGENTE", agente},
         {"ESPECIE", especie},
         {"DIAS", dias[i]},
         {"VALOR", Variant(desta)},
         {"ESPECIE_TITULO", padrao.especie},
         {"EMPENHO", padrao.empenho},
         {"INDICE", padrao.indice},
         {"N", nota}});
    connection.Execute(
        "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
        "sequencial_pedido) SELECT :t, n.sequencial_nota_saida, n.sequencial_pedido FROM korva_mat.nota_saida n "
        "WHERE n.sequencial_nota_saida = :n",
        {{"T", titulo}, {"N", nota}});
  }
  PreenchePagamentosNotaSaida(connection, nota);
}

void CalculaPesoB(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute(
      "UPDATE korva_mat.nota_saida n SET "
      "peso_liquido = (SELECT NVL(SUM(i.peso), 0) FROM korva_ven.item_saida_produto i "
      "WHERE i.sequencial_nota_saida = n.sequencial_nota_saida), "
      "peso_bruto = (SELECT NVL(SUM(NVL(i.peso, 0) + NVL(p.peso_embalagem, 0) * NVL(i.quantidade, 0)), 0) "
      "FROM korva_ven.item_saida_produto i, korva_ven.produto p WHERE i.sequencial_nota_saida = n.sequencial_nota_saida "
      "AND p.sequencial_produto (+) = i.sequencial_produto) "
      "WHERE n.sequencial_nota_saida = :n",
      {{"N", Arg(args, 0)}});
}

Variant QuantidadeNotas(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection, "SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = :r",
                    {{"R", Arg(args, 0)}});
}

Variant QuantidadePedidos(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = :r AND NVL(situacao, ' ') <> 'C'",
                    {{"R", Arg(args, 0)}});
}

Variant DescricaoTituloReceber(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT t.numero_titulo || ' - ' || c.razao_social FROM korva_fin.titulo_receber t, korva_fin.cliente c "
                    "WHERE t.sequencial_titulo_receber = :t AND c.codigo_cliente (+) = t.codigo_cliente",
                    {{"T", Arg(args, 0)}});
}

Variant DescricaoRepresentante(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection, "SELECT razao_social FROM korva_fin.representante WHERE codigo_representante = :r",
                    {{"R", Arg(args, 0)}});
}

Variant DataLiquidacao(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection, "SELECT data_baixa FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :t",
                    {{"T", Arg(args, 0)}});
}

}  // namespace

void RegisterNotaSaidaEdicao() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure(
      {"KORVA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO", {{"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In}}, Tributacao});
  registry.RegisterProcedure({"KORVA_VEN.PKG_NOTA_SAIDA.GERA_TITULO",
                              {{"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In},
                               {"P_AGENTE", sql::ParamDirection::In},
                               {"P_ESPECIE", sql::ParamDirection::In},
                               {"P_CONDICAO", sql::ParamDirection::In}},
                              GeraTitulo});
  registry.RegisterProcedure(
      {"KORVA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B", {{"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In}}, CalculaPesoB});
  registry.RegisterFunction({"KORVA_FIN.DESCRICAO_TITULO_RECEBER", sql::ColumnKind::Text, DescricaoTituloReceber});
  registry.RegisterFunction({"KORVA_FIN.DESCRICAO_REPRESENTANTE", sql::ColumnKind::Text, DescricaoRepresentante});
  registry.RegisterFunction({"KORVA_FIN.DATA_LIQUIDACAO", sql::ColumnKind::Date, DataLiquidacao});
  registry.RegisterFunction({"KORVA_VEN.QUANTIDADE_NOTAS_ROMANEIO", sql::ColumnKind::Integer, QuantidadeNotas});
  registry.RegisterFunction({"KORVA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO", sql::ColumnKind::Integer, QuantidadePedidos});
}

}  // namespace korva::server

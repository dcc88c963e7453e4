// Stand-ins of korva_ven.pkg_pedido as the modules rely on it.
//
// inserir_notificacao_link_pgto(p_sequencial_pedido): the ERP queues the customer's notice of a
//   new card payment link. The callers rely only on the call succeeding for an order key; the
//   notice itself is sent by the ERP outside these libraries, so the stand-in records nothing.
// atualiza_perc_pre_autorizacao(p_sequencial_pedido): before a card payment link is created the
//   order takes the surcharge of its species' pre-authorisation (especie_cobranca.
//   prec_acresc_pre_autorizado, 0 when none) into pedido.perc_pre_autorizacao. It does not commit.
// busca_valor_pre_autorizacao(p_sequencial_pedido): the amount pre-authorised on the card: the sum
//   of the order's items (quantity times unit price, each rounded to cents) plus the order's
//   pre-authorisation surcharge, rounded to cents; 0 for an order without items.
// cancelar(p_sequencial_pedido, p_data, p_sequencial_motivo): cancels the order with the reason and
//   the date given: situation 'C', data_cancelamento and sequencial_motivo_cancelamento. An order
//   that does not exist or is already invoiced raises ORA-20001. It does not commit.
// mover_pedido_empresa(p_sequencial_pedido_origem, p_codigo_empresa_destino): the order is copied
//   with its items into the destination company under a new key and number (open, with the
//   origin's key in sequencial_pedido_origem_mov) and cancelled in its own company. An order on a
//   load list, cancelled or still open raises ORA-20001. It does not commit.
// cancelar_nota_saida(p_sequencial_pedido, p_sequencial_nota_saida, p_reimprimir_nota): cancels a
//   printed outbound note of the order (situation 'C'). With p_reimprimir_nota = 1 a new note is
//   generated to be printed again: a copy of the cancelled note's header in situation 'G'
//   without number, to which the note's items (with the order lots linked to them) and its
//   receivables' relationships move. A note that is not the order's, or not printed ('I'),
//   raises ORA-20001. It does not commit.
// validar_pedido(p_sequencial_pedido): the text of the first reason the order may not be closed,
//   null when it may: an order that does not exist, is cancelled or has no items.
// gera_pedido_distribuicao_rede(p_sequencial_pedido): splits a store-network order into its
//   stores' orders. Orders without a store-network distribution (distribuicao_rede other than 1)
//   are left as they are. Every slot of korva_ven.pedido_distribuicao_rede with a store and a
//   distributed quantity gives one order (a copy of the header for the store as customer, with
//   sequencial_pedido_origem the parent and its own number) holding the items with the slot's
//   quantities; the parent is then cancelled. A distributed order with no quantity for any store
//   raises ORA-20001 rather than being cancelled without stores' orders.
// desfaz_pedido_distrib_rede(p_sequencial_pedido): removes the stores' orders generated from the
//   order (sequencial_pedido_origem) with their items. None of them commits.
// adianta_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido) and
// retarda_ordem_carregamento(...): the order swaps its loading order with the order of the same
//   load list that comes just before (adianta) or just after (retarda) it; an order that is first
//   (or last) stays where it is. They do not commit (the callers' blocks do).
#include <set>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// The header columns a reprinted note keeps from the cancelled one.
constexpr const char* kColunasNota =
    "codigo_empresa, sequencial_pedido, sequencial_romaneio, origem, codigo_cliente, sequencial_transportadora, "
    "sequencial_categoria_pedido, especie, serie, data_saida, data_emissao, total_produtos, valor_total, frete, "
    "tipo_frete, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, observacoes, "
    "observacoes_corpo, aliquota_frete, sequencial_condicao_pagamento";

void CancelarNotaSaida(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant pedido = Arg(args, 0), nota = Arg(args, 1);
  const Variant situacao = FirstValue(connection,
                                      "SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :n "
                                      "AND NVL(sequencial_pedido, 0) = NVL(:p, 0)",
                                      {{"N", nota}, {"P", pedido}});
  if (situacao.IsNull() || situacao.AsString() != "I")
    throw EDatabaseError("ORA-20001: A nota " + nota.AsString() + " não é uma nota impressa do pedido.", 20001);
  connection.Execute("UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = :n", {{"N", nota}});
  if (Number(Arg(args, 2)) != 1) return;
  const Variant nova = FirstValue(connection, "SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual");
  connection.Execute(std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, situacao, ") + kColunasNota +
                         ") SELECT :nova, 'G', " + kColunasNota +
                         " FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :n",
                     {{"NOVA", nova}, {"N", nota}});
  connection.Execute("UPDATE korva_ven.item_saida_produto SET sequencial_nota_saida = :nova "
                     "WHERE sequencial_nota_saida = :n",
                     {{"NOVA", nova}, {"N", nota}});
  connection.Execute("UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = :nova "
                     "WHERE sequencial_nota_saida = :n",
                     {{"NOVA", nova}, {"N", nota}});
}

void AtualizaPercPreAutorizacao(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute("UPDATE korva_ven.pedido p SET perc_pre_autorizacao = NVL((SELECT e.prec_acresc_pre_autorizado "
                     "FROM korva_fin.especie_cobranca e WHERE e.id_especie_cobranca = p.id_especie_cobranca), 0) "
                     "WHERE p.sequencial_pedido = :p",
                     {{"P", Arg(args, 0)}});
}

Variant BuscaValorPreAutorizacao(sql::Connection& connection, const std::vector<Variant>& args) {
  const double itens = Number(FirstValue(connection,
                                         "SELECT SUM(ROUND(NVL(quantidade, 0) * NVL(valor_unitario, 0), 2)) "
                                         "FROM korva_ven.item_pedido WHERE sequencial_pedido = :p",
                                         {{"P", Arg(args, 0)}}));
  const double percentual = Number(FirstValue(
      connection, "SELECT perc_pre_autorizacao FROM korva_ven.pedido WHERE sequencial_pedido = :p", {{"P", Arg(args, 0)}}));
  return Variant(Round2(itens * (1 + percentual / 100.0)));
}

void Cancelar(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant situacao = FirstValue(connection, "SELECT NVL(situacao, 'X') FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                                      {{"P", Arg(args, 0)}});
  if (situacao.IsNull()) throw EDatabaseError("ORA-20001: Pedido não encontrado.", 20001);
  if (situacao.AsString() == "F") throw EDatabaseError("ORA-20001: Pedido faturado não pode ser cancelado.", 20001);
  connection.Execute("UPDATE korva_ven.pedido SET situacao = 'C', data_cancelamento = :d, "
                     "sequencial_motivo_cancelamento = :m WHERE sequencial_pedido = :p",
                     {{"D", Arg(args, 1)}, {"M", Arg(args, 2)}, {"P", Arg(args, 0)}});
}

Variant ValidarPedido(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant pedido = Arg(args, 0);
  const Variant situacao = FirstValue(connection, "SELECT NVL(situacao, 'X') FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                                      {{"P", pedido}});
  if (situacao.IsNull()) return Variant("Pedido não encontrado.");
  if (situacao.AsString() == "C") return Variant("Pedido cancelado não pode ser fechado.");
  if (Number(FirstValue(connection, "SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = :p",
                        {{"P", pedido}})) == 0)
    return Variant("Pedido não possui itens.");
  return Variant::Null();
}

// The columns of `table` other than `excluded`, comma-separated, each prefixed by `alias`.
std::string ColunasCopiadas(sql::Connection& connection, const std::string& table, const std::set<std::string>& excluded,
                            const std::string& alias) {
  auto statement = connection.Prepare("SELECT * FROM " + table + " WHERE 1 = 0");
  std::string columns;
  for (size_t i = 0; i < statement->ColumnCount(); ++i) {
    const std::string& name = statement->Column(i).name;
    if (excluded.count(name) != 0) continue;
    columns += (columns.empty() ? "" : ", ") + alias + name;
  }
  return columns;
}

void MoverPedidoEmpresa(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant pedido = Arg(args, 0), destino = Arg(args, 1);
  const Variant situacao = FirstValue(connection,
                                      "SELECT NVL(situacao, 'X') || NVL(fechado, 0) || NVL2(sequencial_romaneio, 'R', '-') "
                                      "FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                                      {{"P", pedido}});
  if (situacao.IsNull()) throw EDatabaseError("ORA-20001: Pedido não encontrado.", 20001);
  const std::string estado = situacao.AsString();
  if (estado[0] == 'C' || estado[0] == 'F' || estado[1] != '1' || estado[2] == 'R')
    throw EDatabaseError("ORA-20001: O pedido não pode ser movido para outra empresa.", 20001);
  const std::string colunasPedido =
      ColunasCopiadas(connection, "korva_ven.pedido",
                      {"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO_ORIGEM_MOV"}, "");
  const std::string colunasItem =
      ColunasCopiadas(connection, "korva_ven.item_pedido", {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO"}, "");
  const Variant novo = FirstValue(connection, "SELECT korva_ven.sq_pedido.NEXTVAL FROM dual");
  connection.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, "
                     "sequencial_pedido_origem_mov, " + colunasPedido + ") SELECT :novo, :novo, :destino, :p, " +
                         colunasPedido + " FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                     {{"NOVO", novo}, {"DESTINO", destino}, {"P", pedido}});
  connection.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, " + colunasItem +
                         ") SELECT korva_ven.sq_item_pedido.NEXTVAL, :novo, " + colunasItem +
                         " FROM korva_ven.item_pedido WHERE sequencial_pedido = :p",
                     {{"NOVO", novo}, {"P", pedido}});
  connection.Execute("UPDATE korva_ven.pedido SET situacao = 'C', data_cancelamento = SYSDATE WHERE sequencial_pedido = :p",
                     {{"P", pedido}});
}

void GeraPedidoDistribuicaoRede(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant pedido = Arg(args, 0);
  if (Number(FirstValue(connection, "SELECT NVL(distribuicao_rede, 0) FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                        {{"P", pedido}})) != 1)
    return;
  const std::string colunasPedido =
      ColunasCopiadas(connection, "korva_ven.pedido",
                      {"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_CLIENTE", "SEQUENCIAL_PEDIDO_ORIGEM",
                       "DISTRIBUICAO_REDE"},
                      "");
  const std::string colunasItem =
      ColunasCopiadas(connection, "korva_ven.item_pedido",
                      {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "QUANTIDADE", "QUANTIDADE_FATURAR", "EXPEDIDO",
                       "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO"},
                      "");
  constexpr const char* kDistribuicao =
      " FROM korva_ven.pedido_distribuicao_rede d, korva_ven.item_pedido i"
      " WHERE d.sequencial_item_pedido = i.sequencial_item_pedido AND i.sequencial_pedido = :p";
  int lojas = 0;
  for (int n = 1; n <= 50; ++n) {
    const std::string slot = std::to_string(n);
    const Variant loja = FirstValue(connection, "SELECT MAX(d.codigo_cliente_" + slot + ")" + kDistribuicao, {{"P", pedido}});
    if (loja.IsNull()) continue;
    if (Number(FirstValue(connection, "SELECT SUM(NVL(d.quantidade_" + slot + ", 0))" + kDistribuicao, {{"P", pedido}})) <= 0)
      continue;
    const Variant novo = FirstValue(connection, "SELECT korva_ven.sq_pedido.NEXTVAL FROM dual");
    connection.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, "
                       "sequencial_pedido_origem, distribuicao_rede, " + colunasPedido + ") SELECT :novo, :novo, :loja, :p, 0, " +
                           colunasPedido + " FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                       {{"NOVO", novo}, {"LOJA", loja}, {"P", pedido}});
    auto itens = connection.Prepare("SELECT i.sequencial_item_pedido, d.quantidade_" + slot + kDistribuicao +
                                    " AND NVL(d.quantidade_" + slot + ", 0) > 0 ORDER BY i.sequencial_item_pedido");
    itens->Bind("P", pedido);
    std::vector<std::pair<Variant, Variant>> linhas;
    while (itens->Step()) linhas.emplace_back(itens->Value(0), itens->Value(1));
    for (const auto& [item, quantidade] : linhas)
      connection.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, "
                         "quantidade_faturar, " + colunasItem + ") SELECT korva_ven.sq_item_pedido.NEXTVAL, :novo, :q, :q, " +
                             colunasItem + " FROM korva_ven.item_pedido WHERE sequencial_item_pedido = :item",
                         {{"NOVO", novo}, {"Q", quantidade}, {"ITEM", item}});
    ++lojas;
  }
  if (lojas == 0)
    throw EDatabaseError("ORA-20001: Nenhuma loja da distribuição rede possui quantidade distribuída.", 20001);
  connection.Execute("UPDATE korva_ven.pedido SET situacao = 'C', data_cancelamento = SYSDATE WHERE sequencial_pedido = :p",
                     {{"P", pedido}});
}

void DesfazPedidoDistribRede(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute("DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido IN "
                     "(SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_pedido_origem = :p)",
                     {{"P", Arg(args, 0)}});
  connection.Execute("DELETE FROM korva_ven.pedido WHERE sequencial_pedido_origem = :p", {{"P", Arg(args, 0)}});
}

// Swaps the order's loading order with its neighbour's in the load list: the highest one below
// it (earlier) or the lowest one above it (later).
void MoveOrdemCarregamento(sql::Connection& connection, std::vector<Variant>& args, bool adianta) {
  const Variant romaneio = Arg(args, 0);
  const Variant pedido = Arg(args, 1);
  const Variant ordem = FirstValue(connection,
                                   "SELECT NVL(ordem_carregamento, 0) FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                                   {{"P", pedido}});
  if (ordem.IsNull()) return;
  // The neighbour's key and loading order, as "key;order" of the first row in loading order.
  const std::string vizinho =
      adianta ? "SELECT sequencial_pedido || ';' || NVL(ordem_carregamento, 0) FROM korva_ven.pedido\n"
                " WHERE sequencial_romaneio = :r AND sequencial_pedido <> :p AND NVL(ordem_carregamento, 0) < :o\n"
                " ORDER BY ordem_carregamento DESC, sequencial_pedido DESC"
              : "SELECT sequencial_pedido || ';' || NVL(ordem_carregamento, 0) FROM korva_ven.pedido\n"
                " WHERE sequencial_romaneio = :r AND sequencial_pedido <> :p AND NVL(ordem_carregamento, 0) > :o\n"
                " ORDER BY ordem_carregamento, sequencial_pedido";
  const Variant achado = FirstValue(connection, vizinho, {{"R", romaneio}, {"P", pedido}, {"O", ordem}});
  if (achado.IsNull()) return;
  const std::string texto = achado.AsString();
  const size_t separador = texto.find(';');
  const Variant outro(std::stod(texto.substr(0, separador)));
  const Variant ordemOutro(std::stod(texto.substr(separador + 1)));
  connection.Execute("UPDATE korva_ven.pedido SET ordem_carregamento = :o WHERE sequencial_pedido = :p",
                     {{"O", ordemOutro}, {"P", pedido}});
  connection.Execute("UPDATE korva_ven.pedido SET ordem_carregamento = :o WHERE sequencial_pedido = :p",
                     {{"O", ordem}, {"P", outro}});
}

}  // namespace

void RegisterPkgPedido() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                              [](sql::Connection&, std::vector<Variant>&) {}});
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                              AtualizaPercPreAutorizacao});
  registry.RegisterFunction(
      {"KORVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO", sql::ColumnKind::Float, BuscaValorPreAutorizacao});
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.CANCELAR",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In},
                               {"P_DATA", sql::ParamDirection::In},
                               {"P_SEQUENCIAL_MOTIVO", sql::ParamDirection::In}},
                              Cancelar});
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA",
                              {{"P_SEQUENCIAL_PEDIDO_ORIGEM", sql::ParamDirection::In},
                               {"P_CODIGO_EMPRESA_DESTINO", sql::ParamDirection::In}},
                              MoverPedidoEmpresa});
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In},
                               {"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In},
                               {"P_REIMPRIMIR_NOTA", sql::ParamDirection::In}},
                              CancelarNotaSaida});
  registry.RegisterFunction({"KORVA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO", sql::ColumnKind::Text, ValidarPedido});
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                              GeraPedidoDistribuicaoRede});
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                              DesfazPedidoDistribRede});
  for (const bool adianta : {true, false})
    registry.RegisterProcedure(
        {adianta ? "KORVA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO" : "KORVA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO",
         {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}, {"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
         [adianta](sql::Connection& connection, std::vector<Variant>& args) {
           MoveOrdemCarregamento(connection, args, adianta);
         }});
}

}  // namespace korva::server

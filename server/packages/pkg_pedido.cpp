// Stand-ins of korva_ven.pkg_pedido as the modules rely on it.
//
// inserir_notificacao_link_pgto(p_sequencial_pedido): the ERP queues the customer's notice of a
//   new card payment link. The callers rely only on the call succeeding for an order key; the
//   notice itself is sent by the ERP outside these libraries, so the stand-in records nothing.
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
//   are left as they are; the stores' share of an order is not kept by these libraries yet, so a
//   distributed order raises ORA-20001 rather than being closed without its stores' orders.
// desfaz_pedido_distrib_rede(p_sequencial_pedido): removes the stores' orders generated from the
//   order (sequencial_pedido_origem) with their items. None of them commits.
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

void GeraPedidoDistribuicaoRede(sql::Connection& connection, std::vector<Variant>& args) {
  if (Number(FirstValue(connection, "SELECT NVL(distribuicao_rede, 0) FROM korva_ven.pedido WHERE sequencial_pedido = :p",
                        {{"P", Arg(args, 0)}})) == 1)
    throw EDatabaseError("ORA-20001: Distribuição rede de lojas não disponível.", 20001);
}

void DesfazPedidoDistribRede(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute("DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido IN "
                     "(SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_pedido_origem = :p)",
                     {{"P", Arg(args, 0)}});
  connection.Execute("DELETE FROM korva_ven.pedido WHERE sequencial_pedido_origem = :p", {{"P", Arg(args, 0)}});
}

}  // namespace

void RegisterPkgPedido() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO",
                              {{"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                              [](sql::Connection&, std::vector<Variant>&) {}});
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
}

}  // namespace korva::server

// korva_ven.pkg_devolucao_pedido: the database side of a customer's return of goods.
//   INCLUI_DEVOLUCAO(p_sequencial_pedido, p_sequencial_nota_saida, p_codigo_motivo_devolucao,
//     p_tipo_devolucao, p_sequencial_pedido_abatimento, OUT p_id_devolucao_pedido): the return
//     record (korva_ven.devolucao_pedido, key from korva_ven.sq_devolucao_pedido) with its date and
//     user; its id comes back.
//   atualiza_pedido(id_devolucao_pedido, sequencial_pedido, codigo_motivo_devolucao,
//     sequencial_produto, tipo_devolucao, desconto, quantidade_devolvida,
//     sequencial_pedido_abatimento): one returned product of the return
//     (korva_ven.devolucao_pedido_item), booked on the returned order's items of that product
//     (korva_ven.item_pedido quantidade_devolvida and desconto_devolucao add up).
//   relaciona_instrucao(id_devolucao_pedido, sequencial_instrucao_receber): ties a collection
//     instruction of a receivable to the return (korva_ven.devolucao_pedido_instrucao).
// None of them commits: they run in the caller's transaction.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// Turns a zero order number into NULL, so that "no order to offset" is stored one way whether the
// caller passes 0 or nothing: 0 becomes NULL, 512 stays 512, and a null argument stays null.
Variant NuloSeZero(const Variant& valor) { return Number(valor) == 0 ? Variant::Null() : valor; }

// Reads its arguments by position, in the order registered below, and returns the new key through
// the sixth slot. The other two procedures take that key as their first argument, so this one runs
// first for a return.
void IncluiDevolucao(sql::Connection& c, std::vector<Variant>& a) {
  // The key is drawn before the insert because it is needed twice, in the new row and in the
  // output slot. The other inserts here call NEXTVAL inline, since nobody needs their keys back.
  const Variant id = FirstValue(c, "SELECT korva_ven.sq_devolucao_pedido.NEXTVAL FROM DUAL");
  c.Execute("INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,\n"
            "  codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento, data_devolucao, usuario)\n"
            "VALUES (:id, :pedido, :nota, :motivo, :tipo, :abatimento, SYSDATE, USER)",
            {{"ID", id},
             {"PEDIDO", Arg(a, 0)},
             {"NOTA", Arg(a, 1)},
             {"MOTIVO", Arg(a, 2)},
             {"TIPO", Arg(a, 3)},
             {"ABATIMENTO", NuloSeZero(Arg(a, 4))}});
  // Writes straight to the slot of P_ID_DEVOLUCAO_PEDIDO, so the argument list must hold all six
  // entries, the output one included. An insert that throws leaves the slot untouched.
  a[5] = id;
}

// Records the product line, then adds the same quantity and discount to the order's running
// totals. The two statements belong together: every further call adds its amounts again, so a
// product line must be sent once.
void AtualizaPedido(sql::Connection& c, std::vector<Variant>& a) {
  c.Execute("INSERT INTO korva_ven.devolucao_pedido_item (id_devolucao_pedido_item, id_devolucao_pedido,\n"
            "  sequencial_pedido, codigo_motivo_devolucao, sequencial_produto, tipo_devolucao, desconto,\n"
            "  quantidade_devolvida, sequencial_pedido_abatimento)\n"
            "VALUES (korva_ven.sq_devolucao_pedido_item.NEXTVAL, :dev, :pedido, :motivo, :produto, :tipo, :desconto,\n"
            "  :quantidade, :abatimento)",
            {{"DEV", Arg(a, 0)},
             {"PEDIDO", Arg(a, 1)},
             {"MOTIVO", Arg(a, 2)},
             {"PRODUTO", Arg(a, 3)},
             {"TIPO", Arg(a, 4)},
             {"DESCONTO", Arg(a, 5)},
             {"QUANTIDADE", Arg(a, 6)},
             {"ABATIMENTO", NuloSeZero(Arg(a, 7))}});
  // NVL guards both sides because NULL plus a number is NULL in SQL: an item with no earlier
  // return goes from NULL to 3 when 3 come back, and to 5 after 2 more. The discount is added as
  // passed, not multiplied by the quantity: 2 units with a discount of 10 add 10.
  c.Execute("UPDATE korva_ven.item_pedido\n"
            "   SET quantidade_devolvida = NVL(quantidade_devolvida, 0) + NVL(:quantidade, 0),\n"
            "       desconto_devolucao = NVL(desconto_devolucao, 0) + NVL(:desconto, 0)\n"
            " WHERE sequencial_pedido = :pedido AND sequencial_produto = :produto",
            {{"QUANTIDADE", Arg(a, 6)}, {"DESCONTO", Arg(a, 5)}, {"PEDIDO", Arg(a, 1)}, {"PRODUTO", Arg(a, 3)}});
}

// Adds one link row per call and changes neither the instruction nor the receivable; a return with
// three instructions takes three calls.
void RelacionaInstrucao(sql::Connection& c, std::vector<Variant>& a) {
  c.Execute("INSERT INTO korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido_instrucao, id_devolucao_pedido,\n"
            "  sequencial_instrucao_receber)\n"
            "VALUES (korva_ven.sq_devolucao_pedido_instrucao.NEXTVAL, :dev, :instrucao)",
            {{"DEV", Arg(a, 0)}, {"INSTRUCAO", Arg(a, 1)}});
}

}  // namespace

// The handlers index their arguments by number, so each parameter list below must keep the order
// its handler reads.
void RegisterPkgDevolucaoPedido() {
  using D = sql::ParamDirection;
  auto& objetos = sql::ServerObjects::Instance();
  objetos.RegisterProcedure({"KORVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO",
                             {{"P_SEQUENCIAL_PEDIDO", D::In},
                              {"P_SEQUENCIAL_NOTA_SAIDA", D::In},
                              {"P_CODIGO_MOTIVO_DEVOLUCAO", D::In},
                              {"P_TIPO_DEVOLUCAO", D::In},
                              {"P_SEQUENCIAL_PEDIDO_ABATIMENTO", D::In},
                              {"P_ID_DEVOLUCAO_PEDIDO", D::Out}},
                             IncluiDevolucao});
  // DESCONTO comes before QUANTIDADE_DEVOLVIDA, at positions 5 and 6; swapping them here alone
  // would book quantities as discounts.
  objetos.RegisterProcedure({"KORVA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO",
                             {{"ID_DEVOLUCAO_PEDIDO", D::In},
                              {"SEQUENCIAL_PEDIDO", D::In},
                              {"CODIGO_MOTIVO_DEVOLUCAO", D::In},
                              {"SEQUENCIAL_PRODUTO", D::In},
                              {"TIPO_DEVOLUCAO", D::In},
                              {"DESCONTO", D::In},
                              {"QUANTIDADE_DEVOLVIDA", D::In},
                              {"SEQUENCIAL_PEDIDO_ABATIMENTO", D::In}},
                             AtualizaPedido});
  objetos.RegisterProcedure({"KORVA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO",
                             {{"ID_DEVOLUCAO_PEDIDO", D::In}, {"SEQUENCIAL_INSTRUCAO_RECEBER", D::In}},
                             RelacionaInstrucao});
}

}  // namespace korva::server

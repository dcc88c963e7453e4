// Stand-in of korva_ven.pkg_nota_saida.desfazer_faturamento(p_sequencial_romaneio
// [, p_sequencial_pedido]), as the invoiced-notes screens rely on it: the outbound notes the
// invoicing generated for that order on that load list (for every order of it when no order is
// given) go, with their items, the load list's rows of them, the receivables related to them (as
// the invoiced-notes list deletes a note's), their electronic notes still being typed (situation
// 'D') and the documents they were to a trip's CT-e still in typing; their
// orders' distributed lots are free again and the orders are approved ('A') again. An order with
// a printed note (situation 'I'), a note whose NF-e is authorised or in processing at the
// document service, or a note with a receivable already received (in whole or in part, so that
// its receipt would be left for no receivable) is refused with ORA-20001 naming the order, the
// NF-e or the receivable, and nothing changes: all are read in the caller's transaction, under
// its write lock. It does not commit.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::server {
namespace {

// The notes of the order on the load list, or of the whole load list when the order is Null.
constexpr const char* kNotasDoPedido =
    "SELECT sequencial_nota_saida FROM korva_mat.nota_saida "
    "WHERE sequencial_romaneio = :r AND (:p IS NULL OR sequencial_pedido = :p)";

void DesfazerFaturamento(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = args.at(0);
  const Variant pedido = args.size() > 1 ? args.at(1) : Variant::Null();
  {
    // The order named is the printed note's, also when the whole load list is undone.
    auto impressa = connection.Prepare(
        "SELECT NVL(TO_CHAR(p.numero_pedido), TO_CHAR(n.sequencial_pedido)) FROM korva_mat.nota_saida n, "
        "korva_ven.pedido p WHERE p.sequencial_pedido (+) = n.sequencial_pedido AND n.sequencial_nota_saida IN (" +
        std::string(kNotasDoPedido) + ") AND n.situacao = 'I' ORDER BY n.nota_saida");
    impressa->Bind("R", romaneio);
    impressa->Bind("P", pedido);
    if (impressa->Step())
      throw EDatabaseError("ORA-20001: O pedido " + impressa->Value(0).AsString() + " possui nota impressa.", 20001);
  }
  {
    auto recebido = connection.Prepare(SqlPrimeiroTituloRecebido(kNotasDoPedido));
    recebido->Bind("R", romaneio);
    recebido->Bind("P", pedido);
    if (recebido->Step())
      throw EDatabaseError("ORA-20001: " + MensagemTituloRecebido(recebido->Value(0).AsString()), 20001);
  }
  {
    // Read under the write lock the caller's block took: a note whose NF-e was authorised, or is
    // with the document service, since the clerk's list was read is not deleted.
    auto enviada = connection.Prepare(
        "SELECT NVL(TO_CHAR(f.numero_documento), TO_CHAR(n.nota_saida)), f.situacao FROM korva_mat.nota_saida n, "
        "korva_nfe.nota_fiscal f WHERE n.sequencial_nota_saida IN (" + std::string(kNotasDoPedido) + ") "
        "AND f.id_nota_fiscal = n.id_nota_fiscal AND f.situacao IN ('A', 'P') ORDER BY 1");
    enviada->Bind("R", romaneio);
    enviada->Bind("P", pedido);
    if (enviada->Step()) {
      const std::string numero = enviada->Value(0).AsString();
      const bool autorizada = enviada->Value(1).AsString() == "A";
      throw EDatabaseError("ORA-20001: A NF-e " + numero + " do romaneio " + romaneio.AsString() +
                               (autorizada ? " está autorizada" : " está em Processamento") +
                               ": o faturamento não pode ser desfeito.",
                           20001);
    }
  }
  const std::vector<std::pair<std::string, Variant>> chaves{{"R", romaneio}, {"P", pedido}};
  connection.Execute("UPDATE korva_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL "
                     "WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM korva_ven.item_saida_produto "
                     "WHERE sequencial_nota_saida IN (" + std::string(kNotasDoPedido) + "))",
                     chaves);
  connection.Execute("DELETE FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida IN (" +
                         std::string(kNotasDoPedido) + ")",
                     chaves);
  connection.Execute("DELETE FROM korva_ven.item_romaneio WHERE sequencial_romaneio = :r AND sequencial_nota_saida IN (" +
                         std::string(kNotasDoPedido) + ")",
                     chaves);
  // The receivables the invoicing generated for the notes, then their relations to the notes.
  connection.Execute("DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (SELECT "
                     "r.sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber r "
                     "WHERE r.sequencial_nota_saida IN (" + std::string(kNotasDoPedido) + "))",
                     chaves);
  connection.Execute("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida IN (" +
                         std::string(kNotasDoPedido) + ")",
                     chaves);
  // The documents the notes were to a trip's CT-e still in typing go with them.
  connection.Execute("DELETE FROM korva_fis.cte_documento WHERE id_nota_fiscal IN (SELECT id_nota_fiscal "
                     "FROM korva_mat.nota_saida WHERE sequencial_nota_saida IN (" + std::string(kNotasDoPedido) + ")) "
                     "AND id_cte IN (SELECT id_cte FROM korva_fis.cte WHERE situacao = 'D')",
                     chaves);
  connection.Execute("DELETE FROM korva_nfe.nota_fiscal WHERE situacao = 'D' AND sequencial_nota IN (" +
                         std::string(kNotasDoPedido) + ")",
                     chaves);
  connection.Execute("DELETE FROM korva_mat.nota_saida WHERE sequencial_romaneio = :r "
                     "AND (:p IS NULL OR sequencial_pedido = :p)",
                     chaves);
  connection.Execute("UPDATE korva_ven.pedido SET situacao = 'A' WHERE sequencial_romaneio = :r "
                     "AND (:p IS NULL OR sequencial_pedido = :p)",
                     chaves);
}

}  // namespace

void RegisterDesfazerFaturamento() {
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO",
                                                    {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In},
                                                     {"P_SEQUENCIAL_PEDIDO", sql::ParamDirection::In}},
                                                    DesfazerFaturamento});
}

}  // namespace korva::server

/*
 * Builds the Oracle text used to move boxes (item_pedido_lote rows) from one order's items to
 * another's, where either order may be in the local database or behind the MASTER link. The
 * functions taking `remoto` write the same query for either side by adding the link to table
 * names; the constants at the end name local tables only. Nothing is executed here: values go in
 * as bind variables whose names the caller must match. The queries find and qualify the orders,
 * items and boxes, Movimenta moves one box, and AtualizaItens then recalculates the items touched.
 */
#include "sales/expedited_transfer/exportacao_produtos_sql.h"

namespace korva::sales::exportacao_sql {

namespace {

// The table name on the master database when `remoto`.
std::string T(const char* tabela, bool remoto) { return std::string(tabela) + (remoto ? "@MASTER" : ""); }

}  // namespace

// One row per box of the order, with `tipo` telling which database holds it; 'LOCAL' is spelled as
// Movimenta tests it. Two products are joined: `p` is the one ordered and takes the filter, `pr`
// is the one in the box and gives the description, with its code padded to 8 digits (123 becomes
// "00000123 - ..."). A :codigo_produto of 0 means no filter. MAX reduces several entry lots of the
// same box to one value, as a subquery in the select list may return only one row.
std::string Caixas(bool remoto) {
  return std::string("SELECT /*PRG #6174*/ '") + (remoto ? "REMOTO" : "LOCAL") +
         "' tipo, l.id_item_pedido_lote, l.sequencial_item_pedido, l.numero_caixa, l.sequencial_produto,\n"
         "       SUBSTR(LPAD(pr.codigo_produto, 8, '0') || ' - ' || pr.descricao, 1, 250) produto, l.peso, "
         "l.data_producao,\n"
         "       l.quantidade, i.sequencial_produto produto_pedido, l.sequencial_produto produto_expedido,\n"
         "       (SELECT MAX(NVL(it.sif, le.codigo_sif)) FROM " + T("korva_pcp.lote_entrada", remoto) + " le, " +
         T("korva_pcp.item_tabela_pcp", remoto) +
         " it\n"
         "         WHERE it.id_item_tabela_pcp (+) = le.id_item_tabela_pcp AND le.numero_caixa = l.numero_caixa) "
         "codigo_SIF\n"
         "  FROM " + T("korva_ven.item_pedido_lote", remoto) + " l, " + T("korva_ven.item_pedido", remoto) + " i, " +
         T("korva_ven.produto", remoto) + " p, " + T("korva_ven.produto", remoto) +
         " pr\n"
         " WHERE i.sequencial_item_pedido = l.sequencial_item_pedido\n"
         "   AND p.sequencial_produto = i.sequencial_produto\n"
         "   AND pr.sequencial_produto = l.sequencial_produto\n"
         "   AND i.sequencial_pedido = :sequencial_pedido\n"
         "   AND (:codigo_produto = 0 OR p.codigo_produto = TO_CHAR(:codigo_produto))\n"
         " ORDER BY l.numero_caixa, l.id_item_pedido_lote";
}

// No row means the order does not qualify as an origin. Status 'F' is turned away unless
// :cancelamento is 1. The NVL keeps orders without a status: a null compared with 'F' is neither
// true nor false, and the row would be dropped.
std::string PedidoOrigem(bool remoto) {
  return "SELECT /*PRG #6174*/ c.razao_social, p.codigo_empresa FROM " + T("korva_ven.pedido", remoto) + " p, " +
         T("korva_fin.cliente", remoto) +
         " c\n"
         " WHERE c.codigo_cliente = p.codigo_cliente AND p.sequencial_pedido = :sequencial_pedido\n"
         "   AND (NVL(p.situacao, 'X') <> 'F' OR :cancelamento = 1)";
}

// Stricter than the origin: 'F' and 'C' are both turned away, and no bind lifts that.
std::string PedidoDestino(bool remoto) {
  return "SELECT /*PRG #6174*/ c.razao_social, p.codigo_empresa FROM " + T("korva_ven.pedido", remoto) + " p, " +
         T("korva_fin.cliente", remoto) +
         " c\n"
         " WHERE c.codigo_cliente = p.codigo_cliente AND p.sequencial_pedido = :sequencial_pedido\n"
         "   AND NVL(p.situacao, 'X') NOT IN ('F', 'C')";
}

std::string ItemOrigem(bool remoto) {
  return "SELECT pr.descricao, i.sequencial_item_pedido FROM " + T("korva_ven.item_pedido", remoto) + " i, " +
         T("korva_ven.produto", remoto) +
         " pr\n"
         " WHERE pr.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :sequencial_pedido\n"
         "   AND (:codigo_produto = 0 OR pr.codigo_produto = TO_CHAR(:codigo_produto))\n"
         " ORDER BY i.sequencial_item_pedido";
}

// At the master the order must have an item to give a row. Locally the outer joins give an
// itemless order one row with null description and item, but only while :codigo_produto is 0,
// because a null product code equals no filter value.
std::string ItemDestino(bool remoto) {
  if (remoto) return ItemOrigem(true);
  // An order without items qualifies: the order itself is the row.
  return "SELECT pr.descricao, i.sequencial_item_pedido FROM korva_ven.pedido p, korva_ven.item_pedido i, "
         "korva_ven.produto pr\n"
         " WHERE p.sequencial_pedido = :sequencial_pedido\n"
         "   AND i.sequencial_pedido (+) = p.sequencial_pedido\n"
         "   AND pr.sequencial_produto (+) = i.sequencial_produto\n"
         "   AND (:codigo_produto = 0 OR pr.codigo_produto = TO_CHAR(:codigo_produto))\n"
         " ORDER BY i.sequencial_item_pedido";
}

// One row per item, in item order, with null flags read as 0; a caller looking for any composed
// product must go through all the rows.
std::string VerificaComposto(bool remoto) {
  return "SELECT NVL(pr.romaneio_composicao, 0) romaneio_composicao, "
         "NVL(korva_mat.COMPOSICAO_VIRTUAL(pr.codigo_material), 0) composicao_virtual\n"
         "  FROM " + T("korva_ven.item_pedido", remoto) + " i, " + T("korva_ven.produto", remoto) +
         " pr\n"
         " WHERE pr.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :sequencial_pedido\n"
         " ORDER BY i.sequencial_item_pedido";
}

// Returns the order's products that stand on either side of a grupo_produto row, as the product or
// as the one replaced; an empty result means none does.
std::string VerificaSimilar(bool remoto) {
  return "SELECT i.sequencial_produto FROM " + T("korva_ven.item_pedido", remoto) +
         " i\n"
         " WHERE i.sequencial_pedido = :sequencial_pedido\n"
         "   AND EXISTS (SELECT 1 FROM " + T("korva_ven.grupo_produto", remoto) +
         " g WHERE g.sequencial_produto = i.sequencial_produto OR g.produto_substituido = i.sequencial_produto)";
}

// Finds the destination items that can receive a box's product, through three branches: the item's
// own product, a component of it, or a component of a component. If 10 is composed of 20 and 20 of
// 30, a box of 30 fits an item of 10 by the third branch; anything deeper is not found. UNION
// drops an item reached by more than one branch.
std::string ItemPedidoDestino(bool remoto) {
  const std::string item = T("korva_ven.item_pedido", remoto);
  const std::string composicao = T("korva_ven.composicao", remoto);
  // Shared by the three branches, so a chosen item limits them all; 0 leaves any item of the
  // order. The line break at its end keeps the following UNION apart.
  const std::string restricao = "   AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)\n";
  return "SELECT i.sequencial_item_pedido FROM " + item +
         " i\n"
         " WHERE i.sequencial_pedido = :sequencial_pedido AND i.sequencial_produto = :sequencial_produto_expedido\n" +
         restricao +
         "UNION\n"
         "SELECT i.sequencial_item_pedido FROM " + item + " i, " + composicao +
         " c\n"
         " WHERE i.sequencial_pedido = :sequencial_pedido AND c.sequencial_produto = i.sequencial_produto\n"
         "   AND c.sequencial_produto_filho = :sequencial_produto_expedido\n" +
         restricao +
         "UNION\n"
         "SELECT i.sequencial_item_pedido FROM " + item + " i, " + composicao + " c, " + composicao +
         " c2\n"
         " WHERE i.sequencial_pedido = :sequencial_pedido AND c.sequencial_produto = i.sequencial_produto\n"
         "   AND c2.sequencial_produto = c.sequencial_produto_filho\n"
         "   AND c2.sequencial_produto_filho = :sequencial_produto_expedido\n" +
         restricao;
}

namespace {

// The copy of a box of one database into the other (`de` and `para`: "" local, "@MASTER" the
// master), attached to the destination item, then its removal where it was.
std::string CopiaCaixa(const std::string& de, const std::string& para) {
  // The insert must come first, as it selects from the row the delete removes. The new id comes
  // from the sequence of the receiving database, so the box's old id no longer finds it
  // afterwards. The current account, return, reception and exit columns start null in the copy,
  // `liberado` is 1 and the user is the one running the block. The product stays that of the box,
  // not that of the destination item.
  return "    INSERT INTO korva_ven.item_pedido_lote" + para +
         " (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,\n"
         "           data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, distribuido,\n"
         "           id_lote_validade, id_item_prateleira, codigo_almoxarifado, sequencial_conta_corrente,\n"
         "           data_devolucao, id_item_recepcao_produto, id_item_saida_produto, conta_corrente_cancelada,\n"
         "           liberado, usuario_criacao)\n"
         "    SELECT korva_ven.sq_item_pedido_lote.nextval" + para +
         ", :seq_item_pedido_destino, l.id_lote, l.peso, l.numero_caixa,\n"
         "           l.data_producao, l.sequencial_produto, l.quantidade, l.data_movimentacao, l.peso_embalagem,\n"
         "           l.distribuido, l.id_lote_validade, l.id_item_prateleira, l.codigo_almoxarifado, NULL,\n"
         "           NULL, NULL, NULL, NULL, 1, user\n"
         "      FROM korva_ven.item_pedido_lote" + de + " l WHERE l.id_item_pedido_lote = :id_item_pedido_lote;\n"
         "    DELETE FROM korva_ven.item_pedido_lote" + de + " WHERE id_item_pedido_lote = :id_item_pedido_lote;\n";
}

// Replication mode on (or off) in the local database and at the master.
std::string Replicacao(const char* modo) {
  // Both databases are switched together, because a copy between them writes in each.
  return std::string("KORVA.PKG_RPL.") + modo + "_REPLICATION_MODE;\n    KORVA.PKG_RPL." + modo +
         "_REPLICATION_MODE@MASTER;\n";
}

}  // namespace

// Returns one block to move one box, in a form chosen by where the two orders are; any type other
// than "LOCAL" counts as the master. All forms take the same two binds, :seq_item_pedido_destino
// and :id_item_pedido_lote, so the caller binds alike. None issues a COMMIT itself.
std::string Movimenta(const std::string& tipoOrigem, const std::string& tipoDestino) {
  // Within one database the box keeps its row and id, and only its item changes.
  if (tipoOrigem == "LOCAL" && tipoDestino == "LOCAL")
    return "BEGIN\n"
           "  UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino\n"
           "   WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
           "  korva_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(:id_item_pedido_lote);\n"
           "END;";
  // The same update made at the master, between switching its replication mode on and off. The
  // handler switches it off on an error too, then raises again so that the caller sees the
  // failure.
  if (tipoOrigem != "LOCAL" && tipoDestino != "LOCAL")
    return "BEGIN\n"
           "  BEGIN\n"
           "    KORVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
           "    UPDATE korva_ven.item_pedido_lote@MASTER SET sequencial_item_pedido = :seq_item_pedido_destino\n"
           "     WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
           "    korva_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao@master(:id_item_pedido_lote);\n"
           "    KORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
           "  EXCEPTION WHEN OTHERS THEN\n"
           "    KORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
           "    RAISE;\n"
           "  END;\n"
           "END;";
  // From "LOCAL" to "REMOTO" this is true: the box is inserted at @MASTER from the local row, and
  // the local row is deleted. The other way round, the two links trade places.
  const bool paraMestre = tipoDestino != "LOCAL";
  return "BEGIN\n"
         "  BEGIN\n"
         "    " + Replicacao("ENABLE") +
         CopiaCaixa(paraMestre ? "" : "@MASTER", paraMestre ? "@MASTER" : "") + "    " + Replicacao("DISABLE") +
         "  EXCEPTION WHEN OTHERS THEN\n"
         "    " + Replicacao("DISABLE") +
         "    RAISE;\n"
         "  END;\n"
         "END;";
}

// Gives a PL/SQL fragment, not a whole block: the caller must set it between BEGIN and END. The
// item ids must already be in korva.clausula_in under `chave`, in the local database even when the
// items are remote, since the link is added only to the update and the procedure.
std::string AtualizaItens(int chave, bool marcaExpedido, bool remoto) {
  const std::string link = remoto ? "@MASTER" : "";
  std::string bloco = "  FOR r IN (SELECT numero FROM korva.clausula_in WHERE chave = " + std::to_string(chave) +
                      ") LOOP\n";
  // Marked before the procedure call in the same pass, so that the recalculation runs on an item
  // already marked.
  if (marcaExpedido)
    bloco += "    UPDATE korva_ven.item_pedido" + link + " SET expedido = 1 WHERE sequencial_item_pedido = r.numero;\n";
  bloco += "    korva_ven.pkg_item_pedido_lote.atualiza_item_pedido" + link + "(r.numero);\n  END LOOP;\n";
  return bloco;
}

const char* const kSituacaoPedido = "SELECT SITUACAO FROM korva_ven.PEDIDO WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido";

// A null flag reads as 0, but an order with no matching category gives no row at all, so the
// caller must handle an empty result too.
const char* const kGeraConsistencia =
    "SELECT NVL(c.gera_consistencia_entrada, 0) gera_consistencia_entrada FROM korva_ven.categoria_pedido c, "
    "korva_ven.pedido p WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "AND p.sequencial_pedido = :sequencial_pedido";

const char* const kExcluiConsistencia =
    "DELETE FROM korva_ven.consistencia_item_recepcao WHERE numero_caixa = :numero_caixa "
    "AND sequencial_pedido = :sequencial_pedido";

// A box moved several times has several rows here; they come in ascending id, so the last one
// holds the highest id.
const char* const kControle =
    "SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO FROM korva_ven.CONTROLE_ETIQUETA "
    "WHERE NUMERO_CAIXA = :numero_caixa ORDER BY ID_CONTROLE_ETIQUETA";

// USER is the database session's user, taken by the server rather than bound.
const char* const kInsereControle =
    "INSERT INTO korva_ven.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM, "
    "SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA) VALUES "
    "(KORVA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :numero_caixa, :origem, :destino, :data, USER)";

const char* const kExcluiControle =
    "DELETE FROM korva_ven.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :id_controle_etiqueta";

const char* const kPesquisaOrigem =
    "SELECT /*PRG #6174*/ p.sequencial_pedido \"Pedido\", p.numero_pedido \"Nr. Pedido\", p.data_emissao "
    "\"Data Emissão\", c.razao_social \"Cliente\" FROM korva_ven.pedido p, korva_fin.cliente c "
    "WHERE c.codigo_cliente = p.codigo_cliente AND NVL(p.situacao, 'X') <> 'F'";

// Drops the status condition of kPesquisaOrigem, so it lists orders in 'F' along with the others,
// not those alone. PedidoOrigem accepts them only with :cancelamento at 1.
const char* const kPesquisaOrigemFaturados =
    "SELECT /*PRG #6174*/ p.sequencial_pedido \"Pedido\", p.numero_pedido \"Nr. Pedido\", p.data_emissao "
    "\"Data Emissão\", c.razao_social \"Cliente\" FROM korva_ven.pedido p, korva_fin.cliente c "
    "WHERE c.codigo_cliente = p.codigo_cliente";

const char* const kPesquisaDestino =
    "SELECT /*PRG #6174*/ p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\" "
    "FROM korva_ven.pedido p, korva_fin.cliente c WHERE c.codigo_cliente = p.codigo_cliente "
    "AND NVL(p.situacao, 'X') <> 'F'";

// Ends at the equals sign: the caller must append the order's number, as the text is not valid SQL
// without it.
const char* const kPesquisaItens =
    "SELECT p.codigo_produto \"Produto\", p.descricao \"Descrição\" FROM korva_ven.item_pedido i, korva_ven.produto p "
    "WHERE p.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = ";

// Gives one row per box still in the order, so an empty result is the sign that none remains.
const char* const kCaixasRestantes =
    "SELECT 1 FROM korva_ven.ITEM_PEDIDO_LOTE l, korva_ven.item_pedido i "
    "WHERE i.sequencial_item_pedido = l.sequencial_item_pedido AND i.sequencial_pedido = :sequencial_pedido";

// One row per item, so a product ordered in two items comes twice.
const char* const kProdutosOrigem =
    "SELECT pr.codigo_produto, pr.descricao FROM korva_ven.item_pedido i, korva_ven.produto pr "
    "WHERE pr.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :sequencial_pedido "
    "ORDER BY i.sequencial_item_pedido";

}  // namespace korva::sales::exportacao_sql

// Stand-ins of korva_ven.pkg_romaneio's storage-remittance procedures, as the load-list detail form
// relies on them when it imports a warehouse's physical-receipt return file.
//
// valida_arquivo_remessa(p_sequencial_romaneio, p_sequencial_pedido, p_quantidade_caracteres,
//   p_codigo_produto, p_quantidade, p_peso, p_codigo_barras, p_linha, p_quantidade_expedido,
//   p_quantidade_peso, p_quantidade_nota, p_peso_nota, p_valida_totais, p_valida_total_geral)
//   records what it finds in korva_ven.romaneio_divergencia (tipo 'O' mandatory: the file cannot be
//   applied; 'A' an alert). Line mode (p_valida_totais other than 1), per file line: line 1 starts
//   the check afresh (the load list's divergences and the session's staged lines are cleared); a
//   line whose length differs from the warehouse's layout, an order that is not on the load list,
//   a product the order does not have and a bar code repeated in the file are mandatory. Totals
//   mode, per product and order: a shipped quantity (units of a unit item, else weight) other than
//   the order item's is an alert; with
//   p_valida_total_geral 1 (the last total) every item of the load list's orders missing from the
//   file is an alert too.
// importacao_remessa(p_sequencial_romaneio): every staged line becomes a box of its order's item
//   of that product (korva_ven.item_pedido_lote, marked with the load list in
//   sequencial_romaneio_remessa), and the items take their boxes' units and weights
//   (korva_ven.pkg_item_pedido_lote.atualiza_item_pedido).
// desfazer_importacao_remessa(p_sequencial_romaneio): removes the boxes the import wrote, puts
//   the items it filled back to nothing shipped (or to their other boxes), and clears the load
//   list's imported file and divergences. None of them commits; the caller's block does.
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void Divergencia(sql::Connection& c, const Variant& romaneio, const char* tipo, const std::string& descricao) {
  c.Execute(
      "INSERT INTO korva_ven.romaneio_divergencia (id_romaneio_divergencia, sequencial_romaneio, tipo, descricao) "
      "VALUES (korva_ven.sq_romaneio_divergencia.NEXTVAL, :r, :tipo, :descricao)",
      {{"R", romaneio}, {"TIPO", Variant(std::string(tipo))}, {"DESCRICAO", Variant(descricao)}});
}

// A value as the messages and the code comparisons take it: numbers without decimals they lack.
std::string Texto(const Variant& value) {
  if (value.IsNullOrEmpty()) return "";
  return value.IsNumeric() ? FormatFloat("0.##########", Number(value)) : value.AsString();
}

// The order item of the product (its code as the file gives it, leading zeros aside) on an order
// of the load list.
Variant ItemDoProduto(sql::Connection& c, const Variant& romaneio, const Variant& pedido, const Variant& produto) {
  return FirstValue(c,
                    "SELECT MIN(ip.sequencial_item_pedido) FROM korva_ven.pedido p, korva_ven.item_pedido ip, "
                    "korva_ven.produto pr "
                    "WHERE p.sequencial_pedido = :p AND p.sequencial_romaneio = :r "
                    "AND ip.sequencial_pedido = p.sequencial_pedido AND pr.sequencial_produto = ip.sequencial_produto "
                    "AND LTRIM(pr.codigo_produto, '0') = LTRIM(:produto, '0')",
                    {{"P", pedido}, {"R", romaneio}, {"PRODUTO", Variant(Texto(produto))}});
}

void ValidaLinha(sql::Connection& c, const std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0), pedido = Arg(args, 1), produto = Arg(args, 3), barras = Arg(args, 6);
  const std::string linha = Texto(Arg(args, 7));
  if (linha == "1") {
    c.Execute("DELETE FROM korva_ven.romaneio_divergencia WHERE sequencial_romaneio = :r", {{"R", romaneio}});
    c.Execute("DELETE FROM korva_ven.temp_remessa_armazenagem", {});
  }
  const std::string prefixo = "Linha " + linha + ": ";
  const double esperado = Number(FirstValue(c,
                                            "SELECT SUM(lc.tamanho) FROM korva_ven.romaneio r, "
                                            "korva_ven.armazem_exportacao a, korva_ven.layout_imp_registro lr, "
                                            "korva_ven.layout_imp_campo lc "
                                            "WHERE r.sequencial_romaneio = :r "
                                            "AND a.id_armazem_exportacao = r.id_armazem_exportacao "
                                            "AND lr.id_layout_imp = a.id_layout_integracao_ret_fat "
                                            "AND lc.id_layout_imp_registro = lr.id_layout_imp_registro",
                                            {{"R", romaneio}}));
  const double caracteres = Number(Arg(args, 2));
  if (esperado > 0 && caracteres != esperado)
    Divergencia(c, romaneio, "O",
                prefixo + "a linha tem " + FormatFloat("0", caracteres) + " caracteres e o layout " +
                    FormatFloat("0", esperado) + ".");
  const bool noRomaneio =
      !pedido.IsNull() &&
      Number(FirstValue(c,
                        "SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido = :p AND sequencial_romaneio = :r",
                        {{"P", pedido}, {"R", romaneio}})) > 0;
  if (!noRomaneio) {
    Divergencia(c, romaneio, "O", prefixo + "o pedido " + Texto(pedido) + " não pertence ao romaneio.");
  } else if (ItemDoProduto(c, romaneio, pedido, produto).IsNull()) {
    Divergencia(c, romaneio, "O",
                prefixo + "o produto " + Texto(produto) + " não consta no pedido " + Texto(pedido) + ".");
  }
  const std::string codigo = Texto(barras);
  if (!codigo.empty() &&
      Number(FirstValue(c, "SELECT COUNT(*) FROM korva_ven.temp_remessa_armazenagem WHERE codigo_barras = :b",
                        {{"B", barras}})) > 0)
    Divergencia(c, romaneio, "O", prefixo + "o código de barras " + codigo + " está repetido no arquivo.");
}

void ValidaTotais(sql::Connection& c, const std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0), pedido = Arg(args, 1), produto = Arg(args, 3);
  const Variant item = ItemDoProduto(c, romaneio, pedido, produto);
  if (!item.IsNull()) {
    // Unit items are ordered in units, the others by weight.
    const double pedida = Number(FirstValue(
        c, "SELECT NVL(quantidade, 0) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = :i", {{"I", item}}));
    const bool unidades =
        FirstValue(c, "SELECT tipo_unidade_medida FROM korva_ven.item_pedido WHERE sequencial_item_pedido = :i",
                   {{"I", item}})
            .AsString() == "U";
    const double expedida = Number(Arg(args, unidades ? 8 : 9));
    if (expedida != pedida)
      Divergencia(c, romaneio, "A",
                  "Pedido " + Texto(pedido) + ", produto " + Texto(produto) + ": expedido " +
                      FormatFloat("0.###", expedida) + " de " + FormatFloat("0.###", pedida) + " pedido(s).");
  }
  if (Number(Arg(args, 13)) != 1) return;
  auto faltantes = c.Prepare(
      "SELECT p.sequencial_pedido, pr.codigo_produto FROM korva_ven.pedido p, korva_ven.item_pedido ip, "
      "korva_ven.produto pr "
      "WHERE p.sequencial_romaneio = :r AND ip.sequencial_pedido = p.sequencial_pedido "
      "AND pr.sequencial_produto = ip.sequencial_produto "
      "AND NOT EXISTS (SELECT 1 FROM korva_ven.temp_remessa_armazenagem t "
      "                 WHERE TO_NUMBER(t.sequencial_pedido) = p.sequencial_pedido "
      "                   AND LTRIM(t.codigo_produto, '0') = LTRIM(pr.codigo_produto, '0')) "
      "ORDER BY p.sequencial_pedido, pr.codigo_produto");
  faltantes->Bind("R", romaneio);
  std::vector<std::string> mensagens;
  while (faltantes->Step())
    mensagens.push_back("Pedido " + Texto(faltantes->Value(0)) + ", produto " + Texto(faltantes->Value(1)) +
                        ": não consta no arquivo.");
  for (const std::string& mensagem : mensagens) Divergencia(c, romaneio, "A", mensagem);
}

void ValidaArquivoRemessa(sql::Connection& c, std::vector<Variant>& args) {
  if (Number(Arg(args, 12)) == 1)
    ValidaTotais(c, args);
  else
    ValidaLinha(c, args);
}

// Items the import filled, back to their other boxes or to nothing shipped.
void RefazItens(sql::Connection& c, const std::vector<Variant>& itens) {
  for (const Variant& item : itens) {
    c.Execute(
        "UPDATE korva_ven.item_pedido SET quantidade_expedido = 0, quantidade_peso = 0, quantidade_peso_bruto = NULL, "
        "quantidade_faturar = 0 WHERE sequencial_item_pedido = :i",
        {{"I", item}});
    c.Execute("BEGIN korva_ven.pkg_item_pedido_lote.atualiza_item_pedido(:i); END;", {{"I", item}});
  }
}

std::vector<Variant> ItensImportados(sql::Connection& c, const Variant& romaneio) {
  auto query = c.Prepare(
      "SELECT DISTINCT sequencial_item_pedido FROM korva_ven.item_pedido_lote WHERE sequencial_romaneio_remessa = :r");
  query->Bind("R", romaneio);
  std::vector<Variant> itens;
  while (query->Step()) itens.push_back(query->Value(0));
  return itens;
}

void ImportacaoRemessa(sql::Connection& c, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0);
  auto linhas = c.Prepare(
      "SELECT sequencial_pedido, codigo_produto, quantidade, peso, codigo_barras FROM korva_ven.temp_remessa_armazenagem");
  struct Caixa {
    Variant pedido, produto, quantidade, peso, barras;
  };
  std::vector<Caixa> caixas;
  while (linhas->Step())
    caixas.push_back({linhas->Value(0), linhas->Value(1), linhas->Value(2), linhas->Value(3), linhas->Value(4)});
  for (const Caixa& caixa : caixas) {
    const Variant item = ItemDoProduto(c, romaneio, caixa.pedido, caixa.produto);
    if (item.IsNull())
      throw EDatabaseError("ORA-20001: O produto " + Texto(caixa.produto) + " não consta no pedido " +
                               Texto(caixa.pedido) + " do romaneio.",
                           20001);
    c.Execute(
        "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
        "id_lote, peso, quantidade, data_movimentacao, sequencial_romaneio_remessa) "
        "SELECT korva_ven.sq_item_pedido_lote.NEXTVAL, ip.sequencial_item_pedido, ip.sequencial_produto, :barras, "
        ":peso, :quantidade, SYSDATE, :r FROM korva_ven.item_pedido ip WHERE ip.sequencial_item_pedido = :i",
        {{"BARRAS", caixa.barras}, {"PESO", caixa.peso}, {"QUANTIDADE", caixa.quantidade}, {"R", romaneio},
         {"I", item}});
  }
  for (const Variant& item : ItensImportados(c, romaneio))
    c.Execute("BEGIN korva_ven.pkg_item_pedido_lote.atualiza_item_pedido(:i); END;", {{"I", item}});
}

void DesfazerImportacaoRemessa(sql::Connection& c, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0);
  const std::vector<Variant> itens = ItensImportados(c, romaneio);
  c.Execute("DELETE FROM korva_ven.item_pedido_lote WHERE sequencial_romaneio_remessa = :r", {{"R", romaneio}});
  RefazItens(c, itens);
  c.Execute("DELETE FROM korva_ven.romaneio_divergencia WHERE sequencial_romaneio = :r", {{"R", romaneio}});
  c.Execute("DELETE FROM korva_ven.temp_remessa_armazenagem", {});
  c.Execute("UPDATE korva_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = :r", {{"R", romaneio}});
}

}  // namespace

void RegisterPkgRomaneioRemessa() {
  auto& registry = sql::ServerObjects::Instance();
  std::vector<sql::ProcedureParam> validacao;
  for (const char* nome :
       {"P_SEQUENCIAL_ROMANEIO", "P_SEQUENCIAL_PEDIDO", "P_QUANTIDADE_CARACTERES", "P_CODIGO_PRODUTO", "P_QUANTIDADE",
        "P_PESO", "P_CODIGO_BARRAS", "P_LINHA", "P_QUANTIDADE_EXPEDIDO", "P_QUANTIDADE_PESO", "P_QUANTIDADE_NOTA",
        "P_PESO_NOTA", "P_VALIDA_TOTAIS", "P_VALIDA_TOTAL_GERAL"})
    validacao.push_back({nome, sql::ParamDirection::In});
  registry.RegisterProcedure({"KORVA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA", validacao, ValidaArquivoRemessa});
  registry.RegisterProcedure({"KORVA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA",
                              {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}},
                              ImportacaoRemessa});
  registry.RegisterProcedure({"KORVA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA",
                              {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}},
                              DesfazerImportacaoRemessa});
}

}  // namespace korva::server

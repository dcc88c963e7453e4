// Stand-ins of the stored routines the close and reopen of an inbound invoice call.
//
// korva_mat.pkg_nota_entrada.validar_nota(p_sequencial_nota_entrada): rewrites the invoice's
//   pending divergences of its own kinds in korva_mat.nota_entrada_divergencia and leaves every
//   other row (physical reception 'RF', rows the purchasing console handles, resolved rows) as it
//   is: 'SI' obligatory for an invoice without items; 'VT' obligatory when its items' products
//   values do not add up to its products total (to the cent): an item's products value is its
//   merchandise value before its own discount (its total holds IPI and ICMS-ST besides), or its
//   total when it has no merchandise value, and the invoice's products total is its goods' and its
//   services' (total_produtos + valor_servico); 'TP' obligatory when its category requires
//   payables (obrigatorio_titulo_pagar 1) and its own payables do not add up to its total; 'OC'
//   warning when the purchase orders delivered on it are worth other than its items.
// korva_fin.pkg_titulo_pagar.concatena_itens_obs_titulo / apagar_itens_obs_titulo
//   (p_sequencial_nota_entrada): write and clear the item list the ERP adds to the remarks of the
//   invoice's payables; the stand-in keeps no such remark, nothing here reads it.
// korva_fis.pkg_mde.fn_situacao_chave(pn_cod_empresa, pv_tipo_consulta, pv_chave): the key's
//   situation at SEFAZ as the received-documents table holds it, answered "<key>|<situation>"
//   ("<key>|NÃO LOCALIZADA" for a key the company never received).
// korva_fis.pkg_mde.manifesto_mde_individual: the recipient's manifest (pkg_mde_manifesto.cpp).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void Divergencia(sql::Connection& connection, const Variant& nota, const char* tipo, const char* tipoDivergencia,
                 const std::string& descricao, double a, double b) {
  connection.Execute(
      "INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
      "situacao, tipo_divergencia, descricao, valor_a, valor_b) "
      "VALUES (korva_mat.sq_nota_entrada_divergencia.NEXTVAL, :nota, :tipo, 'P', :tipo_divergencia, :descricao, "
      "TO_CHAR(:a, 'FM999999999990D00'), TO_CHAR(:b, 'FM999999999990D00'))",
      {{"NOTA", nota},
       {"TIPO", Variant(tipo)},
       {"TIPO_DIVERGENCIA", Variant(tipoDivergencia)},
       {"DESCRICAO", Variant(descricao)},
       {"A", Variant(a)},
       {"B", Variant(b)}});
}

void ValidarNota(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  connection.Execute("DELETE FROM korva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = :nota "
                     "AND tipo_divergencia IN ('SI', 'VT', 'TP', 'OC') AND NVL(situacao, 'P') = 'P'",
                     {{"NOTA", nota}});
  const double itens = Number(FirstValue(connection,
                                         "SELECT COUNT(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = :nota",
                                         {{"NOTA", nota}}));
  if (itens == 0) {
    Divergencia(connection, nota, "O", "SI", "Nota de entrada sem itens", 0, 0);
    return;
  }
  const double valorItens = Round2(Number(FirstValue(
      connection,
      "SELECT NVL(SUM(CASE WHEN valor_mercadoria IS NULL THEN valor_total "
      "ELSE valor_mercadoria + NVL(valor_desconto_item, 0) END), 0) "
      "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = :nota",
      {{"NOTA", nota}})));
  // The items are the invoice's goods and services: a service invoice (a freight CT-e of a service
  // category among them) keeps their value as its service value.
  const double totalProdutos = Round2(Number(FirstValue(
      connection,
      "SELECT NVL(total_produtos, 0) + NVL(valor_servico, 0) FROM korva_mat.nota_entrada "
      "WHERE sequencial_nota_entrada = :nota",
      {{"NOTA", nota}})));
  if (valorItens != totalProdutos)
    Divergencia(connection, nota, "O", "VT", "Total dos produtos da nota difere da soma dos itens", totalProdutos,
                valorItens);
  const Variant exigeTitulos = FirstValue(
      connection,
      "SELECT NVL(c.obrigatorio_titulo_pagar, 0) FROM korva_mat.nota_entrada n, korva_mat.categoria_nota_entrada c "
      "WHERE n.sequencial_nota_entrada = :nota AND c.sequencial_categoria_entrada = n.sequencial_categoria_entrada",
      {{"NOTA", nota}});
  if (Number(exigeTitulos) == 1) {
    const double total = Round2(Number(FirstValue(
        connection, "SELECT NVL(valor_total, 0) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota",
        {{"NOTA", nota}})));
    const double titulos = Round2(Number(FirstValue(
        connection, "SELECT NVL(SUM(valor), 0) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = :nota",
        {{"NOTA", nota}})));
    if (titulos != total)
      Divergencia(connection, nota, "O", "TP", "Total dos títulos a pagar difere do total da nota", total, titulos);
  }
  const Variant ordens = FirstValue(
      connection, "SELECT SUM(valor) FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = :nota",
      {{"NOTA", nota}});
  if (!ordens.IsNullOrEmpty() && Round2(Number(ordens)) != valorItens)
    Divergencia(connection, nota, "A", "OC", "Valor das ordens de compra difere do valor dos itens da nota",
                Round2(Number(ordens)), valorItens);
}

Variant SituacaoChave(sql::Connection& connection, const std::vector<Variant>& args) {
  const std::string chave = Arg(args, 2).IsNullOrEmpty() ? std::string() : Arg(args, 2).AsString();
  const Variant situacao = FirstValue(connection,
                                      "SELECT situacao FROM korva_fis.mde_consultaretorno "
                                      "WHERE chave = :chave AND TO_CHAR(codigo_empresa) = :empresa",
                                      {{"CHAVE", Variant(chave)}, {"EMPRESA", Arg(args, 0)}});
  return Variant(chave + "|" + (situacao.IsNullOrEmpty() ? std::string("NÃO LOCALIZADA") : situacao.AsString()));
}

}  // namespace

void RegisterPkgNotaEntradaFechamento() {
  auto& registry = sql::ServerObjects::Instance();
  const std::vector<sql::ProcedureParam> nota = {{"P_SEQUENCIAL_NOTA_ENTRADA", sql::ParamDirection::In}};
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA", nota, ValidarNota});
  registry.RegisterProcedure({"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO", nota,
                              [](sql::Connection&, std::vector<Variant>&) {}});
  registry.RegisterProcedure({"KORVA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO", nota,
                              [](sql::Connection&, std::vector<Variant>&) {}});
  registry.RegisterFunction({"KORVA_FIS.PKG_MDE.FN_SITUACAO_CHAVE", sql::ColumnKind::Text, SituacaoChave});
}

}  // namespace korva::server

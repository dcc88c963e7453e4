// Stand-ins of the database's rebuild of an electronic note from its source document, which the
// EPEC contingency list runs before it resolves a note again:
//
// korva_nfe.pkg_nota_fiscal.gerar_nfe(p_sequencial_nota, p_origem, p_atualiza): the note's
//   header again from its source: for origin 'F' (an invoiced outbound note) the issuer and the
//   recipient, and the totals summed from the outbound note's items; its electronic items are
//   removed, to be written again one by one.
// korva_nfe.pkg_item_nota.gerar_item_nfe(p_id_item, p_origem, p_atualiza): one electronic item
//   (korva_nfe.item_nota) from its source item: for origin 'F' an outbound item
//   (korva_ven.item_saida_produto) with its product, NCM, CFOP, units and the NF-e ICMS it carries.
//
// For origin 'ES' (an inbound note the company issues itself: nota_eletronica_entrada.h) the note
// is the inbound note's: with p_atualiza 1 its header, parties and references are written again
// and its items removed, to be written again by gerar_item_nfe from the inbound items
// (korva_mat.item_entrada); with p_atualiza 0 (the inbound-invoice screen's print) the whole note,
// header and items, is created when the inbound note has none, or written again while in typing.
//
// For origin 'DE' (a return note the company issues: nota_eletronica_devolucao.h) with p_atualiza 0
// the whole note, header and items, is created from the return note when it has none, or written
// again while in typing. As such a note enters processing (situacao set to 'P'), its references are
// written again from the inbound notes it gives back (korva_nfe.referencia_devolucao(p_id_nota), a
// trigger on korva_nfe.nota_fiscal), so that it names the key an inbound note of the company's own
// took when it was authorised.
//
// Issue of inbound notes: when the electronic note of an inbound note the company issues becomes
// authorised ('A'), the inbound note (korva_mat.nota_entrada) takes its access key, which the
// inbound-invoice list shows and its header keeps. A trigger on korva_nfe.nota_fiscal.
//
// Notes of other origins (manual invoices, cattle purchases, the returns wizard's returns, return
// notes) are not rebuilt here: they raise "ORA-20001: A regeração da NF-e de origem … não está disponível.", and
// nothing of them changes.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/nota_eletronica_devolucao.h"
#include "server/packages/nota_eletronica_entrada.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

sql::ProcedureParam In(const char* name) { return {name, sql::ParamDirection::In}; }

// The origin of a note to rebuild: 'F' or 'ES'; any other is refused.
std::string Origem(const Variant& origem) {
  const std::string texto = origem.IsNullOrEmpty() ? std::string() : origem.AsString();
  if (texto != "F" && texto != "ES")
    throw EDatabaseError("ORA-20001: A regeração da NF-e de origem " + texto + " não está disponível.", 20001);
  return texto;
}

void GerarNfeEntrada(sql::Connection& connection, const Variant& notaEntrada, const Variant& atualiza) {
  if (Number(atualiza) != 1) {
    NotaEletronicaEntrada(connection, notaEntrada);
    return;
  }
  const Variant idNota = FirstValue(
      connection, "SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota",
      {{"NOTA", notaEntrada}});
  if (!idNota.IsNullOrEmpty()) ReescreveCabecalhoNotaEntrada(connection, notaEntrada, idNota);
}

void GerarNfe(sql::Connection& connection, std::vector<Variant>& args) {
  if (!Arg(args, 1).IsNullOrEmpty() && Arg(args, 1).AsString() == "DE" && Number(Arg(args, 2)) != 1) {
    NotaEletronicaDevolucao(connection, Arg(args, 0));
    return;
  }
  if (Origem(Arg(args, 1)) == "ES") return GerarNfeEntrada(connection, Arg(args, 0), Arg(args, 2));
  const Variant notaSaida = Arg(args, 0);
  const std::vector<LinhaNota> notas =
      LinhasNota(connection,
                 "SELECT ns.id_nota_fiscal, ns.codigo_empresa, ns.codigo_cliente FROM korva_mat.nota_saida ns "
                 "WHERE ns.sequencial_nota_saida = :nota",
                 {{"NOTA", notaSaida}});
  if (notas.empty() || notas.front().at("ID_NOTA_FISCAL").IsNullOrEmpty()) return;
  const LinhaNota& nota = notas.front();
  const Variant idNota = nota.at("ID_NOTA_FISCAL");
  connection.Execute("DELETE FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id", {{"ID", idNota}});
  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET "
      "  valor_produtos = (SELECT NVL(SUM(i.total_item), 0) FROM korva_ven.item_saida_produto i "
      "                     WHERE i.sequencial_nota_saida = :nota), "
      "  valor_total = (SELECT NVL(SUM(i.total_item), 0) FROM korva_ven.item_saida_produto i "
      "                  WHERE i.sequencial_nota_saida = :nota), "
      "  valor_base_icms = (SELECT NVL(SUM(i.base_calculo_icms), 0) FROM korva_ven.item_saida_produto i "
      "                      WHERE i.sequencial_nota_saida = :nota), "
      "  valor_icms = (SELECT NVL(SUM(i.valor_icms_nfe), 0) FROM korva_ven.item_saida_produto i "
      "                 WHERE i.sequencial_nota_saida = :nota) "
      "WHERE id_nota_fiscal = :id",
      {{"NOTA", notaSaida}, {"ID", idNota}});
  PreencheParticipantes(connection, idNota, nota.at("CODIGO_EMPRESA"), nota.at("CODIGO_CLIENTE"), Variant::Null());
}

void GerarItemNfe(sql::Connection& connection, std::vector<Variant>& args) {
  if (Origem(Arg(args, 1)) == "ES") {
    const Variant idNota = FirstValue(connection,
                                      "SELECT ne.id_nota_fiscal FROM korva_mat.item_entrada ie, korva_mat.nota_entrada ne "
                                      " WHERE ie.sequencial_item_entrada = :item "
                                      "   AND ne.sequencial_nota_entrada = ie.sequencial_nota_entrada",
                                      {{"ITEM", Arg(args, 0)}});
    if (!idNota.IsNullOrEmpty()) EscreveItemNotaEntrada(connection, Arg(args, 0), idNota);
    return;
  }
  const std::vector<LinhaNota> itens = LinhasNota(
      connection,
      "SELECT ns.id_nota_fiscal, pr.codigo_produto, NVL(pr.descricao_faturamento, pr.descricao) descricao, i.ncm, "
      "       i.codigo_natureza_operacao cfop, NVL(i.codigo_unidade_medida, NVL(pr.codigo_unidade_medida, 'UN')) unidade, "
      "       NVL(cf.unidade_tributavel, NVL(i.codigo_unidade_medida, NVL(pr.codigo_unidade_medida, 'UN'))) "
      "       unidade_tributavel, i.quantidade, i.valor_unitario, i.total_item, i.codigo_situacao_tributaria cst, "
      "       i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe "
      "  FROM korva_ven.item_saida_produto i, korva_mat.nota_saida ns, korva_ven.produto pr, "
      "       korva_fis.classificacao_fiscal cf "
      " WHERE i.id_item_saida_produto = :item "
      "   AND ns.sequencial_nota_saida = i.sequencial_nota_saida "
      "   AND pr.sequencial_produto(+) = i.sequencial_produto "
      "   AND cf.id_classificacao_fiscal(+) = pr.id_classificacao_fiscal",
      {{"ITEM", Arg(args, 0)}});
  if (itens.empty()) return;
  const LinhaNota& item = itens.front();
  const std::string cst = item.at("CST").IsNullOrEmpty() ? std::string("041") : item.at("CST").AsString();
  connection.Execute(
      "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, "
      "cfop, unidade_medida, quantidade, valor_unitario, valor_total, unidade_tributavel, quantidade_tributavel, "
      "valor_unitario_tributavel, compoe_total, origem_mercadoria, cst_icms, modalidade_icms, base_icms, "
      "aliquota_icms, valor_icms, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, "
      "aliquota_cofins, valor_cofins) "
      "SELECT NVL((SELECT MAX(id_item_nota) FROM korva_nfe.item_nota), 0) + 1, :nota, "
      "       NVL((SELECT MAX(numero_item) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :nota), 0) + 1, "
      "       :codigo, :descricao, :ncm, :cfop, :unidade, :quantidade, :unitario, :total, :unidade_trib, :quantidade, "
      "       :unitario, 1, :origem, :cst, 3, :base, :aliquota, :icms, '06', 0, 0, 0, '06', 0, 0, 0 FROM dual",
      {{"NOTA", item.at("ID_NOTA_FISCAL")},
       {"CODIGO", item.at("CODIGO_PRODUTO")},
       {"DESCRICAO", item.at("DESCRICAO")},
       {"NCM", item.at("NCM")},
       {"CFOP", item.at("CFOP")},
       {"UNIDADE", item.at("UNIDADE")},
       {"QUANTIDADE", item.at("QUANTIDADE")},
       {"UNITARIO", item.at("VALOR_UNITARIO")},
       {"TOTAL", item.at("TOTAL_ITEM")},
       {"UNIDADE_TRIB", item.at("UNIDADE_TRIBUTAVEL")},
       {"ORIGEM", Variant(cst.substr(0, 1))},
       {"CST", Variant(cst)},
       {"BASE", Variant(Number(item.at("BASE_CALCULO_ICMS")))},
       {"ALIQUOTA", Variant(Number(item.at("ALIQUOTA_ICMS_NFE")))},
       {"ICMS", Variant(Number(item.at("VALOR_ICMS_NFE")))}});
}

}  // namespace

void RegisterPkgNotaFiscalGeracao() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.GERAR_NFE",
                              {In("P_SEQUENCIAL_NOTA"), In("P_ORIGEM"), In("P_ATUALIZA")},
                              GerarNfe});
  registry.RegisterProcedure({"KORVA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE",
                              {In("P_ID_ITEM"), In("P_ORIGEM"), In("P_ATUALIZA")},
                              GerarItemNfe});
  registry.RegisterFunction({"KORVA_NFE.REFERENCIA_DEVOLUCAO", sql::ColumnKind::Integer,
                             [](sql::Connection& connection, const std::vector<Variant>& args) {
                               return Variant(ReferenciasNotaDevolucao(connection, Arg(args, 0)));
                             },
                             /*sameWithinStatement=*/false, /*writes=*/true});
  // The triggers of InstallNotaEntradaEmitida in Oracle SQL, for an engine that runs the layer's own.
  registry.RegisterTrigger(
      {"KORVA_NFE.TG_NOTA_FISCAL_ENTRADA_EMITIDA", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE", {"SITUACAO"},
       ":NEW_SITUACAO = 'A' AND NVL(:OLD_SITUACAO, ' ') <> 'A' AND :NEW_ORIGEM = 'ES'",
       {"UPDATE korva_mat.nota_entrada SET chave_acesso_nfe = :NEW_CHAVE_ACESSO "
        "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL AND :NEW_CHAVE_ACESSO IS NOT NULL"}});
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_REFERENCIA_DEVOLUCAO", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE",
                            {"SITUACAO"},
                            ":NEW_SITUACAO = 'P' AND NVL(:OLD_SITUACAO, ' ') <> 'P' AND :NEW_ORIGEM = 'DE'",
                            {"SELECT korva_nfe.referencia_devolucao(:NEW_ID_NOTA_FISCAL) FROM dual"}});
}

void InstallNotaEntradaEmitida(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_entrada_emitida\" "
      "AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.situacao = 'A' AND OLD.situacao IS NOT 'A' AND NEW.origem = 'ES' "
      "BEGIN "
      "  UPDATE \"korva_mat.nota_entrada\" SET chave_acesso_nfe = NEW.chave_acesso "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND NEW.chave_acesso IS NOT NULL; "
      "END;";
  InstallNative(connection, ddl, "the key of issued inbound notes");
  const char* referencias =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_referencia_devolucao\" "
      "AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.situacao = 'P' AND OLD.situacao IS NOT 'P' AND NEW.origem = 'DE' "
      "BEGIN "
      "  SELECT ORA_CALL('KORVA_NFE.REFERENCIA_DEVOLUCAO', NEW.id_nota_fiscal); "
      "END;";
  InstallNative(connection, referencias, "the references of return notes");
}

}  // namespace korva::server

// Stand-ins of the database's writing of an electronic note from its source document: the
// company's own notes as they are issued, and the rebuild the EPEC contingency list runs before it
// resolves a note again.
//
// korva_nfe.pkg_nota_fiscal.gerar_nfe(p_sequencial_nota, p_origem, p_atualiza): with p_atualiza 1
//   (the rebuild) the note's header again from its source (for an invoiced outbound note, while
//   the note is typed, also its payment, invoice and duplicatas: nota_eletronica_pagamentos.h),
//   its electronic items removed, to be written again one by one; with 0 an own note created
//   whole from its sources, or written again whole while in typing.
// korva_nfe.pkg_item_nota.gerar_item_nfe(p_id_item, p_origem, p_atualiza): one electronic item
//   (korva_nfe.item_nota) from its source item, numbered after the note's last one.
//
// By origin, the source document and its items (the items the rebuild walks):
// - 'F', an invoiced outbound note: its issuer, recipient and totals from the outbound note; an
//   item from an outbound item (korva_ven.item_saida_produto) with its product, NCM, CFOP, units
//   and the NF-e ICMS it carries;
// - 'ES' and 'DS', an inbound note the company issues itself (nota_eletronica_entrada.h): the
//   header, parties and references from the inbound note; an item from an inbound item
//   (korva_mat.item_entrada) for 'ES', from a returned item of its client return
//   (korva_ven.devolucao_cliente_item, nota_eletronica_devolucao_cliente.h) for 'DS'. Created by
//   the inbound-invoice screen's print (p_atualiza 0, either origin), the note takes the origin its
//   sources give;
// - 'DE', a return note the company issues to whom it had the goods from
//   (nota_eletronica_devolucao.h): the header, parties, material items and references from the
//   return note; an item from a cattle item of the return (korva_pec.item_nota_devolucao). As such
//   a note enters processing (situacao set to 'P'), its references are written again from the
//   inbound notes it gives back (korva_nfe.referencia_devolucao(p_id_nota), a trigger on
//   korva_nfe.nota_fiscal), so that it names the key an inbound note of the company's own took
//   when it was authorised.
// The rebuild writes a note only while the authority has not answered it for good (in typing, in
// processing, rejected): an authorised, denied, cancelled or closed note keeps what it was sent
// with, header and items.
//
// Issue of inbound notes: when the electronic note of an inbound note the company issues becomes
// authorised ('A'), the inbound note (korva_mat.nota_entrada) takes its access key, which the
// inbound-invoice list shows and its header keeps. A trigger on korva_nfe.nota_fiscal.
//
// Notes of other origins (manual invoices, cattle purchases) are not rebuilt here: they raise
// "ORA-20001: A regeração da NF-e de origem … não está disponível.", and nothing of them changes.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/nota_eletronica_devolucao.h"
#include "server/packages/nota_eletronica_devolucao_cliente.h"
#include "server/packages/nota_eletronica_entrada.h"
#include "server/packages/nota_eletronica_pagamentos.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

sql::ProcedureParam In(const char* name) { return {name, sql::ParamDirection::In}; }

std::string Origem(const Variant& origem) { return origem.IsNullOrEmpty() ? std::string() : origem.AsString(); }

[[noreturn]] void Indisponivel(const std::string& origem) {
  throw EDatabaseError("ORA-20001: A regeração da NF-e de origem " + origem + " não está disponível.", 20001);
}

// The rebuild writes a note again while the authority has not answered it for good: in typing, in
// processing or rejected. An authorised, denied, cancelled or closed note keeps what it was sent
// with (and no note at all is nothing to write).
bool Regeravel(sql::Connection& connection, const Variant& idNota) {
  if (idNota.IsNullOrEmpty()) return false;
  const Variant situacao = FirstValue(
      connection, "SELECT NVL(situacao, 'D') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id", {{"ID", idNota}});
  const std::string letra = Origem(situacao);
  return letra == "D" || letra == "P" || letra == "R";
}

Variant NotaDaEntrada(sql::Connection& connection, const Variant& notaEntrada) {
  return FirstValue(connection, "SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota",
                    {{"NOTA", notaEntrada}});
}

Variant NotaDaSaida(sql::Connection& connection, const Variant& notaSaida) {
  return FirstValue(connection, "SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota",
                    {{"NOTA", notaSaida}});
}

// An invoiced outbound note: its totals summed again from its outbound items, its parties written
// again, its electronic items removed.
void RegeraNotaFaturada(sql::Connection& connection, const Variant& notaSaida) {
  const std::vector<LinhaNota> notas =
      LinhasNota(connection,
                 "SELECT ns.id_nota_fiscal, ns.codigo_empresa, ns.codigo_cliente FROM korva_mat.nota_saida ns "
                 "WHERE ns.sequencial_nota_saida = :nota",
                 {{"NOTA", notaSaida}});
  if (notas.empty() || !Regeravel(connection, notas.front().at("ID_NOTA_FISCAL"))) return;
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
  PreenchePagamentosNota(connection, notaSaida, idNota);
}

// With p_atualiza 1 (the rebuild) the note's header is written again from its source and its items
// removed, to be written again one by one by gerar_item_nfe; with 0 an own note is created from its
// sources, or written again whole while in typing.
void GerarNfe(sql::Connection& connection, std::vector<Variant>& args) {
  const std::string origem = Origem(Arg(args, 1));
  const Variant& nota = Arg(args, 0);
  const bool regera = Number(Arg(args, 2)) == 1;
  if (origem == "F") return RegeraNotaFaturada(connection, nota);
  if (origem == "ES" || origem == "DS") {
    if (!regera) {
      NotaEletronicaEntrada(connection, nota);
      return;
    }
    const Variant idNota = NotaDaEntrada(connection, nota);
    if (Regeravel(connection, idNota)) ReescreveCabecalhoNotaEntrada(connection, nota, idNota, origem);
    return;
  }
  if (origem == "DE") {
    if (!regera) {
      NotaEletronicaDevolucao(connection, nota);
      return;
    }
    const Variant idNota = NotaDaSaida(connection, nota);
    if (Regeravel(connection, idNota)) ReescreveNotaDevolucao(connection, nota, idNota);
    return;
  }
  Indisponivel(origem);
}

// One electronic item of an invoiced note from its outbound item (korva_ven.item_saida_produto).
void ItemNotaFaturada(sql::Connection& connection, const Variant& itemSaida) {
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
      {{"ITEM", itemSaida}});
  if (itens.empty() || !Regeravel(connection, itens.front().at("ID_NOTA_FISCAL"))) return;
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

void GerarItemNfe(sql::Connection& connection, std::vector<Variant>& args) {
  const std::string origem = Origem(Arg(args, 1));
  const Variant& item = Arg(args, 0);
  if (origem == "F") return ItemNotaFaturada(connection, item);
  if (origem == "ES") {
    const Variant idNota = FirstValue(connection,
                                      "SELECT ne.id_nota_fiscal FROM korva_mat.item_entrada ie, korva_mat.nota_entrada ne "
                                      " WHERE ie.sequencial_item_entrada = :item "
                                      "   AND ne.sequencial_nota_entrada = ie.sequencial_nota_entrada",
                                      {{"ITEM", item}});
    if (Regeravel(connection, idNota)) EscreveItemNotaEntrada(connection, item, idNota);
    return;
  }
  if (origem == "DS") {
    const Variant notaEntrada = NotaEntradaDoItemDevolvido(connection, item);
    const Variant idNota = NotaDaEntrada(connection, notaEntrada);
    if (Regeravel(connection, idNota)) EscreveItemDevolvido(connection, item, notaEntrada, idNota);
    return;
  }
  if (origem == "DE") {
    const Variant idNota = NotaDaSaida(connection, NotaSaidaDoItemGado(connection, item));
    if (Regeravel(connection, idNota)) EscreveItemGado(connection, item, idNota);
    return;
  }
  Indisponivel(origem);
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
       ":NEW_SITUACAO = 'A' AND NVL(:OLD_SITUACAO, ' ') <> 'A' AND :NEW_ORIGEM IN ('ES', 'DS')",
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
      "WHEN NEW.situacao = 'A' AND OLD.situacao IS NOT 'A' AND NEW.origem IN ('ES', 'DS') "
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

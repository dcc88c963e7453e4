#include "sales/returns/devolucao_pecas.h"

#include <algorithm>
#include <map>

#include "finance/receipts/cancela_baixa.h"
#include "finance/returns/devolucao_aberta.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::sales {
namespace {

using finance::PecaDevolucao;
using finance::TipoPeca;

double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

[[noreturn]] void Recusa(const PecaDevolucao& peca, const std::string& motivo) {
  throw Exception("Não foi possível desfazer " + finance::DescricaoPeca(peca.tipo, peca.chave) + ": " + motivo +
                  "\rNada da devolução foi desfeito; o que ela gravou continua registrado e será desfeito quando a "
                  "devolução for aberta de novo, depois de acertado.");
}

// The return record: its products taken off the returned order's items, then the record with its ties.
void DesfazDevolucao(const PecaDevolucao& peca) {
  const Variant id(peca.chave);
  auto produtos = ConsultaSQL(
      "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, SUM(NVL(QUANTIDADE_DEVOLVIDA, 0)) QUANTIDADE,\n"
      "       SUM(NVL(DESCONTO, 0)) DESCONTO\n"
      "  FROM korva_ven.devolucao_pedido_item WHERE ID_DEVOLUCAO_PEDIDO = :id\n"
      " GROUP BY SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO",
      {{"id", id}});
  for (produtos->First(); !produtos->Eof(); produtos->Next()) {
    const ParametrosSQL chaves{{"pedido", produtos->FieldByName("SEQUENCIAL_PEDIDO").Value()},
                               {"produto", produtos->FieldByName("SEQUENCIAL_PRODUTO").Value()}};
    const int itens = static_cast<int>(
        Numero(ValorSQL("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido AND "
                        "sequencial_produto = :produto",
                        chaves)));
    ParametrosSQL parametros = chaves;
    parametros.emplace_back("quantidade", produtos->FieldByName("QUANTIDADE").Value());
    parametros.emplace_back("desconto", produtos->FieldByName("DESCONTO").Value());
    // Each item of the product took the whole quantity (as the booking does); each gives it back
    // only while it still holds it.
    const int devolvidos = ExecutaSQL(
        "UPDATE korva_ven.item_pedido\n"
        "   SET quantidade_devolvida = NVL(quantidade_devolvida, 0) - :quantidade,\n"
        "       desconto_devolucao = NVL(desconto_devolucao, 0) - :desconto\n"
        " WHERE sequencial_pedido = :pedido AND sequencial_produto = :produto\n"
        "   AND NVL(quantidade_devolvida, 0) >= :quantidade - 0.0005",
        parametros);
    if (devolvidos != itens)
      Recusa(peca, "a quantidade devolvida do pedido " + produtos->FieldByName("SEQUENCIAL_PEDIDO").AsString() +
                       " foi alterada por outro usuário.");
  }
  ExecutaSQL("BEGIN\n"
             "  DELETE FROM korva_ven.devolucao_pedido_item WHERE ID_DEVOLUCAO_PEDIDO = :id;\n"
             "  DELETE FROM korva_ven.devolucao_pedido_instrucao WHERE ID_DEVOLUCAO_PEDIDO = :id;\n"
             "  DELETE FROM korva_ven.devolucao_pedido_pagar WHERE ID_DEVOLUCAO_PEDIDO = :id;\n"
             "  DELETE FROM korva_ven.devolucao_pedido_refaturado WHERE ID_DEVOLUCAO_PEDIDO = :id;\n"
             "  DELETE FROM korva_ven.devolucao_pedido WHERE ID_DEVOLUCAO_PEDIDO = :id;\n"
             "END;",
             {{"id", id}});
}

// A box back on the item it came from; the re-invoicing order's item is carried again from its
// boxes, and the box's transfer record goes.
void DesfazCaixa(const PecaDevolucao& peca) {
  const Variant caixa(peca.chave);
  auto atual = ConsultaSQL(
      "SELECT L.NUMERO_CAIXA, L.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO,\n"
      "       (SELECT O.SEQUENCIAL_PEDIDO FROM korva_ven.item_pedido O WHERE O.SEQUENCIAL_ITEM_PEDIDO = :origem) ORIGEM\n"
      "  FROM korva_ven.item_pedido_lote L, korva_ven.item_pedido I\n"
      " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND L.ID_ITEM_PEDIDO_LOTE = :caixa",
      {{"caixa", caixa}, {"origem", Variant(StrToFloat(peca.dados))}});
  if (atual->FieldByName("ORIGEM").IsNull()) Recusa(peca, "o item de onde ela veio não existe mais.");
  ExecutaSQL("BEGIN\n"
             "  UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = :origem WHERE id_item_pedido_lote = :caixa;\n"
             "  korva_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(:caixa);\n"
             "  korva_ven.pkg_item_pedido_lote.atualiza_item_pedido(:destino);\n"
             "  DELETE FROM korva_ven.controle_etiqueta WHERE numero_caixa = :numero\n"
             "     AND sequencial_pedido_origem = :pedido_origem AND sequencial_pedido_destino = :pedido_destino;\n"
             "END;",
             {{"origem", Variant(StrToFloat(peca.dados))},
              {"caixa", caixa},
              {"destino", atual->FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value()},
              {"numero", atual->FieldByName("NUMERO_CAIXA").Value()},
              {"pedido_origem", atual->FieldByName("ORIGEM").Value()},
              {"pedido_destino", atual->FieldByName("SEQUENCIAL_PEDIDO").Value()}});
}

void Desfaz(const PecaDevolucao& peca) {
  const Variant chave(peca.chave);
  switch (peca.tipo) {
    case TipoPeca::Devolucao:
      DesfazDevolucao(peca);
      break;
    case TipoPeca::Instrucao:
      // The instruction's effect on its receivable is put back as it goes (database side).
      ExecutaSQL("BEGIN\n"
                 "  DELETE FROM korva_ven.devolucao_pedido_instrucao WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :chave;\n"
                 "  DELETE FROM korva_fin.instrucao_titulo WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :chave;\n"
                 "END;",
                 {{"chave", chave}});
      break;
    case TipoPeca::BaixaFatura:
      finance::CancelaBaixaFatura(chave);
      break;
    case TipoPeca::BaixaMovimento:
      finance::CancelaBaixaMovimento(chave);
      break;
    case TipoPeca::BaixaCheque:
      finance::CancelaBaixaCheque(chave);
      break;
    case TipoPeca::BaixaConversao:
      finance::CancelaBaixaConversao(chave);
      break;
    case TipoPeca::TituloPagar:
      ExecutaSQL("BEGIN\n"
                 "  DELETE FROM korva_ven.devolucao_pedido_pagar WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "  DELETE FROM korva_fin.custo_titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "  DELETE FROM korva_fin.titulo_pagar_modalidade WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "  DELETE FROM korva_fin.historico_ocorrencia WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "  DELETE FROM korva_fin.titulo_pagar_anexos WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "  DELETE FROM korva_mat.vencimentos_nota WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "  DELETE FROM korva_fin.titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = :chave;\n"
                 "END;",
                 {{"chave", chave}});
      break;
    case TipoPeca::TituloReceber:
      ExecutaSQL("BEGIN\n"
                 "  DELETE FROM korva_fin.titulo_receber_observacao WHERE SEQUENCIAL_TITULO_RECEBER = :chave;\n"
                 "  DELETE FROM korva_fin.comentario_titulo_receber WHERE SEQUENCIAL_TITULO_RECEBER = :chave;\n"
                 "  DELETE FROM korva_fin.titulo_receber WHERE SEQUENCIAL_TITULO_RECEBER = :chave;\n"
                 "END;",
                 {{"chave", chave}});
      break;
    case TipoPeca::Ocorrencia:
      ExecutaSQL("DELETE FROM korva_ven.ocorrencia_pedido WHERE ID_OCORRENCIA_PEDIDO = :chave", {{"chave", chave}});
      break;
    case TipoPeca::Pedido:
      ExecutaSQL("BEGIN\n"
                 "  DELETE FROM korva_ven.item_pedido WHERE SEQUENCIAL_PEDIDO = :chave;\n"
                 "  DELETE FROM korva_ven.devolucao_pedido_refaturado WHERE SEQUENCIAL_PEDIDO = :chave;\n"
                 "  DELETE FROM korva_ven.ocorrencia_pedido WHERE SEQUENCIAL_PEDIDO = :chave;\n"
                 "  DELETE FROM korva_ven.pedido WHERE SEQUENCIAL_PEDIDO = :chave;\n"
                 "END;",
                 {{"chave", chave}});
      break;
    case TipoPeca::Romaneio:
      ExecutaSQL("BEGIN\n"
                 "  UPDATE korva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_romaneio = :chave;\n"
                 "  DELETE FROM korva_ven.romaneio WHERE SEQUENCIAL_ROMANEIO = :chave;\n"
                 "END;",
                 {{"chave", chave}});
      break;
    case TipoPeca::Caixa:
      DesfazCaixa(peca);
      break;
  }
}

}  // namespace

void DesfazPecasDevolucao(const std::vector<PecaDevolucao>& pecas) {
  for (auto peca = pecas.rbegin(); peca != pecas.rend(); ++peca) {
    const std::string agora = finance::EstadoPeca(peca->tipo, peca->chave);
    if (agora.empty()) continue;
    if (agora != peca->estado) Recusa(*peca, "foi alterado por outro usuário depois de gravado na devolução.");
    Desfaz(*peca);
  }
}

void VerificaPecasDevolucao(const finance::DevolucaoAberta& devolucao, const std::vector<PecaDevolucao>& pecas) {
  bool lancada = false;
  for (const PecaDevolucao& peca : pecas) {
    if (finance::EstadoPeca(peca.tipo, peca.chave).empty())
      throw Exception("A devolução não pode ser concluída: " + finance::DescricaoPeca(peca.tipo, peca.chave) +
                      " foi excluído por outro usuário. Cancele a devolução e faça-a de novo.");
    lancada = lancada || peca.tipo == TipoPeca::Devolucao;
  }
  // A return that booked its products on the returned order (not every kind does).
  if (!lancada) return;
  const std::string alem = DevolucaoAlemDoFaturado(devolucao, false);
  if (!alem.empty()) throw Exception(alem);
}

std::string DevolucaoAlemDoFaturado(const finance::DevolucaoAberta& devolucao, bool aindaNaoLancada) {
  std::map<double, double> devolvido;
  std::vector<double> ordem;
  const data::Query& itens = devolucao.itens;
  if (!itens.Active()) return {};
  // The returned products, read from the return's own rows (the screen's list keeps its place).
  auto linhas = ConsultaSQL("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE FROM korva_ven.temp_item_pedido "
                            "WHERE ID_DEVOLUCAO_ABERTA = :id ORDER BY ID_TEMP_ITEM_PEDIDO",
                            {{"id", Variant(devolucao.id_devolucao_aberta)}});
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const double produto = Numero(linhas->FieldByName("SEQUENCIAL_PRODUTO").Value());
    if (!devolvido.count(produto)) ordem.push_back(produto);
    devolvido[produto] += Numero(linhas->FieldByName("QUANTIDADE").Value());
  }
  for (const double produto : ordem) {
    // What the returned order may still take back: what was invoiced less what returns booked
    // (this one's own booking left out once it is booked).
    double saldo = Numero(ValorSQL("SELECT /* PRG #5123 */ NVL(SUM(NVL(i.quantidade_faturar, i.quantidade)), 0) - "
                                   "NVL(SUM(NVL(i.quantidade_devolvida, 0)), 0) saldo\n"
                                   "  FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = :pedido AND "
                                   "i.sequencial_produto = :produto",
                                   {{"pedido", Variant(devolucao.sequencial_pedido)}, {"produto", Variant(produto)}}));
    if (!aindaNaoLancada) saldo += devolvido[produto];
    // Quantities carry three decimals: a thousandth over is over.
    if (devolvido[produto] - saldo < 0.0005) continue;
    const Variant nome = ValorSQL("SELECT /* PRG #5123 */ codigo_produto || ' - ' || descricao FROM korva_ven.produto "
                                  "WHERE sequencial_produto = :produto",
                                  {{"produto", Variant(produto)}});
    return "A quantidade devolvida do produto " + (nome.IsNullOrEmpty() ? FormatFloat("0", produto) : nome.AsString()) +
           " (" + FormatFloat(",0.###", devolvido[produto]) + ") é maior que a quantidade faturada no pedido " +
           FormatFloat("0", devolucao.sequencial_pedido) + " menos a já devolvida (" +
           FormatFloat(",0.###", std::max(saldo, 0.0)) + ")! Corrija a devolução.";
  }
  return {};
}

std::string ListaPecasDevolucao(const std::vector<PecaDevolucao>& pecas) {
  std::string lista;
  for (const PecaDevolucao& peca : pecas) lista += "\r- " + finance::DescricaoPeca(peca.tipo, peca.chave);
  return lista;
}

}  // namespace korva::sales

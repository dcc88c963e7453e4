#include "server/packages/nota_eletronica_devolucao_cliente.h"

#include <string>

#include "platform/base/exceptions.h"
#include "server/packages/nota_eletronica_entrada.h"
#include "server/packages/nota_eletronica_itens.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

// The client returns of an inbound note are those with a referenced note recorded for it; each
// returned item once, whatever the number of notes its return refers to.
constexpr const char* kItens =
    "SELECT di.id_devolucao_cliente_item FROM korva_ven.devolucao_cliente_item di, korva_ven.devolucao_cliente d "
    " WHERE d.id_devolucao_cliente = di.id_devolucao_cliente "
    "   AND EXISTS (SELECT 1 FROM korva_ven.devolucao_cliente_nota dn "
    "                WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente AND dn.sequencial_nota_entrada = :nota) "
    " ORDER BY di.id_devolucao_cliente_item";

constexpr const char* kNotaEntrada =
    "SELECT MIN(dn.sequencial_nota_entrada) FROM korva_ven.devolucao_cliente_item di, "
    "       korva_ven.devolucao_cliente_nota dn "
    " WHERE di.id_devolucao_cliente_item = :item AND dn.id_devolucao_cliente = di.id_devolucao_cliente";

constexpr const char* kItem =
    "SELECT p.codigo_produto, SUBSTR(NVL(p.descricao_faturamento, p.descricao), 1, 120) descricao, "
    "       cf.codigo_ncm ncm, p.codigo_material, NVL(p.codigo_unidade_medida, 'UN') unidade_produto, "
    "       NVL(di.codigo_unidade_medida, NVL(p.codigo_unidade_medida, 'UN')) unidade_devolvida, "
    "       NVL(di.quantidade, 0) quantidade, NVL(di.peso, 0) peso, NVL(di.valor_unitario, 0) valor_unitario "
    "  FROM korva_ven.devolucao_cliente_item di, korva_ven.produto p, korva_fis.classificacao_fiscal cf "
    " WHERE di.id_devolucao_cliente_item = :item "
    "   AND p.sequencial_produto(+) = di.sequencial_produto "
    "   AND cf.id_classificacao_fiscal(+) = p.id_classificacao_fiscal";

// The inbound item of a material on the note: the first one typed.
constexpr const char* kItemEntrada =
    "SELECT MIN(sequencial_item_entrada) FROM korva_mat.item_entrada "
    " WHERE sequencial_nota_entrada = :nota AND codigo_material = :material";

// A share of an inbound item's amount, to the cent.
Variant Parte(const LinhaNota& entrada, const char* nome, double parte) {
  return Variant(Round2(Number(CampoNota(entrada, nome)) * parte));
}

// A tax of the returned value: its base times its rate, or the inbound item's tax in the share
// where it has no rate.
void Imposto(LinhaNota& item, const LinhaNota& entrada, const char* base, const char* aliquota, const char* valor,
             double parte) {
  item[base] = Parte(entrada, base, parte);
  const double taxa = Number(CampoNota(entrada, aliquota));
  item[valor] = taxa > 0 ? Variant(Round2(Number(item[base]) * taxa / 100)) : Parte(entrada, valor, parte);
}

}  // namespace

std::vector<Variant> ItensDevolucaoCliente(sql::Connection& connection, const Variant& notaEntrada) {
  std::vector<Variant> itens;
  for (const LinhaNota& linha : LinhasNota(connection, kItens, {{"NOTA", notaEntrada}}))
    itens.push_back(CampoNota(linha, "ID_DEVOLUCAO_CLIENTE_ITEM"));
  return itens;
}

Variant NotaEntradaDoItemDevolvido(sql::Connection& connection, const Variant& itemDevolvido) {
  return FirstValue(connection, kNotaEntrada, {{"ITEM", itemDevolvido}});
}

void EscreveItemDevolvido(sql::Connection& connection, const Variant& itemDevolvido, const Variant& notaEntrada,
                          const Variant& idNota) {
  const std::vector<LinhaNota> devolvidos = LinhasNota(connection, kItem, {{"ITEM", itemDevolvido}});
  if (devolvidos.empty()) return;
  const LinhaNota& devolvido = devolvidos.front();
  const Variant itemEntrada =
      FirstValue(connection, kItemEntrada, {{"NOTA", notaEntrada}, {"MATERIAL", CampoNota(devolvido, "CODIGO_MATERIAL")}});
  const LinhaNota entrada = itemEntrada.IsNullOrEmpty() ? LinhaNota{} : ItemEntradaNFe(connection, itemEntrada);
  if (entrada.empty())
    throw EDatabaseError("ORA-20001: O produto " + TextoNota(CampoNota(devolvido, "CODIGO_PRODUTO")) + " " +
                             TextoNota(CampoNota(devolvido, "DESCRICAO")) + " da devolução do cliente não está entre os "
                             "itens da nota de entrada " + IdentificacaoNotaEntrada(connection, notaEntrada) +
                             ": lance o seu material na nota de entrada.",
                         20001);
  // A product sold by the kilogram goes back by its weight.
  const bool porPeso = TextoNota(CampoNota(devolvido, "UNIDADE_PRODUTO")) == "KG";
  const double quantidade = Number(CampoNota(devolvido, porPeso ? "PESO" : "QUANTIDADE"));
  const double valorTotal = Round2(quantidade * Number(CampoNota(devolvido, "VALOR_UNITARIO")));
  const double valorEntrada = Number(CampoNota(entrada, "VALOR_TOTAL"));
  const double parte = valorEntrada > 0 ? valorTotal / valorEntrada : 0;

  LinhaNota item = entrada;
  item["CODIGO_MATERIAL"] = CampoNota(devolvido, "CODIGO_PRODUTO");
  item["DESCRICAO"] = CampoNota(devolvido, "DESCRICAO");
  if (!CampoNota(devolvido, "NCM").IsNullOrEmpty()) item["NCM"] = CampoNota(devolvido, "NCM");
  item["UNIDADE"] = porPeso ? Variant("KG") : CampoNota(devolvido, "UNIDADE_DEVOLVIDA");
  item["QUANTIDADE"] = Variant(quantidade);
  item["VALOR_UNITARIO"] = CampoNota(devolvido, "VALOR_UNITARIO");
  item["VALOR_TOTAL"] = Variant(valorTotal);
  // The substitution's tax is what it adds to the own ICMS: its share.
  for (const char* valor : {"VALOR_FRETE", "VALOR_DESCONTO", "VALOR_OUTRAS_DESPESAS", "BASE_ICMS_ST", "VALOR_ICMS_ST"})
    item[valor] = Parte(entrada, valor, parte);
  Imposto(item, entrada, "BASE_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS", parte);
  Imposto(item, entrada, "BASE_IPI", "ALIQUOTA_IPI", "VALOR_IPI", parte);
  Imposto(item, entrada, "BASE_PIS", "ALIQUOTA_PIS", "VALOR_PIS", parte);
  Imposto(item, entrada, "BASE_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS", parte);
  EscreveItemNotaFiscal(connection, item, idNota);
}

}  // namespace korva::server

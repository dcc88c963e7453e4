#include "integrations/card_payment/cielo_link.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::integrations {

namespace {

// Each item's weight in kilograms and value in money. The weight: a shipped item packed as 'L'
// weighs what was shipped (its quantity when nothing was weighed); another unit item its units
// times the average stock weight (else the product's net weight); any other item its quantity.
// The value follows the order's item valuation: shipped kilo-priced unit items at their weight,
// other shipped unit items at their shipped units, other shipped items at their weight, unshipped
// kilo-priced unit items at their units times the average weight, the rest at their quantity.
constexpr const char* kSqlItensLink =
    "SELECT SUBSTR(NVL(PR.DESCRICAO, ' '), 1, 20) DESCRICAO,\n"
    "       CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 AND IT.MODO_EMBARQUE = 'L' THEN\n"
    "              CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE NVL(IT.QUANTIDADE, 0) END\n"
    "            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "              THEN NVL(IT.QUANTIDADE, 0) * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)\n"
    "            ELSE NVL(IT.QUANTIDADE, 0) END PESO_ITEM,\n"
    "       ROUND(NVL(IT.VALOR_UNITARIO, 0) * CASE\n"
    "         WHEN NVL(IT.EXPEDIDO, 0) = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "              AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN\n"
    "           CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO\n"
    "                ELSE NVL(IT.QUANTIDADE, 0) * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) END\n"
    "         WHEN NVL(IT.EXPEDIDO, 0) = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
    "           CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO ELSE NVL(IT.QUANTIDADE, 0) END\n"
    "         WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN\n"
    "           CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE NVL(IT.QUANTIDADE, 0) END\n"
    "         WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN\n"
    "           NVL(IT.QUANTIDADE, 0) * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)\n"
    "         ELSE NVL(IT.QUANTIDADE, 0) END, 2) VALOR_ITEM\n"
    "  FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    " WHERE PR.SEQUENCIAL_PRODUTO(+) = IT.SEQUENCIAL_PRODUTO AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO";

// The order's weight: shipped items at what was weighed (their quantity when nothing was), unit
// items at their units times the average stock weight, the rest at their quantity.
constexpr const char* kSqlPesoLink =
    "SELECT NVL(SUM(CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN\n"
    "                      CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE NVL(IT.QUANTIDADE, 0) END\n"
    "                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                      THEN NVL(IT.QUANTIDADE, 0) * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)\n"
    "                    ELSE NVL(IT.QUANTIDADE, 0) END), 0) PESO\n"
    "  FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    " WHERE PR.SEQUENCIAL_PRODUTO(+) = IT.SEQUENCIAL_PRODUTO AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

constexpr const char* kSqlValorPreAutorizacao =
    "SELECT NVL(korva_ven.pkg_pedido.busca_valor_pre_autorizacao(:SEQUENCIAL_PEDIDO), 0) VALOR FROM dual";

// A value as whole hundredths (or thousandths) written without separators.
std::string SemSeparadores(double valor, int casas) {
  return std::to_string(std::llround(valor * std::pow(10.0, casas)));
}

std::string Substitui(std::string texto, const std::string& de, const std::string& para) {
  for (size_t pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos + para.size()))
    texto.replace(pos, de.size(), para);
  return texto;
}

double Valor(data::Database& conexao, const char* sql, double sequencial) {
  data::Query consulta;
  consulta.SetDatabase(&conexao);
  consulta.SQL.SetText(sql);
  consulta.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencial);
  consulta.Open();
  return consulta.Fields(0).AsFloat();
}

}  // namespace

std::string DescricaoProdutosLink(data::Database& conexao, double sequencial) {
  data::Query itens;
  itens.SetDatabase(&conexao);
  itens.SQL.SetText(kSqlItensLink);
  itens.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencial);
  itens.Open();
  std::string texto;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    std::string descricao = itens.FieldByName("DESCRICAO").AsString();
    const int faltam = 20 - static_cast<int>(Length(descricao));
    if (faltam > 0) descricao.append(static_cast<size_t>(faltam), ' ');
    if (!texto.empty()) texto += ",";
    texto += descricao + " - " + FormatFloat("#,##0.000", itens.FieldByName("PESO_ITEM").AsFloat()) + "(KG) - " +
             ModuleFormatSettings().CurrencyString + " " +
             FormatFloat("#,##0.00", itens.FieldByName("VALOR_ITEM").AsFloat()) + "|";
  }
  return Substitui(Copy(texto, 1, 512), "|,", "|");
}

std::string PesoLinkGramas(data::Database& conexao, double sequencial) {
  return SemSeparadores(Valor(conexao, kSqlPesoLink, sequencial), 3);
}

nlohmann::ordered_json DocumentoLink(data::Database& conexao, double sequencial, const std::string& numeroPedido,
                             bool mostraDescricao) {
  nlohmann::ordered_json documento;
  documento["Type"] = "Asset";
  documento["name"] = "Pedido (" + numeroPedido + ")";
  documento["description"] = DescricaoProdutosLink(conexao, sequencial);
  if (mostraDescricao) documento["showDescription"] = "true";
  documento["price"] = SemSeparadores(Valor(conexao, kSqlValorPreAutorizacao, sequencial), 2);
  documento["weight"] = PesoLinkGramas(conexao, sequencial);
  documento["shipping"] = nlohmann::ordered_json{{"type", "Free"}};
  documento["SoftDescriptor"] = "Pedido" + numeroPedido;
  return documento;
}

}  // namespace korva::integrations

#include "frame/inbound_item_taxes.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/data/query.h"

namespace korva {
namespace {

// Rounds to 10^digit as the run-time's RoundTo does: exact binary halves go to the even neighbour.
double RoundTo(double value, int digit) {
  const double factor = std::pow(10.0, digit);
  return static_cast<double>(Round(value / factor)) * factor;
}

double Rounded(double value) { return RoundTo(value, -2); }

// The item's share of a note figure, in proportion to its merchandise value.
double Share(double mercadoria, double totalNota, double figure) {
  if (totalNota == 0) return 0;
  return Rounded(mercadoria * 100 / totalNota * figure / 100);
}

// The company is in Paraguay (tax included in the price): returns true and tells whether the
// note is in the national currency.
bool TaxIncludedInPrice(double nota, bool& nationalCurrency) {
  data::Query config("Data_Base");
  config.SQL.Assign({"select codigo_pais_empresa, moeda_nacional from korva.config_korva"});
  config.Open();
  if (config.IsEmpty() || config.FieldByName("CODIGO_PAIS_EMPRESA").IsNull() ||
      config.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() != 5860)
    return false;
  data::Query note("Data_Base");
  note.SQL.Assign({"select codigo_indice from korva_mat.nota_entrada",
                   " where sequencial_nota_entrada = :nota"});
  note.ParamByName("nota").SetAsFloat(nota);
  note.Open();
  nationalCurrency = !note.IsEmpty() && !note.FieldByName("CODIGO_INDICE").IsNull() &&
                     !config.FieldByName("MOEDA_NACIONAL").IsNull() &&
                     note.FieldByName("CODIGO_INDICE").AsFloat() ==
                         config.FieldByName("MOEDA_NACIONAL").AsFloat();
  return true;
}

}  // namespace

void AjustaRateioItemEntrada(double& descontoRateado, double& despesasRateadas,
                             double /*valorMercadoria*/, double descontoNota, double despesasNota,
                             double item, double nota) {
  if (descontoNota <= 0 && despesasNota <= 0) return;
  data::Query others("Data_Base");
  others.SQL.Assign({"select count(*) itens, nvl(sum(desconto_nota),0) desconto,",
                     "       nvl(sum(despesas_acessorias),0) despesas",
                     "  from korva_mat.item_entrada",
                     " where sequencial_nota_entrada = :nota",
                     "   and sequencial_item_entrada <> :item"});
  others.ParamByName("nota").SetAsFloat(nota);
  others.ParamByName("item").SetAsFloat(item);
  others.Open();
  if (others.FieldByName("ITENS").AsInteger() == 0) return;
  const double diferencaDesconto =
      Rounded(descontoNota - (others.FieldByName("DESCONTO").AsFloat() + descontoRateado));
  const double diferencaDespesas =
      Rounded(despesasNota - (others.FieldByName("DESPESAS").AsFloat() + despesasRateadas));
  if (diferencaDesconto == 0 && diferencaDespesas == 0) return;

  data::Query largest("Data_Base");
  largest.SQL.Assign({"select sequencial_item_entrada from korva_mat.item_entrada",
                      " where sequencial_nota_entrada = :nota",
                      " order by nvl(valor_total,0) desc, sequencial_item_entrada desc"});
  largest.ParamByName("nota").SetAsFloat(nota);
  largest.Open();
  if (largest.IsEmpty() || largest.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat() != item) return;
  descontoRateado = Rounded(descontoRateado + diferencaDesconto);
  despesasRateadas = Rounded(despesasRateadas + diferencaDespesas);
}

void CalculaImpostoItemEntrada(double& aliquota, double& reducao, double& base,
                               double descontoNota, double valorMercadoria, double totalNota,
                               double despesasNota, double frete, double ipiBase,
                               int tipoTributacao, int ajustaRateio, double& descontoRateado,
                               double& despesasRateadas, double& valorIcms, int atualizaBase,
                               int calculaValor, double nota, double item,
                               int naoConsideraDesconto, int baseInformada,
                               double percentualDiferido, double descontoItem) {
  descontoRateado = 0;
  despesasRateadas = 0;
  const double mercadoria = valorMercadoria + descontoItem;
  if (descontoNota > 0) descontoRateado = Share(mercadoria, totalNota, descontoNota);
  if (despesasNota > 0) despesasRateadas = Share(mercadoria, totalNota, despesasNota);
  if (ajustaRateio == 1)
    AjustaRateioItemEntrada(descontoRateado, despesasRateadas, valorMercadoria, descontoNota,
                            despesasNota, item, nota);

  double gross = mercadoria + ipiBase + despesasRateadas + frete;
  if (naoConsideraDesconto != 1) gross -= descontoRateado;
  auto recomputeBase = [&] { base = Rounded(gross - Rounded(gross * reducao / 100)); };

  if (tipoTributacao != 1 && baseInformada == 0) {
    aliquota = 0;
    reducao = 0;
    if (base == 0 || atualizaBase == 1) recomputeBase();
    if (calculaValor == 1) valorIcms = 0;
    return;
  }
  if (tipoTributacao != 1 && baseInformada == 1) {
    valorIcms = Rounded(base * aliquota / 100) * (1 - percentualDiferido / 100);
    return;
  }
  if ((base == 0 || atualizaBase == 1) && mercadoria > 0) recomputeBase();
  if (calculaValor != 1) return;
  bool nationalCurrency = false;
  if (TaxIncludedInPrice(nota, nationalCurrency)) {
    const int digit = nationalCurrency ? 0 : -2;
    base = RoundTo(base, digit);
    valorIcms = aliquota == 0 ? 0 : RoundTo(base / ((100 + aliquota) / aliquota), digit);
    base -= valorIcms;
  } else {
    valorIcms = Rounded(base * aliquota / 100);
  }
  valorIcms = valorIcms * (1 - percentualDiferido / 100);
}

}  // namespace korva

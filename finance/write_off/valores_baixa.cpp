#include "finance/write_off/valores_baixa.h"

namespace korva::finance {

ValoresBaixa CalculaValoresBaixa(const TituloAbertoBaixa& titulo, const ParametrosBaixa& parametros,
                                 TDateTime data_base) {
  ValoresBaixa v;
  v.sequencial_titulo_receber = titulo.sequencial_titulo_receber;
  v.valor_liquido = titulo.valor_atualizado;
  v.valor_bruto = titulo.valor_aberto;
  v.conta_ca1 = parametros.conta_ca1;
  v.conta_ca2 = parametros.conta_ca2;
  v.conta_cd1 = parametros.conta_cd1;
  v.conta_cd2 = parametros.conta_cd2;

  // Fine and interest only for an overdue title; one amount may enter both additions.
  if (titulo.dias_atraso > 0) {
    if (parametros.acrescimo1_multa == 1) v.acrescimo1 += titulo.valor_multa;
    if (parametros.acrescimo1_mora == 1) v.acrescimo1 += titulo.valor_mora;
    if (parametros.acrescimo2_multa == 1) v.acrescimo2 += titulo.valor_multa;
    if (parametros.acrescimo2_mora == 1) v.acrescimo2 += titulo.valor_mora;
  }

  // The percentage discount up to and including the discount date; the rebate always.
  if (titulo.data_desconto && data_base <= *titulo.data_desconto) {
    const double desconto_ate = v.valor_bruto * titulo.desconto / 100;
    if (parametros.desconto1_desconto_ate == 1) v.desconto1 += desconto_ate;
    if (parametros.desconto2_desconto_ate == 1) v.desconto2 += desconto_ate;
  }
  if (parametros.desconto1_abatimento == 1) v.desconto1 += titulo.abatimento;
  if (parametros.desconto2_abatimento == 1) v.desconto2 += titulo.abatimento;
  return v;
}

ValoresBaixa ValoresDevolucaoIntegral(const TituloAbertoBaixa& titulo) {
  ValoresBaixa v;
  v.sequencial_titulo_receber = titulo.sequencial_titulo_receber;
  return v;
}

}  // namespace korva::finance

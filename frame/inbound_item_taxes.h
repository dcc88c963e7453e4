#pragma once
// An inbound invoice item's share of the note's discount and accessory expenses, and its ICMS
// rate, base reduction, base and value. The callers pass the item's current figures in the
// reference arguments and write the new ones back to the item row.
namespace korva {

// Works out the item's shares and ICMS figures. aliquota, reducao, base and valorIcms are read and
// written; descontoRateado and despesasRateadas are written. totalNota 0 gives no shares (there
// is nothing to divide by).
void CalculaImpostoItemEntrada(double& aliquota, double& reducao, double& base,
                               double descontoNota, double valorMercadoria, double totalNota,
                               double despesasNota, double frete, double ipiBase,
                               int tipoTributacao, int ajustaRateio, double& descontoRateado,
                               double& despesasRateadas, double& valorIcms, int atualizaBase,
                               int calculaValor, double nota, double item,
                               int naoConsideraDesconto, int baseInformada,
                               double percentualDiferido, double descontoItem);

// Gives the rounding remainder of the shares to the note's item of largest value, when that item
// is this one, so that the stored shares of all items add up to the note's figures.
void AjustaRateioItemEntrada(double& descontoRateado, double& despesasRateadas,
                             double valorMercadoria, double descontoNota, double despesasNota,
                             double item, double nota);

}  // namespace korva

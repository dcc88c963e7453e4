/*
 * Judges an item's unit price against the price row found for it and records in the item the table
 * price, minimum price and negotiated weight that go with it. Valida is the way in: it settles the
 * sales release and the campaign floor, then RegraTabela picks the floor rules from the context's
 * settings, and the ceiling comes last. A refusal leaves by Abort, so what was stored in the item
 * before it stays and later assignments are not made.
 */
#include "sales/item_validation/validacao_preco_item.h"

#include <cmath>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::sales {

// Rounds to the nearest fourth decimal: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double ArredondaCasas4(double valor) { return std::nearbyint(valor * 10000.0) / 10000.0; }

// Drops what lies beyond the fourth decimal: 1.23459 gives 12345.9, cut to 12345, so 1.2345.
double TruncaCasas4(double valor) {
  // A value that prints with 4 decimals (12.3456) must not lose its last digit to the binary
  // representation (123455.99999…), so the product is first settled at 6 decimals.
  const double escalado = std::nearbyint(valor * 10000.0 * 1e6) / 1e6;
  return std::trunc(escalado) / 10000.0;
}

// Applied to both sides of the campaign comparison, so differences beyond the fourth decimal do
// not refuse: 2.00001 against 2.00003 compares as equal.
double ArredondaUnidade4(double valor) { return std::nearbyint(valor / 0.0001) * 0.0001; }

namespace {

void Aviso(const std::string& mensagem) { MessageDlg(mensagem, mtWarning, TMsgDlgButtons{mbOK}); }

void Chama(const std::function<void()>& foco) {
  if (foco) foco();
}

std::string Quatro(double valor) { return FormatFloat("0.0000", valor); }

}  // namespace

void ValidacaoPrecoItem::Recusa(double minimo) const {
  Aviso("Valor unitário não pode ser menor que " + Quatro(minimo) + " !");
  Chama(contexto_.FocaPreco);
  Abort();
}

void ValidacaoPrecoItem::Valida(PrecoItem& item, const LinhaPrecoTabela& linha) const {
  if (linha.VENDA_LIBERADA != 1) {
    Chama(contexto_.Refoca);
    Aviso("Este produto não está liberado na tabela de preço ! ");
    Abort();
  }
  // A campaign price of 0 sets no floor, and the item goes on to the table rules.
  if (item.CODIGO_PRODUTO > 0 && item.ID_CAMPANHA_FIFO > 0) {
    const double fifo = linha.PRECO_FIFO;
    if (fifo > 0 && ArredondaUnidade4(item.VALOR_UNITARIO) < ArredondaUnidade4(fifo)) {
      Aviso("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ " + Quatro(fifo) + " ) !");
      // Cleared before Abort; the item is a reference, so the caller's struct holds the zeros once
      // the exception leaves.
      item.QUANTIDADE = 0;
      item.VALOR_UNITARIO = 0;
      Chama(contexto_.Refoca);
      Abort();
    }
  }
  RegraTabela(item, linha);
}

void ValidacaoPrecoItem::RegraTabela(PrecoItem& item, const LinhaPrecoTabela& linha) const {
  // Items of a campaign skip the floor refusals below; their own floor was already tested in
  // Valida.
  const bool semCampanha = item.ID_CAMPANHA_FIFO == 0;
  // Two readings of the typed price: 1.23458 is cut to 1.2345 here but rounded to 1.2346 in
  // r4Unitario. Against a floor of 1.2346 the first is refused and the second passes, so swapping
  // them changes the outcome.
  const double v4 = ArredondaCasas4(TruncaCasas4(item.VALOR_UNITARIO));
  const double r4Unitario = ArredondaCasas4(item.VALOR_UNITARIO);

  // With selling below the table allowed, neither floor nor ceiling is tested; only the table
  // price is recorded.
  if (contexto_.item_pedido_abaixo_tabela != 0) {
    item.VALOR_UNITARIO_TABELA = linha.PRECO_MINIMO_TABELA;
    return;
  }
  // A released price takes the place of the agreed one as the floor. This path returns before the
  // ceiling check.
  if (contexto_.CONDICAO_DESCONTO_ACRESCER == 1) {
    if (linha.PRECO_LIBERADO > 0) {
      item.PESO_MINIMO_NEGOCIADO = linha.PESO_MINIMO_NEGOCIADO;
      if (ArredondaCasas4(linha.PRECO_LIBERADO) > v4 && semCampanha) Recusa(ArredondaCasas4(linha.PRECO_LIBERADO));
    } else if (ArredondaCasas4(linha.PRECO_ACORDO) > v4 && semCampanha) {
      Recusa(ArredondaCasas4(linha.PRECO_ACORDO));
    }
    return;
  }
  if (!contexto_.ValidaTabelaPreco) return;

  if (linha.TABELA_PRECO_BASE != 0) {
    if (linha.SEQUENCIAL_PRODUTO_BASE.IsNull()) {
      Aviso("O Produto " + FloatToStr(item.CODIGO_PRODUTO) + " não está informado na Tabela Base " +
            linha.NUMERO_TABELA_BASE.AsString() + " .Verifique!");
      Chama(contexto_.FocaProduto);
      Abort();
    }
    // Being under the base price is not yet a refusal. With a base of 10, a table price of 9.5 and
    // no released or promotional price, 9.6 passes and 9.4 is refused showing 9.5.
    if (ArredondaCasas4(linha.PRECO_BASE) > v4) {
      if (linha.PRECO_LIBERADO <= 0) {
        if (linha.PRECO_PROMOCAO > 0 && ArredondaCasas4(linha.PRECO_PROMOCAO) > r4Unitario && semCampanha)
          Recusa(ArredondaCasas4(linha.PRECO_PROMOCAO));
        if (ArredondaCasas4(linha.PRECO_TABELA) > v4 && semCampanha) Recusa(ArredondaCasas4(linha.PRECO_TABELA));
      } else {
        item.PESO_MINIMO_NEGOCIADO = linha.PESO_MINIMO_NEGOCIADO;
        // Cut the same way as v4, so typing exactly the released price passes even when it has
        // more than four decimals.
        const double liberado = ArredondaCasas4(TruncaCasas4(linha.PRECO_LIBERADO));
        if (liberado > v4 && semCampanha) Recusa(liberado);
      }
    }
    item.PESO_MINIMO_NEGOCIADO = linha.PESO_MINIMO_NEGOCIADO;
    item.VALOR_UNITARIO_TABELA = linha.PRECO_MINIMO_TABELA;
    item.VALOR_UNITARIO_MINIMO = linha.PRECO_MINIMO;
  } else {
    if (ArredondaCasas4(linha.PRECO_MINIMO) > r4Unitario && semCampanha) Recusa(ArredondaCasas4(linha.PRECO_MINIMO));
    item.VALOR_UNITARIO_TABELA = linha.PRECO_MINIMO_TABELA;
    item.PESO_MINIMO_NEGOCIADO = linha.PESO_MINIMO_NEGOCIADO;
    item.VALOR_UNITARIO_MINIMO = linha.PRECO_MINIMO;
  }
  ValidaPrecoMaximo(r4Unitario, ArredondaCasas4(linha.PRECO_TABELA), ArredondaCasas4(linha.PRECO_LIBERADO),
                    ArredondaCasas4(linha.PRECO_MAXIMO), item.ID_CAMPANHA_FIFO);
}

// A price of 0 and campaign items have no ceiling. A released price can lift the maximum: with a
// maximum of 10 and 12 released, 11 passes and 13 is refused showing 12.
void ValidacaoPrecoItem::ValidaPrecoMaximo(double v, double /*tabela*/, double liberado, double maximo,
                                           double idCampanhaFifo) const {
  v = ArredondaCasas4(v);
  liberado = ArredondaCasas4(liberado);
  maximo = ArredondaCasas4(maximo);
  if (v == 0) return;
  if (maximo >= v || idCampanhaFifo != 0) return;
  const double teto = liberado > 0 ? liberado : maximo;
  if (teto >= v) return;
  const FormatSettings& fs = ModuleFormatSettings();
  const std::string texto =
      "O valor máximo permitido é de " + fs.CurrencyString + " " + FormatFloat("#,##0.0000", teto);
  // When approval applies, exceeding the ceiling only warns and the item goes on.
  if (contexto_.necessitaAprovacao && contexto_.calculoMetodoO) {
    Aviso(texto + ". O Pedido será enviado para Aprovação!");
    return;
  }
  Aviso(texto);
  Abort();
}

}  // namespace korva::sales

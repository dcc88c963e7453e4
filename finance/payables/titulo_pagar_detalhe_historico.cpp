// The payment-history summary of the payable editor: the national, quote and foreign-currency
// columns and which foreign "Liquidado" lines are shown.
#include <cmath>
#include <vector>

#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/format.h"

namespace korva::finance {

namespace {

// A null or blank value counts as zero, so amounts, currency codes and settings can be compared
// without a separate null test.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// Looks the symbol up in korva_fin.indice. A missing code or a row without a symbol gives an empty
// string, which the choice of foreign lines below tests for.
std::string Cifra(const Variant& indice) {
  if (indice.IsNullOrEmpty()) return "";
  const Variant cifra = BuscaValor("korva_fin.indice", "cifra", "codigo_indice", "", indice);
  return cifra.IsNullOrEmpty() ? std::string() : cifra.AsString();
}

std::string Valor(double valor) { return FormatFloat("##,###,##0.00", valor); }

}  // namespace

// Works in three stages: find up to two foreign payment currencies, run Q_Resumo with them, then
// fill the labels. b_imprimirClick later reads both Q_Resumo and the visibility of
// Label_Liquidado1, so what is decided here also shapes the printed summary.
void TF_Titulo_Pagar_Detalhe::MostraResumoPagamentos() {
  data::Query& t = *MainTable;
  const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  const Variant nacional = ValorConfig("MOEDA_NACIONAL");
  const Variant estrangeira1 = ValorConfig("MOEDA_ESTRANGEIRA1");
  const bool configurado = !ValorSQL("SELECT /*PRG #4044*/ COUNT(*) FROM korva.config_korva").IsNullOrEmpty() &&
                           Numero(ValorSQL("SELECT /*PRG #4044*/ COUNT(*) FROM korva.config_korva")) > 0;
  const int conta = static_cast<int>(Numero(ValorConfig("CONTA_MOEDA_INTERNACIONAL")));

  // The currencies of the payable's first and second payments in a currency other than the national.
  std::vector<Variant> moedas;
  data::Query pagamentos;
  // NVL turns a missing national currency into -1. Comparing with a null would match no row,
  // whereas with -1 each payment whose currency is not -1 passes. Rows are not made distinct, so
  // both entries can hold the same currency.
  pagamentos.SQL.SetText(
      "SELECT /*PRG #4044*/ p.moeda_pagamento FROM korva_fin.pagamento_titulo p "
      "WHERE p.sequencial_titulo_pagar = :sequencial AND p.moeda_pagamento IS NOT NULL "
      "AND p.moeda_pagamento <> NVL(:nacional, -1) ORDER BY p.id_movimento_bancario, p.id_pagamento_titulo");
  pagamentos.ParamByName("sequencial").SetValue(chave);
  pagamentos.ParamByName("nacional").SetValue(nacional);
  pagamentos.Open();
  for (pagamentos.First(); !pagamentos.Eof() && moedas.size() < 2; pagamentos.Next())
    moedas.push_back(pagamentos.Fields(0).Value());
  // A currency that was not found is bound as null, so both Q_Resumo parameters get a value on
  // each run and none is left from the payable shown before.
  const Variant internacional1 = moedas.size() > 0 ? moedas[0] : Variant::Null();
  const Variant internacional2 = moedas.size() > 1 ? moedas[1] : Variant::Null();

  Q_Resumo.Close();
  Q_Resumo.ParamByName("sequencial").SetValue(chave);
  Q_Resumo.ParamByName("moeda_internacional1").SetValue(internacional1);
  Q_Resumo.ParamByName("moeda_internacional2").SetValue(internacional2);
  Q_Resumo.Open();
  const auto resumo = [this](const char* campo) { return Q_Resumo.IsEmpty() ? 0.0 : Numero(Q_Resumo.FieldByName(campo).Value()); };
  const double e1 = resumo("E1");
  // With conta at 0 a non-zero E1 wins, otherwise I1 is used. With conta 0, E1 0 and I1 150 the
  // result is 150; with conta 1, E1 120 and I1 150 it is also 150.
  const double liquidado1 = conta == 0 && e1 != 0 ? e1 : resumo("I1");
  const double liquidado2 = conta == 0 && resumo("E2") != 0 ? resumo("E2") : resumo("I2");

  Label_MoedaNacional->Caption = "Moeda Nacional (" + Cifra(nacional) + ") ";
  const Variant indice = t.FieldByName("CODIGO_INDICE").Value();
  // A payable without an index counts as national. If no national currency is configured it
  // compares as 0, so an index of 1 is then foreign.
  const bool estrangeiro = !indice.IsNullOrEmpty() && Numero(indice) != Numero(nacional);
  std::string cifraPropria = t.FieldByName("CIFRA").AsString();
  if (estrangeiro) cifraPropria = Cifra(indice);
  ExibePaineisMoeda(estrangeiro);

  Label_Original->Caption = "Original: " + Valor(Numero(t.FieldByName("VALOR_TITULO").Value()));
  Label_Atualizado->Caption = "Atualizado: " + Valor(Numero(t.FieldByName("VALOR_ATUALIZADO").Value()));
  Label_Liquidado->Caption = "Liquidado: " + Valor(resumo("VALOR_LIQUIDADO_N"));
  Label_CotacaoOriginal->Caption = "Original: " + Valor(Numero(t.FieldByName("VALOR_CAMBIO").Value()));
  Label_CotacaoAtualizada->Caption = "Atualizado: " + Valor(Numero(t.FieldByName("COTACAO_HOJE").Value()));
  Label_EstrangeiraOriginal->Caption = "Original: " + Valor(Numero(t.FieldByName("VALOR_TOTAL").Value()));
  Label_EstrangeiraAtualizado->Caption = "Atualizado: " + Valor(Numero(t.FieldByName("VALOR_ATUALIZADO_DOLAR").Value()));
  Label_EstrangeiraLiquidado->Caption = "Liquidado: " + Valor(Numero(t.FieldByName("VALOR_LIQUIDO_DOLAR").Value()));

  // The foreign "Liquidado" lines.
  const std::string cifra1 = Cifra(estrangeira1);
  // Both lines start hidden because the branches below only ever show them; otherwise a line from
  // the previous payable would stay on screen.
  Label_Liquidado1->Visible = false;
  Label_Liquidado2->Visible = false;
  std::string cifraEstrangeira = cifraPropria;
  if (!configurado || (cifra1.empty() && conta == 0 && moedas.empty())) {
    // no foreign line
  } else if (conta != 1 && moedas.empty()) {
    // Reached without foreign payments when conta is not 1: the single line then carries the
    // symbol of the configured first foreign currency. With conta 1 and no foreign payments the
    // last branch runs and shows nothing.
    Label_Liquidado1->Visible = true;
    Label_Liquidado1->Caption = "Liquidado (" + cifra1 + ") : " + Valor(liquidado1);
  } else {
    if (moedas.size() > 0) {
      Label_Liquidado1->Visible = true;
      Label_Liquidado1->Caption = "Liquidado (" + Cifra(internacional1) + ") : " + Valor(liquidado1);
      // The currency of the first foreign payment replaces the payable's own symbol in the column
      // heading set at the end.
      cifraEstrangeira = Cifra(internacional1);
    }
    if (moedas.size() > 1) {
      Label_Liquidado2->Visible = true;
      Label_Liquidado2->Caption = "Liquidado (" + Cifra(internacional2) + ") : " + Valor(liquidado2);
    }
  }
  Label_MoedaEstrangeira->Caption = cifraEstrangeira;
}

}  // namespace korva::finance

#pragma once
// The invoicing screen of FaturamentoFixture with one load list (10, company 1, carrier 5 with
// vehicle 7, two approved orders 100 and 101 whose items are shipped without reader), a user
// (KORVA) who may close freight, and helpers that open the load-list detail form through
// "F&echamento" and run a callback in it.
#include <functional>
#include <string>

#include "../faturamento_fixture.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"

namespace korva::test {

class DetalheRomaneioFixture : public FaturamentoFixture {
 protected:
  using Detalhe = invoicing::TF_Faturamento_Detalhe_Romaneio;

  DetalheRomaneioFixture();

  // Item of an order: shipped quantity and weight, product (1: 10 kg per unit), missing flag.
  void Item(int item, int pedido, double expedido, double peso, int cancelado = 0, const std::string& modo = "B");
  // Shows the screen with every state, marks load list 10 and opens its closing; `acao` runs in
  // the detail form, which the callback leaves with "&Sair" unless it closed it.
  void AbreFechamento(const std::function<void(Detalhe&)>& acao);
  // Clicks a tool-bar or panel button of the detail form.
  static void Clica(TControl* botao) { botao->Click(); }
  // Answers "Dados alterados. Deseja gravar o registro?" when the form is left with changes.
  void SaiSemGravar(Detalhe& detalhe);
  Variant Romaneio10(const std::string& coluna);
  // The test expects errors to reach the error form while the detail form is open.
  bool aceitaErros_ = false;
};

}  // namespace korva::test

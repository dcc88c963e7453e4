#pragma once
// The inbound-invoice detail as the payables screens see it: the invoice row shown, the last
// operation handed to them and whether the proposed due date came from payment terms. The detail
// holds one for its whole life, which registers it in finance::F_Nota_Entrada_Detalhe_Novo.
#include <string>

#include "finance/payables/nota_entrada_aberta.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class NotaEntradaAbertaTitulos : public finance::NotaEntradaDetalhe {
 public:
  explicit NotaEntradaAbertaTitulos(TF_Nota_Entrada_Detalhe_Novo& detalhe);
  ~NotaEntradaAbertaTitulos() override;
  NotaEntradaAbertaTitulos(const NotaEntradaAbertaTitulos&) = delete;
  NotaEntradaAbertaTitulos& operator=(const NotaEntradaAbertaTitulos&) = delete;

  data::DataSet& NotaAtual() override;
  std::string flag() const override;
  std::string InsereDataVencimentoTitulo() const override;

 private:
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing

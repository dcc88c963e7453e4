#include "purchasing/inbound/nota_entrada_aberta_titulos.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

NotaEntradaAbertaTitulos::NotaEntradaAbertaTitulos(TF_Nota_Entrada_Detalhe_Novo& detalhe) : detalhe_(detalhe) {
  finance::F_Nota_Entrada_Detalhe_Novo = this;
}

NotaEntradaAbertaTitulos::~NotaEntradaAbertaTitulos() {
  if (finance::F_Nota_Entrada_Detalhe_Novo == this) finance::F_Nota_Entrada_Detalhe_Novo = nullptr;
}

// The browser's invoice row is also the detail's main data set.
data::DataSet& NotaEntradaAbertaTitulos::NotaAtual() { return detalhe_.Lista().Q_Nota_Entrada; }

std::string NotaEntradaAbertaTitulos::flag() const { return detalhe_.flag; }

std::string NotaEntradaAbertaTitulos::InsereDataVencimentoTitulo() const {
  return detalhe_.InsereDataVencimentoTitulo;
}

}  // namespace korva::purchasing

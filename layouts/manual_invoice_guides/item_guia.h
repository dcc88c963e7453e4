#pragma once
// The item line of the guides that build their own page (Calvoro, Tovarelo): the report row's
// DESCRICAO, PESO (",0.000" right-aligned in its width), QUANTIDADE (",0.00" right-aligned in its
// width) and NATUREZA_VOLUME at the guide's columns, in the condensed font, the row's weight and
// quantity added to the page totals.
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace korva::layouts {

struct ColunasItemGuia {
  int descricao;
  int peso, larguraPeso;
  int quantidade, larguraQuantidade;
  int naturezaVolume;
};

struct TotaisPaginaGuia {
  double peso = 0;
  double quantidade = 0;
};

// Prints the report's current row at `linha`; empty texts print nothing.
void ImprimeItemGuia(invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, int linha,
                     const ColunasItemGuia& colunas, TotaisPaginaGuia& totais);

}  // namespace korva::layouts

#pragma once
// The writing steps of the second-generation import's save, in the order it runs them inside its
// transaction. Every step must be attached: a save with a step missing writes nothing and says
// which steps are not available. Those taking a key receive the new invoice's
// SEQUENCIAL_NOTA_ENTRADA.
#include <functional>

#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"

namespace korva::purchasing {

struct TEtapasGravacaoV2 {
  using Etapa = std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela)>;
  using EtapaNota = std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, double nota)>;
  Etapa geraDistribuicao;             // the cost distribution drawn from the purchase orders when empty
  EtapaNota codigosFornecedor;        // learned supplier product codes
  EtapaNota itens;                    // the items, with the learned conversions, mappings and CT-e parameters
  EtapaNota distribuicaoOrdens;       // cost-object rows and purchase-order links
  EtapaNota titulos;                  // payables
  EtapaNota documentosRelacionados;   // related documents
};
extern TEtapasGravacaoV2 EtapasGravacaoV2;

// The items of the invoice `nota` (de_para_v2_itens.cpp).
void GravaItensImportacaoV2(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, double nota);

}  // namespace korva::purchasing

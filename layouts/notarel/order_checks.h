#pragma once
// The steps the order-based certificate and guide layouts share before they print: the edible
// check of an order, the document letter and the stamp of the entry lots that the document
// covers.
#include <string>

#include "layouts/notarel/certificado_inspecao.h"

namespace korva::layouts {

// The edible flag of the order's products: true when COMESTIVEL of the first product is 1. An
// order without products shows "Não há produtos para imprimir!" and stops with a silent abort.
bool VerificaComestivelPedido(int sequencialPedido);

// "G" for a transit guide (item index 0 of AdrockRadioGroup1), "C" for a certificate.
std::string LetraDocumento(const TF_CertificadoInspecao& form);

// Marks the entry lots of the order's items of the product, those carrying the S.I.F. of the
// order's company, with the document letter and number. Commits nothing.
void CarimbaLotesPedidoProduto(int sequencialPedido, int sequencialProduto, const std::string& tipoDocumento,
                               int numeroDocumento);

}  // namespace korva::layouts

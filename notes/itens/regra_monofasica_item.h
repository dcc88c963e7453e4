#pragma once
// The single-phase (monophasic) ICMS rule of fuels as the sales and service item editors load it
// into an item row: the ICMS group's rule for the item's CST, the columns it sets by the CST's
// suffix, and the values computed from the taxable quantity. The editors keep the rule's values
// in their own state and pass the row's column for the ICMS base reduction.
#include <string>

#include "platform/data/dataset.h"

namespace korva::notes {

// The group's rule; a CST without a rule leaves every value 0 and the reason 9.
struct RegraMonofasica {
  double adRemReten = 0;     // ADREMICMSRETEN
  double adRemRet = 0;       // ADREMICMSRET
  double reducao = 0;        // REDUCAO
  int motivo = 9;            // MOTREDADREM
  double diferido = 0;       // ICMS_DIFERIDO
  double aliquota = 0;       // ALIQUOTA: the ad rem value
  double aliquotaDestino = 0;
  double indiceMistura = 0;  // the product's INDICE_MISTURA
};

// Reads the rule of the ICMS group of the products of the product's material for the region and
// CST; false, leaving `regra` as it was, when there is none.
bool LeRegraMonofasica(const Variant& sequencialProduto, const std::string& regiao, const std::string& cst,
                       RegraMonofasica& regra);

// Writes the rule into the row by the CST's suffix ("02", "15", "53", "61"; any other CST, or one
// that is not monophasic, clears the rate and the monophasic columns). `colunaReducao` is the
// row's ICMS base reduction column.
void AplicaRegraMonofasica(data::DataSet& item, const std::string& cst, const char* colunaReducao,
                           const RegraMonofasica& regra);

// The monophasic values of a monophasic CST from the row's rate, mixture, deferral, ad rem values,
// destination share and ANP code and the given taxable quantity; nothing for another CST.
void CalculaICMSMonofasicoDaLinha(data::DataSet& item, const std::string& cst, double quantidadeTributavel);

// The last two characters of a CST ("061" gives "61").
std::string SufixoCST(const std::string& cst);

}  // namespace korva::notes

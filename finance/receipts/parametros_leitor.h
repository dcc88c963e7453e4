#pragma once
// The serial settings of a workstation's reader row (korva_pcp.parametro_balanca: porta_leitor,
// bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor,
// controle_fluxo_leitor), shared by the cheque and barcode readers.
#include "platform/data/dataset.h"
#include "platform/os/serial_port.h"

namespace korva::finance {

// A value the port does not know keeps the current setting.
void AplicaParametrosLeitor(const data::DataSet& parametros, os::SerialSettings& settings);

}  // namespace korva::finance

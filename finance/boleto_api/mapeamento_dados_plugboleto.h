#pragma once
// The two field maps of the boleto registration service, built once on first use and kept for
// the life of the module: the title map (registration requests) and the print map (print-batch
// requests).
#include <string>

#include "finance/boleto_api/de_dados_para_json.h"

namespace korva {

// 58 entries, all text but TituloValor (money).
const TMapaCamposJSON& MapaCamposTituloPlugBoleto();
// How a clerk names a field of the title map ("CPF/CNPJ do pagador" for SacadoCPFCNPJ); a field
// outside the map keeps the service's name.
std::string NomeCampoPlugBoleto(const std::string& campo);
// One entry: TipoImpressao from TIPO_IMPRESSAO_PLUGBOLETO, an integer.
const TMapaCamposJSON& MapaCamposImpressaoPlugBoleto();

}  // namespace korva

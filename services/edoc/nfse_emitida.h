#pragma once
// What the document service's stand-in makes of one service note's RPS of a TX2 batch: the fields
// the city hall needs (in the generic layout or in the layout of BIRIGUI), its number and series,
// and the printout of the authorised note. The service knows a note by its integration code
// (idIntegracao) and by the handle it gives it.
#include <string>

#include "services/edoc/documento_emitido.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// The first required field the RPS lacks, "" when it has them all: its number, series, date,
// integration code and the recipient's CNPJ or CPF, in either layout.
std::string CampoObrigatorioAusenteNFSe(const LoteDocumento& rps);
// The RPS number and series, in either layout.
std::string NumeroRps(const LoteDocumento& rps);
std::string SerieRps(const LoteDocumento& rps);

std::string NfsePdf(const LoteDocumento& rps, const std::string& chave, const std::string& protocolo,
                    const std::string& dataAutorizacao);

extern const ModeloEmitido kModeloNFSe;

}  // namespace korva::services

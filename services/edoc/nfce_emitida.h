#pragma once
// What the document service's stand-in makes of one NFC-e of a TX2 batch (model 65, the
// consumer's electronic note of a point of sale): the checks the service makes before it accepts
// it, the access key its fields give (the NF-e's rule), the authorised XML (nfeProc of model 65)
// and the DANFE NFC-e it prints: a narrow receipt with the items, the total, the key, the
// protocol and the consult QR code.
#include <string>

#include "services/edoc/documento_emitido.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// The first required field the NFC-e lacks (empty or absent), "" when it has them all: the
// fields of the access key, the nature of the operation, the kind and environment, the issuer's
// CNPJ and name, and the total. The consumer may stay unidentified.
std::string CampoObrigatorioAusenteNFCe(const LoteDocumento& nfce);

std::string DanfeNFCePdf(const LoteDocumento& nfce, const std::string& chave, const std::string& protocolo,
                         const std::string& dataAutorizacao);

extern const ModeloEmitido kModeloNFCe;

}  // namespace korva::services

#pragma once
// The CT-e requests of the document service: the batch send and consult, the consult by key,
// resolve, discard, the document XML, the cancellation and its event XML, the e-mail and the
// numbering setting. Each returns the service's answer text; error answers are the caller's to
// check. Keys go into the requests only as the 44 digits of an access key.
#include <string>

#include "edoc/service/edoc_client.h"

namespace korva::edoc {

// The key when it is digits only; raises "Chave de acesso inválida: " + key otherwise.
std::string chaveCTeSegura(const std::string& chave);

// POST "/ManagerAPIWeb/cte/envia" with the TX2 text in the encoded field `arquivo`.
std::string enviarTX2CTe(TEDocClient& cliente, const std::string& texto);
std::string consultarLoteCTe(TEDocClient& cliente, double numeroLote);
std::string consultarChaveCTe(TEDocClient& cliente, const std::string& chave);
std::string resolverChaveCTe(TEDocClient& cliente, const std::string& chave);
std::string descartarChaveCTe(TEDocClient& cliente, const std::string& chave);
// The CT-e XML of a key, as the answer application stores it.
std::string xmlCTe(TEDocClient& cliente, const std::string& chave);
// The CT-e XML of a key for the XML export, named by the service group and the company's CNPJ.
std::string xmlExportacaoCTe(TEDocClient& cliente, const std::string& grupo, const std::string& cnpj,
                             const std::string& chave);
std::string xmlCancelamentoCTe(TEDocClient& cliente, const std::string& chave);
// POST "/ManagerAPIWeb/cte/cancela": the key, justification and time-zone offset line, then the
// issuer's CNPJ and the service group. The typed justification (and the settings) are URL-encoded,
// so that no "&" or "=" of theirs can add or change a field of the request.
std::string cancelarChaveCTe(TEDocClient& cliente, const std::string& chave, const std::string& justificativa,
                             const std::string& fuso, const std::string& cnpj, const std::string& grupo);
// POST "/ManagerAPIWeb/cte/email" with the body the caller encoded.
std::string enviarEmailChaveCTe(TEDocClient& cliente, const std::string& corpo);
// The service setting NumeroAutomatico of CT-e ("1" when the service numbers CT-e itself).
std::string numeracaoAutomaticaCTe(TEDocClient& cliente);

}  // namespace korva::edoc

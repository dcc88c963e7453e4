#pragma once
// The NF-e requests of the document service: the batch send and consult, the consult by key,
// resolve, discard, the document XML, the cancellation XML and the numbering setting. Each
// returns the service's answer text; error answers are the caller's to check.
#include <string>
#include <vector>

#include "edoc/service/edoc_client.h"
#include "platform/base/string_list.h"

namespace korva::edoc {

// POST "/ManagerAPIWeb/nfe/envia" with the batch text in the encoded field `arquivo`.
std::string enviarLoteTX2(TEDocClient& cliente, const StringList& lote);
// The batch consult: one answer line per note of the batch.
std::string consultarLoteNFe(TEDocClient& cliente, double numeroLote);
// The consult of one note by its access key.
std::string consultarChaveNFe(TEDocClient& cliente, const std::string& chave);
// POST "/ManagerAPIWeb/nfe/resolve" and "/ManagerAPIWeb/nfe/descarta" with the encoded key.
std::string resolverChaveNFe(TEDocClient& cliente, const std::string& chave);
std::string descartarChaveNFe(TEDocClient& cliente, const std::string& chave);
// The document XML of a key.
std::string xmlNFe(TEDocClient& cliente, const std::string& chave);
// The cancellation XML consult of a key.
std::string xmlCancelamentoNFe(TEDocClient& cliente, const std::string& chave);
// True when the service numbers NF-e itself (its setting NumeroAutomatico is "1").
bool numeracaoAutomaticaNFe(TEDocClient& cliente);

// The non-empty lines of an answer (CR LF, LF or CR between lines).
std::vector<std::string> linhasRetorno(const std::string& texto);

}  // namespace korva::edoc

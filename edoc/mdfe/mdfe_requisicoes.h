#pragma once
// The MDF-e requests of the document service. Each returns the service's answer text; error
// answers are the caller's to check. A key is sent only when it is all digits.
#include <string>

#include "edoc/service/edoc_client.h"

namespace korva::edoc {

// The key, trimmed, when it is all digits; raises "Chave de acesso inválida: …" otherwise.
std::string chaveMDFeSegura(const std::string& chave);

// POST "/ManagerAPIWeb/mdfe/envia" with the batch text in the encoded field `arquivo`.
std::string enviarTX2MDFe(TEDocClient& cliente, const std::string& lote);
// The consult after a send, by key, with the status code after the key.
std::string consultarEnvioMDFe(TEDocClient& cliente, const std::string& chave);
// The consult of one manifest by key.
std::string consultarChaveMDFe(TEDocClient& cliente, const std::string& chave);
// The manifest's XML to store, from the service's MDF-e view.
std::string xmlArmazenarChaveMDFe(TEDocClient& cliente, const std::string& chave);
// The cancellation XML of a key, from the same view.
std::string xmlCancelamentoChaveMDFe(TEDocClient& cliente, const std::string& chave);
// POST "/ManagerAPIWeb/mdfe/resolve" and "/ManagerAPIWeb/mdfe/descarta" with the encoded key.
std::string resolverChaveMDFe(TEDocClient& cliente, const std::string& chave);
std::string descartarChaveMDFe(TEDocClient& cliente, const std::string& chave);
// The document XML of a key, for export.
std::string xmlExportarChaveMDFe(TEDocClient& cliente, const std::string& chave);
// The address of the DAMDFE PDF of a key.
std::string enderecoDamdfeMDFe(TEDocClient& cliente, const std::string& chave);
// POST "/ManagerAPIWeb/mdfe/email" of a prepared body.
std::string enviarEmailMDFeTexto(TEDocClient& cliente, const std::string& corpo);
// The cancellation and closing events: POST of the event's form line.
std::string cancelarChaveMDFe(TEDocClient& cliente, const std::string& corpo);
std::string encerrarChaveMDFe(TEDocClient& cliente, const std::string& corpo);

// The text of the answer's one field: its line end and closing delimiter removed, and its CDATA
// wrapper when it has one.
std::string campoUnicoRetorno(const std::string& retorno, const std::string& delimitador);

}  // namespace korva::edoc

#pragma once
// What the service makes of one document of a batch before the authority answers: the document's
// XML by its layout, signed, or the authority's refusal of it (the schema's, the access key's,
// or one of the authority's own rules).
#include <libxml/tree.h>

#include <string>

#include "services/edoc/assinatura_xml.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

struct DocumentoAssinado {
  std::string xml;     // the signed NFe, CTe or MDFe element, without declaration
  std::string digest;  // the signed element's digest (Base64), the protocol's digVal
  std::string cstat;   // the refusal's status, "" when the document may be authorised
  std::string xmotivo;
  bool Recusado() const { return !cstat.empty(); }
};

// A refusal with its status and text.
DocumentoAssinado Recusa(const std::string& cstat, const std::string& xmotivo);
// The schema's refusal (225) of `documento` ("da NF-e", "do CT-e"), its message cut to the 255
// characters the answer's text takes.
DocumentoAssinado FalhaDeEsquema(const std::string& documento, const std::string& mensagem);

// The key of the TX2 (the 44 digits after its Id's prefix) against the key its fields give and
// its own check digit: 502 when the two differ in a part or in the check digit the TX2 states
// (`digitoCampo`, empty when absent), 253 when its check digit is not the key's; no status when
// sound.
DocumentoAssinado RecusaDaChave(const std::string& chave, const std::string& chaveDosCampos,
                                const std::string& digitoCampo);

// Signs the element of Id `id` of the XML text and, with a schema, validates the signed document
// against it: the signed text and its digest, or the schema's refusal of `documento` ("da NF-e").
DocumentoAssinado AssinaXml(const std::string& xml, const std::string& id, const CertificadoServico& certificado,
                            const EsquemaXml* esquema, const std::string& documento);

// The date and time of an answer ("dd/MM/yyyy HH:mm:ss", the machine's local time) written as
// the layouts write it, with the machine's offset: "yyyy-MM-ddTHH:mm:ss-03:00".
std::string DataHoraComFuso(const std::string& dataAutorizacao);

}  // namespace korva::services

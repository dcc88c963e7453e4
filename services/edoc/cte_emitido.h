#pragma once
// What the document service's stand-in makes of one CT-e of a TX2 batch (model 57): the checks
// the service makes before it accepts the CT-e, the access key its fields give, the authorised
// XML (cteProc) it keeps and the DACTE it prints (its cancellation's event: cancelamento_compacto.h).
#include <pugixml.hpp>

#include <string>

#include "services/edoc/documento_emitido.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// The first required field the CT-e lacks (empty or absent), "" when it has them all: the fields
// of the access key, the nature of the operation and the CFOP, the environment, the issuer's
// name, the start and end states, the party that takes the service and the service's value.
std::string CampoObrigatorioAusenteCTe(const LoteDocumento& cte);

// The 44-digit key the CT-e's fields give.
std::string ChaveDosCamposCTe(const LoteDocumento& cte);

// The root of an authorised CT-e's XML, cteProc of layout 3.00, appended to `documento`: its
// CTe/infCte of the key, which is returned for its groups.
pugi::xml_node InfCteAutorizado(pugi::xml_document& documento, const std::string& chave);

// The CT-e's XML by the layout 4.00, checked against the layout's mandatory groups and elements
// (225 naming the missing one), signed; or the refusal (225, or the key's 502 and 253).
DocumentoAssinado PreparaCTe(const LoteDocumento& cte, const CertificadoServico& certificado);

// The authorised CT-e as the service hands it out: cteProc, the signed CTe with its protocol.
std::string XmlAutorizadoCTe(const LoteDocumento& cte, const DocumentoAssinado& assinado, const std::string& chave,
                             const std::string& protocolo, const std::string& dataAutorizacao);

// The DACTE: one A4 page with the key, number, series, route, issuer, sender, addressee, the
// service's value and the authorisation protocol.
std::string DactePdf(const LoteDocumento& cte, const std::string& chave, const std::string& protocolo,
                     const std::string& dataAutorizacao);

extern const ModeloEmitido kModeloCTe;

}  // namespace korva::services

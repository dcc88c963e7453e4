#pragma once
// What the document service's stand-in makes of one MDF-e of a TX2 batch (model 58, layout 3.00):
// the checks the service makes before it accepts the manifest, the access key its fields give,
// the authorised XML (mdfeProc) it keeps and the DAMDFE it prints (its cancellation's event:
// cancelamento_compacto.h).
#include <string>

#include "services/edoc/documento_emitido.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// The first required field the manifest lacks (empty or absent), "" when it has them all: the
// fields of the access key, the environment, issuer type, modal, first and last states, the
// issuer's name, an unloading town, the cargo's value, unit and weight, and the traction
// vehicle's plate.
std::string CampoObrigatorioAusenteMDFe(const LoteDocumento& mdfe);

// The 44-digit key the manifest's fields give.
std::string ChaveDosCamposMDFe(const LoteDocumento& mdfe);

// The manifest's XML by the layout 3.00 (road modal), checked against the layout's mandatory
// groups and elements (a driver among them), signed; or the refusal (225, 502, 253).
DocumentoAssinado PreparaMDFe(const LoteDocumento& mdfe, const CertificadoServico& certificado);

// The authorised MDF-e as the service hands it out: mdfeProc, the signed MDFe with its protocol.
std::string XmlAutorizadoMDFe(const LoteDocumento& mdfe, const DocumentoAssinado& assinado, const std::string& chave,
                              const std::string& protocolo, const std::string& dataAutorizacao);

// The DAMDFE: one A4 page with the key, number, series, route, issuer, vehicle, drivers, the
// documents carried and the authorisation protocol.
std::string DamdfePdf(const LoteDocumento& mdfe, const std::string& chave, const std::string& protocolo,
                      const std::string& dataAutorizacao);

extern const ModeloEmitido kModeloMDFe;

}  // namespace korva::services

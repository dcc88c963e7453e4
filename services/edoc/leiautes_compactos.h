#pragma once
// The CT-e (layout 4.00) and the MDF-e (layout 3.00, road modal) as the service builds them from
// their TX2: no registry ships their schemas, so their shapes are written here as compact models
// (modelo_xml.h) of their layouts' groups and elements, each leaf with the TX2 field that fills
// it, their mandatory groups and elements and the few patterns the refusals here rely on (city
// codes, documents, versions). A document that lacks a mandatory element is refused as the
// authority's schema refuses it (225), naming the element.
#include <string>

#include "services/edoc/documento_assinado.h"
#include "services/edoc/lote_tx2.h"
#include "services/edoc/modelo_xml.h"

namespace korva::services {

const ElementoModelo& ModeloCTe();
const ElementoModelo& ModeloMDFe();

// How the service makes one kind of these documents.
struct LeiauteCompacto {
  const ElementoModelo& (*modelo)();
  const char* ns;          // the layout's namespace
  const char* prefixoId;   // "CTe", "MDFe"
  const char* documento;   // "do CT-e", in the refusal's text
  const char* suplemento;  // the group the service adds outside the signed part ("infCTeSupl")
  const char* qrCode;      // its QR code element ("qrCodCTe")
  const char* consulta;    // the QR code's address, followed by the key and the environment
  const char* campoAmbiente;
  const char* campoDigito;  // the TX2 field of the key's check digit
  std::string (*chaveDosCampos)(const LoteDocumento& documento);
};

// The document's XML by its layout, checked, signed; or the refusal (225 for a missing element,
// 502 and 253 for the key).
DocumentoAssinado PreparaCompacto(const LoteDocumento& documento, const LeiauteCompacto& leiaute,
                                  const CertificadoServico& certificado);

}  // namespace korva::services

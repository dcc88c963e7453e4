#pragma once
// What the document service's stand-in makes of one NF-e of a TX2 batch: the checks the service
// makes before it accepts the note, the access key the note's fields give, the authorised XML it
// keeps, and the DANFE it prints.
#include <string>

#include "services/edoc/documento_emitido.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// The first required field the note lacks (empty or absent), "" when it has them all. The
// required fields: the ones of the access key, the nature of the operation, the note's kind and
// environment, the issuer's CNPJ and name, the recipient's CNPJ or CPF and name, and the total.
std::string CampoObrigatorioAusente(const LoteDocumento& nota);

// The 44-digit key the note's fields give (state, year and month of issue, issuer's CNPJ, model,
// series, number, emission form, numeric code, check digit).
std::string ChaveDosCampos(const LoteDocumento& nota);

// The note's XML by the NF-e 4.00 layout (NFC-e for model 65), signed and validated against the
// official schema, or the authority's refusal: the schema's (225), the key's (502, 253), the
// state registrations', the complement's reference, the totals' and the payments'.
DocumentoAssinado PreparaNFe(const LoteDocumento& nota, const CertificadoServico& certificado);

// The authorised document as the service hands it out: nfeProc, the signed NFe with the
// authorisation protocol. `dataAutorizacao` as "dd/MM/yyyy HH:mm:ss".
std::string XmlAutorizado(const LoteDocumento& nota, const DocumentoAssinado& assinado, const std::string& chave,
                          const std::string& protocolo, const std::string& dataAutorizacao);

// The DANFE of the note: one A4 page with the key, number, series, issuer, recipient, total and
// the authorisation protocol.
std::string DanfePdf(const LoteDocumento& nota, const std::string& chave, const std::string& protocolo,
                     const std::string& dataAutorizacao);

// The NF-e as the service emits it (model 55), made of the functions above.
extern const ModeloEmitido kModeloNFe;

}  // namespace korva::services

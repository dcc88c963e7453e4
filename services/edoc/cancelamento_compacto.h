#pragma once
// The cancellation event (110111) of a CT-e (layout 4.00) or an MDF-e (layout 3.00) as the tax
// authority takes and keeps it (evento_compacto.h): the detEvento's evCancCTe/evCancMDFe with the
// authorisation protocol and the justification.
#include <string>

#include "services/edoc/assinatura_xml.h"
#include "services/edoc/evento_nfe.h"

namespace korva::services {

struct CancelamentoDocumento {
  std::string chave;
  std::string autor;                 // the issuer's CNPJ (or CPF)
  std::string tpAmb;                 // "1" production, "2" homologation
  std::string dhEvento;              // "yyyy-MM-ddTHH:mm:ss-03:00"
  std::string protocoloAutorizacao;  // nProt of the document cancelled
  std::string justificativa;
  std::string protocolo;             // the event's registration
};

enum class DocumentoCancelado { CTe, MDFe };

// The authority's refusal of the justification (215: 15 to 255 characters of the layouts' texts,
// no blank at its ends); "" when it takes it.
std::string RecusaDaJustificativa(const std::string& justificativa);

// The registered event, signed and checked against its layout: `xml` the proc document, or the
// refusal (215 naming the missing or malformed element) with no `xml`.
EventoRecebido CancelamentoRegistrado(DocumentoCancelado documento, const CancelamentoDocumento& cancelamento,
                                      const CertificadoServico& certificado);

}  // namespace korva::services

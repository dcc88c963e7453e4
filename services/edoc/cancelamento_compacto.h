#pragma once
// The cancellation event (110111) of a CT-e (layout 4.00) or an MDF-e (layout 3.00) as the tax
// authority takes and keeps it: the procEventoCTe or procEventoMDFe pairing the signed event
// (eventoCTe/eventoMDFe: cOrgao, tpAmb, the author's CNPJ, the key, dhEvento with its zone,
// tpEvento, nSeqEvento, the detEvento's evCancCTe/evCancMDFe with the authorisation protocol and
// the justification) with the authority's registration (retEventoCTe/retEventoMDFe). No registry
// ships these layouts' schemas: they are written as compact models (modelo_xml.h) of their
// mandatory groups and elements and patterns, as the service checks CT-e and MDF-e documents;
// the CT-e event's Id carries its sequence in three digits, the MDF-e's in two.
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

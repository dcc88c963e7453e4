#pragma once
// An event of a CT-e (layout 4.00) or an MDF-e (layout 3.00) as the tax authority takes and keeps
// it: the procEventoCTe or procEventoMDFe pairing the signed event (eventoCTe/eventoMDFe: cOrgao,
// tpAmb, the author's CNPJ, the key, dhEvento with its zone, tpEvento, nSeqEvento and the
// detEvento holding the event's own group) with the authority's registration
// (retEventoCTe/retEventoMDFe). No registry ships these layouts' schemas: they are written as
// compact models (modelo_xml.h) of their mandatory groups, elements and patterns, as the service
// checks CT-e and MDF-e documents; the CT-e event's Id carries its sequence in three digits, the
// MDF-e's in two.
#include <string>
#include <utility>
#include <vector>

#include "services/edoc/assinatura_xml.h"
#include "services/edoc/evento_nfe.h"

namespace korva::services {

enum class DocumentoDoEvento { CTe, MDFe };

// The events of these layouts the service registers.
enum class TipoEventoCompacto {
  Cancelamento,  // 110111, evCancCTe / evCancMDFe
  Encerramento,  // 110112, evEncMDFe (an MDF-e's closing)
};

struct EventoCompacto {
  DocumentoDoEvento documento = DocumentoDoEvento::CTe;
  TipoEventoCompacto tipo = TipoEventoCompacto::Cancelamento;
  std::string chave;
  std::string autor;  // the issuer's CNPJ (or CPF)
  std::string tpAmb;  // "1" production, "2" homologation
  std::string dhEvento;  // "yyyy-MM-ddTHH:mm:ss-03:00"
  std::string nSeqEvento = "1";
  // The leaves of the event's own group by name, in the layout's order ("nProt", "xJust" …).
  std::vector<std::pair<std::string, std::string>> detalhe;
  std::string protocolo;  // the event's registration
};

// The registered event, signed and checked against its layout: `xml` the proc document, or the
// refusal (215 naming the missing or malformed element) with no `xml`.
EventoRecebido EventoCompactoRegistrado(const EventoCompacto& evento, const CertificadoServico& certificado);

}  // namespace korva::services

#pragma once
// An event of an NF-e (or NFC-e) as the tax authority takes and keeps it: the request's envelope
// built by the event layout (envEvento, version 1.00) with its signed evento (infEvento: cOrgao,
// tpAmb, the author's CNPJ or CPF, chNFe, dhEvento with its zone, tpEvento, nSeqEvento, verEvento,
// the event's own detEvento), checked against the official schemas the NF-e package ships (the
// envelope's envEvento_v1.00.xsd and the event's e<tpEvento>_v1.00.xsd), and, once registered,
// the procEventoNFe that pairs the evento with the authority's retEvento (status, text, protocol,
// dhRegEvento in the layout's date and time), checked against the event's proc schema.
#include <ctime>
#include <string>

#include "services/edoc/assinatura_xml.h"

namespace korva::services {

struct EventoNFe {
  std::string tpEvento;   // "110111" cancellation, "110110" correction letter, "110140" EPEC
  std::string chave;      // chNFe
  std::string cOrgao;     // the authority that takes it (the key's state; 91 the national one)
  std::string tpAmb;      // "1" production, "2" homologation
  std::string autor;      // the author's CNPJ (14 digits) or CPF (11)
  std::string dhEvento;   // "yyyy-MM-ddTHH:mm:ss-03:00"
  std::string nSeqEvento = "1";
  // The EPEC's: the state of the author's authority, which its registration names.
  std::string cOrgaoAutor;
  // The event's detEvento (version 1.00) in the NF-e namespace, as its layout writes it.
  std::string detEvento;
};

// What the authority made of an event: its refusal (status and text), or the event signed as it
// was received (`xml`, the evento element) and, once registered, the procEventoNFe.
struct EventoRecebido {
  std::string cstat;
  std::string xmotivo;
  std::string xml;
  std::string protocolo;
  std::string dhRegEvento;
  bool Recusado() const { return cstat != "135" && cstat != "136" && !cstat.empty(); }
};

// The event's Id: "ID" + tpEvento + key + the sequence in two digits.
std::string IdEventoNFe(const EventoNFe& evento);

// The event built and signed, checked against the envelope's schema and its own detEvento's: the
// schema's refusal (215 naming what fails) or the signed evento, `cstat` empty.
EventoRecebido RecebeEventoNFe(const EventoNFe& evento, const CertificadoServico& certificado);

// The registration of a received event: the retEvento with the status (135 linked to the NF-e,
// 136 registered without it) and its text, the protocol and dhRegEvento, and the procEventoNFe,
// which must pass the event's proc schema (raises std::runtime_error naming the failure when it
// does not: the service wrote an event the layout refuses).
EventoRecebido RegistraEventoNFe(const EventoNFe& evento, const EventoRecebido& recebido, const std::string& cstat,
                                 const std::string& xmotivo, const std::string& protocolo);

// --- the dates and times of events ---
// Now in the authority's own zone (Brasília), as the layouts' dhRegEvento writes it:
// "yyyy-MM-ddTHH:mm:ss-03:00".
std::string DataHoraBrasilia(std::time_t instante);
// An instant in a zone given as the layouts write it ("-04:00"): "yyyy-MM-ddTHH:mm:ss-04:00";
// "" when the zone is not one.
std::string DataHoraNoFuso(std::time_t instante, const std::string& fuso);
// The legal zone of a state by its IBGE code (a key's first two digits): "-05:00" Acre, "-04:00"
// Rondônia, Amazonas, Roraima, Mato Grosso do Sul and Mato Grosso, "-03:00" the others and a code
// that is no state's. The service dates by it the events whose request carries no date.
std::string FusoDaUF(const std::string& codigoUF);
// Whether an event's dhEvento (with its zone) is earlier than a document's authorisation as the
// answers write it ("dd/MM/yyyy HH:mm:ss", the machine's local time); false when either is no
// date.
bool EventoAntesDaAutorizacao(const std::string& dhEvento, const std::string& dataAutorizacao);
// A layout's date and time with its zone ("yyyy-MM-ddTHH:mm:ss±hh:mm") as an instant; -1 when it
// is not one.
std::time_t InstanteComFuso(const std::string& dataHora);
// An answer's date and time ("dd/MM/yyyy HH:mm:ss", the machine's local time) as an instant; -1
// when it is not one.
std::time_t InstanteLocal(const std::string& dataHora);

}  // namespace korva::services

#pragma once
// The NF-e events the document service sends on the manager's requests, answered as the tax
// authority answers them: the cancellation (110111) of an authorised NF-e or NFC-e and the
// correction letter (110110). Each is built by the event layout and checked against the official
// schemas (evento_nfe.h), then against the authority's rules: the note must be authorised (217
// unknown, 218 cancelled, 205 denied), a letter's sequence must be new (573), and the event may
// not be dated before the note's authorisation (579). A registered event is kept as the
// authority's procEventoNFe.
#include <functional>
#include <string>
#include <vector>

#include "services/edoc/carta_correcao_emitida.h"
#include "services/edoc/document_service.h"
#include "services/edoc/evento_nfe.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// What the service lends its events: the certificate it signs with and its protocol numbers (of
// the state code given).
struct ServicoEventos {
  const CertificadoServico& certificado;
  std::function<std::string(const std::string& codigoUF)> protocolo;
};

// The note an event is about: its answer at the service (null when the service never had it) and
// its TX2 (null when the service does not hold it, as for a scripted answer).
struct NotaDoEvento {
  DocumentAnswer* resposta = nullptr;
  const LoteDocumento* documento = nullptr;
};

// The cancellation of the note with the justification as sent, by the author's CNPJ; the
// service dates it now, in the zone of the key's state (the request carries no date). Registered
// (135), the note's answer becomes CANCELADA with the event's protocol, date ("dd/MM/yyyy
// HH:mm:ss", now) and procEventoNFe; refused, nothing changes.
EventoRecebido CancelaNFe(const ServicoEventos& servico, const std::string& chave, NotaDoEvento nota,
                          const std::string& justificativa, const std::string& autor);

// A document's answer once its cancellation was registered: CANCELADA with the event's status,
// text, protocol and XML, cancelled now ("dd/MM/yyyy HH:mm:ss").
void AnotaCancelamento(DocumentAnswer& documento, const EventoRecebido& cancelamento);

// A correction letter as the manager sends it: its sequence, the correction, its dhEvento (as
// the module sent it, the offset given apart in `fuso` when it carries none) and the authority
// (`orgao`, the key's state when empty). Registered (135), the letter joins `cartas` with its
// event; refused, nothing changes.
struct PedidoCarta {
  std::string chave, sequencia, correcao, dhEvento, fuso, orgao, autor;
};
EventoRecebido RegistraCartaCorrecao(const ServicoEventos& servico, const PedidoCarta& pedido, NotaDoEvento nota,
                                     std::vector<CartaCorrecaoRegistrada>& cartas);

// A registered event as the service's store lists it among a note's events: dated by its
// registration ("yyyy-mm-dd hh:nn:ss", as dhRegEvento writes it in its zone), its protocol, the
// authority's text and its whole procEventoNFe; `tipo` names it ("Cancelamento", "EPEC"). The
// handle is the caller's.
DocumentEvent EventoDaLoja(const std::string& procEventoNFe, const std::string& tipo);

// The environment of a note: its TX2's, homologation when the service does not hold it.
std::string AmbienteDaNota(const LoteDocumento* documento);

}  // namespace korva::services

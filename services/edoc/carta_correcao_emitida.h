#pragma once
// What the document service's stand-in makes of a correction letter (CC-e) it registers for an
// authorised NF-e: the letter's part of the event (evento_nfe.h builds and checks the rest) and
// the letter's print.
#include <optional>
#include <string>

#include "services/edoc/document_service.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// A letter the service registered: its sequence, the correction as sent, and its event.
struct CartaCorrecaoRegistrada {
  std::string sequencia;
  std::string correcao;
  DocumentEvent evento;  // datahora "yyyy-mm-dd hh:nn:ss", protocol, the procEventoNFe (event 110110)
};

// The detEvento of a correction letter (event 110110: the correction as sent and the conditions
// of use the layout writes).
std::string DetalheCartaCorrecao(const std::string& correcao);

// The letter's print: one A4 page with the note's key (and number, series and issuer when the
// service holds the note), the sequence, protocol and registration time, the correction and the
// conditions of use.
std::string CartaCorrecaoPdf(const CartaCorrecaoRegistrada& carta, const std::string& chave,
                             const LoteDocumento* nota);

}  // namespace korva::services

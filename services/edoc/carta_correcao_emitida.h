#pragma once
// What the document service's stand-in makes of a correction letter (CC-e) it registers for an
// authorised NF-e: the limits the tax authority sets on it, the event XML it keeps and hands out,
// and the letter's print.
#include <optional>
#include <string>

#include "services/edoc/document_service.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

// A letter the service registered: its sequence, the correction as sent, and its event.
struct CartaCorrecaoRegistrada {
  std::string sequencia;
  std::string correcao;
  DocumentEvent evento;  // datahora "yyyy-mm-dd hh:nn:ss", protocol, the procEventoNFe
};

// The reason the tax authority refuses a letter before it looks at the note (status code and
// text), nullopt when it passes: the correction must have 15 to 1000 characters (after trimming)
// and the event sequence must be a number from 1 to 20.
struct RecusaCarta {
  std::string cstat;
  std::string motivo;
};
std::optional<RecusaCarta> RecusaDoEsquema(const std::string& sequencia, const std::string& correcao);

// The procEventoNFe of a registered letter (event 110110 with the correction and the conditions
// of use, and the authority's registration); `dataHora` "yyyy-mm-dd hh:nn:ss".
std::string XmlCartaCorrecao(const std::string& chave, const std::string& sequencia, const std::string& correcao,
                             const std::string& protocolo, const std::string& dataHora);

// The letter's print: one A4 page with the note's key (and number, series and issuer when the
// service holds the note), the sequence, protocol and registration time, the correction and the
// conditions of use.
std::string CartaCorrecaoPdf(const CartaCorrecaoRegistrada& carta, const std::string& chave,
                             const LoteDocumento* nota);

}  // namespace korva::services

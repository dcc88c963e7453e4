#pragma once
// The bank's own payer's receipt of the boleto component's "PadraoReciboPersonalizado" layout: its
// HTML with the component's field tags ({{NomeSacado}} …, listed in cobrebemx.h) replaced by the
// document's values.
#include <string>

#include "platform/boleto/titulo.h"

namespace korva::edoc {

class TCobreBemXDocumento;

// `titulo` is the document as its bank's boleto (what the page prints: the nosso número with its
// digit, the typed line, the beneficiary). Each value is HTML-escaped; a tag of another name is
// left as it is.
std::string ReciboPersonalizado(const std::string& html, const TCobreBemXDocumento& documento,
                                const boleto::TgbTitulo& titulo);

}  // namespace korva::edoc

#pragma once
// Reading the document service's answers about coupons: the consult line of an NFC-e (or of an
// NF-e issued from a coupon), the cancel and voiding answers, the rejection check, the CDATA
// wrapper of the document XML and the normaliser of answers given in a contingency mode. Each
// reading stands apart from the database: the situation's description comes through a callback.
#include <functional>
#include <string>

#include "edoc/answers/retorno_manager.h"
#include "edoc/pdv/pdv_tipos.h"

namespace korva::edoc {

// The description of a situation letter (korva_pdv.DESCRICAO_SITUACAO).
using TDescricaoSituacaoNFCe = std::function<std::string(const std::string& letra)>;

// The consult fields the service is asked for, in this order.
inline constexpr const char* kCamposConsultaNFCe =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";

// One consult line split at the delimiter into `retorno` (protocol, key and its last digit, code,
// description, situation, e-mail flag and recipients, cancellation and authorisation dates,
// number, series, cancellation protocol and, when more follows, the XML); the situation word
// read as its letter (AUTORIZADA A, CANCELADA C, DENEGADA G, REJEITADA and INUTILIZADA D), then
// P when the description tells the coupon is still being processed; the letter's description.
void tratarRetornoConsultaNFCe(const std::string& texto, TRetornoManager& retorno, double id,
                               const std::string& delimitador, const TDescricaoSituacaoNFCe& descricao);

// Cancel answer: cancellation protocol, code, and the rest as the description.
TRetornoManager lerRetornoCancelamentoNFCe(const std::string& retorno, const std::string& delimitador);
// Voiding answer: protocol, code, and the rest as the description.
void lerRetornoNFCe(const std::string& retorno, TRetornoManager& resultado, const std::string& delimitador);

// Raises the text after the second delimiter when the answer holds "EXCEPTION" (exact case) or,
// in upper case, "REJEICAO" or "|102|".
void validarRejeicaoNFCe(const std::string& retorno, const std::string& delimitador);

// The document XML of an answer without its CDATA wrapper: the opening marker (when the text
// holds "<![CDATA[<") and the first "\linedelimiter]]>" and "]]>" removed; what follows the
// XML's last ">" in the answer line (the field's delimiter and the line break) is not kept.
std::string removerCDATA(const std::string& texto);

// The NFC-e contingency normaliser: parses the answer (tratarRetornoConsultaNFCe) and, when it
// reports the contingency of `modo` as accepted ("FS-DA": REGISTRADA and 999; "DPEC": DPEC, 124
// and RECEBIDO; "OFFLINE": REGISTRADA; "FSDA" and "Contingencia Offline": always), fixes the
// code or situation as that mode has it, and describes the coupon as issued in contingency.
// Failures are raised as "Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! "
// + line break + the error.
void tratarRetornoContingenciaNFCe(const std::string& retornoTexto, TRetornoManager& retorno, const std::string& modo,
                                   TTipoEnvioNFCe tipoEnvio, double id, const std::string& delimitador,
                                   const TDescricaoSituacaoNFCe& descricao);

}  // namespace korva::edoc

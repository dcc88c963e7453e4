#pragma once
// A cancellation that left a document in processing: the document service refused it, or may
// have made it (its request left and no answer said what became of it, or it answered the
// document cancelled and writing that failed). The document must not look authorised, nor wait
// in processing without the clerk knowing why: the manager's Resolve reads its situation at the
// service and records it.
#include <string>

#include "platform/net/net_error.h"

namespace korva::edoc {

// Whether a failed request may have reached the service: any failure but a refused connection.
inline bool PedidoPodeTerChegado(const net::ENetError& falha) { return !falha.ConnectionRefused(); }

// What the clerk does with a document left in processing (`situacao`: "A CTe ficou em
// processamento").
std::string OrientacaoEmProcessamento(const std::string& situacao);

// The clerk's message when the service may have cancelled the document ("NFe", "CTe", "MDFe")
// and the system did not record it: where it stays and the error.
std::string AvisoCancelamentoNaoGravado(const std::string& documento, const std::string& situacao,
                                        const std::string& erro);

}  // namespace korva::edoc

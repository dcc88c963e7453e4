#pragma once
// How a failed outside service reads to a clerk: the service's name followed by what happened
// ("não respondeu", "recusou o usuário ou a senha", "recusou o pedido: …"), so that each screen
// tells in one Portuguese line which service failed and how, and adds what to do.
#include <exception>
#include <string>

namespace korva {

// What happened, to follow the service's name: "não respondeu" (nothing answered, or the exchange
// was cut), "não respondeu a tempo", "recusou o usuário ou a senha" (401 or 403), "respondeu com
// erro (HTTP 500)", "respondeu algo que não pôde ser lido", "recusou o pedido: <the SOAP fault>";
// for an error that is no failure of the exchange, "falhou: " and the error's own text.
std::string OQueAconteceu(const std::exception& erro);

// The service's name, a blank and what happened.
std::string FalhaServico(const std::string& servico, const std::exception& erro);

// True when the error is a failure of the exchange with a service (no answer, an answer that
// cannot be used, a SOAP fault), not one of the caller's own steps.
bool FalhaDeComunicacao(const std::exception& erro);

// True when nothing usable came back because the service could not be reached or did not answer.
bool ServicoNaoRespondeu(const std::exception& erro);

}  // namespace korva

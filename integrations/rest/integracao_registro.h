#pragma once
// What every client of the outside-API registry shares: the word a log row stores for an
// operation letter, the outcome of a call by its status code, the error JSON a client returns
// when it builds a failure itself, and the mask that keeps credentials and tokens out of logged
// texts.
#include <string>

namespace korva::integrations {

// "INCLUSÃO" for "I", "ALTERAÇÃO" for "U", "CONSULTA" for "G", "EXCLUSÃO" for "D", else "PATCH".
std::string IdentificadorOperacao(const std::string& letra);

struct ResultadoIntegracao {
  std::string situacao;         // the log row's situacao
  std::string ultimaMensagem;   // the resource's ultima_mensagem
  int resolveIntegracao = 1;    // 0 succeeded, 1 pending
};
ResultadoIntegracao ResultadoPorStatus(int statusCode);

// {"errorCode":"404","status":"Erro","message":<mensagem>}
std::string RetornaJsonErro(const std::string& mensagem);

// What a clerk reads of a client's result: the message of an error JSON, any other text as it is
// ("OK" stays "OK").
std::string MensagemDoResultado(const std::string& resultado);

// The text with the value of every user, password, secret or token member replaced by a fixed
// mask; a text that is not JSON has such "name": "value" / name=value pairs masked as well.
std::string MascaraCredenciais(const std::string& texto);

}  // namespace korva::integrations

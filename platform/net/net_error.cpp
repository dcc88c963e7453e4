#include "platform/net/net_error.h"

#include <curl/curl.h>

#include "platform/base/technical_log.h"

namespace korva::net {

std::string TransferFailureText(int curlCode) {
  switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_COULDNT_CONNECT:
      return "o serviço não está no ar nesse endereço (a conexão foi recusada). Verifique se o serviço está no ar e "
             "o endereço configurado, e tente novamente.";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "o nome do servidor não foi encontrado. Verifique o endereço configurado e a rede.";
    case CURLE_OPERATION_TIMEDOUT:
      return "o serviço não respondeu a tempo. Tente novamente; se persistir, verifique se o serviço está no ar.";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return "a conexão foi interrompida antes da resposta do serviço. Tente novamente.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
      return "a conexão segura com o serviço falhou (certificado ou protocolo). Verifique o endereço e o certificado "
             "do serviço.";
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "o endereço configurado não é um endereço válido. Corrija-o na configuração.";
    case CURLE_LOGIN_DENIED:
      return "o servidor recusou o usuário ou a senha. Verifique-os na configuração.";
    default:
      return "a comunicação falhou (erro " + std::to_string(curlCode) +
             " da biblioteca de transferência). Tente novamente; se persistir, chame o suporte.";
  }
}

std::string HttpStatusText(long status) { return "respondeu com erro (HTTP " + std::to_string(status) + ")"; }

ENetError HttpStatusError(const std::string& servico, long status, const std::string& reason) {
  LogTechnical("HTTP", servico + ": " + std::to_string(status) + " " + reason);
  return ENetError(servico + " " + HttpStatusText(status), NetFailure{.httpStatus = status});
}

std::string SafeUrl(const std::string& url) {
  std::string result = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = result.find("://");
  const size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t authorityEnd = result.find('/', authorityStart);
  const size_t at = result.rfind('@', authorityEnd == std::string::npos ? result.size() : authorityEnd);
  if (at != std::string::npos && at >= authorityStart) result.erase(authorityStart, at + 1 - authorityStart);
  return result;
}

std::string RedactSecrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
      text.replace(at, secret.size(), "***");
  }
  return text;
}

}  // namespace korva::net

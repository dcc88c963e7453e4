#include "frame/falha_servico.h"

#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/net/soap_client.h"

namespace korva {

std::string OQueAconteceu(const std::exception& erro) {
  if (const auto* falha = dynamic_cast<const net::ESoapFault*>(&erro)) {
    const std::string motivo = Trim(falha->FaultString());
    return motivo.empty() ? "recusou o pedido" : "recusou o pedido: " + motivo;
  }
  if (const auto* rede = dynamic_cast<const net::ENetError*>(&erro)) {
    if (rede->TimedOut()) return "não respondeu a tempo";
    if (rede->NoAnswer()) return "não respondeu";
    const long status = rede->HttpStatus();
    if (status == 401 || status == 403) return "recusou o usuário ou a senha";
    if (status >= 400) return net::HttpStatusText(status);
    if (status > 0) return "respondeu algo que não pôde ser lido";
  }
  return std::string("falhou: ") + erro.what();
}

std::string FalhaServico(const std::string& servico, const std::exception& erro) {
  return servico + " " + OQueAconteceu(erro);
}

bool FalhaDeComunicacao(const std::exception& erro) {
  if (dynamic_cast<const net::ESoapFault*>(&erro) != nullptr) return true;
  const auto* rede = dynamic_cast<const net::ENetError*>(&erro);
  return rede != nullptr && (rede->NoAnswer() || rede->HttpStatus() != 0);
}

bool ServicoNaoRespondeu(const std::exception& erro) {
  const auto* rede = dynamic_cast<const net::ENetError*>(&erro);
  return rede != nullptr && rede->NoAnswer();
}

}  // namespace korva

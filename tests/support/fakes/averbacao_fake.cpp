#include "support/fakes/averbacao_fake.h"

namespace korva::test {

namespace {

services::DocumentoAverbacao Documento(const std::string& numero) { return {numero, "1", "0001", "11222333000181"}; }

services::ProtocoloAverbacao Protocolo(const std::string& numero) { return {"18/03/2026", "10:15:30", numero}; }

}  // namespace

std::string AverbacaoFake::Averbado(const std::string& numero, const std::string& protocolo) {
  return AverbacaoService::Averbado(Documento(numero), Protocolo(protocolo));
}

std::string AverbacaoFake::Teste(const std::string& numero, const std::string& protocolo) {
  return AverbacaoService::Averbado(Documento(numero), Protocolo(protocolo), true);
}

std::string AverbacaoFake::Erro(const std::string& numero, const std::string& codigo, const std::string& descricao,
                                const std::string& protocolo) {
  services::ErroAverbacao erro{codigo, descricao, "100", "50", "50", std::nullopt};
  if (!protocolo.empty()) erro.protocolo = Protocolo(protocolo);
  return AverbacaoService::Erro(Documento(numero), erro);
}

}  // namespace korva::test

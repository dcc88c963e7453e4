#include "server/packages/supplier_pay_resposta.h"

#include "platform/net/json_text.h"

namespace korva::server {

namespace {

// A member's text: strings as they stand, numbers as JSON writes them, anything else empty.
std::string Texto(const nlohmann::json& objeto, const char* nome) {
  const auto membro = objeto.find(nome);
  if (membro == objeto.end()) return "";
  if (membro->is_string()) return membro->get<std::string>();
  if (membro->is_number()) return membro->dump();
  return "";
}

}  // namespace

TRespostaSupplierPay LerRespostaSupplierPay(long statusHttp, const std::string& corpo) {
  TRespostaSupplierPay resposta;
  nlohmann::json json;
  try {
    json = net::ParseJson(corpo);
  } catch (const nlohmann::json::exception&) {
    resposta.mensagem = "Retorno inválido da integração Supplier Pay (HTTP " + std::to_string(statusHttp) + ").";
    return resposta;
  }
  if (!json.is_object()) {
    resposta.mensagem = "Retorno inválido da integração Supplier Pay (HTTP " + std::to_string(statusHttp) + ").";
    return resposta;
  }
  resposta.mensagem = Texto(json, "mensagem");
  resposta.codigoFaturamento = Texto(json, "codigoFaturamento");
  resposta.codigoAutorizacao = Texto(json, "codigoAutorizacao");
  resposta.aceita = statusHttp >= 200 && statusHttp < 300 && Texto(json, "status") == "OK";
  if (!resposta.aceita && resposta.mensagem.empty())
    resposta.mensagem = "A integração Supplier Pay recusou a solicitação (HTTP " + std::to_string(statusHttp) + ").";
  return resposta;
}

}  // namespace korva::server

#include "finance/boleto_api/configuracao_plugboleto.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {

TConfiguracaoPlugBoleto CarregarConfiguracaoPlugBoleto() {
  data::Query query;
  query.SQL.SetText(
      "SELECT URL_REGISTRO, URL_IMPRESSAO, CNPJ_SH, TOKEN_SH, CNPJ_CEDENTE FROM korva_fin.parametros_plugboleto");
  query.Open();
  TConfiguracaoPlugBoleto configuracao;
  if (!query.IsEmpty()) {
    configuracao.urlRegistro = Trim(query.FieldByName("URL_REGISTRO").AsString());
    configuracao.urlImpressao = Trim(query.FieldByName("URL_IMPRESSAO").AsString());
    configuracao.cnpjSh = Trim(query.FieldByName("CNPJ_SH").AsString());
    configuracao.tokenSh = Trim(query.FieldByName("TOKEN_SH").AsString());
    configuracao.cnpjCedente = Trim(query.FieldByName("CNPJ_CEDENTE").AsString());
  }
  if (configuracao.urlRegistro.empty() || configuracao.urlImpressao.empty() || configuracao.cnpjSh.empty() ||
      configuracao.tokenSh.empty() || configuracao.cnpjCedente.empty())
    throw Exception("Parâmetros do PlugBoleto não configurados.");
  return configuracao;
}

std::unique_ptr<net::HttpClient> CriarHTTPPlugBoleto(const TConfiguracaoPlugBoleto& configuracao) {
  auto http = std::make_unique<net::HttpClient>();
  http->SetHeader("Content-Type", "application/json");
  http->SetHeader("cnpj-sh", configuracao.cnpjSh);
  http->SetHeader("token-sh", configuracao.tokenSh);
  http->SetHeader("cnpj-cedente", configuracao.cnpjCedente);
  return http;
}

}  // namespace korva

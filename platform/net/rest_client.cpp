#include "platform/net/rest_client.h"

#include "platform/net/json_text.h"

namespace korva::net {

nlohmann::json RestResponse::Json() const {
  try {
    return ParseJson(text);
  } catch (const nlohmann::json::exception&) {
    throw ENetError("A resposta do serviço não é um JSON válido (HTTP " + std::to_string(status) + ")",
                    NetFailure{.httpStatus = status});
  }
}

RestClient::RestClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) { http_.SetFollowRedirects(true); }

void RestClient::SetBasicAuth(std::string user, std::string password) {
  http_.ClearAuth();
  http_.SetBasicAuth(std::move(user), std::move(password));
}

void RestClient::SetBearerToken(std::string token) {
  http_.ClearAuth();
  http_.SetBearerToken(std::move(token));
}

std::string RestClient::UrlOf(const std::string& resource) const {
  if (resource.empty()) return baseUrl_;
  std::string base = baseUrl_;
  while (!base.empty() && base.back() == '/') base.pop_back();
  size_t start = 0;
  while (start < resource.size() && resource[start] == '/') ++start;
  return base + "/" + resource.substr(start);
}

RestResponse RestClient::Execute(const std::string& method, const std::string& resource,
                                 const std::optional<nlohmann::json>& body) {
  HttpRequest request{method, UrlOf(resource), {{"Accept", "application/json"}}, "", {}};
  if (body) {
    try {
      request.body = body->dump();
    } catch (const nlohmann::json::exception& error) {
      throw ENetError(std::string("O corpo JSON da requisição é inválido: ") + error.what());
    }
    request.headers.push_back({"Content-Type", "application/json"});
  }
  HttpResponse reply = http_.Send(request);
  return {reply.status, std::move(reply.reason), std::move(reply.headers), std::move(reply.body)};
}

RestResponse RestClient::ExecuteJsonText(const std::string& method, const std::string& resource,
                                         const std::string& jsonBody) {
  HttpRequest request{method, UrlOf(resource), {{"Accept", "application/json"}, {"Content-Type", "application/json"}},
                      jsonBody, {}};
  HttpResponse reply = http_.Send(request);
  return {reply.status, std::move(reply.reason), std::move(reply.headers), std::move(reply.body)};
}

OAuth2Token FetchClientCredentialsToken(HttpClient& http, const std::string& tokenUrl, const std::string& clientId,
                                        const std::string& clientSecret, const std::string& scope) {
  std::vector<std::pair<std::string, std::string>> fields{{"grant_type", "client_credentials"}};
  if (!scope.empty()) fields.emplace_back("scope", scope);
  http.ClearAuth();
  http.SetBasicAuth(clientId, clientSecret);
  HttpResponse reply;
  try {
    reply = http.Send({"POST", tokenUrl, {{"Content-Type", "application/x-www-form-urlencoded"},
                                          {"Accept", "application/json"}},
                       FormEncode(fields), {}});
  } catch (...) {
    http.ClearAuth();
    throw;
  }
  http.ClearAuth();
  const std::string failure = "Falha ao obter o token de acesso em " + SafeUrl(tokenUrl);
  if (!reply.IsSuccess())
    throw HttpStatusError(failure + ": o serviço", reply.status, reply.reason);
  nlohmann::json answer = nlohmann::json::parse(reply.body, nullptr, false);
  if (!answer.is_object() || !answer.contains("access_token") || !answer["access_token"].is_string())
    throw ENetError(failure + ": resposta sem access_token", NetFailure{.httpStatus = reply.status});
  OAuth2Token token;
  token.accessToken = answer["access_token"].get<std::string>();
  if (answer.contains("token_type") && answer["token_type"].is_string())
    token.tokenType = answer["token_type"].get<std::string>();
  if (answer.contains("expires_in")) token.expiresIn = JsonInteger(answer["expires_in"]).value_or(0);
  return token;
}

}  // namespace korva::net

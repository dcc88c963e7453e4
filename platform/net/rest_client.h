#pragma once
// JSON REST calls over the HTTP client: a base URL and resources below it, JSON bodies in and
// out, HTTP basic or bearer authentication (installing one replaces the other), redirects
// followed. Replies of any status are returned to the caller, who decides what an error is.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace korva::net {

struct RestResponse {
  long status = 0;
  std::string reason;
  std::vector<HttpHeader> headers;
  std::string text;  // the answer as received (UTF-8)

  bool IsSuccess() const { return status >= 200 && status < 300; }
  // The answer parsed as JSON; raises ENetError when it is not JSON.
  nlohmann::json Json() const;
};

class RestClient {
 public:
  explicit RestClient(std::string baseUrl = "");

  const std::string& BaseUrl() const { return baseUrl_; }
  void SetBaseUrl(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
  HttpClient& Http() { return http_; }

  void SetBasicAuth(std::string user, std::string password);
  void SetBearerToken(std::string token);
  void ClearAuth() { http_.ClearAuth(); }

  // `resource` is appended to the base URL with one "/" between them; a body is sent as compact
  // JSON with the media type application/json.
  RestResponse Execute(const std::string& method, const std::string& resource,
                       const std::optional<nlohmann::json>& body = std::nullopt);
  // The same with a body already written as JSON text (a document whose members keep their order).
  RestResponse ExecuteJsonText(const std::string& method, const std::string& resource, const std::string& jsonBody);
  RestResponse Get(const std::string& resource) { return Execute("GET", resource); }
  RestResponse Post(const std::string& resource, const nlohmann::json& body) { return Execute("POST", resource, body); }
  RestResponse Put(const std::string& resource, const nlohmann::json& body) { return Execute("PUT", resource, body); }
  RestResponse Patch(const std::string& resource, const nlohmann::json& body) {
    return Execute("PATCH", resource, body);
  }
  RestResponse Delete(const std::string& resource) { return Execute("DELETE", resource); }

  // The full address of a resource.
  std::string UrlOf(const std::string& resource) const;

 private:
  std::string baseUrl_;
  HttpClient http_;
};

// An OAuth 2.0 access token; the caller keeps it (and its validity) where it needs to.
struct OAuth2Token {
  std::string accessToken;
  std::string tokenType;
  long long expiresIn = 0;  // seconds, 0 when the server did not say
};

// Fetches a token with the client-credentials grant: a form body grant_type=client_credentials
// (and scope when given), the client id and secret sent as HTTP basic authentication. Raises
// ENetError when the server refuses or answers without "access_token"; the message carries the
// status and never the secret. The call is made with `http` (its time-outs apply), which is left
// without authentication afterwards.
OAuth2Token FetchClientCredentialsToken(HttpClient& http, const std::string& tokenUrl, const std::string& clientId,
                                        const std::string& clientSecret, const std::string& scope = "");

}  // namespace korva::net

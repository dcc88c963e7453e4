#pragma once
// A loopback fake of the card-payment checkout API: an OAuth token endpoint answering the
// client-credentials call made with HTTP basic authentication, payment links (products) that can
// be created, read and deleted, the payments of a link, checkout orders by order number, and capture and
// void of an order's transaction. Every answer is scripted by the test; unscripted resources
// answer 404 with an empty body, as the API does for what it does not know.
#include <map>
#include <mutex>
#include <string>

#include "support/fakes/http_fake.h"

namespace korva::test {

class CheckoutFake {
 public:
  static constexpr const char* kTokenPath = "public/v2/token";
  static constexpr const char* kProductsPath = "api/public/v1/products";
  static constexpr const char* kOrdersPath = "api/public/v2/orders";

  CheckoutFake();

  HttpFake& Server() { return server_; }
  std::string BaseUrl() const { return server_.BaseUrl(); }

  // The token handed out to a call with these client credentials (others get 401).
  void SetCredentials(const std::string& clientId, const std::string& clientSecret);
  void SetToken(const std::string& accessToken, long long expiresIn);
  // Only requests carrying this bearer token are served; others get 401.
  void RequireBearer(const std::string& accessToken);

  // POST products (a new link) answers `json` with 201 (empty: 400 with an empty body).
  void SetCreatedLink(const std::string& json);
  // GET and PUT products/<id> answer `json`; DELETE products/<id> answers 204.
  void SetLink(const std::string& id, const std::string& json);
  // GET products/<id>/payments answers `json` (empty: 404 with an empty body).
  void SetPayments(const std::string& id, const std::string& json);
  // GET orders/<orderNumber> answers `json`.
  void SetOrder(const std::string& orderNumber, const std::string& json);
  // PUT orders/<orderNumber>/capture and /void answer {"status": <status>}.
  void SetTransactionStatus(const std::string& orderNumber, int captureStatus, int voidStatus);

 private:
  FakeReply Answer(const RecordedRequest& request);

  HttpFake server_;
  std::mutex mutex_;
  std::string basic_;
  std::string accessToken_;
  long long expiresIn_ = 0;
  std::string requiredBearer_;
  std::string createdLink_;
  std::map<std::string, std::string> links_;
  std::map<std::string, std::string> payments_;
  std::map<std::string, std::string> orders_;
  std::map<std::string, std::pair<int, int>> transactions_;
};

}  // namespace korva::test

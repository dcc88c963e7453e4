#include "support/fakes/checkout_fake.h"

#include <nlohmann/json.hpp>

#include "platform/net/base64.h"

namespace korva::test {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

FakeReply Empty(int status) { return FakeReply::Text("", status); }

}  // namespace

CheckoutFake::CheckoutFake() {
  server_.On("*", "/*", [this](const RecordedRequest& request) { return Answer(request); });
}

void CheckoutFake::SetCredentials(const std::string& clientId, const std::string& clientSecret) {
  std::lock_guard lock(mutex_);
  basic_ = "Basic " + net::Base64Encode(clientId + ":" + clientSecret);
}

void CheckoutFake::SetToken(const std::string& accessToken, long long expiresIn) {
  std::lock_guard lock(mutex_);
  accessToken_ = accessToken;
  expiresIn_ = expiresIn;
}

void CheckoutFake::RequireBearer(const std::string& accessToken) {
  std::lock_guard lock(mutex_);
  requiredBearer_ = accessToken;
}

void CheckoutFake::SetCreatedLink(const std::string& json) {
  std::lock_guard lock(mutex_);
  createdLink_ = json;
}

void CheckoutFake::SetLink(const std::string& id, const std::string& json) {
  std::lock_guard lock(mutex_);
  links_[id] = json;
}

void CheckoutFake::SetPayments(const std::string& id, const std::string& json) {
  std::lock_guard lock(mutex_);
  payments_[id] = json;
}

void CheckoutFake::SetOrder(const std::string& orderNumber, const std::string& json) {
  std::lock_guard lock(mutex_);
  orders_[orderNumber] = json;
}

void CheckoutFake::SetTransactionStatus(const std::string& orderNumber, int captureStatus, int voidStatus) {
  std::lock_guard lock(mutex_);
  transactions_[orderNumber] = {captureStatus, voidStatus};
}

FakeReply CheckoutFake::Answer(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  const std::string path = request.path.substr(1);
  if (path == kTokenPath) {
    if (request.method != "POST" || request.Header("Authorization") != basic_) return Empty(401);
    nlohmann::ordered_json token;
    token["access_token"] = accessToken_;
    token["token_type"] = "Bearer";
    token["expires_in"] = expiresIn_;
    return FakeReply::Json(token.dump());
  }
  if (!requiredBearer_.empty() && request.Header("Authorization") != "Bearer " + requiredBearer_) return Empty(401);

  if (path == kProductsPath && request.method == "POST")
    return createdLink_.empty() ? Empty(400) : FakeReply::Json(createdLink_, 201);
  const std::string products = std::string(kProductsPath) + "/";
  const std::string orders = std::string(kOrdersPath) + "/";
  if (StartsWith(path, products)) {
    std::string id = path.substr(products.size());
    const std::string suffix = "/payments";
    if (id.size() > suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0) {
      id.resize(id.size() - suffix.size());
      const auto found = payments_.find(id);
      if (request.method != "GET" || found == payments_.end() || found->second.empty()) return Empty(404);
      return FakeReply::Json(found->second);
    }
    const auto found = links_.find(id);
    if (found == links_.end()) return Empty(404);
    if (request.method == "GET" || request.method == "PUT") return FakeReply::Json(found->second);
    if (request.method == "DELETE") {
      links_.erase(found);
      return Empty(204);
    }
    return Empty(405);
  }
  if (StartsWith(path, orders)) {
    std::string rest = path.substr(orders.size());
    for (const auto& [action, isCapture] : {std::pair<std::string, bool>{"/capture", true}, {"/void", false}}) {
      if (rest.size() > action.size() && rest.compare(rest.size() - action.size(), action.size(), action) == 0) {
        const auto found = transactions_.find(rest.substr(0, rest.size() - action.size()));
        if (request.method != "PUT" || found == transactions_.end()) return Empty(404);
        nlohmann::ordered_json answer;
        answer["status"] = isCapture ? found->second.first : found->second.second;
        return FakeReply::Json(answer.dump());
      }
    }
    const auto found = orders_.find(rest);
    if (request.method != "GET" || found == orders_.end()) return Empty(404);
    return FakeReply::Json(found->second);
  }
  return Empty(404);
}

}  // namespace korva::test

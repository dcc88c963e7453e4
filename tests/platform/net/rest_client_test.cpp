#include "platform/net/rest_client.h"

#include <gtest/gtest.h>

#include "support/fakes/http_fake.h"

namespace korva::net {
namespace {

using korva::test::FakeReply;
using korva::test::HttpFake;

TEST(RestClient, OAuth2TokenFetchThenBearerCall) {
  HttpFake server;
  server.On("POST", "/oauth/token",
            FakeReply::Json(R"({"access_token":"tk-9f8e","token_type":"bearer","expires_in":1199})"));
  server.On("POST", "/api/v1/links", FakeReply::Json(R"({"id":"L1","shortUrl":"https://x/y","price":1050})", 201));

  HttpClient tokenClient;
  const OAuth2Token token =
      FetchClientCredentialsToken(tokenClient, server.Url("/oauth/token"), "client-id", "client-s3cret", "api");
  EXPECT_EQ(token.accessToken, "tk-9f8e");
  EXPECT_EQ(token.tokenType, "bearer");
  EXPECT_EQ(token.expiresIn, 1199);
  const auto tokenRequest = server.LastRequest();
  EXPECT_EQ(tokenRequest.body, "grant_type=client_credentials&scope=api");
  EXPECT_EQ(tokenRequest.Header("Authorization"), "Basic Y2xpZW50LWlkOmNsaWVudC1zM2NyZXQ=");

  RestClient client(server.Url("/api/v1/"));
  client.SetBearerToken(token.accessToken);
  const RestResponse reply = client.Post("/links", {{"orderNumber", "123"}, {"price", 1050}});
  EXPECT_EQ(reply.status, 201);
  EXPECT_EQ(reply.Json()["shortUrl"], "https://x/y");
  const auto call = server.LastRequest();
  EXPECT_EQ(call.path, "/api/v1/links");
  EXPECT_EQ(call.Header("Authorization"), "Bearer tk-9f8e");
  EXPECT_EQ(call.Header("Content-Type"), "application/json");
  EXPECT_EQ(call.body, R"({"orderNumber":"123","price":1050})");
}

TEST(RestClient, BasicAuthReplacesTheBearerToken) {
  HttpFake server;
  server.On("*", "/api/*", FakeReply::Json("{}"));
  RestClient client(server.Url("/api"));
  client.SetBearerToken("old");
  client.SetBasicAuth("u", "p");
  client.Get("pedidos/42");
  EXPECT_EQ(server.LastRequest().path, "/api/pedidos/42");
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Basic dTpw");
  client.SetBearerToken("new");
  client.Delete("pedidos/42");
  EXPECT_EQ(server.LastRequest().method, "DELETE");
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Bearer new");
}

TEST(RestClient, RefusedTokenAndNonJsonAnswersRaiseWithoutTheSecret) {
  HttpFake server;
  server.On("POST", "/token", FakeReply::Json(R"({"error":"invalid_client"})", 401));
  server.On("POST", "/token-empty", FakeReply::Json(R"({"token_type":"bearer"})"));
  server.On("GET", "/html", FakeReply::Text("<html/>", 500));
  HttpClient http;
  try {
    FetchClientCredentialsToken(http, server.Url("/token"), "id", "TopSecret");
    FAIL();
  } catch (const ENetError& error) {
    EXPECT_NE(error.Message().find("HTTP 401"), std::string::npos) << error.Message();
    EXPECT_EQ(error.Message().find("TopSecret"), std::string::npos);
  }
  EXPECT_THROW(FetchClientCredentialsToken(http, server.Url("/token-empty"), "id", "s"), ENetError);
  RestClient client(server.BaseUrl());
  const RestResponse reply = client.Get("html");
  EXPECT_EQ(reply.status, 500);
  EXPECT_THROW(reply.Json(), ENetError);
}

}  // namespace
}  // namespace korva::net

#pragma once
// A database with the webhooks API registered on a loopback server (its address ending in "/"),
// user and password for its basic authentication, and the resource "Reclassificacao".
#include <string>

#include "support/fakes/http_fake.h"
#include "support/fixture_database.h"

namespace korva::test {

class WebhooksFixture {
 public:
  static constexpr const char* kServico = "api/v1/reclassificacao";
  static constexpr const char* kCaminho = "/api/v1/reclassificacao";

  WebhooksFixture();

  FixtureDatabase& Db() { return db_; }
  HttpFake& Server() { return server_; }
  // The webhooks API answers every POST of the resource with this JSON.
  void Answer(const std::string& json, int status = 200);
  std::string Text(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  double Number(const std::string& sql) { return db_.Scalar(sql).AsDouble(); }

 private:
  FixtureDatabase db_;
  HttpFake server_;
};

}  // namespace korva::test

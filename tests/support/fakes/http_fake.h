#pragma once
// The tests' loopback HTTP server: the one the stand-ins of outside services are built on
// (services/http/loopback_http_server.h), under the names the fakes use.
#include "services/http/loopback_http_server.h"

namespace korva::test {

using HttpFake = services::LoopbackHttpServer;
using FakeReply = services::HttpReply;
using RecordedRequest = services::RecordedRequest;
using RecordedPart = services::RecordedPart;

}  // namespace korva::test

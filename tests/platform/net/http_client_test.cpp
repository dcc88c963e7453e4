#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/fakes/http_fake.h"
#include "support/temp_dir.h"

namespace korva::net {
namespace {

using korva::test::FakeReply;
using korva::test::HttpFake;
using namespace std::chrono_literals;

TEST(HttpClient, CookiesSetByOneAnswerAreSentBackOnTheNextRequest) {
  HttpFake server;
  server.On("POST", "/login",
            FakeReply::Text("ok").WithHeader("Set-Cookie", "SESSIONID=abc123; Path=/").WithHeader("Set-Cookie",
                                                                                                   "lang=pt; Path=/"));
  server.On("GET", "/data", FakeReply::Text("data"));
  HttpClient client;
  client.PostForm(server.Url("/login"), {{"user", "joao"}});
  client.Get(server.Url("/data"));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].HasHeader("Cookie"));
  EXPECT_EQ(requests[1].Cookie("SESSIONID"), "abc123");
  EXPECT_EQ(requests[1].Cookie("lang"), "pt");

  // Another client has its own jar; clearing the jar forgets the session.
  HttpClient other;
  other.Get(server.Url("/data"));
  EXPECT_FALSE(server.LastRequest().HasHeader("Cookie"));
  client.ClearCookies();
  client.Get(server.Url("/data"));
  EXPECT_FALSE(server.LastRequest().HasHeader("Cookie"));
}

TEST(HttpClient, CustomHeadersArriveExactlyAsGiven) {
  HttpFake server;
  server.On("POST", "/doc", FakeReply::Text("ok"));
  HttpClient client;
  client.SetHeader("cnpj_Emitente", "12.345.678/0001-90");
  client.SetHeader("X-Chave", "first");
  client.SetHeader("X-Chave", "  spaced  value;with=odd,chars ");  // replaces the first value
  client.Post(server.Url("/doc"), "<x/>", "application/xml; charset=ISO-8859-1",
              {{"TOKEN_acesso", "T0k3n"}});

  const auto request = server.LastRequest();
  std::vector<std::string> names;
  for (const auto& header : request.headers) names.push_back(header.first);
  EXPECT_NE(std::find(names.begin(), names.end(), "cnpj_Emitente"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "TOKEN_acesso"), names.end());
  EXPECT_EQ(request.Header("cnpj_Emitente"), "12.345.678/0001-90");
  EXPECT_EQ(request.Header("X-Chave"), "spaced  value;with=odd,chars");  // outer blanks are not part of a value
  EXPECT_EQ(request.Header("TOKEN_acesso"), "T0k3n");
  EXPECT_EQ(request.Header("Content-Type"), "application/xml; charset=ISO-8859-1");
  EXPECT_FALSE(request.HasHeader("Expect"));
  EXPECT_EQ(request.body, "<x/>");
}

TEST(HttpClient, BasicAuthIsSentWithTheFirstRequestAndBearerReplacesNothingElse) {
  HttpFake server;
  server.On("GET", "/", FakeReply::Text("ok"));
  HttpClient client;
  client.SetBasicAuth("usuario", "s3nh@:secreta");
  client.Get(server.Url("/"));
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Basic dXN1YXJpbzpzM25oQDpzZWNyZXRh");
  EXPECT_EQ(server.RequestCount(), 1u);

  client.ClearAuth();
  client.SetBearerToken("eyJ.token");
  client.Get(server.Url("/"));
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Bearer eyJ.token");
}

TEST(HttpClient, AskedHttpVersionIsUsed) {
  HttpFake server;
  server.On("GET", "/", FakeReply::Text("ok"));
  HttpClient client;
  client.Get(server.Url("/"));
  EXPECT_EQ(server.LastRequest().version, "HTTP/1.1");
  client.SetHttpVersion(HttpVersion::Http10);
  client.Get(server.Url("/"));
  EXPECT_EQ(server.LastRequest().version, "HTTP/1.0");
}

TEST(HttpClient, ReplyStatusHeadersAndBodyBytes) {
  HttpFake server;
  const std::string bytes("\x00\x01\xff\r\n", 5);
  server.On("GET", "/bin", FakeReply::Bytes(bytes, "application/octet-stream", 202).WithHeader("X-Protocolo", "99"));
  server.On("GET", "/missing", FakeReply::Text("não existe", 404));
  HttpClient client;
  const HttpResponse reply = client.Get(server.Url("/bin?a=1&b=%C3%A7"));
  EXPECT_EQ(reply.status, 202);
  EXPECT_EQ(reply.reason, "Accepted");
  EXPECT_EQ(reply.body, bytes);
  EXPECT_EQ(reply.Header("x-protocolo").value_or(""), "99");
  EXPECT_FALSE(reply.Header("X-Absent").has_value());
  EXPECT_EQ(server.LastRequest().query, "a=1&b=%C3%A7");
  EXPECT_EQ(server.LastRequest().QueryParam("b"), "ç");

  const HttpResponse missing = client.Get(server.Url("/missing"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.IsSuccess());
  EXPECT_EQ(missing.Text(), "não existe");
}

// A fake told to answer 204 with a body sends none, as HTTP has it: the bytes would otherwise
// be read as the start of the next answer on the same connection.
TEST(HttpClient, ANoContentAnswerLeavesTheConnectionFitForTheNext) {
  HttpFake server;
  server.On("PUT", "/motorista/1", FakeReply::Json(R"({"codigo":"M90"})", 204));
  server.On("PUT", "/veiculo/1", FakeReply::Json(R"({"codigo":"V90"})", 201));
  HttpClient client;
  for (int round = 0; round < 20; ++round) {
    const HttpResponse none = client.Send({"PUT", server.Url("/motorista/1"), {}, "{}", {}});
    EXPECT_EQ(none.status, 204);
    EXPECT_EQ(none.body, "");
    const HttpResponse next = client.Send({"PUT", server.Url("/veiculo/1"), {}, "{}", {}});
    EXPECT_EQ(next.status, 201);
    EXPECT_EQ(next.Text(), R"({"codigo":"V90"})");
  }
}

TEST(HttpClient, BodyTextDecodesAsTheCallerSays) {
  HttpFake server;
  server.On("GET", "/1252", FakeReply::Bytes("Emiss\xE3o \x80 10,00 \x96 \x93ok\x94", "text/plain"));
  HttpClient client;
  const HttpResponse reply = client.Get(server.Url("/1252"));
  EXPECT_EQ(reply.Text(TextEncoding::Windows1252), "Emissão € 10,00 – “ok”");
  EXPECT_EQ(reply.Text(TextEncoding::Latin1).substr(0, 8), "Emissão");
}

TEST(HttpClient, PostFormAndMultipart) {
  HttpFake server;
  server.On("POST", "*", FakeReply::Text("ok"));
  HttpClient client;
  client.PostForm(server.Url("/form"), {{"nome", "João da Silva"}, {"a&b", "1=2"}});
  auto request = server.LastRequest();
  EXPECT_EQ(request.body, "nome=Jo%C3%A3o+da+Silva&a%26b=1%3D2");
  EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");

  client.PostMultipart(server.Url("/upload"),
                       {{"campo", "valor", "", ""}, {"arquivo", "<NFe/>", "nota.xml", "application/xml"}});
  request = server.LastRequest();
  ASSERT_EQ(request.parts.size(), 2u);
  for (const auto& part : request.parts) {
    if (part.name == "arquivo") {
      EXPECT_EQ(part.fileName, "nota.xml");
      EXPECT_EQ(part.contentType, "application/xml");
      EXPECT_EQ(part.content, "<NFe/>");
    } else {
      EXPECT_EQ(part.content, "valor");
    }
  }
}

TEST(HttpClient, OtherVerbsCarryTheirBody) {
  HttpFake server;
  server.On("*", "/r", FakeReply::Text("ok"));
  HttpClient client;
  for (const std::string method : {"PUT", "PATCH", "DELETE"}) {
    client.Send({method, server.Url("/r"), {{"Content-Type", "application/json"}}, "{\"m\":1}", {}});
    EXPECT_EQ(server.LastRequest().method, method);
    EXPECT_EQ(server.LastRequest().body, "{\"m\":1}");
  }
}

TEST(HttpClient, SilentServerTimesOutWithAClearError) {
  HttpFake server;
  server.On("GET", "/slow", FakeReply::Text("late").WithDelay(5s));
  HttpClient client;
  client.SetTimeout(300ms);
  try {
    client.Get(server.Url("/slow?token=segredo"));
    FAIL() << "no time-out";
  } catch (const ENetError& error) {
    EXPECT_TRUE(error.TimedOut());
    const std::string message = error.Message();
    EXPECT_NE(message.find("Tempo limite esgotado"), std::string::npos) << message;
    EXPECT_NE(message.find(server.Url("/slow")), std::string::npos) << message;
    EXPECT_EQ(message.find("segredo"), std::string::npos) << message;
    // What happened in Portuguese; the transfer library's own words go to the technical log.
    EXPECT_NE(message.find(": o serviço não respondeu a tempo."), std::string::npos) << message;
    EXPECT_EQ(message.find("timed out"), std::string::npos) << message;
  }
}

TEST(HttpClient, FailedAuthenticatedRequestNamesNoSecret) {
  int port;
  {
    HttpFake closed;
    port = closed.Port();
  }
  HttpClient client;
  client.SetConnectTimeout(2s);
  client.SetBasicAuth("admin", "Pa55word!");
  try {
    client.Get("http://admin:Pa55word!@127.0.0.1:" + std::to_string(port) + "/x?senha=Pa55word!");
    FAIL() << "connected to a closed port";
  } catch (const ENetError& error) {
    EXPECT_FALSE(error.TimedOut());
    EXPECT_NE(error.Message().find("Falha na comunicação com http://127.0.0.1:"), std::string::npos) << error.Message();
    EXPECT_NE(error.Message().find("/x: o serviço não está no ar nesse endereço (a conexão foi recusada)."),
              std::string::npos)
        << error.Message();
    EXPECT_EQ(error.Message().find("connect"), std::string::npos) << error.Message();
    EXPECT_EQ(error.Message().find("Pa55word"), std::string::npos) << error.Message();
    EXPECT_EQ(error.Message().find("admin"), std::string::npos) << error.Message();
  }
}

TEST(HttpClient, DownloadLandsWhereAsked) {
  korva::test::TempDir temp;
  const std::string source = temp.File("origem.pdf");
  std::ofstream(source, std::ios::binary) << std::string("%PDF-1.4\0\x01\x02", 11);
  HttpFake server;
  server.ServeFile("/danfe.pdf", source, "application/pdf");
  HttpClient client;
  const std::string target = temp.File("baixado.pdf");
  const HttpResponse reply = client.Download(server.Url("/danfe.pdf"), target);
  EXPECT_EQ(reply.status, 200);
  std::ifstream in(target, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), std::string("%PDF-1.4\0\x01\x02", 11));

  // A failed download raises and leaves neither the target nor a partial file.
  const std::string absent = temp.File("nada.pdf");
  EXPECT_THROW(client.Download(server.Url("/nao-existe.pdf"), absent), ENetError);
  EXPECT_FALSE(std::filesystem::exists(absent));
  EXPECT_FALSE(std::filesystem::exists(absent + ".part"));
}

TEST(HttpClient, SafeUrlAndRedaction) {
  EXPECT_EQ(SafeUrl("https://u:p@host:8443/a/b?token=1#frag"), "https://host:8443/a/b");
  EXPECT_EQ(SafeUrl("http://host/path"), "http://host/path");
  EXPECT_EQ(SafeUrl("http://host/a@b"), "http://host/a@b");
  EXPECT_EQ(RedactSecrets("user x pass Pw pass Pw", {"Pw", ""}), "user x pass *** pass ***");
}

}  // namespace
}  // namespace korva::net

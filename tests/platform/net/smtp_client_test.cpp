#include "platform/net/smtp_client.h"

#include <gtest/gtest.h>

#include "platform/net/base64.h"
#include "platform/net/net_error.h"
#include "support/fakes/smtp_fake.h"

namespace korva::net {
namespace {

using korva::test::SmtpFake;

SmtpSettings Loopback(int port) {
  SmtpSettings settings;
  settings.host = std::string("127.0.0.1");
  settings.port = port;
  return settings;
}

// The decoded content of the MIME part whose headers contain `marker`.
std::string PartContent(const std::string& data, const std::string& marker) {
  const size_t at = data.find(marker);
  if (at == std::string::npos) return "";
  const size_t start = data.find("\r\n\r\n", at) + 4;
  const size_t end = data.find("\r\n--", start);
  return Base64Decode(data.substr(start, end - start));
}

TEST(SmtpClient, MessageWithAttachmentReachesTheServer) {
  SmtpFake server;
  SmtpSettings settings = Loopback(server.Port());
  settings.user = "faturamento@empresa.com.br";
  settings.password = "m41l-pass";
  MailMessage message;
  message.from = "faturamento@empresa.com.br";
  message.fromName = "Faturamento Açaí";
  message.to = SplitAddresses("cliente@x.com.br; compras@x.com.br,");
  message.cc = {"copia@x.com.br"};
  message.bcc = {"oculto@x.com.br"};
  message.subject = "NF-e nº 123";
  message.body = "Segue a nota fiscal eletrônica.";
  message.attachments.push_back({"35190001.xml", std::string("<NFe>\0\xff</NFe>", 13), "application/xml"});
  SendMail(settings, message);

  ASSERT_TRUE(server.WaitForMessage());
  const auto session = server.Message();
  EXPECT_EQ(session.user, "faturamento@empresa.com.br");
  EXPECT_EQ(session.password, "m41l-pass");
  EXPECT_EQ(session.mailFrom, "faturamento@empresa.com.br");
  EXPECT_EQ(session.recipients,
            (std::vector<std::string>{"cliente@x.com.br", "compras@x.com.br", "copia@x.com.br", "oculto@x.com.br"}));
  const std::string& data = session.data;
  EXPECT_NE(data.find("To: cliente@x.com.br, compras@x.com.br\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Cc: copia@x.com.br\r\n"), std::string::npos);
  EXPECT_EQ(data.find("oculto"), std::string::npos);
  EXPECT_NE(data.find("Subject: =?UTF-8?B?" + Base64Encode("NF-e nº 123") + "?=\r\n"), std::string::npos);
  EXPECT_NE(data.find("From: =?UTF-8?B?" + Base64Encode("Faturamento Açaí") + "?= <faturamento@empresa.com.br>"),
            std::string::npos);
  EXPECT_EQ(PartContent(data, "text/plain; charset=utf-8"), "Segue a nota fiscal eletrônica.");
  EXPECT_NE(data.find("Content-Disposition: attachment; filename=\"35190001.xml\""), std::string::npos);
  EXPECT_EQ(PartContent(data, "filename=\"35190001.xml\""), std::string("<NFe>\0\xff</NFe>", 13));
}

TEST(SmtpClient, HeaderInjectionAndMissingRecipientsAreRefused) {
  MailMessage message;
  message.from = "a@b.com";
  message.to = {"x@y.com\r\nBcc: vitima@z.com"};
  EXPECT_THROW(ComposeMessage(message), ENetError);
  message.to.clear();
  const SmtpSettings settings = Loopback(25);
  EXPECT_THROW(SendMail(settings, message), ENetError);
  // A subject with a line break cannot add a header either.
  message.to = {"x@y.com"};
  message.subject = "oi\r\nBcc: vitima@z.com";
  EXPECT_EQ(ComposeMessage(message).find("\r\nBcc:"), std::string::npos);
}

TEST(SmtpClient, UnreachableServerFailsWithoutThePassword) {
  int port;
  {
    SmtpFake closed;
    port = closed.Port();
  }
  SmtpSettings settings = Loopback(port);
  settings.user = "usuario";
  settings.password = "SmtpSecret1";
  MailMessage message;
  message.from = "a@b.com";
  message.to = {"x@y.com"};
  try {
    SendMail(settings, message);
    FAIL();
  } catch (const ENetError& error) {
    EXPECT_NE(error.Message().find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(error.Message().find("SmtpSecret1"), std::string::npos);
  }
}

TEST(Base64, RoundTrips) {
  for (const std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"})
    EXPECT_EQ(Base64Decode(Base64Encode(text)), text);
  EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_THROW(Base64Decode("Zm9*"), ENetError);
}

}  // namespace
}  // namespace korva::net

// A PostgreSQL address whose port takes the connection but never answers (a server hung, a
// firewall that swallows the packets): korva-host gives up after the connect time-out and says so
// in Portuguese, instead of waiting for ever.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/child_process.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

TEST(ConnectTimeoutTest, AServerThatNeverAnswersIsGivenUpAfterTenSecondsInPortuguese) {
  // Listening, never accepting: the system completes the handshake, nothing ever answers.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(silent, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(silent, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string database = "postgresql://korva@127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/korva";

  const auto start = std::chrono::steady_clock::now();
  ChildProcess host({HostProgram(), "sql", database, "SELECT 1 FROM DUAL"});
  const int exit = host.Wait(std::chrono::seconds(60));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(silent);

  EXPECT_NE(exit, 0);
  EXPECT_GE(seconds, 9.5);
  EXPECT_LT(seconds, 30);
  EXPECT_NE(host.Output().find("Não foi possível conectar ao banco de dados em " + database +
                               ": o servidor não respondeu em 10 segundos."),
            std::string::npos)
      << host.Output();
}

}  // namespace
}  // namespace korva::test

// A port held for a service that is down: a client is refused there, no server that asks the
// system for a free port is given it meanwhile, and the test's own loopback server listens on it
// while it is held (the service back on its address).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "services/http/loopback_http_server.h"
#include "support/reserved_port.h"

namespace korva::test {
namespace {

bool Refused(int port) {
  const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(client);
  return !connected;
}

TEST(ReservedPortTest, AHeldPortRefusesIsGivenToNoOtherServerAndTakesTheTestsOwn) {
  const ReservedPort held;
  EXPECT_TRUE(Refused(held.Port()));
  // Sockets asking for any free port with address reuse, as the other tests' servers bind: over
  // most of the system's range, none is given the held one.
  std::vector<int> others;
  int given = 0;
  for (int i = 0; i < 20000; ++i) {
    const int other = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(other, reinterpret_cast<sockaddr*>(&address), &length) == 0 && ntohs(address.sin_port) == held.Port())
      ++given;
    others.push_back(other);
    if (others.size() == 500) {
      for (int open : others) close(open);
      others.clear();
    }
  }
  for (int open : others) close(open);
  EXPECT_EQ(given, 0);
  {
    services::LoopbackHttpServer back(held.Port());
    EXPECT_FALSE(Refused(held.Port()));
  }
  // Down again, and still held.
  EXPECT_TRUE(Refused(held.Port()));
}

}  // namespace
}  // namespace korva::test

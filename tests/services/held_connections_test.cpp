// Every stand-in keeps answering while clients hold connections open: fifty connections left idle
// or with half a request sent do not keep the next client waiting, and a malformed request gets
// its 400 at once or after a short read time-out, and eighty connections sending their requests a
// byte at a time are ended at their request's deadline. The deadlines are hang guards, generous next to
// an answer that comes at once, short next to a worker held for the library's default time-outs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/averbacao/averbacao_service.h"
#include "services/boleto/boleto_registration_service.h"
#include "services/checkout/checkout_service.h"
#include "services/edoc/document_service.h"
#include "services/edoc/sat_service.h"
#include "services/izor/cep_service.h"
#include "services/izor/xml_store_service.h"
#include "services/monitoramento/monitoramento_service.h"
#include "services/multicte/multicte_service.h"
#include "services/safetrace/safetrace_service.h"
#include "services/webhooks/webhooks_service.h"

namespace korva::services {
namespace {

using namespace std::chrono_literals;

constexpr auto kPrazo = 4s;

// A connection to the port, closed with the object.
class Conexao {
 public:
  explicit Conexao(int porta) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(static_cast<uint16_t>(porta));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    conectada_ = socket_ >= 0 && connect(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
  }
  ~Conexao() {
    if (socket_ >= 0) close(socket_);
  }
  Conexao(const Conexao&) = delete;
  Conexao& operator=(const Conexao&) = delete;

  bool Conectada() const { return conectada_; }
  void Envia(const std::string& texto) const { ASSERT_EQ(send(socket_, texto.data(), texto.size(), 0), static_cast<ssize_t>(texto.size())); }
  // One more byte, whether or not the server still reads the connection.
  void Goteja(char byte) const { send(socket_, &byte, 1, MSG_NOSIGNAL); }
  // What arrives until the answer's status line is whole, the server closes, or the deadline.
  std::string LinhaDeStatus(std::chrono::milliseconds prazo = kPrazo) const {
    std::string recebido;
    const auto fim = std::chrono::steady_clock::now() + prazo;
    while (recebido.find("\r\n") == std::string::npos) {
      const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
      if (resta.count() <= 0) break;
      pollfd espera{socket_, POLLIN, 0};
      if (poll(&espera, 1, static_cast<int>(resta.count())) <= 0) break;
      char bytes[512];
      const ssize_t lidos = recv(socket_, bytes, sizeof bytes, 0);
      if (lidos <= 0) break;
      recebido.append(bytes, static_cast<size_t>(lidos));
    }
    return recebido.substr(0, recebido.find("\r\n"));
  }
  // Whether the server ends the connection (its end read, or the connection reset) before the
  // deadline. What it answers first is read past: a connection cut once its request line had
  // come whole is told "400 Bad Request" before it is closed.
  bool EncerradaPeloServidor(std::chrono::milliseconds prazo) const {
    const auto fim = std::chrono::steady_clock::now() + prazo;
    for (;;) {
      const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
      if (resta.count() <= 0) return false;
      pollfd espera{socket_, POLLIN, 0};
      if (poll(&espera, 1, static_cast<int>(resta.count())) <= 0) return false;
      char bytes[512];
      const ssize_t lidos = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (lidos == 0 || (lidos < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
  }

 private:
  int socket_;
  bool conectada_ = false;
};

struct StandIn {
  const char* nome;
  std::function<std::shared_ptr<void>(int& porta)> inicia;
};

template <class Service, class... Args>
StandIn De(const char* nome, Args... args) {
  return {nome, [=](int& porta) {
            auto servico = std::make_shared<Service>(args...);
            porta = servico->Port();
            return std::shared_ptr<void>(servico);
          }};
}

const std::vector<StandIn>& StandIns() {
  static const std::vector<StandIn> todos = {
      De<DocumentService>("documentos", std::string("|"), 0, std::string()),
      De<SatService>("SAT", std::string("|"), 0),
      De<BoletoRegistrationService>("registro de boletos", 0, std::string()),
      De<CheckoutService>("checkout", 0, std::string()),
      De<WebhooksService>("webhooks", 0, std::string()),
      De<MultiCTeService>("Multi CT-e", 0, std::string()),
      De<XmlStoreService>("repositório de XML", 0, std::string()),
      De<CepService>("CEP", 0, std::string()),
      De<MonitoramentoService>("monitoramento", 0, std::string()),
      De<AverbacaoService>("averbação", 0, std::string()),
      De<SafeTraceService>("rastreabilidade", 0, std::string()),
  };
  return todos;
}

constexpr const char* kPedido = "GET /qualquer HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

TEST(HeldConnectionsTest, FiftyIdleOrHalfSentConnectionsLeaveEveryStandInAnsweringTheNextClient) {
  for (const StandIn& standIn : StandIns()) {
    SCOPED_TRACE(standIn.nome);
    int porta = 0;
    const std::shared_ptr<void> servico = standIn.inicia(porta);
    std::vector<std::unique_ptr<Conexao>> presas;
    for (int i = 0; i < 50; ++i) {
      presas.push_back(std::make_unique<Conexao>(porta));
      ASSERT_TRUE(presas.back()->Conectada());
      // Half of them send the head of a request whose body never comes.
      if (i % 2 == 1) presas.back()->Envia("POST /qualquer HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nab");
    }
    Conexao cliente(porta);
    ASSERT_TRUE(cliente.Conectada());
    cliente.Envia(kPedido);
    EXPECT_EQ(cliente.LinhaDeStatus().rfind("HTTP/1.1 ", 0), 0u);
  }
}

TEST(HeldConnectionsTest, AMalformedRequestGetsItsBadRequestWithoutAWait) {
  int porta = 0;
  const std::shared_ptr<void> servico = StandIns().front().inicia(porta);
  for (const char* pedido : {"GARBAGE\r\n\r\n", "GET /qualquer HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                             "POST /qualquer HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nab"}) {
    SCOPED_TRACE(pedido);
    Conexao conexao(porta);
    ASSERT_TRUE(conexao.Conectada());
    conexao.Envia(pedido);
    EXPECT_EQ(conexao.LinhaDeStatus(), "HTTP/1.1 400 Bad Request");
    // The server is free for the next client at once.
    Conexao cliente(porta);
    cliente.Envia(kPedido);
    EXPECT_EQ(cliente.LinhaDeStatus().rfind("HTTP/1.1 ", 0), 0u);
  }
}

// Eighty connections each sending its request a byte every half second hold no worker past the
// request's deadline: a normal request is answered within its client's time (here fifteen
// seconds, a hang guard) and the server ends every slow connection.
TEST(HeldConnectionsTest, EightySlowSendersLeaveAStandInAnsweringANormalRequestInItsTime) {
  int porta = 0;
  const std::shared_ptr<void> servico = StandIns().front().inicia(porta);
  std::vector<std::unique_ptr<Conexao>> lentas;
  for (int i = 0; i < 80; ++i) {
    lentas.push_back(std::make_unique<Conexao>(porta));
    ASSERT_TRUE(lentas.back()->Conectada());
  }
  std::mutex mutex;
  std::condition_variable fim;
  bool parar = false;
  std::thread gotejamento([&] {
    const std::string pedido = kPedido;
    std::unique_lock lock(mutex);
    for (size_t byte = 0; !parar; ++byte) {
      for (const auto& lenta : lentas) lenta->Goteja(pedido[byte % pedido.size()]);
      fim.wait_for(lock, 500ms, [&] { return parar; });
    }
  });
  std::this_thread::sleep_for(600ms);  // every slow connection has begun its request
  Conexao cliente(porta);
  ASSERT_TRUE(cliente.Conectada());
  cliente.Envia(kPedido);
  EXPECT_EQ(cliente.LinhaDeStatus(15s).rfind("HTTP/1.1 ", 0), 0u);
  int encerradas = 0;
  for (const auto& lenta : lentas) encerradas += lenta->EncerradaPeloServidor(15s) ? 1 : 0;
  EXPECT_EQ(encerradas, 80);
  {
    std::lock_guard lock(mutex);
    parar = true;
  }
  fim.notify_all();
  gotejamento.join();
}

}  // namespace
}  // namespace korva::services

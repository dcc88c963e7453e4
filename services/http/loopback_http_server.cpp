#include "services/http/loopback_http_server.h"

#include <httplib.h>
#include <sys/socket.h>
#include <strings.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "services/http/request_deadlines.h"

namespace korva::services {

namespace {

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string DecodeQueryText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Workers of a server, how long one waits for the next bytes of a request (or for the next
// request on a kept-alive connection), and how long a request may take to arrive whole however
// its bytes trickle in.
constexpr size_t kWorkers = 64;
constexpr std::chrono::seconds kReadTimeout{1};
constexpr std::chrono::seconds kRequestDeadline{5};

// httplib adds the peer's addresses to the header map; they were not sent by the client.
bool IsPseudoHeader(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

bool RecordedRequest::HasHeader(const std::string& name) const {
  for (const auto& header : headers)
    if (SameName(header.first, name)) return true;
  return false;
}

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& header : headers)
    if (SameName(header.first, name)) return header.second;
  return "";
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::Cookies() const {
  std::vector<std::pair<std::string, std::string>> cookies;
  std::istringstream text(Header("Cookie"));
  std::string item;
  while (std::getline(text, item, ';')) {
    item = Trim(item);
    const size_t equals = item.find('=');
    if (equals != std::string::npos) cookies.emplace_back(item.substr(0, equals), item.substr(equals + 1));
  }
  return cookies;
}

std::string RecordedRequest::Cookie(const std::string& name) const {
  for (const auto& cookie : Cookies())
    if (cookie.first == name) return cookie.second;
  return "";
}

std::string RecordedRequest::QueryParam(const std::string& name) const {
  std::istringstream text(query);
  std::string item;
  while (std::getline(text, item, '&')) {
    const size_t equals = item.find('=');
    if (SameName(DecodeQueryText(item.substr(0, equals)), name))
      return equals == std::string::npos ? "" : DecodeQueryText(item.substr(equals + 1));
  }
  return "";
}

HttpReply HttpReply::Text(std::string body, int status) {
  return Bytes(std::move(body), "text/plain; charset=utf-8", status);
}
HttpReply HttpReply::Json(std::string body, int status) { return Bytes(std::move(body), "application/json", status); }
HttpReply HttpReply::Xml(std::string body, int status) {
  return Bytes(std::move(body), "text/xml; charset=utf-8", status);
}
HttpReply HttpReply::Bytes(std::string body, std::string contentType, int status) {
  HttpReply reply;
  reply.status = status;
  reply.contentType = std::move(contentType);
  reply.body = std::move(body);
  return reply;
}
HttpReply& HttpReply::WithHeader(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}
HttpReply& HttpReply::WithDelay(std::chrono::milliseconds wait) {
  delay = wait;
  return *this;
}

struct LoopbackHttpServer::State {
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };

  // Before the server: its queue's tasks use the deadlines until the server has stopped.
  RequestDeadlines deadlines{kRequestDeadline};
  httplib::Server server;
  std::thread thread;
  int port = 0;
  int listening = -1;  // the listening socket
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::vector<Route> routes;
  std::vector<RecordedRequest> requests;

  static bool Matches(const Route& route, const RecordedRequest& request) {
    if (route.method != "*" && !SameName(route.method, request.method)) return false;
    if (!route.path.empty() && route.path.back() == '*')
      return request.path.compare(0, route.path.size() - 1, route.path, 0, route.path.size() - 1) == 0;
    return route.path == request.path;
  }

  // Bodies are read here, not by the library: it refuses url-encoded bodies above 8 KiB, and form
  // bodies carry whole document batches (fifty notes of hundreds of items).
  void ServeWithBody(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& reader) {
    std::string body;
    std::vector<RecordedPart> parts;
    bool whole = false;
    if (in.is_multipart_form_data()) {
      whole = reader(
          [&parts](const httplib::MultipartFormData& file) {
            parts.push_back({file.name, file.filename, file.content_type, ""});
            return true;
          },
          [&parts](const char* data, size_t length) {
            parts.back().content.append(data, length);
            return true;
          });
    } else {
      whole = reader([&body](const char* data, size_t length) {
        body.append(data, length);
        return true;
      });
    }
    // A body that never came whole (the client stopped sending) is no request to answer: half a
    // document batch must not be taken for a batch.
    if (!whole) {
      out.status = 400;
      out.set_header("Connection", "close");
      return;
    }
    Serve(in, out, std::move(body), std::move(parts));
  }

  void Serve(const httplib::Request& in, httplib::Response& out, std::string body = {},
             std::vector<RecordedPart> parts = {}) {
    deadlines.RequestRead(in.remote_port);
    RecordedRequest request;
    request.method = in.method;
    request.path = in.path;
    const size_t question = in.target.find('?');
    if (question != std::string::npos) request.query = in.target.substr(question + 1);
    request.version = in.version;
    for (const auto& [name, value] : in.headers)
      if (!IsPseudoHeader(name)) request.headers.emplace_back(name, value);
    request.body = std::move(body);
    request.parts = std::move(parts);

    Handler handler;
    {
      std::lock_guard lock(mutex);
      requests.push_back(request);
      for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
        if (Matches(*route, request)) {
          handler = route->handler;
          break;
        }
      }
    }
    HttpReply reply;
    try {
      reply = handler ? handler(request) : HttpReply::Text("no route for " + request.method + " " + request.path, 404);
    } catch (const std::exception& falha) {
      // A route that fails (its folder has no room, say) answers the failure; the server goes on.
      reply = HttpReply::Text(std::string("O serviço não pôde atender o pedido: ") + falha.what(), 500);
    }
    if (reply.delay.count() > 0) {
      std::unique_lock lock(mutex);
      stopped.wait_for(lock, reply.delay, [this] { return stopping; });
    }
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers) out.headers.emplace(name, value);
    // A 1xx, 204 or 304 answer has no body in HTTP: clients never read one, and bytes sent after
    // it would be taken for the start of the next answer on the kept-alive connection.
    const bool bodiless = (reply.status >= 100 && reply.status < 200) || reply.status == 204 || reply.status == 304;
    if (!bodiless) out.set_content(reply.body, reply.contentType.c_str());
  }
};

LoopbackHttpServer::LoopbackHttpServer(int port) : state_(std::make_shared<State>()) {
  State& state = *state_;
  auto serve = [&state](const httplib::Request& in, httplib::Response& out) { state.Serve(in, out); };
  auto serveWithBody = [&state](const httplib::Request& in, httplib::Response& out,
                                const httplib::ContentReader& reader) { state.ServeWithBody(in, out, reader); };
  state.server.Get(".*", serve);
  state.server.Post(".*", serveWithBody);
  state.server.Put(".*", serveWithBody);
  state.server.Patch(".*", serveWithBody);
  state.server.Delete(".*", serveWithBody);
  state.server.Options(".*", serve);
  // Address reuse only: the library's default also shares the port (SO_REUSEPORT), which would let
  // a second server listen on a port in use.
  // An answer goes out at once: its header and body are written apart, and Nagle's wait for the
  // client's delayed acknowledgement would hold the body back some 40 ms.
  state.server.set_tcp_nodelay(true);
  // A connection that sends nothing (kept alive after an answer, or opened and left idle) or
  // sends half a request holds a worker only for a short while, one that sends its request a byte
  // at a time no longer than the request's deadline, and there are workers enough for many such
  // connections at once: the next client is answered, and a malformed request gets its 400
  // without a wait.
  state.server.new_task_queue = [&state] { return state.deadlines.NewTaskQueue(kWorkers); };
  state.server.set_logger([&state](const httplib::Request& in, const httplib::Response&) {
    state.deadlines.Answered(in.remote_port);
  });
  state.server.set_read_timeout(kReadTimeout);
  state.server.set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kReadTimeout).count());
  state.server.set_socket_options([&state](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    state.listening = sock;
  });
  if (port == 0) {
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("cannot listen on a free port of 127.0.0.1");
  } else {
    if (!state.server.bind_to_port("127.0.0.1", port))
      throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + " (port in use?)");
    state.port = port;
  }
  state.deadlines.SetPort(state.port);
  // The library listens with a backlog of five: clients connecting in a burst would wait for the
  // system's retransmission (a second, then three) while the workers are free.
  listen(state.listening, SOMAXCONN);
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Stop() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopped.notify_all();
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

int LoopbackHttpServer::Port() const { return state_->port; }
std::string LoopbackHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(state_->port); }
std::string LoopbackHttpServer::Url(const std::string& path) const { return BaseUrl() + path; }

void LoopbackHttpServer::On(const std::string& method, const std::string& path, HttpReply reply) {
  On(method, path, [reply](const RecordedRequest&) { return reply; });
}

void LoopbackHttpServer::On(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(state_->mutex);
  state_->routes.push_back({method, path, std::move(handler)});
}

void LoopbackHttpServer::OnSequence(const std::string& method, const std::string& path, std::vector<HttpReply> replies) {
  if (replies.empty()) throw std::invalid_argument("LoopbackHttpServer::OnSequence needs at least one reply");
  auto queue = std::make_shared<std::vector<HttpReply>>(std::move(replies));
  auto next = std::make_shared<size_t>(0);
  // Handlers run on server threads; the counter is guarded by the handler's own mutex.
  auto guard = std::make_shared<std::mutex>();
  On(method, path, [queue, next, guard](const RecordedRequest&) {
    std::lock_guard lock(*guard);
    const HttpReply& reply = (*queue)[std::min(*next, queue->size() - 1)];
    ++*next;
    return reply;
  });
}

void LoopbackHttpServer::ServeFile(const std::string& path, const std::string& filePath, const std::string& contentType) {
  On("GET", path, [filePath, contentType](const RecordedRequest&) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) return HttpReply::Text("missing file " + filePath, 404);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return HttpReply::Bytes(bytes.str(), contentType);
  });
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

RecordedRequest LoopbackHttpServer::LastRequest() const {
  std::lock_guard lock(state_->mutex);
  if (state_->requests.empty()) throw std::logic_error("the server at " + BaseUrl() + " received no request");
  return state_->requests.back();
}

size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests.size();
}

void LoopbackHttpServer::ClearRequests() {
  std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

}  // namespace korva::services

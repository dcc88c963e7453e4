#pragma once
// A loopback HTTP server: listens on 127.0.0.1 (at a free port, or the one asked for) from
// construction until Stop() or destruction, answers each request from a script of routes
// (method + path) and records every request it receives. The stand-ins of outside services
// (korva-host edoc-service) and the tests' fakes are built on it. It serves many connections at
// once (64 workers, a full listen backlog), waits at most a second for the next bytes of a
// request or for the next request on a kept-alive connection, and gives each request five
// seconds to arrive whole however its bytes trickle in, so idle, half-sent or slowly sent
// connections hold it up no longer; a request whose body never comes whole is answered 400 and
// not routed.
//
//   LoopbackHttpServer server;
//   server.On("POST", "/login", HttpReply::Text("ok").WithHeader("Set-Cookie", "s=1"));
//   ... client calls server.Url("/login") ...
//   EXPECT_EQ(server.Requests().at(0).Header("X-Token"), "abc");
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace korva::services {

struct RecordedPart {  // one part of a multipart/form-data request
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string content;
};

struct RecordedRequest {
  std::string method;
  std::string path;     // decoded path, without the query
  std::string query;    // raw query text after "?", as sent
  std::string version;  // "HTTP/1.1" or "HTTP/1.0"
  // Names as sent; the server keeps no header whose value is empty.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;                                          // raw body (empty for multipart)
  std::vector<RecordedPart> parts;                           // multipart/form-data parts

  bool HasHeader(const std::string& name) const;
  // The value of the first header of that name (ignoring case), "" when absent.
  std::string Header(const std::string& name) const;
  // The cookies of the Cookie header, name → value, in the order sent.
  std::vector<std::pair<std::string, std::string>> Cookies() const;
  std::string Cookie(const std::string& name) const;
  // A query parameter, decoded ("" when absent); the name is compared without regard to case.
  std::string QueryParam(const std::string& name) const;
};

struct HttpReply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};  // waited before answering (cut short by Stop)

  static HttpReply Text(std::string body, int status = 200);
  static HttpReply Json(std::string body, int status = 200);
  static HttpReply Xml(std::string body, int status = 200);
  static HttpReply Bytes(std::string body, std::string contentType, int status = 200);
  HttpReply& WithHeader(std::string name, std::string value);
  HttpReply& WithDelay(std::chrono::milliseconds wait);
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpReply(const RecordedRequest&)>;

  // Port 0 takes a free port. Raises std::runtime_error naming the port when it cannot listen
  // (a port in use).
  explicit LoopbackHttpServer(int port = 0);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const;
  std::string BaseUrl() const;                    // "http://127.0.0.1:<port>"
  std::string Url(const std::string& path) const;  // BaseUrl() + path

  // Routes: `method` is matched ignoring case ("*" matches any); `path` exactly, or as a prefix
  // when it ends in "*". A later route for the same request wins over an earlier one. A
  // request no route matches is recorded and answered 404.
  void On(const std::string& method, const std::string& path, HttpReply reply);
  void On(const std::string& method, const std::string& path, Handler handler);
  // Replies handed out in order; the last one is repeated.
  void OnSequence(const std::string& method, const std::string& path, std::vector<HttpReply> replies);
  // GET `path` answers the file's current bytes.
  void ServeFile(const std::string& path, const std::string& filePath,
                 const std::string& contentType = "application/octet-stream");

  std::vector<RecordedRequest> Requests() const;
  RecordedRequest LastRequest() const;  // raises std::logic_error when nothing arrived
  size_t RequestCount() const;
  void ClearRequests();

  void Stop();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace korva::services

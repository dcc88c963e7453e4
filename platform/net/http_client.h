#pragma once
// HTTP and HTTPS client on libcurl. One client keeps its cookie jar, its default headers and its
// authentication across requests, like the component it replaces. A reply of any status is
// returned; transport failures (no connection, time-out, TLS) raise ENetError.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/net_error.h"

namespace korva::net {

enum class HttpVersion { Http10, Http11 };
enum class TextEncoding { Utf8, Windows1252, Latin1 };

struct HttpHeader {
  std::string name;
  std::string value;
};

// One part of a multipart/form-data body: a plain field, or a file when fileName is set.
struct MultipartPart {
  std::string name;
  std::string value;  // the field's text or the file's bytes
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, PATCH, DELETE, HEAD
  std::string url;
  // Sent exactly as given, after the client's default headers; a header of the same name given
  // here replaces curl's own (Content-Type, Accept …).
  std::vector<HttpHeader> headers;
  std::string body;
  std::vector<MultipartPart> multipart;  // when not empty, the body is multipart/form-data
};

struct HttpResponse {
  long status = 0;
  std::string reason;  // the status line's reason phrase
  std::vector<HttpHeader> headers;
  std::string body;  // raw bytes

  bool IsSuccess() const { return status >= 200 && status < 300; }
  // The first header of that name (ignoring case).
  std::optional<std::string> Header(const std::string& name) const;
  // The body as UTF-8 text, decoded from the encoding the caller says the peer uses.
  std::string Text(TextEncoding encoding = TextEncoding::Utf8) const;
};

// Form fields encoded as application/x-www-form-urlencoded, in the given order.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

class HttpClient {
 public:
  // Defaults for callers that set no time-out: 30 s to connect, 120 s for the whole exchange,
  // long enough for slow document services, short enough that a dead peer does not hang a screen.
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{30'000};
  static constexpr std::chrono::milliseconds kDefaultTimeout{120'000};

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
  void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  void SetHttpVersion(HttpVersion version) { version_ = version; }
  // Peer and host verification for https; on unless a caller turns it off.
  void SetVerifyPeer(bool verify) { verifyPeer_ = verify; }
  void SetFollowRedirects(bool follow) { followRedirects_ = follow; }
  void SetUserAgent(std::string userAgent) { userAgent_ = std::move(userAgent); }

  // Basic authentication sent with the first request (no challenge round trip).
  void SetBasicAuth(std::string user, std::string password);
  // "Authorization: Bearer <token>" on every request.
  void SetBearerToken(std::string token);
  void ClearAuth();

  // Headers sent with every request, exactly as given; setting a name again replaces it.
  void SetHeader(const std::string& name, const std::string& value);
  void RemoveHeader(const std::string& name);
  void ClearHeaders() { headers_.clear(); }

  void ClearCookies();

  HttpResponse Send(const HttpRequest& request);
  HttpResponse Get(const std::string& url, const std::vector<HttpHeader>& headers = {});
  HttpResponse Post(const std::string& url, const std::string& body, const std::string& contentType,
                    const std::vector<HttpHeader>& headers = {});
  HttpResponse PostForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields);
  HttpResponse PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts);
  // Writes the reply body to `path` (replacing it) when the status is 2xx; otherwise raises
  // ENetError and leaves `path` untouched. The returned reply has an empty body.
  HttpResponse Download(const std::string& url, const std::string& path);

 private:
  struct Transfer;
  HttpResponse Perform(const HttpRequest& request, Transfer& transfer);
  std::vector<std::string> Secrets() const { return {password_, bearerToken_}; }

  void* curl_;
  std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
  std::chrono::milliseconds timeout_ = kDefaultTimeout;
  HttpVersion version_ = HttpVersion::Http11;
  bool verifyPeer_ = true;
  bool followRedirects_ = false;
  std::string userAgent_;
  std::string user_;
  std::string password_;
  bool basicAuth_ = false;
  std::string bearerToken_;
  std::vector<HttpHeader> headers_;
};

}  // namespace korva::net

#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/base/file_writes.h"
#include "platform/base/technical_log.h"
#include "platform/base/text.h"
#include "platform/net/curl_global.h"
#include "platform/net/percent_encoding.h"
#include "platform/net/trim_line.h"

namespace korva::net {

namespace {

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

bool SameName(const std::string& a, const std::string& b) { return SameText(a, b); }

// curl drops a header given as "Name:"; "Name;" is how it sends one with an empty value.
std::string HeaderLine(const HttpHeader& header) {
  return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
  for (const HttpHeader& header : headers)
    if (SameName(header.name, name)) return header.value;
  return std::nullopt;
}

std::string HttpResponse::Text(TextEncoding encoding) const {
  switch (encoding) {
    case TextEncoding::Windows1252:
      return Cp1252ToUtf8(body);
    case TextEncoding::Latin1:
      return Latin1ToUtf8(body);
    case TextEncoding::Utf8:
      break;
  }
  return body;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  auto encode = [](const std::string& text) {
    return PercentEncode(text, [](unsigned char c) {
      return IsAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
  };
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += encode(name) + "=" + encode(value);
  }
  return body;
}

// What one exchange writes into: the reply's headers and its body (into memory or a file).
struct HttpClient::Transfer {
  HttpResponse response;
  std::FILE* file = nullptr;
  int writeError = 0;  // the system's error of a failed write into `file`

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    if (transfer->file) {
      const size_t written = std::fwrite(data, 1, bytes, transfer->file);
      if (written < bytes) transfer->writeError = errno;
      return written;
    }
    transfer->response.body.append(data, bytes);
    return bytes;
  }

  // A status line starts a new header block (after a 100 Continue or a redirect).
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    const std::string line(data, bytes);
    HttpResponse& response = transfer->response;
    if (line.rfind("HTTP/", 0) == 0) {
      response.headers.clear();
      const size_t first = line.find(' ');
      const size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
      response.reason = second == std::string::npos ? "" : TrimLine(line.substr(second + 1));
      return bytes;
    }
    const size_t colon = line.find(':');
    if (colon != std::string::npos)
      response.headers.push_back({line.substr(0, colon), TrimLine(line.substr(colon + 1))});
    return bytes;
  }
};

HttpClient::HttpClient() {
  EnsureCurlInitialized();
  curl_ = curl_easy_init();
  if (!curl_) throw ENetError("Não foi possível iniciar o cliente HTTP");
}

HttpClient::~HttpClient() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

void HttpClient::SetBasicAuth(std::string user, std::string password) {
  user_ = std::move(user);
  password_ = std::move(password);
  basicAuth_ = true;
}

void HttpClient::SetBearerToken(std::string token) { bearerToken_ = std::move(token); }

void HttpClient::ClearAuth() {
  user_.clear();
  password_.clear();
  basicAuth_ = false;
  bearerToken_.clear();
}

void HttpClient::SetHeader(const std::string& name, const std::string& value) {
  for (HttpHeader& header : headers_) {
    if (header.name == name) {
      header.value = value;
      return;
    }
  }
  headers_.push_back({name, value});
}

void HttpClient::RemoveHeader(const std::string& name) {
  std::erase_if(headers_, [&](const HttpHeader& header) { return header.name == name; });
}

void HttpClient::ClearCookies() { curl_easy_setopt(static_cast<CURL*>(curl_), CURLOPT_COOKIELIST, "ALL"); }

HttpResponse HttpClient::Send(const HttpRequest& request) {
  Transfer transfer;
  return Perform(request, transfer);
}

HttpResponse HttpClient::Get(const std::string& url, const std::vector<HttpHeader>& headers) {
  return Send({"GET", url, headers, "", {}});
}

HttpResponse HttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType,
                              const std::vector<HttpHeader>& headers) {
  HttpRequest request{"POST", url, {}, body, {}};
  if (!contentType.empty()) request.headers.push_back({"Content-Type", contentType});
  request.headers.insert(request.headers.end(), headers.begin(), headers.end());
  return Send(request);
}

HttpResponse HttpClient::PostForm(const std::string& url,
                                  const std::vector<std::pair<std::string, std::string>>& fields) {
  return Post(url, FormEncode(fields), "application/x-www-form-urlencoded");
}

HttpResponse HttpClient::PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts) {
  return Send({"POST", url, {}, "", parts});
}

HttpResponse HttpClient::Download(const std::string& url, const std::string& path) {
  // The body goes to a sibling file first, so a failed download never leaves half a file at `path`.
  const std::string partial = path + ".part";
  Transfer transfer;
  transfer.file = std::fopen(partial.c_str(), "wb");
  if (!transfer.file) throw ENetError("Não foi possível criar o arquivo " + path);
  HttpResponse response;
  try {
    response = Perform({"GET", url, {}, "", {}}, transfer);
  } catch (...) {
    std::fclose(transfer.file);
    std::remove(partial.c_str());
    // The transfer stopped because the disk had no room for the file.
    if (IsNoRoomError(transfer.writeError)) throw ENetError(DiskFullFileMessage(path));
    throw;
  }
  const bool written = std::fclose(transfer.file) == 0;
  if (!written) transfer.writeError = errno;
  if (!response.IsSuccess()) {
    std::remove(partial.c_str());
    throw HttpStatusError("O download de " + SafeUrl(url) + " falhou: o serviço", response.status, response.reason);
  }
  std::error_code error;
  if (written) std::filesystem::rename(partial, path, error);
  if (!written || error) {
    std::remove(partial.c_str());
    if (IsNoRoomError(transfer.writeError)) throw ENetError(DiskFullFileMessage(path));
    throw ENetError("Não foi possível gravar o arquivo " + path);
  }
  return response;
}

HttpResponse HttpClient::Perform(const HttpRequest& request, Transfer& transfer) {
  CURL* curl = static_cast<CURL*>(curl_);
  // A reset clears every option of the previous request but keeps the cookies and connections.
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // The cookie engine, on again after the reset: through the cookie list, since a cookie file name
  // set on the handle is lost (and leaks) at the next reset.
  curl_easy_setopt(curl, CURLOPT_COOKIELIST, "");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION,
                   version_ == HttpVersion::Http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, verifyPeer_ ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, verifyPeer_ ? 2L : 0L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, followRedirects_ ? 1L : 0L);
  if (!userAgent_.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
  if (basicAuth_) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
  }

  std::vector<HttpHeader> headers;
  if (!bearerToken_.empty()) headers.push_back({"Authorization", "Bearer " + bearerToken_});
  for (const HttpHeader& header : headers_) headers.push_back(header);
  for (const HttpHeader& header : request.headers) headers.push_back(header);
  // No "Expect: 100-continue" round trip unless a caller asks for it.
  bool hasExpect = false;
  for (const HttpHeader& header : headers) hasExpect = hasExpect || SameName(header.name, "Expect");
  std::unique_ptr<curl_slist, SlistDeleter> headerList;
  for (const HttpHeader& header : headers) {
    curl_slist* appended = curl_slist_append(headerList.get(), HeaderLine(header).c_str());
    if (!appended) throw ENetError("Memória insuficiente para montar a requisição HTTP");
    headerList.release();
    headerList.reset(appended);
  }
  if (!hasExpect) {
    curl_slist* appended = curl_slist_append(headerList.get(), "Expect:");
    if (!appended) throw ENetError("Memória insuficiente para montar a requisição HTTP");
    headerList.release();
    headerList.reset(appended);
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime;
  const std::string method = UpperCase(request.method);
  if (!request.multipart.empty()) {
    mime.reset(curl_mime_init(curl));
    for (const MultipartPart& part : request.multipart) {
      curl_mimepart* field = curl_mime_addpart(mime.get());
      curl_mime_name(field, part.name.c_str());
      curl_mime_data(field, part.value.data(), part.value.size());
      if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
      if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
    if (method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method == "GET") {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else {
    if (method == "POST" || !request.body.empty()) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
  if (code != CURLE_OK) {
    const std::string detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    const std::string peer = SafeUrl(request.url);
    // The library's English is for support; the clerk reads what happened in Portuguese.
    LogTechnical("HTTP " + peer, RedactSecrets(detail, Secrets()));
    if (code == CURLE_OPERATION_TIMEDOUT)
      throw ENetError("Tempo limite esgotado na comunicação com " + peer + ": " + TransferFailureText(code),
                      NetFailure{.timedOut = true, .noAnswer = true});
    // A request that could not even be made (a malformed address, a scheme curl does not speak)
    // reached no peer; every other failure is the exchange's.
    const bool local = code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL ||
                       code == CURLE_BAD_FUNCTION_ARGUMENT || code == CURLE_OUT_OF_MEMORY;
    throw ENetError("Falha na comunicação com " + peer + ": " + TransferFailureText(code),
                    NetFailure{.refused = code == CURLE_COULDNT_CONNECT, .noAnswer = !local});
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  transfer.response.status = status;
  return std::move(transfer.response);
}

}  // namespace korva::net

#include "platform/net/smtp_client.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "platform/base/technical_log.h"
#include "platform/net/base64.h"
#include "platform/net/curl_global.h"
#include "platform/net/net_error.h"
#include "platform/net/trim_line.h"

namespace korva::net {

namespace {

void RefuseLineBreaks(const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos)
    throw ENetError("Endereço de e-mail inválido: contém quebra de linha");
}

bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// A header text in RFC 2047 form when it is not plain ASCII; line breaks become blanks.
std::string HeaderText(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (IsAscii(text)) return text;
  return "=?UTF-8?B?" + Base64Encode(text) + "?=";
}

std::string AddressList(const std::vector<std::string>& addresses) {
  std::string list;
  for (const std::string& address : addresses) {
    RefuseLineBreaks(address);
    if (!list.empty()) list += ", ";
    list += address;
  }
  return list;
}

// Base64 cut into lines of 76 characters, as MIME wants.
std::string WrappedBase64(const std::string& bytes) {
  const std::string encoded = Base64Encode(bytes);
  std::string out;
  for (size_t at = 0; at < encoded.size(); at += 76) out += encoded.substr(at, 76) + "\r\n";
  return out;
}

std::string RandomToken() {
  std::random_device device;
  std::ostringstream out;
  out << std::hex << device() << device();
  return out.str();
}

std::string RfcDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S %z", &local);
  return buffer;
}

struct Upload {
  const std::string* text;
  size_t offset = 0;

  static size_t Read(char* buffer, size_t size, size_t count, void* self) {
    auto* upload = static_cast<Upload*>(self);
    const size_t bytes = std::min(size * count, upload->text->size() - upload->offset);
    std::memcpy(buffer, upload->text->data() + upload->offset, bytes);
    upload->offset += bytes;
    return bytes;
  }
};

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

MailAttachment AttachmentFromFile(const std::string& path, const std::string& contentType) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ENetError("Não foi possível ler o anexo " + path);
  std::ostringstream content;
  content << file.rdbuf();
  return {std::filesystem::path(path).filename().string(), content.str(), contentType};
}

std::vector<std::string> SplitAddresses(const std::string& list) {
  std::vector<std::string> addresses;
  std::string current;
  for (char c : list + ";") {
    if (c == ';' || c == ',') {
      const std::string address = TrimLine(current);
      if (!address.empty()) addresses.push_back(address);
      current.clear();
    } else {
      current += c;
    }
  }
  return addresses;
}

std::string ComposeMessage(const MailMessage& message) {
  RefuseLineBreaks(message.from);
  RefuseLineBreaks(message.fromName);
  const std::string boundary = "=_korva_" + RandomToken();
  std::string out;
  out += "Date: " + RfcDate() + "\r\n";
  out += "From: " + (message.fromName.empty() ? message.from : HeaderText(message.fromName) + " <" + message.from + ">") +
         "\r\n";
  if (!message.to.empty()) out += "To: " + AddressList(message.to) + "\r\n";
  if (!message.cc.empty()) out += "Cc: " + AddressList(message.cc) + "\r\n";
  AddressList(message.bcc);
  out += "Subject: " + HeaderText(message.subject) + "\r\n";
  out += "Message-ID: <" + RandomToken() + "@korva>\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  out += "--" + boundary + "\r\n";
  out += std::string("Content-Type: ") + (message.html ? "text/html" : "text/plain") + "; charset=utf-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  out += WrappedBase64(message.body);
  for (const MailAttachment& attachment : message.attachments) {
    const std::string name = HeaderText(attachment.fileName);
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + attachment.contentType + "; name=\"" + name + "\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
    out += WrappedBase64(attachment.content);
  }
  out += "--" + boundary + "--\r\n";
  return out;
}

void SendMail(const SmtpSettings& settings, const MailMessage& message) {
  const std::string text = ComposeMessage(message);
  EnsureCurlInitialized();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw ENetError("Não foi possível iniciar o cliente SMTP");
  const std::string scheme = settings.security == SmtpSecurity::Implicit ? "smtps://" : "smtp://";
  const std::string url = scheme + settings.host + ":" + std::to_string(settings.port);
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
  if (settings.security == SmtpSecurity::StartTls) curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, CURLUSESSL_ALL);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, settings.verifyPeer ? 1L : 0L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, settings.verifyPeer ? 2L : 0L);
  if (!settings.user.empty()) {
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, settings.user.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, settings.password.c_str());
  }
  const std::string from = "<" + message.from + ">";
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, from.c_str());
  std::unique_ptr<curl_slist, SlistDeleter> recipients;
  for (const auto* list : {&message.to, &message.cc, &message.bcc}) {
    for (const std::string& address : *list) {
      curl_slist* appended = curl_slist_append(recipients.get(), ("<" + address + ">").c_str());
      if (!appended) throw ENetError("Memória insuficiente para montar a mensagem");
      recipients.release();
      recipients.reset(appended);
    }
  }
  if (!recipients) throw ENetError("A mensagem não tem destinatário");
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
  Upload upload{&text};
  curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, &Upload::Read);
  curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorBuffer);
  const CURLcode code = curl_easy_perform(curl.get());
  if (code != CURLE_OK) {
    const std::string detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    const std::string server = settings.host + ":" + std::to_string(settings.port);
    LogTechnical("SMTP " + server, RedactSecrets(detail, {settings.password}));
    throw ENetError("Falha ao enviar e-mail pelo servidor " + server + ": " + TransferFailureText(code),
                    code == CURLE_OPERATION_TIMEDOUT);
  }
}

}  // namespace korva::net

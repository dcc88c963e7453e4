#pragma once
// Sending mail through an SMTP server with libcurl: server, port, TLS, user and password from
// the caller's settings; from, to, cc, bcc, subject, a text or HTML body and attachments.
#include <chrono>
#include <string>
#include <vector>

namespace korva::net {

enum class SmtpSecurity {
  None,      // plain SMTP
  StartTls,  // plain connection upgraded with STARTTLS, which must succeed
  Implicit,  // TLS from the first byte (smtps, usually port 465)
};

struct SmtpSettings {
  std::string host;
  int port = 25;
  SmtpSecurity security = SmtpSecurity::None;
  std::string user;  // empty: no authentication
  std::string password;
  bool verifyPeer = true;
  std::chrono::milliseconds connectTimeout{30'000};
  std::chrono::milliseconds timeout{120'000};
};

struct MailAttachment {
  std::string fileName;  // the name the recipient sees
  std::string content;   // the file's bytes
  std::string contentType = "application/octet-stream";
};

// The attachment read from a file; the recipient sees the file's base name.
MailAttachment AttachmentFromFile(const std::string& path, const std::string& contentType = "application/octet-stream");

struct MailMessage {
  std::string from;  // address
  std::string fromName;
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::vector<std::string> bcc;  // receive the message, never named in it
  std::string subject;
  std::string body;
  bool html = false;
  std::vector<MailAttachment> attachments;
};

// Addresses from a list separated by ";" or ",", blanks trimmed, empty entries dropped.
std::vector<std::string> SplitAddresses(const std::string& list);

// The message as sent (RFC 5322 with MIME parts, UTF-8, base64 bodies). Raises ENetError when
// an address or the sender name holds a line break.
std::string ComposeMessage(const MailMessage& message);

// Sends the message; raises ENetError naming the server and curl's reason (never the password).
void SendMail(const SmtpSettings& settings, const MailMessage& message);

}  // namespace korva::net

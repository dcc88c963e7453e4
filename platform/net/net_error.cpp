#include "platform/net/net_error.h"

namespace korva::net {

std::string SafeUrl(const std::string& url) {
  std::string result = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = result.find("://");
  const size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t authorityEnd = result.find('/', authorityStart);
  const size_t at = result.rfind('@', authorityEnd == std::string::npos ? result.size() : authorityEnd);
  if (at != std::string::npos && at >= authorityStart) result.erase(authorityStart, at + 1 - authorityStart);
  return result;
}

std::string RedactSecrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
      text.replace(at, secret.size(), "***");
  }
  return text;
}

}  // namespace korva::net

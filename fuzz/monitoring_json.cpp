// JSON answers of the trip-monitoring providers as the monitoring screen reads them: the member
// lookup of the provider's fields (getCamposJsonString). A provider's member written as a plain string member reads back as that
// string; any other answer reads as some value or none, and a refusal is a clear error.
//
// Input: "name NUL value NUL answer": the answer is looked up for `name`, and {name: value} (value
// cut to 7-bit ASCII) must give `value` back when the name is one a provider could give.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "fuzz/support/fuzz_support.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

using namespace korva;
using integrations::TF_IntegracaoMonitoramentoViagens;

namespace {

std::string Ascii(const std::string& text) {
  std::string ascii;
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x80 && c != '\0') ascii += c;
  return ascii;
}

// A name the providers could give a member: printable 7-bit characters, no blank at either end
// (the lookup ignores those).
bool PlainName(const std::string& name) {
  return !name.empty() && name.front() != ' ' && name.back() != ' ' &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), '\0');
  const std::string name = parts.size() > 0 ? parts[0] : "";
  const std::string value = Ascii(parts.size() > 1 ? parts[1] : "");
  std::string answer;
  for (size_t i = 2; i < parts.size(); ++i) answer += (i > 2 ? std::string(1, '\0') : "") + parts[i];

  fuzz::Read([&] { TF_IntegracaoMonitoramentoViagens::getCamposJsonString(answer, name); });

  const std::string& key = name;
  if (!PlainName(key) || value.empty()) return 0;
  const std::string written = nlohmann::json{{key, value}}.dump();
  std::string read;
  if (!fuzz::Read([&] { read = TF_IntegracaoMonitoramentoViagens::getCamposJsonString(written, key); }) || read != value)
    fuzz::Finding("the member " + key + " of " + written + " read back as \"" + read + "\"");
  return 0;
}

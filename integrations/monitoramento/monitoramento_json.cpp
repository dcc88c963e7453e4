// The member lookup the trip-monitoring operations read provider answers with: the first scalar
// member of a name, depth-first in document order.
#include <nlohmann/json.hpp>

#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "platform/base/text.h"

namespace korva::integrations {

namespace {

// Thrown to leave the recursion from any depth at once; getCamposJsonString turns it into an empty
// result.
struct LookupError {};

std::string TextoEscalar(const nlohmann::ordered_json& valor) {
  if (valor.is_string()) return valor.get<std::string>();
  if (valor.is_null()) return "null";
  return valor.dump();
}

bool MesmoNome(const std::string& nome, const std::string& procurado) {
  // Case and blanks around the member's name do not matter, but procurado itself is not trimmed.
  return SameText(Trim(nome), procurado);
}

void BuscaCampoJson(const nlohmann::ordered_json& objeto, const std::string& value, std::string& resultado) {
  resultado.clear();
  for (auto membro = objeto.begin(); membro != objeto.end(); ++membro) {
    const nlohmann::ordered_json& valor = membro.value();
    if (valor.is_object()) {
      BuscaCampoJson(valor, value, resultado);
    } else if (valor.is_array()) {
      // Only the first element is searched, and an array that is empty or starts with a non-object
      // ends the whole lookup: in {"a":[],"id":7} a search for id gives "".
      if (valor.empty() || !valor.front().is_object()) throw LookupError{};
      BuscaCampoJson(valor.front(), value, resultado);
    } else if (MesmoNome(membro.key(), value)) {
      resultado = TextoEscalar(valor);
      return;
    }
    // An empty text counts as not found one level up: in {"a":{"id":""},"id":5} the search goes on
    // and gives "5".
    if (!resultado.empty()) return;
  }
}

}  // namespace

std::string TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const std::string& json, const std::string& value) {
  // Characters outside 7-bit ASCII become "?", one per character.
  std::string ascii;
  for (size_t i = 0; i < json.size();) {
    const unsigned char c = static_cast<unsigned char>(json[i]);
    if (c < 0x80) {
      ascii += static_cast<char>(c);
      ++i;
      continue;
    }
    ascii += '?';
    size_t tamanho = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // The lead byte gives the length of the UTF-8 sequence, so a two-byte "ã" leaves a single "?".
    i += tamanho;
  }
  const nlohmann::ordered_json documento = nlohmann::ordered_json::parse(ascii, nullptr, false);
  if (documento.is_discarded() || !documento.is_object()) return "";
  std::string resultado;
  try {
    BuscaCampoJson(documento, value, resultado);
  } catch (const LookupError&) {
    return "";
  }
  return resultado;
}

}  // namespace korva::integrations

/*
 * Finds single members in an answer's JSON text and translates payment statuses between the API's
 * words, the numeric codes stored in the history and the Portuguese text shown for them. A lookup
 * folds the text to ASCII, parses it keeping the member order and walks it depth first; a parse or
 * shape error ends as an empty string. The status functions stand apart from the lookup and keep
 * no state.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "integrations/card_payment/cielo_checkout.h"
#include "platform/net/json_text.h"

namespace korva::integrations {

namespace {

// Every character outside 7-bit ASCII becomes "?" (one per character, not per byte).
std::string Ascii7(const std::string& texto) {
  std::string ascii;
  ascii.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0x80) {
      ascii += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {
      // Continuation bytes (10xxxxxx) match neither branch, so the two bytes of "ã" (C3 A3) give a
      // single "?".
      ascii += '?';
    }
  }
  return ascii;
}

std::string Trim(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
}

std::string UpperAscii(std::string texto) {
  for (auto& c : texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texto;
}

// Raises on an empty array or a first element that is not an object.
bool Procura(const nlohmann::ordered_json& objeto, const std::string& nome, std::string& achado) {
  for (const auto& [chave, valor] : objeto.items()) {
    // Objects and arrays are entered but not matched by their own name: in
    // {"payment":{"status":"Paid"}}, "status" gives "Paid" and "payment" finds nothing.
    if (valor.is_object()) {
      if (Procura(valor, nome, achado)) return true;
    } else if (valor.is_array()) {
      const nlohmann::ordered_json& primeiro = valor.at(0);  // an empty array raises
      if (!primeiro.is_object()) throw std::invalid_argument("array element is not an object");
      if (Procura(primeiro, nome, achado)) return true;
    } else if (UpperAscii(Trim(chave)) == UpperAscii(nome)) {
      // A string comes back without its quotes, a number or boolean as its JSON spelling (12.5
      // gives "12.5"), and null as "", which the caller can't tell from a missing member.
      achado = valor.is_string() ? valor.get<std::string>() : (valor.is_null() ? "" : valor.dump());
      return true;
    }
  }
  return false;
}

}  // namespace

std::string getCamposJsonString(const std::string& json, const std::string& value) {
  try {
    const nlohmann::ordered_json documento = net::ParseOrderedJson(Ascii7(json));
    if (!documento.is_object()) return "";
    std::string achado;
    return Procura(documento, value, achado) ? achado : "";
  } catch (const std::exception&) {
    return "";
  }
}

int CodigoStatusPagamento(const std::string& status) {
  // "Paid" folds to "PAID" and gives 2; blanks are not trimmed, so " Paid" gives 0.
  const std::string texto = UpperAscii(status);
  if (texto == "PENDENTE" || texto == "PENDING") return 1;
  if (texto == "PAGO" || texto == "PAID") return 2;
  if (texto == "NEGADO" || texto == "DENIED") return 3;
  if (texto == "EXPIRADO" || texto == "EXPIRED") return 4;
  if (texto == "CANCELADO" || texto == "CANCELED" || texto == "ANULADO" || texto == "VOIDED") return 5;
  if (texto == "NÃO FINALIZADO" || texto == "NOT FINISHED") return 6;
  if (texto == "AUTORIZADO" || texto == "AUTHORIZED") return 7;
  if (texto == "CHARGEBACK") return 8;
  return 0;
}

std::string DescricaoStatusPagamento(int codigo) {
  switch (codigo) {
    case 1: return "Pendente";
    case 2: return "Pago";
    case 3: return "Negado";
    case 4: return "Expirado";
    case 5: return "Cancelado";
    case 6: return "Não Finalizado";
    case 7: return "Autorizado";
    default: return "Chargeback";
  }
}

}  // namespace korva::integrations

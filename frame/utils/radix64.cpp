/*
 * Both directions run bits through an accumulator, with pending counting those not yet written.
 * Encoding takes 8 bits in and 6 out, decoding the reverse; the two agree only while kAlphabet and
 * AlphabetIndex describe the same order.
 */
#include "frame/utils/radix64.h"

#include <cstdint>

#include "frame/utils/code_points.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

int AlphabetIndex(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 36;
  if (ch == '+') return 62;
  if (ch == '/') return 63;
  return -1;
}

}  // namespace

std::string Codifica64(std::string_view text) {
  const std::string bytes = utils_detail::ToByteCodes(text, "Codifica64");
  std::string out;
  out.reserve((bytes.size() * 8 + 5) / 6);
  uint32_t accumulator = 0;
  int pending = 0;  // bits waiting in the accumulator
  for (char ch : bytes) {
    accumulator = (accumulator << 8) | static_cast<unsigned char>(ch);
    pending += 8;
    while (pending >= 6) {
      pending -= 6;
      out += kAlphabet[(accumulator >> pending) & 0x3F];
    }
    // Drops the bits already written, so the accumulator never holds more than the few left over
    // plus the next 8.
    accumulator &= (1u << pending) - 1;
  }
  // "A" is 01000001: 010000 gives 'G', and the remaining 01 becomes 010000, again 'G'.
  if (pending > 0) out += kAlphabet[(accumulator << (6 - pending)) & 0x3F];
  return out;
}

std::string Decodifica64(std::string_view encoded) {
  std::string bytes;
  bytes.reserve(encoded.size() * 6 / 8);
  uint32_t accumulator = 0;
  int pending = 0;
  for (size_t i = 0; i < encoded.size(); ++i) {
    const int index = AlphabetIndex(encoded[i]);
    if (index < 0) {
      throw EConvertError("Decodifica64: caractere inválido no byte " + std::to_string(i + 1));
    }
    accumulator = (accumulator << 6) | static_cast<uint32_t>(index);
    pending += 6;
    // At most 6 bits wait here between characters, so one character completes at most one byte and
    // no loop is needed.
    if (pending >= 8) {
      pending -= 8;
      bytes += static_cast<char>((accumulator >> pending) & 0xFF);
    }
    accumulator &= (1u << pending) - 1;
  }
  return Latin1ToUtf8(bytes);
}

}  // namespace korva

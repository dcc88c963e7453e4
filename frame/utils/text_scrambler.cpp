#include "frame/utils/text_scrambler.h"

#include <chrono>
#include <mutex>
#include <random>

#include "frame/utils/code_points.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {

namespace {

// Appended to every caller's key; must never change, or stored scrambled texts stop reading back.
constexpr std::string_view kKeySuffix = "PtYgj-mUh%Bel31iEl@2h?pChYgCf!rL1s=pN!xnyVm@i?h";

// The start value of a scramble, from a generator seeded once from the clock.
int RandomStart() {
  static std::mutex mutex;
  static std::mt19937 generator(
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::lock_guard<std::mutex> lock(mutex);
  return std::uniform_int_distribution<int>(0, 255)(generator);
}

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

int PairValue(std::string_view text, size_t at) {
  const int high = HexValue(text[at]);
  const int low = HexValue(text[at + 1]);
  if (high < 0 || low < 0) {
    throw EConvertError("CodificaTexto: '" + std::string(text.substr(at, 2)) + "' não é um valor hexadecimal");
  }
  return high * 16 + low;
}

// The key position of the scramble: advances before each character and wraps to the start.
class KeyCursor {
 public:
  // `key` is never empty: the suffix is always part of it.
  explicit KeyCursor(std::string key) : key_(std::move(key)), position_(key_.size() - 1) {}
  int Next() {
    position_ = position_ + 1 < key_.size() ? position_ + 1 : 0;
    return static_cast<unsigned char>(key_[position_]);
  }

 private:
  std::string key_;
  size_t position_;  // the first Next() wraps to the first character
};

std::string Scramble(std::string_view text, KeyCursor& key) {
  const std::string codes = utils_detail::ToByteCodes(text, "CodificaTexto");
  int r = RandomStart();
  std::string out = IntToHex(r, 2);
  for (char ch : codes) {
    r = ((r + static_cast<unsigned char>(ch)) % 255) ^ key.Next();
    out += IntToHex(r, 2);
  }
  return out;
}

std::string Unscramble(std::string_view text, KeyCursor& key) {
  if (text.empty()) return std::string();
  if (text.size() % 2 != 0) {
    throw EConvertError("CodificaTexto: texto codificado de tamanho ímpar");
  }
  int r = PairValue(text, 0);
  std::string codes;
  codes.reserve(text.size() / 2);
  for (size_t at = 2; at < text.size(); at += 2) {
    const int c = PairValue(text, at);
    const int d = c ^ key.Next();
    codes += static_cast<char>(r < d ? d - r : d - r + 255);
    r = c;
  }
  return Latin1ToUtf8(codes);
}

}  // namespace

std::string CodificaTexto(std::string_view mode, std::string_view text, std::string_view key) {
  if (mode != "E" && mode != "D") return std::string();
  KeyCursor cursor(utils_detail::ToByteCodes(std::string(key) + std::string(kKeySuffix), "CodificaTexto"));
  return mode == "E" ? Scramble(text, cursor) : Unscramble(text, cursor);
}

std::string CodificaTexto(std::string_view mode, std::string_view text, std::string_view key, std::string& result) {
  result = CodificaTexto(mode, text, key);
  return result;
}

}  // namespace korva

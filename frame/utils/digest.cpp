#include "frame/utils/digest.h"

#include "frame/utils/code_points.h"

namespace korva {

namespace {

uint32_t RotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// One 64-byte block into the five-word state.
void Compress(std::array<uint32_t, 5>& state, const uint8_t* block) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i) {
    w[i] = (uint32_t{block[4 * i]} << 24) | (uint32_t{block[4 * i + 1]} << 16) | (uint32_t{block[4 * i + 2]} << 8) |
           uint32_t{block[4 * i + 3]};
  }
  for (int i = 16; i < 80; ++i) w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    const uint32_t t = RotateLeft(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = RotateLeft(b, 30);
    b = a;
    a = t;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

}  // namespace

TSHA1Digest Sha1(std::string_view bytes) {
  std::array<uint32_t, 5> state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  const size_t fullBlocks = bytes.size() / 64;
  for (size_t i = 0; i < fullBlocks; ++i) Compress(state, reinterpret_cast<const uint8_t*>(bytes.data()) + 64 * i);

  // The tail, the 0x80 marker, zero fill and the bit length (big-endian) in one or two blocks.
  uint8_t tail[128] = {};
  const size_t rest = bytes.size() - 64 * fullBlocks;
  for (size_t i = 0; i < rest; ++i) tail[i] = static_cast<uint8_t>(bytes[64 * fullBlocks + i]);
  tail[rest] = 0x80;
  const size_t tailLength = rest + 1 + 8 <= 64 ? 64 : 128;
  const uint64_t bitLength = static_cast<uint64_t>(bytes.size()) * 8;
  for (int i = 0; i < 8; ++i) tail[tailLength - 1 - static_cast<size_t>(i)] = static_cast<uint8_t>(bitLength >> (8 * i));
  for (size_t offset = 0; offset < tailLength; offset += 64) Compress(state, tail + offset);

  TSHA1Digest digest{};
  for (size_t i = 0; i < 5; ++i) {
    for (size_t j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(state[i] >> (24 - 8 * j));
  }
  return digest;
}

TSHA1Digest SHA1Texto(std::string_view text, TSHA1Digest& digest) {
  digest = Sha1(utils_detail::ToByteCodes(text, "SHA1Texto"));
  return digest;
}

std::string DigestParaHex(const TSHA1Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(40);
  for (uint8_t byte : digest) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}

}  // namespace korva

#include "server/accounts/password_digest.h"

#include <cstring>

namespace korva::server {
namespace {

constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Compress(uint32_t state[8], const uint8_t block[64]) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i)
    w[i] = (uint32_t{block[4 * i]} << 24) | (uint32_t{block[4 * i + 1]} << 16) | (uint32_t{block[4 * i + 2]} << 8) |
           uint32_t{block[4 * i + 3]};
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
    const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

std::string_view View(const Sha256Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
  uint32_t state[8];
  std::memcpy(state, kInitialState, sizeof state);
  const uint64_t bitLength = static_cast<uint64_t>(bytes.size()) * 8;
  size_t whole = bytes.size() / 64;
  for (size_t i = 0; i < whole; ++i) Compress(state, reinterpret_cast<const uint8_t*>(bytes.data()) + 64 * i);
  uint8_t tail[128] = {};
  const size_t rest = bytes.size() - 64 * whole;
  std::memcpy(tail, bytes.data() + 64 * whole, rest);
  tail[rest] = 0x80;
  const size_t tailLength = rest + 9 <= 64 ? 64 : 128;
  for (int i = 0; i < 8; ++i) tail[tailLength - 1 - i] = static_cast<uint8_t>(bitLength >> (8 * i));
  for (size_t offset = 0; offset < tailLength; offset += 64) Compress(state, tail + offset);
  Sha256Digest digest;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(state[i] >> (24 - 8 * j));
  return digest;
}

Sha256Digest HmacSha256(std::string_view key, std::string_view message) {
  std::string block(64, '\0');
  if (key.size() > 64) {
    const Sha256Digest hashed = Sha256(key);
    std::memcpy(block.data(), hashed.data(), hashed.size());
  } else {
    std::memcpy(block.data(), key.data(), key.size());
  }
  std::string inner(64, '\0'), outer(64, '\0');
  for (size_t i = 0; i < 64; ++i) {
    inner[i] = static_cast<char>(block[i] ^ 0x36);
    outer[i] = static_cast<char>(block[i] ^ 0x5c);
  }
  inner.append(message);
  const Sha256Digest innerDigest = Sha256(inner);
  outer.append(View(innerDigest));
  return Sha256(outer);
}

namespace {

// The state after one 64-byte block (the padded key of HMAC).
void StateAfterBlock(uint32_t state[8], const std::string& block) {
  std::memcpy(state, kInitialState, sizeof kInitialState);
  Compress(state, reinterpret_cast<const uint8_t*>(block.data()));
}

// Finishes a hash whose state has absorbed one block with a 32-byte message: one more block.
Sha256Digest FinishAfterOneBlock(const uint32_t start[8], const Sha256Digest& message) {
  uint32_t state[8];
  std::memcpy(state, start, sizeof state);
  uint8_t block[64] = {};
  std::memcpy(block, message.data(), message.size());
  block[32] = 0x80;
  const uint64_t bits = (64 + 32) * 8;
  for (int i = 0; i < 8; ++i) block[63 - i] = static_cast<uint8_t>(bits >> (8 * i));
  Compress(state, block);
  Sha256Digest digest;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(state[i] >> (24 - 8 * j));
  return digest;
}

}  // namespace

Sha256Digest Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations) {
  std::string first(salt);
  first.append("\x00\x00\x00\x01", 4);  // block index 1: one block gives the 32 bytes
  Sha256Digest u = HmacSha256(password, first);
  Sha256Digest result = u;
  // Every later round hashes a 32-byte digest: the padded keys' states are computed once.
  std::string key(64, '\0');
  if (password.size() > 64) {
    const Sha256Digest hashed = Sha256(password);
    std::memcpy(key.data(), hashed.data(), hashed.size());
  } else {
    std::memcpy(key.data(), password.data(), password.size());
  }
  std::string inner(64, '\0'), outer(64, '\0');
  for (size_t i = 0; i < 64; ++i) {
    inner[i] = static_cast<char>(key[i] ^ 0x36);
    outer[i] = static_cast<char>(key[i] ^ 0x5c);
  }
  uint32_t innerState[8], outerState[8];
  StateAfterBlock(innerState, inner);
  StateAfterBlock(outerState, outer);
  for (int i = 1; i < iterations; ++i) {
    u = FinishAfterOneBlock(outerState, FinishAfterOneBlock(innerState, u));
    for (size_t j = 0; j < result.size(); ++j) result[j] ^= u[j];
  }
  return result;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

std::string ToHex(const Sha256Digest& digest) { return ToHex(View(digest)); }

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace korva::server

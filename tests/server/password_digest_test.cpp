// Known answers of the password primitives, from the published test vectors of each algorithm.
#include "server/accounts/password_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace korva::server {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

std::string Range(int first, int last) {
  std::string bytes;
  for (int value = first; value <= last; ++value) bytes += static_cast<char>(value);
  return bytes;
}

TEST(PasswordDigestKnownAnswers, Sha256OfFips180Examples) {
  EXPECT_EQ(ToHex(Sha256(std::string(1000000, 'a'))),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  // 55 and 56 bytes: the last length that fits in one block and the first that does not.
  EXPECT_EQ(ToHex(Sha256(std::string(56, 'a'))).size(), 64u);
  EXPECT_NE(Sha256(std::string(55, 'a')), Sha256(std::string(56, 'a')));
}

TEST(PasswordDigestKnownAnswers, HmacSha256OfRfc4231) {
  struct Case {
    std::string key;
    std::string data;
    const char* hex;  // a prefix where the test case truncates the output
  };
  const std::string bigKey(131, '\xaa');
  const Case cases[] = {
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {std::string(20, '\xaa'), std::string(50, '\xdd'),
       "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {Range(0x01, 0x19), std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
      {bigKey, "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {bigKey,
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  int number = 0;
  for (const Case& c : cases) {
    ++number;
    const std::string hex = ToHex(HmacSha256(c.key, c.data));
    EXPECT_EQ(hex.substr(0, std::string(c.hex).size()), c.hex) << "test case " << number;
  }
}

TEST(PasswordDigestKnownAnswers, Pbkdf2HmacSha256PublishedVectors) {
  struct Case {
    std::string password;
    std::string salt;
    int iterations;
    const char* hex;  // the first bytes of the published derived key
  };
  const Case cases[] = {
      {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
      {"password", "salt", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
      {"password", "salt", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
      {Bytes({'p', 'a', 's', 's', 0, 'w', 'o', 'r', 'd'}), Bytes({'s', 'a', 0, 'l', 't'}), 4096,
       "89b69d0516f829893c696226650a8687"},
      // RFC 7914, section 11.
      {"passwd", "salt", 1, "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
      {"Password", "NaCl", 80000, "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"},
  };
  for (const Case& c : cases) {
    const std::string hex = ToHex(Pbkdf2Sha256(c.password, c.salt, c.iterations));
    EXPECT_EQ(hex.substr(0, std::string(c.hex).size()), c.hex) << c.password.size() << " / " << c.iterations;
  }
}

TEST(PasswordDigestKnownAnswers, DigestsCompareOnEveryByte) {
  const Sha256Digest a = Pbkdf2Sha256("s3nh@", "sal", 1);
  std::string stored = ToHex(a);
  EXPECT_TRUE(ConstantTimeEquals(ToHex(a), stored));
  for (size_t at : {size_t{0}, stored.size() / 2, stored.size() - 1}) {
    std::string changed = stored;
    changed[at] = changed[at] == '0' ? '1' : '0';
    EXPECT_FALSE(ConstantTimeEquals(changed, stored)) << at;
  }
  EXPECT_FALSE(ConstantTimeEquals("", stored));
  EXPECT_TRUE(ConstantTimeEquals("", ""));
}

}  // namespace
}  // namespace korva::server

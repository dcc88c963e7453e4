#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korva::test {

void ExpectGoldenFile(const std::string& actual, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/layouts/golden" / name;
  if (const char* update = std::getenv("KORVA_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  std::ifstream input(path, std::ios::binary);
  std::ostringstream expected;
  expected << input.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "golden file " << path;
}

}  // namespace korva::test

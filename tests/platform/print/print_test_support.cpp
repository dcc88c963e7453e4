#include "print_test_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/process.h"
#include "support/test_paths.h"

namespace korva::print::test {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
  const std::string path = korva::test::SourceDir() + "/tests/platform/print/golden/" + name;
  const char* update = std::getenv("KORVA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    WriteFile(path, actual);
    return;
  }
  const std::string expected = ReadFile(path);
  ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
  EXPECT_EQ(expected, actual) << "differs from " << path;
}

std::string PdfText(const std::string& path) {
  const auto result = korva::test::RunProcess({"/usr/bin/pdftotext", "-layout", path, "-"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return result.output;
}

}  // namespace korva::print::test

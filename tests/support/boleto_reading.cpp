#include "support/boleto_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/process.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// FEBRABAN's modulus 10: weights 2, 1, 2 … from the right, the digits of each product added.
int Modulo10(const std::string& digits) {
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int product = (*it - '0') * weight;
    sum += product / 10 + product % 10;
    weight = weight == 2 ? 1 : 2;
  }
  return (10 - sum % 10) % 10;
}

}  // namespace

std::string BoletoText(const std::string& pdf) {
  const ProcessResult text = RunProcess({"/usr/bin/pdftotext", pdf, "-"});
  EXPECT_EQ(text.exitCode, 0) << text.output;
  return text.output;
}

std::vector<std::string> BoletoBarcodes(const std::string& pdf) {
  TempDir dir;
  const ProcessResult pages = RunProcess({"/usr/bin/pdftoppm", "-r", "300", "-gray", "-png", pdf, dir.File("pagina")});
  EXPECT_EQ(pages.exitCode, 0) << pages.output;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<std::string> codes;
  for (const std::string& file : files) {
    // Exit code 4: no code on the page.
    const ProcessResult read = RunProcess({"/usr/bin/zbarimg", "--raw", "-q", "-Sdisable", "-Si25.enable", file});
    EXPECT_TRUE(read.exitCode == 0 || read.exitCode == 4) << read.output;
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        codes.push_back(line);
    }
  }
  return codes;
}

std::string TypedLineOf(const std::string& barcode) {
  if (barcode.size() != 44) return "";
  const std::string field1 = barcode.substr(0, 4) + barcode.substr(19, 5);
  const std::string field2 = barcode.substr(24, 10);
  const std::string field3 = barcode.substr(34, 10);
  const std::string d = field1 + std::to_string(Modulo10(field1)) + field2 + std::to_string(Modulo10(field2)) + field3 +
                        std::to_string(Modulo10(field3)) + barcode.substr(4, 1) + barcode.substr(5, 14);
  return d.substr(0, 5) + "." + d.substr(5, 5) + " " + d.substr(10, 5) + "." + d.substr(15, 6) + " " + d.substr(21, 5) +
         "." + d.substr(26, 6) + " " + d.substr(32, 1) + " " + d.substr(33);
}

}  // namespace korva::test

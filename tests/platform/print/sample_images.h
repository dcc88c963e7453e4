#pragma once
// Small valid images made on the spot, for the report tests.
#include <string>

namespace korva::print::test {

std::string SamplePng();   // 8 × 8 RGB gradient
std::string SampleJpeg();  // 8 × 8 grey gradient

}  // namespace korva::print::test

#pragma once
// Golden page dumps of the print layouts, kept under tests/layouts/golden/.
#include <string>

namespace korva::test {

// Compares `actual` with the golden file `name`; KORVA_UPDATE_GOLDEN=1 writes the file instead.
void ExpectGoldenFile(const std::string& actual, const std::string& name);

}  // namespace korva::test

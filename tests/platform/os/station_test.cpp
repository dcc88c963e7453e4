/*
 * Checks how a workstation is named: the computer name must be upper case and short, and
 * StationName() must take a usable ClientName or fall back to whatever ComputerName() returns on
 * the host running the tests.
 */
#include "platform/os/station.h"

#include <gtest/gtest.h>

#include "scoped_env.h"

namespace korva::os {
namespace {

TEST(Station, ComputerNameIsUpperCaseAndAtMost15Characters) {
  const std::string name = ComputerName();
  EXPECT_FALSE(name.empty());
  EXPECT_LE(name.size(), 15u);
  for (char c : name) EXPECT_FALSE(c >= 'a' && c <= 'z') << name;
  EXPECT_FALSE(UserName().empty());
}

TEST(Station, StationNameTakesTheClientNameUnlessItIsNotAName) {
  const std::string computer = ComputerName();
  const struct {
    std::optional<std::string> clientName;
    std::string expected;
  } cases[] = {
      {"estacao01", "ESTACAO01"},
      {"caixa-ação", "CAIXA-AÇÃO"},
      {" loja ", " LOJA "},  // the variable itself is not trimmed
      {std::nullopt, computer},
      {"", computer},
      {"   ", computer},
      {"abc", computer},
      {"Console", computer},
      {"MS Sans Serif", computer},
      {"est?cao", computer},
      {"estÿcao", computer},
  };
  for (const auto& c : cases) {
    // The variable is set from the case before StationName() runs, so "caixa-ação" must come back
    // as "CAIXA-AÇÃO", accents included, while "abc" must give the computer name.
    ScopedEnv clientName("ClientName", c.clientName);
    EXPECT_EQ(StationName(), c.expected) << c.clientName.value_or("(unset)");
  }
}

}  // namespace
}  // namespace korva::os

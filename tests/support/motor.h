#pragma once
// The engine a test of either engine runs on, as its parameter.
#include <gtest/gtest.h>

#include <string>

namespace korva::test {

enum class Motor { SQLite, PostgreSQL };

// "SQLite" and "PostgreSQL" (the PostgreSQL phase of the suite runs the names that end so).
std::string NomeMotor(const testing::TestParamInfo<Motor>& info);

}  // namespace korva::test

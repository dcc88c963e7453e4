#include "support/motor.h"

namespace korva::test {

std::string NomeMotor(const testing::TestParamInfo<Motor>& info) {
  return info.param == Motor::PostgreSQL ? "PostgreSQL" : "SQLite";
}

}  // namespace korva::test

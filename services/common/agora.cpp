#include "services/common/agora.h"

#include <ctime>

namespace korva::services {

std::string Agora(const char* formato) {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  char texto[64];
  std::strftime(texto, sizeof texto, formato, &local);
  return texto;
}

}  // namespace korva::services

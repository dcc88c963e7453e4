#include "server/packages/server_packages.h"

#include <mutex>

namespace korva::server {

void RegisterServerPackages() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPkgErro();
    RegisterPkgKorva();
    RegisterPkgInconsistenciaContabil();
    RegisterKorvaNfe();
    RegisterKorvaPdv();
    RegisterPkgNotaFiscalTransmissao();
    RegisterPkgRpl();
  });
}

}  // namespace korva::server

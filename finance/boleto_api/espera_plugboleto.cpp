#include "finance/boleto_api/espera_plugboleto.h"

#include <thread>
#include <utility>

namespace korva {

namespace {

TEsperaPlugBoleto& EsperaAtual() {
  static TEsperaPlugBoleto espera;
  return espera;
}

}  // namespace

void EsperarPlugBoleto(std::chrono::milliseconds tempo) {
  if (EsperaAtual())
    EsperaAtual()(tempo);
  else
    std::this_thread::sleep_for(tempo);
}

TEsperaPlugBoleto SetEsperaPlugBoleto(TEsperaPlugBoleto espera) { return std::exchange(EsperaAtual(), std::move(espera)); }

}  // namespace korva

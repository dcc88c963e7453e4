#pragma once
// The pauses that give the boleto service time to render a PDF before it is fetched. They block
// the calling screen, as the service expects; tests install a recorder instead of waiting.
#include <chrono>
#include <functional>

namespace korva {

using TEsperaPlugBoleto = std::function<void(std::chrono::milliseconds)>;

// Waits (or runs the installed replacement).
void EsperarPlugBoleto(std::chrono::milliseconds tempo);
// Installs `espera` (an empty function restores the real pause) and returns the previous one.
TEsperaPlugBoleto SetEsperaPlugBoleto(TEsperaPlugBoleto espera);

}  // namespace korva

#pragma once
// A notice the clerk reads without holding the other clerks up: shown at once when the session
// holds no write lock, otherwise as soon as its transaction ends (committed or undone). For a
// notice whose answer changes nothing of what the transaction writes.
#include <functional>

namespace korva {

void AvisaForaDaTransacao(std::function<void()> aviso);

}  // namespace korva

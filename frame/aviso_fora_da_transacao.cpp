#include "frame/aviso_fora_da_transacao.h"

#include <utility>

#include "platform/data/database.h"

namespace korva {

void AvisaForaDaTransacao(std::function<void()> aviso) {
  data::Database* banco = data::Database::Find("Data_Base");
  if (banco == nullptr || !banco->InWriteTransaction()) {
    aviso();
    return;
  }
  banco->AfterTransaction(std::move(aviso));
}

}  // namespace korva

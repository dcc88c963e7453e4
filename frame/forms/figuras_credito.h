#pragma once
// The client's credit position as the order and load-list screens show it: one row per figure,
// its label, the client's value and the network's beside it (the network's column shows only for
// a client of a network).
#include <span>

#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva {

struct FiguraCredito {
  const char* legenda;
  const char* nomeRotulo;
  TDBText*& cliente;
  const char* nomeCliente;
  TDBText*& rede;
  const char* nomeRede;
  const char* campo;
  const char* campoRede;
};

// Builds the rows of `figuras` under `pai`, bound to `fonte`, the network's values hidden; returns
// the labels in the figures' order.
std::vector<TLabel*> ConstroiFigurasCredito(TForm& form, TWinControl& pai, data::DataSource& fonte,
                                            std::span<const FiguraCredito> figuras);

}  // namespace korva

#pragma once
// What the receivables read of the screens of other modules that drive them. Those screens live
// in modules built on top of this one, so each publishes itself here while it exists (setting
// its entry when it is created and clearing it when it is destroyed) instead of being reached
// through its own global form reference.
#include "platform/data/dataset.h"

namespace korva::finance {

struct TelasAbertas {
  // The invoiced-notes screen (TF_Nota_Faturada): its query Q_Nota_Fiscal, whose current row
  // (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) is the note its receivables are linked to.
  data::DataSet* NotaFaturada = nullptr;
  // The hand-built outbound note screen (TF_Faturamento_Nota_Saida) exists.
  bool FaturamentoNotaSaida = false;
  // The manual invoice (TF_Nota_Avulsa): its query Q_Nota_Saida, whose current row
  // (SEQUENCIAL_NOTA_SAIDA) is the note its receivables are linked to.
  data::DataSet* NotaAvulsa = nullptr;
  // The goods-return wizard (TF_DevolucaoMercadoriaAssistente): its titulo_devolucao, True once
  // it opened the receivables list for the return's receivable; while it is True the detail saves
  // the receivable as a piece of the return, which the wizard undoes when the return is not
  // concluded. Null while no wizard runs (the flag counts as False).
  const bool* TituloDevolucao = nullptr;
};

// The one register of the process.
TelasAbertas& Telas();

}  // namespace korva::finance

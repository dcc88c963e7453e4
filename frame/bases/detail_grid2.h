#pragma once
// The record editor of the older screens: Novo and Grava are virtual (descendants override
// them); Grava runs ExecutaOnExit first; questions are asked in Portuguese.
#include "frame/bases/detail_grid.h"

namespace korva {

class TF_DetailGrid2 : public DetailGridFrame {
  KORVA_COMPONENT(TF_DetailGrid2, DetailGridFrame)

 public:
  explicit TF_DetailGrid2(TComponent* owner);

  TsiLang siLang_F_DetailGrid2;

  // Asks "Deseja excluir registro?"; Yes deletes the current row in one transaction.
  void ExcluiRegistro(data::Query& MTable);

 protected:
  std::string TextoPergunta(const std::string& id, const std::string& portugues) const override;
};

}  // namespace korva

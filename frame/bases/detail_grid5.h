#pragma once
// The record editor of the current screens: questions asked through the translator (the host's
// language); "&Novo" and "&Grava" run ExecutaOnExit before saving; the focused control at
// creation is the one focused on show. Novo and Grava are fixed here (not overridable).
#include "frame/bases/detail_grid.h"

namespace korva {

class TF_DetailGrid5 : public DetailGridFrame {
  KORVA_COMPONENT(TF_DetailGrid5, DetailGridFrame)

 public:
  explicit TF_DetailGrid5(TComponent* owner);

  TsiLang siLang_F_DetailGrid5;

  void Novo() final;
  void Grava() final;

  // Deletes the current row in one transaction: with Pergunta the user is asked (IDS_0); without
  // it Retorno is the answer (6, mrYes, deletes; anything else does nothing).
  void ExcluiRegistro(data::Query& MTable, bool Pergunta, int Retorno);
  // Title-click sort of a grid's query.
  void CliqueTitulo(TColumn* Column);

 protected:
  std::string TextoPergunta(const std::string& id, const std::string& portugues) const override;
};

}  // namespace korva

#pragma once
// TF_Nota_Faturada_Volumes ("Alterar Volumes Nota Fiscal Saída"): the number of volumes of the
// invoiced notes, typed in a grid over the invoiced-notes screen's notes. The screen creates it
// once and opens it on its notes; saving goes through the notes' own checks.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_grid.h"

namespace korva {

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Faturada_Volumes, TF_DetailGrid2)

 public:
  explicit TF_Nota_Faturada_Volumes(TComponent* owner);

  TDBGrid* DBGrid1;
};

extern TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;

}  // namespace korva

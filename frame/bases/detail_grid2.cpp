#include "frame/bases/detail_grid2.h"

#include "frame/bases/detail_grid_texts.h"
#include "platform/ui/dialogs.h"

namespace korva {

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner)
    : DetailGridFrame(owner, Geracao::G2), siLang_F_DetailGrid2("siLang_F_DetailGrid2", this) {
  TextosDetailGrid(siLang_F_DetailGrid2);
}

std::string TF_DetailGrid2::TextoPergunta(const std::string& /*id*/, const std::string& portugues) const {
  return portugues;
}

void TF_DetailGrid2::ExcluiRegistro(data::Query& MTable) {
  if (MessageDlg(TextoPergunta("IDS_0", "Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiConfirmado(MTable);
}

}  // namespace korva

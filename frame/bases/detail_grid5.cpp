#include "frame/bases/detail_grid5.h"

#include "frame/bases/detail_grid_texts.h"
#include "frame/sorting/title_sort.h"
#include "platform/ui/dialogs.h"

namespace korva {

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner)
    : DetailGridFrame(owner, Geracao::G5), siLang_F_DetailGrid5("siLang_F_DetailGrid5", this) {
  TextosDetailGrid(siLang_F_DetailGrid5);
}

void TF_DetailGrid5::Novo() { DetailGridFrame::Novo(); }

void TF_DetailGrid5::Grava() { DetailGridFrame::Grava(); }

std::string TF_DetailGrid5::TextoPergunta(const std::string& id, const std::string& /*portugues*/) const {
  return siLang_F_DetailGrid5.GetText(id);
}

void TF_DetailGrid5::ExcluiRegistro(data::Query& MTable, bool Pergunta, int Retorno) {
  const int resposta =
      Pergunta ? MessageDlg(TextoPergunta("IDS_0", ""), mtConfirmation, mbYesNo) : Retorno;
  if (resposta != mrYes) return;
  ExcluiConfirmado(MTable);
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) { OrdenaPorLinhas(Column, RegraWhere::SemMarcadorOrderBy); }

}  // namespace korva

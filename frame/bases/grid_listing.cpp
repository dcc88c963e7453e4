#include "frame/bases/grid_listing.h"

#include "frame/print_forms/listagem.h"

namespace korva {

namespace {

template <class Listagem, class Grade>
void Mostra(const std::string& titulo, Grade* grade) {
  Owned<Listagem> listagem = CreateForm<Listagem>();
  listagem->CriaRelatorio(grade);
  listagem->QRLabel1->Caption = titulo;
  listagem->QuickRep.DocumentName = titulo;
  listagem->Preview();
}

}  // namespace

bool ImprimeListagemGrid(const std::string& titulo, TDBGrid* grid, TGridView* view, TGridView* bandView,
                         GeracaoListagem geracao) {
  if (grid != nullptr) {
    if (geracao == GeracaoListagem::Listagem)
      Mostra<TF_Listagem>(titulo, grid);
    else
      Mostra<TF_Listagem5>(titulo, grid);
  } else if (view != nullptr) {
    Mostra<TF_Listagem5>(titulo, view);
  } else if (bandView != nullptr) {
    Mostra<TF_Listagem5>(titulo, bandView);
  } else {
    return false;
  }
  return true;
}

}  // namespace korva

#include "frame/bases/detail_grid_texts.h"

namespace korva {

void TextosDetailGrid(TsiLang& lang) {
  const auto legenda = [&lang](std::initializer_list<const char*> nomes, const TsiLang::Texts& textos) {
    for (const char* nome : nomes) lang.AddCaption(nome, textos);
  };
  legenda({"B_Novo", "Novo1"}, {"&Novo", "&Nuevo", "&New"});
  legenda({"B_Grava", "Grava1"}, {"&Grava", "&Graba", "&Save"});
  legenda({"B_Sair", "Sair1"}, {"&Sair", "&Salir", "E&xit"});
  legenda({"Adiciona1"}, {"&Adiciona", "&Agrega", "&Add"});
  legenda({"Modifica1"}, {"&Modifica", "&Modifica", "&Modify"});
  legenda({"Exclui1"}, {"&Exclui", "&Borra", "&Delete"});
  lang.AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
  lang.AddString("IDS_1",
                 {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"});
}

}  // namespace korva

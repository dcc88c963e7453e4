#include "notes/entry/modulo_notarel.h"

#include "frame/data_module.h"
#include "frame/errors/f_erro.h"
#include "frame/library_entry.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/notas_fiscais/f_notas_fiscais.h"
#include "notes/pesquisa/f_pesquisa_global_xe.h"

namespace korva::notes {

const ModuleObjects& ObjetosModuloNotarel() {
  static const ModuleObjects objects = [] {
    ModuleObjects list;
    list.Add(F_PesquisaGlobal);
    list.Add(F_PesquisaGlobal2);
    list.Add(F_PesquisaGlobal5);
    list.Add(F_PesquisaGlobalXE);
    list.Add(F_Erro);
    list.Add(DataModule_Library);
    return list;
  }();
  return objects;
}

void InicializaModuloNotarel() { InicializaModulo(ObjetosModuloNotarel()); }

void Ex_F_NotasFiscais(bool modal) {
  F_NotasFiscais = CreateOwned<TF_NotasFiscais>(ApplicationOwner());
  ExibeFormulario(F_NotasFiscais, modal);
}

}  // namespace korva::notes

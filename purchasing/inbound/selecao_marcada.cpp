#include "purchasing/inbound/selecao_marcada.h"

#include <functional>

namespace korva::purchasing {

namespace {

void ParaCadaLinha(data::Query& lista, const std::string& campo, const std::function<int(int)>& novaMarca) {
  if (!lista.Active()) return;
  const data::Bookmark atual = lista.GetBookmark();
  lista.DisableControls();
  for (lista.First(); !lista.Eof(); lista.Next()) {
    const int marca = novaMarca(lista.FieldByName(campo).AsInteger());
    lista.Edit();
    lista.FieldByName(campo).SetAsInteger(marca);
    lista.Post();
  }
  lista.GotoBookmark(atual);
  lista.EnableControls();
}

}  // namespace

void MarcaTodos(data::Query& lista, const std::string& campo, int valor) {
  ParaCadaLinha(lista, campo, [valor](int) { return valor; });
}

void InverteMarcas(data::Query& lista, const std::string& campo) {
  ParaCadaLinha(lista, campo, [](int marca) { return marca == 1 ? 0 : 1; });
}

}  // namespace korva::purchasing

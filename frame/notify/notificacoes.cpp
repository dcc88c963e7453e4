#include "frame/notify/notificacoes.h"

#include "platform/base/text.h"

namespace korva {

bool TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
  ListaTags.AddObject(tag->variavel.AsString(), tag);
  return true;
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
  return adicionarTag(std::make_shared<TTag>(TTag{variavel, valor}));
}

std::shared_ptr<TTag> TEntidade::Tag(const std::string& variavel) const {
  for (int i = 0; i < ListaTags.Count(); ++i) {
    if (SameText(ListaTags[i], variavel)) return std::any_cast<std::shared_ptr<TTag>>(ListaTags.Objects(i));
  }
  return nullptr;
}

void TNotificacoes::adicionarAnexo(const std::shared_ptr<TAnexo>& anexo) {
  ListaAnexos.AddObject(anexo->nomeArquivo.AsString(), anexo);
}

std::shared_ptr<TAnexo> TNotificacoes::Anexo(int index) const {
  return std::any_cast<std::shared_ptr<TAnexo>>(ListaAnexos.Objects(index));
}

std::shared_ptr<TNotificacoes> NotificacaoDaLista(const StringList& lista, int index) {
  return std::any_cast<std::shared_ptr<TNotificacoes>>(lista.Objects(index));
}

}  // namespace korva

#pragma once
// The notifications the module queues for the ERP's outside e-mail sender: one notification
// (sender, recipients, subject, message, its table and key), its recipient entity with the
// message variables to fill, and its attachments. Callers build them and hand a list to
// TF_Notify::notificar; the notification form builds them from its own screen.
#include <memory>
#include <string>

#include "platform/base/string_list.h"
#include "platform/base/variant.h"

namespace korva {

// One message variable: the placeholder text ("<EMPRESA_CNPJ>") and its value.
struct TTag {
  Variant variavel;
  Variant valor;
};

// A recipient entity and its message variables, in the order they were added (each line the
// variable's name, its object the TTag).
class TEntidade {
 public:
  Variant idEntidade;
  StringList ListaTags;

  bool adicionarTag(std::shared_ptr<TTag> tag);
  bool adicionarTag(const Variant& variavel, const Variant& valor);
  // The variable's TTag, nullptr when the entity has none of that name.
  std::shared_ptr<TTag> Tag(const std::string& variavel) const;
};

// One attachment: file name, full path, size as shown, and the entity it is for (0 = every
// recipient).
struct TAnexo {
  Variant nomeArquivo;
  Variant caminhoArquivo;
  Variant tamanhoArquivo;
  double idEntidade = 0;
};

class TNotificacoes {
 public:
  TNotificacoes() : Entidade(std::make_shared<TEntidade>()) {}

  Variant chave;
  Variant tabela;
  Variant remetente;
  Variant destinatario;  // addresses separated by ";"
  Variant assunto;
  Variant mensagem;
  Variant nome;
  Variant codigoEmpresa;
  Variant idProcesso;
  // Attachment names, each with its std::shared_ptr<TAnexo>.
  StringList ListaAnexos;
  std::shared_ptr<TEntidade> Entidade;

  void adicionarAnexo(const std::shared_ptr<TAnexo>& anexo);
  std::shared_ptr<TAnexo> Anexo(int index) const;
};

// The notification list handed to TF_Notify::notificar: each line a key, its object a
// std::shared_ptr<TNotificacoes>.
std::shared_ptr<TNotificacoes> NotificacaoDaLista(const StringList& lista, int index);

}  // namespace korva

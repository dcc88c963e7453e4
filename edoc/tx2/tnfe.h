#pragma once
// One NF-e as the manager handles it in a send.
#include <string>

#include "platform/base/string_list.h"

namespace korva::edoc {

struct TNFe {
  int id_nota = 0;                    // korva_nfe.nota_fiscal.id_nota_fiscal
  StringList NFe;                     // the note's TX2 lines, "INCLUIR" to "SALVAR" (filled by the writer)
  std::string chave_acesso;           // the 44-digit access key
  std::string descricaoFormaEmissao;  // emission mode name given at send time
  std::string situacao;               // situation letter
  std::string descricao_situacao;     // situation description
};

}  // namespace korva::edoc

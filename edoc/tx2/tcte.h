#pragma once
// The send record of one CT-e: what the sender hands the TX2 writer and what it learns back.
#include <string>

#include "platform/base/string_list.h"

namespace korva::edoc {

struct TCTe {
  int id_cte = 0;                     // key of korva_fis.cte
  StringList CTe;                     // the CT-e's TX2 lines, written by the TX2 writer
  std::string chave_acesso;           // 44-digit access key
  std::string descricaoFormaEmissao;  // the emission mode used ("Normal", "FS-DA", "SVC-RS", "SVC-SP")
  std::string situacao;               // situation letter
  std::string descricao_situacao;     // situation text
};

}  // namespace korva::edoc

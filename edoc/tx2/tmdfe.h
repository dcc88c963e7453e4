#pragma once
// The send record of one MDF-e: what the sender hands the TX2 writer and what it learns back.
#include <string>

#include "platform/base/string_list.h"

namespace korva::edoc {

struct TMDFe {
  int id_mdfe = 0;                    // key of korva_fis.mdfe
  StringList MDFe;                    // the manifest's TX2 lines, written by the TX2 writer
  std::string chave_acesso;           // 44-digit access key, taken from the header
  std::string descricaoFormaEmissao;  // "NORMAL" or "CONTINGENCIA", set by the emission-mode update
  // Declared with the record; the MDF-e flows do not fill them.
  std::string situacao;
  std::string descricao_situacao;
  std::string retorno_completo;
};

}  // namespace korva::edoc

#include "edoc/pdv/conexao_pdv.h"

#include "platform/base/exceptions.h"

namespace korva::edoc {

TGlobal_Library::TGlobal_Library() : DBXConnection("DBXConnection") {}

TGlobal_Library& Global_Library() {
  static TGlobal_Library modulo;
  return modulo;
}

data::Database& ConexaoPDV() {
  data::Database& conexao = Global_Library().DBXConnection;
  if (!conexao.Connected()) throw Exception("A conexão do ponto de venda não está aberta.");
  return conexao;
}

}  // namespace korva::edoc

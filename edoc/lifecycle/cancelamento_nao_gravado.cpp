#include "edoc/lifecycle/cancelamento_nao_gravado.h"

namespace korva::edoc {

std::string OrientacaoEmProcessamento(const std::string& situacao) {
  return situacao + ": utilize o botão \"Resolve\" para ler a situação no Manager eDoc e gravá-la.";
}

std::string AvisoCancelamentoNaoGravado(const std::string& documento, const std::string& situacao,
                                        const std::string& erro) {
  return "O cancelamento da " + documento + " foi pedido ao Manager eDoc, mas não foi gravado no sistema.\r" +
         OrientacaoEmProcessamento(situacao) + "\rSegue abaixo o erro retornado.\r" + erro;
}

}  // namespace korva::edoc

#include "frame/filters/erro_filtro.h"

#include "platform/base/exceptions.h"
#include "platform/base/technical_log.h"

namespace korva {

std::string MotivoErroFiltro(const std::exception& falha) {
  LogTechnical("filtro", falha.what());
  const auto* banco = dynamic_cast<const EDatabaseError*>(&falha);
  switch (banco != nullptr ? banco->ErrorCode() : 0) {
    case 1476: return "O critério divide um valor por zero em alguma linha da lista.";
    case 1722:
    case 6502: return "O critério usa como número um texto que não é um número em alguma linha da lista.";
    case 1821:
    case 1830:
    case 1839:
    case 1840:
    case 1841:
    case 1843:
    case 1847:
    case 1858:
    case 1861:
      return "O critério usa como data um texto que não é uma data no formato pedido em alguma linha da lista.";
    case 904: return "O critério cita um campo ou uma função que a lista não tem.";
    case 932: return "O critério compara valores de tipos diferentes (texto, número ou data).";
    case 1426:
    case 1438: return "O critério chega a um número grande demais.";
    case 0:
    case 900:
    case 907:
    case 920:
    case 921:
    case 933:
    case 936:
      return "O critério não é uma condição válida: confira os nomes dos campos, os operadores e os parênteses.";
    default: return "O banco de dados não conseguiu ler a lista com esse critério.";
  }
}

std::string MensagemErroFiltro(const std::exception& falha) {
  return std::string("Erro no filtro!") + "\n" + "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros." + "\n" +
         MotivoErroFiltro(falha);
}

}  // namespace korva

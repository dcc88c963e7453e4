// The MDF-e page of the electronic-document manager, attached to every manager as the library
// loads.
#include "edoc/mdfe/gerenciador_mdfe.h"

namespace {

const bool kPaginasMDFeNFSeInstaladas = [] {
  korva::edoc::TGerenciadorMDFe::RegistraGerenciadorMDFe();
  return true;
}();

}  // namespace

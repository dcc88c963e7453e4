// The MDF-e and NFS-e pages of the electronic-document manager, attached to every manager as the
// library loads.
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/nfse/gerenciador_nfse.h"

namespace {

const bool kPaginasMDFeNFSeInstaladas = [] {
  korva::edoc::TGerenciadorMDFe::RegistraGerenciadorMDFe();
  korva::edoc::TGerenciadorNFSe::RegistraGerenciadorNFSe();
  return true;
}();

}  // namespace

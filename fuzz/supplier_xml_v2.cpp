// Suppliers' older XML (NF-e layout 3.10, CT-e 2.00) as the second-generation import screen reads
// it: binding the document, loading it and the category exit that maps every item. A document the
// screen cannot read is refused with an error.
//
// Input: the first line is the species ("NFE", anything else reads a CT-e), the rest the XML.
#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/xml_import_harness.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"

using namespace korva;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace {

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Tela() {
  static const Owned<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> tela = [] {
    fuzz::FuzzDatabase({"fuzz/data/fornecedores.sql"});
    return CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
  }();
  return *tela;
}

}  // namespace

// The database and the screen are made before the first input, so that their time never counts
// as an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Tela();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReadSupplierXml(Tela(), fuzz::Text(data, size));
  return 0;
}

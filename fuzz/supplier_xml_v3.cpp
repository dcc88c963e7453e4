// Suppliers' NF-e (layout 4.00) and CT-e XML as the third-generation import screen reads them:
// binding the document, loading header, supplier, transport, titles and related documents, and
// the category exit that maps every item with its tax groups. A document the screen cannot read
// is refused with an error.
//
// Input: the first line is the species ("NFE", anything else reads a CT-e), the rest the XML.
#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/xml_import_harness.h"

using namespace korva;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace {

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Tela() {
  static const Owned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela = [] {
    fuzz::FuzzDatabase({"fuzz/data/fornecedores.sql"});
    Owned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> criada = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>();
    purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = criada.get();
    return criada;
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

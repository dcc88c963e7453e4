// Suppliers' NF-e (layout 4.00) and CT-e XML as the third-generation import screen reads them:
// binding the document, loading header, supplier, transport, titles and related documents, and
// the category exit that maps every item with its tax groups.
//
// Input: the first line is the species ("NFE", anything else reads a CT-e), the rest the XML.
#include <algorithm>

#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/ui/form.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

using namespace korva;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The database is built before the first input, so that its time never counts as an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzDatabase({"fuzz/data/fornecedores.sql"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t quebra = std::min(input.find('\n'), input.size());
  const std::string especie = input.substr(0, quebra) == "NFE" ? "NFE" : "CTE";
  const std::string xml = quebra < input.size() ? input.substr(quebra + 1) : "";

  Owned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>();
  purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela.get();
  tela->CodigoEmpresa = 1;
  tela->UfEmpresa = "MT";
  tela->nEspecie = especie;
  tela->XMLDocument1->SetActive(false);
  tela->XMLDocument1->XML.Clear();
  tela->XMLDocument1->XML.Add(xml);
  if (fuzz::Read([&] { tela->ExecutaWS(especie); }) && fuzz::Read([&] { tela->CarregaDadosNotaFiscal(); })) {
    fuzz::Read([&] {
      tela->edt_Data->SetText("15/03/2024");
      tela->edt_CategoriaEntrada->SetText(especie == "NFE" ? "1" : "5");
      tela->edt_CategoriaEntradaExit(nullptr);
    });
  }
  tela.reset();
  purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
  return 0;
}

#pragma once
// What both supplier-XML targets do with an input: the document is bound, loaded and mapped by the
// import screen of one generation, as the screen reads a file the clerk chose. The screen is made
// once per process (its making costs far more than a reading) and each input starts it afresh as
// a new file does: the document, its species, the company and the mapping's category are set
// again, and the loading empties every list the previous document filled.
//
// Input: the first line is the species ("NFE", anything else reads a CT-e), the rest the XML.
#include <algorithm>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "platform/ui/form.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::fuzz {

template <class Screen>
void ReadSupplierXml(Screen& tela, const std::string& input) {
  const size_t quebra = std::min(input.find('\n'), input.size());
  const std::string especie = input.substr(0, quebra) == "NFE" ? "NFE" : "CTE";
  const std::string xml = quebra < input.size() ? input.substr(quebra + 1) : "";

  tela.CodigoEmpresa = 1;
  tela.UfEmpresa = "MT";
  tela.nEspecie = especie;
  tela.old_Categoria = 0;
  tela.XMLDocument1->SetActive(false);
  tela.XMLDocument1->XML.Clear();
  tela.XMLDocument1->XML.Add(xml);
  if (Read([&] { tela.ExecutaWS(especie); }) && Read([&] { tela.CarregaDadosNotaFiscal(); })) {
    Read([&] {
      tela.edt_Data->SetText("15/03/2024");
      tela.edt_CategoriaEntrada->SetText(especie == "NFE" ? "1" : "5");
      tela.edt_CategoriaEntradaExit(nullptr);
    });
  }
}

}  // namespace korva::fuzz

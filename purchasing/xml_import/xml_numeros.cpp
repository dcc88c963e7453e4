#include "purchasing/xml_import/xml_numeros.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "purchasing/xml_import/xml_document.h"

namespace korva::purchasing {

namespace {

// A numeric format of the layouts: at most `inteiros` digits before the point and `decimais`
// after it.
struct Formato {
  int inteiros;
  int decimais;
};

// The numeric tags of the NF-e (4.00) and CT-e (3.00) layouts the import reads, by local name.
const std::map<std::string_view, Formato>& Formatos() {
  static const std::map<std::string_view, Formato> formatos = [] {
    std::map<std::string_view, Formato> tabela = {
        {"nNF", {9, 0}},      {"nCT", {9, 0}},     {"serie", {3, 0}},  {"cNF", {8, 0}},    {"cCT", {8, 0}},
        {"CFOP", {4, 0}},     {"qCom", {11, 4}},   {"qTrib", {11, 4}}, {"vUnCom", {11, 10}}, {"vUnTrib", {11, 10}},
        {"qVol", {15, 0}},    {"pesoL", {12, 3}},  {"pesoB", {12, 3}}, {"qCarga", {11, 4}},
    };
    // Values of 13 digits and 2 decimals.
    for (const char* valor : {"vProd", "vNF", "vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST",
                              "vFCPSTRet", "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS",
                              "vOutro", "vTotTrib", "vDup", "vOrig", "vLiq", "vPag", "vTPrest", "vRec", "vCarga",
                              "vBCSTRet", "vICMSSTRet", "vICMSSubstituto", "vBCFCP", "vBCFCPST"})
      tabela.emplace(valor, Formato{13, 2});
    // Rates of 3 digits and up to 4 decimals.
    for (const char* aliquota : {"pICMS", "pICMSST", "pRedBC", "pRedBCST", "pMVAST", "pFCP", "pFCPST", "pIPI", "pPIS",
                                 "pCOFINS", "pCredSN", "pDif"})
      tabela.emplace(aliquota, Formato{3, 4});
    return tabela;
  }();
  return formatos;
}

// The text as a number of the format: digits, at most one point, within the digits it allows
// (leading zeros of the whole part not counted).
bool Cabe(std::string_view texto, const Formato& formato) {
  if (texto.empty()) return true;  // an empty tag is read as no value
  const size_t ponto = texto.find('.');
  const std::string_view inteiro = texto.substr(0, ponto);
  const std::string_view decimal = ponto == std::string_view::npos ? std::string_view() : texto.substr(ponto + 1);
  if (inteiro.empty() || (ponto != std::string_view::npos && decimal.empty())) return false;
  for (std::string_view parte : {inteiro, decimal})
    for (char c : parte)
      if (c < '0' || c > '9') return false;
  const size_t significativo = std::min(inteiro.find_first_not_of('0'), inteiro.size());
  return static_cast<int>(inteiro.size() - significativo) <= formato.inteiros &&
         static_cast<int>(decimal.size()) <= formato.decimais;
}

std::string Limite(const Formato& formato) {
  std::string limite = "até " + std::to_string(formato.inteiros) + " dígitos";
  if (formato.decimais > 0) limite += " e " + std::to_string(formato.decimais) + " decimais";
  return limite;
}

}  // namespace

void ConfereNumerosDoLeiaute(const pugi::xml_node& documento, const std::string& namespaceUri,
                             const std::string& leiaute) {
  for (pugi::xml_node no = documento.first_child(); no;) {
    if (no.type() == pugi::node_element) {
      // The local name read in place, and the rest asked only of a numeric tag: every element
      // of the document passes here.
      std::string_view nome = no.name();
      if (const size_t prefixo = nome.find(':'); prefixo != std::string_view::npos) nome.remove_prefix(prefixo + 1);
      const auto formato = Formatos().find(nome);
      if (formato != Formatos().end() &&
          !no.find_child([](const pugi::xml_node& filho) { return filho.type() == pugi::node_element; }) &&
          NamespaceDe(no) == namespaceUri) {
        const std::string texto = no.text().get();
        if (!Cabe(texto, formato->second))
          throw EXmlDocumentError("O documento não pode ser importado: o valor \"" + texto.substr(0, 40) +
                                  (texto.size() > 40 ? "…" : "") + "\" da tag " + std::string(nome) +
                                  " não cabe no que o leiaute da " + leiaute + " admite (" +
                                  Limite(formato->second) + ").");
      }
    }
    // Depth first through the document.
    if (no.first_child()) {
      no = no.first_child();
      continue;
    }
    while (no && !no.next_sibling() && no != documento) no = no.parent();
    if (!no || no == documento) break;
    no = no.next_sibling();
  }
}

}  // namespace korva::purchasing

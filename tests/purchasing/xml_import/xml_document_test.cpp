// The import's XML document and the values it reads from a supplier's XML.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/ui/component.h"
#include "purchasing/xml_import/xml_document.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {
namespace {

Owned<TXMLDocument> Documento(const std::string& texto) {
  Owned<TXMLDocument> xml(new TXMLDocument(nullptr));
  xml->XML.Add(texto);
  xml->SetActive(true);
  return xml;
}

TEST(XmlImportDocumento, MalformedTextFailsAndLeavesTheDocumentInactive) {
  Owned<TXMLDocument> xml(new TXMLDocument(nullptr));
  xml->XML.Add("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe></nfeProc>");
  EXPECT_THROW(xml->SetActive(true), EXmlDocumentError);
  EXPECT_FALSE(xml->Active());
}

TEST(XmlImportDocumento, BindingRefusesAnotherRootOrNamespace) {
  auto outraRaiz = Documento("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>");
  EXPECT_THROW(VinculaDocumento(*outraRaiz, "nfeProc", "NFe", kNamespaceNFe), EXmlDocumentError);
  auto semNamespace = Documento("<nfeProc><NFe/></nfeProc>");
  EXPECT_THROW(VinculaDocumento(*semNamespace, "nfeProc", "NFe", kNamespaceNFe), EXmlDocumentError);
  auto cte = Documento("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe/></cteProc>");
  EXPECT_THROW(VinculaDocumento(*cte, "nfeProc", "NFe", kNamespaceNFe), EXmlDocumentError);
  EXPECT_TRUE(VinculaDocumento(*cte, "cteProc", "CTe", kNamespaceCTe).Existe());
}

// The layout's numeric tags are numbers of their formats: digits (leading zeros of the whole part
// not counted) and at most the decimals the format has; anything else refuses the document naming
// the tag. Tags of other namespaces are not the layout's.
TEST(XmlImportDocumento, BindingRefusesNumbersThatDoNotFitTheLayout) {
  const struct {
    const char* elemento;
    const char* recusa;  // "" when the document is taken
  } casos[] = {
      {"<ide><nNF>123456789</nNF></ide>", ""},
      {"<ide><nNF>000000012</nNF></ide>", ""},
      {"<ide><nNF>1234567890</nNF></ide>", "o valor \"1234567890\" da tag nNF não cabe no que o leiaute da NF-e admite "
                                           "(até 9 dígitos)."},
      {"<total><ICMSTot><vProd>9999999999999.99</vProd></ICMSTot></total>", ""},
      {"<total><ICMSTot><vProd>10000000000000.00</vProd></ICMSTot></total>", "da tag vProd"},
      {"<total><ICMSTot><vProd>1.001</vProd></ICMSTot></total>", "da tag vProd"},
      {"<total><ICMSTot><vProd>1e308</vProd></ICMSTot></total>", "o valor \"1e308\" da tag vProd"},
      {"<total><ICMSTot><vNF>-5.00</vNF></ICMSTot></total>", "da tag vNF"},
      {"<total><ICMSTot><vNF>5.</vNF></ICMSTot></total>", "da tag vNF"},
      {"<det nItem=\"1\"><prod><qCom>12345678901.1234</qCom><vUnCom>1.0123456789</vUnCom></prod></det>", ""},
      {"<det nItem=\"1\"><prod><vUnCom>1.01234567891</vUnCom></prod></det>", "da tag vUnCom"},
      {"<det nItem=\"1\"><prod><vProd></vProd></prod></det>", ""},
      {"<x:total xmlns:x=\"urn:outro\"><x:vProd>muito</x:vProd></x:total>", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.elemento);
    auto xml = Documento(std::string("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>") +
                         caso.elemento + "</infNFe></NFe></nfeProc>");
    if (*caso.recusa == '\0') {
      EXPECT_TRUE(VinculaDocumento(*xml, "nfeProc", "NFe", kNamespaceNFe).Existe());
      continue;
    }
    try {
      VinculaDocumento(*xml, "nfeProc", "NFe", kNamespaceNFe);
      ADD_FAILURE() << "taken";
    } catch (const EXmlDocumentError& erro) {
      EXPECT_EQ(std::string(erro.what()).rfind("O documento não pode ser importado: ", 0), 0u) << erro.what();
      EXPECT_NE(std::string(erro.what()).find(caso.recusa), std::string::npos) << erro.what();
    }
  }
}

TEST(XmlImportDocumento, ElementsAreReadInTheLayoutNamespaceWhateverThePrefix) {
  auto xml = Documento(
      "<p:nfeProc xmlns:p=\"http://www.portalfiscal.inf.br/nfe\"><p:NFe><p:infNFe Id=\"NFe1\">"
      "<p:ide><p:nNF>42</p:nNF></p:ide>"
      "<x:ide xmlns:x=\"urn:outro\"><x:serie>9</x:serie></x:ide>"
      "<ide xmlns=\"http://www.portalfiscal.inf.br/nfe\"><serie>3</serie></ide>"
      "</p:infNFe></p:NFe></p:nfeProc>");
  const ElementoXml nfe = VinculaDocumento(*xml, "nfeProc", "NFe", kNamespaceNFe);
  const ElementoXml inf = nfe.Filho("infNFe");
  EXPECT_EQ(inf.Atributo("Id"), "NFe1");
  EXPECT_EQ(inf.Texto("ide/nNF"), "42");
  EXPECT_EQ(inf.Filhos("ide").size(), 2u);  // the element of the other namespace is not one of them
  EXPECT_EQ(inf.Filhos("ide")[1].Texto("serie"), "3");
  EXPECT_EQ(inf.Texto("ide/nada/mais"), "");
  EXPECT_FALSE(inf.Caminho("cobr/dup").Existe());
}

// Which elements a path finds as the declarations change along it: a default namespace declared
// below holds for that element's children only, a prefixed element may declare the default of
// its children, and a prefix may be bound to another namespace further down.
TEST(XmlImportDocumento, EachElementIsReadInTheNamespaceInForceAtIt) {
  auto xml = Documento(
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
      "<a xmlns=\"urn:outro\"><b>fora</b></a>"
      "<a><b>dentro</b></a>"
      "<n:c><d>dentro</d><n:e xmlns:n=\"urn:outro\"><n:f>fora</n:f></n:e><n:e><n:f>dentro</n:f></n:e></n:c>"
      "<n:c xmlns=\"urn:outro\"><d>fora</d></n:c>"
      "<g><h xmlns=\"http://www.portalfiscal.inf.br/nfe\">dentro</h></g>"
      "</NFe></nfeProc>");
  const ElementoXml nfe = VinculaDocumento(*xml, "nfeProc", "NFe", kNamespaceNFe);
  const struct {
    const char* caminho;
    const char* texto;
  } casos[] = {
      {"a/b", "dentro"}, {"c/d", "dentro"}, {"c/e/f", "dentro"}, {"g/h", "dentro"},
  };
  for (const auto& caso : casos) EXPECT_EQ(nfe.Texto(caso.caminho), caso.texto) << caso.caminho;
  EXPECT_EQ(nfe.Filhos("a").size(), 1u);
  EXPECT_EQ(nfe.Filhos("c").size(), 2u);
  EXPECT_EQ(nfe.Filhos("c")[1].Filhos("d").size(), 0u);
  // An element read in another namespace finds its children by the declarations above it.
  EXPECT_EQ(ElementoXml(nfe.No().first_child(), "urn:outro").Texto("b"), "fora");
}

TEST(XmlImportValores, DatesNumbersAndRounding) {
  EXPECT_EQ(DataXml("2024-03-05T09:30:00-03:00"), "05/03/2024");
  EXPECT_EQ(DataXml("2024-04-04"), "04/04/2024");
  EXPECT_EQ(DataXml(""), "//");
  EXPECT_TRUE(DataDeTexto("//").IsNull());
  EXPECT_DOUBLE_EQ(DataDeTexto("04/04/2024").AsDateTime(), EncodeDate(2024, 4, 4));

  EXPECT_TRUE(NumeroXml("").IsNull());
  EXPECT_DOUBLE_EQ(NumeroXml("1060.00").AsDouble(), 1060.0);
  EXPECT_DOUBLE_EQ(NumeroXml("0.5").AsDouble(), 0.5);
  EXPECT_THROW(NumeroXml("abc"), EConvertError);
  EXPECT_DOUBLE_EQ(ValorTotalDocumento("1000.01"), 1000.01);
  EXPECT_DOUBLE_EQ(ValorTotalDocumento("1234.5"), 1234.5);  // a total written with one decimal
  EXPECT_DOUBLE_EQ(ValorTotalDocumento(""), 0);

  EXPECT_DOUBLE_EQ(ArredondaDuasCasas(33.33 * 10 / 100), 3.33);
  EXPECT_DOUBLE_EQ(ArredondaDuasCasas(2.675), 2.68);   // a half goes away from zero
  EXPECT_DOUBLE_EQ(ArredondaDuasCasas(-2.675), -2.68);
  EXPECT_DOUBLE_EQ(ArredondaDuasCasas(0.125), 0.13);
}

}  // namespace
}  // namespace korva::purchasing

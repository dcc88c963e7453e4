#include "purchasing/xml_import/importacao_xml_entrada.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/f_dados_xml_novo.h"
#include "purchasing/xml_import/admissao_documento.h"
#include "purchasing/xml_import/f_nota_entrada_de_para.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The whole text of the chosen file.
std::string LeArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível ler o arquivo " + caminho + ".");
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

// "CTE" for a transport document, "NFE" otherwise; the screen refuses a document of neither kind.
std::string Especie(const std::string& xml) {
  return xml.find("<cteProc") != std::string::npos || xml.find("<CTe") != std::string::npos ? "CTE" : "NFE";
}

// The first column of the first row of a one-parameter statement; Null when there is none.
Variant Primeiro(const char* sql, const std::string& valor) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("CNPJ").SetAsString(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

// The layout version of a document (the versao of its infNFe or infCte); "" when it has none.
std::string Versao(const std::string& xml, const char* elemento) {
  pugi::xml_document documento;
  if (!documento.load_string(xml.c_str())) return "";
  const pugi::xpath_node info = documento.select_node(("//*[local-name()='" + std::string(elemento) + "']").c_str());
  return info ? info.node().attribute("versao").value() : "";
}

// The earliest layouts (NF-e 2.00, CT-e 1.04) belong to the first-generation import screen.
bool PrimeiraGeracao(const std::string& xml, const std::string& especie) {
  if (especie == "CTE") return Versao(xml, "infCte") == "1.04";
  const std::string versao = Versao(xml, "infNFe");
  return versao == "2.00" || versao == "2.0";
}

// What the document must be before its screen opens, once the screen has bound it (and refused
// what it cannot read): authorised (by its protocol, and still so in the company's received
// documents), addressed to a company the user may use (an NF-e by its recipient, a CT-e by its
// taker), and not booked in that company already. The save looks for the key again under the
// write lock, for another clerk importing the same file meanwhile.
EmpresaDestino AdmiteDocumento(const TXMLDocument& xml, const std::string& especie, const std::string& chave) {
  const bool cte = especie == "CTE";
  VerificaProtocolo(xml.DocumentElement(), cte);
  const EmpresaDestino empresa = EmpresaDaParte(ParteDoDocumento(xml.DocumentElement(), cte));
  VerificaSituacaoRecebida(empresa.codigo, chave);
  VerificaChaveNaoLancada(empresa.codigo, chave);
  return empresa;
}

// The access key of a bound document's info element (infNFe or infCte), without its prefix.
std::string ChaveDoDocumento(const ElementoXml& info) { return OnlyDigits(info.Atributo("Id")); }

// The first-generation screen, created under the received-XML import screen of the browser the
// way that screen opens it: the document kind chosen there, the XML bound, the recipient read back
// and checked, the company and the access key given.
TF_Nota_Entrada_DE_PARA_Produtos* PreparaTelaPrimeiraGeracao(const std::string& xml, const std::string& especie) {
  TF_Dados_XML_Novo* dados = F_Dados_XML_Novo;
  if (dados == nullptr) throw Exception("Tela de importação de XML recebido não disponível para a importação.");
  dados->RGPTIPO->SetItemIndex(especie == "CTE" ? 1 : 0);
  dados->sXML = xml;
  auto* tela = CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos>(*dados);
  F_Nota_Entrada_DE_PARA_Produtos = tela;
  tela->XMLDocument1->SetActive(false);
  tela->XMLDocument1->XML.Clear();
  tela->XMLDocument1->XML.Add(xml);
  tela->ExecutaWS();
  const ElementoXml info = especie == "CTE" ? tela->DocXMLCTe.Filho("infCte") : tela->DocXML.Filho("infNFe");
  const std::string chave = ChaveDoDocumento(info);
  const EmpresaDestino empresa = AdmiteDocumento(*tela->XMLDocument1, especie, chave);
  tela->ChaveNFe = chave;
  dados->edt_ChaveAcesso->SetText(chave);
  dados->codEmpresa = Variant(empresa.codigo);
  return tela;
}

// The import screen of the document's generation, created under the browser the import hands
// its invoice to, with the document bound, the company, the species and the supplier set.
template <class Tela>
Tela* PreparaTela(TF_Nota_Entrada_Novo& lista, const std::string& xml, const std::string& especie) {
  auto* tela = CreateOwned<Tela>(lista);
  tela->XMLDocument1->SetActive(false);
  tela->XMLDocument1->XML.Clear();
  tela->XMLDocument1->XML.Add(xml);
  tela->ExecutaWS(especie);

  const std::string chave =
      ChaveDoDocumento(especie == "NFE" ? tela->DocXML.Caminho("infNFe") : tela->DocXMLCTe.Caminho("infCte"));
  const EmpresaDestino empresa = AdmiteDocumento(*tela->XMLDocument1, especie, chave);
  tela->CodigoEmpresa = empresa.codigo;
  tela->UfEmpresa = empresa.uf;
  tela->nEspecie = especie;
  if (especie == "NFE") tela->nChaveAcesso = chave;
  const Variant fornecedor = Primeiro(
      "SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F, KORVA_VEN.ENTIDADE E "
      "WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND KORVA.SO_NUMERO(E.CPF_CNPJ) = :CNPJ",
      OnlyDigits(tela->CNPJEmitente));
  if (!fornecedor.IsNullOrEmpty()) tela->codigo_fornecedor = fornecedor.AsDouble();
  return tela;
}

}  // namespace

void AbreImportacaoXmlEntrada() {
  Owned<TOpenDialog> dialogo = CreateForm<TOpenDialog>();
  dialogo->Title = "Importação de XML";
  dialogo->Filter = "Arquivos XML|*.xml";
  dialogo->DefaultExt = "xml";
  if (!dialogo->Execute()) return;
  const std::string xml = LeArquivo(dialogo->FileName);
  const std::string especie = Especie(xml);

  // The browser the import hands its invoice to; it owns the import screen. The earliest layouts
  // go to the first-generation screen, under the browser's received-XML import screen; an NF-e of
  // layout 3.10 to the second-generation screen, every other document to the third.
  Owned<TF_Nota_Entrada_Novo> lista = CreateForm<TF_Nota_Entrada_Novo>();
  if (PrimeiraGeracao(xml, especie)) {
    PreparaTelaPrimeiraGeracao(xml, especie)->ShowModal();
    return;
  }
  if (especie == "NFE" && Versao(xml, "infNFe") == "3.10") {
    auto* tela = PreparaTela<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*lista, xml, especie);
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = tela;
    tela->ShowModal();
    return;
  }
  auto* tela = PreparaTela<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(*lista, xml, especie);
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela;
  tela->ShowModal();
}

}  // namespace korva::purchasing

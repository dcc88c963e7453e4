#include "support/assinatura_conferida.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <filesystem>
#include <vector>

#include "platform/net/base64.h"
#include "services/edoc/esquemas_xml.h"

namespace korva::test {

namespace {

std::vector<xmlNodePtr> Elementos(xmlNodePtr raiz, const char* nome) {
  std::vector<xmlNodePtr> achados, pendentes{raiz};
  while (!pendentes.empty()) {
    xmlNodePtr no = pendentes.back();
    pendentes.pop_back();
    if (no == nullptr || no->type != XML_ELEMENT_NODE) continue;
    if (xmlStrcmp(no->name, reinterpret_cast<const xmlChar*>(nome)) == 0) achados.push_back(no);
    for (xmlNodePtr filho = no->last; filho != nullptr; filho = filho->prev) pendentes.push_back(filho);
  }
  return achados;
}

std::string Texto(xmlNodePtr no) {
  xmlChar* conteudo = xmlNodeGetContent(no);
  std::string texto = conteudo ? reinterpret_cast<const char*>(conteudo) : "";
  xmlFree(conteudo);
  return texto;
}

std::string Atributo(xmlNodePtr no, const char* nome) {
  xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
  std::string texto = valor ? reinterpret_cast<const char*>(valor) : "";
  xmlFree(valor);
  return texto;
}

int Visivel(void* dados, xmlNodePtr no, xmlNodePtr pai) {
  for (xmlNodePtr atual = (no != nullptr && no->type == XML_NAMESPACE_DECL) ? pai : no; atual; atual = atual->parent)
    if (atual == static_cast<xmlNodePtr>(dados)) return 1;
  return 0;
}

std::string Canonico(xmlDocPtr documento, xmlNodePtr elemento) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlOutputBufferPtr destino = xmlOutputBufferCreateBuffer(buffer, nullptr);
  xmlC14NExecute(documento, Visivel, elemento, XML_C14N_1_0, nullptr, 0, destino);
  xmlOutputBufferClose(destino);
  std::string texto(reinterpret_cast<const char*>(xmlBufferContent(buffer)), static_cast<size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  return texto;
}

}  // namespace

std::string AssinaturaConferida(const std::string& xml) {
  xmlDocPtr documento = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  if (documento == nullptr) return "documento ilegível";
  std::string falha;
  const std::vector<xmlNodePtr> assinaturas = Elementos(xmlDocGetRootElement(documento), "Signature");
  if (assinaturas.empty()) falha = "o documento não tem assinatura";
  for (xmlNodePtr assinatura : assinaturas) {
    if (!falha.empty()) break;
    const std::vector<xmlNodePtr> referencias = Elementos(assinatura, "Reference");
    if (referencias.size() != 1) {
      falha = "a assinatura não tem uma referência";
      break;
    }
    const std::string id = Atributo(referencias[0], "URI").substr(1);
    xmlNodePtr assinado = nullptr;
    std::vector<xmlNodePtr> pendentes{xmlDocGetRootElement(documento)};
    while (!pendentes.empty() && assinado == nullptr) {
      xmlNodePtr no = pendentes.back();
      pendentes.pop_back();
      if (no->type != XML_ELEMENT_NODE) continue;
      if (Atributo(no, "Id") == id) assinado = no;
      for (xmlNodePtr filho = no->children; filho; filho = filho->next) pendentes.push_back(filho);
    }
    if (assinado == nullptr) {
      falha = "nenhum elemento de Id " + id;
      break;
    }
    const std::string canonico = Canonico(documento, assinado);
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(canonico.data()), canonico.size(), digest);
    if (net::Base64Encode(std::string_view(reinterpret_cast<char*>(digest), sizeof digest)) !=
        Texto(Elementos(assinatura, "DigestValue").at(0))) {
      falha = "o resumo de " + id + " não confere";
      break;
    }
    const std::string certificadoDer = net::Base64Decode(Texto(Elementos(assinatura, "X509Certificate").at(0)));
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(certificadoDer.data());
    X509* certificado = d2i_X509(nullptr, &bytes, static_cast<long>(certificadoDer.size()));
    if (certificado == nullptr) {
      falha = "certificado ilegível";
      break;
    }
    EVP_PKEY* chave = X509_get_pubkey(certificado);
    const std::string assinadoInfo = Canonico(documento, Elementos(assinatura, "SignedInfo").at(0));
    const std::string valor = net::Base64Decode(Texto(Elementos(assinatura, "SignatureValue").at(0)));
    EVP_MD_CTX* contexto = EVP_MD_CTX_new();
    const bool confere =
        EVP_DigestVerifyInit(contexto, nullptr, EVP_sha1(), nullptr, chave) == 1 &&
        EVP_DigestVerify(contexto, reinterpret_cast<const unsigned char*>(valor.data()), valor.size(),
                         reinterpret_cast<const unsigned char*>(assinadoInfo.data()), assinadoInfo.size()) == 1;
    EVP_MD_CTX_free(contexto);
    EVP_PKEY_free(chave);
    X509_free(certificado);
    if (!confere) falha = "a assinatura de " + id + " não confere";
  }
  xmlFreeDoc(documento);
  return falha;
}

std::string ValidaContraEsquema(const std::string& xml, const std::string& arquivoEsquema) {
  std::string primeiro;
  const auto guarda = [](void* destino, xmlErrorPtr erro) {
    auto* texto = static_cast<std::string*>(destino);
    if (texto->empty() && erro && erro->message) *texto = erro->message;
  };
  xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(arquivoEsquema.c_str());
  xmlSchemaSetParserStructuredErrors(leitor, guarda, &primeiro);
  xmlSchemaPtr esquema = xmlSchemaParse(leitor);
  xmlSchemaFreeParserCtxt(leitor);
  if (esquema == nullptr) return "esquema ilegível: " + primeiro;
  xmlDocPtr documento = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  if (documento == nullptr) {
    xmlSchemaFree(esquema);
    return "documento ilegível";
  }
  xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
  xmlSchemaSetValidStructuredErrors(validador, guarda, &primeiro);
  const int resultado = xmlSchemaValidateDoc(validador, documento);
  xmlSchemaFreeValidCtxt(validador);
  xmlFreeDoc(documento);
  xmlSchemaFree(esquema);
  if (resultado != 0 && primeiro.empty()) primeiro = "documento inválido";
  return primeiro;
}

std::string ProcNFeRecusado(const std::string& proc) {
  const std::string esquema =
      ValidaContraEsquema(proc, (std::filesystem::path(services::PastaEsquemasNFe()) / "procNFe_v4.00.xsd").string());
  return esquema.empty() ? AssinaturaConferida(proc) : esquema;
}

}  // namespace korva::test

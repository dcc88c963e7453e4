#include "services/edoc/assinatura_xml.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include "platform/net/base64.h"
#include "services/common/arquivo_gravado.h"

namespace korva::services {

namespace fs = std::filesystem;

namespace {

const char* const kArquivo = "certificado.pem";

[[noreturn]] void Falha(const std::string& motivo) {
  throw std::runtime_error("Certificado do serviço de documentos: " + motivo);
}

std::string Der(X509* certificado) {
  unsigned char* bytes = nullptr;
  const int tamanho = i2d_X509(certificado, &bytes);
  if (tamanho <= 0) Falha("não foi possível ler o certificado");
  std::string der(reinterpret_cast<char*>(bytes), static_cast<size_t>(tamanho));
  OPENSSL_free(bytes);
  return der;
}

// A self-signed certificate of the service's key, valid for ten years.
X509* NovoCertificado(EVP_PKEY* chave) {
  X509* certificado = X509_new();
  X509_set_version(certificado, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificado), static_cast<long>(std::time(nullptr)));
  X509_gmtime_adj(X509_getm_notBefore(certificado), -86400);
  X509_gmtime_adj(X509_getm_notAfter(certificado), 10L * 365 * 86400);
  X509_set_pubkey(certificado, chave);
  X509_NAME* nome = X509_get_subject_name(certificado);
  X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Korva"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>("Serviço de documentos eletrônicos (homologação)"), -1, -1, 0);
  X509_set_issuer_name(certificado, nome);
  if (X509_sign(certificado, chave, EVP_sha256()) == 0) Falha("não foi possível assinar o certificado");
  return certificado;
}

int Visivel(void* dados, xmlNodePtr no, xmlNodePtr pai) {
  const xmlNodePtr raiz = static_cast<xmlNodePtr>(dados);
  // A namespace node is known by the element that holds it.
  for (xmlNodePtr atual = (no != nullptr && no->type == XML_NAMESPACE_DECL) ? pai : no; atual != nullptr;
       atual = atual->parent)
    if (atual == raiz) return 1;
  return 0;
}

std::string Sha1Base64(const std::string& texto) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(texto.data()), texto.size(), digest);
  return net::Base64Encode(std::string_view(reinterpret_cast<char*>(digest), sizeof digest));
}

}  // namespace

std::shared_ptr<const CertificadoServico> CertificadoServico::Da(const std::string& pasta) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const CertificadoServico>> lidos;
  std::lock_guard lock(mutex);
  // The process's own key and certificate, made the first time one is needed.
  static std::shared_ptr<const CertificadoServico> proprio;
  static std::string pemProprio;
  if (!proprio) {
    std::shared_ptr<CertificadoServico> novo(new CertificadoServico());
    novo->chave_ = EVP_RSA_gen(2048);
    if (novo->chave_ == nullptr) Falha("não foi possível gerar a chave");
    X509* x509 = NovoCertificado(novo->chave_);
    novo->certificadoBase64_ = net::Base64Encode(Der(x509));
    BIO* saida = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(saida, novo->chave_, nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_X509(saida, x509);
    char* bytes = nullptr;
    const long tamanho = BIO_get_mem_data(saida, &bytes);
    pemProprio.assign(bytes, static_cast<size_t>(tamanho));
    BIO_free(saida);
    X509_free(x509);
    proprio = novo;
  }
  if (pasta.empty()) return proprio;
  const fs::path caminho = fs::path(pasta) / kArquivo;
  if (!fs::exists(caminho)) {
    // A folder keeps the certificate its service signs with from its first signature on.
    GravaInteiro(caminho, pemProprio);
    lidos[caminho.string()] = proprio;
    return proprio;
  }
  std::shared_ptr<const CertificadoServico>& lido = lidos[caminho.string()];
  if (lido) return lido;
  std::shared_ptr<CertificadoServico> certificado(new CertificadoServico());
  const std::string pem = LeArquivo(caminho);
  BIO* entrada = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  certificado->chave_ = PEM_read_bio_PrivateKey(entrada, nullptr, nullptr, nullptr);
  X509* x509 = PEM_read_bio_X509(entrada, nullptr, nullptr, nullptr);
  BIO_free(entrada);
  if (certificado->chave_ == nullptr || x509 == nullptr) {
    if (x509) X509_free(x509);
    Falha("arquivo ilegível: " + caminho.string());
  }
  certificado->certificadoBase64_ = net::Base64Encode(Der(x509));
  X509_free(x509);
  lido = certificado;
  return lido;
}

CertificadoServico::~CertificadoServico() {
  if (chave_) EVP_PKEY_free(chave_);
}

std::string CertificadoServico::AssinaTexto(const std::string& texto) const {
  EVP_MD_CTX* contexto = EVP_MD_CTX_new();
  size_t tamanho = 0;
  std::string assinatura;
  bool certo = EVP_DigestSignInit(contexto, nullptr, EVP_sha1(), nullptr, chave_) == 1 &&
               EVP_DigestSign(contexto, nullptr, &tamanho, reinterpret_cast<const unsigned char*>(texto.data()),
                              texto.size()) == 1;
  if (certo) {
    assinatura.resize(tamanho);
    certo = EVP_DigestSign(contexto, reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                           reinterpret_cast<const unsigned char*>(texto.data()), texto.size()) == 1;
    assinatura.resize(tamanho);
  }
  EVP_MD_CTX_free(contexto);
  if (!certo) Falha("não foi possível assinar");
  return net::Base64Encode(assinatura);
}

std::string CertificadoServico::Assina(xmlDocPtr documento, const std::string& id) const {
  xmlNodePtr alvo = ElementoDoId(documento, id);
  if (alvo == nullptr || alvo->parent == nullptr) Falha("o documento não tem o elemento " + id);
  const std::string digest = Sha1Base64(Canonico(documento, alvo));
  // SignedInfo written in its canonical form, the one a verifier computes within the Signature.
  const std::string assinado =
      "<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></CanonicalizationMethod>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"></SignatureMethod>"
      "<Reference URI=\"#" + id + "\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"></Transform>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></Transform></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"></DigestMethod>"
      "<DigestValue>" + digest + "</DigestValue></Reference></SignedInfo>";
  const std::string assinatura = "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" + assinado +
                                 "<SignatureValue>" + AssinaTexto(assinado) + "</SignatureValue><KeyInfo><X509Data>"
                                 "<X509Certificate>" + certificadoBase64_ + "</X509Certificate></X509Data></KeyInfo></Signature>";
  xmlDocPtr fragmento = xmlReadMemory(assinatura.data(), static_cast<int>(assinatura.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  if (fragmento == nullptr) Falha("assinatura ilegível");
  xmlNodePtr copia = xmlDocCopyNode(xmlDocGetRootElement(fragmento), documento, 1);
  xmlFreeDoc(fragmento);
  xmlAddChild(alvo->parent, copia);
  return digest;
}

std::string Canonico(xmlDocPtr documento, xmlNodePtr elemento) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlOutputBufferPtr saida = xmlOutputBufferCreateBuffer(buffer, nullptr);
  const int feito = xmlC14NExecute(documento, Visivel, elemento, XML_C14N_1_0, nullptr, 0, saida);
  xmlOutputBufferClose(saida);
  std::string texto = feito < 0 ? std::string() : std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                                                               static_cast<size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  if (feito < 0) Falha("não foi possível canonizar o documento");
  return texto;
}

xmlNodePtr ElementoDoId(xmlDocPtr documento, const std::string& id) {
  std::vector<xmlNodePtr> pendentes{xmlDocGetRootElement(documento)};
  while (!pendentes.empty()) {
    xmlNodePtr no = pendentes.back();
    pendentes.pop_back();
    if (no == nullptr || no->type != XML_ELEMENT_NODE) continue;
    if (xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>("Id"))) {
      const bool mesmo = id == reinterpret_cast<const char*>(valor);
      xmlFree(valor);
      if (mesmo) return no;
    }
    for (xmlNodePtr filho = no->children; filho != nullptr; filho = filho->next) pendentes.push_back(filho);
  }
  return nullptr;
}

}  // namespace korva::services

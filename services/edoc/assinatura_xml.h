#pragma once
// The service signs what it transmits, as the real service does with the company's certificate:
// an enveloped XML-DSig signature (canonical XML 1.0, RSA-SHA1, SHA-1 digest) of the element
// whose Id the reference names, with the certificate in its KeyInfo. The stand-in signs with a
// certificate of its own (a key and a self-signed certificate made once per process), kept in
// its folder ("certificado.pem") from its first signature on; a service started again on the
// folder signs with the certificate kept there.
#include <memory>
#include <string>

#include <libxml/tree.h>

struct evp_pkey_st;

namespace korva::services {

class CertificadoServico {
 public:
  // The certificate of a service's folder ("" for a service that keeps no folder).
  static std::shared_ptr<const CertificadoServico> Da(const std::string& pasta);
  ~CertificadoServico();
  CertificadoServico(const CertificadoServico&) = delete;
  CertificadoServico& operator=(const CertificadoServico&) = delete;

  // Signs the element of attribute Id = `id`: the Signature goes as the last child of that
  // element's parent. Returns the digest of the signed element (Base64), the protocol's digVal.
  // Raises std::runtime_error when the document has no such element.
  std::string Assina(xmlDocPtr documento, const std::string& id) const;
  // RSA-SHA1 of a text, in Base64.
  std::string AssinaTexto(const std::string& texto) const;
  // The certificate's DER in Base64, as KeyInfo carries it.
  const std::string& CertificadoBase64() const { return certificadoBase64_; }

 private:
  CertificadoServico() = default;
  ::evp_pkey_st* chave_ = nullptr;
  std::string certificadoBase64_;
};

// The inclusive canonical form (XML 1.0) of an element and its content within its document.
std::string Canonico(xmlDocPtr documento, xmlNodePtr elemento);
// The element of a document whose attribute Id is `id`; null when none.
xmlNodePtr ElementoDoId(xmlDocPtr documento, const std::string& id);

}  // namespace korva::services

#pragma once
// What a receiver checks of a signed fiscal document: its XML-DSig signature (the digest of the
// element its reference names, canonical XML 1.0, and the RSA-SHA1 signature of SignedInfo under
// the certificate its KeyInfo carries), computed here with libxml2 and OpenSSL on their own.
#include <string>

namespace korva::test {

// "" when every Signature of the document verifies; otherwise what fails.
std::string AssinaturaConferida(const std::string& xml);

// The first error of the document against the schema file ("" when valid), by libxml2.
std::string ValidaContraEsquema(const std::string& xml, const std::string& arquivoEsquema);

// What a receiver refuses of an authorised NF-e as the service hands it out: its first error
// against the official procNFe_v4.00.xsd of the service's schema folder, else what fails of its
// signature; "" when it takes it.
std::string ProcNFeRecusado(const std::string& proc);

}  // namespace korva::test

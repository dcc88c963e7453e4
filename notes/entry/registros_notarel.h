#pragma once
// What Notarel's units register as the library loads, before the host can call anything: the
// SOAP interface DeradidArurServicesSoap with its two result types (no screen of Notarel calls
// it) and the JPEG picture class of the report engine.
namespace korva::notes {

// The namespace the interface and its result types are registered under.
inline constexpr const char* kNamespaceDeradidArur = "http://tempuri.org/";

// DeradidArurServicesSoap (ObterDadosNFe, ObterListagemNFe): "utf-8", document style, SOAPAction
// namespace + operation; ObterDadosNFeResult and ObterListagemNFeResult in the same namespace.
void RegistraDeradidArurServicesSoap();
// The JPEG picture class under the name "JPEG" (replacing a class already listed under it).
void RegistraImagemJpeg();
// Both, in the units' order.
void RegistraUnidadesNotarel();

}  // namespace korva::notes

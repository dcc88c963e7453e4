#include "notes/entry/registros_notarel.h"

#include "platform/net/soap_registry.h"
#include "platform/print/graphic_classes.h"

namespace korva::notes {

void RegistraDeradidArurServicesSoap() {
  net::SoapInterfaceInfo info;
  info.Name = "DeradidArurServicesSoap";
  info.Namespace = kNamespaceDeradidArur;
  info.Encoding = "utf-8";
  info.Style = net::SoapStyle::DocumentLiteral;
  info.Operations = {"ObterDadosNFe", "ObterListagemNFe"};
  net::InvRegistry().RegisterInterface(std::move(info));
  net::InvRegistry().RegisterType({"ObterDadosNFeResult", kNamespaceDeradidArur});
  net::InvRegistry().RegisterType({"ObterListagemNFeResult", kNamespaceDeradidArur});
}

void RegistraImagemJpeg() { print::GraphicClasses().Register("JPEG", print::JpegImageClass()); }

void RegistraUnidadesNotarel() {
  RegistraDeradidArurServicesSoap();
  RegistraImagemJpeg();
}

}  // namespace korva::notes

// What Notarel registers as it loads: the SOAP interface with its result types, and the JPEG
// picture class, which replaces a class already listed under "JPEG" instead of adding a second.
#include "notes/entry/registros_notarel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"
#include "platform/print/graphic_classes.h"

namespace korva::test {
namespace {

TEST(RegistrosNotarel, InterfaceSoapComAcoesETiposNoMesmoNamespace) {
  notes::RegistraUnidadesNotarel();
  notes::RegistraUnidadesNotarel();  // registering again keeps one of each
  const net::SoapInterfaceInfo* info = net::InvRegistry().FindInterface("DeradidArurServicesSoap");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Encoding, "utf-8");
  EXPECT_EQ(info->Style, net::SoapStyle::DocumentLiteral);
  EXPECT_EQ(info->Operations, (std::vector<std::string>{"ObterDadosNFe", "ObterListagemNFe"}));
  EXPECT_EQ(info->SoapAction("ObterDadosNFe"), std::string(notes::kNamespaceDeradidArur) + "ObterDadosNFe");
  EXPECT_EQ(info->SoapAction("ObterListagemNFe"), std::string(notes::kNamespaceDeradidArur) + "ObterListagemNFe");
  EXPECT_THROW(info->SoapAction("Cancelar"), Exception);
  for (const char* tipo : {"ObterDadosNFeResult", "ObterListagemNFeResult"}) {
    EXPECT_TRUE(net::InvRegistry().HasType(tipo, notes::kNamespaceDeradidArur)) << tipo;
    EXPECT_FALSE(net::InvRegistry().HasType(tipo, "urn:outro")) << tipo;
  }
}

bool NuncaReconhece(std::string_view) { return false; }

TEST(RegistrosNotarel, JpegSubstituiAClasseJaListadaSobOMesmoNome) {
  print::GraphicClasses().Register("JPEG", {"TOutraImagem", &NuncaReconhece});
  const std::string jpeg("\xFF\xD8\xFF\xE0", 4);
  EXPECT_EQ(print::GraphicClasses().NameOf(jpeg), "");
  notes::RegistraImagemJpeg();
  ASSERT_NE(print::GraphicClasses().Find("JPEG"), nullptr);
  EXPECT_EQ(print::GraphicClasses().Find("JPEG")->ClassName, "TJPEGImage");
  int listadas = 0;
  for (const std::string& nome : print::GraphicClasses().Names()) listadas += nome == "JPEG";
  EXPECT_EQ(listadas, 1);
  EXPECT_EQ(print::GraphicClasses().NameOf(jpeg), "JPEG");
  EXPECT_EQ(print::GraphicClasses().NameOf("\x89PNG\r\n\x1A\n"), "");
}

}  // namespace
}  // namespace korva::test

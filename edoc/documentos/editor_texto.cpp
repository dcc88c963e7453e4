#include "edoc/documentos/editor_texto.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/technical_log.h"
#include "platform/base/text.h"
#include "platform/data/dataset.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

using office::UnoValue;

namespace {

// A model that is none of the word processor's own formats (a ZIP package, a Word 97 file, RTF,
// XML): plain text. The test goes by content, since the file names of the CT-e documents end in
// the CT-e's number.
bool TextoSimples(const std::string& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  char inicio[5] = {};
  entrada.read(inicio, sizeof inicio);
  const std::string assinatura(inicio, static_cast<size_t>(entrada.gcount()));
  for (const char* formato : {"PK\x03\x04", "\xD0\xCF\x11\xE0", "{\\rtf", "<?xml"})
    if (assinatura.starts_with(formato)) return false;
  return true;
}

}  // namespace

std::string VerificaEditorTexto(TOpenOffice& editor) {
  if (editor.LibreOffice.Running()) return "OPENOFFICE";
  try {
    editor.LibreOffice.Start();
  } catch (const office::EOfficeError&) {
    return "NENHUM";
  }
  return "OPENOFFICE";
}

std::string MarcadorCampo(const std::string& campo) { return "<<" + UpperCase(campo) + ">>"; }

std::string ArquivoMescla(const std::string& diretorioTemp, const std::string& nomeArquivo) {
  // A name that leaves the folder is refused before a folder is made for it.
  os::SafeJoin(diretorioTemp, nomeArquivo);
  return os::SafeJoin(os::UniqueTempFolder("modelo-", diretorioTemp), nomeArquivo);
}

std::string ModeloInacessivel(const std::exception& causa) {
  // LibreOffice's own words are support's, not the clerk's.
  if (const auto* office = dynamic_cast<const office::EOfficeError*>(&causa); office != nullptr && !office->Detail().empty())
    LogTechnical("LibreOffice", office->Detail());
  return std::string(kModeloOpenOfficeInacessivel) + "\n" + causa.what();
}

void GravaArquivoModelo(const std::string& arquivo, const data::Field& modelo) {
  WriteWholeFile(arquivo, modelo.AsString(), "Não foi possível gravar " + arquivo + ".");
}

bool TOpenOffice::Inicia() {
  FechaCopias();
  try {
    if (!LibreOffice.Running()) LibreOffice.Start();
    OpenOffice = LibreOffice.ServiceManager();
    OpenDesktop = OpenOffice.Call("createInstance", {"com.sun.star.frame.Desktop"}).AsObject();
  } catch (const office::EOfficeError&) {
    Fecha();
    MessageBox(kOpenOfficeNaoIniciado, kTituloAdvertencia, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

void TOpenOffice::Abre(const std::string& arquivo, size_t indice, bool oculto) {
  std::vector<std::pair<std::string, UnoValue>> propriedades;
  if (oculto) propriedades.push_back({"Hidden", true});
  // A plain-text model is read as the UTF-8 it is stored in, whatever the machine's language.
  if (TextoSimples(arquivo)) {
    propriedades.push_back({"FilterName", "Text (encoded)"});
    propriedades.push_back({"FilterOptions", "UTF8"});
  }
  office::UnoObject copia =
      OpenDesktop.Call("loadComponentFromURL", {office::FileUrl(arquivo), "_blank", 0, UnoValue::Properties(propriedades)})
          .AsObject();
  if (DocOpenOffice.size() <= indice) DocOpenOffice.resize(indice + 1);
  DocOpenOffice[indice] = std::move(copia);
}

void TOpenOffice::Mescla(size_t indice, const data::DataSet& registro) {
  const office::UnoObject& copia = DocOpenOffice.at(indice);
  const office::UnoObject descritor = copia.Call("createReplaceDescriptor").AsObject();
  for (const char* opcao : {"SearchWords", "SearchCaseSensitive", "SearchRegularExpression"})
    descritor.Call("setPropertyValue", {opcao, false});
  for (int i = 0; i < registro.FieldCount(); ++i) {
    descritor.Call("setSearchString", {MarcadorCampo(registro.Fields(i).FieldName())});
    descritor.Call("setReplaceString", {registro.Fields(i).AsString()});
    copia.Call("replaceAll", {descritor});
  }
}

void TOpenOffice::ExportaPdf(size_t indice, const std::string& destino) {
  DocOpenOffice.at(indice).Call(
      "storeToURL", {office::FileUrl(destino), UnoValue::Properties({{"FilterName", "writer_pdf_Export"}})});
}

void TOpenOffice::Imprime(size_t indice, const std::string& impressora, int copias) {
  const office::UnoObject& copia = DocOpenOffice.at(indice);
  copia.Call("setPrinter", {UnoValue::Properties({{"Name", impressora}})});
  // LibreOffice keeps its own printer when it does not know the one named: nothing is printed
  // elsewhere than asked.
  if (copia.Call("getPrinter").Property("Name").AsString() != impressora)
    throw Exception("A impressora " + impressora + " não está disponível para o LibreOffice.");
  // Wait: the job is in the printer's queue when the call returns.
  copia.Call("print", {UnoValue::Properties({{"CopyCount", UnoValue::Short(copias)}, {"Wait", true}})});
}

void TOpenOffice::Fecha() {
  FechaCopias();
  LibreOffice.Stop();
}

void TOpenOffice::FechaCopias() {
  for (office::UnoObject& copia : DocOpenOffice) {
    if (!copia) continue;
    try {
      copia.Call("dispose");
    } catch (const office::EOfficeError&) {
      // A copy the user or LibreOffice already closed.
    }
  }
  DocOpenOffice.clear();
  OpenDesktop = office::UnoObject();
  OpenOffice = office::UnoObject();
}

void AguardaImpressora(const std::function<int()>& trabalhos) {
  const auto pausa = [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); };
  pausa();
  while (trabalhos() >= 1) pausa();
}

}  // namespace korva::edoc

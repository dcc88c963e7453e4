// Document models as the document-model printing reads them: the model file (an OpenDocument
// text, a ZIP package, or plain text) opened by the module's word processor, a row's value merged
// into its field and the copy's paragraphs read. A package either reads or is refused with an
// error; one that reads is written back with the same parts; and a value merged into a model
// whose content reads leaves it readable, the value in the paragraph of its field.
//
// Input: "value NUL model": the value goes into the model's "<<CAMPO>>" fields.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "edoc/documentos/editor_texto.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/print/zip_package.h"

using namespace korva;

namespace {

// The copy's model file: each input's model is written over it, as the printing writes the
// stored model out before opening it.
const std::string& ArquivoModelo() {
  static const std::string caminho =
      (std::filesystem::temp_directory_path() / ("korva-fuzz-modelo-" + std::to_string(::getpid()) + ".odt")).string();
  return caminho;
}

// The paragraphs of the copy, or none when its content does not read.
bool Paragrafos(const edoc::TEditorTexto& editor, std::vector<std::string>& paragrafos) {
  return fuzz::Read([&] { paragrafos = editor.Paragrafos(0); });
}

std::string SemEspacos(std::string texto) {
  texto.erase(std::remove_if(texto.begin(), texto.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
              texto.end());
  return texto;
}

void Pacote(const std::string& modelo) {
  std::vector<print::ZipPart> partes;
  // A package of no parts is no model (and written back, no package at all).
  if (!fuzz::Read([&] { partes = print::ReadZip(modelo); }) || partes.empty()) return;
  const std::vector<print::ZipPart> relidas = print::ReadZip(print::WriteZip(partes));
  if (relidas.size() != partes.size()) fuzz::Finding("a package written back has another number of parts");
  for (size_t i = 0; i < partes.size(); ++i)
    if (relidas[i].name != partes[i].name || relidas[i].data != partes[i].data)
      fuzz::Finding("the part " + partes[i].name + " of a package written back reads otherwise");
}

void Mescla(const std::string& valor, const std::string& modelo) {
  {
    std::ofstream saida(ArquivoModelo(), std::ios::binary | std::ios::trunc);
    saida << modelo;
  }
  edoc::TEditorTexto editor;
  editor.Inicia();
  if (!fuzz::Read([&] { editor.Abre(ArquivoModelo(), 0); })) return;
  std::vector<std::string> antes;
  const bool lia = Paragrafos(editor, antes);
  editor.Substitui(0, edoc::MarcadorCampo("campo"), valor);
  std::vector<std::string> depois;
  if (!Paragrafos(editor, depois)) {
    if (lia) fuzz::Finding("a merged value made the model's content unreadable: " + valor);
    return;
  }
  if (!lia || !print::LooksLikeZip(modelo)) return;
  // Where the field stood alone in a paragraph of an OpenDocument text, the paragraph now is the
  // value (but for its white space, which the format does not keep as it stands).
  for (size_t i = 0; i < antes.size() && i < depois.size(); ++i)
    if (antes[i] == "<<CAMPO>>" && SemEspacos(depois[i]) != SemEspacos(valor))
      fuzz::Finding("the paragraph of the field reads \"" + depois[i] + "\" instead of the value merged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t nul = input.find('\0');
  const std::string valor = nul == std::string::npos ? "" : input.substr(0, nul);
  const std::string modelo = nul == std::string::npos ? input : input.substr(nul + 1);
  Pacote(modelo);
  Mescla(valor, modelo);
  return 0;
}

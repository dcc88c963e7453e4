#include "frame/files/pdf_files.h"

#include <vector>

#include "frame/files/folders.h"
#include "platform/os/dynamic_library.h"
#include "platform/os/folders.h"
#include "platform/print/pdf_merge.h"

namespace korva {

std::string JuntaPDFs(const StringList& arquivos, const std::string& nome) {
  const std::string saida = os::SafeJoin(PastaTemporaria(), nome);
  std::vector<std::string> entradas;
  for (int i = 0; i < arquivos.Count(); ++i) entradas.push_back(arquivos[i]);
  print::MergePdfFiles(entradas, saida);
  return saida;
}

bool DLLCarregavel(const std::string& biblioteca) { return DynamicLibrary::CanLoad(biblioteca); }

}  // namespace korva

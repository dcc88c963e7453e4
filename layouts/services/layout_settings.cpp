#include "layouts/services/layout_settings.h"

#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/os/ini_file.h"

namespace korva::layouts {
namespace {

std::string& ArquivoEscolhido() {
  static std::string path;
  return path;
}

}  // namespace

std::string ConfiguracaoLayout(const std::string& nome) {
  const std::string path =
      ArquivoEscolhido().empty() ? os::SafeJoin(os::HostExecutableFolder(), "layouts.ini") : ArquivoEscolhido();
  return os::IniFile(path).ReadString("Layouts", nome);
}

std::string ConfiguracaoLayout(const std::string& nome, const std::string& padrao) {
  std::string valor = ConfiguracaoLayout(nome);
  return Trim(valor).empty() ? padrao : valor;
}

void UsaArquivoConfiguracaoLayout(const std::string& path) { ArquivoEscolhido() = path; }

}  // namespace korva::layouts

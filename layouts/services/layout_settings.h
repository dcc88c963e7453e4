#pragma once
// Texts a layout prints that belong to the installation, not to the form (a producer's name, a
// registration notice): kept in "layouts.ini" beside the host program, section [Layouts], one
// key per setting. An installation without the file or the key reads an empty text.
#include <string>

namespace korva::layouts {

std::string ConfiguracaoLayout(const std::string& nome);

// The setting, or `padrao` when the installation leaves it blank (the value the customer's form
// carries until an installation says otherwise).
std::string ConfiguracaoLayout(const std::string& nome, const std::string& padrao);

// Reads the settings from `path` from now on ("" goes back to the file beside the host).
void UsaArquivoConfiguracaoLayout(const std::string& path);

}  // namespace korva::layouts

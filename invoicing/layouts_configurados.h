#pragma once
// How the module's screens reach the print layouts the library carries. A screen reads a
// layout's name from configuration and calls the layout of that export name with its form (or
// its data set and print component). The table of the library's layouts lives above the
// screens, so the library installs its resolvers here when it loads; until then, and for a name
// that names no layout of the wanted signature, the call fails with ErroCarregandoDll, which the
// screen turns into its own message.
#include <functional>
#include <string>

#include "frame/print_entry/layout_entry.h"

namespace korva {

struct TLayoutsConfigurados {
  std::function<TProcImpressaoForm(const std::string& nome)> form;
  std::function<TProcImpressaoRDprint(const std::string& nome)> rdprint;
  std::function<TProcImpressaoCertificado(const std::string& nome)> certificado;
  std::function<TProcImpressaoRDprint(const std::string& nome)> boleto;
  std::function<TProcImpressaoCTRC(const std::string& nome)> ctrc;
};

// The library's resolvers (installed by the library's entry).
TLayoutsConfigurados& LayoutsConfigurados();

// The layout exported under `nome` (blanks around it ignored); ErroCarregandoDll when the name is
// empty, no resolver is installed, or the library has no layout of that name and signature.
TProcImpressaoForm LayoutForm(const std::string& nome);
TProcImpressaoRDprint LayoutRDprint(const std::string& nome);
TProcImpressaoCertificado LayoutCertificado(const std::string& nome);
// A boleto layout on a pre-printed form (a bank's PROCEDURE_IMPRIME_BOLETO).
TProcImpressaoRDprint LayoutBoleto(const std::string& nome);
// A road freight-bill layout (imprime_ctrc).
TProcImpressaoCTRC LayoutCTRC(const std::string& nome);

}  // namespace korva

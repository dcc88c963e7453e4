#include "layouts/certificates/inspecao_istrano.h"

#include "layouts/services/layout_settings.h"
#include "platform/base/text.h"

namespace korva::layouts {

std::string InspecaoPadraoIstrano(data::Query& relatorio) {
  const std::string configurada = ConfiguracaoLayout("istrano_inspection_mark");
  if (!Trim(configurada).empty()) return configurada;
  return "SIF " + relatorio.FieldByName("SIF").AsString();
}

}  // namespace korva::layouts

#include "layouts/certificates/remetente_calvoro.h"

#include "layouts/services/layout_settings.h"

namespace korva::layouts {

RemetenteEmbarcador RemetenteEmbarcadorCalvoro(data::Query& report, const ChavesPlantaCalvoro& chaves) {
  report.First();
  RemetenteEmbarcador r{report.FieldByName("REMETENTE").AsString(), report.FieldByName("EMBARCADOR").AsString()};
  const std::string planta = ConfiguracaoLayout(chaves.planta);
  if (planta.empty() || r.remetente != planta) return r;
  data::Query empresa("Data_Base");
  empresa.SQL.Add("Select Razao_Social");
  empresa.SQL.Add("  from korva_fis.empresa");
  empresa.SQL.Add(" where codigo_empresa = 3");
  empresa.Open();
  // Without the head office's company the sender prints empty.
  r.remetente = empresa.IsEmpty() ? std::string() : empresa.FieldByName("Razao_Social").AsString();
  const std::string embarcador = ConfiguracaoLayout(chaves.embarcador);
  r.embarcador = embarcador.empty() ? "FRIGORIFICO CALVORO LTDA" : embarcador;
  r.planta = true;
  return r;
}

}  // namespace korva::layouts

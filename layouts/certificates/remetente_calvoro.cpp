#include "layouts/certificates/remetente_calvoro.h"

#include "layouts/services/layout_settings.h"

namespace korva::layouts {

RemetenteEmbarcador RemetenteEmbarcadorCalvoro(data::Query& report) {
  report.First();
  RemetenteEmbarcador r{report.FieldByName("REMETENTE").AsString(), report.FieldByName("EMBARCADOR").AsString()};
  const std::string planta = ConfiguracaoLayout("calvoro_certificate_plant_name");
  if (planta.empty() || r.remetente != planta) return r;
  data::Query empresa("Data_Base");
  empresa.SQL.Add("Select Razao_Social");
  empresa.SQL.Add("  from korva_fis.empresa");
  empresa.SQL.Add(" where codigo_empresa = 3");
  empresa.Open();
  r.remetente = empresa.FieldByName("Razao_Social").AsString();
  const std::string embarcador = ConfiguracaoLayout("calvoro_certificate_plant_shipper");
  r.embarcador = embarcador.empty() ? "FRIGORIFICO CALVORO LTDA" : embarcador;
  r.planta = true;
  return r;
}

}  // namespace korva::layouts

#pragma once
// The report of the tax authority's divergences recorded for the day's NF-e XML imports of a
// company ("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"), shown in the
// module's preview by the XML import screens' "&Imprimir Divergencias".
#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva {
class TComponent;
}

namespace korva::purchasing {

// Where the importing user's column stands: after the date (second generation) or last (third).
enum class ColunaUsuarioDivergencia { AposData, Ultima };

class TRelatorioDivergenciaXml {
 public:
  explicit TRelatorioDivergenciaXml(ColunaUsuarioDivergencia coluna);

  // korva_mat.divergencia_xml of CODIGO_EMPRESA and DATA_IMPORTACAO, with the description of the
  // return code and the company's name.
  data::Query Q_Divergencia;
  print::Report ppRDivergencia;

  // Opens the divergences of `empresa` recorded today and previews the report.
  void Imprime(TComponent& owner, double empresa);
  // The logo, loaded once per report (a logo that cannot be read is left out), and the user line.
  void ppRDivergenciaBeforePrint();

 private:
  bool logoCarregado_ = false;
};

}  // namespace korva::purchasing

#pragma once
// The manager's NF-e conference DANFE (`Relatorio`): the notes of IN-list 5 that the document
// service cannot render (not authorised), or a cancelled note printed with the "Cancelado"
// stamp, laid out as a DANFE for checking. One group per note, each on its own page: the issuer
// and number in the page header with the three caption labels above the title, the recipient,
// the tax totals and the carrier in the group header with the note's duplicates, the items as a
// sub-report, and the additional information in the group footer. Before each group header the
// duplicates are reopened, before each detail band the items, for the current note.
#include <string>

#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva::edoc {

class TDanfeConferencia {
 public:
  // `documento` names the report, `logotipo` its logo image ("ppImage2" of the NF-e conference
  // DANFE, "ppImage5" of the service notes' one).
  explicit TDanfeConferencia(const std::string& documento = "DANFE Conferencia",
                             const std::string& logotipo = "ppImage2");
  TDanfeConferencia(const TDanfeConferencia&) = delete;
  TDanfeConferencia& operator=(const TDanfeConferencia&) = delete;

  // The notes of IN-list 5 (korva_nfe.vw_nfe2 and the note's registered data).
  data::Query Q_DanfeConferencia;
  data::Query Q_DanfeConferenciaItem;
  data::Query Q_DanfeConferenciaFatura;
  print::Report Relatorio;

  // The three caption labels above the title: "Documento", "para", "Conferência" for a note not
  // cancelled, "Documento", " ", "Cancelado" for a cancelled one.
  void Legendas(const std::string& linha1, const std::string& linha2, const std::string& linha3);
  // Reopens the notes; true when there is one.
  bool Reabre();

 private:
  void MontaCabecalho(const std::string& logotipo);
  void MontaGrupo();
  void MontaItens();
};

}  // namespace korva::edoc

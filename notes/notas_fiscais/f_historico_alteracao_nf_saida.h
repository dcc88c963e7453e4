#pragma once
// TF_HistoricoAlteracaoNFSaida ("Histórico de alterações Efetuadas..."): the changes recorded for
// one outbound note after its issue (date, user, table, column, old and new value), read only.
// The issued-notes list creates it for its current note, shows it modally and releases it.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"

namespace korva::notes {

class TF_HistoricoAlteracaoNFSaida : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_HistoricoAlteracaoNFSaida, TF_Single_Form5)

 public:
  explicit TF_HistoricoAlteracaoNFSaida(TComponent* owner);

  data::Query Q_Historico;
  data::DataSource DS_Historico;
  TDBGrid* DBGrid1;

  double SequencialNota() const { return FSequencialNota; }
  void SetSequencialNota(double value) { FSequencialNota = value; }

  // Runs the base's show and reads the note's history again.
  void FormShow(TObject* Sender) override;
  void Q_HistoricoBeforeOpen(data::DataSet& DataSet);
  // Sorts the history by the clicked column (the browse lists' title sort).
  void DBGrid1TitleClick(TColumn* Column);

 private:
  double FSequencialNota = 0;
};

}  // namespace korva::notes

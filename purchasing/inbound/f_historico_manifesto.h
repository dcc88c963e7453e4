#pragma once
// TF_HistoricoManifesto ("Histórico de Manifestação do Destinatário"): the recipient-manifest
// events of one access key, newest first, with the tax authority's answer of the current one.
// "&Sincronizar" reads the history again, so that answers written meanwhile are shown; the
// browser shows it only for an inbound invoice's key.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_HistoricoManifesto : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_HistoricoManifesto, TF_DetailGrid5)

 public:
  explicit TF_HistoricoManifesto(TComponent* owner);

  // The events of :CHAVE with the text of each event (DESCR_EVENTO).
  data::Query Q_Historico;
  data::DataSource DS_Historico;
  TGridView* view_Historico;
  TLabel* lblRetorno;
  TDBMemo* memoRetorno;  // the current event's answer

  // Set by the caller.
  std::string chave;
  std::string sEspecie;
  std::string empresa;

  void B_GravaClick(TObject* Sender) override;
};

}  // namespace korva::purchasing

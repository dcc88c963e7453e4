#pragma once
// TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo ("Detalhes Histórico do Equipamento"): the
// record editor of one note on an asset that received the purchases of an inbound invoice. It
// owns no data: its controls are bound to the detail's DS_HistoricoEquip and its MainTable is the
// detail's Q_HistoricoEquip. Only assets to which the invoice's items distributed cost may be
// noted. The detail creates it once.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TDBEdit* DBEdit4;  // CODIGO_BEM "Bem"
  TSpeedButton* b_equipamento;
  TDBText* DBText5;  // DESCRICAO
  TDBMemo* DBMemo1;  // OBSERVACOES "Observações"

  // The assets with cost lines on the invoice.
  void b_equipamentoClick(TObject* Sender);
  // The typed asset must have a cost line on the invoice.
  void DBEdit4Exit(TObject* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing

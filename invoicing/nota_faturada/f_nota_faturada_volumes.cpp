/*
 * Builds a grid directly on the notes dataset of F_Nota_Faturada, where the volume count is the
 * one column left editable.
 */
#include "invoicing/nota_faturada/f_nota_faturada_volumes.h"

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;

KORVA_REGISTER_FORM_WITH(TF_Nota_Faturada_Volumes, TF_Nota_Faturada);

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Alterar Volumes Nota Fiscal Saída";
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  // The grid shares the other form's data source, so F_Nota_Faturada must exist before this form
  // is created and must outlive its use of the grid.
  DBGrid1->SetDataSource(&F_Nota_Faturada->DS_Nota_Fiscal);
  DBGrid1->AddColumn("NUMERO_PEDIDO", "No. Pedido", 70).ReadOnly = true;
  DBGrid1->AddColumn("NOTA_SAIDA", "No. Nota", 70).ReadOnly = true;
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Razão Social Cliente", 250).ReadOnly = true;
  DBGrid1->AddColumn("QUANTIDADE_VOLUMES", "Volume", 60);
  B_Novo->Visible = false;
  FirstTabField = DBGrid1;
}

}  // namespace korva

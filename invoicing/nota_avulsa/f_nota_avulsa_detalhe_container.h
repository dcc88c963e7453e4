#pragma once
// TF_Nota_Avulsa_Detalhe_Container ("Detalhes Container"): the record editor of one container of
// a manual invoice (korva_mat.nota_saida_ordem_servico, the header's Q_Container): its service
// order, container number and container kind. Its controls are bound to the header's
// DS_Container; the header creates it once and opens it through NovoRegistro, AlteraRegistro and
// ExcluiRegistro.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::invoicing {

class TF_Nota_Avulsa_Detalhe_Container : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Avulsa_Detalhe_Container, TF_DetailGrid2)

 public:
  TF_Nota_Avulsa_Detalhe_Container(TComponent* owner, data::DataSource& DS_Container);

  TDBEdit* DBEdit1;  // NUMERO_OS
  TDBEdit* DBEdit2;  // NUMERO_CONTAINER
  TDBLookupComboBox* DBLookupComboBox1;  // TIPO_CONTAINER, from the container kinds
  // The container kinds (korva_fis.v_tipo_container: CODIGO, DESCRICAO).
  data::Query Q_TipoContainer;
  data::DataSource DS_TipoContainer;

  void FormShow(TObject* Sender) override;
};

}  // namespace korva::invoicing

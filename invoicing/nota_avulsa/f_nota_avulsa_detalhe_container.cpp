// The manual-invoice container editor.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_container.h"

#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

// Builds the editor of one container row, with a drop-down of container types. Its edits write
// through the data source passed in by the header form, so they change the current row of that
// form's Q_Container. The type list is its own query, configured in the constructor and opened
// when the form is shown.
KORVA_REGISTER_FORM_WITH(TF_Nota_Avulsa_Detalhe_Container, TF_Nota_Avulsa_Detalhe);

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(TComponent* owner, data::DataSource& DS_Container)
    : TF_DetailGrid2(owner), Q_TipoContainer("Data_Base") {
  SetName("F_Nota_Avulsa_Detalhe_Container");
  Caption = "Detalhes Container";
  Add<TLabel>("Label1")->Caption = "Número OS";
  DBEdit1 = Add<TDBEdit>("DBEdit1");
  DBEdit1->SetDataSource(&DS_Container);
  DBEdit1->SetDataField("NUMERO_OS");
  Add<TLabel>("Label2")->Caption = "Número Container";
  DBEdit2 = Add<TDBEdit>("DBEdit2");
  DBEdit2->SetDataSource(&DS_Container);
  DBEdit2->SetDataField("NUMERO_CONTAINER");
  Add<TLabel>("Label3")->Caption = "Tipo Container";
  Q_TipoContainer.Name = "Q_TipoContainer";
  Q_TipoContainer.SQL.SetText("SELECT /*PRG #4486*/ CODIGO, DESCRICAO FROM korva_fis.V_TIPO_CONTAINER ORDER BY DESCRICAO");
  DS_TipoContainer.SetDataSet(&Q_TipoContainer);
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1");
  // ListSource supplies the choices and the data source below receives the pick: the clerk sees
  // DESCRICAO while TIPO_CONTAINER stores CODIGO.
  DBLookupComboBox1->ListSource = &DS_TipoContainer;
  DBLookupComboBox1->KeyField = "CODIGO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  DBLookupComboBox1->SetDataSource(&DS_Container);
  DBLookupComboBox1->SetDataField("TIPO_CONTAINER");
  FirstTabField = DBEdit1;
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Closing first makes each showing run the query again, so types added since the last one
  // appear.
  Q_TipoContainer.Close();
  Q_TipoContainer.Open();
}

}  // namespace korva::invoicing

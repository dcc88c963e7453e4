#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza ("Detalhes Título Receber"): the read-only view
// of the receivable a complementary or substitute boleto generated, its labels bound to the
// current row of the data source the conversion form hands it.
#include <vector>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
  KORVA_COMPONENT(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza, TF_Consult_Form5)

 public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner);

  // The data labels in the order the view shows them ("Chave", "Local", … "Observação").
  std::vector<TDBText*> Campos;

  // Binds every label to the generated receivable's data source.
  void Exibe(data::DataSource& dados);
};

}  // namespace korva::finance

#pragma once
// TF_Dados_XML_Novo ("Dados XML"): the settings of an import of received NF-e or CT-e files. The
// inbound-invoice browser creates the one instance when it is created and frees it with itself;
// no screen shows it, so its settings keep their initial values.
#include "frame/forms/global_form5.h"

namespace korva::purchasing {

class TF_Dados_XML_Novo : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Dados_XML_Novo, TF_Single_Form5)

 public:
  explicit TF_Dados_XML_Novo(TComponent* owner);
  ~TF_Dados_XML_Novo() override;
};

// The instance while the browser exists.
extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

}  // namespace korva::purchasing

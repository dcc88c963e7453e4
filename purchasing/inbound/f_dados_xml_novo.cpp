#include "purchasing/inbound/f_dados_xml_novo.h"

namespace korva::purchasing {

TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form5(owner) { Caption = "Dados XML"; }

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
  if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

}  // namespace korva::purchasing

#pragma once
// What the mapping lookups of the XML import screens read of their screen to ask for the
// entry-tax rules of a grid line: the category in force, whether it is a return, the partner's
// regime, the entry date, and the texts that say which rule was not found.
#include <string>

#include "platform/base/datetime.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

class ContextoRegraImposto {
 public:
  explicit ContextoRegraImposto(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) : tela_(tela) {}

  int Categoria() const;
  // The category's DEVOLUCAO is 1: the partner is the customer, else the supplier.
  bool Devolucao() const;
  // The partner's regime code and text.
  int Enquadramento() const;
  std::string EnquadramentoDescricao() const;
  std::string CategoriaDescricao() const;
  // The whole day typed as entry date; 0 when it is no date.
  TDateTime DataEntrada() const;
  int Entidade() const;

  // The texts of a missing rule for the screen's current grid line.
  std::string SemRegraIcms() const;
  std::string SemRegraIpi() const;
  std::string SemRegraPisCofins() const;

 private:
  // The first lines of a missing-rule text: the tax, the line's product and the category.
  std::string Cabecalho(const std::string& imposto) const;

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela_;
};

}  // namespace korva::purchasing

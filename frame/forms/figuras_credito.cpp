/*
 * Creates the credit rows from a table of descriptions, adding a label and two data-bound texts
 * for each entry and storing the texts through the references that the entry carries.
 */
#include "frame/forms/figuras_credito.h"

namespace korva {

namespace {

TDBText* Valor(TForm& form, TWinControl& pai, data::DataSource& fonte, const char* nome, const char* campo) {
  TDBText* valor = form.Add<TDBText>(nome, &pai);
  valor->SetDataSource(&fonte);
  valor->SetDataField(campo);
  return valor;
}

}  // namespace

std::vector<TLabel*> ConstroiFigurasCredito(TForm& form, TWinControl& pai, data::DataSource& fonte,
                                            std::span<const FiguraCredito> figuras) {
  std::vector<TLabel*> rotulos;
  for (const FiguraCredito& figura : figuras) {
    TLabel* rotulo = form.Add<TLabel>(figura.nomeRotulo, &pai);
    rotulo->Caption = figura.legenda;
    rotulos.push_back(rotulo);
    // `cliente` and `rede` are references to pointers, so these assignments fill the caller's own
    // variables even though `figura` is const. Those variables must outlive the entry.
    figura.cliente = Valor(form, pai, fonte, figura.nomeCliente, figura.campo);
    figura.rede = Valor(form, pai, fonte, figura.nomeRede, figura.campoRede);
    figura.rede->Visible = false;
  }
  return rotulos;
}

}  // namespace korva

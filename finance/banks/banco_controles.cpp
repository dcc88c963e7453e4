#include "finance/banks/banco_controles.h"

#include "platform/ui/standard_controls.h"

namespace korva::finance {

TDBEdit* CampoRotulado(TForm& form, TWinControl* pai, const std::string& nome, const char* rotulo,
                       data::DataSource* fonte, const char* coluna) {
  form.Add<TLabel>("Label" + nome, pai)->Caption = rotulo;
  TDBEdit* edit = form.Add<TDBEdit>(nome, pai);
  edit->SetDataSource(fonte);
  edit->SetDataField(coluna);
  return edit;
}

}  // namespace korva::finance

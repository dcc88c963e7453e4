#include "notes/itens/controles_dados_item.h"

namespace korva::notes {

TDBEdit* CampoRotulado(TComponent& form, data::DataSource& fonte, const std::string& name, const std::string& field,
                       const std::string& caption) {
  TLabel* rotulo = form.Add<TLabel>("Label" + name);
  rotulo->Caption = caption;
  TDBEdit* edit = form.Add<TDBEdit>(name);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  edit->TabStop = true;
  edit->Color = clWindow;
  rotulo->FocusControl = edit;
  return edit;
}

TDBText* TextoDeDados(TComponent& form, data::DataSource& fonte, const std::string& name, const std::string& field) {
  TDBText* dbText = form.Add<TDBText>(name);
  dbText->SetDataSource(&fonte);
  dbText->SetDataField(field);
  return dbText;
}

}  // namespace korva::notes

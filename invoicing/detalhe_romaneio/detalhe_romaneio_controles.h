#pragma once
// The small builders the load-list detail form's files share: a data-aware control bound to a
// field, a label, a grid column and a button.
#include <string>

#include "platform/data/data_source.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing::detalhe {

template <class T>
T* Campo(TForm& form, const std::string& name, TWinControl* parent, const std::string& field,
         data::DataSource* source) {
  T* control = form.Add<T>(name, parent);
  control->SetDataSource(source);
  control->SetDataField(field);
  return control;
}

inline TLabel* Rotulo(TForm& form, const std::string& name, TWinControl* parent, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

inline TGridColumn* Coluna(TForm& form, TGridView* grid, const std::string& name, const std::string& field,
                           const std::string& caption, bool editavel = false, const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = editavel;
  column->Properties.DisplayFormat = formato;
  return column;
}

inline TButton* Botao(TForm& form, const std::string& name, TWinControl* parent, const std::string& caption,
                      const std::string& hint = "") {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  button->Hint = hint;
  return button;
}

inline TSpeedButton* BotaoPesquisa(TForm& form, const std::string& name, TWinControl* parent,
                                   const std::string& hint) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Hint = hint;
  return button;
}

}  // namespace korva::invoicing::detalhe

#pragma once
// What every generation of the single form builds alike: the exit button, the pop-up menu whose
// Esc item stands for it, and the form events routed to the form's virtual handlers.
#include <string>

#include "frame/forms/toolbar_strip.h"

namespace korva {

template <typename Form>
void BuildSingleFormParts(Form& form, const std::string& exitHint, const std::string& exitMenuCaption) {
  form.B_Sair = AddToolbarButton(form, form.ToolBar1, "B_Sair", "&Sair", exitHint);
  form.PopupMenu3 = form.template Add<TPopupMenu>("PopupMenu3");
  form.Sair1 = AddMenuItem(form, "Sair1", form.PopupMenu3, exitMenuCaption, "Esc");
  form.PopupMenu = form.PopupMenu3;

  form.B_Sair->OnClick = [&form](TObject* sender) { form.B_SairClick(sender); };
  form.Sair1->OnClick = [&form](TObject* sender) { form.Sair1Click(sender); };
  form.OnCreate = [&form](TObject* sender) { form.FormCreate(sender); };
  form.OnKeyPress = [&form](TObject* sender, char& key) { form.FormKeyPress(sender, key); };
  form.OnShow = [&form](TObject* sender) { form.FormShow(sender); };
  form.OnDestroy = [&form](TObject* sender) { form.FormDestroy(sender); };
}

}  // namespace korva

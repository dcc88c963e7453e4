#pragma once
// The controls the invoicing screen's tabs build alike: a state check box in its legend colour
// that refreshes the tab, a read-only grid column and the list of period presets.
#include <string>

#include "invoicing/faturamento/f_faturamento.h"

namespace korva::invoicing {

// 0x00BBGGRR from red, green and blue.
constexpr TColor Rgb(int red, int green, int blue) { return static_cast<TColor>(red | (green << 8) | (blue << 16)); }

// A state box of `cor` whose change refreshes the active tab.
TCheckBox* CaixaEstado(TF_Faturamento& form, TWinControl* parent, const std::string& name, const std::string& caption,
                       TColor cor, bool marcado);

// A read-only column of the grid bound to `field`, shown in `formato` when one is given.
TGridColumn* ColunaGrade(TF_Faturamento& form, TGridView* grid, const std::string& name, const std::string& field,
                         const std::string& caption, const std::string& formato = "", bool visivel = true);

// "Hoje" … "Periodo Personalizado" (index 6), the first chosen.
TComboBox* ComboPeriodos(TF_Faturamento& form, TWinControl* parent, const std::string& name);

}  // namespace korva::invoicing

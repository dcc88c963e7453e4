#pragma once
// The caption a screen shows for a table's column: what a clerk knows a box by, for a message
// about a value the column refuses. The forms on screen are looked at, the front one first: a
// data-aware control showing a field of that column (a field read from it, or a field of the
// column's name whose origin is not known) is named by the label that names it — the label whose
// focus control it is, else the label before it among its parent's controls —, a check box or a
// radio group by its own caption.
#include <string>

namespace korva {

// "" when no form on screen shows the column. `table` as the data layer names it
// ("korva_mat.nota_saida"), in any case; the caption without its accelerator and its colon.
std::string CaptionOfColumn(const std::string& table, const std::string& column);

}  // namespace korva

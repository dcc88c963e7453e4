#pragma once
// The closing block of the Quendara forms (transit guide and sanitary certificate), at fixed lines
// 38 to 51 with every column moved 5 to the left: the weight total only, the city and date in
// `normal`. The two forms differ only in when the origin is printed without the transfer split.
#include <vector>

#include "layouts/notarel/block_shape.h"

namespace korva::layouts {

constexpr int kQuendaraOffset = -5;  // column offset of the Quendara forms

std::vector<BlockElement> FechamentoQuendara(BlockText origin);

}  // namespace korva::layouts

#pragma once
// The Quendara forms (transit guide and sanitary certificate) on the block-printer shape: blocks of
// 22 lines from line 15 with every column moved 5 to the left, an item's validity on the line under
// it when the host asks for it, the memo's text in lines of 150 padded with "*", "CONTINUA..." at
// column 140, and a closing block at fixed lines 38 to 51 that prints the weight total only, the
// city and date in `normal`. The forms differ in when the origin is printed without the transfer
// split, and the certificate in its own settings on top of these.
#include "layouts/notarel/block_shape.h"

namespace korva::layouts {

BlockShapeLayout FormaQuendara(BlockText origin);

}  // namespace korva::layouts

#pragma once
// The house layout: where a form sets no positions (most do not), each container's children are
// placed by their Align and their order. Aligned children take the edges as in the original
// (top, bottom, left, right, then the client area); the others are stacked top to bottom in
// blocks: rows of field groups (a label beside the edits that follow it, lined up in columns),
// button strips, sections (panels and group boxes at their natural height) and the fills (grids,
// page controls, memos), which share the height left over; where a window has no room for the
// fills' preferred heights, they give up height down to their least before the content scrolls.
// A container whose children all carry positions and sizes is drawn as the form designed it.
// Nothing placed by the house style overlaps a sibling or leaves its parent.
//
// As in the original, a field, a label, a button or a check box keeps its place while it is
// hidden, beside the shown controls of its row: hiding or showing one moves none of the others. A
// row that shows nothing takes no height, as a hidden panel gives its place up to the panel the
// screen shows in its stead, a hidden grid or memo its share of the height to the other fills, and
// an aligned control its edge, unless it keeps its room hidden (TControl::KeepsRoomHidden), which
// it then keeps whatever its kind. A tool bar, and a label's row of action buttons, close up over
// their hidden buttons, and of two dividers that come to stand side by side a tool bar draws one.
// A code's description (the label after its search button) has a slot of its own width, so that
// what the screen comes to write in it moves nothing after it.
//
// The layout reads the tree from the bindings themselves (Binding::Children): it places the
// children the view handed each container.
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/ui/qt/binding.h"

namespace korva::qt {

// Places the children of `container` in a content of `size` (Pass::Place), or measures them, and
// returns the height the container needs for the pass at that width, its own frame included.
int ArrangeChildren(Binding& container, const QSize& size, Pass pass);
// The height `binding` needs at `width`: its natural height, or its least (Pass::Least).
int HeightFor(Binding& binding, int width, Pass pass = Pass::Natural);
// The width the house style gives a control at the side of its parent (Align left or right).
int SideWidth(Binding& binding);
// True for a control that takes a share of the height left over (a grid, or a panel holding one).
bool TakesFill(Binding& binding);
// The bars of a form that stay in sight while its content scrolls: the tool bars and rows of
// buttons aligned on its top edge before any other top-aligned child (`top`), or on its bottom
// edge before any other bottom-aligned one, outermost first.
std::vector<Binding*> EdgeBars(const std::vector<Binding*>& children, bool top);
// Gives `binding` its place and places what it holds, as the house layout does its children.
void PlaceControl(Binding& binding, const QRect& rect);

}  // namespace korva::qt

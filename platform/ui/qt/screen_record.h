#pragma once
// The screen record of a window, for people and tests: FOLDER/<form class>.png is a screenshot of
// the window; FOLDER/<form class>.txt lists every control the user can see, one per line, tab
// separated:
//
//   window   CLASS  WIDTH  HEIGHT  TITLE  CAPTION  CLIENT_WIDTH  CLIENT_HEIGHT  FOCUS
//            (the first line: the window, the form's caption, and its client: the content, which
//            scrolls in the window when it is taller, with the bars that stay in sight above and
//            below it; FOCUS the control that has the keyboard, "" for none)
//   control  NAME  CLASS  PARENT  LEFT  TOP  WIDTH  HEIGHT  SCREEN_X  SCREEN_Y  SHOWN  MODEL  READ  TAB
//   row      GRID  ROW  SCREEN_X  SCREEN_Y  WIDTH  HEIGHT       (the first rows a grid shows)
//   column   GRID  COLUMN  TITLE                                (each column a grid shows)
//   tab      PAGES  TAB  SCREEN_X  SCREEN_Y  WIDTH  HEIGHT  TEXT (each tab a page control shows)
//
// LEFT/TOP are in the window's coordinates as the form lays it out (its content not scrolled),
// SCREEN_X/Y the screen's where the control stands now; PARENT is the name of the
// control's parent ("" for the form); SHOWN is the text the widget shows and MODEL the text the
// model gives it (tabs and line breaks written as \t and \n); READ is what a clerk reads it as:
// "input" (a box the clerk can type into or pick a value in now), "label" (a text naming what
// stands beside it or under it), "caption" (a box's title over its content) or ""; TAB is the
// control's place in the order Tab goes through the form (1 for the first), "" where Tab does not
// stop. Each file is
// written whole under a temporary name and then renamed, so a reader never sees half of one.
//
// Message boxes write FOLDER/message.txt and message.png the same way: a line "message TEXT"
// and one line per button, "button CAPTION SCREEN_X SCREEN_Y WIDTH HEIGHT ANSWER" (ANSWER: the
// name a script gives the button's answer, "Yes", "No", "OK", "Cancel" …).
#include <string>

class QWidget;
class QMessageBox;

namespace korva::qt {

class FormView;

// Under the form's class name, or under `name` when one is given.
void WriteScreenRecord(FormView& view, const std::string& folder, const std::string& name = "");
void WriteMessageRecord(const QMessageBox& box, const std::string& folder);

}  // namespace korva::qt

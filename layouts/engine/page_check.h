#pragma once
// The page check of the continued forms whose item loop moves the line itself (VerificaPagina):
// the loop counts the lines of the page's item block and of the note; once the block holds its
// capacity (one line less after a carry-in line) and the note has more lines than one page, the
// check prints the carry-out line of the running total on the current line, voids the page's
// boxes, feeds the form and prints the head again, and the carry-in line opens the next page;
// a note whose counted pages are used up keeps printing on the same form.
#include <functional>
#include <string>

#include "layouts/engine/placement.h"

namespace korva::layouts {

struct PageCheck {
  int capacity;
  int restartLine;        // the current line on the next form
  int carryInColumn;
  std::string carryInText = "DE TRANSPORTE ..... ";
  bool lineBeforeCarryOut = false;  // the carry-out line goes on the line after the current one
  // Forms with a service area: a service line past this one closes the page as well, and the
  // service line starts the next form on `serviceRestartLine` (0: no service area).
  int serviceLastLine = 0;
  int serviceRestartLine = 0;
};

class VerificaPagina {
 public:
  // `leavePage` prints the fills and stub of a page that continues; `head` the next form's head.
  VerificaPagina(const PageCheck& rule, print::TRDprint& printer, std::function<void()> leavePage,
                 std::function<void()> head)
      : rule_(rule), printer_(printer), leavePage_(std::move(leavePage)), head_(std::move(head)) {}

  // The pages the note's counted lines take, the capacity a page (rounded up).
  void CountPages() { pagesRemaining = (noteLines + rule_.capacity - 1) / rule_.capacity; }
  void operator()();

  // An item's description (accents removed, lines joined): its first `length` characters at
  // `column` of the item's line, then up to `maxPieces` - 1 further pieces of `length`, each on
  // the next line, which counts for the page and the note and is checked first.
  void ItemDescription(const std::string& description, int column, int length, int maxPieces);

  // An observation under an item: the line moves on; a text of at most 55 characters takes one
  // line, a longer one two (characters 1-55 and 56-155), each a counted line checked first.
  void ItemObservation(const std::string& text, int column, FontSet font);

  int line = 0;
  int serviceLine = 0;
  int itemLines = 0;
  int noteLines = 0;
  int pagesRemaining = 0;
  double carried = 0;
  bool carry = false;
  int reserve = 0;

 private:
  const PageCheck& rule_;
  print::TRDprint& printer_;
  std::function<void()> leavePage_;
  std::function<void()> head_;
};

}  // namespace korva::layouts

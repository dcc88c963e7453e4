#pragma once
// The "continued forms with carry lines" family: each note prints on its own form; its item rows
// fill the form's item area line by line, and a note with more item lines than the area holds
// continues on further forms. A full page ends with the carry-out line (the running total of the
// items so far), the empty total and transport boxes voided with asterisks and the number in the
// stub; the next form repeats the head and opens with the carry-in line of the same total, so it
// holds one item line less. The foot blocks (observations, totals, transport, stub) follow the
// items at their fixed lines, and the note is then marked printed.
//
// A layout of the family is a ContinuedFormLayout table: positions, fonts, masks and switches,
// plus its write-back as a small function.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "layouts/engine/frame_blocks.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/placement.h"
#include "layouts/engine/print_run.h"
#include "layouts/engine/text_chunks.h"
#include "layouts/outbound_invoice/page_break.h"

namespace korva::layouts {

// An item description: accents removed (RetiraAcentos), lines joined (JuntaLinhas), then printed
// in chunks, the first on the item's own line and each further chunk on a line of its own (which
// counts as an item line and may break the page before it).
//
// With a text-line length, items are told apart: a product line (QUANTIDADE not 0, TIPO 'P' and
// a cleaned description of at most 200 characters) prints its columns, adds to the carried total
// and cuts its description at `length`; any other item is a text line that prints only the
// columns marked for every line and its description in `textLength` pieces.
struct DescriptionChunks {
  std::string field;
  int column;
  FontSet font;
  int length;
  int maxChunks;
  int textLength = 0;
};

// A carry line: its text followed by the carried total through the mask.
struct CarryLine {
  int column;
  std::string text;
  std::string mask;
};

// Blocks printed once, on the note's first page right after the head: the amount in words and
// the receivables.
using HeadBlock = std::variant<AmountInWords, ReceivableBoxes>;

// Texts that follow the items as body lines of a counted body: a note column, or each of the
// note's ICMS-group observations (query parameter sequencial_nota), joined into one line and cut
// into pieces of `length` at `column`, a piece as long as the rest is not blank; and a sentence
// the note may ask for.
struct BodyPieces {
  std::string field;
  int length;
  int column;
};
struct IcmsGroupPieces {
  std::string query;
  int length;
  int column;
};
using BodyText = std::variant<BodyPieces, IcmsGroupPieces, ClosingSentence>;

// A body that counts every line it takes: an item's line, each further piece of its description
// (pieces as long as the rest is not blank; description.maxChunks is not read) and each text line
// under the items. The head leaves the current line on `lineAfterHead`; a line past
// `linesPerPage` on a page first closes it with ContinuaNaProximaFolha (carry-out line of the
// items' running total, voided boxes, the head on the next form, carry-in line), and the body goes
// on below the carry-in line, the page then counting two lines.
struct CountedBody {
  int lineAfterHead;
  int linesPerPage;
  ContinuacaoFolha carry;
  std::vector<BodyText> texts;
};

// The blocks after the items, in print order.
using FootBlock = std::variant<std::vector<Placement>, TextChunks, IcmsGroupObservations, TaxLines,
                               AdditionalObservations, FiscalClassifications, LinesBelow>;

struct ContinuedFormLayout {
  RunSetup run;
  NumberRule numbering;
  // Printed on the note's first page and again on each continuation page.
  std::vector<Placement> head;
  std::vector<HeadBlock> afterHead;

  // Items: the query (parameter SEQ_NOTA = the note's SEQUENCIAL_NOTA_SAIDA), the column summed
  // into the carried total, the columns of an item row and its description.
  std::string itemQuery;
  std::string itemTotalField;
  std::vector<LineColumn> itemColumns;
  // Columns a text line prints as well (the product code); only with the product-line test.
  std::vector<LineColumn> everyLineColumns;
  DescriptionChunks description;

  // The item area: the first page's first item line and its number of item lines; a page that
  // opened with a carry-in line holds one less. After a page break the line count restarts at
  // `continuationLine`; the carry-in line falls on the line after it.
  int firstItemLine;
  int itemLinesPerPage;
  int continuationLine;
  // The page-full step runs before each item row (moving onto the row's line) rather than after
  // it; the last row of the note then opens no page of its own.
  bool pageStepBeforeRow = false;
  // Listing rows without CODIGO_PRODUTO carry a text of the note (this column) in place of an
  // item: it prints at column 1 line by line, each line break of the text taking an item line.
  std::string textRowField;
  CarryLine carryOut;  // on the line after the page's last item line
  CarryLine carryIn;
  std::vector<Fill> fill;            // the boxes voided on a page that continues
  std::vector<Placement> pageStub;   // printed on a page that continues, after the fill
  // In place of the item area above: a body that counts its lines (the members above but the
  // item query, columns and description are not read).
  std::optional<CountedBody> countedBody;

  std::vector<FootBlock> foot;

  // The write-back of a note that was not printed before (SITUACAO other than 'I').
  void (*markPrinted)(const data::DataSet& note, double numero);
};

// Prints the notes of the layout's note query (the print run, then each note as above).
void ImprimeFormularioContinuo(const ContinuedFormLayout& layout, print::TRDprint& printer);

// One note of a run from its number to its write-back, for forms whose blocks change with the
// note (the run itself, its page setup and the form feed between notes are the caller's).
void ImprimeNotaFormularioContinuo(const ContinuedFormLayout& layout, print::TRDprint& printer,
                                   const data::DataSet& note);

}  // namespace korva::layouts

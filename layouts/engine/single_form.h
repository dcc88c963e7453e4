#pragma once
// The "single form with a line limit" family: each note prints on exactly one form. The head is
// followed by the note's receivables, its item rows one a line (a long description continuing on
// lines of its own), then its body texts (observations cut into pieces, one a line) and a closing
// sentence; a note whose body takes more lines than the form's body area holds is refused with a
// message, which ends the run. The foot blocks follow at their lines.
//
// A layout of the family is a SingleFormLayout table plus its few computed values and its
// write-back as small functions.
#include <string>
#include <variant>
#include <vector>

#include "layouts/engine/frame_blocks.h"
#include "layouts/engine/note_number.h"
#include "layouts/engine/placement.h"
#include "layouts/engine/print_run.h"

namespace korva::layouts {

// The note's receivables as entries side by side from column 1 of `line`: an entry that would
// end past `lastColumn` goes to column 1 of the next line; entries are `gap` columns apart.
struct ReceivableEntries {
  std::string query;  // parameter SEQUENCIAL_NOTA_SAIDA
  int line;
  int lastColumn;
  int gap;
  std::string (*entry)(const data::DataSet& receivable);
};

// The note's VALOR_TOTAL written out in words, upper case and without accents, in pieces of
// `length` at `column` from `line` (a piece only when not empty, up to `maxPieces`); the
// receivables then follow one a line from the line of the last piece, up to `maxRows`, as in a
// box (number, due date, value right-aligned to 10).
struct WordsThenReceivables {
  int line;
  int column;
  int length;
  int maxPieces;
  std::string query;  // parameter SEQUENCIAL_NOTA_SAIDA; columns numero_titulo, data_vencimento, VALOR
  int numberColumn;
  int dateColumn;
  int valueColumn;
  int maxRows;
};

// The note's first receivables in columns side by side, one column each: the number on `line`,
// the due date and the value (through "###,###,##0.00") on the lines `dateBelow` and `valueBelow`
// lines under it, each right-aligned to `width`; receivables beyond the columns are not printed.
struct ReceivableColumns {
  std::string query;  // parameter SEQUENCIAL_NOTA_SAIDA; columns numero_titulo, data_vencimento, VALOR
  int line;
  std::vector<int> columns;
  int dateBelow;
  int valueBelow;
  int width;
};

// An item description printed in pieces: the first on the item's line, each further one on a
// line of its own that counts as a body line. Accents removed and lines joined first.
struct ItemDescription {
  std::string field;
  int column;
  int length;
  int maxChunks;
};

// Texts of the note printed under the items, each cut into up to `maxChunks` pieces of `length`
// characters; every piece takes a body line. The first piece prints at `column`, later pieces at
// `laterColumn` when it is given.
struct BodyTexts {
  std::vector<std::string> (*texts)(const data::DataSet& note);
  int column;
  int length;
  int maxChunks;
  int laterColumn = 0;
};

// Texts printed from `line` at `column` in pieces of `length`, one piece a line, each text up to
// its number of pieces: a sentence the layout builds, then a column of the note.
struct PiecesFromLine {
  int line = 0;
  int column = 0;
  int length = 0;
  std::string (*sentence)(const data::DataSet& note) = nullptr;
  int sentencePieces = 0;
  std::string field;
  int fieldPieces = 0;
};

// The note's items listed once more (a stub that repeats them): one a line from the line after
// `line`, with `columns` (the query is read again from its first row); nothing without columns.
struct ItemList {
  std::string query;  // parameter SEQ_NOTA
  int line = 0;
  std::vector<LineColumn> columns;
};

// The foot blocks print in order; a tax-line block leaves the current line where the additional
// observations that follow it start.
using SingleFormFoot = std::variant<std::vector<Placement>, PiecesFromLine, TaxLines, AdditionalObservations,
                                    FiscalClassifications, ItemList>;

struct SingleFormLayout {
  RunSetup run;
  NumberRule numbering;
  std::vector<Placement> head;
  std::variant<ReceivableEntries, ReceivableBoxes, WordsThenReceivables, ReceivableColumns> receivables;

  // Items (parameter SEQ_NOTA): the first prints on the line after `lineBeforeItems`.
  std::string itemQuery;
  int lineBeforeItems;
  std::vector<LineColumn> itemColumns;
  std::vector<ItemDescription> itemDescription;  // none, or the one description in pieces

  std::vector<BodyTexts> bodyTexts;  // one line after the last item, in this order
  int spacerBelow;                   // a body shorter than this leaves one blank line more
  ClosingSentence closing;           // none without `applies`
  int bodyLimit;                     // more body lines than this refuse the note
  std::string limitMessage;

  std::vector<SingleFormFoot> foot;
  void (*markPrinted)(const data::DataSet& note, double numero);
};

void ImprimeFormularioUnico(const SingleFormLayout& layout, print::TRDprint& printer);

}  // namespace korva::layouts

#pragma once
// The "single form with a line limit" family: each note prints on exactly one form. The head is
// followed by the note's receivables side by side, its item rows one a line, then its body texts
// (observations cut into pieces, one a line) and a closing sentence; a note whose body takes
// more lines than the form's body area holds is refused with a message, which ends the run.
//
// A layout of the family is a SingleFormLayout table plus its few computed values and its
// write-back as small functions.
#include <string>
#include <vector>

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

// Texts of the note printed at `column` under the items, each cut into up to `maxChunks` pieces
// of `length` characters; every piece takes a body line.
struct BodyTexts {
  std::vector<std::string> (*texts)(const data::DataSet& note);
  int column;
  int length;
  int maxChunks;
};

// A sentence that takes a body line when the note asks for it.
struct ClosingSentence {
  bool (*applies)(const data::DataSet& note);
  int column;
  std::string (*text)(const data::DataSet& note);
};

struct SingleFormLayout {
  RunSetup run;
  NumberRule numbering;
  std::vector<Placement> head;
  ReceivableEntries receivables;

  // Items (parameter SEQ_NOTA): the first prints on the line after `lineBeforeItems`.
  std::string itemQuery;
  int lineBeforeItems;
  std::vector<LineColumn> itemColumns;

  std::vector<BodyTexts> bodyTexts;  // on the line after the last item, in this order
  int spacerBelow;                   // a body shorter than this leaves one blank line more
  ClosingSentence closing;
  int bodyLimit;                     // more body lines than this refuse the note
  std::string limitMessage;

  std::vector<Placement> foot;
  void (*markPrinted)(const data::DataSet& note, double numero);
};

void ImprimeFormularioUnico(const SingleFormLayout& layout, print::TRDprint& printer);

}  // namespace korva::layouts

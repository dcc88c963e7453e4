#pragma once
// Long texts on a form: cut into chunks of a fixed length, one chunk a line, up to the number of
// lines the form's box has; what does not fit is not printed.
#include <string>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva::layouts {

// The chunks of `text` (characters 1 to length, length+1 to 2*length, ...), at most `maxChunks`,
// none empty.
std::vector<std::string> Chunks(const std::string& text, int length, int maxChunks);

// A note column (its lines joined into one run, JuntaLinhas) printed in chunks from `line`
// downwards at `column`.
struct TextChunks {
  std::string field;
  int line;
  int column;
  FontSet font;
  int length;
  int maxChunks;
};

void PrintTextChunks(print::TRDprint& printer, const TextChunks& block, const data::DataSet& note);

}  // namespace korva::layouts

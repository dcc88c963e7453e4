/*
 * Joins a note column's lines into one run, cuts it into fixed-length chunks and prints them one
 * below the other from the block's first line.
 */
#include "layouts/engine/text_chunks.h"

#include "frame/korva_text.h"
#include "platform/base/text.h"

namespace korva::layouts {

std::vector<std::string> Chunks(const std::string& text, int length, int maxChunks) {
  std::vector<std::string> chunks;
  const int total = Length(text);
  // Positions count from 1: 95 characters at length 40 start chunks at 1, 41 and 81, the last
  // holding 15.
  for (int start = 1; start <= total && static_cast<int>(chunks.size()) < maxChunks; start += length)
    chunks.push_back(Copy(text, start, length));
  return chunks;
}

void PrintTextChunks(print::TRDprint& printer, const TextChunks& block, const data::DataSet& note) {
  const std::string text = JuntaLinhas(note.FieldByName(block.field).AsString());
  int line = block.line;
  for (const std::string& chunk : Chunks(text, block.length, block.maxChunks))
    PrintText(printer, line++, block.column, chunk, block.font);
}

}  // namespace korva::layouts

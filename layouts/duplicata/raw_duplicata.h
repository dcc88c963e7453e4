#pragma once
// Duplicatas written as a raw text file for a dot-matrix printer: one record of 36 lines per
// receivable, each line built from runs of blanks and field texts (the form's columns are
// reached by counting blanks, not by addressing), condensed printing switched on at the top of
// every record and off after the last one. The file is then sent unchanged to the printer port.
//
// A layout of the family is a table of its record's lines and its switches.
#include <string>
#include <vector>

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

// One piece of a record line: `blanks` blanks, then the value.
struct RawPiece {
  enum class Kind {
    Field,         // the column's text
    TrimmedField,  // the column's text without surrounding blanks
    PaddedField,   // trimmed, then blank-filled and cut to `width`
    NoteNumber,    // nota_saida, "000000"
    Amount,        // valor, "###,###,##0.00"
    Text,          // a fixed text
    Words1,        // the amount in words, characters 1 to 90, upper-cased
    Words2,        // characters 91 to 180
    Words3,        // characters 181 to 270
  };
  int blanks;
  Kind kind;
  std::string name;  // the column, or the fixed text
  int width = 0;
};

struct RawLine {
  int line;  // 2 to 36; line 1 is the condensed-printing switch
  std::vector<RawPiece> pieces;
};

struct RawDuplicataLayout {
  std::string fileName;  // in the working folder
  std::vector<RawLine> lines;
  // Receivables printed move from 'G' (generated) to 'I' (duplicata printed).
  bool marksPrinted;
  // The layout's own statement of the notes under CHAVE 0; empty: the screen's prepared one.
  std::string statement;
};

// Runs the layout on its rows for the notes under CHAVE 0.
void ImprimeDuplicataArquivo(const RawDuplicataLayout& layout, TF_Nota_Faturada& form);

}  // namespace korva::layouts

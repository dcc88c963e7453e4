#pragma once
// Blocks of the manual-invoice frame that follow the item area and move the current print line:
// the ICMS-group observations of the note's items, the note's ICMS tax lines, the additional
// observations in 70-character pieces and the fiscal classifications of its items. Each layout
// gives its positions; the queries are the frame's, with the layout's program-number comment.
#include <array>
#include <string>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva::layouts {

// A piece of a text: characters start to start + length - 1 (1-based).
struct TextPiece {
  int start;
  int length;
};

// The observations of the ICMS-group rows that apply to the note (query parameter
// sequencial_nota), each joined into one line and printed in its pieces at `column`, a piece only
// when not empty; the current line rises after each printed piece. The block starts at
// `line`, or, when `followItemsBelow` is not 0 and the current line is below it, on the line
// after the current line.
struct IcmsGroupObservations {
  std::string query;
  int line;
  int followItemsBelow;
  int column;
  std::vector<TextPiece> pieces;
};

// The note's ICMS tax lines (query parameter SEQUENCIAL_NOTA_SAIDA): the current line becomes
// `line`; with rows, the heading there (a form without one leaves the line empty) and one row a
// line below it (operation, base, observation, ICMS value, rate at `columns`), then the current
// line becomes `nextLine` (0: the line after the last row, or after `line` when a form without a
// heading has no rows).
struct TaxLines {
  std::string query;
  int line;
  int headingColumn;  // 0: no heading
  std::array<int, 5> columns;
  int nextLine;
  std::string heading = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";
};

// OBSERVACOES_ADICIONAIS from the current line (from `line` when given) at `column`: whole when at most `length`
// characters, else in pieces of `length`, one a line, at most `maxPieces`, the fifth and later
// only while the current line is below `lastLine`. Accents are removed first when asked.
struct AdditionalObservations {
  int column;
  int lastLine;
  int length = 70;
  int maxPieces = 7;
  bool removeAccents = false;
  int line = 0;
};

// The items' fiscal classifications (query parameter SEQ_NOTA), "code-NCM": one at each of
// `columns` on `line`, then on the lines below, up to `maxRows` (0: all of them).
struct FiscalClassifications {
  std::string query;
  int line;
  std::vector<int> columns;
  int maxRows = 8;
};

// The note's first receivables in fixed boxes of the form, one box each: number, due date and
// value (through "###,###,##0.00", right-aligned to 10); receivables beyond the boxes are not
// printed.
struct ReceivableBox {
  int line;
  int numberColumn;
  int dateColumn;
  int valueColumn;
};
struct ReceivableBoxes {
  std::string query;  // parameter SEQUENCIAL_NOTA_SAIDA; columns numero_titulo, data_vencimento, VALOR
  std::vector<ReceivableBox> boxes;
};

// VALOR_TOTAL in words, upper case and without accents, in slices of `length` at `column`, one a
// line from `line`, up to `maxPieces` (0: while the rest is not blank).
struct AmountInWords {
  int line;
  int column;
  int length;
  int maxPieces;
};

// A sentence that takes a body line when the note asks for it.
struct ClosingSentence {
  bool (*applies)(const data::DataSet& note);
  int column;
  std::string (*text)(const data::DataSet& note);
};

// Texts that follow the current line, each on the line below the one before (the current line
// moves onto it): the closing requests of a form whose last block ends on a varying line.
struct LinesBelow {
  struct Text {
    int column;
    std::string text;
  };
  std::vector<Text> texts;
};

// The frame's queries with a program-number comment right after SELECT ("" for none).
std::string ObservacoesGrupoIcmsSql(const std::string& comment, const std::string& extraCondition = "");
std::string LinhasTributacaoSql(const std::string& comment);
std::string ClassificacoesFiscaisSql(const std::string& comment);
// The items with product, fiscal classification, IPI and TIPO columns.
std::string ItensNotaAvulsaFrameSql(const std::string& comment);

void PrintBlock(print::TRDprint& printer, const IcmsGroupObservations& block, const data::DataSet& note, int& line);
void PrintBlock(print::TRDprint& printer, const TaxLines& block, const data::DataSet& note, int& line);
void PrintBlock(print::TRDprint& printer, const AdditionalObservations& block, const data::DataSet& note, int& line);
void PrintBlock(print::TRDprint& printer, const FiscalClassifications& block, const data::DataSet& note, int& line);
void PrintBlock(print::TRDprint& printer, const ReceivableBoxes& block, const data::DataSet& note, int& line);
void PrintBlock(print::TRDprint& printer, const AmountInWords& block, const data::DataSet& note, int& line);
void PrintBlock(print::TRDprint& printer, const LinesBelow& block, const data::DataSet& note, int& line);

}  // namespace korva::layouts

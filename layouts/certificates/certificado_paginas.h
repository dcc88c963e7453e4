#pragma once
// The page frame of the sanitary certificates, manual-invoice and order-based alike: an item block
// of N lines from line B, page totals of the block's items, a page break that prints the layout's
// closing block and marks the page "CONTINUA...", the remarks after the items (joined into padded
// rows with a '*' fill, a separator and up to three pieces, or pieces until the text ends) and the
// closing block once more at the end. Each customer's certificate is a description of its form over
// this frame: its positions, its closing block and what it writes back into its form after an item.
#include <functional>
#include <string>

#include "platform/data/query.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

class CertificadoPaginas;

// Which page end a closing block closes: a page the items filled, one filled before the remarks'
// separator, before their first piece or before a later piece (or joined row), a note's last page,
// or the certificate's last page.
enum class Fechamento { Itens, Separador, PrimeiraPeca, PecaSeguinte, Nota, Final };

struct CertificadoPaginasForm {
  int firstLine = 0;     // B
  int itemsPerPage = 0;  // N

  // The item line. Weight and quantity right-aligned in their widths; the description cut to its
  // length when one is given; `plainNumbers` prints weight, quantity and packing without a font set.
  int description = 0, weight = 0, quantity = 0, packing = 0;
  int weightWidth = 15, quantityWidth = 10;
  int descriptionLength = 0;
  bool plainNumbers = false;

  // Where a page the items filled is marked: on the last item line, on the line below it, or on
  // the line the closing block leaves current.
  enum class Continua { LastItemLine, LineBelowLastItem, AfterClosingBlock };
  Continua continua = Continua::LastItemLine;
  int continuaColumn = 0;
  bool continuaPlain = false;
  // The mark's own column at a page the remarks break (0: continuaColumn): before the separator (or
  // the joined rows), before the first piece, before a later piece.
  int continuaSeparatorColumn = 0, continuaFirstPieceColumn = 0, continuaNextPieceColumn = 0;

  enum class Remarks {
    Joined,       // "OBS: " + the text in one line, cut into padded rows, then rows of '*'
    ThreePieces,  // a separator, then up to three pieces of the text
    Pieces        // a separator, then pieces of the text until what is left is blank
  };
  Remarks remarks = Remarks::Joined;
  int remarksColumn = 0;
  int remarksWidth = 0;  // joined: the row width; pieces: the piece width P
  // Joined: whether a page break inside the remarks marks the page "CONTINUA...", and on which
  // line (0: the line the closing block leaves current).
  bool joinedBreakContinua = false;
  int joinedContinuaLine = 0;
  // Joined: a memo with a line (blank lines too) never starts on a page the items filled: that page
  // is closed and marked as a page the items filled before the rows.
  bool joinedBreakBeforeRemarks = false;
  // Joined: the character that pads the last row and fills the free lines.
  char joinedFill = '*';
  // Pieces: the separator (0: none), its column and whether it prints without a font set (else in
  // `normal`); the third piece's length threshold (2P + 1 or 2P); the pieces without a font set.
  int separatorWidth = 0, separatorColumn = 0;
  bool separatorPlain = false;
  int thirdPieceAfter = 0;
  bool piecesPlain = false;

  // The closing block; it may move the current line (CertificadoPaginas::Line).
  std::function<void(CertificadoPaginas&, Fechamento)> closingBlock = nullptr;
  // Before an item is printed (a layout that starts a page at a change of note).
  std::function<void(CertificadoPaginas&)> beforeItem = nullptr;
  // After an item, the report already on the next row: what the layout stores into its form, and
  // the form's DIVERSOS check.
  std::function<void(CertificadoPaginas&)> afterItem = nullptr;
};

// The remarks of one print: the text (untrimmed), whether the separator prints (the memo has a line,
// or the text is not empty, as the layout has it), whether the pieces print at all, and the form's
// line-break filter.
struct CertificadoObservacao {
  std::string text;
  bool separator = true;
  bool pieces = true;
  std::function<std::string(const std::string&)> removeChar = nullptr;
};

class CertificadoPaginas {
 public:
  CertificadoPaginas(data::Query& report, print::TRDprint& printer, CertificadoPaginasForm layout);

  // Prints the certificate of the report's rows from its first row.
  void Print(const CertificadoObservacao& observacao);

  data::Query& Report() { return report_; }
  print::TRDprint& Printer() { return printer_; }
  int& Line() { return line_; }
  double PageWeight() const { return pageWeight_; }
  double PageQuantity() const { return pageQuantity_; }
  const std::string& FirstConsignee() const { return firstConsignee_; }
  const std::string& FirstDestination() const { return firstDestination_; }
  bool PageFull() const { return line_ - layout_.firstLine == layout_.itemsPerPage; }
  // A new page: line B, page totals 0.
  void NewPage();

  void Comp17(int line, int column, const std::string& text);
  void Normal(int line, int column, const std::string& text);

 private:
  void PrintItem();
  void PageBreak(Fechamento fechamento);
  void JoinedRemarks(const CertificadoObservacao& observacao);
  void PieceRemarks(const CertificadoObservacao& observacao);
  void Piece(const CertificadoObservacao& observacao, const std::string& text, Fechamento fechamento);

  data::Query& report_;
  print::TRDprint& printer_;
  CertificadoPaginasForm layout_;
  int line_ = 0;
  int lastItemLine_ = 0;
  double pageWeight_ = 0;
  double pageQuantity_ = 0;
  std::string firstConsignee_, firstDestination_;
};

}  // namespace korva::layouts

#pragma once
// The page break of an outbound invoice whose items run over more than one pre-printed form:
// the page ends with the carry-out line of the running total, its empty total and transport
// boxes voided with asterisks and its sheet footer; the next page repeats the note's head and
// opens with the carry-in line of the same total.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva::layouts {

// One text of a page that continues (the sheet footer), at a fixed place.
struct FixedText {
  int line;
  int column;
  FontSet font;
  std::string text;
};

struct ContinuacaoFolha {
  int column;                  // both carry lines
  FontSet font;
  std::string aTransportar;    // carry-out text, as the form writes it, blanks included
  std::string deTransporte;    // carry-in text
  std::string mask;            // the running total
  std::vector<Fill> asteriscos;
  std::vector<FixedText> rodape;
};

// ContinuaNaProximaFolha: the carry-out line on `line`, the asterisks and the footer, a new page,
// `cabecalho` (mark, number and head of the same note), then the carry-in line on
// `primeiraLinhaItens`; `line` is left on the line after the carry-in, where the items go on.
void ContinuaNaProximaFolha(print::TRDprint& printer, const ContinuacaoFolha& folha, double totalTransportado,
                            int& line, int primeiraLinhaItens, const std::function<void()>& cabecalho);

// A carry line of a note whose items run over more than one form: its text at `column`, then the
// carried total through `mask`, right-aligned to `width` at `amountColumn` (`amountColumn` 0: the
// total follows the text at once, unpadded).
struct LinhaTransporte {
  int column;
  FontSet font;
  std::string text;
  std::string mask;
  int amountColumn = 0;
  int width = 0;
};

// The running total of a note's item rows as it goes from form to form. A full page ends with
// the carry-out line; the carry-in line of the same total opens the next page right before its
// first row (never on a page no row follows onto).
class TransporteItens {
 public:
  // The totals a due carry-in line is printed for: above 0, or any but 0.
  enum class Transporta { Positivo, DiferenteDeZero };

  TransporteItens(LinhaTransporte aTransportar, LinhaTransporte deTransporte,
                  Transporta transporta = Transporta::Positivo)
      : aTransportar_(std::move(aTransportar)), deTransporte_(std::move(deTransporte)), transporta_(transporta) {}

  // Before a row on `line`: a due carry-in line, when the total is one it is printed for, takes
  // that line and the row moves one line down. True when it was printed.
  bool AntesDaLinha(print::TRDprint& printer, int& line);
  void Soma(double valor) { total_ += valor; }
  // The page is full: the carry-out line on the line after `line` (which moves there); the
  // carry-in line is due before the next row.
  void FechaFolha(print::TRDprint& printer, int& line);

  double Total() const { return total_; }
  // A carry-in line was printed for this note (its later pages hold one row less).
  bool Transportou() const { return transportou_; }

 private:
  void Imprime(print::TRDprint& printer, int line, const LinhaTransporte& carry) const;

  LinhaTransporte aTransportar_;
  LinhaTransporte deTransporte_;
  Transporta transporta_;
  double total_ = 0;
  bool pendente_ = false;
  bool transportou_ = false;
};

}  // namespace korva::layouts

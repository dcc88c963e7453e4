#pragma once
// The page break of an outbound invoice whose items run over more than one pre-printed form:
// the page ends with the carry-out line of the running total, its empty total and transport
// boxes voided with asterisks and its sheet footer; the next page repeats the note's head and
// opens with the carry-in line of the same total.
#include <functional>
#include <string>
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

}  // namespace korva::layouts

#pragma once
// The return forms whose items run over further forms. The rows fill the item area line by line
// from the top of each form; a full form ends with the carry-out line of the rows' running total
// and the form's own continuation blocks (voided boxes, number, sheet line), and the next form
// repeats the head and opens with the carry-in line of that total before its first row, so that
// it holds one line less. How many forms a return takes is estimated from its rows before the
// first is printed; the estimate limits the breaks, so that a return whose rows need more than
// estimated runs on below the item area of its last form.
#include <functional>

#include "layouts/outbound_invoice/page_break.h"
#include "platform/data/dataset.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

struct FolhasDevolucao {
  // The current line at the top of every form: the first row goes on the line below it.
  int linhaTopo;
  LinhaTransporte aTransportar;
  LinhaTransporte deTransporte;
  TransporteItens::Transporta transporta;
  // The counted lines that fill a form; one less once a carry-in line was printed in the return,
  // unless the carry-in line takes no counted line (`transporteContaLinha` false).
  int linhasPorFolha;
  // The full-form test runs before each row (the last row then turns no form of its own) rather
  // than after it.
  bool testaAntesDaLinha;
  // How the estimate limits the breaks:
  // - EnquantoRestamFolhas: a full form breaks (carry-out line, new form) only while more than
  //   one estimated form remains; otherwise the rows just go on;
  // - TransportaSempre: on a return estimated at more than one form, every full form ends with
  //   the carry-out line, and a new form follows while estimated forms remain (a return can so
  //   take one form more than estimated; once none remains, the carry-out line follows every
  //   further row on the same form).
  enum class Limite { EnquantoRestamFolhas, TransportaSempre } limite;
  bool transporteContaLinha = true;
  // The current line at the top of a continuation form, when it is not `linhaTopo` (0).
  int linhaTopoContinuacao = 0;
};

// Where a return's rows stand while they are printed.
struct EstadoFolhas {
  int linha = 0;          // the current line
  int linhasFolha = 0;    // the lines counted on the current form
  int folhasEstimadas = 0;
  int folhasRestantes = 0;
  int folha = 0;          // forms turned so far in the return
};

// Prints every row of `rows` from the first, with `estado.folhasEstimadas` set by the caller.
// `imprimeLinha` prints the current row: `estado.linha` is the row's line when it is called; it
// counts the lines it takes in estado.linhasFolha, may move estado.linha down, and answers what
// the row adds to the running total. `continuaFolha` prints the blocks of a form that continues
// (after its carry-out line), `cabecalho` the head of the next form after Novapagina.
void ImprimeFolhasDevolucao(print::TRDprint& printer, const FolhasDevolucao& folhas, data::DataSet& rows,
                            EstadoFolhas& estado,
                            const std::function<double(const data::DataSet& row, EstadoFolhas& estado)>& imprimeLinha,
                            const std::function<void(const EstadoFolhas& estado)>& continuaFolha,
                            const std::function<void()>& cabecalho);

}  // namespace korva::layouts

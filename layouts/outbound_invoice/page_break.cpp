/*
 * Carries a note's running total from one form to the next, either in one call that prints both
 * carry lines around a new page, or through TransporteItens, which holds the carry-in line back
 * until another row comes.
 */
#include "layouts/outbound_invoice/page_break.h"

#include "platform/base/format.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

// The total is formatted once, so both carry lines agree; `cabecalho` must run after Novapagina to
// land on the new form.
void ContinuaNaProximaFolha(print::TRDprint& printer, const ContinuacaoFolha& folha, double totalTransportado,
                            int& line, int primeiraLinhaItens, const std::function<void()>& cabecalho) {
  const std::string total = FormatFloat(folha.mask, totalTransportado);
  PrintText(printer, line, folha.column, folha.aTransportar + total, folha.font);
  PrintFill(printer, folha.asteriscos);
  for (const FixedText& texto : folha.rodape) PrintText(printer, texto.line, texto.column, texto.text, texto.font);
  printer.Novapagina();
  cabecalho();
  line = primeiraLinhaItens;
  PrintText(printer, line, folha.column, folha.deTransporte + total, folha.font);
  ++line;
}

void TransporteItens::Imprime(print::TRDprint& printer, int line, const LinhaTransporte& carry) const {
  const std::string total = FormatFloat(carry.mask, total_);
  if (carry.amountColumn == 0) {
    PrintText(printer, line, carry.column, carry.text + total, carry.font);
    return;
  }
  PrintText(printer, line, carry.column, carry.text, carry.font);
  PrintText(printer, line, carry.amountColumn, PreencheEsquerda(total, carry.width), carry.font);
}

bool TransporteItens::AntesDaLinha(print::TRDprint& printer, int& line) {
  // Under Positivo a total of -5 prints nothing and the line stays due; under DiferenteDeZero it
  // prints.
  if (!pendente_ || (transporta_ == Transporta::Positivo ? total_ <= 0 : total_ == 0)) return false;
  Imprime(printer, line, deTransporte_);
  pendente_ = false;
  transportou_ = true;
  ++line;
  return true;
}

// Starts no page itself; the caller does that and resets `line`.
void TransporteItens::FechaFolha(print::TRDprint& printer, int& line) {
  pendente_ = true;
  ++line;
  Imprime(printer, line, aTransportar_);
}

}  // namespace korva::layouts

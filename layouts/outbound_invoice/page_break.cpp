#include "layouts/outbound_invoice/page_break.h"

#include "platform/base/format.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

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

}  // namespace korva::layouts

/*
 * Prints a return's rows over as many forms as the estimate allows: the loop hands each row to
 * imprimeLinha and adds its answer to the carried total, while quebra closes a full form and opens
 * the next.
 */
#include "layouts/return_invoice/folhas_devolucao.h"

namespace korva::layouts {

void ImprimeFolhasDevolucao(print::TRDprint& printer, const FolhasDevolucao& folhas, data::DataSet& rows,
                            EstadoFolhas& estado,
                            const std::function<double(const data::DataSet& row, EstadoFolhas& estado)>& imprimeLinha,
                            const std::function<void(const EstadoFolhas& estado)>& continuaFolha,
                            const std::function<void()>& cabecalho) {
  TransporteItens transporte(folhas.aTransportar, folhas.deTransporte, folhas.transporta);
  estado.linha = folhas.linhaTopo;
  estado.linhasFolha = 0;
  estado.folhasRestantes = estado.folhasEstimadas;
  estado.folha = 0;
  const auto quebra = [&] {
    // After the first carry-in, a limit of 18 is reached at 17 counted lines.
    const int reserva = folhas.transporteContaLinha && transporte.Transportou() ? 1 : 0;
    if (estado.linhasFolha < folhas.linhasPorFolha - reserva) return;
    if (folhas.limite == FolhasDevolucao::Limite::EnquantoRestamFolhas) {
      if (estado.folhasRestantes <= 1) return;
      transporte.FechaFolha(printer, estado.linha);
    } else {
      if (estado.folhasEstimadas <= 1) return;
      transporte.FechaFolha(printer, estado.linha);
      // The carry-out line is already printed here, so this exit leaves the rows on the same form.
      if (estado.folhasRestantes == 0) return;
    }
    ++estado.folha;
    continuaFolha(estado);
    printer.Novapagina();
    cabecalho();
    estado.linha = folhas.linhaTopoContinuacao != 0 ? folhas.linhaTopoContinuacao : folhas.linhaTopo;
    estado.linhasFolha = 0;
    // Counted down only on a real turn: under EnquantoRestamFolhas an estimate of 2 allows one
    // turn.
    --estado.folhasRestantes;
  };
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (folhas.testaAntesDaLinha) quebra();
    ++estado.linha;
    transporte.AntesDaLinha(printer, estado.linha);
    transporte.Soma(imprimeLinha(rows, estado));
    if (!folhas.testaAntesDaLinha) quebra();
  }
}

}  // namespace korva::layouts

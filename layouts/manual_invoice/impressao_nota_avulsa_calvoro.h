#pragma once
// The Calvoro manual-invoice layout: the selected manual notes on Calvoro's pre-printed form of
// 66 lines by 96 columns (standard font S12cpp), 14 item lines on the first page of a note and
// 13 on each continuation page, numbered from the company's sequence when the configuration asks.
// The caller fills korva.clausula_in CHAVE 0 and keeps the manual-invoice screen open (the
// printer is asked for in its print dialog). Exported as ex_impressao_nota_avulsa_Calvoro.
namespace korva {

namespace print {
class TRDprint;
}

// `owner` is not used: the queries of the run live only as long as the run.
void Impressao_Nota_Avulsa_Calvoro(void* owner, print::TRDprint* printer);

}  // namespace korva

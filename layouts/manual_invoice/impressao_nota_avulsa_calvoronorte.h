#pragma once
// The CalvoroNorte manual-invoice layout: the Calvoro run (queries, numbering, page-full step and
// write-back) on CalvoroNorte's pre-printed form of 66 lines by 166 columns, every text in the
// standard font S12cpp, 11 item lines on the first page of a note and 10 on each continuation
// page. Exported as ex_impressao_nota_avulsa_CalvoroNorte.
namespace korva {

namespace print {
class TRDprint;
}

// `owner` is not used: the queries of the run live only as long as the run.
void Impressao_Nota_Avulsa_CalvoroNorte(void* owner, print::TRDprint* printer);

}  // namespace korva

// The invoicing run's routines reached by configured name, attached as the library loads: the
// customers' invoicing-file commands resolve among the library's own routines of that kind.
#include "invoicing/faturamento/f_faturamento.h"
#include "frame/print_entry/layout_entry.h"

namespace {

const bool kRotinasExportacaoInstaladas = [] {
  korva::invoicing::RotinasExportacao().resolveArquivoFaturamento = &korva::ResolveArquivoFaturamento;
  return true;
}();

}  // namespace

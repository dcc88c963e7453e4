#pragma once
// How screens and the host reach a print layout. A layout is one procedure with one of two entry
// signatures, exported by the library under its exact name; which layout a screen prints with is
// named in configuration (imprime_nota_saida, imprime_duplicata, a bank's
// PROCEDURE_IMPRIME_BOLETO) and resolved by that name when the screen prints.
//
// Resolution looks the name up in the library's table of layout entries (layouts/layout_table.cpp), the
// same names exports/faturel/layout_exports.cpp exports to the host, and checks the signature:
// only a layout of the signature the caller asks for is ever returned, so a configured name can
// never reach another kind of routine.
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace korva {

namespace print {
class TRDprint;
}
namespace data {
class Query;
}
class TF_Nota_Faturada;
namespace invoicing {
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
class TF_Fretes_CTRC;
}

// Outbound-invoice and duplicata layouts: the address of the caller's form variable.
using TProcImpressaoForm = void (*)(TF_Nota_Faturada** form);
// Manual-invoice and boleto layouts: an owner (the caller's owner component for manual invoices,
// its boleto query for boletos) and the print component to set up, print on and close.
using TProcImpressaoRDprint = void (*)(void* owner, print::TRDprint* printer);
// Customers' invoicing-file routines (the command of korva_ven.arquivo_faturamento): the query
// positioned on the invoiced order's row (COMANDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DIRETORIO,
// SITUACAO_NOTA, GERA_LOG), from which the routine writes the order's file.
using TProcArquivoFaturamento = void (*)(data::Query* pedido);
// Boleto layouts on pre-printed forms take the manual-invoice layouts' arguments (the caller's
// boleto query in place of the owner), so they are resolved apart: a bank's configured name
// never reaches a manual-invoice layout, nor a host's manual-invoice call a boleto layout.
// Certificate and transit-guide layouts of manual invoices: the address of the certificate form's
// variable.
using TProcImpressaoCertificado = void (*)(invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
// Road freight-bill layouts (imprime_ctrc): the address of the freight-bill list's variable.
using TProcImpressaoCTRC = void (*)(invoicing::TF_Fretes_CTRC** form);

// A configured name that names no layout of the wanted signature (or no name at all). Callers
// catch this one exception and show their own message; nothing was printed.
class ErroCarregandoDll : public Exception {
 public:
  using Exception::Exception;
};

// The layout exported under `name` (surrounding blanks ignored; the name itself is compared
// exactly, as export names are). Raises ErroCarregandoDll when there is none of that signature.
TProcImpressaoRDprint ResolveLayoutRDprint(const std::string& name);
TProcImpressaoForm ResolveLayoutForm(const std::string& name);
TProcArquivoFaturamento ResolveArquivoFaturamento(const std::string& name);
TProcImpressaoCertificado ResolveLayoutCertificado(const std::string& name);
TProcImpressaoRDprint ResolveLayoutBoleto(const std::string& name);
TProcImpressaoCTRC ResolveLayoutCTRC(const std::string& name);

// Every export name of the table, for the checks that the library exports them all.
std::vector<std::string> LayoutExportNames();

}  // namespace korva

// The library's layout entries by export name. Every name here has its export, of the same name
// and signature, in exports/faturel/layout_exports.cpp.
#include <variant>

#include "frame/print_entry/layout_entry.h"
#include "layouts/boleto/imprime_boletos_nota_saida.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/duplicata/impressao_duplicata_brivanti.h"
#include "layouts/duplicata/impressao_duplicata_morvaldi.h"
#include "layouts/duplicata/impressao_duplicata_nervalense.h"
#include "layouts/duplicata/impressao_duplicata_olmatra.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_brivanti.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_cestrin.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoro.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoronorte.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_continuo.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_filiais.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_abrunel.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_grelano.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_grelanocp.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_lumarte.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_hestavo.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_jorvesta.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_lormeda.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_morvaldi.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_morvaldi_novo.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_olmatra.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_tovarelos_ulvessa.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_vantorra.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_wesmora.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_xelmira.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_yarbento.h"
#include "layouts/manual_invoice/impressao_nota_saida_avulsa_servico_tovarelos.h"
#include "layouts/outbound_invoice/impressao_nota_saida_abrunel.h"
#include "layouts/outbound_invoice/impressao_nota_saida_calvoro.h"
#include "layouts/outbound_invoice/impressao_nota_saida_cestrin.h"
#include "layouts/outbound_invoice/impressao_nota_saida_grelanocp.h"
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto.h"
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto_continuo.h"
#include "layouts/outbound_invoice/impressao_nota_saida_grelano.h"
#include "layouts/outbound_invoice/impressao_nota_saida_hestavo.h"
#include "layouts/outbound_invoice/impressao_nota_saida_jorvesta.h"
#include "layouts/outbound_invoice/impressao_nota_saida_lumarte.h"
#include "layouts/outbound_invoice/impressao_nota_saida_nervalense.h"
#include "layouts/outbound_invoice/impressao_nota_saida_olmatra.h"
#include "layouts/outbound_invoice/impressao_nota_saida_morvaldi.h"
#include "layouts/outbound_invoice/impressao_nota_saida_nervalense.h"
#include "layouts/outbound_invoice/impressao_nota_saida_vantorra.h"
#include "layouts/outbound_invoice/impressao_nota_saida_yarbento.h"
#include "layouts/outbound_invoice/impressao_nota_saida_zelvia.h"
#include "layouts/return_invoice/impressao_nota_devolucao_cestrine.h"
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto.h"
#include "layouts/return_invoice/impressao_nota_devolucao_morvaldi.h"
#include "layouts/return_invoice/impressao_nota_devolucao_olmatra.h"
#include "layouts/return_invoice/impressao_nota_devolucao_yarbento.h"
#include "layouts/return_invoice/impressao_nota_devolucao_grelano.h"
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto_filiais.h"
#include "layouts/return_invoice/impressao_nota_devolucao_calvoronorte.h"
#include "layouts/return_invoice/impressao_nota_devolucao_jorvesta.h"
#include "platform/base/text.h"

namespace korva {
namespace {

// A boleto layout: the manual-invoice signature, kept apart (see ResolveLayoutBoleto).
struct BoletoLayout {
  // The pointer has the same type as a manual-invoice layout, so held bare in the table the two
  // kinds could not be told apart. The struct gives boletos a type of their own: a request for
  // TProcImpressaoRDprint does not match a boleto entry, and a request for BoletoLayout does not
  // match a manual invoice.
  TProcImpressaoRDprint procedure;
};

// Ties an export name to its procedure. No separate field says which kind of layout it is: the
// alternative the variant holds is the kind, and Resolve compares it with the kind the caller asks
// for.
struct LayoutEntry {
  // The table fills this with string literals, which live as long as the program, so the entry
  // owns nothing and needs no cleanup.
  const char* exportName;
  // The alternatives must stay distinct types, because std::get_if does not compile for a type
  // that occurs twice in the variant. A new kind of layout whose signature equals one already
  // listed therefore needs its own wrapper, as boletos have. The type of the address written in a
  // table line picks the alternative, so a procedure whose signature fits none of them is stopped
  // at compile time.
  std::variant<TProcImpressaoRDprint, TProcImpressaoForm, TProcArquivoFaturamento, TProcImpressaoCertificado,
               BoletoLayout, TProcImpressaoCTRC>
      procedure;
};

// The string is the lookup key and need not match the procedure's name:
// ex_impressao_nota_saida_Dravena, for one, leads to Impressao_Nota_Saida_Ferunto_Dravena. A key
// is compared exactly, upper and lower case included, so respelling one breaks the callers that
// pass the old spelling. Keys must be unique, since the search stops at the first match. A boleto
// line has to be wrapped in BoletoLayout: without the wrapper it still compiles, but lands among
// the manual invoices, where ResolveLayoutBoleto does not find it.
const LayoutEntry kLayouts[] = {
    {"ex_impressao_nota_avulsa_Calvoro", &Impressao_Nota_Avulsa_Calvoro},
    {"ex_impressao_nota_avulsa_CalvoroNorte", &Impressao_Nota_Avulsa_CalvoroNorte},
    {"ex_ImpressaoNotaAvulsaVantorra", &ImpressaoNotaAvulsaVantorra},
    {"ex_impressao_nota_avulsa_Grelano", &Impressao_Nota_Avulsa_Grelano},
    {"ex_impressao_nota_avulsa_Grelanocp", &Impressao_Nota_Avulsa_Grelanocp},
    {"ex_impressao_nota_avulsa_Hestavo", &Impressao_Nota_Avulsa_Hestavo},
    {"ex_ImpressaoNotaAvulsaZelvia", &ImpressaoNotaAvulsaZelvia},
    {"ex_impressao_nota_avulsa_Pertuna", &Impressao_Nota_Avulsa_Pertuna},
    {"ex_impressao_nota_avulsa_Jorvesta", &Impressao_Nota_Avulsa_Jorvesta},
    {"ex_impressao_nota_avulsa_Abrunel", &Impressao_Nota_Avulsa_Abrunel},
    {"ex_impressao_nota_avulsa_Cestrin", &Impressao_Nota_Avulsa_Cestrin},
    {"ex_impressao_nota_avulsa_Xelmira", &Impressao_Nota_Avulsa_Xelmira},
    {"ex_impressao_nota_avulsa_Olmatra", &Impressao_Nota_Avulsa_Olmatra},
    {"ex_impressao_nota_avulsa_Lumarte", &Impressao_Nota_Avulsa_Lumarte},
    {"ex_impressao_nota_avulsa_Brivanti", &Impressao_Nota_Avulsa_Brivanti},
    {"ex_impressao_nota_avulsa_Lormeda", &Impressao_Nota_Avulsa_Lormeda},
    {"ex_impressao_nota_avulsa_Wesmora", &Impressao_Nota_Avulsa_Wesmora},
    {"ex_impressao_nota_avulsa_Morvaldi", &Impressao_Nota_Avulsa_Morvaldi},
    {"ex_ImpressaoNotaAvulsaMorvaldiNovo", &ImpressaoNotaAvulsaMorvaldiNovo},
    {"ex_ImpressaoNotaAvulsaTovarelosUlvessa", &ImpressaoNotaAvulsaTovarelosUlvessa},
    {"ex_impressao_nota_avulsa_Ferunto", &Impressao_Nota_Avulsa_Ferunto},
    {"ex_impressao_nota_avulsa_Ferunto_continuo", &Impressao_Nota_Avulsa_Ferunto_Continuo},
    {"ex_impressao_nota_avulsa_Ferunto_Dravena", &Impressao_Nota_Avulsa_Ferunto_Dravena},
    {"ex_impressao_nota_avulsa_Ferunto_Eslorio", &Impressao_Nota_Avulsa_Ferunto_Eslorio},
    {"ex_impressao_nota_avulsa_Ferunto_Gavolta", &Impressao_Nota_Avulsa_Ferunto_Gavolta},
    {"ex_impressao_nota_avulsa_Ferunto_Fembara", &Impressao_Nota_Avulsa_Ferunto_Fembara},
    {"ex_impressao_nota_devolucao_Ferunto", &Impressao_Nota_Devolucao_Ferunto},
    {"ex_impressao_nota_devolucao_Ferunto_Gavolta", &Impressao_Nota_Devolucao_Ferunto_Gavolta},
    {"ex_impressao_nota_devolucao_Ferunto_Fembrai", &Impressao_Nota_Devolucao_Ferunto_Fembara},
    {"ex_ImpressaoNotaDevolucaoVantorra", &ImpressaoNotaDevolucaoVantorra},
    {"ex_impressao_nota_devolucao_Hestavo", &Impressao_Nota_Devolucao_Hestavo},
    {"ex_ImpressaoNotaDevolucaoZelvia", &ImpressaoNotaDevolucaoZelvia},
    {"ex_impressao_nota_devolucao_Ferunto_continuo", &Impressao_Nota_Devolucao_Ferunto_Continuo},
    {"ex_impressao_nota_devolucao_Cestrine", &Impressao_Nota_Devolucao_Cestrine},
    {"ex_impressao_nota_devolucao_Olmatra", &Impressao_Nota_Devolucao_Olmatra},
    {"ex_impressao_nota_devolucao_Morvaldi", &Impressao_Nota_Devolucao_Morvaldi},
    {"ex_ImpressaoNotaDevolucaoMorvaldiNovo", &ImpressaoNotaDevolucaoMorvaldiNovo},
    {"ex_impressao_nota_devolucao_Yarbento", &Impressao_Nota_Devolucao_Yarbento},
    {"ex_impressao_nota_devolucao_Grelano", &Impressao_Nota_Devolucao_Grelano},
    {"ex_impressao_nota_devolucao_Grelanocp", &Impressao_Nota_Devolucao_Grelanocp},
    {"ex_impressao_nota_devolucao_Ferunto_Dravena", &Impressao_Nota_Devolucao_Ferunto_Dravena},
    {"ex_impressao_nota_devolucao_Ferunto_Eslorio", &Impressao_Nota_Devolucao_Ferunto_Eslorio},
    {"ex_impressao_nota_devolucao_CalvoroNorte", &Impressao_Nota_Devolucao_CalvoroNorte},
    {"ex_impressao_nota_devolucao_Lumarte", &Impressao_Nota_Devolucao_Lumarte},
    {"ex_impressao_nota_devolucao_Jorvesta", &Impressao_Nota_Devolucao_Jorvesta},
    {"ex_impressao_nota_devolucao_Abrunel", &Impressao_Nota_Devolucao_Abrunel},
    {"ex_impressao_nota_avulsa_Yarbento", &Impressao_Nota_Avulsa_Yarbento},
    {"ex_impressao_nota_saida_avulsa_servico_Tovarelos", &ImpressaoNotaSaidaAvulsaServicoTovarelos},
    {"ex_impressao_nota_saida_Calvoro", &Impressao_Nota_Saida_Calvoro},
    {"ex_impressao_nota_saida_CalvoroNorte", &Impressao_Nota_Saida_CalvoroNorte},
    {"ex_impressao_nota_saida_Hestavo", &Impressao_Nota_Saida_Hestavo},
    {"ex_ImpressaoNotaSaidaZelvia", &ImpressaoNotaSaidaZelvia},
    {"ex_impressao_nota_saida_Pertuna", &Impressao_Nota_Saida_Pertuna},
    {"ex_impressao_nota_saida_Nervalense", &Impressao_Nota_Saida_Nervalense},
    {"ex_impressao_nota_saida_Jorvesta", &Impressao_Nota_Saida_Jorvesta},
    {"ex_impressao_nota_saida_Abrunel", &Impressao_Nota_Saida_Abrunel},
    {"ex_impressao_nota_saida_Grelanocp", &Impressao_Nota_Saida_Grelanocp},
    {"ex_impressao_nota_saida_Ferunto", &Impressao_Nota_Saida_Ferunto},
    {"ex_impressao_nota_saida_Ferunto_Gavolta", &Impressao_Nota_Saida_Ferunto_Gavolta},
    {"ex_impressao_nota_saida_Ferunto_Fembara", &Impressao_Nota_Saida_Ferunto_Fembara},
    {"ex_impressao_nota_saida_Ferunto_continuo", &Impressao_Nota_Saida_Ferunto_Continuo},
    {"ex_impressao_nota_saida_Dravena", &Impressao_Nota_Saida_Ferunto_Dravena},
    {"ex_impressao_nota_saida_Ferunto_Eslorio", &Impressao_Nota_Saida_Ferunto_Eslorio},
    {"ex_impressao_nota_saida_Cestrin", &Impressao_Nota_Saida_Cestrin},
    {"ex_impressao_nota_saida_Olmatra", &Impressao_Nota_Saida_Olmatra},
    {"ex_impressao_nota_saida_Lumarte", &Impressao_Nota_Saida_Lumarte},
    {"ex_impressao_nota_saida_Yarbento", &Impressao_Nota_Saida_Yarbento},
    {"ex_impressao_nota_saida_Grelano", &Impressao_Nota_Saida_Grelano},
    {"ex_impressao_nota_saida_Morvaldi", &Impressao_Nota_Saida_Morvaldi},
    {"ex_ImpressaoNotaSaidaMorvaldiNovo", &ImpressaoNotaSaidaMorvaldiNovo},
    {"ex_ImpressaoNotaSaidaVantorra", &ImpressaoNotaSaidaVantorra},
    {"ex_impressao_duplicata_Brivanti", &Impressao_Duplicata_Brivanti},
    {"ex_impressao_duplicata_Lumarte", &Impressao_Duplicata_Lumarte},
    {"ex_impressao_duplicata_Morvaldi", &Impressao_Duplicata_Morvaldi},
    {"ex_impressao_duplicata_Olmatra", &Impressao_Duplicata_Olmatra},
    {"ex_impressao_duplicata_Nervalense", &Impressao_Duplicata_Nervalense},
    {"ex_imprime_boletos_nota_saida_banco_do_brasil", BoletoLayout{&Imprime_Boletos_Nota_Saida_Banco_do_Brasil}},
    {"ex_imprime_boletos_nota_saida_bradesco", BoletoLayout{&Imprime_Boletos_Nota_Saida_Bradesco}},
    {"ex_imprime_boletos_nota_saida_credinosp", BoletoLayout{&Imprime_Boletos_Nota_Saida_Credinosp}},
    {"ex_imprime_boletos_nota_saida_real", BoletoLayout{&Imprime_Boletos_Nota_Saida_Real}},
    {"ex_impressao_boleto_Lumarte", BoletoLayout{&Impressao_Boleto_Lumarte}},
    {"ex_impressao_certificado_sanitario_Dalmoro", &ImpressaoCertificadoAvulsoDalMoro},
    {"ex_impressao_certificado_sanitario_Quendara", &ImpressaoCertificadoAvulsoQuendara},
    {"ex_impressao_certificado_sanitario_Lumarte", &Impressao_Certificado_Avulso_Lumarte},
    {"ex_impressao_certificado_sanitario_Calvoro", &Impressao_Certificado_Avulso_Calvoro},
    {"ex_impressao_certificado_sanitario_CalvoroNorte", &Impressao_Certificado_Avulso_CalvoroNorte},
    {"ex_impressao_certificado_sanitario_Brivanti", &Impressao_Certificado_Avulso_Brivanti},
    {"ex_impressao_certificado_sanitario_Grelano", &Impressao_Certificado_Avulso_Grelano},
    {"ex_impressao_certificado_sanitario_Jorvesta", &Impressao_Certificado_Avulso_Jorvesta},
    {"ex_impressao_certificado_sanitario_Ferunto", &Impressao_Certificado_Avulso_Ferunto},
    {"ex_impressao_certificado_sanitario_Ferunto_Dravena", &Impressao_Certificado_Avulso_Ferunto_Dravena},
    {"ex_impressao_certificado_sanitario_Ferunto_Eslorio", &Impressao_Certificado_Avulso_Ferunto_Eslorio},
    {"ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", &ImpressaoCertificadoAvulsoFeruntoHelvaro},
    {"ex_impressao_certificado_sanitario_Kelbano", &Impressao_Certificado_Avulso_Kelbano},
    {"ex_impressao_certificado_sanitario_istrano", &ImpressaoCertificadoAvulsoIstrano},
    {"ex_impressao_certificado_sanitario_avulso_Jolvena", &ImpressaoCertificadoAvulsoJolvena},
    {"ex_impressao_certificado_sanitario_kastrelo", &ImpressaoCertificadoAvulsoKastrelo},
    {"ex_ImpressaoGuiaTransitoDalMoro", &ImpressaoGuiaTransitoAvulsoDalMoro},
    {"ex_impressao_guia_transito_istrano", &ImpressaoGuiaTransitoAvulsoIstrano},
    {"ex_impressao_guia_transito_avulso_Jolvena", &ImpressaoGuiaTransitoAvulsoJolvena},
    {"ex_impressao_guia_transito_kastrelo", &ImpressaoGuiaTransitoAvulsoKastrelo},
    {"ex_impressao_guia_transito_Ferunto", &Impressao_Guia_Transito_Avulso_Ferunto},
    {"ex_impressao_guia_transito_Ferunto_Dravena", &Impressao_Guia_Transito_Avulso_Ferunto_Dravena},
    {"ex_ImpressaoGuiaTransitoFeruntoHelvaro", &ImpressaoGuiaTransitoAvulsoFeruntoHelvaro},
    {"ex_impressao_guia_transito_Helvaro", &Impressao_Guia_Transito_Avulso_Helvaro},
    {"ex_impressao_guia_transito_Calvoro", &Impressao_Guia_Transito_Avulso_Calvoro},
    {"ex_impressao_guia_transito_Tovarelo", &Impressao_Guia_Transito_Avulso_Tovarelo},
    {"ex_impressao_guia_transito_Ismerto", &Impressao_Guia_Transito_Avulso_Ismerto},
    {"ex_impressaoGuiaTransitoRavolto", &impressaoGuiaTransitoAvulsoRavolto},
    {"ex_impressao_guia_transito_Ravolto_Selmira", &impressaoGuiaTransitoAvulsoRavoltoSelmira},
    {"ex_impressao_guia_transito_Quendara", &ImpressaoGuiaTransitoAvulsoQuendara},
};

// Common search behind the public resolvers. Proc names the wanted alternative of LayoutEntry's
// variant and must be one of its types. The result is a copy of the stored procedure; every
// failure leaves as ErroCarregandoDll, so callers get no null to test for. Three cases fail: a
// name that is empty after trimming, a name not in the table, and a name whose entry holds another
// kind.
template <typename Proc>
Proc Resolve(const std::string& name) {
  // Blanks around the given name are dropped before the comparison, so a padded "
  // ex_impressao_nota_saida_Calvoro " still finds its entry. From here on only the trimmed text is
  // used, in the error message too.
  const std::string wanted = Trim(name);
  // Tested before the search so that a layout left blank gets its own message instead of a "not
  // found" that ends in an empty name.
  if (wanted.empty()) throw ErroCarregandoDll("Nenhum layout de impressão configurado.");
  // A plain walk from the top of the table. A name that is not there costs one pass over all
  // entries, after which the loop ends and the final throw reports it.
  for (const LayoutEntry& entry : kLayouts) {
    // wanted is a std::string, so this compares the characters and not the pointers. The case
    // counts: "ex_impressao_guia_transito_Istrano" does not match the entry written with a small
    // "istrano".
    if (wanted != entry.exportName) continue;
    // Given a pointer, std::get_if answers null when the entry holds another alternative, where
    // std::get would throw std::bad_variant_access. For example,
    // "ex_imprime_boletos_nota_saida_real" asked for as TProcImpressaoRDprint finds its entry but
    // gets null here, and so goes on to the error below.
    if (const Proc* procedure = std::get_if<Proc>(&entry.procedure)) return *procedure;
    // The name matched but its kind did not. As keys are unique, no later entry can help, and the
    // search ends in the same error as an unknown name.
    break;
  }
  // Reached for an unknown name and for a known name of another kind alike. When this message
  // shows a name that is in the table, compare the kind of its entry with the resolver that was
  // called.
  throw ErroCarregandoDll("Layout de impressão não encontrado: " + wanted);
}

}  // namespace

// Serves the layouts held as a bare TProcImpressaoRDprint. A boleto name is refused with "não
// encontrado" although its procedure has this very signature, because its entry holds a
// BoletoLayout; boletos go through ResolveLayoutBoleto.
TProcImpressaoRDprint ResolveLayoutRDprint(const std::string& name) { return Resolve<TProcImpressaoRDprint>(name); }

// Accepts entries whose procedure has the TProcImpressaoForm signature; a name of an RDprint
// layout ends in the error even though it is in the table.
TProcImpressaoForm ResolveLayoutForm(const std::string& name) { return Resolve<TProcImpressaoForm>(name); }

// Looks in the same table as the print layouts, so a name must be unique across billing-file
// procedures and layouts together.
TProcArquivoFaturamento ResolveArquivoFaturamento(const std::string& name) {
  return Resolve<TProcArquivoFaturamento>(name);
}

// Certificates have their own signature and so need no wrapper like the boletos: the type of the
// procedure alone keeps them apart from the invoices.
TProcImpressaoCertificado ResolveLayoutCertificado(const std::string& name) {
  return Resolve<TProcImpressaoCertificado>(name);
}

// Searches for the wrapper and hands back the bare pointer inside it, so callers run a boleto like
// any other RDprint layout. The reverse mix-up is refused here too: a manual-invoice name such as
// "ex_impressao_nota_avulsa_Calvoro" throws. The wrapper is a temporary, but the pointer is copied
// out before it goes.
TProcImpressaoRDprint ResolveLayoutBoleto(const std::string& name) { return Resolve<BoletoLayout>(name).procedure; }

// Follows the same rules as the other resolvers: surrounding blanks are ignored, the case counts,
// and a name of another kind throws.
TProcImpressaoCTRC ResolveLayoutCTRC(const std::string& name) { return Resolve<TProcImpressaoCTRC>(name); }

// Lists the names of all kinds together, in table order and without saying which resolver takes
// which name. It reads the same table as Resolve, so a line added there shows up here without
// further change.
std::vector<std::string> LayoutExportNames() {
  std::vector<std::string> names;
  // Each name is copied into a string of its own, so the caller may sort or change the list
  // without touching the table.
  for (const LayoutEntry& entry : kLayouts) names.emplace_back(entry.exportName);
  return names;
}

}  // namespace korva

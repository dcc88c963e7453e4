// Faturel's print layouts towards the host and the screens that call them by name: one forwarder
// per layout, under the export guard. Every export here has its entry, of the same name and
// signature, in layouts/layout_table.cpp.
#include <utility>

#include "exports/export_guard.h"
#include "exports/module_entry.h"
#include "frame/korva_lookups.h"
#include "frame/library_entry.h"
#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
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
#include "layouts/return_invoice/impressao_nota_devolucao_cestrine.h"
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto.h"
#include "layouts/return_invoice/impressao_nota_devolucao_morvaldi.h"
#include "layouts/return_invoice/impressao_nota_devolucao_olmatra.h"
#include "layouts/return_invoice/impressao_nota_devolucao_yarbento.h"
#include "layouts/return_invoice/impressao_nota_devolucao_grelano.h"
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto_filiais.h"
#include "layouts/return_invoice/impressao_nota_devolucao_calvoronorte.h"
#include "layouts/return_invoice/impressao_nota_devolucao_jorvesta.h"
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
#include "platform/base/exceptions.h"
#include "platform/data/query.h"

namespace {

// As the library loads: the screens that print through configured layouts find the library's
// layouts by their export names through the layouts' table.
const bool kLayoutsInstalados = [] {
  // The braces fill the table by position, so these resolvers must stay in the order in which its
  // fields are declared: form, RDprint, certificate, boleto, CTRC. Only function addresses are
  // stored at this point and no layout is looked up yet, so an unknown export name shows up when a
  // screen asks for it, not while the library loads.
  korva::LayoutsConfigurados() = {&korva::ResolveLayoutForm, &korva::ResolveLayoutRDprint,
                                  &korva::ResolveLayoutCertificado, &korva::ResolveLayoutBoleto,
                                  &korva::ResolveLayoutCTRC};
  // The value itself carries no information. Initialising this namespace-scope constant is what
  // makes the lambda run at load time, so removing the constant as a leftover would also remove
  // the assignment above.
  return true;
}();

// Runs a parameterised query again for a new key. The parameter is set between Close and Open
// because a new value reaches the rows only through the next Open. Any other parameter of the
// query keeps its present value, and the cursor does not stay on the row it had before the call.
void Reabre(korva::data::Query& query, const std::string& parametro, const korva::Variant& valor) {
  query.Close();
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
}

// The host's form as the invoiced-notes screen leaves it once shown for the load list of the
// notes in IN-list 0: its own key list of the notes outside meat packing and soap, the
// form-number setting, the parameters of the notes' company, what the layouts read of the load
// list (the first listed note's), its notes grid on that note and the duplicata statement.
void PreparaFormularioHost(korva::TF_Nota_Faturada& form) {
  // This query serves twice: first as the loop that builds the key list, then, moved back to its
  // first row, as the source of the company, load list and note number used by the rest of the
  // function. It therefore has to stay open until the end.
  korva::data::Query nota;
  nota.Name = "Q_NotaHost";
  // The ORDER BY defines what "first listed note" means below: the lowest number, not the one the
  // host inserted first. With 30, 12, 12 and 25 in the list, the rows are 12, 25 and 30, because
  // IN yields a note once however often its number is listed, and note 12 supplies the company and
  // the load list. Numbers that match no note drop out here.
  nota.SQL.SetText(
      "SELECT SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO FROM korva_mat.nota_saida "
      "WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 0) "
      "ORDER BY SEQUENCIAL_NOTA_SAIDA");
  nota.Open();
  // Checked before any field of the form is changed, and every FieldByName below relies on there
  // being a row. The exception leaves through korva_script_host_form, whose result is then still
  // null.
  if (nota.IsEmpty()) throw korva::Exception("Nenhuma das notas de saída informadas existe.");
  // The screen's own key list: the listed notes of companies outside meat packing and soap.
  form.clausula_in.clear();
  // The list is emptied just before this loop because the form is a shared instance: without that,
  // a second print would append its notes to those of the first.
  for (; !nota.Eof(); nota.Next()) {
    // The line of business is looked up for each note rather than once, since the listed notes may
    // belong to different companies.
    const std::string ramoNota = korva::RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
    // Skipping a note here affects this text list alone. The note still counts as a listed note
    // for the steps below and is still copied under CHAVE 1.
    if (ramoNota == "FRIG" || ramoNota == "SOAP") continue;
    // The comma depends on whether the list is still empty, not on the position in the loop, so a
    // skipped first note leaves no leading comma. With notes 12 and 30 of other businesses and 25
    // of a FRIG company, the text grows from "12" to "12,30". If all the notes are skipped it
    // stays empty, so code that puts it inside an IN clause has to reckon with that.
    form.clausula_in += (form.clausula_in.empty() ? "" : ",") + nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
  }
  // The loop has run the cursor to the end. Everything read from this query from here on is meant
  // to describe the first listed note, so the cursor must go back before the first of those reads.
  nota.First();
  // The duplicata layouts read the selected notes under CHAVE 1, where the screen writes every one.
  korva::data::Query chave1;
  // The old rows go first, because whatever an earlier selection left under CHAVE 1 would
  // otherwise be printed together with the present notes.
  chave1.SQL.SetText("DELETE FROM korva.clausula_in WHERE CHAVE = 1");
  chave1.ExecSQL();
  // The copy is made inside the database straight from list 0, so it is not filtered by line of
  // business as the form's text list is. If notes 12, 25 and 30 are listed and 25 is a FRIG note,
  // CHAVE 1 holds all three while the text list reads "12,30".
  chave1.SQL.SetText("INSERT INTO korva.clausula_in (CHAVE, NUMERO) SELECT 1, NUMERO FROM korva.clausula_in WHERE CHAVE = 0");
  chave1.ExecSQL();
  // A setting that is not configured arrives as null and counts as 0. The test comes before
  // AsDouble so that the conversion is never asked to turn a null into a number.
  const korva::Variant controla = korva::ValorConfig("controla_formulario");
  form.controla_formulario = korva::VarIsNull(controla) ? 0 : controla.AsDouble();
  // One company's parameters serve the whole print, so when the list mixes companies, those of the
  // lowest-numbered note apply.
  Reabre(form.Q_Parametros, "CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value());
  // This query and the next one must be reopened for the present load list before the end of the
  // function, where their QUANTIDADE fields decide which duplicata statement is used. Rows left
  // from an earlier load list would choose the wrong one.
  Reabre(form.Q_VerificaMarchant, "romaneio", nota.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  Reabre(form.Q_VerificaDistribuicao, "romaneio", nota.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  // The notes grid of the load list, its cursor on the first listed note (the layouts that hand a
  // company's notes to another layout read the company of that note). Its open and scroll events
  // refresh panels of the invoicing screen, which a host's print has not opened: they stay out
  // while the grid is read in.
  auto afterOpen = std::exchange(form.Q_Nota_Fiscal.AfterOpen, nullptr);
  // std::exchange hands over the old handler and leaves an empty one in its place in a single
  // step. Both handlers have to be out before the grid is reopened, because Open fires the first,
  // and Open and Locate both move the cursor, which fires the second.
  auto afterScroll = std::exchange(form.Q_Nota_Fiscal.AfterScroll, nullptr);
  // The grid is read by load list, not by the host's selection, so it can also hold notes that
  // nobody asked to print.
  Reabre(form.Q_Nota_Fiscal, "romaneio", nota.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  // Opening leaves the cursor on the grid's own first row, which need not be a listed note. If the
  // load list holds notes 10, 12 and 25 and the host listed 12 and 25, the cursor has to move from
  // 10 to 12 before a layout reads the company from it.
  form.Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  // The handlers go back only after Locate, since that move would otherwise already trigger the
  // scroll event. They do have to go back, because the form is shared and its screen depends on
  // them later.
  form.Q_Nota_Fiscal.AfterOpen = std::move(afterOpen);
  form.Q_Nota_Fiscal.AfterScroll = std::move(afterScroll);
  // The duplicata statement the screen prepares for the load list: the collection receivables of
  // other lines of business; for meat packing and soap the receivables of every species, the
  // note itself on a butcher or distribution load list.
  const std::string ramo = korva::RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  // The first listed note's line of business picks the statement for the whole print. Any value
  // other than the two codes, an empty one included, takes the first branch. For a FRIG company,
  // quantities of 0 and 3 in the two checks lead to Q_Duplicata_Marchant, while 0 and 0 lead to
  // Q_Impressao_Duplicata_MetodoC.
  if (ramo != "FRIG" && ramo != "SOAP") {
    // Just the statement's text is handed over, in this branch as in the other two. The query it
    // comes from is not opened here, so no receivables have been read when this function returns.
    form.sql_impressao_duplicata = form.Q_Impressao_Duplicata.SQL.Text();
  } else if (form.Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() > 0 ||
             form.Q_VerificaDistribuicao.FieldByName("QUANTIDADE").AsFloat() > 0) {
    form.sql_impressao_duplicata = form.Q_Duplicata_Marchant.SQL.Text();
  } else {
    form.sql_impressao_duplicata = form.Q_Impressao_Duplicata_MetodoC.SQL.Text();
  }
}

}  // namespace

// korva-host's host form for the form-signature layouts (outbound notes and duplicatas): whether
// an export is one, and the invoiced-notes form the library builds as the host's form. The form
// prints the notes the host listed in IN-list 0 of its session; it is the library's shared
// instance and goes with the library's other screens at LibExit. Nothing is printed (null) when
// none of the listed notes exists.
KORVA_EXPORT int korva_script_form_layout(const char* exportName) noexcept {
  try {
    // The resolved layout is thrown away, as the answer lies in whether the lookup returns or
    // throws. Any exception counts as "not such a layout", so the host cannot tell an unknown name
    // from a lookup that failed for another reason. A null name is looked up as an empty one, so
    // the resolver is never handed a null pointer.
    korva::ResolveLayoutForm(exportName != nullptr ? exportName : "");
    return 1;
  } catch (...) {
    return 0;
  }
}

// Gives the host the argument that the form-signature exports expect, ready to be passed on
// unchanged. IN-list 0 must be filled before the call, because the form is prepared from it here.
// Each call prepares the form again, so a new selection needs a new call before its layouts are
// printed.
KORVA_EXPORT korva::TF_Nota_Faturada** korva_script_host_form() noexcept {
  korva::TF_Nota_Faturada** form = nullptr;
  korva::GuardExport([&] {
    PreparaFormularioHost(*korva::CriaNotaFaturada());
    // Assigned last, so a failure while the form is created or prepared leaves the result null
    // instead of pointing at a half-prepared form. What is returned is the address of the
    // library's variable, not of the form itself: the host neither owns nor frees it, and a layout
    // sees whatever form the variable holds when it runs.
    form = &korva::F_Nota_Faturada;
  });
  return form;
}

// korva-host's host for the manual-invoice layouts: whether an export is one, and the
// manual-invoice list the host has open when it calls them (the library's shared instance, shown
// not modal as the host shows it; it goes with the library's other screens at LibExit).
KORVA_EXPORT int korva_script_manual_layout(const char* exportName) noexcept {
  try {
    // This uses the lookup for the other signature, so a name accepted here belongs to a layout
    // called with an owner and a print component. Calling it with a form address instead would be
    // undefined behaviour, which is why the host asks before it calls.
    korva::ResolveLayoutRDprint(exportName != nullptr ? exportName : "");
    return 1;
  } catch (...) {
    return 0;
  }
}

// Returns the two arguments of a manual-invoice layout: the owner as the result, the print
// component through the parameter. The parameter must point to a real variable, as it is written
// without a check. If the screen cannot be created, that variable is left untouched and the result
// is null, so the result has to be tested before the print component is used.
KORVA_EXPORT void* korva_script_manual_host(void** printer) noexcept {
  void* owner = nullptr;
  korva::GuardExport([&] {
    using korva::invoicing::F_Nota_Avulsa;
    // The instance is created and shown on the first call only. Later calls reuse it as it stands,
    // so the host gets the same two pointers again for as long as the screen lives.
    if (F_Nota_Avulsa == nullptr) {
      // The new screen belongs to the application object passed here, so neither the host nor the
      // layouts may delete it.
      F_Nota_Avulsa = korva::CreateOwned<korva::invoicing::TF_Nota_Avulsa>(korva::ApplicationOwner());
      korva::ExibeFormulario(F_Nota_Avulsa, false);
    }
    *printer = &F_Nota_Avulsa->RDprint;
    // The conversion to void* drops the type: a layout that wants the screen back has to cast to
    // the very pointer type of F_Nota_Avulsa, not to one of its base classes.
    owner = F_Nota_Avulsa;
  });
  return owner;
}

// The pattern of the forwarders from here on: both pointers pass through untouched and unchecked,
// and nothing is returned, so the caller does not learn from the call whether the layout was
// printed. For korva-host the two arguments are the ones korva_script_manual_host supplies.
KORVA_EXPORT void ex_impressao_nota_avulsa_Calvoro(void* owner, korva::print::TRDprint* printer) {
  // The lambda captures the parameters by reference. That works because they live until the
  // forwarder returns, so the guard must run the lambda during the call and not keep it for later.
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Calvoro(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_CalvoroNorte(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_CalvoroNorte(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Grelano(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Grelano(owner, printer); });
}

// Grelano and Grelanocp are separate layouts with their own functions, here as well as among the
// return and outbound notes, so one cannot stand in for the other.
KORVA_EXPORT void ex_impressao_nota_avulsa_Grelanocp(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Grelanocp(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Lumarte(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Lumarte(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Hestavo(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Hestavo(owner, printer); });
}

KORVA_EXPORT void ex_ImpressaoNotaAvulsaZelvia(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaAvulsaZelvia(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Pertuna(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Pertuna(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Jorvesta(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Jorvesta(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Abrunel(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Abrunel(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Cestrin(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Cestrin(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Xelmira(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Xelmira(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Olmatra(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Olmatra(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Ferunto(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Ferunto(owner, printer); });
}

// The export ends in a lower-case "continuo" where the function has "Continuo". Exported symbols
// are looked up with regard to case, so the two spellings must not be evened out on the export's
// side.
KORVA_EXPORT void ex_impressao_nota_avulsa_Ferunto_continuo(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Ferunto_Continuo(owner, printer); });
}

// The Ferunto variants are exports of their own. Which one prints is settled by the name that is
// looked up, not by an argument, so a further variant needs a further forwarder.
KORVA_EXPORT void ex_impressao_nota_avulsa_Ferunto_Dravena(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Ferunto_Dravena(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Ferunto_Eslorio(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Ferunto_Eslorio(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Ferunto_Gavolta(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Ferunto_Gavolta(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Ferunto_Fembara(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Ferunto_Fembara(owner, printer); });
}

// The return-note layouts take the same owner and print component as the manual invoices, and not
// the invoiced-notes form that the outbound layouts use.
KORVA_EXPORT void ex_impressao_nota_devolucao_Ferunto(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Ferunto(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Ferunto_Gavolta(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Ferunto_Gavolta(owner, printer); });
}

// The export name and the function name differ here. Callers find the layout by the export's
// spelling, so that is the one to keep when names are changed.
KORVA_EXPORT void ex_impressao_nota_devolucao_Ferunto_Fembrai(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Ferunto_Fembara(owner, printer); });
}

KORVA_EXPORT void ex_ImpressaoNotaDevolucaoVantorra(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaDevolucaoVantorra(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Hestavo(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Hestavo(owner, printer); });
}

KORVA_EXPORT void ex_ImpressaoNotaDevolucaoZelvia(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaDevolucaoZelvia(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Ferunto_continuo(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Ferunto_Continuo(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Cestrine(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Cestrine(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Olmatra(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Olmatra(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Morvaldi(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Morvaldi(owner, printer); });
}

// The "Novo" layouts stand beside the older ones of the same name instead of replacing them. Both
// names can be looked up, so changing one layout does not reach callers that ask for the other.
KORVA_EXPORT void ex_ImpressaoNotaDevolucaoMorvaldiNovo(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaDevolucaoMorvaldiNovo(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Yarbento(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Yarbento(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Grelano(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Grelano(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Grelanocp(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Grelanocp(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Ferunto_Dravena(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Ferunto_Dravena(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Ferunto_Eslorio(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Ferunto_Eslorio(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_CalvoroNorte(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_CalvoroNorte(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Lumarte(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Lumarte(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Jorvesta(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Jorvesta(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_devolucao_Abrunel(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Devolucao_Abrunel(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Brivanti(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Brivanti(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Lormeda(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Lormeda(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Wesmora(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Wesmora(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Morvaldi(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Morvaldi(owner, printer); });
}

KORVA_EXPORT void ex_ImpressaoNotaAvulsaMorvaldiNovo(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaAvulsaMorvaldiNovo(owner, printer); });
}

KORVA_EXPORT void ex_ImpressaoNotaAvulsaTovarelosUlvessa(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaAvulsaTovarelosUlvessa(owner, printer); });
}

KORVA_EXPORT void ex_impressao_nota_avulsa_Yarbento(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Yarbento(owner, printer); });
}

KORVA_EXPORT void ex_ImpressaoNotaAvulsaVantorra(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaAvulsaVantorra(owner, printer); });
}

// Despite "nota_saida" in its name, this export takes the owner and print component of a manual
// invoice. The signature decides how a layout must be called, and the name is no guide to it.
KORVA_EXPORT void ex_impressao_nota_saida_avulsa_servico_Tovarelos(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::ImpressaoNotaSaidaAvulsaServicoTovarelos(owner, printer); });
}

// From here on the layouts take the address of a form variable, the type korva_script_host_form
// returns. That result can be null, and nothing in the forwarder tests for it, so the host has to
// check before calling.
KORVA_EXPORT void ex_impressao_nota_saida_Calvoro(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Calvoro(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_CalvoroNorte(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_CalvoroNorte(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Hestavo(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Hestavo(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Jorvesta(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Jorvesta(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Abrunel(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Abrunel(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Grelanocp(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Grelanocp(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Ferunto(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Ferunto(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Ferunto_Gavolta(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Ferunto_Gavolta(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Ferunto_Fembara(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Ferunto_Fembara(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Ferunto_continuo(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Ferunto_Continuo(form); });
}

// The function behind this export is the Ferunto_Dravena layout, though the export leaves out
// "Ferunto", unlike its manual-invoice and return-note counterparts. A name built by following
// their pattern would not match this export.
KORVA_EXPORT void ex_impressao_nota_saida_Dravena(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Ferunto_Dravena(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Ferunto_Eslorio(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Ferunto_Eslorio(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Cestrin(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Cestrin(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Olmatra(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Olmatra(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Lumarte(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Lumarte(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Yarbento(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Yarbento(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Grelano(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Grelano(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Morvaldi(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Morvaldi(form); });
}

KORVA_EXPORT void ex_ImpressaoNotaSaidaMorvaldiNovo(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::ImpressaoNotaSaidaMorvaldiNovo(form); });
}

KORVA_EXPORT void ex_ImpressaoNotaSaidaVantorra(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::ImpressaoNotaSaidaVantorra(form); });
}

// On the host's route, the duplicata layouts depend on what PreparaFormularioHost left behind: the
// notes under CHAVE 1 and the statement in sql_impressao_duplicata. Both belong to the latest
// preparation, so the form has to be prepared for these very notes before the call.
KORVA_EXPORT void ex_impressao_duplicata_Brivanti(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Duplicata_Brivanti(form); });
}

KORVA_EXPORT void ex_impressao_duplicata_Lumarte(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Duplicata_Lumarte(form); });
}

KORVA_EXPORT void ex_impressao_duplicata_Nervalense(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Duplicata_Nervalense(form); });
}

KORVA_EXPORT void ex_impressao_duplicata_Morvaldi(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Duplicata_Morvaldi(form); });
}

KORVA_EXPORT void ex_impressao_duplicata_Olmatra(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Duplicata_Olmatra(form); });
}

// These are outbound-note layouts again, placed after the duplicatas. Their position has no
// effect, since layouts are found by name.
KORVA_EXPORT void ex_ImpressaoNotaSaidaZelvia(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::ImpressaoNotaSaidaZelvia(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Pertuna(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Pertuna(form); });
}

KORVA_EXPORT void ex_impressao_nota_saida_Nervalense(korva::TF_Nota_Faturada** form) {
  korva::GuardExport([&] { korva::Impressao_Nota_Saida_Nervalense(form); });
}

// Boletos on pre-printed forms: the caller's boleto query and print component.
KORVA_EXPORT void ex_imprime_boletos_nota_saida_bradesco(void* boletos, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Imprime_Boletos_Nota_Saida_Bradesco(boletos, printer); });
}

// The parameter types match those of the manual-invoice forwarders, but the first pointer is a
// boleto query and not an owner. Since it is a void*, the compiler cannot notice when the two are
// mixed up.
KORVA_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(void* boletos, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Imprime_Boletos_Nota_Saida_Banco_do_Brasil(boletos, printer); });
}

KORVA_EXPORT void ex_imprime_boletos_nota_saida_credinosp(void* boletos, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Imprime_Boletos_Nota_Saida_Credinosp(boletos, printer); });
}

KORVA_EXPORT void ex_imprime_boletos_nota_saida_real(void* boletos, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Imprime_Boletos_Nota_Saida_Real(boletos, printer); });
}

KORVA_EXPORT void ex_impressao_boleto_Lumarte(void* boletos, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Boleto_Lumarte(boletos, printer); });
}

// Sanitary certificates of manual invoices: the address of the certificate form's variable.
KORVA_EXPORT void ex_impressao_certificado_sanitario_Dalmoro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoAvulsoDalMoro(form); });
}

// The forwarder hands on the address of the caller's variable without following it, so the layout
// reaches the form through that variable and the caller must keep it alive during the call.
KORVA_EXPORT void ex_impressao_certificado_sanitario_Quendara(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoAvulsoQuendara(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Lumarte(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Lumarte(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Calvoro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Calvoro(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_CalvoroNorte(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_CalvoroNorte(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Brivanti(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Brivanti(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Grelano(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Grelano(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Jorvesta(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Jorvesta(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Ferunto(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Ferunto(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Ferunto_Dravena(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Ferunto_Dravena(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Ferunto_Eslorio(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Ferunto_Eslorio(form); });
}

// The exports of this group do not share one naming style: some separate words with underscores,
// others run them together. A caller needs the exact name and cannot build it from the layout's
// own name.
KORVA_EXPORT void ex_ImpressaoCertificadoSanitarioFeruntoHelvaro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoAvulsoFeruntoHelvaro(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Kelbano(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Avulso_Kelbano(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_istrano(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoAvulsoIstrano(form); });
}

// This export carries an extra "avulso" that its neighbours lack, and its transit guide does the
// same.
KORVA_EXPORT void ex_impressao_certificado_sanitario_avulso_Jolvena(
    korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoAvulsoJolvena(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_kastrelo(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoAvulsoKastrelo(form); });
}

// Transit guides of manual invoices: the address of the certificate form's variable.
KORVA_EXPORT void ex_ImpressaoGuiaTransitoDalMoro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoAvulsoDalMoro(form); });
}

// Certificate and guide are separate exports even where they serve the same layout name and take
// the same form variable, so printing one does not print the other.
KORVA_EXPORT void ex_impressao_guia_transito_istrano(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoAvulsoIstrano(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_avulso_Jolvena(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoAvulsoJolvena(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_kastrelo(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoAvulsoKastrelo(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Ferunto(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Ferunto(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Ferunto_Dravena(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Ferunto_Dravena(form); });
}

KORVA_EXPORT void ex_ImpressaoGuiaTransitoFeruntoHelvaro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoAvulsoFeruntoHelvaro(form); });
}

// Not the same layout as the FeruntoHelvaro one above: the two names lead to different functions.
KORVA_EXPORT void ex_impressao_guia_transito_Helvaro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Helvaro(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Calvoro(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Calvoro(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Tovarelo(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Tovarelo(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Ismerto(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Ismerto(form); });
}

KORVA_EXPORT void ex_impressaoGuiaTransitoRavolto(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::impressaoGuiaTransitoAvulsoRavolto(form); });
}

// The Selmira variant has its own function beside the plain Ravolto one, and the two exports are
// spelled in different styles, so neither name can be derived from the other by adding or dropping
// the suffix.
KORVA_EXPORT void ex_impressao_guia_transito_Ravolto_Selmira(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::impressaoGuiaTransitoAvulsoRavoltoSelmira(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Quendara(korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoAvulsoQuendara(form); });
}

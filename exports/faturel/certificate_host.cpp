// korva-host's host for the sanitary certificates and transit guides of manual invoices: whether
// an export is one; the certificate form as the manual-invoice list opens it for the note the host
// listed in IN-list 0 (the list shown, its cursor on that note; the form shown with its defaults,
// the certificate, or the guide when the configuration names the export as the guide, chosen, the
// note's report read, the layout's page set and the print job open); and the close of the job and
// the form once the layout has returned.
#include "exports/export_guard.h"
#include "exports/module_entry.h"
#include "frame/library_entry.h"
#include "frame/korva_lookups.h"
#include "frame/print_entry/layout_entry.h"
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"

namespace {

using korva::invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

korva::Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao>& CertificadoHost() {
  static korva::Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> form;
  return form;
}

}  // namespace

KORVA_EXPORT int korva_script_certificate_layout(const char* exportName) noexcept {
  try {
    korva::ResolveLayoutCertificado(exportName != nullptr ? exportName : "");
    return 1;
  } catch (...) {
    return 0;
  }
}

KORVA_EXPORT void** korva_script_certificate_form(const char* exportName) noexcept {
  void** variable = nullptr;
  korva::GuardExport([&] {
    // The listed note is read before the list opens: the list keeps its state letters in IN-list 0.
    korva::data::Query nota("Data_Base");
    nota.SQL.SetText("SELECT MIN(NUMERO) NUMERO FROM korva.clausula_in WHERE CHAVE = 0");
    nota.Open();
    const korva::Variant sequencial = nota.FieldByName("NUMERO").Value();
    using korva::invoicing::F_Nota_Avulsa;
    if (F_Nota_Avulsa == nullptr) {
      F_Nota_Avulsa = korva::CreateOwned<korva::invoicing::TF_Nota_Avulsa>(korva::ApplicationOwner());
      korva::ExibeFormulario(F_Nota_Avulsa, false);
    }
    // An emitted note shows once the list is searched again with the emitted notes ticked.
    if (!F_Nota_Avulsa->Q_Nota_Saida.Locate("SEQUENCIAL_NOTA_SAIDA", sequencial)) {
      F_Nota_Avulsa->CkbEmitidas->SetChecked(true);
      F_Nota_Avulsa->B_Localiza->Click();
    }
    if (!F_Nota_Avulsa->Q_Nota_Saida.Locate("SEQUENCIAL_NOTA_SAIDA", sequencial))
      throw korva::Exception("A nota avulsa informada não está na lista de notas avulsas.");
    auto& form = CertificadoHost();
    form = korva::CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>();
    form->Show();
    // The transit guide when the configuration names the export as the company's guide; else the
    // certificate.
    const int tipo = korva::Trim(korva::VarToStr(korva::ValorConfig("imprime_guia_transito"))) == exportName ? 0 : 1;
    form->rgTipoDocumento->SetItemIndex(tipo);
    form->PreparaImpressao(tipo, exportName, true);
    variable = reinterpret_cast<void**>(&korva::invoicing::F_Rel_Nota_Avulsa_Certificado_Inspecao);
  });
  return variable;
}

KORVA_EXPORT void korva_script_certificate_end() noexcept {
  korva::GuardExport([&] {
    auto& form = CertificadoHost();
    if (form) form->RDprint1.Fechar();
    form.reset();
  });
}

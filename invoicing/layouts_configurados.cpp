/*
 * The five public lookups differ only in the resolver they take from one shared table; Resolve
 * does the trimming and the checks for all of them and then calls it.
 */
#include "invoicing/layouts_configurados.h"

#include "platform/base/text.h"

namespace korva {

namespace {

template <class Proc>
Proc Resolve(const std::function<Proc(const std::string&)>& resolve, const std::string& nome) {
  const std::string nomeLimpo = Trim(nome);
  // The blank name is tested first, so a screen with nothing configured gets this message even
  // before any resolver is installed.
  if (nomeLimpo.empty()) throw ErroCarregandoDll("Nenhum layout de impressão configurado.");
  // Calling an empty std::function would throw std::bad_function_call instead of
  // ErroCarregandoDll.
  if (!resolve) throw ErroCarregandoDll("Os layouts de impressão da biblioteca não estão instalados.");
  return resolve(nomeLimpo);
}

}  // namespace

TLayoutsConfigurados& LayoutsConfigurados() {
  static TLayoutsConfigurados layouts;
  return layouts;
}

TProcImpressaoForm LayoutForm(const std::string& nome) { return Resolve(LayoutsConfigurados().form, nome); }

TProcImpressaoRDprint LayoutRDprint(const std::string& nome) { return Resolve(LayoutsConfigurados().rdprint, nome); }

TProcImpressaoCertificado LayoutCertificado(const std::string& nome) {
  return Resolve(LayoutsConfigurados().certificado, nome);
}

TProcImpressaoRDprint LayoutBoleto(const std::string& nome) { return Resolve(LayoutsConfigurados().boleto, nome); }

TProcImpressaoCTRC LayoutCTRC(const std::string& nome) { return Resolve(LayoutsConfigurados().ctrc, nome); }

}  // namespace korva

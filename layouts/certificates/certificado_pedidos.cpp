/*
 * Connects the order-based certificate form to CertificadoPaginas and chooses between typed and
 * stored values for its fields. The helpers change nothing in the form.
 */
#include "layouts/certificates/certificado_pedidos.h"

#include <utility>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {

CertificadoPaginas PaginasPedidos(TF_CertificadoInspecao& form, print::TRDprint& printer,
                                  CertificadoPaginasForm layout) {
  return CertificadoPaginas(form.Q_Relatorio, printer, std::move(layout));
}

CertificadoObservacao ObservacaoPedidos(TF_CertificadoInspecao& form, const std::string& text, bool separator,
                                        bool pieces) {
  // The text is copied but the filter refers to the form, which must outlive the result.
  return {.text = text,
          .separator = separator,
          .pieces = pieces,
          .removeChar = [&form](const std::string& line) { return form.RemoveChar(line); }};
}

std::string Digitado(const TCertEdit& edit, const std::string& value) {
  // Only the test trims; typed text keeps its spaces.
  return Trim(edit.Text).empty() ? value : edit.Text;
}

std::string Transferencia(const TF_CertificadoInspecao& form, const TCertEdit& edit, const std::string& value) {
  // Unlike Digitado, a ticked box returns the edit even when it is blank.
  return form.CheckBox2.Checked ? edit.Text : value;
}

std::string DiversosOu(const TF_CertificadoInspecao& form, const std::string& value) {
  return form.ImprimeDiversos ? "DIVERSOS" : value;
}

std::string HoraLacre(const TF_CertificadoInspecao& form) {
  // A time of 0 gives an empty text.
  return form.AdrockDateTimeEdit3.Time != 0 ? TimeToStr(form.AdrockDateTimeEdit3.Time) : "";
}

}  // namespace korva::layouts

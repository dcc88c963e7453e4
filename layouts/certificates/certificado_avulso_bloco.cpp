/*
 * Prints one certificate block by sending each field to the form's print component at the line and
 * column its table gives. It keeps no state and does not move the report, so the caller decides
 * which row is read and must hand in totals that are not yet reset for the next page.
 */
#include "layouts/certificates/certificado_avulso_bloco.h"

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/inspecao_istrano.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {

void ImprimeBlocoAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const BlocoAvulso& b,
                        const TotaisBlocoAvulso& totais) {
  data::Query& r = f.Q_Relatorio;
  const auto comp17 = [&f](int line, int column, const std::string& text) {
    f.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::comp17));
  };
  const auto normal = [&f](int line, int column, const std::string& text) {
    f.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::normal));
  };
  const bool imprimeDados = ImprimeDadosCertificado(f);

  comp17(b.totalsLine, b.notes, r.FieldByName("NOTAS").AsString());
  comp17(b.totalsLine, b.series, f.edSerie->Text());
  // Both totals are padded on the left so that their last decimals line up; a quantity of 1234
  // takes exactly the nine characters of its field.
  comp17(b.totalsLine, b.weight, AlinhaDireita(FormatFloat(",0.000", totais.weight), 15));
  comp17(b.totalsLine, b.quantity, AlinhaDireita(FormatFloat(",0.000", totais.quantity), 9));
  comp17(b.totalsLine, b.degrees, f.edGrau1->Text() + " " + f.edGrau2->Text());

  comp17(b.shipping.line, b.shipping.left, r.FieldByName("PONTO_EMBARQUE").AsString());
  comp17(b.shipping.line, b.shipping.right, r.FieldByName("REMETENTE").AsString());

  const std::string marca = r.FieldByName("MARCA").AsString();
  // Blankness is tested on the trimmed brand, but a brand that is kept prints as read, spaces
  // included.
  comp17(b.brand.line, b.brand.left,
         b.inspectionMarkWhenBlank && Trim(marca).empty() ? InspecaoPadraoIstrano(r) : marca);
  // The consignee comes from the totals because the report row may have moved on since the first
  // item; the destination further down is read from the current row.
  comp17(b.brand.line, b.brand.right, f.ImprimeDiversos ? std::string("DIVERSOS") : totais.consignee);

  comp17(b.origin.line, b.origin.left, OrigemAvulsa(f, imprimeDados));
  comp17(b.origin.line, b.origin.right, r.FieldByName("EMBARCADOR").AsString());

  comp17(b.transport.line, b.transport.left, TransporteAvulso(f, imprimeDados));
  comp17(b.transport.line, b.transport.right,
         f.ImprimeDiversos ? std::string("DIVERSOS") : r.FieldByName("DESTINO").AsString());

  // HoraLacre turns 0 into a time text too, so the test must stay here for the field to remain
  // empty.
  if (f.AdrockDateTimeEdit3->Time() != 0) comp17(b.seal.line, b.seal.left, HoraLacre(f));
  comp17(b.seal.line, b.seal.right, f.edNumeroLacre->Text());

  comp17(b.copies.line, b.copies.left, FormatFloat("00", f.edVias->Value()));

  // Read once, so day, month and year belong to the same date even if midnight passes while
  // printing.
  const TDateTime hoje = Date();
  normal(b.dateLine, b.day, FormatDateTime("DD", hoje));
  normal(b.dateLine, b.month, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  normal(b.dateLine, b.year, FormatDateTime("YY", hoje));
}

}  // namespace korva::layouts

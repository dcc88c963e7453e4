// The Dal Moro certificate: an edible note gets the form's longer closing block (loading point,
// brand, origin, transport, copies and the city) under a shorter item block.
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;

// The plant's inspection text, printed as the brand of a note that has none.
constexpr const char* kInspecaoPadrao = "DAL MORO ALIMENTOS";

void Comp17(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, int line, int column, const std::string& text) {
  f.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::comp17));
}

void Normal(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, int line, int column, const std::string& text) {
  f.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::normal));
}

// Prints the closing block relative to the frame's current line. The shift s is the one the item
// columns use, so the totals stay beneath their columns. Weight and quantity come from the form's
// Total_Peso and Total_Quantidade, not from the frame's own page totals.
void ImprimeTotaisPagina(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, CertificadoPaginas& c, bool comestivel, int s) {
  data::Query& r = f.Q_Relatorio;
  if (!comestivel) ++c.Line();
  const int l = c.Line();
  const bool imprimeDados = layouts::ImprimeDadosCertificado(f);
  Comp17(f, l, 22, r.FieldByName("NOTAS").AsString());
  Comp17(f, l, 55, f.edSerie->Text());
  Comp17(f, l, 76 + s, AlinhaDireita(FormatFloat(",0.000", f.Total_Peso), 15));
  Comp17(f, l, 96 + s, AlinhaDireita(FormatFloat(",0.000", f.Total_Quantidade), 9));
  Comp17(f, l, 113 + s, f.edGrau1->Text() + " " + f.edGrau2->Text());
  if (comestivel) {
    Comp17(f, l + 2, 33, r.FieldByName("PONTO_EMBARQUE").AsString());
    const std::string marca = r.FieldByName("MARCA").AsString();
    // A brand made of blanks counts as missing; one that is present prints untrimmed.
    Comp17(f, l + 3, 33, Trim(marca).empty() ? std::string(kInspecaoPadrao) : marca);
    Comp17(f, l + 4, 33, layouts::OrigemAvulsa(f, imprimeDados));
    Comp17(f, l + 5, 33, layouts::TransporteAvulso(f, imprimeDados));
  }
  // A time of zero counts as not given and leaves the space blank.
  if (f.AdrockDateTimeEdit3->Time() != 0) Comp17(f, l + 6, 33, TimeToStr(f.AdrockDateTimeEdit3->Time()));
  Comp17(f, l + 6, 89, f.edNumeroLacre->Text());
  Comp17(f, l + 2, 89, r.FieldByName("REMETENTE").AsString());
  Comp17(f, l + 3, 89, c.FirstConsignee());
  Comp17(f, l + 4, 89, r.FieldByName("EMBARCADOR").AsString());
  Comp17(f, l + 5, 89, r.FieldByName("DESTINO").AsString());
  // One reading of the date serves day, month and year, so they agree even if midnight passes
  // while the block prints.
  const TDateTime hoje = Date();
  if (comestivel) {
    Comp17(f, l + 8, 71, FormatFloat("00", f.edVias->Value()));
    // The 30 characters from column 62 end at 91, so the comma falls just before the day at 94.
    Comp17(f, l + 10, 62, AlinhaDireita(r.FieldByName("CIDADE").AsString() + ",", 30));
  }
  Normal(f, l + 10, comestivel ? 94 : 75, FormatDateTime("DD", hoje));
  Normal(f, l + 10, comestivel ? 107 : 103, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  Normal(f, l + 10, comestivel ? 130 : 121, FormatDateTime("YY", hoje));
}

}  // namespace

void ImpressaoCertificadoAvulsoDalMoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = **form;
  const bool comestivel = f.VerificaProdutoComestivelNaoComestivel() == 1;
  // The edible form has its number columns four to the left: weight at 72, quantity at 92 and
  // packing at 109.
  const int s = comestivel ? -4 : 0;
  CertificadoPaginasForm layout{
      .firstLine = comestivel ? 15 : 12,
      .itemsPerPage = comestivel ? 10 : 12,
      .description = 4,
      .weight = 76 + s,
      .quantity = 96 + s,
      .packing = 113 + s,
      .continuaColumn = 124,
      .remarks = CertificadoPaginasForm::Remarks::Joined,
      .remarksColumn = 4,
      .remarksWidth = 132,
      .joinedBreakContinua = true,
      .closingBlock = [&f, comestivel, s](CertificadoPaginas& c,
                                          layouts::Fechamento) { ImprimeTotaisPagina(f, c, comestivel, s); },
      .afterItem = [&f](CertificadoPaginas& c) { layouts::GuardaReferenciasAvulsas(f, c); },
  };
  // Print finishes within this statement, so the closures may hold f by reference; layout is moved
  // from and must not be read afterwards.
  layouts::PaginasAvulsas(f, std::move(layout)).Print(layouts::ObservacaoAvulsa(f));
}

}  // namespace korva

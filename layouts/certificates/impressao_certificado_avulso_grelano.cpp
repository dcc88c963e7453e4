// The Grelano certificate of manual invoices, of the Calvoro design: ten item lines from line 14 and
// a closing block at lines 24 to 34 with the temperature and no totals, whose brand shows only on a
// page the items (or the remarks' separator or first piece) closed.
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/formas_certificado.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

namespace korva {
namespace {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;
using layouts::Fechamento;
using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void BlocoGrelano(F& f, CertificadoPaginas& c, Fechamento fechamento) {
  data::Query& r = f.Q_Relatorio;
  c.Comp17(24, 22, r.FieldByName("NOTAS").AsString());
  c.Comp17(24, 52, f.edSerie->Text());
  c.Comp17(24, 110, "Temp.: " + f.edGrau1->Text() + " " + f.edGrau2->Text());
  c.Comp17(26, 90, r.FieldByName("REMETENTE").AsString());
  if (fechamento == Fechamento::Itens || fechamento == Fechamento::Separador ||
      fechamento == Fechamento::PrimeiraPeca)
    c.Comp17(27, 35, r.FieldByName("MARCA").AsString());
  c.Comp17(27, 90, c.FirstConsignee());
  c.Comp17(28, 90, r.FieldByName("EMBARCADOR").AsString());
  c.Comp17(29, 50, f.edPlaca->Text());
  c.Comp17(29, 90, r.FieldByName("DESTINO").AsString());
  c.Comp17(30, 35, layouts::HoraLacre(f));
  c.Comp17(30, 90, f.edNumeroLacre->Text());
  const TDateTime hoje = Date();
  c.Normal(34, 55, r.FieldByName("CIDADE").AsString() + ",");
  c.Normal(34, 88, FormatDateTime("DD", hoje));
  c.Normal(34, 102, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  c.Normal(34, 129, FormatDateTime("YY", hoje));
}

}  // namespace

void Impressao_Certificado_Avulso_Grelano(F** form) {
  F& f = **form;
  CertificadoPaginasForm forma = layouts::FormaCalvoro(6, 0);
  forma.firstLine = 14;
  forma.itemsPerPage = 10;
  forma.weight = 70;
  forma.quantity = 83;
  forma.packing = 102;
  forma.closingBlock = [&f](CertificadoPaginas& c, Fechamento fechamento) { BlocoGrelano(f, c, fechamento); };
  forma.afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); };
  layouts::PaginasAvulsas(f, std::move(forma)).Print(layouts::ObservacaoAvulsa(f));
}

}  // namespace korva

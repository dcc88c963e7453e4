// The Jorvesta certificate of manual invoices: the Calvoro design on a page of 94 columns at 10 cpi
// the layout sets itself, ten item lines from line 12 mostly in the page's own pitch, pieces of 86
// characters, and a closing block at lines 24 to 34 naming the plant (installation setting).
#include "frame/utils/number_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/formas_certificado.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;
using layouts::Fechamento;
using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

std::string NomePlanta() { return layouts::ConfiguracaoLayout("jorvesta_certificate_plant_name"); }

void BlocoJorvesta(F& f) {
  data::Query& r = f.Q_Relatorio;
  print::TRDprint& p = f.RDprint1;
  const std::string planta = NomePlanta();
  p.Imp(24, 12, r.FieldByName("NOTAS").AsString());
  p.Imp(24, 45, f.edSerie->Text());
  p.Imp(24, 75, f.edGrau1->Text() + " " + f.edGrau2->Text());
  p.Imp(26, 18, r.FieldByName("REMETENTE").AsString());
  p.Imp(26, 56, f.ImprimeDiversos ? "DIVERSOS" : r.FieldByName("CONSIGNATARIO").AsString());
  p.Imp(27, 17, planta + " - SIF " + r.FieldByName("SIF").AsString());
  p.Imp(28, 23, planta);
  p.Imp(28, 56, r.FieldByName("REMETENTE").AsString());
  p.Imp(29, 18, f.edPlaca->Text());
  p.Imp(29, 53, f.ImprimeDiversos ? "DIVERSOS" : r.FieldByName("DESTINO").AsString());
  if (f.AdrockDateTimeEdit3->Time() != 0) p.Imp(30, 24, TimeToStr(f.AdrockDateTimeEdit3->Time()));
  p.Imp(31, 13, f.edNumeroLacre->Text());
  p.Imp(32, 55, f.edVias->Text());
  p.ImpF(34, 47, Copy(r.FieldByName("PONTO_EMBARQUE").AsString(), 1, 21), print::FontSet(print::Fonte::comp17));
  const TDateTime hoje = Date();
  p.Imp(34, 66, FormatDateTime("DD", hoje));
  p.Imp(34, 71, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  p.Imp(34, 89, FormatDateTime("YY", hoje));
}

}  // namespace

void Impressao_Certificado_Avulso_Jorvesta(F** form) {
  F& f = **form;
  f.RDprint1.TamanhoQteLinhas = 44;
  f.RDprint1.TamanhoQteColunas = 94;
  f.RDprint1.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
  CertificadoPaginasForm forma = layouts::FormaJorvesta(0);
  forma.closingBlock = [&f](CertificadoPaginas&, Fechamento) { BlocoJorvesta(f); };
  forma.afterItem = [&f](CertificadoPaginas& c) {
    f.Consignatario_Ini = c.FirstConsignee();
    f.Destino_Ini = c.FirstDestination();
    f.VerificaDiversos();
  };
  layouts::PaginasAvulsas(f, std::move(forma)).Print(layouts::ObservacaoAvulsa(f));
}

}  // namespace korva

// The Ravolto Selmira guide: 12 items from line 11 five columns left of the family's columns, the
// observation in up to three pieces of 126 under a separator of 70 '*', and its own block at fixed
// lines 24 to 34: the customer's mark, the manual-invoice screen's company when the company prints
// its data, the shipper cut to 35 characters.
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::GuiaTransitoAvulso;

// The customer's name as its form carries it on line 27: an installation setting, this name until
// one is set.
constexpr const char* kMarcaClienteRavoltoSelmira = "RAVOLTO SELMIRA";

// In the order the form's texts are laid over one another (line 28 takes three).
void ImprimeTotaisGuia(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f) {
  data::Query& r = f.Q_Relatorio;
  const auto comp17 = [&f](int line, int column, const std::string& texto) {
    f.RDprint1.ImpF(line, column, texto, print::FontSet(print::Fonte::comp17));
  };
  const auto normal = [&f](int line, int column, const std::string& texto) {
    f.RDprint1.ImpF(line, column, texto, print::FontSet(print::Fonte::normal));
  };
  const auto campo = [&r](const char* nome) { return r.FieldByName(nome).AsString(); };
  const bool dados = layouts::ImprimeDadosCertificado(f);

  comp17(24, 20, campo("NOTAS"));
  comp17(24, 50, f.edSerie->Text());
  comp17(24, 68, AlinhaDireita(FormatFloat(",0.000", f.Total_Peso), 15));
  comp17(24, 91, AlinhaDireita(FormatFloat(",0.00", f.Total_Quantidade), 10));
  comp17(24, 107, f.edGrau1->Text() + " " + f.edGrau2->Text());
  comp17(26, 21, campo("PONTO_EMBARQUE"));
  comp17(26, 84, campo("REMETENTE"));
  comp17(28, 84, Copy(campo("EMBARCADOR"), 1, 35));
  comp17(28, 22, campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + f.EdtSif->Text());
  if (dados) comp17(28, 32, VarToStr(f.DadoDaNota("CIDADE")));
  comp17(27, 20, layouts::ConfiguracaoLayout("ravolto_selmira_guide_customer_mark", kMarcaClienteRavoltoSelmira));
  comp17(27, 85, f.ImprimeDiversos ? std::string("DIVERSOS") : f.Consignatario_Ini);
  if (dados) comp17(28, 22, Copy(VarToStr(f.DadoDaNota("NOME_EMPRESA")), 1, 35));
  comp17(29, 21, dados ? "Rodoviário - " + f.edPlaca->Text() : f.edMeioTransporte->Text());
  comp17(29, 82, f.ImprimeDiversos ? std::string("DIVERSOS") : campo("DESTINO"));
  comp17(30, 31, layouts::HoraLacre(f));
  comp17(30, 82, f.edNumeroLacre->Text());
  comp17(31, 55, FormatFloat("00", f.edVias->Value()));
  const TDateTime hoje = Date();
  normal(34, 20, AlinhaDireita(campo("CIDADE"), 24) + ",");
  normal(34, 70, FormatDateTime("DD", hoje));
  normal(34, 90, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  normal(34, 115, FormatDateTime("YY", hoje));
}

// Printed at 2, 68, 92 and 108; "CONTINUA..." at 120; the pieces at 10, the separator at 3.
const GuiaTransitoAvulso kGuiaRavoltoSelmira{
    .firstLine = 11,
    .blockSize = 12,
    .shift = -5,
    .description = 7,
    .weight = 73,
    .quantity = 97,
    .packing = 113,
    .continuaColumn = 125,
    .observacao = GuiaTransitoAvulso::Observacao::Pecas,
    .observationWidth = 126,
    .observationColumn = 15,
    .separatorWidth = 70,
    .separatorColumn = 8,
    .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const std::string&) { ImprimeTotaisGuia(form); },
};

}  // namespace

void impressaoGuiaTransitoAvulsoRavoltoSelmira(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  layouts::ImprimeGuiaTransitoAvulso(**form, kGuiaRavoltoSelmira);
}

}  // namespace korva

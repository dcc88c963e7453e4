// The DalMoro guide: the frame's product check, 10 items from line 15 one column left of the
// family's columns, the observation in joined rows of 133 padded with '*', and its own block on
// lines 26 to 36 (a note without brand shows the plant's inspection mark).
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"

namespace korva {
namespace {

using layouts::BlocoGuiaAvulso;
using layouts::GuiaTransitoAvulso;

// The customer's plant inspection number, printed as the brand of a note that has none: an
// installation setting, the customer's own number until one is set.
constexpr const char* kMarcaInspecaoDalMoro = "SIF 2870";

const BlocoGuiaAvulso kBlocoDalMoro{
    .notas = {26, 19},
    .serie = {26, 52},
    .peso = {26, 76},
    .quantidade = {26, 96},
    .graus = {26, 113},
    .pontoEmbarque = {28, 33},
    .remetente = {28, 89},
    .marca = {29, 33},
    .consignatario = {29, 89},
    .origem = {30, 33},
    .embarcador = {30, 89},
    .transporte = {31, 33},
    .destino = {31, 89},
    .horaLacre = {32, 33},
    .numeroLacre = {32, 89},
    .vias = {34, 69},
    .dia = {36, 94},
    .mes = {36, 107},
    .ano = {36, 130},
};

// Printed at 4, 76, 96 and 113; "CONTINUA..." at 124; the observation at 4.
const GuiaTransitoAvulso kGuiaDalMoro{
    .productCheck = layouts::kVerificacaoProdutoGuia,
    .firstLine = 15,
    .blockSize = 10,
    .shift = -1,
    .description = 5,
    .weight = 77,
    .quantity = 97,
    .packing = 114,
    .continuaColumn = 125,
    .observacao = GuiaTransitoAvulso::Observacao::Linhas,
    .observationWidth = 133,
    .observationColumn = 5,
};

}  // namespace

void ImpressaoGuiaTransitoAvulsoDalMoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  const std::string marca = layouts::ConfiguracaoLayout("dalmoro_guide_inspection_mark", kMarcaInspecaoDalMoro);
  BlocoGuiaAvulso bloco = kBlocoDalMoro;
  bloco.marcaPadrao = marca.c_str();
  GuiaTransitoAvulso guia = kGuiaDalMoro;
  guia.closingBlock = [&bloco](TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const std::string& consignatario) {
    layouts::ImprimeBlocoGuiaAvulso(f, bloco, consignatario);
  };
  layouts::ImprimeGuiaTransitoAvulso(**form, guia);
}

}  // namespace korva

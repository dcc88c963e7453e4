// The Jolvena guide: an edible and an inedible page, chosen by the kind the certificate form found
// in the note's products (and for which it set the page), each with its own item block, columns
// and block; no product check of its own; the observation in joined rows of 128 padded with '*';
// the block prints the note's brand as read and the company city before the date.
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva {
namespace {

using layouts::BlocoGuiaAvulso;
using layouts::GuiaTransitoAvulso;

const BlocoGuiaAvulso kBlocoComestivel{
    .notas = {29, 32},
    .serie = {29, 63},
    .peso = {29, 70},
    .quantidade = {29, 90},
    .graus = {29, 114},
    .pontoEmbarque = {31, 27},
    .remetente = {31, 98},
    .marca = {33, 26},
    .consignatario = {33, 103},
    .origem = {35, 35},
    .embarcador = {35, 102},
    .transporte = {37, 28},
    .destino = {37, 97},
    .horaLacre = {39, 36},
    .numeroLacre = {39, 100},
    .vias = {41, 75},
    .cidade = {49, 50},
    .dia = {49, 92},
    .mes = {49, 103},
    .ano = {49, 134},
};

const BlocoGuiaAvulso kBlocoNaoComestivel{
    .notas = {25, 25},
    .serie = {25, 57},
    .peso = {25, 70},
    .quantidade = {25, 90},
    .graus = {25, 110},
    .pontoEmbarque = {27, 32},
    .remetente = {27, 92},
    .marca = {28, 30},
    .consignatario = {28, 97},
    .origem = {29, 37},
    .embarcador = {29, 95},
    .transporte = {31, 30},
    .destino = {31, 90},
    .horaLacre = {32, 39},
    .numeroLacre = {32, 92},
    .vias = {34, 78},
    .cidade = {36, 50},
    .dia = {36, 95},
    .mes = {36, 108},
    .ano = {36, 134},
};

const GuiaTransitoAvulso kGuiaComestivel{
    .firstLine = 16,
    .blockSize = 12,
    .description = 8,
    .weight = 70,
    .quantity = 90,
    .packing = 114,
    .continuaColumn = 125,
    .observacao = GuiaTransitoAvulso::Observacao::Linhas,
    .observationWidth = 128,
    .observationColumn = 8,
    .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const std::string& consignatario) {
      layouts::ImprimeBlocoGuiaAvulso(form, kBlocoComestivel, consignatario);
    },
};

const GuiaTransitoAvulso kGuiaNaoComestivel{
    .firstLine = 15,
    .blockSize = 9,
    .description = 8,
    .weight = 70,
    .quantity = 90,
    .packing = 110,
    .continuaColumn = 125,
    .observacao = GuiaTransitoAvulso::Observacao::Linhas,
    .observationWidth = 128,
    .observationColumn = 8,
    .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const std::string& consignatario) {
      layouts::ImprimeBlocoGuiaAvulso(form, kBlocoNaoComestivel, consignatario);
    },
};

}  // namespace

void ImpressaoGuiaTransitoAvulsoJolvena(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = **form;
  layouts::ImprimeGuiaTransitoAvulso(f, f.layout_comestivel != 0 ? kGuiaComestivel : kGuiaNaoComestivel);
}

}  // namespace korva

// The Kastrelo guide: one page for edible and inedible notes alike, 12 items from line 12, no
// product check of its own, the observation in joined rows of 125 padded with '*', the consignee
// cut to the 34 characters its field holds, and the block with the company city before the date
// (the note's brand as read).
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva {
namespace {

using layouts::BlocoGuiaAvulso;
using layouts::GuiaTransitoAvulso;

const BlocoGuiaAvulso kBlocoKastrelo{
    .notas = {24, 33},
    .serie = {24, 64},
    .peso = {24, 75},
    .quantidade = {24, 95},
    .graus = {24, 119},
    .pontoEmbarque = {25, 36},
    .remetente = {25, 100},
    .marca = {26, 34},
    .consignatario = {26, 104},
    .origem = {27, 44},
    .embarcador = {27, 102},
    .transporte = {28, 36},
    .destino = {28, 97},
    .horaLacre = {29, 45},
    .numeroLacre = {29, 101},
    .vias = {30, 87},
    .cidade = {33, 38},
    .dia = {33, 84},
    .mes = {33, 95},
    .ano = {33, 132},
};

const GuiaTransitoAvulso kGuiaKastrelo{
    .firstLine = 12,
    .blockSize = 12,
    .description = 13,
    .weight = 75,
    .quantity = 95,
    .packing = 119,
    .continuaColumn = 125,
    .observacao = GuiaTransitoAvulso::Observacao::Linhas,
    .observationWidth = 125,
    .observationColumn = 13,
    .consigneeLength = 34,
    .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const std::string& consignatario) {
      layouts::ImprimeBlocoGuiaAvulso(form, kBlocoKastrelo, consignatario);
    },
};

}  // namespace

void ImpressaoGuiaTransitoAvulsoKastrelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  layouts::ImprimeGuiaTransitoAvulso(**form, kGuiaKastrelo);
}

}  // namespace korva

// The Istrano guide: its own product check, 16 items from line 14, the observation in joined rows
// of 132 padded with '*', and its block on lines 31 to 44 with the company city before the date
// (a note without brand shows the plant's inspection mark, the installation's setting).
#include <string>

#include "layouts/certificates/inspecao_istrano.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva {
namespace {

using layouts::BlocoGuiaAvulso;
using layouts::GuiaTransitoAvulso;

const BlocoGuiaAvulso kBlocoIstrano{
    .notas = {31, 22},
    .serie = {31, 53},
    .peso = {31, 76},
    .quantidade = {31, 97},
    .graus = {31, 110},
    .pontoEmbarque = {34, 34},
    .remetente = {34, 90},
    .marca = {35, 34},
    .consignatario = {35, 90},
    .origem = {36, 34},
    .embarcador = {36, 90},
    .transporte = {38, 34},
    .destino = {38, 90},
    .horaLacre = {39, 34},
    .numeroLacre = {39, 90},
    .vias = {40, 61},
    .cidade = {44, 39},
    .dia = {44, 84},
    .mes = {44, 105},
    .ano = {44, 130},
};

}  // namespace

void ImpressaoGuiaTransitoAvulsoIstrano(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = **form;
  // The mark is the same on every row of the note: read once, before the first page.
  const std::string marca = layouts::InspecaoPadraoIstrano(f.Q_Relatorio);
  BlocoGuiaAvulso bloco = kBlocoIstrano;
  bloco.marcaPadrao = marca.c_str();
  const GuiaTransitoAvulso guia{
      .productCheck = "SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ",
      .firstLine = 14,
      .blockSize = 16,
      .description = 5,
      .weight = 76,
      .quantity = 97,
      .packing = 110,
      .continuaColumn = 125,
      .observacao = GuiaTransitoAvulso::Observacao::Linhas,
      .observationWidth = 132,
      .observationColumn = 5,
      .closingBlock = [&bloco](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const std::string& consignatario) {
        layouts::ImprimeBlocoGuiaAvulso(form, bloco, consignatario);
      },
  };
  layouts::ImprimeGuiaTransitoAvulso(f, guia);
}

}  // namespace korva

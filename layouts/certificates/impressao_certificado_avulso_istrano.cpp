// The Istrano certificate and the Jolvena and Kastrelo certificates drawn on its design: the
// note's items in a block of fixed lines, the joined remarks cut into rows padded with '*' and the
// block filled with '*', the header/totals block with the page's own totals at every page end.
// The three forms differ in their positions, in the brand of a note without one (Istrano prints
// its inspection mark) and in the consignee field (Kastrelo's holds 34 characters).
#include <string>

#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/inspecao_istrano.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"

namespace korva {
namespace {

using layouts::BlocoGuiaAvulso;
using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;

struct FormaIstrano {
  const char* programa;  // the product check's program number
  int firstLine, itemsPerPage;
  int description, weight, quantity, packing;
  int remarksWidth, remarksColumn;
  int remarksContinuaLine;  // "CONTINUA..." of a page the remarks filled
  int consignatarioMaximo;  // 0: the whole name
  bool marcaInspecao;       // a blank brand prints the Istrano inspection mark
  BlocoGuiaAvulso bloco;    // the guides' block of the same customers, with the page's totals
};

const FormaIstrano kIstrano{
    .programa = "8938",
    .firstLine = 14,
    .itemsPerPage = 16,
    .description = 5,
    .weight = 76,
    .quantity = 97,
    .packing = 110,
    .remarksWidth = 132,
    .remarksColumn = 5,
    .remarksContinuaLine = 33,
    .consignatarioMaximo = 0,
    .marcaInspecao = true,
    .bloco = {.notas = {31, 22},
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
              .dia = {44, 76},
              .mes = {44, 100},
              .ano = {44, 120},
              .mascaraQuantidade = ",0.000",
              .larguraQuantidade = 9},
};

const FormaIstrano kJolvena{
    .programa = "8938",
    .firstLine = 14,
    .itemsPerPage = 10,
    .description = 5,
    .weight = 78,
    .quantity = 95,
    .packing = 111,
    .remarksWidth = 132,
    .remarksColumn = 5,
    .remarksContinuaLine = 25,
    .consignatarioMaximo = 0,
    .marcaInspecao = false,
    .bloco = {.notas = {24, 20},
              .serie = {24, 54},
              .peso = {24, 78},
              .quantidade = {24, 95},
              .graus = {24, 111},
              .pontoEmbarque = {26, 25},
              .remetente = {26, 93},
              .marca = {27, 24},
              .consignatario = {27, 94},
              .origem = {28, 28},
              .embarcador = {28, 93},
              .transporte = {29, 25},
              .destino = {29, 92},
              .horaLacre = {30, 29},
              .numeroLacre = {30, 93},
              .vias = {31, 61},
              .dia = {33, 95},
              .mes = {33, 105},
              .ano = {33, 134},
              .mascaraQuantidade = ",0.000",
              .larguraQuantidade = 9},
};

const FormaIstrano kKastrelo{
    .programa = "8990",
    .firstLine = 12,
    .itemsPerPage = 11,
    .description = 7,
    .weight = 75,
    .quantity = 95,
    .packing = 120,
    .remarksWidth = 130,
    .remarksColumn = 7,
    .remarksContinuaLine = 25,
    .consignatarioMaximo = 34,
    .marcaInspecao = false,
    .bloco = {.notas = {24, 25},
              .serie = {24, 55},
              .peso = {24, 75},
              .quantidade = {24, 95},
              .graus = {24, 120},
              .pontoEmbarque = {26, 25},
              .remetente = {26, 87},
              .marca = {27, 23},
              .consignatario = {27, 89},
              .origem = {28, 32},
              .embarcador = {28, 88},
              .transporte = {29, 25},
              .destino = {29, 84},
              .horaLacre = {30, 32},
              .numeroLacre = {30, 87},
              .vias = {31, 64},
              .dia = {34, 87},
              .mes = {34, 95},
              .ano = {34, 132},
              .mascaraQuantidade = ",0.000",
              .larguraQuantidade = 9},
};

// The products of the list's current note; the edible flag it reads does not change these forms.
std::string ChecagemProdutos(const char* programa) {
  return std::string("SELECT /*PRG#") + programa +
         "*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
         "  FROM KORVA_MAT.NOTA_SAIDA NOTA \n"
         "     , KORVA_MAT.ITEM_NOTA_SERVICO ITEM \n"
         "     , KORVA_VEN.PRODUTO PROD\n"
         " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO \n"
         "   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA";
}

void Imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const FormaIstrano& m) {
  layouts::FlagComestivelAvulsa(ChecagemProdutos(m.programa));
  // The mark is the same on every row of the note: read once, before the first page.
  const std::string marca = m.marcaInspecao ? layouts::InspecaoPadraoIstrano(f.Q_Relatorio) : std::string();
  BlocoGuiaAvulso bloco = m.bloco;
  if (m.marcaInspecao) bloco.marcaPadrao = marca.c_str();
  CertificadoPaginasForm layout{
      .firstLine = m.firstLine,
      .itemsPerPage = m.itemsPerPage,
      .description = m.description,
      .weight = m.weight,
      .quantity = m.quantity,
      .packing = m.packing,
      .continua = CertificadoPaginasForm::Continua::LastItemLine,
      .continuaColumn = 125,
      .remarks = CertificadoPaginasForm::Remarks::Joined,
      .remarksColumn = m.remarksColumn,
      .remarksWidth = m.remarksWidth,
      .joinedBreakContinua = true,
      .joinedContinuaLine = m.remarksContinuaLine,
      .closingBlock =
          [&f, &m, &bloco](CertificadoPaginas& c, layouts::Fechamento) {
            layouts::ImprimeBlocoGuiaAvulso(f, bloco, layouts::PrimeiroConsignatario(c, m.consignatarioMaximo),
                                            c.PageWeight(), c.PageQuantity());
          },
      .afterItem = [&f, &m](CertificadoPaginas& c) { layouts::GuardaReferenciasAvulsas(f, c, m.consignatarioMaximo); },
  };
  layouts::PaginasAvulsas(f, std::move(layout)).Print(layouts::ObservacaoAvulsa(f));
}

}  // namespace

void ImpressaoCertificadoAvulsoIstrano(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) { Imprime(**form, kIstrano); }

void ImpressaoCertificadoAvulsoJolvena(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) { Imprime(**form, kJolvena); }

void ImpressaoCertificadoAvulsoKastrelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  Imprime(**form, kKastrelo);
}

}  // namespace korva

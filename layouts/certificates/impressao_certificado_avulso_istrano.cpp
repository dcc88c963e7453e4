// The Istrano certificate and the Jolvena and Kastrelo certificates drawn on its design: the
// note's items in a block of fixed lines, the joined remarks cut into rows padded with '*' and the
// block filled with '*', the header/totals block with the page's own totals at every page end.
// The three forms differ in their positions, in the brand of a note without one (Istrano prints
// its inspection mark) and in the consignee field (Kastrelo's holds 34 characters).
#include <string>

#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/certificado_avulso_bloco.h"
#include "layouts/certificates/impressao_certificado_avulso.h"

namespace korva {
namespace {

using layouts::BlocoAvulso;
using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;

struct FormaIstrano {
  const char* programa;  // the product check's program number
  int firstLine, itemsPerPage;
  int description, weight, quantity, packing;
  int remarksWidth, remarksColumn;
  int remarksContinuaLine;  // "CONTINUA..." of a page the remarks filled
  int consignatarioMaximo;  // 0: the whole name
  BlocoAvulso bloco;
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
    .bloco = {.totalsLine = 31,
              .notes = 22,
              .series = 53,
              .weight = 76,
              .quantity = 97,
              .degrees = 110,
              .shipping = {34, 34, 90},
              .brand = {35, 34, 90},
              .origin = {36, 34, 90},
              .transport = {38, 34, 90},
              .seal = {39, 34, 90},
              .copies = {40, 61, 0},
              .dateLine = 44,
              .day = 76,
              .month = 100,
              .year = 120,
              .inspectionMarkWhenBlank = true},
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
    .bloco = {.totalsLine = 24,
              .notes = 20,
              .series = 54,
              .weight = 78,
              .quantity = 95,
              .degrees = 111,
              .shipping = {26, 25, 93},
              .brand = {27, 24, 94},
              .origin = {28, 28, 93},
              .transport = {29, 25, 92},
              .seal = {30, 29, 93},
              .copies = {31, 61, 0},
              .dateLine = 33,
              .day = 95,
              .month = 105,
              .year = 134},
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
    .bloco = {.totalsLine = 24,
              .notes = 25,
              .series = 55,
              .weight = 75,
              .quantity = 95,
              .degrees = 120,
              .shipping = {26, 25, 87},
              .brand = {27, 23, 89},
              .origin = {28, 32, 88},
              .transport = {29, 25, 84},
              .seal = {30, 32, 87},
              .copies = {31, 64, 0},
              .dateLine = 34,
              .day = 87,
              .month = 95,
              .year = 132},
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
          [&f, &m](CertificadoPaginas& c, layouts::Fechamento) {
            layouts::ImprimeBlocoAvulso(f, m.bloco,
                                        {.weight = c.PageWeight(),
                                         .quantity = c.PageQuantity(),
                                         .consignee = layouts::PrimeiroConsignatario(c, m.consignatarioMaximo)});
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

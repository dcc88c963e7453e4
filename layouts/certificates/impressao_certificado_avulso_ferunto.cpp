// The Ferunto family's certificates of manual invoices (Ferunto, its Dravena, Eslorio and Helvaro
// branches, Kelbano): the foot-remarks page with the closing block at fixed lines, one table of
// positions per member and product kind.
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/certificado_rodape.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoRodape;
using layouts::FechamentoRodape;
using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Where one page of a member prints: the item block, the item line and the closing block, each
// line of the block with its columns.
struct PaginaFerunto {
  int firstLine, itemsPerPage;
  int description, weight, quantity, packing, remarks;
  int totais, notas, serie, peso, quantidade, graus;
  int linha2, ponto, remetente;
  int linha3, nome, consignatario;
  int linha4, sif, embarcador;
  int linha5, transporte, destino;
  int linha6, hora, lacre;
  int linha7, vias;
  int linha8, cidade, dia, mes, ano;
  bool anoCurto = false;    // the year in two digits
  bool horaVazia = false;   // "XXXXXX" where no seal time was given
};

constexpr PaginaFerunto kFerunto{16, 18, 8, 80, 103, 122, 8, 35, 30, 60, 80, 103, 122, 37, 37, 106, 39, 37, 106,
                                 41, 49, 106, 43, 36, 106, 45, 49, 106, 47, 99, 50, 64, 101, 115, 150};
constexpr PaginaFerunto kFeruntoNaoComestivel{19, 14, 8, 78, 100, 119, 8, 34, 30, 60, 78, 100, 120, 36, 37, 106,
                                              38, 37, 106, 40, 49, 106, 42, 36, 106, 45, 49, 106, 47, 95, 49, 62,
                                              101, 115, 150};
constexpr PaginaFerunto kDravena{17, 12, 8, 85, 106, 130, 8, 29, 30, 60, 85, 106, 132, 33, 37, 106, 35, 37, 106,
                                 37, 40, 106, 39, 34, 106, 41, 49, 106, 43, 85, 47, 62, 101, 117, 150};
constexpr PaginaFerunto kEslorio{20,  16, 8,  77, 100, 130, 8,  38, 30,  60,  77,  100, 130, 40,  37,  115, 42, 37,
                                 115, 44, 40, 115, 46, 34,  115, 48, 49, 115, 50, 90, 53, 62, 101, 117, 150, true, true};
constexpr PaginaFerunto kKelbano{18, 16, 12, 84, 107, 126, 12, 35, 34, 64, 84, 107, 126, 37, 41, 110, 39, 41, 110,
                                 41, 53, 110, 43, 40, 110, 45, 53, 110, 47, 103, 49, 57, 96, 112, 146};
// The positions are those of kFeruntoNaoComestivel, except that the items start one line higher,
// at 18.
constexpr PaginaFerunto kKelbanoNaoComestivel{18, 14, 8, 78, 100, 119, 8, 34, 30, 60, 78, 100, 120, 36, 37, 106,
                                              38, 37, 106, 40, 49, 106, 42, 36, 106, 45, 49, 106, 47, 95, 49, 62,
                                              101, 115, 150};

// Starts at DISTINCT because Imprime puts SELECT and an optional SQL comment in front. A product
// with no COMESTIVEL value counts as 0, and a note that mixes the kinds yields a row for each
// value.
constexpr const char* kComestivel =
    "DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL"
    "  FROM korva_mat.NOTA_SAIDA NOTA, korva_mat.ITEM_NOTA_SERVICO ITEM, korva_ven.PRODUTO PROD"
    " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"
    "   AND ITEM.CODIGO_PRODUTO = PROD.CODIGO_PRODUTO"
    "   AND NOTA.NOTA_SAIDA = :NOTA_SAIDA";

// The plant's short name the family's forms print beside the shipping point.
std::string NomeCurto() {
  const std::string nome = layouts::ConfiguracaoLayout("ferunto_certificate_short_name");
  return nome.empty() ? "FERUNTO" : nome;
}

// Runs at every page end. The totals are those of the page held by c, while the report values come
// from the current row, which at a break between items is already the first item of the next page.
// The consignee and shipper are handed in, so they do not follow the row.
void Bloco(F& f, CertificadoRodape& c, const PaginaFerunto& p, const std::string& consignatario,
           const std::string& embarcador) {
  data::Query& r = f.Q_Relatorio;
  c.Comp17(p.totais, p.notas, r.FieldByName("NOTAS").AsString());
  c.Comp17(p.totais, p.serie, f.edSerie->Text());
  c.Comp17(p.totais, p.peso, AlinhaDireita(FormatFloat(",0.000", c.PageWeight()), 15));
  c.Comp17(p.totais, p.quantidade, AlinhaDireita(FormatFloat(",0.00", c.PageQuantity()), 10));
  // The test looks at the first box only and at its exact text: "0" drops both values, while an
  // empty box does not.
  if (f.edGrau1->Text() != "0") c.Comp17(p.totais, p.graus, f.edGrau1->Text() + " " + f.edGrau2->Text());
  c.Comp17(p.linha2, p.ponto, r.FieldByName("PONTO_EMBARQUE").AsString());
  c.Comp17(p.linha2, p.remetente, r.FieldByName("REMETENTE").AsString());
  c.Comp17(p.linha3, p.nome, NomeCurto());
  c.Comp17(p.linha3, p.consignatario, consignatario);
  // A SIF typed on the form replaces the report's; blanks alone do not count as typed.
  c.Comp17(p.linha4, p.sif,
           "SIF - " + (Trim(f.EdtSif->Text()).empty() ? r.FieldByName("SIF").AsString() : f.EdtSif->Text()));
  c.Comp17(p.linha4, p.embarcador, embarcador);
  // The plate prints only when the means of transport is empty; this test does not trim, so a lone
  // space counts as entered.
  c.Comp17(p.linha5, p.transporte,
           !f.edMeioTransporte->Text().empty() ? f.edMeioTransporte->Text() : "ROD: " + f.edPlaca->Text());
  c.Comp17(p.linha5, p.destino, r.FieldByName("DESTINO").AsString());
  // A time of zero counts as not given; then only a table with horaVazia set prints the filler.
  if (f.AdrockDateTimeEdit3->Time() != 0)
    c.Comp17(p.linha6, p.hora, TimeToStr(f.AdrockDateTimeEdit3->Time()));
  else if (p.horaVazia)
    c.Comp17(p.linha6, p.hora, "XXXXXX");
  c.Comp17(p.linha6, p.lacre, f.edNumeroLacre->Text());
  c.Comp17(p.linha7, p.vias, FormatFloat("00", f.edVias->Value()));
  const TDateTime hoje = Date();
  // With kFerunto the 30 characters from column 64 end at 93, before the day at 101.
  c.Comp17(p.linha8, p.cidade, AlinhaDireita(r.FieldByName("PONTO_EMBARQUE").AsString(), 30));
  c.Comp17(p.linha8, p.dia, FormatDateTime("DD", hoje));
  c.Comp17(p.linha8, p.mes, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  c.Comp17(p.linha8, p.ano, FormatDateTime(p.anoCurto ? "YY" : "YYYY", hoje));
}

// Chooses the page once for the whole certificate: a flag of exactly 1 takes the first table, and
// anything else, such as the 0 of a missing value, takes the second.
void Imprime(F& f, const std::string& comentario, const PaginaFerunto& comestivel, const PaginaFerunto& outro) {
  const double flag = layouts::FlagComestivelAvulsa("SELECT " + comentario + kComestivel);
  const PaginaFerunto& p = flag == 1 ? comestivel : outro;
  // The closure gets the table that also places the items, so both parts of the page match, and it
  // ignores the kind of page end. It may keep p by reference because the tables are constants at
  // namespace scope.
  layouts::ImprimeRodapeAvulso(f,
                               {.firstLine = p.firstLine,
                                .itemsPerPage = p.itemsPerPage,
                                .description = p.description,
                                .weight = p.weight,
                                .quantity = p.quantity,
                                .packing = p.packing,
                                .remarksColumn = p.remarks},
                               [&f, &p](CertificadoRodape& c, FechamentoRodape, const std::string& consignatario,
                                        const std::string& embarcador) { Bloco(f, c, p, consignatario, embarcador); });
}

}  // namespace

void Impressao_Certificado_Avulso_Ferunto(F** form) { Imprime(**form, "", kFerunto, kFeruntoNaoComestivel); }

// With the same table passed twice the product kind has no effect on the page, though the query
// still runs.
void Impressao_Certificado_Avulso_Ferunto_Dravena(F** form) { Imprime(**form, "", kDravena, kDravena); }

void Impressao_Certificado_Avulso_Ferunto_Eslorio(F** form) { Imprime(**form, "", kEslorio, kEslorio); }

// The prefix reaches the database as an SQL comment right after SELECT; its trailing space keeps
// it apart from DISTINCT.
void ImpressaoCertificadoAvulsoFeruntoHelvaro(F** form) { Imprime(**form, "/*PRG#8276*/ ", kFerunto, kFerunto); }

void Impressao_Certificado_Avulso_Kelbano(F** form) {
  Imprime(**form, "/*PRG#8156*/ ", kKelbano, kKelbanoNaoComestivel);
}

}  // namespace korva

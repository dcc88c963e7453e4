// The Ferunto family's transit guides of manual invoices (Ferunto, its Dravena and Helvaro
// branches, and the Helvaro plant's own guide) on the family's foot-remarks page: the item block
// at the top of the page with the memo's remarks on its last lines and crossing lines above them,
// and the guide's header/totals block at fixed lines below it, printed at every page end with the
// page's own totals and no "CONTINUA...". The guides write nothing back into the form; the
// consignee and the shipper are the first row's, every other report value is the row the report
// stands on when the block prints.
//
// Each member is a table: the product check's first line, the item line, and per product kind
// the block's first line and height, the crossing lines' column and the header/totals positions,
// with the texts that stand elsewhere in some of the blocks.
#include <string>
#include <vector>

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/certificado_rodape.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoRodape;
using layouts::FechamentoRodape;
using layouts::PosicaoGuia;
using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The blocks of a guide by where they print: at a page the items filled, at a page the remarks
// filled, and the last one.
constexpr unsigned kItens = 1, kObservacao = 2, kFinal = 4;

unsigned Momento(FechamentoRodape fechamento) {
  switch (fechamento) {
    case FechamentoRodape::Itens: return kItens;
    case FechamentoRodape::Observacao: return kObservacao;
    case FechamentoRodape::Final: return kFinal;
  }
  return kFinal;
}

// Where the header/totals block prints each text. `serieTres` is where a series typed as "1"
// prints its "3" (line 0: the guide prints the series as typed).
struct BlocoFerunto {
  PosicaoGuia notas, serie, serieTres, peso, quantidade, graus;
  PosicaoGuia pontoEmbarque, remetente;
  PosicaoGuia marca, consignatario;
  PosicaoGuia sif, embarcador;
  PosicaoGuia transporte, destino;
  PosicaoGuia horaLacre, numeroLacre;
  PosicaoGuia vias;
  PosicaoGuia local, dia, mes, ano;
};

// A text that stands elsewhere in some of the blocks (a mask of kItens, kObservacao, kFinal).
struct Deslocamento {
  unsigned blocos;
  PosicaoGuia BlocoFerunto::*texto;
  PosicaoGuia em;
};

// What the product kind chooses.
struct PaginaFerunto {
  int firstLine, itemsPerPage;
  int crossingColumn;
  BlocoFerunto bloco;
  std::vector<Deslocamento> deslocamentos{};
  // The blocks whose place-and-date line prints in the normal font (else condensed).
  unsigned dataNormal = 0;
};

struct GuiaFerunto {
  const char* productCheck;
  // The item line: product code (0: none), description, weight (15 wide), quantity (10 wide),
  // packing; the remark pieces.
  int codigo, descricao, peso, quantidade, volume;
  int observationColumn;
  // The layout setting holding the brand text; none: the report row's MARCA.
  const char* marcaConfigurada;
  // Whether a S.I.F. typed on the form stands for the row's.
  bool sifDigitado;
  const char* formatoAno;
  PaginaFerunto comestivel, naoComestivel;
};

// The customer's brand as its guides print it, from the installation's layout settings; the
// customer's name when the installation has none.
std::string Marca(const char* setting) {
  const std::string marca = layouts::ConfiguracaoLayout(setting);
  return marca.empty() ? "FERUNTO" : marca;
}

// The places of one block: the kind's table with the texts that stand elsewhere in it.
BlocoFerunto Posicoes(const PaginaFerunto& p, unsigned momento) {
  BlocoFerunto bloco = p.bloco;
  for (const Deslocamento& d : p.deslocamentos)
    if ((d.blocos & momento) != 0) bloco.*d.texto = d.em;
  return bloco;
}

void ImprimeBloco(F& f, CertificadoRodape& c, const GuiaFerunto& g, const PaginaFerunto& p, unsigned momento,
                  const std::string& consignatario, const std::string& embarcador) {
  print::TRDprint& rd = f.RDprint1;
  data::Query& r = f.Q_Relatorio;
  const BlocoFerunto b = Posicoes(p, momento);
  const print::FontSet condensada(print::Fonte::comp17);
  const auto imp = [&rd, &condensada](const PosicaoGuia& at, const std::string& texto) {
    if (at.line != 0) rd.ImpF(at.line, at.column, texto, condensada);
  };
  const auto campo = [&r](const char* nome) { return r.FieldByName(nome).AsString(); };

  imp(b.notas, campo("NOTAS"));
  const std::string serie = f.edSerie->Text();
  if (b.serieTres.line != 0 && serie == "1")
    imp(b.serieTres, "3");
  else
    imp(b.serie, serie);
  imp(b.peso, AlinhaDireita(FormatFloat(",0.000", c.PageWeight()), 15));
  imp(b.quantidade, AlinhaDireita(FormatFloat(",0.00", c.PageQuantity()), 10));
  if (f.edGrau1->Text() != "0") imp(b.graus, f.edGrau1->Text() + " " + f.edGrau2->Text());
  imp(b.pontoEmbarque, campo("PONTO_EMBARQUE"));
  imp(b.remetente, campo("REMETENTE"));
  imp(b.marca, g.marcaConfigurada != nullptr ? Marca(g.marcaConfigurada) : campo("MARCA"));
  imp(b.consignatario, consignatario);
  const bool sifDigitado = g.sifDigitado && !Trim(f.EdtSif->Text()).empty();
  imp(b.sif, "SIF - " + (sifDigitado ? f.EdtSif->Text() : campo("SIF")));
  imp(b.embarcador, embarcador);
  imp(b.transporte, !f.edMeioTransporte->Text().empty() ? f.edMeioTransporte->Text() : "ROD: " + f.edPlaca->Text());
  imp(b.destino, campo("DESTINO"));
  if (f.AdrockDateTimeEdit3->Time() != 0) imp(b.horaLacre, TimeToStr(f.AdrockDateTimeEdit3->Time()));
  imp(b.numeroLacre, f.edNumeroLacre->Text());
  imp(b.vias, FormatFloat("00", f.edVias->Value()));

  const TDateTime hoje = Date();
  const print::FontSet fonteData((p.dataNormal & momento) != 0 ? print::Fonte::normal : print::Fonte::comp17);
  const auto data = [&rd, &fonteData](const PosicaoGuia& at, const std::string& texto) {
    if (at.line != 0) rd.ImpF(at.line, at.column, texto, fonteData);
  };
  data(b.local, AlinhaDireita(campo("PONTO_EMBARQUE"), 30));
  data(b.dia, FormatDateTime("DD", hoje));
  data(b.mes, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  data(b.ano, FormatDateTime(g.formatoAno, hoje));
}

void Imprime(F& f, const GuiaFerunto& g) {
  const bool comestivel = layouts::VerificaProdutoGuiaAvulsa(g.productCheck) == 1;
  const PaginaFerunto& p = comestivel ? g.comestivel : g.naoComestivel;
  layouts::ImprimeRodapeAvulso(f,
                               {.firstLine = p.firstLine,
                                .itemsPerPage = p.itemsPerPage,
                                .description = g.descricao,
                                .weight = g.peso,
                                .quantity = g.quantidade,
                                .packing = g.volume,
                                .productCode = g.codigo,
                                .remarksColumn = g.observationColumn,
                                .crossingColumn = p.crossingColumn},
                               [&f, &g, &p](CertificadoRodape& c, FechamentoRodape fim, const std::string& consignatario,
                                            const std::string& embarcador) {
                                 ImprimeBloco(f, c, g, p, Momento(fim), consignatario, embarcador);
                               });
}

// Ferunto: the edible block is one line lower from the notes to the brand and from the copies to
// the date, and its transport one column right.
const GuiaFerunto kFerunto{
    .productCheck = layouts::kVerificacaoProdutoGuia,
    .codigo = 0, .descricao = 8, .peso = 80, .quantidade = 103, .volume = 122,
    .observationColumn = 8,
    .marcaConfigurada = "ferunto_guide_brand",
    .sifDigitado = true,
    .formatoAno = "YYYY",
    .comestivel = {.firstLine = 17, .itemsPerPage = 18, .crossingColumn = 8,
                   .bloco = {.notas = {36, 30}, .serie = {36, 60}, .serieTres = {36, 60}, .peso = {36, 80},
                             .quantidade = {36, 103}, .graus = {36, 122}, .pontoEmbarque = {38, 37},
                             .remetente = {38, 107}, .marca = {40, 37}, .consignatario = {40, 107},
                             .sif = {42, 49}, .embarcador = {42, 107}, .transporte = {44, 37},
                             .destino = {44, 107}, .horaLacre = {46, 49}, .numeroLacre = {46, 107},
                             .vias = {49, 104}, .local = {51, 64}, .dia = {51, 101}, .mes = {51, 115},
                             .ano = {51, 150}}},
    .naoComestivel = {.firstLine = 17, .itemsPerPage = 17, .crossingColumn = 8,
                      .bloco = {.notas = {35, 30}, .serie = {35, 60}, .serieTres = {35, 60}, .peso = {35, 80},
                                .quantidade = {35, 103}, .graus = {35, 122}, .pontoEmbarque = {37, 37},
                                .remetente = {37, 107}, .marca = {39, 37}, .consignatario = {39, 107},
                                .sif = {42, 49}, .embarcador = {42, 107}, .transporte = {44, 36},
                                .destino = {44, 107}, .horaLacre = {46, 49}, .numeroLacre = {46, 107},
                                .vias = {48, 104}, .local = {50, 64}, .dia = {50, 101}, .mes = {50, 115},
                                .ano = {50, 150}}},
};

// Dravena: a shorter form of 12 item lines, the same for both kinds.
constexpr BlocoFerunto kBlocoDravena{
    .notas = {29, 30}, .serie = {29, 60}, .serieTres = {29, 60}, .peso = {29, 85}, .quantidade = {29, 106},
    .graus = {29, 132}, .pontoEmbarque = {33, 37}, .remetente = {33, 107}, .marca = {35, 37},
    .consignatario = {35, 107}, .sif = {37, 40}, .embarcador = {37, 107}, .transporte = {39, 34},
    .destino = {39, 107}, .horaLacre = {41, 49}, .numeroLacre = {41, 107}, .vias = {43, 85}, .local = {47, 62},
    .dia = {47, 101}, .mes = {47, 117}, .ano = {47, 150}};

const GuiaFerunto kDravena{
    .productCheck = layouts::kVerificacaoProdutoGuia,
    .codigo = 0, .descricao = 8, .peso = 85, .quantidade = 106, .volume = 130,
    .observationColumn = 8,
    .marcaConfigurada = "ferunto_dravena_guide_brand",
    .sifDigitado = true,
    .formatoAno = "YYYY",
    .comestivel = {.firstLine = 17, .itemsPerPage = 12, .crossingColumn = 8, .bloco = kBlocoDravena},
    .naoComestivel = {.firstLine = 17, .itemsPerPage = 12, .crossingColumn = 8, .bloco = kBlocoDravena},
};

// Helvaro branch of Ferunto: 18 item lines from line 16 for both kinds, the series as typed; the
// blocks of pages the items filled print the consignee (and, for inedible goods, the sender) one
// column right.
constexpr BlocoFerunto kBlocoFeruntoHelvaro{
    .notas = {35, 30}, .serie = {35, 60}, .serieTres = {}, .peso = {35, 80}, .quantidade = {35, 103},
    .graus = {35, 122}, .pontoEmbarque = {37, 37}, .remetente = {37, 106}, .marca = {39, 37},
    .consignatario = {39, 106}, .sif = {41, 49}, .embarcador = {41, 106}, .transporte = {43, 36},
    .destino = {43, 106}, .horaLacre = {45, 49}, .numeroLacre = {45, 106}, .vias = {47, 99}, .local = {50, 64},
    .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150}};

const GuiaFerunto kFeruntoHelvaro{
    .productCheck = "SELECT /*PRG#8275*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ",
    .codigo = 0, .descricao = 8, .peso = 80, .quantidade = 103, .volume = 122,
    .observationColumn = 8,
    .marcaConfigurada = "ferunto_helvaro_guide_brand",
    .sifDigitado = true,
    .formatoAno = "YYYY",
    .comestivel = {.firstLine = 16, .itemsPerPage = 18, .crossingColumn = 8, .bloco = kBlocoFeruntoHelvaro,
                   .deslocamentos = {{kItens, &BlocoFerunto::consignatario, {39, 107}}}},
    .naoComestivel = {.firstLine = 16, .itemsPerPage = 18, .crossingColumn = 8, .bloco = kBlocoFeruntoHelvaro,
                      .deslocamentos = {{kItens, &BlocoFerunto::consignatario, {39, 107}},
                                        {kItens, &BlocoFerunto::remetente, {37, 107}}}},
};

// Helvaro: the product code with the plant's S.I.F. before the description (the form reads the
// Ravolto statement for this guide), the brand and S.I.F. of the report row, a block from line 27
// on a page of 136 columns (the year at column 143 does not print). Its items take lines 15 to 26,
// the lines above the block, for both kinds.
constexpr BlocoFerunto kBlocoHelvaro{
    .notas = {27, 26}, .serie = {27, 53}, .serieTres = {27, 53}, .peso = {27, 80}, .quantidade = {27, 101},
    .graus = {27, 116}, .pontoEmbarque = {29, 40}, .remetente = {29, 104}, .marca = {30, 40},
    .consignatario = {30, 104}, .sif = {31, 40}, .embarcador = {31, 104}, .transporte = {32, 40},
    .destino = {32, 104}, .horaLacre = {33, 40}, .numeroLacre = {33, 104}, .vias = {34, 89}, .local = {40, 49},
    .dia = {40, 99}, .mes = {40, 113}, .ano = {40, 143}};

const GuiaFerunto kHelvaro{
    .productCheck = layouts::kVerificacaoProdutoGuia,
    .codigo = 7, .descricao = 20, .peso = 80, .quantidade = 101, .volume = 122,
    .observationColumn = 8,
    .marcaConfigurada = nullptr,
    .sifDigitado = false,
    .formatoAno = "YY",
    .comestivel = {.firstLine = 15, .itemsPerPage = 12, .crossingColumn = 7, .bloco = kBlocoHelvaro,
                   .deslocamentos = {{kItens, &BlocoFerunto::serieTres, {27, 60}}},
                   .dataNormal = kObservacao | kFinal},
    .naoComestivel = {.firstLine = 15, .itemsPerPage = 12, .crossingColumn = 8, .bloco = kBlocoHelvaro,
                      .deslocamentos = {{kObservacao | kFinal, &BlocoFerunto::vias, {34, 104}}},
                      .dataNormal = kItens | kObservacao},
};

}  // namespace

void Impressao_Guia_Transito_Avulso_Ferunto(F** form) { Imprime(**form, kFerunto); }

void Impressao_Guia_Transito_Avulso_Ferunto_Dravena(F** form) { Imprime(**form, kDravena); }

void ImpressaoGuiaTransitoAvulsoFeruntoHelvaro(F** form) { Imprime(**form, kFeruntoHelvaro); }

void Impressao_Guia_Transito_Avulso_Helvaro(F** form) { Imprime(**form, kHelvaro); }

}  // namespace korva

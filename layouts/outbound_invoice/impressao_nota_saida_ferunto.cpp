// The Ferunto group's outbound form and its two branch forms as tables of the Ferunto engine.
// The branch forms share one design: no amount in words, receivables two a line, no
// classification column, no ICMS substitution, the producer statement in 48-character pieces and
// a stub with the issue date and the number; Gavolta adds a receipt that lists the items again.
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto.h"

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/ferunto_blocos.h"
#include "layouts/outbound_invoice/nota_ferunto.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;
using namespace layouts::ferunto;

// Builds the group's own form as plain data: places are written as line and column, texts come
// from Value entries, and nothing here reads a note. The entry functions below keep such a layout
// for the life of the program and pass it through Imprime to the engine, which does the printing;
// a branch's layout takes the same road after MakeFilial has built it. Moving a field is therefore
// a change to a table, not to the flow.
layouts::NotaFeruntoLayout MakeFerunto() {
  const PosicoesTotais totais{56, 59, {19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, false};
  layouts::NotaFeruntoLayout layout{
      .page = layouts::blocos::PaginaS20(86, 160),
      .comment = "/*PRG#7780*/",
      .head = Cabecalho({.xx = {6, 98},
                         .numero = {4, 98},
                         .natureza = {12, 1},
                         .cfop = {12, 51},
                         .nome = {16, 1},
                         .documento = {16, 96},
                         .emissao = {16, 140},
                         .endereco = {19, 1},
                         .bairro = {19, 83},
                         .cep = {19, 112},
                         .saida = {19, 140},
                         .cidade = {21, 1},
                         .fone = {21, 61},
                         .uf = {21, 89},
                         .inscricao = {21, 96},
                         .hora = {21, 140},
                         .naturezaFont = kComp17,
                         .stubNumbers = {}}),
      .words = layouts::ValorPorExtenso{25, 14, 3},
      .receivables = {true, TitulosEmLinhas(0, 4, 101, 123, 145)},
      .lineBeforeItems = 32,
      .items = {Produto({1, 11, 60, 69, 76, 84, 97, 113, 135, false}), 149, 11, 135, 11, 135},
      .finalReturnTakesLine = true,
      .observationColumn = 11,
      .observationLength = 143,
      .observationPieces = 3,
      .blankBeforeFreight = true,
      .freight = layouts::FraseFrete::Cif,
      .freightColumn = 11,
      .sheet = {.rowLimit = 20},
      .totals = Totais(totais),
      .freightBox = CaixaFrete(totais),
      .transport = Transporte({.razao = {63, 2},
                               .tipoFrete = {63, 95},
                               .placa = {63, 100},
                               .cgc = {63, 126},
                               .endereco = {65, 2},
                               .cidade = {65, 90},
                               .uf = {65, 120},
                               .inscricao = {65, 126},
                               .volumes = {68, 11},
                               .especie = {68, 20},
                               .marca = {68, 51},
                               .pesoBruto = {68, 120},
                               .pesoLiquido = {68, 146},
                               .pedido = {70, 23},
                               .placaFont = kComp12,
                               .pesoWidth = 0}),
      .producer = {.line = 71, .column = 2, .settings = {ProdutorEmpresa2(), ProdutorEmpresa6()}},
      .suframa = {73, 2, kStandard, Value::Derived(layouts::blocos::CadastroSuframa)},
      .summary = {71, {81, 90, 103, 128, 145}, 22},
      .pauta = layouts::PautaFiscal{72, 2, 73, 77, 73, 2, 11, 24},
      .classifications = {77, {84, 100, 116, 132}, 8},
      .driver = {78, 2, 80},
      .stub =
          {
              {86, 36, kStandard, Value::Derived(Cliente60)},
              {86, 104, kStandard, Value::Derived(ValorTotal)},
          },
  };
  return layout;
}

// Where the two branch forms differ.
struct Filial {
  const char* comment;
  PosicoesCabecalho head;
  // An entry is one receivable: its line, then three columns. Entries run across the form and then
  // down, left half before right half, so their order matters as well as their positions.
  std::vector<layouts::SlotTitulo> receivables;
  int lineBeforeItems;
  // MakeFilial spreads these over the third, fifth, sixth, eighth and ninth values of Produto.
  // Gavolta's 68, 78, 82, 104, 122 thus become {6, 16, 68, 0, 78, 82, 91, 104, 122}; the 0 stands
  // where the group's form has its classification column, and 91 is common to both branches.
  std::array<int, 5> itemColumns;  // quantity, tax situation, unit, unit value, total
  int rate;
  // Kept apart from the last item column because the two need not agree: both are 122 on Gavolta,
  // but Fembara has 122 here and 118 for the item total. MakeFilial uses it twice in the items
  // block.
  int descriptionTotal;
  // The two lines of the totals block; the freight box is derived from the same pair.
  int totalsA, totalsB;
  PosicoesTransporte transport;
  int producerLine;
  layouts::Placement suframa;
  // One less than producerLine on both branches (54 and 55, 50 and 51), so the two should be moved
  // together.
  int summaryLineBefore;
  layouts::PautaFiscal pauta;
  int classificationLine;
  int driverLine;
  // Shared by the four stub entries: issue date, customer, total and number stay on one line
  // whatever the branch.
  int stubLine;
};

// Turns a branch's differences into a full layout. What the branches share, such as the 96 by 150
// page, the 20-row limit and the columns of the stub, is written here once, so an edit in this
// function shifts both forms; a change meant for one branch belongs in its Filial constant.
layouts::NotaFeruntoLayout MakeFilial(const Filial& f) {
  // Both lines of the totals use the same five columns, so a branch supplies just the lines: 43
  // and 45 for Gavolta, 39 and 41 for Fembara.
  const PosicoesTotais totais{f.totalsA, f.totalsB, {21, 46, 75, 101, 126}, {21, 46, 75, 101, 126}, true};
  const auto& c = f.itemColumns;
  layouts::NotaFeruntoLayout layout{
      .page = layouts::blocos::PaginaS20(96, 150),
      .comment = f.comment,
      .head = Cabecalho(f.head),
      .words = std::nullopt,
      .receivables = {false, f.receivables},
      .lineBeforeItems = f.lineBeforeItems,
      .items = {Produto({6, 16, c[0], 0, c[1], c[2], 91, c[3], c[4], false}), f.rate, 16, f.descriptionTotal, 16,
                f.descriptionTotal},
      .finalReturnTakesLine = true,
      .observationColumn = 16,
      .observationLength = 122,
      .observationPieces = 3,
      .blankBeforeFreight = true,
      .freight = layouts::FraseFrete::Cif,
      .freightColumn = 16,
      .sheet = {.rowLimit = 20},
      .totals = Totais(totais),
      .freightBox = CaixaFrete(totais),
      .transport = Transporte(f.transport),
      .producer = {.line = f.producerLine,
                   .column = 5,
                   .pieceLength = 48,
                   .pieces = 3,
                   .settings = {ProdutorEmpresa2(), ProdutorEmpresa6()}},
      .suframa = f.suframa,
      .summary = {f.summaryLineBefore, {54, 63, 76, 95, 111}, 18},
      .pauta = f.pauta,
      .classifications = {f.classificationLine, {54, 70, 86, 102}, 8},
      .driver = {f.driverLine, 5, 100},
      .stub =
          {
              {f.stubLine, 20, kStandard, Value::Field("DATA_EMISSAO")},
              {f.stubLine, 36, kStandard, Value::Derived(Cliente52)},
              {f.stubLine, 90, kStandard, Value::Derived(ValorTotal)},
              {f.stubLine, 118, kExpandido, Value::NoteNumber()},
          },
  };
  return layout;
}

// Joins the load list's key and the note number's text with a slash: 4512 and 30871 give
// 4512/30871. The cut to 52 characters is made on the joined text, so an overlong value loses the
// end of the number first.
std::string RomaneioENumero(const NoteContext& context) {
  return Copy(context.note.FieldByName("SEQUENCIAL_ROMANEIO").AsString() + "/" + context.number.text, 1, 52);
}

// Gavolta's receipt: customer, load list and number, issue date on line 70, then the note's item
// rows again one a line from line 72 (rows without a product leave their line empty).
void ReciboGavolta(print::TRDprint& printer, TF_Nota_Faturada& form, const NoteContext& context) {
  // These three texts belong to the note as a whole, so the note's record is passed as the source
  // of the fields; the rows below pass the item query instead.
  layouts::PrintPlacements(printer,
                           {
                               {70, 11, kStandard, Value::Field("NOME_CLIENTE").Cut(52)},
                               {70, 75, kStandard, Value::Derived(RomaneioENumero)},
                               {70, 114, kStandard, Value::Field("DATA_EMISSAO")},
                           },
                           context, context.note);
  // Built on the first call and reused afterwards, which works because the entries hold field
  // names and formats and no value of a note. The numeric columns have a mask and a fixed width,
  // so amounts of different size keep their column.
  static const std::vector<LineColumn> kColunas = {
      {9, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
      {17, kStandard, Value::Field("DESCRICAO").Cut(70)},
      {101, kStandard, Value::Field("PESO_LIQUIDO").Mask("#####.00").Width(7)},
      {108, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
      {122, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
  };
  // This is the form's own query, not a copy: First() rewinds it whatever its position was, and
  // after the loop it stands past its last row. Code that reads the current item after this block
  // has to position the query again.
  data::Query& itens = form.Q_Item_Nota;
  int line = 72;
  for (itens.First(); !itens.Eof(); itens.Next(), ++line) {
    if (itens.FieldByName("CODIGO_PRODUTO").IsNull()) continue;
    // A fresh context carries the item query, so derived values can reach the row as well as the
    // note; the number is taken over unchanged.
    layouts::PrintLine(printer, line, kColunas, NoteContext{context.note, &itens, context.number}, itens);
  }
}

const Filial kGavolta{
    .comment = "/*PRG#7889*/",
    .head = {.xx = {3, 87},
             .numero = {3, 120},
             .natureza = {8, 5},
             .cfop = {8, 48},
             .nome = {11, 5},
             .documento = {11, 92},
             .emissao = {11, 123},
             .endereco = {13, 5},
             .bairro = {13, 81},
             .cep = {13, 104},
             .saida = {13, 123},
             .cidade = {15, 5},
             .fone = {15, 61},
             .uf = {15, 83},
             .inscricao = {15, 92},
             .hora = {15, 123},
             .naturezaFont = kStandard,
             .stubNumbers = {}},
    .receivables = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}},
    .lineBeforeItems = 21,
    .itemColumns = {68, 78, 82, 104, 122},
    .rate = 134,
    .descriptionTotal = 122,
    .totalsA = 43,
    .totalsB = 45,
    .transport = {.razao = {48, 5},
                  .tipoFrete = {48, 89},
                  .placa = {48, 92},
                  .cgc = {48, 120},
                  .endereco = {50, 5},
                  .cidade = {50, 74},
                  .uf = {50, 102},
                  .inscricao = {50, 120},
                  .volumes = {52, 11},
                  .especie = {52, 32},
                  .marca = {52, 52},
                  .pesoBruto = {52, 100},
                  .pesoLiquido = {52, 120},
                  .pedido = {54, 30},
                  .placaFont = kStandard,
                  .pesoWidth = 0},
    .producerLine = 55,
    // The producer statement takes lines 55 to 57 at column 5; the SUFRAMA registration follows
    // it on line 58 (the summary and the pauta, which use those lines, are not printed with it).
    .suframa = {58, 5, kStandard, Value::Derived(layouts::blocos::CadastroSuframa)},
    .summaryLineBefore = 54,
    .pauta = {56, 5, 57, 61, 57, 5, 14, 27},
    .classificationLine = 62,
    .driverLine = 63,
    .stubLine = 66,
};

// On Fembara the left part of several rows stands one line above the right part: the name is on 10
// and the document on 11, the address on 12 and the district on 13, the carrier's address on 46
// and its city on 47. These offsets are positions of this form and must not be evened out to match
// Gavolta.
const Filial kFembara{
    .comment = "/*PRG#7926*/",
    .head = {.xx = {2, 85},
             .numero = {2, 120},
             .natureza = {7, 5},
             .cfop = {7, 47},
             .nome = {10, 5},
             .documento = {11, 88},
             .emissao = {11, 123},
             .endereco = {12, 5},
             .bairro = {13, 81},
             .cep = {13, 103},
             .saida = {13, 123},
             .cidade = {14, 5},
             .fone = {15, 61},
             .uf = {15, 81},
             .inscricao = {15, 92},
             .hora = {15, 123},
             .naturezaFont = kStandard,
             .stubNumbers = {}},
    .receivables = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}},
    .lineBeforeItems = 20,
    .itemColumns = {72, 83, 87, 100, 118},
    .rate = 133,
    .descriptionTotal = 122,
    .totalsA = 39,
    .totalsB = 41,
    .transport = {.razao = {45, 5},
                  .tipoFrete = {45, 89},
                  .placa = {45, 92},
                  .cgc = {45, 120},
                  .endereco = {46, 5},
                  .cidade = {47, 74},
                  .uf = {47, 102},
                  .inscricao = {47, 120},
                  .volumes = {48, 11},
                  .especie = {48, 32},
                  .marca = {48, 52},
                  .pesoBruto = {49, 100},
                  .pesoLiquido = {49, 120},
                  .pedido = {50, 30},
                  .placaFont = kStandard,
                  .pesoWidth = 0},
    .producerLine = 51,
    .suframa = {55, 5, kStandard, Value::Derived(layouts::blocos::CadastroSuframa)},
    .summaryLineBefore = 50,
    .pauta = {59, 5, 60, 61, 57, 5, 14, 27},
    .classificationLine = 59,
    .driverLine = 61,
    .stubLine = 64,
};

// Common last step of the three entry functions. The branch functions have no check of their own,
// so this one guards them when they are called directly, before the double pointer is followed.
void Imprime(TF_Nota_Faturada** form, const layouts::NotaFeruntoLayout& layout) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  layouts::ImprimeNotaFerunto(layout, **form, "");
}

}  // namespace

// Checks the screen, offers the run to a branch, and then prints the group's own form. The check
// stands first because the redirect already works with the pointer.
void Impressao_Nota_Saida_Ferunto(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  // Pairs of company code and form function. The branch functions are defined further down and
  // known here through the header; another branch form needs its declaration there and a pair in
  // this list.
  layouts::DesviaPorEmpresa(form, {{4, &Impressao_Nota_Saida_Ferunto_Gavolta}, {5, &Impressao_Nota_Saida_Ferunto_Fembara}});
  // Initialised once, when control first gets here, and then shared by later runs; nothing that
  // varies from note to note may be put into it.
  static const layouts::NotaFeruntoLayout layout = MakeFerunto();
  Imprime(form, layout);
}

void Impressao_Nota_Saida_Ferunto_Gavolta(TF_Nota_Faturada** form) {
  // The lambda lets the layout be completed with the receipt and still be const once it is stored.
  // MakeFilial stays neutral between the branches, and Fembara's layout keeps the default for
  // extraBlock.
  static const layouts::NotaFeruntoLayout layout = [] {
    layouts::NotaFeruntoLayout gavolta = MakeFilial(kGavolta);
    gavolta.extraBlock = ReciboGavolta;
    return gavolta;
  }();
  Imprime(form, layout);
}

// Prints the branch's form without looking at the note's company; that choice is made in the
// callers that redirect to it.
void Impressao_Nota_Saida_Ferunto_Fembara(TF_Nota_Faturada** form) {
  static const layouts::NotaFeruntoLayout layout = MakeFilial(kFembara);
  Imprime(form, layout);
}

}  // namespace korva

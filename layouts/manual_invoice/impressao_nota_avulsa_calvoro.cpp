// Calvoro's form as a table of the continued-forms engine. Positions, fonts and masks are those
// of the customer's pre-printed form; its quirks are kept on purpose: the number prints in the
// standard font when it has more than six digits, the head's nature text is cut to 25 while the
// code is printed again beside it, amounts in the totals boxes are not right-aligned.
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoro.h"

#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::Placement;
using layouts::TextChunks;
using layouts::Value;

// A single-font set, used by the rows that do not take kStandard or kComp12. The number depends on
// this set and kStandard being different, since numbering below gives one to short numbers and the
// other to long ones.
const layouts::FontSet kNormal{Fonte::normal};
const layouts::FontSet kComp12{Fonte::comp12};
// The zeros are forced digits and the # signs optional ones, so a zero amount still fills its box
// with a zero and two decimals instead of leaving it blank.
constexpr const char* kMoney = "###,###,##0.00";

std::vector<Placement> Head() {
  return {
      {3, 60, kNormal, Value::Text("XX")},
      {3, 86, kNormal, Value::NoteNumber()},
      {8, 2, kNormal, Value::Derived(layouts::NaturezaCodigoDescricao).Cut(25)},
      {8, 30, kNormal, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {11, 2, kNormal, Value::Field("NOME_CLIENTE")},
      {11, 62, kNormal, Value::Derived(layouts::DocumentoCliente)},
      {11, 85, kNormal, Value::Field("DATA_EMISSAO")},
      {13, 2, kNormal, Value::Field("ENDERECO_CLIENTE")},
      {13, 53, kNormal, Value::Field("BAIRRO_CLIENTE")},
      {13, 73, kNormal, Value::Field("CEP_CLIENTE")},
      {13, 85, kNormal, Value::Field("DATA_SAIDA")},
      {15, 2, kNormal, Value::Field("CIDADE_CLIENTE")},
      {15, 38, kNormal, Value::Field("FONE_CLIENTE")},
      {15, 57, kNormal, Value::Field("UF_CLIENTE")},
      {15, 62, kNormal, Value::Derived(layouts::InscricaoEstadualFormatada)},
      {14, 86, kStandard, Value::Derived(layouts::HoraServidor).Cut(5)},
  };
}

// Kept as a function because MakeCalvoro needs the same row twice, for pageStub and for the end of
// the foot.
std::vector<Placement> Stub() { return {{61, 86, kNormal, Value::NoteNumber()}}; }

// Every line and column here is repeated in layout.fill, so a box that moves has to move in both
// tables. Three boxes hold the literal "0,00" and read nothing from the note. The carrier's city
// is cut to 18, from column 48 to 65, which keeps it off the state at column 71.
std::vector<Placement> TotalsAndTransport() {
  return {
      {41, 8, kNormal, Value::Field("BASE_ICMS").Mask(kMoney)},
      {41, 24, kNormal, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {41, 50, kNormal, Value::Text("0,00")},
      {41, 70, kNormal, Value::Text("0,00")},
      {41, 82, kNormal, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {43, 8, kNormal, Value::Field("FRETE").Mask(kMoney)},
      {43, 24, kNormal, Value::Text("0,00")},
      {43, 50, kNormal, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {43, 70, kNormal, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {43, 82, kNormal, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {46, 2, kNormal, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {46, 56, kNormal, Value::Field("TIPO_FRETE")},
      {46, 59, kNormal, Value::Field("PLACA_VEICULO")},
      {46, 75, kNormal, Value::Field("CGC_TRANSPORTADORA")},
      {48, 2, kNormal, Value::Field("ENDERECO_TRANSPORTADORA")},
      {48, 48, kNormal, Value::Field("CIDADE_TRANSPORTADORA").Cut(18)},
      {48, 71, kNormal, Value::Field("UF_TRANSPORTADORA")},
      {48, 75, kNormal, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {50, 10, kNormal, Value::Field("QUANTIDADE_VOLUMES")},
      {50, 20, kNormal, Value::Field("ESPECIE_VOLUMES")},
      {50, 67, kNormal, Value::Field("PESO_BRUTO").Mask("###.000")},
      {50, 84, kNormal, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

// Fills a fresh layout and returns it by value. Nothing is queried or printed here: the
// statements, field names and functions are stored for the engine to use during a run.
layouts::ContinuedFormLayout MakeCalvoro() {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog;
  layout.run.page = {.lines = 66, .columns = 96, .standardFont = print::FonteTamanho::S12cpp};
  layout.run.noteQuery = layouts::kNotasAvulsasSql;
  layout.numbering = {
      .fromSequence = true, .skipZeroed = true, .lastSixWhenLonger = true, .shortFont = kNormal, .longFont = kStandard};
  layout.head = Head();

  layout.itemQuery = layouts::kItensNotaAvulsaSql;
  layout.itemTotalField = "VALOR_TOTAL";
  // Item rows give a column but no line, because the line changes from item to item. The widths
  // keep neighbours apart: the total at 83 with width 10 ends at 92, two columns before the ICMS
  // rate at 94.
  layout.itemColumns = {
      {1, kComp12, Value::Field("CODIGO_PRODUTO").WhenNotNull().Mask("#####").Width(5)},
      {51, kComp12, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {55, kComp12, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {57, kComp12, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {65, kComp12, Value::Field("PESO").Mask("#####.00").Width(6)},
      {72, kComp12, Value::Field("VALOR_UNITARIO").Mask("###,##0.00").Width(8)},
      {83, kComp12, Value::Field("VALOR_TOTAL").Mask("###,###,##0.00").Width(10)},
      {94, kComp12, Value::Field("ICMS").Mask("#0")},
  };
  // Pieces of 40 from column 7 end at column 46, before the tax code at 51. Five pieces carry at
  // most 200 characters of the description.
  layout.description = {.field = "DESCRICAO", .column = 7, .font = kComp12, .length = 40, .maxChunks = 5};

  layout.firstItemLine = 19;
  layout.itemLinesPerPage = 14;
  layout.continuationLine = 18;
  // The blanks at the end of both labels are part of the text and bring each to 21 characters. The
  // two masks differ by one optional # and ask for the same decimals.
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  // One entry for each row of TotalsAndTransport, with the same line and column in front.
  layout.fill = {
      {41, 8, 6},  {41, 24, 6}, {41, 50, 6}, {41, 70, 6}, {41, 82, 6},  //
      {43, 8, 6},  {43, 24, 6}, {43, 50, 6}, {43, 70, 6}, {43, 82, 6},  //
      {46, 2, 16}, {46, 56, 2}, {46, 59, 8}, {46, 75, 8},               //
      {48, 2, 16}, {48, 48, 16}, {48, 71, 3}, {48, 75, 9},              //
      {50, 10, 3}, {50, 20, 5}, {50, 67, 7}, {50, 84, 7},
  };
  layout.pageStub = Stub();

  layout.foot = {
      TextChunks{.field = "OBSERVACOES_CORPO", .line = 34, .column = 7, .font = kStandard, .length = 90, .maxChunks = 4},
      TotalsAndTransport(),
      TextChunks{.field = "OBSERVACOES_ADICIONAIS", .line = 53, .column = 1, .font = kComp12, .length = 42, .maxChunks = 4},
      Stub(),
  };
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressa;
  return layout;
}

// The table is built on the first call and shared by later runs. It is const, so a run cannot
// leave changes behind for the next one.
const layouts::ContinuedFormLayout& Calvoro() {
  static const layouts::ContinuedFormLayout layout = MakeCalvoro();
  return layout;
}

}  // namespace

// The null check has to come before the dereference; a missing printer ends in an exception before
// the engine is entered.
void Impressao_Nota_Avulsa_Calvoro(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  layouts::ImprimeFormularioContinuo(Calvoro(), *printer);
}

}  // namespace korva

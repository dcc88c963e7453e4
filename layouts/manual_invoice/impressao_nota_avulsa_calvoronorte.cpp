// CalvoroNorte's form as a table of the continued-forms engine. Every placement goes through the
// standard font; the number always prints through "000000" (a longer number prints whole); the
// head shows the nature's description alone, its code in a field of its own.
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoronorte.h"

#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Placement;
using layouts::TextChunks;
using layouts::Value;

// The last three zeros are forced digits, so an empty amount of 0 still shows a zero with two
// decimals in its box.
constexpr const char* kMoney = "###,###,##0.00";

std::vector<Placement> Head() {
  return {
      {2, 61, kStandard, Value::Text("XX")},
      {2, 88, kStandard, Value::NoteNumber()},
      {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(28)},
      {7, 31, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {10, 2, kStandard, Value::Field("NOME_CLIENTE")},
      {10, 62, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {10, 86, kStandard, Value::Field("DATA_EMISSAO")},
      {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {12, 53, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {12, 73, kStandard, Value::Field("CEP_CLIENTE")},
      {12, 86, kStandard, Value::Field("DATA_SAIDA")},
      {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {14, 37, kStandard, Value::Field("FONE_CLIENTE")},
      {14, 57, kStandard, Value::Field("UF_CLIENTE")},
      {14, 62, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)},
      {14, 86, kStandard, Value::Derived(layouts::HoraServidor).Cut(5)},
  };
}

std::vector<Placement> Stub() { return {{61, 86, kStandard, Value::NoteNumber()}}; }

std::vector<Placement> TotalsAndTransport() {
  return {
      {40, 14, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {40, 30, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {40, 55, kStandard, Value::Text("0,00")},
      {40, 70, kStandard, Value::Text("0,00")},
      {40, 82, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {42, 14, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {42, 30, kStandard, Value::Text("0,00")},
      {42, 55, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {42, 70, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {42, 82, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {45, 4, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {45, 57, kStandard, Value::Field("TIPO_FRETE")},
      {45, 59, kStandard, Value::Field("PLACA_VEICULO")},
      {45, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {47, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {47, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {47, 70, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {47, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {49, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {49, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {49, 67, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {49, 84, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

// Collects the whole form in one value: page, queries, positions and the function that marks a
// note. The field names in the tables have to be column names of the two statements set here,
// kNotasAvulsasSql for the note and kItensNotaAvulsaSql for the items.
layouts::ContinuedFormLayout MakeCalvoroNorte() {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog;
  layout.run.page = {.lines = 66, .columns = 166, .standardFont = print::FonteTamanho::S12cpp};
  layout.run.noteQuery = layouts::kNotasAvulsasSql;
  // Both fonts are the same, so the length of the number does not change its look, and the two
  // flags that are on in the sister form are off here.
  layout.numbering = {
      .fromSequence = true, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kStandard, .longFont = kStandard};
  layout.head = Head();

  layout.itemQuery = layouts::kItensNotaAvulsaSql;
  layout.itemTotalField = "VALOR_TOTAL";
  // The columns equal those of the sister form, but in the standard font. The product code takes
  // columns 1 to 5 and the description starts at 7; the quantity at 57 with width 7 ends at 63,
  // before the weight at 65.
  layout.itemColumns = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").WhenNotNull().Mask("#####").Width(5)},
      {51, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {55, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {57, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {65, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {72, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.00").Width(8)},
      {83, kStandard, Value::Field("VALOR_TOTAL").Mask("###,###,##0.00").Width(10)},
      {94, kStandard, Value::Field("ICMS").Mask("#0")},
  };
  layout.description = {.field = "DESCRICAO", .column = 7, .font = kStandard, .length = 40, .maxChunks = 5};

  layout.firstItemLine = 22;
  layout.itemLinesPerPage = 11;
  layout.continuationLine = 21;
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  // Same lines and columns as TotalsAndTransport, in the same order, which makes the two lists
  // easy to compare after a change.
  layout.fill = {
      {40, 14, 6}, {40, 30, 6},  {40, 55, 6}, {40, 70, 6}, {40, 82, 6},  //
      {42, 14, 6}, {42, 30, 6},  {42, 55, 6}, {42, 70, 6}, {42, 82, 6},  //
      {45, 4, 16}, {45, 57, 2},  {45, 59, 8}, {45, 75, 8},               //
      {47, 4, 16}, {47, 48, 16}, {47, 70, 3}, {47, 75, 9},               //
      {49, 10, 3}, {49, 20, 5},  {49, 67, 7}, {49, 84, 7},
  };
  layout.pageStub = Stub();

  layout.foot = {
      TextChunks{.field = "OBSERVACOES_CORPO", .line = 34, .column = 7, .font = kStandard, .length = 90, .maxChunks = 4},
      TotalsAndTransport(),
      TextChunks{.field = "OBSERVACOES_ADICIONAIS", .line = 53, .column = 2, .font = kStandard, .length = 42, .maxChunks = 4},
      Stub(),
  };
  // Stores the function without calling it; the engine receives it as part of the layout.
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressa;
  return layout;
}

// A local static delays the building until the first print and keeps one read-only table for all
// later ones.
const layouts::ContinuedFormLayout& CalvoroNorte() {
  static const layouts::ContinuedFormLayout layout = MakeCalvoroNorte();
  return layout;
}

}  // namespace

// Throws before the table is built or the engine called, as the printer is passed on by reference
// and must exist.
void Impressao_Nota_Avulsa_CalvoroNorte(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  layouts::ImprimeFormularioContinuo(CalvoroNorte(), *printer);
}

}  // namespace korva

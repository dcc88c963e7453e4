// The Grelanocp form as a table of the continued-forms engine: the Grelano blocks on other lines
// of a different form, every item printed with its columns (no product-line test), no IPI columns
// and no company routing.
#include "layouts/manual_invoice/impressao_nota_avulsa_grelanocp.h"

#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Placement;
using layouts::TextChunks;
using layouts::Value;

const layouts::FontSet kComp12{layouts::Fonte::comp12};
const layouts::FontSet kExpandido{layouts::Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";

const Placement kStubNumber{63, 144, kExpandido, Value::Derived(layouts::NumeroImpressoTexto)};

std::vector<Placement> Head() {
  return {
      {4, 144, kComp12, Value::NoteNumber()},
      {8, 102, kComp12, Value::Text("XX")},
      {14, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {14, 49, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {17, 2, kStandard, Value::Field("NOME_CLIENTE")},
      {17, 104, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {17, 148, kStandard, Value::Field("DATA_EMISSAO")},
      {19, 4, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {19, 79, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {19, 124, kStandard, Value::Field("CEP_CLIENTE")},
      {19, 148, kStandard, Value::Field("DATA_SAIDA")},
      {21, 4, kStandard, Value::Field("CIDADE_CLIENTE")},
      {21, 66, kStandard, Value::Field("FONE_CLIENTE")},
      {21, 95, kStandard, Value::Field("UF_CLIENTE")},
      {21, 106, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

std::vector<Placement> Totals() {
  return {
      {42, 12, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {42, 44, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {42, 80, kStandard, Value::Text("0,00")},
      {42, 110, kStandard, Value::Text("0,00")},
      {42, 138, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {44, 12, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {44, 44, kStandard, Value::Text("0,00")},
      {44, 80, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {44, 110, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {44, 138, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
}

std::vector<Placement> Transport() {
  return {
      {47, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 98, kStandard, Value::Field("TIPO_FRETE")},
      {47, 102, kComp12, Value::Field("PLACA_VEICULO")},
      {47, 128, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 82, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 120, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 128, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 12, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 116, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {51, 142, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

layouts::ContinuedFormLayout Make() {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog;
  layout.run.page = {.lines = 66,
                     .columns = 166,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Seis};
  layout.run.noteQuery = layouts::NotasAvulsasComCodigoSql("", "");
  layout.numbering = {
      .fromSequence = false, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kComp12, .longFont = kComp12};
  layout.head = Head();
  layout.itemQuery = layouts::ItensNotaAvulsaFrameSql("");
  layout.itemTotalField = "VALOR_TOTAL";
  layout.itemColumns = {
      {2, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {72, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {83, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
      {88, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {94, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {99, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {119, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {145, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {156, kStandard, Value::Field("ICMS").Mask("#0.0")},
  };
  layout.description = {.field = "DESCRICAO", .column = 12, .font = kStandard, .length = 40, .maxChunks = 5};
  layout.firstItemLine = 24;
  layout.itemLinesPerPage = 10;
  layout.continuationLine = 24;
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  layout.fill = layouts::FillRows({{42, 12, 6, 44, 6, 80, 6, 110, 6, 138, 6},
                                   {44, 12, 6, 44, 6, 80, 6, 110, 6, 138, 6},
                                   {47, 2, 16, 98, 2, 102, 8, 128, 8},
                                   {49, 2, 16, 82, 16, 120, 3, 128, 9},
                                   {51, 12, 3, 20, 5, 116, 7, 142, 7}});
  layout.pageStub = {kStubNumber};
  layout.foot = {
      layouts::IcmsGroupObservations{.query = layouts::ObservacoesGrupoIcmsSql(""),
                                     .line = 35,
                                     .followItemsBelow = 0,
                                     .column = 6,
                                     .pieces = {{1, 139}, {140, 159}, {299, 152}}},
      Totals(),
      TextChunks{.field = "OBSERVACOES_CORPO", .line = 38, .column = 2, .font = kStandard, .length = 150, .maxChunks = 2},
      Transport(),
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(""),
                        .line = 53,
                        .headingColumn = 2,
                        .columns = {2, 11, 24, 49, 66},
                        .nextLine = 59},
      layouts::AdditionalObservations{.column = 2, .lastLine = 57},
      layouts::FiscalClassifications{.query = layouts::ClassificacoesFiscaisSql(""), .line = 60, .columns = {2, 18, 34, 50}},
      std::vector<Placement>{kStubNumber,
                             {64, 30, kStandard, Value::Derived(layouts::ClienteDoCanhoto)},
                             {64, 95, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)}},
  };
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressa;
  return layout;
}

}  // namespace

void Impressao_Nota_Avulsa_Grelanocp(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::ContinuedFormLayout layout = Make();
  layouts::ImprimeFormularioContinuo(layout, *printer);
}

}  // namespace korva

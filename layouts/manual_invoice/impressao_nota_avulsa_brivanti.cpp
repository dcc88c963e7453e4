// Brivanti's form as a table of the continued-forms engine: the run, numbering and write-back of
// the Calvoro form, the number always through "000000" (no number is skipped), a rural
// property's description and district in place of the customer's address when the note names
// one, items from line 20 (13 on continuation pages) and no server time in the head.
#include "layouts/manual_invoice/impressao_nota_avulsa_brivanti.h"

#include "layouts/engine/continued_form.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Placement;
using layouts::TextChunks;
using layouts::Value;

constexpr const char* kMoney = "###,###,##0.00";

std::string NotasBrivantiSql() {
  std::string sql = layouts::kNotasAvulsasSql;
  sql = layouts::TrocaTrecho(sql, R"(NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO,
            ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO) ENDERECO_CLIENTE)",
                             "NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO) ENDERECO_CLIENTE");
  return layouts::TrocaTrecho(sql, "NVL2(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO) BAIRRO_CLIENTE",
                              "NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_CLIENTE");
}

std::vector<Placement> Head() {
  return {
      {4, 60, kStandard, Value::Text("XX")},
      {4, 86, kStandard, Value::NoteNumber()},
      {9, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(28)},
      {9, 30, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {12, 2, kStandard, Value::Field("NOME_CLIENTE")},
      {12, 62, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {12, 86, kStandard, Value::Field("DATA_EMISSAO")},
      {14, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {14, 52, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {14, 73, kStandard, Value::Field("CEP_CLIENTE")},
      {14, 86, kStandard, Value::Field("DATA_SAIDA")},
      {16, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {16, 37, kStandard, Value::Field("FONE_CLIENTE")},
      {16, 56, kStandard, Value::Field("UF_CLIENTE")},
      {16, 62, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)},
  };
}

std::vector<Placement> TotalsAndTransport() {
  return {
      {42, 8, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {42, 24, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {42, 50, kStandard, Value::Text("0,00")},
      {42, 70, kStandard, Value::Text("0,00")},
      {42, 82, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {44, 8, kStandard, Value::Field("FRETE").Mask(kMoney)},
      {44, 24, kStandard, Value::Text("0,00")},
      {44, 50, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {44, 70, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {44, 82, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {47, 4, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 55, kStandard, Value::Field("TIPO_FRETE")},
      {47, 59, kStandard, Value::Field("PLACA_VEICULO")},
      {47, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {49, 4, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 70, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 67, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {51, 84, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

std::vector<Placement> Stub() { return {{63, 86, kStandard, Value::NoteNumber()}}; }

layouts::ContinuedFormLayout MakeBrivanti() {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialog;
  layout.run.page = {.lines = 66, .columns = 166, .standardFont = print::FonteTamanho::S12cpp};
  layout.run.noteQuery = NotasBrivantiSql();
  layout.numbering = {.fromSequence = true,
                      .skipZeroed = false,
                      .lastSixWhenLonger = false,
                      .shortFont = kStandard,
                      .longFont = kStandard};
  layout.head = Head();

  layout.itemQuery = layouts::kItensNotaAvulsaSql;
  layout.itemTotalField = "VALOR_TOTAL";
  layout.itemColumns = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").WhenNotNull().Mask("#####").Width(5)},
      {50, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {54, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {56, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {64, kStandard, Value::Field("PESO").Mask("#####.0").Width(6)},
      {72, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,##0.00").Width(8)},
      {83, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {94, kStandard, Value::Field("ICMS").Mask("#0")},
  };
  layout.description = {.field = "DESCRICAO", .column = 7, .font = kStandard, .length = 40, .maxChunks = 5};

  layout.firstItemLine = 20;
  layout.itemLinesPerPage = 14;
  layout.continuationLine = 19;
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  layout.fill = {
      {42, 8, 6},  {42, 24, 6}, {42, 50, 6}, {42, 70, 6}, {42, 82, 6},  //
      {44, 8, 6},  {44, 24, 6}, {44, 50, 6}, {44, 70, 6}, {44, 82, 6},  //
      {47, 4, 16}, {47, 55, 2}, {47, 59, 8}, {47, 75, 8},               //
      {49, 4, 16}, {49, 48, 16}, {49, 70, 3}, {49, 75, 9},              //
      {51, 10, 3}, {51, 20, 5}, {51, 67, 7}, {51, 84, 7},
  };
  layout.pageStub = Stub();

  layout.foot = {
      TextChunks{.field = "OBSERVACOES_CORPO", .line = 33, .column = 7, .font = kStandard, .length = 90, .maxChunks = 4},
      TotalsAndTransport(),
      TextChunks{.field = "OBSERVACOES_ADICIONAIS", .line = 54, .column = 1, .font = kStandard, .length = 42, .maxChunks = 4},
      Stub(),
  };
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressa;
  return layout;
}

}  // namespace

void Impressao_Nota_Avulsa_Brivanti(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  static const layouts::ContinuedFormLayout layout = MakeBrivanti();
  layouts::ImprimeFormularioContinuo(layout, *printer);
}

}  // namespace korva

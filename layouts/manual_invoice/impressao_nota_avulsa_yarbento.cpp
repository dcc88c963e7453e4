// Yarbento's form as a table of the continued-forms engine: the list's print dialog and then the
// printer set-up, the stored note number, items (a kilogram item shows its weight as well) and
// up to three rows of the body observation in the item area, the page step before each row, and
// below the items the ICMS-group observations, totals and transport, tax lines, additional
// observations and classifications; the stub (customer, total, number) closes every sheet.
#include "layouts/manual_invoice/impressao_nota_avulsa_yarbento.h"

#include "frame/utils/string_utils.h"
#include "layouts/engine/continued_form.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

// For the note number in the head and the vehicle plate.
const layouts::FontSet kComp12{Fonte::comp12};
// Used only for the note number on the stub.
const layouts::FontSet kExpandido{Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";
// Put into the SQL texts of this form. To the database it is an ordinary comment, so it has no
// effect on the rows returned.
constexpr const char* kPrg = "/*PRG#7593*/";

// The manual notes with the carrier's registry kind (J company, F person) for its document.
std::string NotasYarbentoSql() {
  // The extra column, the extra table and the join condition depend on each other through the
  // alias ENTIDADE_TRANSP, so none of the three replacements can be left out alone. The outer join
  // keeps notes whose carrier has no registry entry.
  std::string sql = layouts::NotasAvulsasComCodigoSql(kPrg, ", ENTIDADE_TRANSP.TIPO_ENTIDADE TIPO_PESSOA_TRANSP");
  sql = layouts::TrocaTrecho(sql, "korva_fin.CIDADE C\n", "korva_fin.CIDADE C, korva_ven.ENTIDADE ENTIDADE_TRANSP\n");
  return layouts::TrocaTrecho(
      sql, "AND NOTA_SAIDA.ORIGEM = 'M'",
      "AND NOTA_SAIDA.ORIGEM = 'M'\n   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSP.ID_ENTIDADE(+)");
}

// The note's items, then up to three rows of 130 characters of its body observation (without a
// product code), in that order.
std::string ListagemSql() {
  // Builds one UNION ALL branch per piece. Each branch has to supply the same 18 columns in the
  // same order as the item select below. Its VALOR_TOTAL is 0, so observation rows add nothing to
  // the carried total.
  std::string observacao;
  for (int piece = 0; piece < 3; ++piece) {
    // Pieces start at 1, 131 and 261, so at most 390 characters are printed. The LENGTH test drops
    // pieces beyond the end: 200 characters give two rows, of 130 and 70. With a NULL observation
    // the test is not true and no row appears.
    const std::string start = std::to_string(piece * 130 + 1);
    observacao += R"(
 UNION ALL
SELECT NULL, NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,
       SUBSTR(N.OBSERVACOES_CORPO, )" + start + R"(, 130), NULL, )" + std::to_string(piece + 1) + R"(
  FROM korva_mat.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND LENGTH(N.OBSERVACOES_CORPO) >= )" + start;
  }
  // The union is wrapped in an outer select so that items and observation pieces can be sorted
  // together. Items come first by their sequence; observation rows have none, go last through
  // NULLS LAST and are ordered by piece number. The outer joins keep items whose product or
  // classification is not registered.
  return std::string("SELECT ") + kPrg + R"( TMP.* FROM (
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, P.CLASSIFICACAO_FISCAL Classificacao_Fiscal,
       NULL OBSERVACAO_CORPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO, 0 PARTE_OBSERVACAO
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)
   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA)" +
         observacao + R"(
) TMP
 ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO NULLS LAST, TMP.PARTE_OBSERVACAO)";
}

// Reads the current item row, so this function and the three that follow can be used only in item
// columns, not in the head, totals or stub.
bool EmQuilos(const NoteContext& context) { return context.item->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG"; }

// Kilogram items show their quantity at column 58 and their weight at 91; other items show the
// quantity at 94. The weight is 12 wide and reaches column 102, across the place of the other
// quantity, so exactly one of the two functions must return text for an item.
std::string QuantidadeEmQuilos(const NoteContext& context) {
  if (!EmQuilos(context)) return "";
  return layouts::PreencheEsquerda(FormatFloat("00#.###", context.item->FieldByName("QUANTIDADE").AsFloat()), 7);
}

std::string PesoEmQuilos(const NoteContext& context) {
  if (!EmQuilos(context)) return "";
  return layouts::PreencheEsquerda(FormatFloat("#,###,###.000", context.item->FieldByName("PESO").AsFloat()), 12);
}

std::string QuantidadeOutraUnidade(const NoteContext& context) {
  const double quantidade = context.item->FieldByName("QUANTIDADE").AsFloat();
  // A zero quantity prints nothing. This covers items with unit code '0', whose quantity the query
  // sets to 0, as well as observation rows.
  if (EmQuilos(context) || quantidade == 0) return "";
  return layouts::PreencheEsquerda(FormatFloat("00#.###", quantidade), 7);
}

std::vector<Placement> Head() {
  return {
      {3, 103, kComp12, Value::Text("XX")},
      {3, 144, kComp12, Value::NoteNumber()},
      {8, 1, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {8, 56, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {11, 1, kStandard, Value::Field("NOME_CLIENTE")},
      {11, 104, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {11, 146, kStandard, Value::Field("DATA_EMISSAO")},
      {13, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {13, 80, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {13, 124, kStandard, Value::Field("CEP_CLIENTE")},
      {13, 146, kStandard, Value::Field("DATA_SAIDA")},
      {15, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
      {15, 66, kStandard, Value::Field("FONE_CLIENTE")},
      {15, 97, kStandard, Value::Field("UF_CLIENTE")},
      {15, 106, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
  };
}

std::vector<Placement> TotalsAndTransport() {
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
      {47, 1, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {47, 94, kStandard, Value::Field("TIPO_FRETE")},
      {47, 102, kComp12, Value::Field("PLACA_VEICULO")},
      {47, 128, kStandard, Value::Derived(layouts::blocos::DocumentoTransportadora)},
      {49, 1, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {49, 82, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {49, 120, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {49, 128, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {51, 5, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {51, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {51, 116, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {51, 142, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

std::string ClienteCanhoto(const NoteContext& context) {
  // Sixty characters from column 40 end at column 99, before the note total at 105.
  return Copy(context.note.FieldByName("NOME_CLIENTE").AsString(), 1, 60);
}

// Every sheet's stub; the number in expanded print.
std::vector<Placement> Stub() {
  // Placed twice by MakeYarbento, as pageStub and as the last entry of the foot, so one change
  // here reaches both.
  return {
      {63, 40, kStandard, Value::Derived(ClienteCanhoto)},
      {63, 105, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
      {63, 144, kExpandido, Value::Derived(layouts::NumeroImpressoTexto)},
  };
}

// Gathers everything the continued-forms engine needs into one value. It contains only positions,
// SQL text and functions, which lets the entry point keep a single copy for all notes.
layouts::ContinuedFormLayout MakeYarbento() {
  layouts::ContinuedFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::ManualInvoiceScreenDialogAndSetup;
  // 66 lines at 6 lines per inch make a sheet of 11 inches; a different line pitch needs a
  // different line count.
  layout.run.page = {.lines = 66,
                     .columns = 160,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Seis};
  layout.run.noteQuery = NotasYarbentoSql();
  // Both fonts are the same, so the length of the number does not change how it looks in the head.
  layout.numbering = {
      .fromSequence = false, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kComp12, .longFont = kComp12};
  layout.head = Head();

  layout.itemQuery = ListagemSql();
  layout.itemTotalField = "VALOR_TOTAL";
  // Fields are looked up by name in the rows of ListagemSql, so a column renamed there must be
  // renamed here. The three derived columns share out quantity and weight according to the unit.
  layout.itemColumns = {
      {2, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {58, kStandard, Value::Derived(QuantidadeEmQuilos)},
      {70, kStandard, Value::Field("Codigo_Classificacao").Cut(4)},
      {77, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {85, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {91, kStandard, Value::Derived(PesoEmQuilos)},
      {94, kStandard, Value::Derived(QuantidadeOutraUnidade)},
      {106, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {126, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {140, kStandard, Value::Field("ICMS").Mask("#0.0")},
      {146, kStandard, Value::Field("IPI").Mask("#0.0")},
      {150, kStandard, Value::Field("IPI_VALOR").Mask(kMoney).Width(8)},
  };
  // Chunks of 40 from column 14 end at column 53, before the quantity at 58; five chunks allow 200
  // characters.
  layout.description = {.field = "DESCRICAO", .column = 14, .font = kStandard, .length = 40, .maxChunks = 5};

  layout.firstItemLine = 19;
  layout.itemLinesPerPage = 17;
  layout.continuationLine = 18;
  layout.pageStepBeforeRow = true;
  // ListagemSql fills this field only in observation rows and leaves it NULL for items, which is
  // how the two kinds of row can be told apart.
  layout.textRowField = "OBSERVACAO_CORPO";
  layout.carryOut = {.column = 28, .text = "A TRANSPORTAR....    ", .mask = "##,###,##0.00"};
  layout.carryIn = {.column = 10, .text = "DE TRANSPORTE .....  ", .mask = "###,###,##0.00"};
  // Line, column and length of the marks that stand in for totals and transport data on a page
  // that is not the last.
  layout.fill = {
      {42, 12, 6}, {42, 44, 6},  {42, 80, 6},  {42, 110, 6}, {42, 138, 6},  //
      {44, 12, 6}, {44, 44, 6},  {44, 80, 6},  {44, 110, 6}, {44, 138, 6},  //
      {47, 2, 16}, {47, 94, 2},  {47, 102, 8}, {47, 128, 8},                //
      {49, 2, 16}, {49, 82, 16}, {49, 120, 3}, {49, 128, 9},                //
      {51, 5, 3},  {51, 20, 5},  {51, 116, 7}, {51, 142, 7},
  };
  layout.pageStub = Stub();

  layout.foot = {
      layouts::IcmsGroupObservations{.query = layouts::ObservacoesGrupoIcmsSql(kPrg),
                                     .line = 37,
                                     .followItemsBelow = 0,
                                     .column = 1,
                                     .pieces = {{1, 152}, {153, 152}, {305, 152}}},
      TotalsAndTransport(),
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(kPrg),
                        .line = 54,
                        .headingColumn = 2,
                        .columns = {2, 11, 24, 49, 66},
                        .nextLine = 0},
      layouts::AdditionalObservations{.column = 1, .lastLine = 59, .length = 79, .maxPieces = 5, .removeAccents = true},
      layouts::FiscalClassifications{.query = layouts::ClassificacoesFiscaisSql(kPrg), .line = 59, .columns = {1, 18, 34, 50}},
      Stub(),
  };
  // Only the function is stored here; the engine receives it with the layout and calls it to mark
  // a note.
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressaSemNumero;
  return layout;
}

}  // namespace

// A missing printer is refused before the layout is built; owner is ignored.
void Impressao_Nota_Avulsa_Yarbento(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Built on the first call and then kept, so a change to the layout's SQL or positions cannot
  // depend on the note or the printer.
  static const layouts::ContinuedFormLayout layout = MakeYarbento();
  layouts::ImprimeFormularioContinuo(layout, *printer);
}

}  // namespace korva

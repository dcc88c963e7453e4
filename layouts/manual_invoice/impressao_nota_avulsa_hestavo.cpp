// The Hestavo form and its two siblings as tables of the single-form engine: the same program
// with other lines, the note number's place and font, the "XX" mark, and Pertuna's carrier and
// ICMS base columns and its form without tax lines or classifications.
#include "layouts/manual_invoice/impressao_nota_avulsa_hestavo.h"

#include "layouts/engine/company_routing.h"
#include "layouts/engine/single_form.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_lormeda.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

const layouts::FontSet kComp12{layouts::Fonte::comp12};
const layouts::FontSet kExpandido{layouts::Fonte::expandido};
constexpr const char* kMoney = "###,###,##0.00";

// Where the three forms differ.
struct Form {
  int numberLine, numberColumn;
  layouts::FontSet numberFont;
  bool printsXX;
  int operationLine, customerLine, exitDateLine, addressLine, cityLine;
  int receivablesLine, lineBeforeItems;
  int totalsLine1, totalsLine2;
  int transportLine1, transportLine2, transportLine3;
  int freightTypeColumn, plateColumn, speciesColumn;
  int additionalLine;
  bool taxLinesAndClassifications;
  int taxHeadingLine, classificationLine;
  bool pertunaNoteQuery;
};

const Form kHestavo{4, 106, kComp12, true, 14, 18, 20, 21, 23, 26, 34, 61, 64, 68, 71, 73,
                        99, 104, 28, 79, true, 78, 85, false};
const Form kZelvia{1, 127, kExpandido, false, 11, 15, 18, 18, 20, 23, 31, 58, 61, 65, 67, 70,
                       102, 107, 28, 76, true, 75, 82, false};
const Form kPertuna{7, 106, kComp12, false, 13, 17, 19, 20, 22, 27, 33, 60, 63, 67, 70, 72,
                        99, 104, 45, 79, false, 0, 0, true};

// The freight box shows the freight only when the issuer does not pay it (type '2').
std::string FreteDaCaixa(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_FRETE").AsString() != "2") return "0,00";
  return FormatFloat(kMoney, context.note.FieldByName("FRETE").AsFloat());
}

std::string NotasSql(const Form& form) {
  std::string sql = layouts::NotasAvulsasComCodigoSql("", "");
  if (!form.pertunaNoteQuery) return sql;
  sql = layouts::TrocaTrecho(sql, "TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA",
                             "TRANSPORTADORA.RAZAO_SOCIAL, ' ') RAZAO_SOCIAL_TRANSPORTADORA");
  return layouts::TrocaTrecho(
      sql, "korva_fis.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS",
      "DECODE(korva_fis.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, 0, "
      "korva_fis.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) BASE_ICMS");
}

std::vector<Placement> Head(const Form& f) {
  std::vector<Placement> head = {{f.numberLine, f.numberColumn, kStandard, Value::NoteNumber()}};
  if (f.printsXX) head.push_back({6, 108, kStandard, Value::Text("XX")});
  head.insert(head.end(), {
                              {f.operationLine, 12, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
                              {f.operationLine, 58, kStandard, Value::Derived(layouts::NaturezaComPonto)},
                              {f.customerLine, 12, kStandard, Value::Field("NOME_CLIENTE")},
                              {f.customerLine, 110, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
                              {f.customerLine, 149, kStandard, Value::Field("DATA_EMISSAO")},
                              {f.exitDateLine, 149, kStandard, Value::Field("DATA_SAIDA")},
                              {f.addressLine, 12, kStandard, Value::Field("ENDERECO_CLIENTE")},
                              {f.addressLine, 86, kStandard, Value::Field("BAIRRO_CLIENTE")},
                              {f.addressLine, 120, kStandard, Value::Field("CEP_CLIENTE")},
                              {f.cityLine, 12, kStandard, Value::Field("CIDADE_CLIENTE")},
                              {f.cityLine, 66, kStandard, Value::Field("FONE_CLIENTE")},
                              {f.cityLine, 97, kStandard, Value::Field("UF_CLIENTE")},
                              {f.cityLine, 104, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
                          });
  return head;
}

std::vector<Placement> TotalsAndTransport(const Form& f) {
  return {
      {f.totalsLine1, 23, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {f.totalsLine1, 52, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {f.totalsLine1, 83, kStandard, Value::Text("0,00")},
      {f.totalsLine1, 111, kStandard, Value::Text("0,00")},
      {f.totalsLine1, 141, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {f.totalsLine2, 23, kStandard, Value::Derived(FreteDaCaixa)},
      {f.totalsLine2, 52, kStandard, Value::Text("0,00")},
      {f.totalsLine2, 83, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {f.totalsLine2, 111, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {f.totalsLine2, 141, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {f.transportLine1, 12, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {f.transportLine1, f.freightTypeColumn, kStandard, Value::Field("TIPO_FRETE")},
      {f.transportLine1, f.plateColumn, kComp12, Value::Field("PLACA_VEICULO")},
      {f.transportLine1, 133, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {f.transportLine2, 12, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {f.transportLine2, 87, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {f.transportLine2, 127, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {f.transportLine2, 133, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {f.transportLine3, 15, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {f.transportLine3, f.speciesColumn, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {f.transportLine3, 120, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
      {f.transportLine3, 141, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.000")},
  };
}

layouts::SingleFormLayout Make(const Form& f) {
  layouts::SingleFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::PrinterSetupIgnored;
  layout.run.page = {.lines = 100,
                     .columns = 165,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Oito};
  layout.run.noteQuery = NotasSql(f);
  layout.numbering = {.fromSequence = false,
                      .skipZeroed = false,
                      .lastSixWhenLonger = false,
                      .shortFont = f.numberFont,
                      .longFont = f.numberFont};
  layout.head = Head(f);
  layout.receivables = layouts::ReceivableColumns{.query = layouts::kTitulosNotaAvulsaSql,
                                                  .line = f.receivablesLine,
                                                  .columns = {59, 85, 113, 139},
                                                  .dateBelow = 2,
                                                  .valueBelow = 3,
                                                  .width = 20};
  layout.itemQuery = layouts::ItensNotaAvulsaFrameSql("");
  layout.lineBeforeItems = f.lineBeforeItems;
  layout.itemColumns = {
      {11, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {79, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {91, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {99, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {109, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {124, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {145, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {157, kStandard, Value::Field("ICMS").Mask("#0.0")},
  };
  layout.itemDescription = {{.field = "DESCRICAO", .column = 20, .length = 45, .maxChunks = 4}};
  layout.bodyTexts = {
      {.texts = layouts::ObservacoesCorpoDaNota, .column = 20, .length = 133, .maxChunks = 2},
      {.texts = layouts::ObservacoesGrupoIcmsDaNota, .column = 20, .length = 133, .maxChunks = 3},
  };
  layout.spacerBelow = 0;
  layout.bodyLimit = 20;
  layout.limitMessage = "A nota possui mais itens que o permitido!";
  layout.foot = {TotalsAndTransport(f),
                 layouts::AdditionalObservations{
                     .column = 12, .lastLine = 1000, .length = 70, .maxPieces = 6, .line = f.additionalLine}};
  if (f.taxLinesAndClassifications) {
    layout.foot.push_back(layouts::TaxLines{.query = layouts::LinhasTributacaoSql(""),
                                            .line = f.taxHeadingLine,
                                            .headingColumn = 97,
                                            .columns = {98, 104, 117, 135, 152},
                                            .nextLine = 0,
                                            .heading = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"});
    layout.foot.push_back(layouts::FiscalClassifications{
        .query = layouts::ClassificacoesFiscaisSql(""), .line = f.classificationLine, .columns = {91, 107, 123, 139}});
  }
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressa;
  return layout;
}

// Company 3 prints on the Lormeda form; any other selection on the form of `layout`.
void Imprime(const layouts::SingleFormLayout& layout, void* owner, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  if (layouts::RoteiaPorEmpresa({{3, &Impressao_Nota_Avulsa_Lormeda}}, owner, printer)) return;
  layouts::ImprimeFormularioUnico(layout, *printer);
}

}  // namespace

void Impressao_Nota_Avulsa_Hestavo(void* owner, print::TRDprint* printer) {
  static const layouts::SingleFormLayout layout = Make(kHestavo);
  Imprime(layout, owner, printer);
}

void ImpressaoNotaAvulsaZelvia(void* owner, print::TRDprint* printer) {
  static const layouts::SingleFormLayout layout = Make(kZelvia);
  Imprime(layout, owner, printer);
}

void Impressao_Nota_Avulsa_Pertuna(void* owner, print::TRDprint* printer) {
  static const layouts::SingleFormLayout layout = Make(kPertuna);
  Imprime(layout, owner, printer);
}

}  // namespace korva

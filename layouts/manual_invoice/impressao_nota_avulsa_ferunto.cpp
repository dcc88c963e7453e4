// The Ferunto form as a table of the single-form engine: the stored number, the amount in words
// with the receivables beside it, a body of at most 20 lines, then totals, carrier, producer line,
// tax lines, additional observations, fiscal classifications and the stub.
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto.h"

#include "frame/korva_text.h"
#include "layouts/engine/company_routing.h"
#include "layouts/engine/single_form.h"
#include "layouts/manual_invoice/ferunto_avulsa.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_filiais.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::NoteContext;
using layouts::Value;

// Besides the number, the vehicle plate uses this set; the rest of the form's placements go
// through the standard font.
const layouts::FontSet kComp12{Fonte::comp12};
// The zeros force a digit before the decimals and two after them, so a zero amount does not leave
// its box empty.
constexpr const char* kMoney = "###,###,##0.00";

std::vector<layouts::Placement> Head() {
  return {
      {6, 98, kStandard, Value::Text("XX")},
      {4, 98, kComp12, Value::NoteNumber()},
      {12, 1, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {12, 52, kStandard, Value::Derived(layouts::NaturezaComPonto)},
      {16, 1, kStandard, Value::Field("NOME_CLIENTE")},
      {16, 96, kStandard, Value::Derived(layouts::DocumentoOuEstrangeiro)},
      {16, 140, kStandard, Value::Field("DATA_EMISSAO")},
      {19, 1, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {19, 83, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {19, 112, kStandard, Value::Field("CEP_CLIENTE")},
      {19, 140, kStandard, Value::Field("DATA_SAIDA")},
      {21, 1, kStandard, Value::Field("CIDADE_CLIENTE")},
      {21, 61, kStandard, Value::Field("FONE_CLIENTE")},
      {21, 89, kStandard, Value::Field("UF_CLIENTE")},
      {21, 96, kStandard, Value::Derived(layouts::InscricaoOuIsento)},
      {21, 140, kStandard, Value::Field("HORA_SAIDA")},
  };
}

std::vector<layouts::Placement> TotalsCarrierProducer() {
  return {
      {56, 19, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {56, 50, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {56, 85, kStandard, Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {56, 115, kStandard, Value::Field("VALOR_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {56, 145, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {59, 19, kStandard, Value::Derived(layouts::ferunto_avulsa::FreteDoDestinatario)},
      {59, 50, kStandard, Value::Text("0,00")},
      {59, 85, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {59, 115, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {59, 145, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
      {63, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {63, 95, kStandard, Value::Field("TIPO_FRETE")},
      {63, 100, kComp12, Value::Field("PLACA_VEICULO")},
      {63, 126, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {65, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {65, 90, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {65, 120, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {65, 126, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {68, 11, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {68, 20, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {68, 120, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
      {68, 146, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
      {71, 2, kStandard, Value::Derived(layouts::ferunto_avulsa::LinhaProdutor)},
  };
}

// Puts the form together without printing anything. The positions depend on each other through the
// page of 86 lines: the body must end before the totals on 56, and the stub uses the very last
// line.
layouts::SingleFormLayout Make() {
  layouts::SingleFormLayout layout;
  layout.run.printerStep = layouts::PrinterStep::PrinterSetupIgnored;
  layout.run.page = {.lines = 86,
                     .columns = 160,
                     .standardFont = print::FonteTamanho::S20cpp,
                     .linesPerInch = print::TamanhoLPP::Oito};
  layout.run.noteQuery = layouts::ferunto_avulsa::NotasSql("");
  // Both fonts are equal, so the number looks the same whatever its length, and the sequence is
  // not used.
  layout.numbering = {
      .fromSequence = false, .skipZeroed = false, .lastSixWhenLonger = false, .shortFont = kComp12, .longFont = kComp12};
  layout.head = Head();
  // Three pieces of 80 from column 14 end at column 93 and hold at most 240 characters, which
  // keeps the words clear of the receivables from column 101 on.
  layout.receivables = layouts::WordsThenReceivables{.line = 25,
                                                     .column = 14,
                                                     .length = 80,
                                                     .maxPieces = 3,
                                                     .query = layouts::ferunto_avulsa::TitulosSql(""),
                                                     .numberColumn = 101,
                                                     .dateColumn = 123,
                                                     .valueColumn = 145,
                                                     .maxRows = 5};

  layout.itemQuery = layouts::ferunto_avulsa::ItensSql("");
  // This is the line above the first item. A full body of 20 lines therefore ends on 52, three
  // lines before the gap closes at the totals on 56.
  layout.lineBeforeItems = 32;
  // The classification is cut to 4 and ends at column 73, before the tax code at 76; the unit, cut
  // to 3, ends at 86. Unit prices keep four decimals while totals keep two.
  layout.itemColumns = {
      {1, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
      {60, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {70, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(4)},
      {76, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {84, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {97, kStandard, Value::Field("PESO").Mask("#####.00").Width(6)},
      {113, kStandard, Value::Field("VALOR_UNITARIO").Mask("###,###,##0.0000").Width(10)},
      {135, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney).Width(10)},
      {149, kStandard, Value::Field("ICMS").Mask("#0.0")},
      {155, kStandard, Value::Field("IPI").Mask("#0.0")},
  };
  layout.itemDescription = {{.field = "DESCRICAO", .column = 11, .length = 50, .maxChunks = 4}};

  // The note's own observations come before those of the ICMS groups. The first start at column 11
  // with 150 characters and end exactly at column 160, the page width, so a wider piece would need
  // an earlier column.
  layout.bodyTexts = {
      {.texts = layouts::ObservacoesCorpoDaNota, .column = 11, .length = 150, .maxChunks = 2},
      {.texts = layouts::ObservacoesGrupoIcmsDaNota, .column = 11, .length = 143, .maxChunks = 3},
  };
  layout.spacerBelow = 19;
  layout.closing = {.applies = layouts::FreteCif, .column = 11, .text = layouts::FraseCif};
  // The limit is on body lines, although the message speaks of items: long descriptions and
  // observations use up the same 20 lines.
  layout.bodyLimit = 20;
  layout.limitMessage = "A nota possui mais itens que o permitido!";

  layout.foot = {
      TotalsCarrierProducer(),
      layouts::TaxLines{.query = layouts::LinhasTributacaoSql(""),
                        .line = 71,
                        .headingColumn = 0,
                        .columns = {81, 90, 103, 128, 145},
                        .nextLine = 0},
      layouts::AdditionalObservations{.column = 2, .lastLine = 0, .maxPieces = 2},
      layouts::FiscalClassifications{
          .query = layouts::ClassificacoesFiscaisSql(""), .line = 77, .columns = {84, 100, 116, 132}},
      std::vector<layouts::Placement>{
          {86, 36, kStandard, Value::Derived(layouts::ClienteDoCanhoto)},
          {86, 104, kStandard, Value::Derived(layouts::ValorTotalDoCanhoto)},
      },
  };
  layout.markPrinted = layouts::MarcaNotaAvulsaImpressaSemNumero;
  return layout;
}

// Built at the first use and shared read-only afterwards. A company routed elsewhere does not
// cause it to be built, because the function is called after the routing.
const layouts::SingleFormLayout& Ferunto() {
  static const layouts::SingleFormLayout layout = Make();
  return layout;
}

}  // namespace

// The printer is checked first because the routing hands it on too. Companies 4 and 5 have
// functions of their own with the same parameters, which is why owner is passed along. When the
// routing returns true the call ends there; going on would print this form as well.
void Impressao_Nota_Avulsa_Ferunto(void* owner, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  if (layouts::RoteiaPorEmpresa({{4, &Impressao_Nota_Avulsa_Ferunto_Gavolta}, {5, &Impressao_Nota_Avulsa_Ferunto_Fembara}},
                                owner, printer))
    return;
  layouts::ImprimeFormularioUnico(Ferunto(), *printer);
}

}  // namespace korva

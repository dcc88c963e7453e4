// Calvoro's two outbound-invoice forms as tables of the one-form-per-note engine. Positions,
// fonts and masks are those of the customer's forms; their quirks are kept on purpose: Calvoro
// cuts the nature description to 25 after its code and prints the code again beside it, prints a
// long number as its last six digits and writes the carrier's CNPJ with separators only when it
// has 14 characters; CalvoroNorte prints everything in the standard font, a long number whole and
// the carrier's CNPJ as stored.
#include "layouts/outbound_invoice/impressao_nota_saida_calvoro.h"

#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/outbound_invoice/outbound_form.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

const layouts::FontSet kNormal{Fonte::normal};
const layouts::FontSet kComp12{Fonte::comp12};
const layouts::FontSet kComp17{Fonte::comp17};
constexpr const char* kMoney = "###,###,##0.00";

// The identity lines of the customer's two plants, printed at the foot of their notes.
const char* const kAbateEmpresa1 = "ANIMAIS ABATIDOS EM CALVORO ALIMENTOS LTDA";
// Differs from kAbateEmpresa1 only in the final period, which the CalvoroNorte form prints and the
// Calvoro form does not.
const char* const kAbateEmpresa1Norte = "ANIMAIS ABATIDOS EM CALVORO ALIMENTOS LTDA.";
const char* const kPlantaEmpresa1 = "CANOAS/RS CNPJ 12.345.678/0001-90";
const char* const kAbateEmpresa2 = "ANIMAIS ABATIDOS EM CALVORO NORTE FRIGORIFICO";
const char* const kPlantaEmpresa2 = "MARABA/PA CNPJ 12.345.678/0002-71";

// Joins the code and the shortened description with a hyphen. Only the description is cut, so a
// longer code makes the whole text longer.
std::string NaturezaCurta(const NoteContext& context) {
  return context.note.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
         Copy(context.note.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), 1, 25);
}

// Used by the Calvoro form only; CalvoroNorte reads the field directly.
std::string CnpjTransportadora(const NoteContext& context) {
  const std::string cgc = context.note.FieldByName("CGC_TRANSPORTADORA").AsString();
  // Any other length, an empty field included, is returned as stored, because the cuts below only
  // fit 14 characters.
  if (Length(cgc) != 14) return cgc;
  // Copy counts from 1, and the pieces have 2, 3, 3, 4 and 2 characters: 12345678000190 becomes
  // 12.345.678/0001-90.
  return Copy(cgc, 1, 2) + "." + Copy(cgc, 3, 3) + "." + Copy(cgc, 6, 3) + "/" + Copy(cgc, 9, 4) + "-" +
         Copy(cgc, 13, 2);
}

// The amount is not padded, so the text starts at its column and grows to the right with the
// value.
std::string ValorCanhoto(const NoteContext& context) {
  return "R$ " + FormatFloat(kMoney, context.note.FieldByName("VALOR_TOTAL").AsFloat());
}

// Both forms have the same columns here and differ only in the two lines and the font. Column 8 of
// the second line is left free for the freight, which each layout places through its own freight
// entry. The "0,00" texts are fixed and do not come from the note.
std::vector<Placement> Totals(int first, int second, layouts::FontSet font) {
  return {
      {first, 8, font, Value::Field("BASE_ICMS").Mask(kMoney)},
      {first, 24, font, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {first, 50, font, Value::Text("0,00")},
      {first, 70, font, Value::Text("0,00")},
      {first, 82, font, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {second, 24, font, Value::Text("0,00")},
      {second, 50, font, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {second, 70, font, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {second, 82, font, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
}

// The arguments cover what differs between the forms: the code mask, four column positions, the
// length of the unit and the font. Code, description, unit price, total and rate stay at columns
// 1, 7, 72, 83 and 94 on both, so changing one of those here moves it on both forms.
std::vector<LineColumn> Items(const char* codeMask, int cst, int unit, int unitLength, int quantity, int weight,
                              layouts::FontSet font) {
  return {
      {1, font, Value::Field("CODIGO_PRODUTO").Mask(codeMask).Width(5)},
      {7, font, Value::Field("DESCRICAO").Cut(40)},
      {cst, font, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {unit, font, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(unitLength)},
      {quantity, font, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)},
      {weight, font, Value::Field("PESO_LIQUIDO").Mask("#####.00").Width(6)},
      {72, font, Value::Field("VALOR_UNITARIO").Mask("###,##0.00").Width(8)},
      {83, font, Value::Field("TOTAL_ITEM").Mask("###,###,##0.00").Width(10)},
      {94, font, Value::Field("ALIQUOTA_ICMS").Mask("#0")},
  };
}

// Builds the Calvoro form and also serves as the starting point for CalvoroNorte. A value changed
// here reaches the other form too, unless MakeCalvoroNorte sets it again; the line count, the
// standard font and the body entry are not set again there.
layouts::OutboundFormLayout MakeCalvoro() {
  layouts::OutboundFormLayout layout;
  layout.component = layouts::ComponentForm::RDprint4;
  layout.lines = 66;
  layout.columns = 96;
  layout.standardFont = print::FonteTamanho::S12cpp;
  layout.printerStep = layouts::PrinterStepForm::PrintDialog;
  layout.skipZeroed = true;
  layout.lastSixWhenLonger = true;
  layout.mark = {3, 60, kNormal};
  layout.numbers = {{3, 86, kNormal}, {62, 86, kComp12}};
  layout.head = {
      {8, 2, kNormal, Value::Derived(NaturezaCurta)},
      {8, 30, kNormal, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {11, 2, kNormal, Value::Field("NOME_ENTIDADE_CLIENTE")},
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
  };
  layout.serverTime = {14, 86, kStandard};
  layout.fiscalSeal = {16, 10, kNormal};
  layout.firstItemLine = 19;
  // The unit is cut to two characters, so from column 55 it ends at 56, right before the quantity
  // at 57.
  layout.itemColumns = Items("####", 51, 55, 2, 57, 65, kComp12);
  layout.bodyLineBelowTen = 35;
  layout.bodyLineElevenTwelve = 36;
  layout.bodyLineAboveTwelve = 37;
  // CalvoroNorte inherits this entry unchanged, so an edit here alters both forms.
  layout.body = {0, 0, 11, kStandard, 61};
  layout.remarks = {39, 40, kStandard};
  // The second line, 43, must match the line of the freight entry below, which fills the gap that
  // Totals leaves at column 8.
  layout.totals = Totals(41, 43, kNormal);
  layout.freight = {43, 8, kNormal};
  layout.transport = {
      {46, 2, kNormal, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {46, 56, kNormal, Value::Field("TIPO_FRETE")},
      {46, 59, kNormal, Value::Field("PLACA_VEICULO")},
      {46, 75, kNormal, Value::Derived(CnpjTransportadora)},
      {48, 2, kNormal, Value::Field("ENDERECO_TRANSPORTADORA")},
      {48, 48, kNormal, Value::Field("CIDADE_TRANSPORTADORA").Cut(18)},
      {48, 71, kNormal, Value::Field("UF_TRANSPORTADORA")},
      {48, 75, kNormal, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {50, 10, kNormal, Value::Field("QUANTIDADE_VOLUMES")},
      {50, 67, kNormal, Value::Field("PESO_BRUTO").Mask("###.000")},
  };
  layout.volumeSpecies = {50, 20, kNormal};
  layout.netWeight = {50, 84, kNormal};
  layout.observations = {53, 56, 2, kComp17, 61};
  layout.footerFirstLine = {57, 1, kComp12};
  // Both plants are listed, each with its pair of identity lines; the pair starts at
  // footerFirstLine.
  layout.footer = {{1, 210, {kAbateEmpresa1, kPlantaEmpresa1}}, {2, 0, {kAbateEmpresa2, kPlantaEmpresa2}}};
  layout.stub = {
      {62, 54, kComp12, Value::Text("RG:")},
      {64, 20, kComp12, Value::Field("NOME_CLIENTE")},
      {64, 75, kComp12, Value::Derived(ValorCanhoto)},
  };
  return layout;
}

layouts::OutboundFormLayout MakeCalvoroNorte() {
  layouts::OutboundFormLayout layout = MakeCalvoro();
  layout.component = layouts::ComponentForm::RDprint;
  layout.columns = 166;
  layout.printerStep = layouts::PrinterStepForm::Setup;
  layout.skipZeroed = false;
  layout.lastSixWhenLonger = false;
  layout.mark = {2, 60, kStandard};
  layout.numbers = {{2, 86, kStandard}, {61, 86, kStandard}};
  // The whole table is replaced, not merged, so a field added to Calvoro's head does not appear
  // here by itself. The description is cut to 28 characters: from column 2 it ends at column 29,
  // right before the code at 30.
  layout.head = {
      {7, 2, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(28)},
      {7, 30, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")},
      {10, 2, kStandard, Value::Field("NOME_ENTIDADE_CLIENTE")},
      {10, 62, kStandard, Value::Derived(layouts::DocumentoCliente)},
      {10, 86, kStandard, Value::Field("DATA_EMISSAO")},
      {12, 2, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {12, 52, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {12, 73, kStandard, Value::Field("CEP_CLIENTE")},
      {12, 86, kStandard, Value::Field("DATA_SAIDA")},
      {14, 2, kStandard, Value::Field("CIDADE_CLIENTE")},
      {14, 37, kStandard, Value::Field("FONE_CLIENTE")},
      {14, 56, kStandard, Value::Field("UF_CLIENTE")},
      {14, 62, kStandard, Value::Derived(layouts::InscricaoEstadualFormatada)},
  };
  layout.serverTime = {14, 86, kStandard};
  layout.fiscalSeal = {15, 10, kStandard};
  // The items do not follow the shift of one line up: they start four lines lower than on Calvoro.
  layout.firstItemLine = 23;
  // The columns that vary sit one to the left of Calvoro's, the code mask has five places and the
  // unit keeps three characters.
  layout.itemColumns = Items("#####", 50, 54, 3, 56, 64, kStandard);
  layout.bodyLineBelowTen = 34;
  layout.bodyLineElevenTwelve = 35;
  layout.bodyLineAboveTwelve = 36;
  layout.remarks = {38, 40, kStandard};
  layout.totals = Totals(40, 42, kStandard);
  layout.freight = {42, 8, kStandard};
  // Unlike Calvoro, this form prints the carrier's city without a cut.
  layout.transport = {
      {45, 2, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {45, 55, kStandard, Value::Field("TIPO_FRETE")},
      {45, 59, kStandard, Value::Field("PLACA_VEICULO")},
      {45, 75, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {47, 2, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {47, 48, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {47, 70, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {47, 75, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {49, 10, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      {49, 67, kStandard, Value::Field("PESO_BRUTO").Mask("###.000")},
  };
  layout.volumeSpecies = {49, 20, kStandard};
  layout.netWeight = {49, 84, kStandard};
  layout.observations = {52, 55, 2, kComp17, 61};
  // Only this form sets due dates; the layout copied from MakeCalvoro leaves them at their
  // default.
  layout.dueDates = layouts::DueDates{1, kComp17, 55, 57};
  layout.footerFirstLine = {56, 1, kStandard};
  layout.footer = {{1, 210, {kAbateEmpresa1Norte, kPlantaEmpresa1}}, {2, 0, {kAbateEmpresa2, kPlantaEmpresa2}}};
  layout.stub = {
      {61, 54, kStandard, Value::Text("RG:")},
      {63, 20, kStandard, Value::Field("NOME_CLIENTE")},
      {63, 75, kStandard, Value::Derived(ValorCanhoto)},
  };
  return layout;
}

// Turns the screen's form variable into a reference for both entry functions and throws if the
// variable or the form is missing, so the engine is not started without a form.
TF_Nota_Faturada& Formulario(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  return **form;
}

}  // namespace

void Impressao_Nota_Saida_Calvoro(TF_Nota_Faturada** form) {
  // The layout is built on the first call and reused by later ones. It is constant, so one print
  // run cannot change the positions for the next.
  static const layouts::OutboundFormLayout layout = MakeCalvoro();
  layouts::ImprimeNotaSaidaFormulario(layout, Formulario(form));
}

void Impressao_Nota_Saida_CalvoroNorte(TF_Nota_Faturada** form) {
  // Holds its own copy, built through a fresh call of MakeCalvoro, so the two forms share no data
  // at run time.
  static const layouts::OutboundFormLayout layout = MakeCalvoroNorte();
  layouts::ImprimeNotaSaidaFormulario(layout, Formulario(form));
}

}  // namespace korva

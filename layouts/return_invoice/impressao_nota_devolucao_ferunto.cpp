// The standard return forms: one set of fields and formats, placed where each customer's form
// has its boxes. The table of positions below is the whole difference between the members, but
// for Gavolta's second product list under its second number.
#include "layouts/return_invoice/impressao_nota_devolucao_ferunto.h"

#include <optional>

#include "layouts/return_invoice/nota_devolucao.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::Fonte;
using layouts::FontSet;
using layouts::kStandard;
using layouts::LineColumn;
using layouts::NoteContext;
using layouts::Placement;
using layouts::Value;

// Reference and Vantorra print the operation's nature in this font, and the members that start
// from Gavolta or Hestavo go back to kStandard. kComp12 serves just the vehicle plate, on every
// form.
const FontSet kComp17{Fonte::comp17};
const FontSet kComp12{Fonte::comp12};
constexpr const char* kMoney = "###,###,##0.00";

// A print position counted in lines and columns of the page. Neither number has a default, so an
// At that is declared but not assigned holds no usable position.
struct At {
  int line;
  int column;
};

// Where one member's form has its boxes (nullopt: the form prints no such box).
struct StandardPositions {
  layouts::PageSetup page;
  // Says which optional columns the header statement returns. Build tests `substitution` here
  // before it names the two substitution fields, but the print time has no such test: it follows
  // `printTime` below, so the two must be changed together.
  layouts::HeaderColumns header;
  std::string mark;
  std::optional<At> xx;
  At number;
  At nature;
  FontSet natureFont;
  int natureCode;  // on the nature's line
  At customer;
  At taxId;
  At issueDate;
  At address;
  At district;
  At postalCode;
  At entryDate;
  At city;
  At telephone;
  At state;
  At stateRegistration;
  std::optional<At> printTime;
  // The first line that takes a product. Build passes on the line before it, so 33 becomes 32.
  int firstItemLine;
  int itemLimit;
  int productCode;
  // Goes with productCodeWidth: the mask has as many places as the column is wide, seven for most
  // members and five for Vantorra. Change both at once.
  const char* productCodeMask;
  int productCodeWidth;
  int description;
  // An empty optional leaves the whole column out of the product lines, and the columns beside it
  // don't move, since each has its own absolute position.
  std::optional<int> quantity;
  std::optional<int> taxClassification;
  int taxSituation, unit, weight, unitValue, itemValue, icmsRate;
  int discountDescription, discountValue, itemObservation;
  int invoiceObservation, invoiceObservationLength;
  int totals1;  // ICMS base, ICMS, substitution base, substitution ICMS, products total
  int icmsBase, icms, substitutionBase, substitutionIcms, productsTotal;
  int totals2;  // freight, fixed "0,00", expenses, IPI, total
  int freight, fixedZero, expenses, ipi, total;
  At carrier, freightType, plate, carrierTaxId, carrierAddress, carrierCity, carrierState, carrierRegistration;
  At volumes;
  int kind;  // on the volumes' line
  At grossWeight;
  int netWeight;  // on the gross weight's line
  layouts::ReferencedNotes notes;
  // Where the note's number is printed a second time. It is the same value as at `number`, not a
  // number of its own.
  std::optional<At> secondNumber;
  // Optional step that receives the items query for further printing. It is a plain function
  // pointer, so it can't carry state and gets what it needs from the NoteContext. The null default
  // matters: Reference leaves the member unset, and the forms copied from it depend on that.
  void (*afterItems)(print::TRDprint&, const NoteContext&, data::Query&) = nullptr;
};

// The result can still be chained: product columns add Width(10) to it, while the totals use it as
// it is.
Value Money(const char* field) { return Value::Field(field).Mask(kMoney); }

// Turns a table of positions into the layout that ImprimeNotasDevolucao prints from. Boxes at
// fixed places go to `fixed`, each with line, column, font and value; the columns repeated for
// each product go to `productColumns`, which have no line of their own. Field names, masks and
// cuts are set here once for every member, so a change to one of them reaches all six forms, while
// a change of place belongs in the member's own function.
layouts::NotaDevolucaoLayout Build(const StandardPositions& p) {
  layouts::NotaDevolucaoLayout layout;
  layout.page = p.page;
  layout.header = p.header;
  layout.statementMark = p.mark;
  std::vector<Placement>& f = layout.fixed;
  if (p.xx) f.push_back({p.xx->line, p.xx->column, kStandard, Value::Text("XX")});
  f.push_back({p.number.line, p.number.column, kStandard, Value::NoteNumber()});
  if (p.secondNumber) f.push_back({p.secondNumber->line, p.secondNumber->column, kStandard, Value::NoteNumber()});
  f.push_back({p.nature.line, p.nature.column, p.natureFont, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)});
  f.push_back({p.nature.line, p.natureCode, kStandard, Value::Field("CODIGO_NATUREZA_OPERACAO")});
  f.push_back({p.customer.line, p.customer.column, kStandard, Value::Field("RAZAO_SOCIAL_CLIENTE")});
  f.push_back({p.taxId.line, p.taxId.column, kStandard, Value::Derived(layouts::DocumentoClienteDevolucao)});
  f.push_back({p.issueDate.line, p.issueDate.column, kStandard, Value::Field("DATA_EMISSAO")});
  f.push_back({p.address.line, p.address.column, kStandard, Value::Field("ENDERECO_CLIENTE")});
  f.push_back({p.district.line, p.district.column, kStandard, Value::Field("BAIRRO_CLIENTE")});
  f.push_back({p.postalCode.line, p.postalCode.column, kStandard, Value::Field("CEP_CLIENTE")});
  f.push_back({p.entryDate.line, p.entryDate.column, kStandard, Value::Field("DATA_ENTRADA")});
  f.push_back({p.city.line, p.city.column, kStandard, Value::Field("CIDADE_CLIENTE")});
  f.push_back({p.telephone.line, p.telephone.column, kStandard, Value::Field("FONE_CLIENTE")});
  f.push_back({p.state.line, p.state.column, kStandard, Value::Field("UF_CLIENTE")});
  f.push_back({p.stateRegistration.line, p.stateRegistration.column, kStandard,
               Value::Field("INSCRICAO_ESTADUAL_CLIENTE")});
  // HORA_ENTRADA is requested just for forms that have the box. Those using kShortHeader must
  // leave printTime empty, because their statement doesn't bring that column.
  if (p.printTime) f.push_back({p.printTime->line, p.printTime->column, kStandard, Value::Field("HORA_ENTRADA")});

  f.push_back({p.totals1, p.icmsBase, kStandard, Money("BASE_ICMS")});
  f.push_back({p.totals1, p.icms, kStandard, Money("IMPOSTO_ICMS")});
  // Where the header statement has no substitution columns, the fixed zero takes their boxes.
  f.push_back({p.totals1, p.substitutionBase, kStandard,
               p.header.substitution ? Money("BASE_ICMS_SUBSTITUICAO") : Value::Text("0,00")});
  f.push_back({p.totals1, p.substitutionIcms, kStandard,
               p.header.substitution ? Money("IMPOSTO_ICMS_SUBSTITUICAO") : Value::Text("0,00")});
  f.push_back({p.totals1, p.productsTotal, kStandard, Money("TOTAL_PRODUTOS")});
  f.push_back({p.totals2, p.freight, kStandard, Money("FRETE")});
  f.push_back({p.totals2, p.fixedZero, kStandard, Value::Text("0,00")});
  f.push_back({p.totals2, p.expenses, kStandard, Money("DESPESAS_ACESSORIAS")});
  f.push_back({p.totals2, p.ipi, kStandard, Money("VALOR_TOTAL_IPI")});
  f.push_back({p.totals2, p.total, kStandard, Money("VALOR_TOTAL")});

  f.push_back({p.carrier.line, p.carrier.column, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")});
  f.push_back({p.freightType.line, p.freightType.column, kStandard, Value::Field("TIPO_FRETE")});
  f.push_back({p.plate.line, p.plate.column, kComp12, Value::Field("PLACA_VEICULO")});
  f.push_back({p.carrierTaxId.line, p.carrierTaxId.column, kStandard, Value::Field("CGC_TRANSPORTADORA")});
  f.push_back({p.carrierAddress.line, p.carrierAddress.column, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")});
  f.push_back({p.carrierCity.line, p.carrierCity.column, kStandard, Value::Field("CIDADE_TRANSPORTADORA")});
  f.push_back({p.carrierState.line, p.carrierState.column, kStandard, Value::Field("UF_TRANSPORTADORA")});
  f.push_back({p.carrierRegistration.line, p.carrierRegistration.column, kStandard,
               Value::Field("INSCRICAO_ESTADUAL_TRANSP")});
  f.push_back({p.volumes.line, p.volumes.column, kStandard, Value::Field("QUANTIDADE_VOLUMES")});
  f.push_back({p.volumes.line, p.kind, kStandard, Value::Field("ESPECIE_VOLUMES")});
  f.push_back({p.grossWeight.line, p.grossWeight.column, kStandard,
               Value::Field("PESO_BRUTO").Mask("#,##0.000").Width(9)});
  f.push_back({p.grossWeight.line, p.netWeight, kStandard, Value::Field("PESO_LIQUIDO").Mask("#,##0.000").Width(9)});

  layout.lineBeforeItems = p.firstItemLine - 1;
  layout.itemLimit = p.itemLimit;
  std::vector<LineColumn>& c = layout.productColumns;
  c.push_back({p.productCode, kStandard,
               Value::Field("CODIGO_PRODUTO").Mask(p.productCodeMask).Width(p.productCodeWidth)});
  // The cut keeps a long description out of the next column. On the Reference form it starts at
  // column 11 and so ends by column 50, ahead of the quantity at 60.
  c.push_back({p.description, kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(40)});
  // The optional columns are added in their place from left to right, and each member's positions
  // rise in this same order. Vantorra, with no quantity, goes from the description at 9 straight
  // to the tax classification at 76.
  if (p.quantity) c.push_back({*p.quantity, kStandard, Value::Field("QUANTIDADE").Mask("00#.###").Width(7)});
  if (p.taxClassification)
    c.push_back({*p.taxClassification, kStandard, Value::Field("CLASSIFICACAO_FISCAL").Cut(5)});
  c.push_back({p.taxSituation, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")});
  c.push_back({p.unit, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)});
  c.push_back({p.weight, kStandard, Value::Field("PESO").Mask("#,###,###.000").Width(7)});
  c.push_back({p.unitValue, kStandard, Money("VALOR_UNITARIO").Width(10)});
  c.push_back({p.itemValue, kStandard, Money("VALOR_TOTAL_PRODUTO").Width(10)});
  c.push_back({p.icmsRate, kStandard, Value::Field("ALIQUOTA_ICMS").Mask("#0.0")});
  layout.discountColumn = p.discountDescription;
  layout.discountValueColumn = p.discountValue;
  layout.itemObservationColumn = p.itemObservation;
  layout.invoiceObservationColumn = p.invoiceObservation;
  layout.invoiceObservationLength = p.invoiceObservationLength;
  layout.notes = p.notes;
  layout.afterItems = p.afterItems;
  return layout;
}

// Length in lines, width in columns, then character and line pitch. At eight lines an inch, 86
// lines make 10.75 inches and 96 make 12; at six lines an inch, 66 make 11. The line numbers in a
// member's table hold for its own page alone, so changing the page means going through all of
// them.
const layouts::PageSetup kPage86x160{86, 160, print::FonteTamanho::S20cpp, print::TamanhoLPP::Oito};
const layouts::PageSetup kPage96x150{96, 150, print::FonteTamanho::S20cpp, print::TamanhoLPP::Oito};
const layouts::PageSetup kPage66x160{66, 160, print::FonteTamanho::S20cpp, print::TamanhoLPP::Seis};

// Gavolta's stub under its second number: every row of the items from line 72, products with
// code, description, weight and values, other rows leaving their line empty.
void SegundaListaGavolta(print::TRDprint& printer, const NoteContext& context, data::Query& items) {
  // Built at the first call and kept for later notes. These columns are separate from Gavolta's
  // main product list, so moving a column there doesn't move it here.
  static const std::vector<LineColumn> columns = {
      {9, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
      {17, kStandard, Value::Field("DESCRICAO_PRODUTO").Cut(40)},
      {101, kStandard, Value::Field("PESO").Mask("#,###,###.000").Width(7)},
      {108, kStandard, Money("VALOR_UNITARIO").Width(10)},
      {122, kStandard, Money("VALOR_TOTAL_PRODUTO").Width(10)},
  };
  // Points the context's items at the query being walked, so that values are taken from the
  // current row, and keeps the note and its number from the caller.
  const NoteContext itemContext{context.note, &items, context.number};
  int line = 71;
  // The loop starts at the row where the query stands and doesn't rewind it, so the caller has to
  // hand it over on the first row. Afterwards the query is at its end.
  for (; !items.Eof(); items.Next()) {
    ++line;
    if (!items.FieldByName("CODIGO_PRODUTO").IsNull()) layouts::PrintLine(printer, line, columns, itemContext, items);
  }
}

// The base table: the other members start from a copy of it, directly or through Gavolta or
// Hestavo, and override what differs. It is the one function that starts from an empty
// StandardPositions, whose numbers have no defaults, so a member added to the struct needs a
// default or a value here. Changing a value here also moves that box on every form that doesn't
// override it.
StandardPositions Reference() {
  StandardPositions p;
  p.page = kPage86x160;
  p.xx = At{6, 116};
  p.number = {4, 117};
  p.nature = {12, 1};
  p.natureFont = kComp17;
  p.natureCode = 51;
  p.customer = {16, 1};
  p.taxId = {16, 96};
  p.issueDate = {16, 140};
  p.address = {19, 1};
  p.district = {19, 83};
  p.postalCode = {19, 112};
  p.entryDate = {19, 140};
  p.city = {21, 1};
  p.telephone = {21, 61};
  p.state = {21, 89};
  p.stateRegistration = {21, 96};
  p.printTime = At{21, 140};
  p.firstItemLine = 33;
  p.itemLimit = 20;
  p.productCode = 1;
  p.productCodeMask = "#######";
  p.productCodeWidth = 7;
  p.description = 11;
  p.quantity = 60;
  p.taxClassification = 69;
  p.taxSituation = 76;
  p.unit = 84;
  p.weight = 97;
  p.unitValue = 113;
  p.itemValue = 135;
  p.icmsRate = 148;
  p.discountDescription = 11;
  p.discountValue = 135;
  p.itemObservation = 8;
  p.invoiceObservation = 11;
  p.invoiceObservationLength = 141;
  p.totals1 = 56;
  p.icmsBase = 19;
  p.icms = 50;
  p.substitutionBase = 85;
  p.substitutionIcms = 115;
  p.productsTotal = 145;
  p.totals2 = 59;
  p.freight = 19;
  p.fixedZero = 54;
  p.expenses = 85;
  p.ipi = 115;
  p.total = 145;
  p.carrier = {63, 2};
  p.freightType = {63, 95};
  p.plate = {63, 100};
  p.carrierTaxId = {63, 126};
  p.carrierAddress = {65, 2};
  p.carrierCity = {65, 90};
  p.carrierState = {65, 120};
  p.carrierRegistration = {65, 126};
  p.volumes = {68, 11};
  p.kind = 20;
  p.grossWeight = {68, 120};
  p.netWeight = 146;
  p.notes = {72, 78, 2};
  return p;
}

StandardPositions Gavolta() {
  StandardPositions p = Reference();
  p.page = kPage96x150;
  p.xx = At{3, 100};
  p.number = {3, 120};
  p.nature = {8, 5};
  p.natureFont = kStandard;
  p.natureCode = 48;
  p.customer = {11, 5};
  p.taxId = {11, 92};
  p.issueDate = {11, 123};
  p.address = {13, 5};
  p.district = {13, 81};
  p.postalCode = {13, 104};
  p.entryDate = {13, 123};
  p.city = {15, 5};
  p.telephone = {15, 61};
  p.state = {15, 83};
  p.stateRegistration = {15, 92};
  p.printTime = At{15, 123};
  p.firstItemLine = 22;
  p.productCode = 6;
  p.description = 16;
  p.quantity = 68;
  p.taxClassification = std::nullopt;
  p.taxSituation = 78;
  p.unit = 82;
  p.weight = 91;
  p.unitValue = 104;
  p.itemValue = 122;
  p.icmsRate = 134;
  p.discountDescription = 16;
  p.discountValue = 122;
  p.itemObservation = 16;
  p.invoiceObservation = 16;
  p.invoiceObservationLength = 122;
  p.totals1 = 43;
  p.icmsBase = 21;
  p.icms = 46;
  p.substitutionBase = 75;
  p.substitutionIcms = 101;
  p.productsTotal = 126;
  p.totals2 = 45;
  p.freight = 21;
  p.fixedZero = 46;
  p.expenses = 75;
  p.ipi = 101;
  p.total = 126;
  p.carrier = {48, 5};
  p.freightType = {48, 89};
  p.plate = {48, 92};
  p.carrierTaxId = {48, 120};
  p.carrierAddress = {50, 5};
  p.carrierCity = {50, 74};
  p.carrierState = {50, 102};
  p.carrierRegistration = {50, 120};
  p.volumes = {52, 11};
  p.kind = 32;
  p.grossWeight = {52, 100};
  p.netWeight = 120;
  p.notes = {55, 60, 5};
  p.secondNumber = At{66, 118};
  p.afterItems = SegundaListaGavolta;
  return p;
}

StandardPositions Fembara() {
  StandardPositions p = Gavolta();
  // Turns off this one flag and leaves the rest of the header as it was, which is why the
  // inherited print time can stay. Build then prints the fixed zero in both substitution boxes.
  p.header.substitution = false;
  p.mark = "/*PRG#7920*/";
  p.xx = At{2, 85};
  p.number = {2, 120};
  p.nature = {7, 5};
  p.natureCode = 47;
  p.customer = {10, 5};
  p.taxId = {11, 88};
  p.address = {12, 5};
  p.postalCode = {13, 103};
  p.city = {14, 5};
  p.state = {15, 81};
  p.firstItemLine = 21;
  p.quantity = 72;
  p.taxSituation = 83;
  p.unit = 87;
  p.unitValue = 100;
  p.itemValue = 118;
  p.icmsRate = 133;
  p.totals1 = 39;
  p.totals2 = 41;
  p.carrier = {44, 5};
  p.freightType = {45, 89};
  p.plate = {45, 91};
  p.carrierTaxId = {45, 120};
  p.carrierAddress = {46, 5};
  p.carrierCity = {47, 74};
  p.carrierState = {47, 102};
  p.carrierRegistration = {47, 120};
  p.volumes = {48, 11};
  p.grossWeight = {49, 100};
  p.notes = {51, 60, 5};
  // Without this the form would also print Gavolta's second product list, inherited with the copy.
  p.afterItems = nullptr;
  return p;
}

// The forms whose header statement has neither the substitution columns nor the print time.
constexpr layouts::HeaderColumns kShortHeader{false, false};

// Made for the shortest page, 66 lines, and so with 13 items instead of 20. The totals' columns
// not set here, such as the ICMS base at 19, come from Reference; just the two right-hand ones
// move, to 140.
StandardPositions Vantorra() {
  StandardPositions p = Reference();
  p.page = kPage66x160;
  p.header = kShortHeader;
  p.xx = At{4, 96};
  p.number = {4, 128};
  p.nature = {9, 1};
  p.natureCode = 52;
  p.customer = {12, 1};
  p.taxId = {12, 96};
  p.issueDate = {12, 138};
  p.address = {14, 1};
  p.district = {14, 83};
  p.postalCode = {14, 111};
  p.entryDate = {14, 138};
  p.city = {16, 1};
  p.telephone = {16, 68};
  p.state = {16, 89};
  p.stateRegistration = {16, 96};
  // Has to be cleared along with kShortHeader, or Build would ask for HORA_ENTRADA from a
  // statement that lacks it.
  p.printTime = std::nullopt;
  p.firstItemLine = 22;
  p.itemLimit = 13;
  p.productCodeMask = "#####";
  p.productCodeWidth = 5;
  p.description = 9;
  p.quantity = std::nullopt;
  p.taxClassification = 76;
  p.taxSituation = 84;
  p.unit = 93;
  p.weight = 97;
  p.unitValue = 108;
  p.itemValue = 127;
  p.icmsRate = 145;
  p.totals1 = 41;
  p.productsTotal = 140;
  p.totals2 = 43;
  p.total = 140;
  p.carrier = {46, 2};
  p.freightType = {46, 73};
  p.plate = {46, 79};
  p.carrierTaxId = {46, 105};
  p.carrierAddress = {48, 2};
  p.carrierCity = {48, 70};
  p.carrierState = {48, 97};
  p.carrierRegistration = {48, 105};
  p.volumes = {50, 11};
  p.grossWeight = {50, 105};
  p.netWeight = 138;
  p.notes = {};
  return p;
}

// Keeps Reference's page and item limit but shifts the left margin to column 12. It is also the
// base of Zelvia, so its short header and its missing boxes (the "XX", the print time and the tax
// classification) hold there as well.
StandardPositions Hestavo() {
  StandardPositions p = Reference();
  p.header = kShortHeader;
  p.xx = std::nullopt;
  p.number = {6, 113};
  p.nature = {14, 12};
  p.natureFont = kStandard;
  p.natureCode = 56;
  p.customer = {18, 12};
  p.taxId = {18, 101};
  p.issueDate = {18, 140};
  p.address = {20, 12};
  p.district = {20, 83};
  p.postalCode = {20, 112};
  p.entryDate = {20, 140};
  p.city = {23, 12};
  p.telephone = {23, 65};
  p.state = {23, 91};
  p.stateRegistration = {23, 98};
  p.printTime = std::nullopt;
  p.firstItemLine = 29;
  p.productCode = 12;
  p.description = 22;
  p.quantity = 73;
  p.taxClassification = std::nullopt;
  p.taxSituation = 85;
  p.unit = 91;
  p.weight = 96;
  p.unitValue = 109;
  p.itemValue = 133;
  p.icmsRate = 147;
  p.discountDescription = 22;
  p.discountValue = 133;
  p.invoiceObservation = 22;
  p.invoiceObservationLength = 133;
  p.totals1 = 57;
  p.icmsBase = 23;
  p.icms = 52;
  p.substitutionBase = 83;
  p.substitutionIcms = 111;
  p.productsTotal = 141;
  p.totals2 = 59;
  p.freight = 23;
  p.fixedZero = 52;
  p.expenses = 83;
  p.ipi = 111;
  p.total = 141;
  p.carrier = {63, 12};
  p.freightType = {63, 93};
  p.plate = {63, 100};
  p.carrierTaxId = {63, 126};
  p.carrierAddress = {65, 12};
  p.carrierCity = {65, 85};
  p.carrierState = {65, 118};
  p.carrierRegistration = {65, 124};
  p.volumes = {68, 15};
  p.kind = 38;
  p.grossWeight = {68, 120};
  p.netWeight = 141;
  p.notes = {72, 78, 12};
  return p;
}

StandardPositions Zelvia() {
  StandardPositions p = Hestavo();
  p.number = {1, 127};
  p.nature = {11, 12};
  p.natureCode = 59;
  p.customer = {15, 12};
  p.taxId = {15, 114};
  p.issueDate = {15, 149};
  p.address = {17, 12};
  p.district = {17, 89};
  p.postalCode = {17, 121};
  p.entryDate = {17, 149};
  p.city = {20, 12};
  p.telephone = {20, 66};
  p.state = {20, 98};
  p.stateRegistration = {20, 106};
  p.firstItemLine = 26;
  p.productCode = 11;
  p.description = 21;
  p.quantity = 79;
  p.taxSituation = 91;
  p.unit = 99;
  p.weight = 109;
  p.unitValue = 124;
  p.itemValue = 145;
  p.icmsRate = 157;
  p.discountDescription = 20;
  p.totals1 = 58;
  p.totals2 = 61;
  p.carrier = {65, 12};
  p.freightType = {65, 102};
  p.plate = {65, 107};
  p.carrierTaxId = {65, 133};
  p.carrierAddress = {67, 12};
  p.carrierCity = {67, 87};
  p.carrierState = {67, 128};
  p.carrierRegistration = {67, 133};
  p.volumes = {70, 15};
  p.kind = 28;
  p.grossWeight = {70, 120};
  p.notes = {74, 85, 12};
  return p;
}

// The function is a template argument, so each member gets an instance with its own static layout.
// It is built on the first call and reused for the life of the program, so a positions function
// must not depend on anything that changes between runs.
template <StandardPositions (*Positions)()>
const layouts::NotaDevolucaoLayout& Layout() {
  static const layouts::NotaDevolucaoLayout layout = Build(Positions());
  return layout;
}

}  // namespace

// Chooses the form by company: 4 prints Gavolta, 5 prints Fembara, and any other prints the
// Reference form.
void Impressao_Nota_Devolucao_Ferunto(void* owner, print::TRDprint* printer) {
  // The company of the current return's outbound note decides: the branch forms print the whole
  // selection, and the run ends silently once they have.
  const int empresa = layouts::EmpresaDaDevolucaoCorrente(layouts::kEmpresaDevolucaoSql);
  if (empresa == 4 || empresa == 5) {
    if (empresa == 4)
      Impressao_Nota_Devolucao_Ferunto_Gavolta(owner, printer);
    else
      Impressao_Nota_Devolucao_Ferunto_Fembara(owner, printer);
    // Raises EAbort, so the Reference form below isn't printed on top of the branch form. A caller
    // gets that exception after a complete print for companies 4 and 5, and code after its call
    // doesn't run then.
    Abort();
  }
  layouts::ImprimeNotasDevolucao(Layout<Reference>(), printer);
}

// Prints the selection on this form without looking at the company; choosing by company is left to
// the two routers. The owner is unnamed because it isn't used, and it stays so that all the entry
// points share one signature.
void Impressao_Nota_Devolucao_Ferunto_Gavolta(void* /*owner*/, print::TRDprint* printer) {
  layouts::ImprimeNotasDevolucao(Layout<Gavolta>(), printer);
}

void Impressao_Nota_Devolucao_Ferunto_Fembara(void* /*owner*/, print::TRDprint* printer) {
  layouts::ImprimeNotasDevolucao(Layout<Fembara>(), printer);
}

void ImpressaoNotaDevolucaoVantorra(void* /*owner*/, print::TRDprint* printer) {
  layouts::ImprimeNotasDevolucao(Layout<Vantorra>(), printer);
}

void Impressao_Nota_Devolucao_Hestavo(void* /*owner*/, print::TRDprint* printer) {
  layouts::ImprimeNotasDevolucao(Layout<Hestavo>(), printer);
}

void ImpressaoNotaDevolucaoZelvia(void* /*owner*/, print::TRDprint* printer) {
  layouts::ImprimeNotasDevolucao(Layout<Zelvia>(), printer);
}

// Routes between the two branch forms alone and never uses the Reference form. Unlike
// Impressao_Nota_Devolucao_Ferunto, it returns normally after printing instead of raising EAbort.
void Impressao_Nota_Devolucao_Ferunto_Continuo(void* owner, print::TRDprint* printer) {
  int empresa = 0;
  try {
    // Reuses the shared statement with another beginning: the first 24 characters, the length of
    // "SELECT NS.codigo_empresa", are cut off and replaced by the marked SELECT with the
    // unqualified column. The cut goes by length and doesn't compare the text, so
    // kEmpresaDevolucaoSql must keep beginning with exactly those words.
    empresa = layouts::EmpresaDaDevolucaoCorrente(
        " SELECT /*PRG #7956*/ codigo_empresa" +
        std::string(layouts::kEmpresaDevolucaoSql).substr(std::string("SELECT NS.codigo_empresa").size()));
  } catch (const EAbort&) {
    // A silent abort passes through untouched. This handler has to stay ahead of the general one,
    // which would otherwise take the abort for a failed lookup and show the message.
    throw;
  } catch (const Exception&) {
    MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
  }
  if (empresa == 4)
    Impressao_Nota_Devolucao_Ferunto_Gavolta(owner, printer);
  else
    Impressao_Nota_Devolucao_Ferunto_Fembara(owner, printer);
}

}  // namespace korva
